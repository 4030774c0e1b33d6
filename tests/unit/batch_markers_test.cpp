// DOS-style markers in batch lines are closed before PARMSUB reads the line.
#include <gtest/gtest.h>

#include <cstring>

#include "interpreter/batch.h"

namespace {

struct Case {
    const char* line;
    const char* closed;
};

class DosMarkers : public ::testing::TestWithParam<Case> {};

TEST_P(DosMarkers, AreClosed) { EXPECT_EQ(CloseDosMarkers(GetParam().line), GetParam().closed) << GetParam().line; }

INSTANTIATE_TEST_SUITE_P(
    Lines, DosMarkers,
    ::testing::Values(Case{"dir /w", "dir /w"},
                      Case{"copy %1 %2", "copy %1% %2%"},
                      Case{"echo %*", "echo %*%"},
                      Case{"echo %2*.", "echo %2*%."},
                      Case{"echo %12x", "echo %12%x"},
                      // Closed markers stay as they are; their closing sign opens nothing.
                      Case{"copy %1% %2%", "copy %1% %2%"},
                      Case{"echo %1%2", "echo %1%2"},
                      Case{"[%*%] [%3*%]", "[%*%] [%3*%]"},
                      // The escape and name markers are passed over whole.
                      Case{"echo 100%% %1", "echo 100%% %1%"},
                      Case{"echo %%1", "echo %%1"},
                      Case{"cd %home%1", "cd %home%1"},
                      Case{"echo %a b% %1", "echo %a b% %1%"},
                      // A lone sign is left for PARMSUB to refuse.
                      Case{"echo 50% off", "echo 50% off"},
                      Case{"echo %", "echo %"},
                      Case{"echo %1", "echo %1%"}));

}  // namespace

// Into a buffer: the closed line as far as the room goes, cut anywhere, an
// added sign too.
TEST(DosMarkersInto, ARoomCutsTheClosedLine) {
    const struct {
        const char* line;
        std::size_t room;
        const char* closed;
    } cases[] = {
        {"copy %1 %2", 64, "copy %1% %2%"},
        {"copy %1 %2", 9, "copy %1%"},
        {"copy %1 %2", 8, "copy %1"},
        {"echo %%x", 7, "echo %"},
        {"cd %home% x", 8, "cd %hom"},
        {"echo %1", 1, ""},
    };
    for (const auto& c : cases) {
        char out[64];
        std::memset(out, 'z', sizeof out);
        EXPECT_EQ(CloseDosMarkers(c.line, out, c.room), std::strlen(c.closed)) << c.line << " " << c.room;
        EXPECT_STREQ(out, c.closed) << c.line << " " << c.room;
    }
}

// The long date and the 12-hour time from the DOS clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vllib/vllib.h"

namespace {

// Sets the DOS clock to known values and compares the text that the library makes of them. The
// platform has to be up before the clock is set. Each buffer is one byte longer than the longest
// result and filled with '#', so that writing too far shows in its last byte. Both tests finish by
// setting a fixed time or date.
TEST(CurrentTime, TwelveHourClock) {
    test_platform::Up();
    struct Case {
        dos::Byte h, m, s;
        const char* text;
    } cases[] = {
        {0, 0, 0, "12:00:00 AM"},   {0, 30, 0, "12:30:00 AM"}, {1, 2, 3, "1:02:03 AM"},
        {11, 59, 59, "11:59:59 AM"}, {12, 0, 0, "12:00:00 PM"}, {14, 5, 9, "2:05:09 PM"},
        {23, 59, 59, "11:59:59 PM"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dos::SetTime(c.h, c.m, c.s, 0));
        char buffer[13];
        std::memset(buffer, '#', sizeof buffer);
        GETCURTIME(buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[12], '#');  // 12 bytes at most
    }
    dos::SetTime(14, 5, 0, 0);
}

TEST(CurrentDate, LongForm) {
    test_platform::Up();
    struct Case {
        dos::Word y;
        dos::Byte m, d;
        const char* text;
    } cases[] = {
        {1992, 12, 19, "Saturday, December 19, 1992"},
        {1992, 3, 4, "Wednesday, March 4, 1992"},
        {1992, 9, 30, "Wednesday, September 30, 1992"},
        {1993, 2, 2, "Tuesday, February 2, 1993"},
        {2000, 1, 1, "Saturday, January 1, 2000"},
        {2024, 6, 13, "Thursday, June 13, 2024"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dos::SetDate(c.y, c.m, c.d));
        char buffer[31];
        // The longest date, "Wednesday, September 30, 1992", has 29 characters and fills 30 bytes
        // with its terminator.
        std::memset(buffer, '#', sizeof buffer);
        GETCURDATE(buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[30], '#');  // 30 bytes at most
    }
    dos::SetDate(1992, 3, 7);
}

}  // namespace

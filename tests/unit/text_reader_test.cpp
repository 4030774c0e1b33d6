// DosTextReader: a line far longer than the caller's limit is skipped with the
// poll asked on the way, so that the interrupt key can stop a line of any length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "vlplatform/dos.h"
#include "vlplatform/text_reader.h"

namespace {

constexpr std::size_t kLong = 40 * DosTextReader::kPollBytes;

class TextReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_platform::Up();
        // One line of zeros without an end, then a short one.
        std::ofstream(root_ / "long.txt", std::ios::binary) << std::string(kLong, '\0') << "\r\nnext\r\n";
        ASSERT_EQ(dos::Open("c:\\long.txt", dos::OpenMode::Read, handle_), dos::kOk);
    }
    void TearDown() override { dos::Close(handle_); }

    // Where the reader has got to in the file.
    std::uint32_t Position() {
        std::uint32_t at = 0;
        dos::Seek(handle_, 0, dos::SeekFrom::Current, at);
        return at;
    }

    std::filesystem::path root_;
    dos::Handle handle_ = dos::kNoHandle;
};

TEST_F(TextReaderTest, APollThatSaysStopEndsTheTextInsideTheLine) {
    int polls = 0;
    DosTextReader reader(handle_, 5120, [&polls] { return ++polls == 3; });
    char line[100];
    std::size_t length = 99;
    EXPECT_FALSE(reader.ReadLine(line, sizeof line, length));
    EXPECT_TRUE(reader.Stopped());
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(polls, 3);
    // Stopped after about three polls' worth, long before the line's end.
    EXPECT_LE(Position(), 4 * DosTextReader::kPollBytes);
    EXPECT_FALSE(reader.ReadLine(line, sizeof line, length));
    EXPECT_EQ(polls, 3);
}

TEST_F(TextReaderTest, APollThatLetsGoReadsOnAndShortLinesAreNotPolled) {
    int polls = 0;
    DosTextReader reader(handle_, 5120, [&polls] { return ++polls, false; });
    char line[100];
    std::size_t length = 0;
    ASSERT_TRUE(reader.ReadLine(line, sizeof line, length));
    EXPECT_EQ(length, sizeof line);  // cut at the limit, the rest skipped
    const int forTheLongLine = polls;
    EXPECT_GE(forTheLongLine, 39);
    EXPECT_LE(forTheLongLine, 40);
    ASSERT_TRUE(reader.ReadLine(line, sizeof line, length));
    EXPECT_EQ(std::string(line, length), "next");
    EXPECT_FALSE(reader.ReadLine(line, sizeof line, length));
    EXPECT_EQ(polls, forTheLongLine);
    EXPECT_FALSE(reader.Stopped());
}

}  // namespace

// The line end is found in blocks of several bytes at a time: every kind of
// end at every place within and across those blocks and the reader's own
// blocks (of 7 bytes here) splits the text as a byte-by-byte reading would.
TEST(TextReaderEnds, EveryEndAtEveryOffsetSplitsTheText) {
    const std::filesystem::path root = test_platform::Up();
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        std::string text;
        std::vector<std::string> expected;
        for (std::size_t n = 0; n <= 40; ++n) {
            std::string line;
            for (std::size_t i = 0; i < n; ++i) line += char('a' + i % 26);
            text += line + end;
            expected.push_back(line);
        }
        text += "tail\x1Ahidden\r\n";
        expected.push_back("tail");
        std::ofstream(root / "ends.txt", std::ios::binary | std::ios::trunc) << text;
        for (const std::size_t block : {std::size_t(7), DosTextReader::kBlockSize}) {
            dos::Handle handle = dos::kNoHandle;
            ASSERT_EQ(dos::Open("c:\\ends.txt", dos::OpenMode::Read, handle), dos::kOk);
            DosTextReader reader(handle, block);
            std::vector<std::string> got;
            char line[100];
            std::size_t length = 0;
            while (reader.ReadLine(line, sizeof line, length)) got.emplace_back(line, length);
            dos::Close(handle);
            EXPECT_EQ(got, expected) << "end " << int(end.back()) << ", block " << block;
        }
    }
}

// DosTextReader: a line far longer than the caller's limit is skipped with the
// poll asked on the way, so that the interrupt key can stop a line of any length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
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

// SkipLines passes over the lines NextLine would hand out, no more: mixed with
// NextLine at every count and block size, the two together go through the
// text's lines in order, with a CR that closes a block and a Ctrl-Z that ends
// the text, and the line after a skip starts where the skipped ones ended.
TEST(TextReaderSkip, SkippedAndReadLinesFollowTheText) {
    const std::filesystem::path root = test_platform::Up();
    std::string text;
    std::vector<std::string> expected;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (std::size_t n = 0; n < 300; ++n) {
        // Lines of 1 to 23 characters: a lone CR is never followed by an LF.
        const std::string line(n * 7 % 23 + 1, char('a' + n % 26));
        text += line + ends[n % 3];
        expected.push_back(line);
    }
    text += "last\x1Anot read\r\n";
    expected.push_back("last");
    std::ofstream(root / "skip.txt", std::ios::binary | std::ios::trunc) << text;
    for (const std::size_t block : {std::size_t(7), std::size_t(64), std::size_t(100), DosTextReader::kBlockSize}) {
        for (const std::size_t most : {std::size_t(1), std::size_t(3), std::size_t(15), std::size_t(1000)}) {
            dos::Handle handle = dos::kNoHandle;
            ASSERT_EQ(dos::Open("c:\\skip.txt", dos::OpenMode::Read, handle), dos::kOk);
            DosTextReader reader(handle, block);
            std::vector<std::string> got;
            bool skipped = false;
            for (;;) {
                if (const std::size_t n = reader.SkipLines(most)) {
                    ASSERT_LE(n, most);
                    ASSERT_LE(got.size() + n, expected.size());
                    got.insert(got.end(), expected.begin() + std::ptrdiff_t(got.size()),
                               expected.begin() + std::ptrdiff_t(got.size() + n));
                    skipped = true;
                }
                const char* line = nullptr;
                std::size_t length = 0;
                if (!reader.NextLine(line, 100, length)) break;
                got.emplace_back(line, length);
            }
            dos::Close(handle);
            EXPECT_EQ(got, expected) << "block " << block << ", most " << most;
            EXPECT_TRUE(skipped) << "block " << block << ", most " << most;
        }
    }
}

// A block's whole runs have their line ends counted at once and the rest is
// passed line by line: in long mixed text SkipLines still agrees with NextLine
// wherever it stops: at a CR that ends a block, a CR LF split over two blocks
// or two runs, a Ctrl-Z inside a block (inside a line and at a line's start),
// the count asked for reached inside a run, a line longer than a block.
TEST(TextReaderSkip, CountedRunsAgreeWithNextLine) {
    const std::filesystem::path root = test_platform::Up();
    std::uint32_t seed = 7;
    const auto random = [&seed](std::uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    std::string text;
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n"};
    for (int n = 0; n < 4000; ++n) {
        const std::uint32_t kind = random(50);
        const std::size_t length = kind == 0 ? 1500 + random(3000) : kind < 10 ? 0 : random(kind < 25 ? 8 : 200);
        for (std::size_t i = 0; i < length; ++i) text += char('a' + random(26));
        text += ends[random(4)];
    }
    const std::size_t lineStart = text.find('\n', 150000) + 1;
    const std::string texts[] = {text, text.substr(0, 150001) + "\x1A" + text.substr(150001),
                                 text.substr(0, lineStart) + "\x1A" + text.substr(lineStart)};
    for (const std::string& content : texts) {
        std::ofstream(root / "runs.txt", std::ios::binary | std::ios::trunc) << content;
        const auto open = [](std::size_t block) {
            dos::Handle handle = dos::kNoHandle;
            EXPECT_EQ(dos::Open("c:\\runs.txt", dos::OpenMode::Read, handle), dos::kOk);
            return std::make_pair(handle, DosTextReader(handle, block));
        };
        constexpr std::size_t kLimit = 8192;  // longer than any line
        std::vector<std::string> expected;
        {
            auto [handle, reader] = open(DosTextReader::kBlockSize);
            const char* line = nullptr;
            std::size_t length = 0;
            while (reader.NextLine(line, kLimit, length)) expected.emplace_back(line, length);
            dos::Close(handle);
        }
        ASSERT_GT(expected.size(), 1000u);
        for (const std::size_t block : {std::size_t(300), std::size_t(1000), std::size_t(4096), DosTextReader::kBlockSize}) {
            for (const std::size_t most : {std::size_t(1), std::size_t(2), std::size_t(15), std::size_t(100), std::size_t(65535)}) {
                auto [handle, reader] = open(block);
                std::vector<std::string> got;
                std::size_t skipped = 0;
                for (;;) {
                    if (const std::size_t n = reader.SkipLines(most)) {
                        ASSERT_LE(n, most);
                        ASSERT_LE(got.size() + n, expected.size()) << "block " << block << ", most " << most;
                        got.insert(got.end(), expected.begin() + std::ptrdiff_t(got.size()),
                                   expected.begin() + std::ptrdiff_t(got.size() + n));
                        skipped += n;
                    }
                    const char* line = nullptr;
                    std::size_t length = 0;
                    if (!reader.NextLine(line, kLimit, length)) break;
                    got.emplace_back(line, length);
                }
                dos::Close(handle);
                EXPECT_TRUE(got == expected) << "block " << block << ", most " << most << ": " << got.size() << " of "
                                             << expected.size() << " lines";
                EXPECT_GT(skipped, expected.size() / 4) << "block " << block << ", most " << most;
            }
        }
    }
}

// Positioned reading (RestartAt): the handle's position never moves, a
// restart reads what the file holds now (also what this handle has written
// and not yet flushed), and a place in the first block taken once can be
// taken again after a restart. With blocks of 7 bytes the lines cross blocks.
TEST(TextReaderPositioned, RestartsReadTheFileAsItIsNow) {
    const std::filesystem::path root = test_platform::Up();
    for (const std::size_t block : {std::size_t(7), DosTextReader::kBlockSize}) {
        std::ofstream(root / "again.txt", std::ios::binary | std::ios::trunc) << "one\r\ntwo\r\nthree\r\n";
        dos::Handle handle = dos::kNoHandle;
        ASSERT_EQ(dos::Open("c:\\again.txt", dos::OpenMode::ReadWrite, handle), dos::kOk);
        DosTextReader reader(handle, block);
        reader.RestartAt(0);
        const auto next = [&reader]() -> std::string {
            const char* line = nullptr;
            std::size_t length = 0;
            return reader.NextLine(line, 100, length) ? std::string(line, length) : "<end>";
        };
        EXPECT_EQ(next(), "one");
        std::size_t taken = 0;
        const bool whole = block == DosTextReader::kBlockSize;  // the first block holds the file
        EXPECT_EQ(reader.FirstBlock(taken).size(), whole ? 17u : 7u) << block;
        EXPECT_EQ(taken, 5u) << block;
        EXPECT_EQ(next(), "two");
        // Past the first block: nothing to go back to.
        if (!whole) {
            EXPECT_TRUE(reader.FirstBlock(taken).empty());
        }
        reader.RestartAt(0);
        EXPECT_EQ(next(), "one");
        if (whole) {
            reader.RestartAt(0);
            ASSERT_EQ(reader.FirstBlock(taken).substr(0, 3), "one");
            EXPECT_EQ(taken, 0u);
            reader.ResumeAt(10);
            EXPECT_EQ(next(), "three");
        }
        std::uint32_t at = 99;
        ASSERT_EQ(dos::Seek(handle, 0, dos::SeekFrom::Current, at), dos::kOk);
        EXPECT_EQ(at, 0u) << block;
        // Written through the handle (buffered) over the start of the file.
        dos::Word done = 0;
        ASSERT_EQ(dos::Write(handle, "uno\r\ndos\r\n", 10, done), dos::kOk);
        reader.RestartAt(0);
        EXPECT_EQ(next(), "uno");
        EXPECT_EQ(next(), "dos");
        EXPECT_EQ(next(), "three");
        EXPECT_EQ(next(), "<end>");
        dos::Close(handle);
    }
}

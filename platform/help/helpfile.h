// A help file of the platform's own text format (see help/FORMAT.md): topics
// with titles, keywords and text with links, and the layout of a topic's text
// into the rows of a window of a given width.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vlplatform/windows.h"

namespace vlp::help {

struct Topic {
    std::string id;
    std::string title;
    std::vector<std::string> keywords;
    std::vector<std::string> body;  // the source lines after the topic's header
    int line = 0;                   // where the topic starts in the file, for reports
};

struct Keyword {
    std::string word;
    int topic = 0;
};

class HelpFile {
public:
    // Parses the text; problems of the source (a line before the first topic,
    // an id used twice, a link to no topic) are collected, not fatal.
    static HelpFile Parse(std::string_view text);
    // The file parsed once and kept while it stays the same file, unchanged
    // (device, inode, size and time); null for no regular file, one past
    // kMaxBytes, or one without a topic. Opened without blocking: a FIFO,
    // socket or device in its place is refused, never read.
    static constexpr std::size_t kMaxBytes = 16u * 1024 * 1024;
    static std::shared_ptr<const HelpFile> Load(const std::string& hostPath);

    const std::string& Title() const { return title_; }
    const std::vector<Topic>& Topics() const { return topics_; }
    // Sorted without regard to case; one entry per keyword and topic.
    const std::vector<Keyword>& Keywords() const { return keywords_; }
    int Contents() const { return contents_; }
    int FindId(std::string_view id) const;         // -1 when none
    int FindKeyword(std::string_view word) const;  // -1 when none; case does not count
    // The first keyword at or after the word in sorted order (the search's
    // nearest match); the keyword count when the word sorts after all.
    std::size_t NearestKeyword(std::string_view word) const;
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::string title_;
    std::vector<Topic> topics_;
    std::vector<Keyword> keywords_;
    int contents_ = 0;
    std::vector<std::string> problems_;
    std::unordered_map<std::string, int> ids_;  // lower-case id -> first topic of it
};

struct LinkSpan {
    int row = 0, column = 0, length = 0;
    int topic = -1;  // -1 for a link to no topic (shown, but leads nowhere)
};

struct Layout {
    std::vector<std::string> rows;
    std::vector<LinkSpan> links;  // in reading order
};

// The topic's text wrapped to `width` columns; links show as "<text>".
Layout LayOut(const HelpFile& file, int topic, int width);

int CompareNoCase(std::string_view a, std::string_view b);

// The viewer as a program ("winhelp [file]" through WinExec): opens the file's
// contents, or the viewer's own help without a file; the viewer's instance, or
// 0 when the file cannot be opened.
HINSTANCE StartViewer(const char* helpFile);

}  // namespace vlp::help

// The help file's source format and the layout of a topic into rows.
#include "help/helpfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <mutex>

#include "host/whole_io.h"

#include "vlplatform/text.h"

namespace vlp::help {

namespace {

// The name must be followed by a blank or the end of the line, so ".topics" does not pass for
// ".topic". On success rest is a trimmed view into the line; on failure it is left as it was.
bool Directive(std::string_view line, std::string_view name, std::string_view& rest) {
    if (line.size() < name.size() || line.substr(0, name.size()) != name) return false;
    if (line.size() > name.size() && line[name.size()] != ' ') return false;
    rest = TrimBlanks(line.substr(name.size()));
    return true;
}

// A link in the text: "[[id]]" or "[[id|shown text]]".
struct LinkRef {
    std::size_t end = 0;  // just past "]]"
    std::string_view id, text;
};

// The position must not lie past the end of the line, or substr throws. The closing marks must
// stand on the same line; without them the brackets are plain text. For "[[intro|Start here]]" at
// 0, id is "intro", text is "Start here" and end is 20. Both views point into the line and live no
// longer than it does.
std::optional<LinkRef> LinkAt(std::string_view line, std::size_t at) {
    if (line.substr(at, 2) != "[[") return std::nullopt;
    const std::size_t close = line.find("]]", at + 2);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = line.substr(at + 2, close - at - 2);
    LinkRef ref;
    ref.end = close + 2;
    const std::size_t bar = inner.find('|');
    ref.id = TrimBlanks(inner.substr(0, bar));
    ref.text = bar == std::string_view::npos ? std::string_view() : TrimBlanks(inner.substr(bar + 1));
    return ref;
}

// Display text of one source line with, per character, the link it belongs to
// (an index into `targets`, or -1).
struct Marked {
    // The two members must stay equally long, because Wrap reads link at the same index as text.
    // Whoever adds a character adds its link entry too.
    std::string text;
    std::vector<int> link;
};

void AppendMarked(const HelpFile& file, std::string_view line, Marked& out, std::vector<int>& targets) {
    for (std::size_t i = 0; i < line.size();) {
        if (auto ref = LinkAt(line, i)) {
            const int topic = file.FindId(ref->id);
            std::string shown(ref->text);
            // Without a text of its own a link shows the title of its topic, or the bare id when
            // there is no such topic.
            if (shown.empty()) shown = topic >= 0 ? file.Topics()[std::size_t(topic)].title : std::string(ref->id);
            const int index = int(targets.size());
            // Each link occurrence gets its own index, even when two lead to the same topic, so
            // that Wrap can tell adjacent links apart. A dead link stores -1 as its target and is
            // still shown.
            targets.push_back(topic);
            const std::string marked = "<" + shown + ">";
            out.text += marked;
            out.link.insert(out.link.end(), marked.size(), index);
            i = ref->end;
            continue;
        }
        // A tab becomes one blank, which keeps one character to one column.
        out.text += line[i] == '\t' ? ' ' : line[i];
        out.link.push_back(-1);
        ++i;
    }
}

// Breaks marked text into rows of at most `width` at blanks outside links;
// continuation rows start with `indent` blanks.
void Wrap(const Marked& m, int width, int indent, bool keepBlanks, Layout& out, const std::vector<int>& targets) {
    // Writes the characters from `from` up to but not including `to` as one row after `lead`
    // blanks, and records the link spans in it. As current starts anew with each row, a link
    // broken over two rows gets a span in each, both with the same topic.
    auto emit = [&](std::size_t from, std::size_t to, int lead) {
        std::string row(std::size_t(lead), ' ');
        const int rowIndex = int(out.rows.size());
        int current = -1;
        for (std::size_t i = from; i < to; ++i) {
            const int link = m.link[i];
            if (link >= 0 && link != current)
                out.links.push_back({rowIndex, int(row.size()), 0, targets[std::size_t(link)]});
            if (link >= 0) ++out.links.back().length;
            current = link;
            row += m.text[i];
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        // Trimming the row may have cut blanks off the end of a link piece, so spans of this row
        // are shortened to the text that is left.
        for (LinkSpan& l : out.links)
            if (l.row == rowIndex) l.length = std::min(l.length, int(row.size()) - l.column);
        out.rows.push_back(std::move(row));
    };
    const std::size_t n = m.text.size();
    std::size_t start = 0;
    int lead = 0;
    if (n == 0) {
        out.rows.emplace_back();
        return;
    }
    while (start < n) {
        // At least one column is granted even when the indent uses up the width; otherwise the
        // loop would make no headway.
        const std::size_t room = std::size_t(std::max(1, width - lead));
        if (n - start <= room) {
            emit(start, n, lead);
            break;
        }
        // The last blank outside a link within the room.
        std::size_t cut = std::string::npos;
        // The search starts one past the last column, since a blank there lets the row be full: at
        // width 10 "alpha beta gamma" is cut at index 10 and gives "alpha beta". It stops before
        // start, so each cut moves forward.
        for (std::size_t i = start + room; i > start; --i)
            if (m.text[i] == ' ' && m.link[i] < 0) {
                cut = i;
                break;
            }
        if (cut == std::string::npos) cut = start + room;  // one word longer than the row
        emit(start, cut, lead);
        start = cut;
        // Wrapped prose drops the blanks at a break; lines kept as written carry them over to the
        // next row.
        if (!keepBlanks)
            while (start < n && m.text[start] == ' ') ++start;
        lead = indent;
    }
}

}  // namespace

// Folds A to Z only and compares bytes as unsigned, so characters above 0x7F sort after ASCII.
// When one word begins the other, the shorter comes first. The keyword sort and its binary search
// both rest on this order.
int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = LowerAZ(a[i]), y = LowerAZ(b[i]);
        if (x != y) return (unsigned char)x < (unsigned char)y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Reads the lines in one pass, then resolves whatever needs the full list of topics: the sorted
// keywords, the contents topic and the links. Those cannot be checked earlier, as a link may lead
// to a topic further down.
HelpFile HelpFile::Parse(std::string_view text) {
    HelpFile file;
    std::string contentsId;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The test is <= so that the text after the last newline is read as a line too, even when it
    // is empty; pos then becomes size + 1 and ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line[0] == ';') continue;
        std::string_view rest;
        if (Directive(line, ".topic", rest)) {
            Topic t;
            const std::size_t blank = rest.find(' ');
            t.id = std::string(rest.substr(0, blank));
            t.title = blank == std::string_view::npos ? t.id : std::string(TrimBlanks(rest.substr(blank)));
            t.line = lineNumber;
            if (t.id.empty()) file.problems_.push_back("line " + std::to_string(lineNumber) + ": a topic without an id");
            std::string key = t.id;
            for (char& c : key) c = LowerAZ(c);
            // The index is the place the topic takes in the push_back below, so this must come
            // first. emplace keeps the earlier entry: a topic with a repeated id stays in the
            // list, but FindId leads to the first one.
            if (!file.ids_.emplace(std::move(key), int(file.topics_.size())).second)
                file.problems_.push_back("line " + std::to_string(lineNumber) + ": the topic id " + t.id +
                                         " is used twice");
            file.topics_.push_back(std::move(t));
            continue;
        }
        // .title and .contents count only before the first topic; after it such a line is ordinary
        // body text.
        if (file.topics_.empty()) {
            if (Directive(line, ".title", rest)) {
                file.title_ = std::string(rest);
            } else if (Directive(line, ".contents", rest)) {
                contentsId = std::string(rest);
            } else if (!TrimBlanks(line).empty()) {
                file.problems_.push_back("line " + std::to_string(lineNumber) + ": text before the first topic");
            }
            continue;
        }
        Topic& t = file.topics_.back();
        if (Directive(line, ".keys", rest)) {
            // Keywords are split at semicolons and trimmed, and empty ones are skipped: "open; ;
            // close" gives two.
            while (!rest.empty()) {
                const std::size_t semi = rest.find(';');
                const std::string_view word = TrimBlanks(rest.substr(0, semi));
                if (!word.empty()) t.keywords.emplace_back(word);
                rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
            }
            continue;
        }
        if (line.substr(0, 2) == "..") line.remove_prefix(1);  // a text line that starts with a dot
        t.body.emplace_back(line);
    }
    for (Topic& t : file.topics_) {
        while (!t.body.empty() && TrimBlanks(t.body.back()).empty()) t.body.pop_back();
        while (!t.body.empty() && TrimBlanks(t.body.front()).empty()) t.body.erase(t.body.begin());
    }
    for (std::size_t i = 0; i < file.topics_.size(); ++i)
        for (const std::string& k : file.topics_[i].keywords) file.keywords_.push_back({k, int(i)});
    // The sort is stable, so a word listed by several topics keeps them in file order, and
    // FindKeyword returns the first.
    std::stable_sort(file.keywords_.begin(), file.keywords_.end(),
                     [](const Keyword& a, const Keyword& b) { return CompareNoCase(a.word, b.word) < 0; });
    // Without a .contents line contents_ keeps its default 0, the first topic; an id that does not
    // exist falls back to the same.
    if (!contentsId.empty()) {
        file.contents_ = file.FindId(contentsId);
        if (file.contents_ < 0) {
            file.problems_.push_back("the contents topic " + contentsId + " does not exist");
            file.contents_ = 0;
        }
    }
    for (const Topic& t : file.topics_)
        for (std::size_t l = 0; l < t.body.size(); ++l) {
            const std::string& line = t.body[l];
            for (std::size_t i = 0; i < line.size(); ++i)
                if (auto ref = LinkAt(line, i)) {
                    if (file.FindId(ref->id) < 0)
                        file.problems_.push_back("line " + std::to_string(t.line + 1 + int(l)) + ": the link to " +
                                                 std::string(ref->id) + " leads to no topic");
                    // Continues behind the link; the loop's own ++i adds the one taken off here.
                    i = ref->end - 1;
                }
        }
    if (file.topics_.empty()) file.problems_.push_back("the file holds no topic");
    return file;
}

// Remembers just the last file loaded, so asking for another replaces it. Callers that still hold
// the earlier file keep it alive through their shared_ptr.
std::shared_ptr<const HelpFile> HelpFile::Load(const std::string& hostPath) {
    struct Kept {
        std::mutex mutex;
        std::string path;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        std::int64_t mtimeNs = 0;
        std::shared_ptr<const HelpFile> file;
    };
    // Never deleted, so it stays usable while static objects are destroyed at exit.
    static auto* kept = new Kept;
    // O_NONBLOCK: a FIFO in the file's place cannot hold the open; it, a
    // socket or a device is then refused by its type before any read.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) > kMaxBytes) {
        ::close(fd);
        return nullptr;
    }
    const std::int64_t mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    {
        // The lock is dropped before reading and parsing, so a slow file does not hold up other
        // callers. Two threads may then parse the same file; the later one to finish is kept.
        std::lock_guard lock(kept->mutex);
        if (kept->file && kept->path == hostPath && kept->dev == st.st_dev && kept->ino == st.st_ino &&
            kept->size == st.st_size && kept->mtimeNs == mtimeNs) {
            ::close(fd);
            return kept->file;
        }
    }
    std::string text;
    // One byte past the limit tells a file that grew since the fstat.
    const int error = ReadToEnd(fd, st, text, kMaxBytes + 1);
    ::close(fd);
    if (error != 0 || text.size() > kMaxBytes) return nullptr;
    auto file = std::make_shared<const HelpFile>(Parse(text));
    if (file->topics_.empty()) return nullptr;
    // What is stored is the state from before the read, so that a write during the read can show
    // up as a changed size or time at the next call.
    std::lock_guard lock(kept->mutex);
    kept->path = hostPath;
    kept->dev = st.st_dev;
    kept->ino = st.st_ino;
    kept->size = st.st_size;
    kept->mtimeNs = mtimeNs;
    kept->file = file;
    return file;
}

int HelpFile::FindId(std::string_view id) const {
    std::string key(id);
    for (char& c : key) c = LowerAZ(c);
    const auto it = ids_.find(key);
    return it == ids_.end() ? -1 : it->second;
}

// The binary search finds the first entry not below the word; only equality apart from case counts
// as a hit.
int HelpFile::FindKeyword(std::string_view word) const {
    word = TrimBlanks(word);
    const std::size_t i = NearestKeyword(word);
    if (i < keywords_.size() && CompareNoCase(keywords_[i].word, word) == 0) return keywords_[i].topic;
    return -1;
}

std::size_t HelpFile::NearestKeyword(std::string_view word) const {
    const auto it = std::lower_bound(keywords_.begin(), keywords_.end(), word,
                                     [](const Keyword& k, std::string_view w) { return CompareNoCase(k.word, w) < 0; });
    return std::size_t(it - keywords_.begin());
}

// A topic out of range gives an empty layout. Widths under 8 are laid out as 8, so rows can be
// wider than the caller asked for.
Layout LayOut(const HelpFile& file, int topic, int width) {
    Layout out;
    if (topic < 0 || std::size_t(topic) >= file.Topics().size()) return out;
    width = std::max(width, 8);
    const std::vector<std::string>& body = file.Topics()[std::size_t(topic)].body;
    // Shared by all paragraphs of the topic, because the link indices in each Marked count from
    // the start of this list.
    std::vector<int> targets;
    for (std::size_t i = 0; i < body.size();) {
        const std::string_view line = body[i];
        if (TrimBlanks(line).empty()) {
            out.rows.emplace_back();
            ++i;
            continue;
        }
        Marked m;
        if (line[0] == ' ' || line[0] == '\t') {
            // Kept as written: syntax lines, examples, tables.
            AppendMarked(file, line, m, targets);
            Wrap(m, width, 0, true, out, targets);
            ++i;
            continue;
        }
        // An item's continuation rows are indented by 2, under the text that follows "- ".
        const bool item = line.substr(0, 2) == "- ";
        AppendMarked(file, TrimBlanks(line), m, targets);
        // Joins the following lines into one paragraph until a blank line, an indented line or a
        // new item. Each line is marked on its own, so a link cannot run over a line end, and the
        // joining blank belongs to no link, so the text may break there.
        for (++i; i < body.size(); ++i) {
            const std::string_view next = body[i];
            if (TrimBlanks(next).empty() || next[0] == ' ' || next[0] == '\t' || next.substr(0, 2) == "- ") break;
            m.text += ' ';
            m.link.push_back(-1);
            AppendMarked(file, TrimBlanks(next), m, targets);
        }
        Wrap(m, width, item ? 2 : 0, false, out, targets);
    }
    return out;
}

}  // namespace vlp::help

// The headless display driver: no terminal. The input is a key script read
// whole at start; the output is snapshots of the screen as text on standard
// output, each ended by a line holding only a form feed.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "drivers/driver.h"
#include "drivers/tty_keys.h"
#include "host/whole_io.h"
#include "keyboard/codepage.h"
#include "vlplatform/windows.h"

namespace vlp {

namespace {

class HeadlessDriver : public Driver {
public:
    HeadlessDriver(int columns, int rows, std::vector<InputEvent> script, int endFd, std::string clipboardFile)
        : columns_(columns), rows_(rows), script_(std::move(script)), endFd_(endFd),
          clipboardFile_(std::move(clipboardFile)) {}

    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    void Present(const Surface&, const CaretState&) override {}
    // Nothing is composed while output streams; the screen is only looked at
    // when a snapshot is taken.
    int FrameIntervalMs() const override { return 1 << 30; }
    bool ShowsScreen() const override { return false; }

    // A script is typed only while the program waits for a key, so that a
    // line's output is complete before the next key arrives. The exceptions
    // are the keys that exist to stop what is running: Ctrl+Break (Ctrl+C)
    // and Alt+F4.
    bool Poll(InputEvent& event) override {
        if (next_ < script_.size() && Stops(script_[next_])) {
            event = script_[next_++];
            return true;
        }
        return false;
    }
    // Only a wait moves the script on, so what Poll finds now it finds until then.
    // Asked at every poll of long output: the answer is kept until the script moves.
    bool PollsIdleUntilWait() const override {
        if (idleAt_ != next_) {
            idleAt_ = next_;
            idle_ = next_ >= script_.size() || !Stops(script_[next_]);
        }
        return idle_;
    }

    // A print job waits on its printer: the script's next key or snapshot is
    // typed there; {hold}, {wait} and the end of the script wait for a real wait.
    bool PollAtPrinterWait(InputEvent& event) override {
        if (next_ >= script_.size()) return false;
        const InputEvent::Kind kind = script_[next_].kind;
        if (kind == InputEvent::Kind::Hold || kind == InputEvent::Kind::WaitFor) return false;
        event = script_[next_++];
        return true;
    }

    void Wait(InputEvent& event) override {
        if (next_ < script_.size()) {
            event = script_[next_++];
            // {hold}: the program waits for input here as at a terminal
            // nobody types at, until a termination signal arrives.
            if (event.kind == InputEvent::Kind::Hold) {
                if (endFd_ >= 0) {
                    struct pollfd p{endFd_, POLLIN, 0};
                    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
                    }
                }
                event = InputEvent{};
                event.kind = InputEvent::Kind::Terminate;
            }
            return;
        }
        event = InputEvent{};
        event.kind = closed_ ? InputEvent::Kind::EndOfInput : InputEvent::Kind::Close;
        closed_ = true;
    }

    void Snapshot(const Surface& screen) override { Print(screen); }
    void Shutdown(const Surface& screen) override { Print(screen); }

    void Beep() override { ++beeps_; }

    // There is no terminal to hand the clipboard to; a test reads it here.
    void SetClipboard(std::string_view utf8) override {
        if (clipboardFile_.empty()) return;
        const int fd = ::open(clipboardFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        WriteAll(fd, utf8);
        ::close(fd);
    }

private:
    static bool Stops(InputEvent e) {
        MapTerminalKey(e);
        return e.kind == InputEvent::Kind::Key && (e.vk == VK_CANCEL || (e.vk == VK_F4 && e.mods == kModAlt));
    }

    static bool Blank(char32_t ch) { return ch == 0 || ch == U' '; }

    // Each row without its trailing blanks, the blank rows at the end left out.
    static void Print(const Surface& screen) {
        const int columns = screen.Columns();
        const auto rowEnd = [&](int y) {  // after the row's last cell that is not a blank
            const Cell* row = screen.Row(y);
            int end = columns;
            while (end > 0 && Blank(row[end - 1].ch)) --end;
            return end;
        };
        int rows = screen.Rows();
        while (rows > 0 && rowEnd(rows - 1) == 0) --rows;
        std::string out;
        out.reserve(std::size_t(rows) * (std::size_t(columns) + 1) + 2);
        for (int y = 0; y < rows; ++y) {
            const Cell* row = screen.Row(y);
            const int end = rowEnd(y);
            // A row of ASCII, the usual one, is written in place.
            int ascii = 0;
            while (ascii < end && row[ascii].ch < 0x80 && !row[ascii].mark) ++ascii;
            const std::size_t at = out.size();
            out.resize(at + std::size_t(ascii));
            char* to = out.data() + at;
            for (int x = 0; x < ascii; ++x) to[x] = row[x].ch == 0 ? ' ' : char(row[x].ch);
            for (int x = ascii; x < end; ++x) {
                const char32_t ch = row[x].ch;
                if (Blank(ch))
                    out += ' ';
                else if (ch < 0x80)
                    out += char(ch);
                else
                    AppendUtf8(out, ch);
                if (row[x].mark && !Blank(ch)) AppendUtf8(out, row[x].mark);
            }
            out += '\n';
        }
        out += "\f\n";
        // Each snapshot goes out whole, straight to the descriptor: stdio
        // would make a buffer for it and ask whether the output is a terminal.
        std::fflush(stdout);  // anything written through stdio goes first
        WriteAll(STDOUT_FILENO, out);
    }

    int columns_, rows_;
    std::vector<InputEvent> script_;
    std::size_t next_ = 0;
    mutable std::size_t idleAt_ = std::size_t(-1);
    mutable bool idle_ = false;
    bool closed_ = false;
    int beeps_ = 0;
    int endFd_;
    std::string clipboardFile_;
};

// The whole key script from `fd`; an error text when it cannot be read (a
// directory, no permission, a read error).
std::optional<std::string> ReadKeyScript(int fd, std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return std::string(std::strerror(EISDIR));
    if (const int error = ReadToEnd(fd, st, text)) return std::string(std::strerror(error));
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Driver> MakeHeadlessDriver(const DriverOptions& options) {
    std::string text;
    const bool standardInput = options.keysFile.empty() || options.keysFile == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(options.keysFile.c_str(), O_RDONLY | O_CLOEXEC);
    std::optional<std::string> error;
    if (fd < 0) error = std::strerror(errno);
    else error = ReadKeyScript(fd, text);
    if (fd >= 0 && !standardInput) ::close(fd);
    if (error) {
        std::fprintf(stderr, "torvel: cannot read the key script '%s': %s\n",
                     standardInput ? "-" : options.keysFile.c_str(), error->c_str());
        return nullptr;
    }
    const int columns = options.columns > 0 ? options.columns : 80;
    const int rows = options.rows > 0 ? options.rows : 25;
    return std::make_unique<HeadlessDriver>(columns, rows, ParseKeyScript(text), options.endFd,
                                            options.clipboardFile);
}

}  // namespace vlp

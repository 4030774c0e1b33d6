// Program windows end to end: the hub's end of output, the close paths, and
// keys and pastes against the bytes the program reads.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "drivers/tty_keys.h"
#include "kernel/tasks.h"
#include "kernel/taskslots.h"
#include "platform_fixture.h"
#include "terminal/pty.h"
#include "terminal/terminal.h"
#include "user_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A pseudo-terminal pair in raw mode: what is written to the slave arrives
// at the master as it is.
struct Pair {
    int master = -1, slave = -1;
    Pair() {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        grantpt(master);
        unlockpt(master);
        slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        struct termios t {};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    void CloseSlave() {
        if (slave >= 0) close(slave);
        slave = -1;
    }
    ~Pair() { CloseSlave(); }  // the master belongs to the hub
};

void WriteAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ASSERT_GT(n, 0);
        done += std::size_t(n);
    }
}

// The program was reaped and both clocks of the end ran out before the hub's
// thread had a turn: every byte the program left is still taken, whether the
// terminal's last holder is gone (end of file) or a background child keeps
// it (no end of file ever comes).
TEST(TerminalHub, OutputLeftAtTheReapIsTakenWhateverTheClock) {
    for (const bool childHoldsTerminal : {false, true}) {
        SCOPED_TRACE(childHoldsTerminal ? "a child holds the terminal" : "the terminal's last holder ended");
        Clock::time_point now = Clock::now();
        vlp::term::Hub hub([&now] { return now; });
        Pair pty;
        const int id = hub.Add(pty.master);
        std::string sent;
        for (int i = 0; i < 300; ++i) sent += "line " + std::to_string(i) + "\r\n";
        WriteAll(pty.slave, sent);
        if (!childHoldsTerminal) pty.CloseSlave();
        hub.EndAfterDrain(id);
        now += std::chrono::seconds(5);
        std::string got;
        bool ended = false;
        for (int turn = 0; turn < 1000 && !ended; ++turn) {
            hub.Turn(turn == 0 ? 0 : 10);
            bool more = false;
            got += hub.Take(id, 1 << 20, ended, more);
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(got.size(), sent.size());
        EXPECT_TRUE(got == sent);
    }
}

// A program that fills the buffer and the terminal to the last moment of its
// life: the reap comes while the hub holds a full buffer, and the clocks run
// out while the reader has not taken it. Nothing is lost.
TEST(TerminalHub, AFullBufferAtTheReapLosesNothing) {
    Clock::time_point now = Clock::now();
    vlp::term::Hub hub([&now] { return now; });
    Pair pty;
    const int id = hub.Add(pty.master);
    std::string sent;
    for (int i = 0; i < 200000; ++i) sent += std::to_string(i) + "\r\n";
    std::atomic<bool> written{false};
    std::thread writer([&] {
        WriteAll(pty.slave, sent);
        written = true;
    });
    std::string got;
    bool ended = false, reaped = false;
    for (int turn = 0; turn < 100000 && !ended; ++turn) {
        hub.Turn(5);
        if (!reaped && written) {
            writer.join();  // every write returned: the program may end
            hub.EndAfterDrain(id);
            now += std::chrono::seconds(5);
            reaped = true;
        }
        if (turn % 3 == 0) {  // a slow reader
            bool more = false;
            got += hub.Take(id, 64 * 1024, ended, more);
        }
    }
    if (writer.joinable()) writer.join();
    EXPECT_TRUE(ended);
    EXPECT_EQ(got.size(), sent.size());
    EXPECT_TRUE(got == sent);
}

// ---------------------------------------------------------------- windows

int PtyDescriptors() {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(e.path(), ec);
        if (!ec && target == "/dev/ptmx") ++n;
    }
    return n;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TerminalWindowTest : public usertest::DesktopTest {
public:
    void SetUp() override {
        root_ = test_platform::Up();
        Init(100, 40);
        fs::copy_file(VL_TERMPROG, root_ / "tp", fs::copy_options::overwrite_existing);
        // Records the first N bytes typed into its terminal, raw, to a file.
        test_platform::WriteFile(root_ / "rec",
                                 "#!/bin/sh\nstty raw -echo\nprintf \"$3\"\nprintf 'READY>'\n"
                                 "exec head -c \"$1\" > \"$2\"\n");
        fs::permissions(root_ / "rec", fs::perms::owner_all);
        // Takes the terminal raw and reads nothing: the terminal fills.
        test_platform::WriteFile(root_ / "still", "#!/bin/sh\nstty raw -echo\nprintf 'READY>'\nexec sleep 60\n");
        fs::permissions(root_ / "still", fs::perms::owner_all);
        vlp::InstallChildReaper();
    }
    // Whatever a failed case left running ends with the test.
    void TearDown() override { vlp::EndAllTasks(200); }

    // Runs the message loop until `done`, at most a few seconds.
    bool Until(const std::function<bool()>& done, int ms = 10000) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            // As the desktop's wait does when the hub wakes it.
            vlp::term::PumpTerminals();
            Pump();
            vlp::ReapTasks();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    HWND Start(const std::string& command) {
        const UINT instance = WinExec(command.c_str(), SW_SHOWNORMAL);
        EXPECT_GT(instance, 32u) << command;
        instance_ = HINSTANCE(instance);
        return GetActiveWindow();
    }
    bool Shows(const std::string& text) {
        return Until([&] { return vlp::term::TerminalReady(text); });
    }
    bool Ended() { return Until([&] { return vlp::term::TerminalReady(""); }); }
    bool TaskGone() {
        return Until([&] {
            const auto t = vlp::FindTask(instance_);
            return !t || !t->running;
        });
    }
    void Event(const vlp::InputEvent& e) {
        vlp::TheDesktop().HandleEvent(e);
        Pump();
    }

    fs::path root_;
    HINSTANCE instance_ = 0;
};

// Every way a window closes closes its terminal and hangs up its session:
// a job its program left behind gets the hang-up, no /dev/ptmx descriptor is
// left, and the window is gone.
TEST_F(TerminalWindowTest, EveryClosePathClosesTheTerminalAndHangsUp) {
    struct Case {
        const char* name;
        const char* steps;  // termprog's steps after the orphan
        bool closeOnEnd;
        std::function<void(TerminalWindowTest&, HWND)> close;
    };
    const Case cases[] = {
        {"a key after the end line", "exit:0", false,
         [](TerminalWindowTest& t, HWND) {
             ASSERT_TRUE(t.Ended());
             t.Event(usertest::KeyEvent(VK_ESCAPE, 27));
         }},
        {"a character beyond the code page after the end line", "exit:0", false,
         [](TerminalWindowTest& t, HWND) {
             ASSERT_TRUE(t.Ended());
             vlp::InputEvent e;
             ASSERT_TRUE(vlp::DecodeTtyKey(0x2713, false, false, e));
             t.Event(e);
         }},
        {"the program information's close=yes", "exit:0", true, [](TerminalWindowTest&, HWND) {}},
        {"WM_CLOSE while the program runs", "hold", false,
         [](TerminalWindowTest& t, HWND h) {
             ASSERT_TRUE(t.Shows("HOLD>"));
             PostMessage(h, WM_CLOSE, 0, 0);
         }},
        {"End Task (the system menu's Close) after the end", "exit:0", false,
         [](TerminalWindowTest& t, HWND h) {
             ASSERT_TRUE(t.Ended());
             PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
         }},
    };
    const int before = PtyDescriptors();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string hup = "hup" + std::to_string(++n);
        std::string command = "tp orphan:" + hup + " " + c.steps;
        if (c.closeOnEnd) {
            test_platform::WriteFile(root_ / "quick.pif", "[program]\ncommand=" + command + "\nclose=yes\n");
            command = "quick";
        }
        const HWND h = Start(command);
        ASSERT_TRUE(IsWindow(h));
        c.close(*this, h);
        EXPECT_TRUE(Until([&] { return !IsWindow(h); }));
        EXPECT_TRUE(Until([&] { return ReadFile(root_ / hup) == "hup\n"; })) << "the job was not hung up";
        EXPECT_EQ(PtyDescriptors(), before);
    }
}

// Keys and pastes reach the program as the terminal sent them: UTF-8 for
// every character (none dropped, no NUL), ESC before an Alt key, the cursor
// keys in the mode the program chose, a paste whole with its line ends as
// CR, in the markers when the program asked for them.
TEST_F(TerminalWindowTest, KeysAndPastesArriveAsTyped) {
    using vlp::InputEvent;
    auto typed = [](int code, bool alt = false) {
        InputEvent e;
        EXPECT_TRUE(vlp::DecodeTtyKey(code, false, alt, e));
        return std::vector<InputEvent>{e};
    };
    auto keyCode = [](int code) {
        InputEvent e;
        EXPECT_TRUE(vlp::DecodeTtyKey(code, true, false, e));
        return std::vector<InputEvent>{e};
    };
    auto text = [&](const std::u32string& s) {
        std::vector<InputEvent> all;
        for (char32_t c : s) all.push_back(typed(int(c))[0]);
        return all;
    };
    auto paste = [](const std::string& utf8) {
        InputEvent e;
        e.kind = InputEvent::Kind::Paste;
        e.text = utf8;
        return std::vector<InputEvent>{e};
    };
    struct Case {
        const char* name;
        const char* mode;  // what the program prints first
        std::vector<InputEvent> events;
        std::string bytes;
    };
    const Case cases[] = {
        {"ASCII", "", text(U"ab1 "), "ab1 "},
        {"cp1252 letters", "", text(U"\u00e9\u00fc\u20ac"), "\xc3\xa9\xc3\xbc\xe2\x82\xac"},
        {"beyond cp1252", "", text(U"\u2713\u4e2d\u6587\U0001F600"),
         "\xe2\x9c\x93\xe4\xb8\xad\xe6\x96\x87\xf0\x9f\x98\x80"},
        {"Alt+x", "", typed('x', true), "\x1bx"},
        {"Alt+e acute", "", typed(0xE9, true), "\x1b\xc3\xa9"},
        {"Alt+check mark", "", typed(0x2713, true), "\x1b\xe2\x9c\x93"},
        {"Ctrl+A and Ctrl+C as typed", "", text(U"\x01\x03"), "\x01\x03"},
        {"Enter, Tab, Backspace", "", text(U"\r\t\x7f"), "\r\t\x7f"},
        {"Up", "", keyCode(vlp::ttykey::Up), "\x1b[A"},
        {"Up in application mode set with another mode", "\\033[?1;1000h", keyCode(vlp::ttykey::Up), "\x1bOA"},
        {"Up after a full reset", "\\033[?1h\\033c", keyCode(vlp::ttykey::Up), "\x1b[A"},
        {"a paste as pasted", "", paste("a\tb\nc\r\nd \xe4\xb8\xad\xe2\x9c\x93"),
         "a\tb\rc\rd \xe4\xb8\xad\xe2\x9c\x93"},
        {"a paste in markers", "\\033[?2004h", paste("x\ny"), "\x1b[200~x\ry\x1b[201~"},
        {"keys after a paste", "", [&] {
             auto v = paste("p");
             for (auto& e : text(U"k\u00e9")) v.push_back(e);
             return v;
         }(), "pk\xc3\xa9"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = "keys" + std::to_string(++n);
        const HWND h = Start("rec " + std::to_string(c.bytes.size()) + " " + out + (*c.mode ? " " : "") + c.mode);
        ASSERT_TRUE(Shows("READY>"));
        for (const InputEvent& e : c.events) Event(e);
        EXPECT_TRUE(TaskGone());
        EXPECT_EQ(ReadFile(root_ / out), c.bytes);
        ASSERT_TRUE(Ended());
        DestroyWindow(h);
    }
}

// A program that asked for mouse reports gets the left button's in the
// cells of its window, in the encoding it chose; one that did not gets none.
TEST_F(TerminalWindowTest, MouseReportsReachAProgramThatAskedInItsCells) {
    auto click = [this](HWND h, int column, int row) {
        const POINT o = vlp::TheDesktop().ClientOrigin(*vlp::TheDesktop().LiveWindow(h));
        for (auto action : {vlp::InputEvent::MouseAction::Press, vlp::InputEvent::MouseAction::Release}) {
            vlp::InputEvent e;
            e.kind = vlp::InputEvent::Kind::Mouse;
            e.mouse = action;
            e.x = o.x / vlp::kCellWidth + column;
            e.y = o.y / vlp::kCellHeight + row;
            Event(e);
        }
    };
    HWND h = Start("rec 46 mouse1 \\033[?1000h\\033[?1006h");
    ASSERT_TRUE(Shows("READY>"));
    click(h, 4, 2);
    click(h, 0, 0);
    {
        const POINT o = vlp::TheDesktop().ClientOrigin(*vlp::TheDesktop().LiveWindow(h));
        vlp::InputEvent wheel;
        wheel.kind = vlp::InputEvent::Kind::Mouse;
        wheel.mouse = vlp::InputEvent::MouseAction::WheelUp;
        wheel.x = o.x / vlp::kCellWidth + 1;
        wheel.y = o.y / vlp::kCellHeight + 1;
        Event(wheel);  // the wheel is buttons 4 and 5
    }
    EXPECT_TRUE(TaskGone());
    EXPECT_EQ(ReadFile(root_ / "mouse1"), "\x1b[<0;5;3M\x1b[<0;5;3m\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<64;2;2M");
    ASSERT_TRUE(Ended());
    DestroyWindow(h);

    h = Start("rec 1 mouse2");
    ASSERT_TRUE(Shows("READY>"));
    click(h, 4, 2);  // not asked for: nothing
    Event(usertest::KeyEvent('X', 'x'));
    EXPECT_TRUE(TaskGone());
    EXPECT_EQ(ReadFile(root_ / "mouse2"), "x");
    ASSERT_TRUE(Ended());
    DestroyWindow(h);
}

// A character a program sends into the window (the send command) carries
// no modifier of the key typed last.
TEST_F(TerminalWindowTest, SentCharactersCarryNoHeldModifier) {
    const HWND h = Start("rec 3 sent");
    ASSERT_TRUE(Shows("READY>"));
    vlp::TheDesktop().SetKeyMods(vlp::kModControl);
    for (char c : std::string("abc")) SendMessage(h, WM_CHAR, BYTE(c), 0);
    EXPECT_TRUE(TaskGone());
    EXPECT_EQ(ReadFile(root_ / "sent"), "abc");
    vlp::TheDesktop().SetKeyMods(0);
    ASSERT_TRUE(Ended());
    DestroyWindow(h);
}

// Shift+PgUp and Shift+PgDn page through what scrolled away; the next key
// for the program goes to it and brings the live screen back.
TEST_F(TerminalWindowTest, ScrollBackPagesThroughWhatScrolledAway) {
    auto seen = [this](const std::string& text) {
        const vlp::Surface& screen = Composed();
        for (int r = 0; r < screen.Rows(); ++r)
            if ((Row(screen, r) + " ").find(text) != std::string::npos) return true;
        return false;
    };
    const HWND h = Start("rec 1 scrolled \\n\\n" + [] {
        std::string lines;
        for (int i = 1; i <= 80; ++i) lines += "line" + std::to_string(i) + "\\r\\n";
        return lines;
    }());
    ASSERT_TRUE(Shows("READY>"));
    ASSERT_TRUE(seen("line80 "));
    const vlp::InputEvent up = usertest::KeyEvent(VK_PRIOR, 0, vlp::kModShift);
    const vlp::InputEvent down = usertest::KeyEvent(VK_NEXT, 0, vlp::kModShift);
    Event(up);
    EXPECT_FALSE(seen("READY>"));
    EXPECT_TRUE(seen("line40 "));
    for (int i = 0; i < 10; ++i) Event(up);  // past the oldest line: it stays at the top
    EXPECT_TRUE(seen("line1 "));
    for (int i = 0; i < 10; ++i) Event(down);
    EXPECT_TRUE(seen("READY>"));
    Event(up);
    ASSERT_FALSE(seen("READY>"));
    Event(down);
    // The wheel over the window scrolls three lines a turn.
    const POINT o = vlp::TheDesktop().ClientOrigin(*vlp::TheDesktop().LiveWindow(h));
    vlp::InputEvent wheel;
    wheel.kind = vlp::InputEvent::Kind::Mouse;
    wheel.mouse = vlp::InputEvent::MouseAction::WheelUp;
    wheel.x = o.x / vlp::kCellWidth + 3;
    wheel.y = o.y / vlp::kCellHeight + 3;
    Event(wheel);
    EXPECT_FALSE(seen("READY>"));
    EXPECT_FALSE(seen("line79 "));
    EXPECT_TRUE(seen("line78 "));
    wheel.mouse = vlp::InputEvent::MouseAction::WheelDown;
    Event(wheel);
    EXPECT_TRUE(seen("READY>"));
    Event(up);
    Event(usertest::KeyEvent('X', 'x'));  // for the program: live again
    EXPECT_TRUE(TaskGone());
    EXPECT_EQ(ReadFile(root_ / "scrolled"), "x");
    EXPECT_TRUE(seen("READY>"));
    ASSERT_TRUE(Ended());
    DestroyWindow(h);
}

// Copy of the system menu puts the text shown onto the clipboard: the
// terminal's gets it as UTF-8, characters beyond cp1252 too; a view into the
// scroll-back copies what it shows.
TEST_F(TerminalWindowTest, CopyPutsTheShownTextOnTheClipboard) {
    const HWND h = Start("rec 1 copied \\342\\234\\223\\040ok\\r\\nsecond\\r\\n");
    ASSERT_TRUE(Shows("READY>"));
    PostMessage(h, WM_SYSCOMMAND, vlp::kScCopy, 0);
    Pump();
    EXPECT_EQ(fake->clipboard, "\xe2\x9c\x93 ok\r\nsecond\r\nREADY>\r\n");
    Event(usertest::KeyEvent('X', 'x'));
    ASSERT_TRUE(Ended());
    DestroyWindow(h);
}

// A program's bell reaches the terminal, a run of them once.
TEST_F(TerminalWindowTest, BellsRingAtMostAFewTimesASecond) {
    test_platform::WriteFile(root_ / "bells", "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10; do printf '\\a'; done\n"
                                              "printf 'RANG>'\nread x\nprintf '\\aAGAIN>'\nread x\n");
    fs::permissions(root_ / "bells", fs::perms::owner_all);
    const int before = fake->beeps;
    const HWND h = Start("bells");
    ASSERT_TRUE(Shows("RANG>"));
    EXPECT_EQ(fake->beeps, before + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Event(usertest::KeyEvent(VK_RETURN, 13));
    ASSERT_TRUE(Shows("AGAIN>"));
    EXPECT_EQ(fake->beeps, before + 2);
    Event(usertest::KeyEvent(VK_RETURN, 13));
    ASSERT_TRUE(Ended());
    DestroyWindow(h);
}

// A program that reads nothing: what it leaves unread is bounded, and what
// would go past the bound is refused with a beep.
TEST_F(TerminalWindowTest, InputForAProgramThatDoesNotReadIsBounded) {
    const HWND h = Start("still");
    ASSERT_TRUE(Shows("READY>"));
    vlp::InputEvent big;
    big.kind = vlp::InputEvent::Kind::Paste;
    big.text = std::string(3 << 20, 'x');
    Event(big);
    EXPECT_EQ(fake->beeps, 0);
    Event(big);
    EXPECT_EQ(fake->beeps, 1);
    PostMessage(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Until([&] { return !IsWindow(h); }));
}

// Under load, many programs that print and end at once: every one's output
// is shown whole before its end line.
TEST_F(TerminalWindowTest, ManyShortProgramsLoseNoOutput) {
    // Busy neighbours take the processor from the hub's thread.
    std::vector<pid_t> busy;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        const pid_t p = fork();
        if (p == 0) {
            alarm(120);
            for (;;) {
            }
        }
        busy.push_back(p);
    }
    int lost = 0;
    const int runs = 1000;
    for (int i = 0; i < runs; ++i) {
        const HWND h = Start("tp lines:30 say:END" + std::to_string(i));
        ASSERT_TRUE(Ended()) << "run " << i;
        if (!vlp::term::TerminalReady("END" + std::to_string(i) + " ") || !vlp::term::TerminalReady("line 30 "))
            ++lost;
        DestroyWindow(h);
    }
    for (pid_t p : busy) {
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
    }
    EXPECT_EQ(lost, 0) << "of " << runs << " runs";
}

// Many starts and closes leave the descriptors as they were. The suite runs
// 1,000; bench/window_closes.sh runs the long count.
TEST_F(TerminalWindowTest, StartsAndClosesLeaveNoDescriptor) {
    auto count = [] {
        return int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
    };
    const char* asked = std::getenv("VL_WINDOW_RUNS");
    const int runs = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 1000;
    vlp::term::Hub::Get();  // the hub's own descriptors are the process's
    const int before = count();
    for (int i = 0; i < runs; ++i) {
        const HWND h = Start("tp exit:0");
        ASSERT_TRUE(Ended()) << "run " << i;
        Event(usertest::KeyEvent(VK_ESCAPE, 27));
        ASSERT_FALSE(IsWindow(h)) << "run " << i;
    }
    EXPECT_EQ(count(), before);
    EXPECT_EQ(PtyDescriptors(), 0);
}

}  // namespace

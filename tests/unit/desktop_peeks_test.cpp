// A peek that can find nothing is answered at once and only counted: the
// desktop is left where a peek made in full would leave it, so a driver that
// plays a script is polled at the same peeks, and whatever makes a peek do
// something makes it a full one, with the peek flush run first.
#include <gtest/gtest.h>

#include <memory>

#include "drivers/driver.h"
#include "dos/init.h"
#include "profile/init.h"
#include "user/init.h"
#include "user/desktop.h"
#include "vlplatform/windows.h"

namespace {

// Shows nothing, as a script does; counts its polls.
class ScriptDriver : public vlp::Driver {
public:
    explicit ScriptDriver(bool idle) : idle(idle) {}
    int Columns() const override { return 80; }
    int Rows() const override { return 25; }
    void Present(const vlp::Surface&, const vlp::CaretState&) override {}
    bool Poll(vlp::InputEvent&) override { return ++polls, false; }
    void Wait(vlp::InputEvent& event) override {
        ADD_FAILURE() << "a peek waited";
        event = vlp::InputEvent{};
        event.kind = vlp::InputEvent::Kind::EndOfInput;
    }
    bool ShowsScreen() const override { return false; }
    bool PollsIdleUntilWait() const override { return idle; }
    int polls = 0;
    bool idle;  // as a script's next key may change it at a wait
};

ScriptDriver& Start(bool idle) {
    auto driver = std::make_unique<ScriptDriver>(idle);
    ScriptDriver& d = *driver;
    vlp::InitDesktop(std::move(driver));
    SetPeekFlush(nullptr);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));  // a new desktop looks for paints once
    return d;
}

void Peek(int count) {
    for (int i = 0; i < count; ++i) {
        MSG msg;
        EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    }
}

// How many peeks one by one until the driver is polled next.
int PeeksToNextPoll(ScriptDriver& d) {
    const int before = d.polls;
    for (int n = 1; n <= 64; ++n) {
        Peek(1);
        if (d.polls != before) return n;
    }
    return 0;
}

TEST(DesktopPeeks, PeeksAnsweredAtOnceKeepThePollsWherePeeksMadeInFullPutThem) {
    for (const int peeks : {0, 1, 2, 9, 14, 15, 16, 17, 31, 1000, 0x10000}) {
        // A script whose next key a poll may take is polled at every 16th peek.
        ScriptDriver& made = Start(false);
        Peek(peeks);
        EXPECT_EQ(made.polls, (1 + peeks) / 16) << peeks;
        const int madeNext = PeeksToNextPoll(made);
        EXPECT_EQ(madeNext, 16 - (1 + peeks) % 16) << peeks;

        // One whose polls can find nothing is not polled; once it may find
        // something, its next poll is where the made polls would put it.
        ScriptDriver& idle = Start(true);
        Peek(peeks);
        EXPECT_EQ(idle.polls, 0) << "a peek polled a driver that can find nothing";
        idle.idle = false;
        EXPECT_EQ(PeeksToNextPoll(idle), madeNext) << peeks;
    }
}

TEST(DesktopPeeks, ARunOfPeeksLeavesThePollsWhereAsManyPeeksPutThem) {
    for (const bool idle : {false, true}) {
        for (const int first : {0, 1, 9, 14, 15, 16, 17}) {
            for (const int count : {1, 5, 14, 15, 16, 17, 31, 1000, 0xFFFF}) {
                ScriptDriver& made = Start(idle);
                Peek(first);
                Peek(count);
                const int madePolls = made.polls;
                made.idle = false;
                const int madeNext = PeeksToNextPoll(made);

                ScriptDriver& run = Start(idle);
                Peek(first);
                MSG msg;
                EXPECT_EQ(PeekMessages(&msg, UINT(count)), count) << idle << " " << first << " " << count;
                EXPECT_EQ(run.polls, madePolls) << idle << " " << first << " " << count;
                run.idle = false;
                EXPECT_EQ(PeeksToNextPoll(run), madeNext) << idle << " " << first << " " << count;
            }
        }
    }
}

int g_flushes = 0;
bool g_postInFlush = false;

void Flush() {
    ++g_flushes;
    if (g_postInFlush) PostMessage(0, WM_USER, 7, 0);
}

TEST(DesktopPeeks, APeekWithSomethingToDoRunsTheFlushFirst) {
    struct Case {
        const char* name;
        void (*arrange)();
        bool found;
        bool flushed;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, false},
        {"a posted message", [] { PostMessage(0, WM_USER, 1, 0); }, true, true},
        {"the quit", [] { PostQuitMessage(3); }, true, true},
        {"a printer wait", [] { ++vlp::TheDesktop().printerWaits; }, false, true},
        {"a message the flush posts at a printer wait",
         [] {
             ++vlp::TheDesktop().printerWaits;
             g_postInFlush = true;
         },
         true, true},
    };
    for (const Case& c : cases) {
        Start(true);
        SetPeekFlush(Flush);
        g_flushes = 0;
        g_postInFlush = false;
        c.arrange();
        MSG msg{};
        EXPECT_EQ(PeekMessage(&msg, 0, 0, 0, PM_REMOVE) != FALSE, c.found) << c.name;
        EXPECT_EQ(g_flushes, c.flushed ? 1 : 0) << c.name;
        if (g_postInFlush) {
            EXPECT_EQ(msg.wParam, 7u) << c.name;
        }
        vlp::TheDesktop().printerWaits = 0;
        g_postInFlush = false;
        Peek(1);  // all taken: idle again
        EXPECT_EQ(g_flushes, c.flushed ? 1 : 0) << c.name << ": an idle peek flushed";
        SetPeekFlush(nullptr);
    }
}

TEST(DesktopPeeks, ARunOfPeeksStopsAtTheFirstThatFindsAMessage) {
    Start(true);
    Peek(3);
    PostMessage(0, WM_USER, 5, 0);
    MSG msg{};
    EXPECT_EQ(PeekMessages(&msg, 10), 0);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(PeekMessages(&msg, 10), 10);

    // A script that may have a key for a poll: the peeks up to that poll are
    // counted, and the poll's peek runs the flush, which posts here.
    ScriptDriver& busy = Start(false);  // one peek made
    SetPeekFlush(Flush);
    g_flushes = 0;
    g_postInFlush = true;
    msg = MSG{};
    EXPECT_EQ(PeekMessages(&msg, 100), 16 - 1 - 1);
    EXPECT_EQ(g_flushes, 1);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(busy.polls, 1);
    g_postInFlush = false;
    SetPeekFlush(nullptr);
}

// Counts its calls; answers FALSE at call `endAt`, posts a message at `postAt`.
struct Steps {
    int calls = 0;
    int endAt = 0;
    int postAt = 0;
};

BOOL Step(void* context) {
    Steps& s = *static_cast<Steps*>(context);
    ++s.calls;
    if (s.calls == s.postAt) PostMessage(0, WM_USER, WPARAM(s.calls), 0);
    return s.calls == s.endAt ? FALSE : TRUE;
}

TEST(DesktopPeeks, ARunWithAStepCallsItBeforeEachPeek) {
    // Every peek made, after its step: the polls where as many peeks put them.
    ScriptDriver& busy = Start(false);  // one peek made
    Steps steps;
    MSG msg{};
    EXPECT_EQ(PeekMessages(&msg, 40, Step, &steps), 40);
    EXPECT_EQ(steps.calls, 40);
    EXPECT_EQ(busy.polls, (1 + 40) / 16);
    EXPECT_EQ(PeeksToNextPoll(busy), 16 - (1 + 40) % 16);

    // A step that answers FALSE ends the run before its peek.
    ScriptDriver& ended = Start(false);
    steps = Steps{};
    steps.endAt = 4;
    EXPECT_EQ(PeekMessages(&msg, 40, Step, &steps), 3);
    EXPECT_EQ(steps.calls, 4);
    EXPECT_EQ(PeeksToNextPoll(ended), 16 - (1 + 3));

    // What a step does is seen by the peek after it.
    Start(true);
    steps = Steps{};
    steps.postAt = 3;
    EXPECT_EQ(PeekMessages(&msg, 40, Step, &steps), 2);
    EXPECT_EQ(steps.calls, 3);
    EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace

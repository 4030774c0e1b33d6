// Idle peeks counted in one go (IdlePeeksAhead, CountIdlePeeks) leave the
// desktop where as many PeekMessage calls would: a driver that plays a script
// is polled at the same peeks afterwards, also when the count went past polls.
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
    explicit ScriptDriver(bool idle) : idle_(idle) {}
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
    bool PollsIdleUntilWait() const override { return idle_; }
    int polls = 0;

private:
    bool idle_;
};

ScriptDriver& Start(bool idle) {
    auto driver = std::make_unique<ScriptDriver>(idle);
    ScriptDriver& d = *driver;
    vlp::InitDesktop(std::move(driver));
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

TEST(DesktopPeeks, CountedPeeksKeepThePollsWhereThePeeksPutThem) {
    for (const bool idle : {false, true}) {
        for (const int first : {1, 2, 9, 16, 17}) {
            for (const int counted : {1, 5, 14, 15, 16, 17, 31, 1000, 0xFFFF}) {
                ScriptDriver& made = Start(idle);
                Peek(first);
                const int ahead = IdlePeeksAhead();
                if (counted > ahead) continue;
                Peek(counted);
                const int madeNext = PeeksToNextPoll(made);

                ScriptDriver& skipped = Start(idle);
                Peek(first);
                ASSERT_EQ(IdlePeeksAhead(), ahead);
                const int polls = skipped.polls;
                CountIdlePeeks(UINT(counted));
                EXPECT_EQ(skipped.polls, polls) << "a counted peek polled";
                EXPECT_EQ(PeeksToNextPoll(skipped), madeNext) << idle << " " << first << " " << counted;
            }
        }
    }
    // A script with a key a poll may take is only passed over up to its next poll.
    ScriptDriver& busy = Start(false);
    Peek(3);
    EXPECT_EQ(IdlePeeksAhead(), 16 - 1 - 3 % 16);
    EXPECT_EQ(PeeksToNextPoll(busy), 16 - 3 % 16);
    Start(true);
    Peek(3);
    EXPECT_EQ(IdlePeeksAhead(), 0xFFFF);
}

}  // namespace

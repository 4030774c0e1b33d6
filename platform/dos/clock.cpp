// The DOS clock, the verify flag and the version.
#include <time.h>

#include "dos/hostclock.h"
#include "dos/state.h"
#include "vlplatform/dos.h"

namespace vlp::dosfs {

std::int64_t HostNowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {

// The static sits inside the function, so it is built at first use, whatever the order in which
// other files' statics are set up.
NsClock& SetClock() {
    static NsClock clock = HostNowNs;
    return clock;
}

tm LocalAt(std::int64_t ns) {
    time_t t = time_t(ns / 1000000000);
    tm local{};
    localtime_r(&t, &local);
    return local;
}

// Moves the DOS clock so that it reads `target` (local time) now, keeping the
// fraction of the second it had.
bool MoveTo(DosClock& clock, tm target) {
    // The flag came from the old date; -1 makes mktime work out whether summer time holds at the
    // target.
    target.tm_isdst = -1;
    time_t wanted = mktime(&target);
    if (wanted == time_t(-1)) return false;
    std::int64_t now = clock.Now();
    std::int64_t fraction = now % 1000000000;
    // With the clock at 100.25 s and a target of 500 s, the move is 500 + 0.25 - 100.25 = 400 s,
    // and the clock then reads 500.25 s.
    clock.Move(std::int64_t(wanted) * 1000000000 + fraction - now);
    return true;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// An empty clock puts the host's clock back.
void SetMemoClock(NsClock clock) { SetClock() = clock ? std::move(clock) : NsClock(HostNowNs); }
const NsClock& MemoClock() { return SetClock(); }

// A held time wins over the offset and stands still until Move or Hold changes it.
std::int64_t DosClock::Now() const { return heldNs_ ? *heldNs_ : HostNowNs() + offsetNs_; }

void DosClock::Move(std::int64_t deltaNs) {
    if (heldNs_) *heldNs_ += deltaNs;
    else offsetNs_ += deltaNs;
}

void DosClock::Hold(std::int64_t atNs) { heldNs_ = atNs; }

}  // namespace vlp::dosfs

namespace dos {

using vlp::dosfs::State;

Word Version() { return 0x0005; }

Date GetDate() {
    tm local = vlp::dosfs::LocalAt(State().clock.Now());
    return Date{Word(local.tm_year + 1900), Byte(local.tm_mon + 1), Byte(local.tm_mday), Byte(local.tm_wday)};
}

Time GetTime() {
    std::int64_t now = State().clock.Now();
    tm local = vlp::dosfs::LocalAt(now);
    // Nanoseconds cut down to hundredths: a remainder of 987654321 gives 98.
    return Time{Byte(local.tm_hour), Byte(local.tm_min), Byte(local.tm_sec), Byte((now % 1000000000) / 10000000)};
}

bool SetDate(Word year, Byte month, Byte day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
    // The month was checked above, so the index stays in the table. 29 February passes for 2000,
    // which 400 divides, and fails for 2001.
    int days = kDays[month - 1] + (month == 2 && vlp::dosfs::LeapYear(year) ? 1 : 0);
    if (day > days) return false;
    tm local = vlp::dosfs::LocalAt(State().clock.Now());
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    return vlp::dosfs::MoveTo(State().clock, local);
}

bool SetTime(Byte hour, Byte minute, Byte second, Byte hundredths) {
    if (hour > 23 || minute > 59 || second > 59 || hundredths > 99) return false;
    auto& clock = State().clock;
    tm local = vlp::dosfs::LocalAt(clock.Now());
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    time_t wanted = mktime(&local);
    if (wanted == time_t(-1)) return false;
    // Unlike MoveTo, this drops the old fraction of the second and puts the given hundredths in
    // its place.
    clock.Move(std::int64_t(wanted) * 1000000000 + std::int64_t(hundredths) * 10000000 - clock.Now());
    return true;
}

bool GetVerify() { return State().verify; }
void SetVerify(bool on) { State().verify = on; }

}  // namespace dos

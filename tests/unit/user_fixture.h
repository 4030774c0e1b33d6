// A desktop on a fake display driver for the window-system tests: input
// events are queued by the test, presents and snapshots are captured, and a
// window procedure records the messages it receives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "drivers/driver.h"
#include "dos/init.h"
#include "profile/init.h"
#include "user/init.h"
#include "user/desktop.h"
#include "vlplatform/windows.h"

namespace usertest {

// Stands in for the terminal: the desktop calls the overrides, and the test fills events and reads
// the public fields.
class FakeDriver : public vlp::Driver {
public:
    FakeDriver(int columns, int rows) : columns_(columns), rows_(rows) {}
    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    void Present(const vlp::Surface& screen, const vlp::CaretState& caret) override {
        ++presents;
        last = screen;
        lastCaret = caret;
    }
    // Reports no input even when events are queued, so a queued event reaches the desktop only
    // through Wait.
    bool Poll(vlp::InputEvent&) override { return false; }
    void Wait(vlp::InputEvent& event) override {
        if (events.empty()) {
            // Running out of input would end the process; a test never wants that.
            ADD_FAILURE() << "the desktop waited for input that the test did not queue";
            // ADD_FAILURE records the failure but does not return, so Wait must still deliver
            // something; Close lets the desktop end instead of asking forever.
            event = vlp::InputEvent{};
            event.kind = vlp::InputEvent::Kind::Close;
            return;
        }
        event = events.front();
        events.pop_front();
    }
    void Snapshot(const vlp::Surface& screen) override { snapshots.push_back(screen); }
    void Shutdown(const vlp::Surface& screen) override {
        ++shutdowns;
        final = screen;
    }
    // Makes a string of its own, because the view need not outlive the call.
    void SetClipboard(std::string_view utf8) override { clipboard = std::string(utf8); }
    void Beep() override { ++beeps; }

    std::deque<vlp::InputEvent> events;
    int presents = 0;
    vlp::Surface last;
    vlp::CaretState lastCaret;
    std::vector<vlp::Surface> snapshots;
    int shutdowns = 0;
    vlp::Surface final;  // the screen handed over at the end
    std::string clipboard;
    int beeps = 0;

private:
    int columns_, rows_;
};

// Leaves unicode at its default, so a test that depends on it must set it afterwards.
inline vlp::InputEvent KeyEvent(BYTE vk, BYTE ch = 0, BYTE mods = 0) {
    vlp::InputEvent e;
    e.kind = vlp::InputEvent::Kind::Key;
    e.vk = vk;
    e.ch = ch;
    e.mods = mods;
    return e;
}

// lParam is not kept: for messages such as WM_GETMINMAXINFO it points to data that is valid only
// during the call.
struct Recorded {
    HWND window;
    UINT message;
    WPARAM wParam;
    bool operator==(const Recorded&) const = default;
};

// One log for the whole program, shared by all windows and outliving each test, which is why Init
// clears it.
inline std::vector<Recorded>& Log() {
    static std::vector<Recorded> log;
    return log;
}

// The console's answer to WM_GETMINMAXINFO for an 80-column, 60-line buffer.
inline LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Logged before handling, so messages that DefWindowProc sends in turn follow their cause.
    Log().push_back({h, m, w});
    if (m == WM_GETMINMAXINFO) {
        auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
        const int cx = 2 * GetSystemMetrics(SM_CXFRAME) +
                       std::min(GetSystemMetrics(SM_CXVSCROLL) + 80 * 8, int(GetSystemMetrics(SM_CXSCREEN)));
        const int cy = 2 * GetSystemMetrics(SM_CYFRAME) +
                       std::min(GetSystemMetrics(SM_CYHSCROLL) + 60 * 16 + GetSystemMetrics(SM_CYCAPTION),
                                int(GetSystemMetrics(SM_CYSCREEN)));
        mmi->ptMaxSize = mmi->ptMaxTrackSize = POINT{std::int16_t(cx), std::int16_t(cy)};
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override { Init(82, 70); }
    void Init(int columns, int rows) {
        auto driver = std::make_unique<FakeDriver>(columns, rows);
        // Taken before the move, after which the desktop owns the driver; fake only observes it
        // and must not be deleted.
        fake = driver.get();
        vlp::InitDesktop(std::move(driver));
        // Drops what earlier tests and the set-up of the desktop logged.
        Log().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Recorder";
        wc.hbrBackground = CreateSolidBrush(RGB(0, 0, 0));
        RegisterClass(&wc);
    }
    HWND MakeWindow(const char* title, DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL) {
        return CreateWindow("Recorder", title, style, CW_USEDEFAULT, CW_USEDEFAULT, 400, 200, 0, 0, 0, nullptr);
    }
    // Messages of one window since the log was last cleared.
    std::vector<UINT> MessagesOf(HWND h) const {
        std::vector<UINT> out;
        for (const Recorded& r : Log())
            if (r.window == h) out.push_back(r.message);
        return out;
    }
    void Pump() {
        MSG msg;
        // Returns once the queue is empty instead of waiting for input.
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    std::string Row(const vlp::Surface& s, int row) const {
        std::string out;
        for (int x = 0; x < s.Columns(); ++x) {
            const char32_t c = s.At(x, row).ch;
            // Each cell gives exactly one character, so an index into the string is also a column
            // on the screen.
            out += c < 0x80 ? char(c) : '#';
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
    const vlp::Surface& Composed() {
        // Composing first brings the screen up to date with changes made since the last pass.
        vlp::TheDesktop().Compose();
        return vlp::TheDesktop().Screen();
    }

    FakeDriver* fake = nullptr;
};

}  // namespace usertest

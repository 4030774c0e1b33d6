// The console window: its class, creation and end, the window procedure, the
// KeyQueue, the message pump, the caret and the menu commands.
#pragma once

#include <cstdint>

#include "vlplatform/windows.h"
#include "vllib/records.h"

class ConsoleWindow {
public:
    static constexpr int kKeyQueueSize = 64;
    // The extended code that Ctrl+Delete queues after the 0: erase to the end
    // of the field (the code of the Erase EOF key).
    static constexpr BYTE kEraseToEnd = 0xF9;

    void InitConsole();
    void EnsureWindow();
    [[noreturn]] void ExitConsole();
    bool PumpMessages();
    char TakeKey();
    // One answer key for a question or a pause: the character, or 0 for an
    // extended key, whose code is taken too so that it does not reach the
    // next command line.
    char TakeAnswerKey();
    // Asks whether to end the programs still running; true when there are
    // none or the answer is yes.
    bool ConfirmProgramsEnd();
    void PlaceCaret(bool insertShape);
    void RemoveCaret();
    bool CaretShown() const { return caretShown_; }
    void ShowHelp(UINT command, const char* data);
    void CopyScreenBuffer();
    void CloseConsole();
    void CloseAsked();

    HWND Window() const { return window_; }
    HMENU Menu() const { return menu_; }
    void SetMenuHandle(HMENU menu) { menu_ = menu; }
    vllib::CommandList*& UserMenu() { return userMenu_; }

    bool InsertMode() const { return insertMode_; }
    void SetInsertMode(bool on) { insertMode_ = on; }
    bool TakeMenuTextFlag() {
        const bool was = menuText_;
        menuText_ = false;
        return was;
    }
    bool InterruptFlag() const { return interrupt_; }
    // Clears the flag and drops the interrupt key's character still queued
    // with it, so that a key that interrupted a command does not also reach
    // the next command line.
    void ClearInterrupt();

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void QueueKey(char c);
    void TranslateKey(BYTE virtualKey);
    void MenuCommand(WPARAM id);
    void TextCommand(WPARAM id);
    void SizeLimits(MINMAXINFO& info);

    HWND window_ = 0;
    bool closing_ = false;
    bool focused_ = false;
    bool reading_ = false;
    bool asking_ = false;  // a close asked while the question is out changes nothing
    bool caretShown_ = false;
    bool interrupt_ = false;
    bool menuText_ = false;
    bool insertMode_ = false;
    char keys_[kKeyQueueSize] = {};
    int keyCount_ = 0;
    HMENU menu_ = 0;
    HACCEL accelerators_ = 0;
    vllib::CommandList* userMenu_ = nullptr;
};

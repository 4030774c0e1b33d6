// The console window: its class, creation and end, the window procedure, the
// KeyQueue, the message pump, the caret and the menu commands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "vlplatform/windows.h"
#include "vllib/records.h"

// The line being typed at the prompt, as the console needs it: where it
// starts, and typing it again below a question. The line editor is one.
class InputLine {
public:
    virtual int InputStartColumn() const = 0;
    virtual int InputStartLine() const = 0;
    virtual void ShowAgain() = 0;

protected:
    ~InputLine() = default;
};

class ConsoleWindow {
public:
    static constexpr int kKeyQueueSize = 64;
    // The extended code that Ctrl+Delete queues after the 0: erase to the end
    // of the field (the code of the Erase EOF key).
    static constexpr BYTE kEraseToEnd = 0xF9;
    // The extended code that stands for a started program's text waiting to
    // join the console (TakeKey with programTexts).
    static constexpr BYTE kProgramText = 0xFE;

    void InitConsole();
    void EnsureWindow() {
        if (window_ == 0 && !closing_) MakeWindow();
    }
    [[noreturn]] void ExitConsole();
    // Lets the messages through; true when a key is waiting.
    bool PumpMessages() {
        Pump(1);
        return keyCount_ > 0;
    }
    // `count` pumps in a row, as that many PumpMessages calls would make
    // them, stopping after one that leaves the interrupt flag set: how many.
    // With `step`, each pump comes after a call of it, and the pumps stop
    // when it answers false (`ended`, that pump not made).
    std::size_t Pump(std::size_t count, const std::function<bool()>* step = nullptr, bool* ended = nullptr);
    // With `programTexts` (the line editor at its prompt), the text of a
    // program whose window went is answered as the extended key kProgramText.
    char TakeKey(bool programTexts = false);
    // One answer key for a question or a pause: the character, or 0 for an
    // extended key, whose code is taken too so that it does not reach the
    // next command line.
    char TakeAnswerKey();
    // Waits for one message and handles it (a key typed is queued as ever).
    void WaitMessage();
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

    // The line the console types menu texts into; none until the editor starts.
    void SetInputLine(InputLine* line) { inputLine_ = line; }
    // Run when the console ends, whatever ends it (the history file is written).
    void SetExitHook(void (*hook)()) { exitHook_ = hook; }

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
    void MakeWindow();
    void QueueKey(char c);
    void TranslateKey(BYTE virtualKey);
    void MenuCommand(WPARAM id);
    void TextCommand(WPARAM id);
    void SizeLimits(MINMAXINFO& info);

    HWND window_ = 0;
    InputLine* inputLine_ = nullptr;
    void (*exitHook_)() = nullptr;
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

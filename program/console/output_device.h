// The OutputDevice: the program's standard text output, bound to the console
// text device, or for a redirected command to a file, a printer port or the
// null device. A failed write is remembered until Failed() is asked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vlplatform/dos.h"

class OutputDevice {
public:
    enum class Binding { Console, File, Null };

    ~OutputDevice() { Close(); }
    void BindConsole();
    void BindNull();
    // Opens a DOS file or device (a lower-case full name) for writing or appending;
    // false when it cannot be opened, and the binding is then unchanged.
    bool BindFile(const char* dosName, bool append);
    // Flushes and closes a file binding; the device is then bound to nothing
    // until the next Bind.
    void Close();

    void Write(const char* text);
    void Write(const char* text, std::size_t length);
    void WriteLine(const char* text);
    // And CR LF, in one write; nothing at all when the binding drops it.
    void WriteLine(const char* text, std::size_t length) {
        if (!Drops()) AppendLine(text, length);
    }
    void Flush();
    // Whether a write failed since the last call; asking clears it.
    bool TakeFailure() {
        const bool failed = failed_;
        failed_ = false;
        return failed;
    }
    Binding Bound() const { return binding_; }
    // The DOS handle of a file binding, with everything written so far
    // passed on to it; kNoHandle for the other bindings.
    dos::Handle FileHandle() {
        if (binding_ != Binding::File) return dos::kNoHandle;
        FlushFile();
        return handle_;
    }
    // Whatever is written now goes nowhere (nul, or a file that failed).
    bool Drops() const { return binding_ == Binding::Null || (binding_ == Binding::File && (failed_ || discard_)); }
    // A file binding to the null device: what is written is dropped here
    // instead of copied on to be dropped there.
    void DiscardWrites() { discard_ = binding_ == Binding::File; }

private:
    void Append(const char* text, std::size_t length);
    void AppendLine(const char* text, std::size_t length);
    void FlushFile();

    static constexpr std::size_t kConsoleBuffer = 128;
    static constexpr std::size_t kFileBuffer = 8192;
    Binding binding_ = Binding::Console;
    dos::Handle handle_ = dos::kNoHandle;
    bool failed_ = false;
    bool discard_ = false;
    std::size_t used_ = 0;
    char buffer_[kFileBuffer];
};

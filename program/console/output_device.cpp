/*
 * Gathers output in one buffer and passes it on to the screen or to a DOS handle, according to the
 * current binding. Console text is flushed at the end of each write, while file text waits until
 * the buffer fills, the handle is asked for or the binding is closed. A failed file write sets a
 * flag that makes later writes drop until it is taken or another file is bound.
 */
#include "console/output_device.h"

#include <algorithm>
#include <cstring>

#include "console/console_window.h"
#include "console/screen_buffer.h"
#include "core/context.h"

void OutputDevice::BindConsole() {
    Close();
    binding_ = Binding::Console;
}

void OutputDevice::BindNull() {
    Close();
    binding_ = Binding::Null;
}

bool OutputDevice::BindFile(const char* dosName, bool append) {
    char oem[80] = {};
    // DOS takes names in the OEM character set.
    AnsiToOem(dosName, oem);
    dos::Handle handle = dos::kNoHandle;
    dos::Word error = dos::kOk;
    if (append) {
        error = dos::Open(oem, dos::OpenMode::Write, handle);
        if (error == dos::kFileNotFound) {
            // Appending to a file that is not there yet creates it.
            error = dos::Create(oem, 0, handle);
        } else if (error == dos::kOk) {
            std::uint64_t position = 0;
            error = dos::Seek(handle, std::int64_t(0), dos::SeekFrom::End, position);
            // The handle has not been stored yet, so it is closed here.
            if (error != dos::kOk) dos::Close(handle);
        }
    } else {
        error = dos::Create(oem, 0, handle);
    }
    if (error != dos::kOk) return false;
    // The old binding is given up only once the new file is open, which keeps it intact on
    // failure.
    Close();
    binding_ = Binding::File;
    handle_ = handle;
    // Reset after Close, whose last flush may have set the flag for the old file.
    failed_ = false;
    discard_ = false;
    return true;
}

void OutputDevice::Close() {
    if (binding_ == Binding::File) {
        FlushFile();
        dos::Close(handle_);
        handle_ = dos::kNoHandle;
    } else if (binding_ == Binding::Console) {
        Flush();
    }
    used_ = 0;
}

void OutputDevice::Write(const char* text) { Write(text, std::strlen(text)); }

void OutputDevice::Write(const char* text, std::size_t length) {
    Append(text, length);
    if (binding_ == Binding::Console) Flush();
}

void OutputDevice::WriteLine(const char* text) { WriteLine(text, std::strlen(text)); }

void OutputDevice::AppendLine(const char* text, std::size_t length) {
    Append(text, length);
    Append("\r\n", 2);
    if (binding_ == Binding::Console) Flush();
}

void OutputDevice::Append(const char* text, std::size_t length) {
    if (Drops()) return;
    // The console device writes through its 128-byte buffer and lets the window
    // breathe after every flush; files take larger blocks.
    const std::size_t capacity = binding_ == Binding::Console ? kConsoleBuffer : kFileBuffer;
    // A console write of 300 bytes flushes 128 twice here and leaves 44 for the caller to flush.
    while (length > 0) {
        const std::size_t n = std::min(length, capacity - used_);
        std::memcpy(buffer_ + used_, text, n);
        used_ += n;
        text += n;
        length -= n;
        if (used_ == capacity) Flush();
    }
}

void OutputDevice::Flush() {
    if (binding_ == Binding::File) {
        FlushFile();
        return;
    }
    if (binding_ != Binding::Console || used_ == 0) return;
    const std::size_t n = used_;
    // Emptied before the calls below, so that output made while messages are pumped does not send
    // these bytes again.
    used_ = 0;
    Context& ctx = Ctx();
    ctx.screen->WriteText(buffer_, int(n));
    ctx.console->PumpMessages();
}

void OutputDevice::FlushFile() {
    if (used_ == 0 || handle_ == dos::kNoHandle) return;
    std::size_t offset = 0;
    while (offset < used_ && !failed_) {
        const auto chunk = dos::Word(std::min<std::size_t>(used_ - offset, 0x8000));
        dos::Word done = 0;
        // A short count, as on a full disk, is a failure even when DOS reports no error.
        if (dos::Write(handle_, buffer_ + offset, chunk, done) != dos::kOk || done < chunk) failed_ = true;
        offset += done;
    }
    // After a failure the unwritten bytes are dropped too, which keeps room in the buffer.
    used_ = 0;
}

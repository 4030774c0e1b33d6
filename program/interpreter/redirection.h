// Output redirection of one command: while it lives, the OutputDevice is the
// target; on its end the previous device (normally the console) is back.
#pragma once

#include <cstdint>
#include <string>

#include "console/output_device.h"

class Redirection {
public:
    Redirection();
    ~Redirection();
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

    // `target`: the text after the ">" and its blanks. Returns the status: 0, or a
    // reported failure (the device then stays on the console).
    std::uint8_t Open(const char* target, bool append);

    // For a host program, whose standard output the target becomes: the
    // target's DOS handle (NUL for the null device; kNoHandle for the
    // console), and the device that was bound before, for what the launcher
    // itself says.
    dos::Handle ProgramOutput();
    OutputDevice& Previous() { return *previous_; }

private:
    OutputDevice device_;
    OutputDevice* previous_;
    Redirection* outer_;
    dos::Handle null_ = dos::kNoHandle;
};

// A host program's input redirection: the first "<" outside double quotes
// and the name after it are cut out of `line`, and the file is opened for
// reading into `handle` (kNoHandle without a "<", and for CON). Returns the
// status: 0, or a reported failure.
std::uint8_t TakeInputRedirection(std::string& line, dos::Handle& handle);

// Binds `device` to the redirection target `name` (a full, lower-case name).
std::uint8_t OpenRedirection(const char* name, OutputDevice& device, bool append);

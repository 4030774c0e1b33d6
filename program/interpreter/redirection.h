// Output redirection of one command: while it lives, the OutputDevice is the
// target; on its end the previous device (normally the console) is back.
#pragma once

#include <cstdint>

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

private:
    OutputDevice device_;
    OutputDevice* previous_;
};

// Binds `device` to the redirection target `name` (a full, lower-case name).
std::uint8_t OpenRedirection(const char* name, OutputDevice& device, bool append);

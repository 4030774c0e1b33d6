// The print job of a printer device context: the device, the abort procedure
// and where the document stands.
#pragma once

#include <memory>
#include <string_view>

#include "printers/device.h"
#include "vlplatform/windows.h"

namespace vlp::printers {

struct Job {
    std::unique_ptr<Device> device;
    HDC dc = 0;
    ABORTPROC abortProc = nullptr;
    enum class State { Idle, Open, Dropped } state = State::Idle;
};

BOOL JobText(Job& job, int x, int y, std::string_view cp1252);
BOOL JobTextMetrics(const Job& job, TEXTMETRIC& tm);

}  // namespace vlp::printers

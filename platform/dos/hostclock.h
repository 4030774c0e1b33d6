// The one nanosecond clock of the DOS layer: the host's real time. The DOS
// clock runs from it, and so does the memo of the host tree (when a listing
// was made, when a directory was last checked), through an NsClock that a
// test may replace to move time on instead of waiting for it.
#pragma once

#include <cstdint>
#include <functional>

namespace vlp::dosfs {

std::int64_t HostNowNs();

using NsClock = std::function<std::int64_t()>;

// The clock that host trees made from now on date their memo by: HostNowNs
// unless another is set (an empty one sets HostNowNs back).
void SetMemoClock(NsClock clock);
const NsClock& MemoClock();

}  // namespace vlp::dosfs

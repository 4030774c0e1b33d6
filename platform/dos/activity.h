// DOS work as activity of the program, for the desktop's idle detection.
#pragma once

namespace vlp::dosfs {

// A program that polls the message queue between DOS calls (a tree walk that
// checks for the interrupt key per entry, a copy per block) is busy, not
// waiting for a key: without this the desktop would take the run of empty
// polls for a key loop and, headless, play the rest of the script into it.
void NoteDosWork();

}  // namespace vlp::dosfs

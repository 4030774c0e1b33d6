// Write-behind for large copies: the host's writeout of a file's range is
// started on a thread of its own, so that the copy goes on while the host
// prepares the writes and a later sync finds little left.
#pragma once

#include <sys/types.h>

namespace vlp::dosfs {

// Asks for the writeout of `fd`'s bytes from `from` to `to` and returns at
// once. Only a hint: a request not yet taken may be merged with the next or
// dropped for another file's, and a host that refuses changes nothing.
void StartWriteOut(int fd, off_t from, off_t to);

// Before `fd` is closed: drops its request not yet taken and waits until
// the thread no longer uses the descriptor.
void ForgetWriteOut(int fd);

}  // namespace vlp::dosfs

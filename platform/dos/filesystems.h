// Host file systems that tree walks stay out of.
#pragma once

#include <cstdint>

namespace vlp::dosfs {

// A pseudo file system by its statfs type: the kernel's views (proc, sysfs,
// cgroup, debugfs, ...), whose trees are huge, change as they are read, or do
// not end. devtmpfs is not told apart: it has the type of tmpfs.
bool IsPseudoFileSystem(std::uint64_t type);

}  // namespace vlp::dosfs

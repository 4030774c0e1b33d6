/*
 * Keeps one process-wide count, raised by each NoteContentChange call and read through
 * dos::ContentChanges.
 */
#include "dos/changes.h"

#include <cstdint>

#include "vlplatform/dos.h"

namespace {

std::uint64_t changes = 0;

}  // namespace

namespace vlp::dosfs {

void NoteContentChange() { ++changes; }

}  // namespace vlp::dosfs

namespace dos {

std::uint64_t ContentChanges() { return changes; }

}  // namespace dos

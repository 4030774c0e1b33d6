// The count of file content changes the program made through the DOS services.
#pragma once

namespace vlp::dosfs {

// Called by every service that may change what a file holds.
void NoteContentChange();

}  // namespace vlp::dosfs

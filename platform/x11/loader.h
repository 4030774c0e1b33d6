// The bridge to the X desktop lives in a module of its own, loaded only when
// DISPLAY names a display: torvel starts and runs where no X library is
// installed.
#pragma once

namespace vlp {

// Loads the bridge and joins its windows to the desktop's when DISPLAY is set
// and the display answers; otherwise (or when the module is missing) nothing
// changes. Call once the desktop is up.
void StartHostDesktop();

}  // namespace vlp

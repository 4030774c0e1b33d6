/*
 * Tells the desktop of DOS work, if there is a desktop.
 */
#include "dos/activity.h"

#include "user/desktop.h"

namespace vlp::dosfs {

void NoteDosWork() {
    if (HaveDesktop()) TheDesktop().noteActivity();
}

}  // namespace vlp::dosfs

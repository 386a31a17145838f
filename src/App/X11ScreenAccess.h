#pragma once

// No X11 or Qt headers here: both sides include this.

namespace veltrana {

// Opens the X display named by $DISPLAY on a connection of its own and counts
// its screens of non-zero size; with `grab`, also reads one pixel of the
// first screen's root window. -1 when the display cannot be opened or the
// grab fails. Safe on any thread.
int x11ScreenCount(bool grab);

}  // namespace veltrana

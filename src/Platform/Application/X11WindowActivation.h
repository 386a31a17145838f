#pragma once

// No X11 or Qt headers here: both sides include this.

namespace veltrana {

// Asks the window manager of `display` (an Xlib Display*) to activate
// `window` with a _NET_ACTIVE_WINDOW client message whose source indication
// is 2 (a pager or the user), which focus-stealing prevention lets through.
// Without a display, opens one on $DISPLAY for the call. False when the
// message could not be sent.
bool sendNetActiveWindow(void* display, unsigned long window);

}  // namespace veltrana

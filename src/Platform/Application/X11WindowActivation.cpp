// Xlib only: its macros (Status, Bool, None) would break Qt headers after it.
#include "Platform/Application/X11WindowActivation.h"

#include "Platform/Application/X11RootMessage.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {

bool sendNetActiveWindow(void* opaqueDisplay, unsigned long window) {
    if (window == 0) return false;
    auto* display = static_cast<Display*>(opaqueDisplay);
    Display* own = nullptr;
    if (display == nullptr) {
        own = XOpenDisplay(nullptr);
        if (own == nullptr) return false;
        display = own;
    }
    const Atom activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    if (activeWindow == None) {
        if (own != nullptr) XCloseDisplay(own);
        return false;
    }

    // Source 2 (a pager), no timestamp, no active window of ours known.
    const bool sent = sendToWindowManager(display, window, activeWindow, {2, CurrentTime, 0, 0, 0});
    XFlush(display);
    if (own != nullptr) XCloseDisplay(own);
    return sent;
}

}  // namespace veltrana

// Xlib only: its macros (Status, Bool, None) would break Qt headers after it.
#include "Platform/Application/X11WindowActivation.h"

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

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.serial = 0;
    event.xclient.send_event = True;
    event.xclient.display = display;
    event.xclient.window = window;
    event.xclient.message_type = activeWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;            // source: pager
    event.xclient.data.l[1] = CurrentTime;  // timestamp
    event.xclient.data.l[2] = 0;            // our currently active window: none known
    const Window root = DefaultRootWindow(display);
    const Status sent =
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    if (own != nullptr) XCloseDisplay(own);
    return sent != 0;
}

}  // namespace veltrana

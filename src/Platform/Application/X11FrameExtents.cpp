// Xlib only: its macros (Status, Bool, None) would break Qt headers after it.
#include "Platform/Application/X11FrameExtents.h"

#include "Platform/Application/X11RootMessage.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <memory>

namespace veltrana {

namespace {

// Whether the window manager lists the atom in _NET_SUPPORTED on the root window. Without this
// test, a manager that does not know the request would cost the caller the full timeout.
bool managerOffers(Display* display, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool offered = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False),
                           0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !offered; ++i) offered = atoms[i] == wanted;
        XFree(data);
    }
    return offered;
}

// Fills extents and returns true only when all four values are there; otherwise extents keeps its
// former content.
bool readExtents(Display* display, Window window, Atom property, FrameExtents& extents) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success ||
        data == nullptr)
        return false;
    // A property of another type also fails here, since Xlib then reports a count of zero.
    const bool complete = format == 32 && count == 4;
    if (complete) {
        const auto* values = reinterpret_cast<const long*>(data);
        extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                   static_cast<int>(values[3])};
    }
    XFree(data);
    return complete;
}

}  // namespace

// Works on an X connection of its own, closed on every return, so the loop below cannot take
// events meant for Qt. The timeout bounds the wait for the manager's answer.
bool requestFrameExtents(unsigned long window, int timeoutMs, FrameExtents& extents) {
    if (window == 0) return false;
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display* display = connection.get();
    if (display == nullptr) return false;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom property = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!managerOffers(display, request)) return false;

    // Watched before asking, so that the answer cannot slip by.
    XSelectInput(display, window, PropertyChangeMask);
    // The property may already be set, in which case there is nothing to ask or wait for.
    if (readExtents(display, window, property, extents)) return true;

    sendToWindowManager(display, window, request);
    XFlush(display);

    using Clock = std::chrono::steady_clock;
    // A fixed end time, so unrelated events do not prolong the wait: with 100 ms allowed and an
    // event after 30, the next poll gets about 70.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Xlib may already have read events off the socket into its queue, where poll() cannot see
        // them, so the queue is emptied before each wait.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == PropertyNotify && event.xproperty.window == window &&
                event.xproperty.atom == property)
                return readExtents(display, window, property, extents);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Must return before poll(), for which a negative timeout means waiting without end. Less
        // than a millisecond left rounds down to zero and ends the wait too.
        if (left <= 0) return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        // The result is not needed: after data, a timeout or an interrupting signal, the loop
        // looks at the queue and the deadline again.
        poll(&descriptor, 1, static_cast<int>(left));
    }
}

}  // namespace veltrana

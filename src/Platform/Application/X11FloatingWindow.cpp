// Xlib only: its macros (Status, Bool, None) would break Qt headers after it.
#include "Platform/Application/X11FloatingWindow.h"

#include "Platform/Application/X11RootMessage.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace veltrana {

namespace {

constexpr long kAllDesktops = 0xFFFFFFFF;

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The states now set on the window; empty when the property is absent or is not a list of atoms.
std::vector<Atom> netWmState(Display* display, Window window) {
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so at most 64 atoms are read. An absent property
    // still returns Success, with type None and a count of zero.
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            // Xlib hands out format 32 data as an array of C longs, which are 8 bytes each on
            // 64-bit Linux, not as packed 32-bit values.
            const auto* atoms = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i) states.push_back(static_cast<Atom>(atoms[i]));
        }
        XFree(data);
    }
    return states;
}

}  // namespace

// A window manager reads these properties when the window is mapped and maintains them itself from
// then on. That is why they are written directly before mapping, but requested by message
// afterwards.
void markFloatingToolWindow(void* opaqueDisplay, unsigned long window, bool mapped) {
    auto* display = static_cast<Display*>(opaqueDisplay);
    if (display == nullptr || window == 0) return;
    const Atom wanted[] = {atom(display, "_NET_WM_STATE_STICKY"), atom(display, "_NET_WM_STATE_ABOVE"),
                           atom(display, "_NET_WM_STATE_SKIP_TASKBAR"),
                           atom(display, "_NET_WM_STATE_SKIP_PAGER")};
    const Atom desktop = atom(display, "_NET_WM_DESKTOP");
    const Atom state = atom(display, "_NET_WM_STATE");
    if (!mapped) {
        const long all = kAllDesktops;
        XChangeProperty(display, window, desktop, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&all), 1);
        // The write below replaces the whole property, so the present states are merged in first:
        // modal and above become modal, above, sticky, skip-taskbar and skip-pager, with above not
        // listed twice.
        std::vector<Atom> states = netWmState(display, window);
        for (const Atom a : wanted) {
            bool present = false;
            for (const Atom b : states) present = present || a == b;
            if (!present) states.push_back(a);
        }
        std::vector<long> values(states.begin(), states.end());
        XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
    } else {
        // Source indication 2 (a pager) for both messages.
        sendToWindowManager(display, window, desktop, {kAllDesktops, 2, 0, 2, 0});
        constexpr long kAdd = 1;
        // A _NET_WM_STATE message has room for two states, so the four go out in two messages.
        sendToWindowManager(display, window, state,
                            {kAdd, static_cast<long>(wanted[0]), static_cast<long>(wanted[1]), 2, 0});
        sendToWindowManager(display, window, state,
                            {kAdd, static_cast<long>(wanted[2]), static_cast<long>(wanted[3]), 2, 0});
    }
    // Xlib buffers requests; without the flush they could sit there until some later call on this
    // connection sends them.
    XFlush(display);
}

void removeTransientHint(void* opaqueDisplay, unsigned long window) {
    auto* display = static_cast<Display*>(opaqueDisplay);
    if (display == nullptr || window == 0) return;
    // Deleting a property the window does not have is no error, so this can be called repeatedly.
    XDeleteProperty(display, window, XA_WM_TRANSIENT_FOR);
    XFlush(display);
}

bool hasCompositingManager(void* opaqueDisplay) {
    auto* display = static_cast<Display*>(opaqueDisplay);
    if (display == nullptr) return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    // The selection name carries the screen number, _NET_WM_CM_S0 for screen 0. The owner is asked
    // for on each call, so the answer follows a compositor that starts or stops.
    return XGetSelectionOwner(display, atom(display, name.c_str())) != None;
}

}  // namespace veltrana

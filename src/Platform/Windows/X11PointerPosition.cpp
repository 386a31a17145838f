/*
 * Opens a display connection on the first query, keeps it for later ones and closes it on
 * destruction.
 */
#include "Platform/Windows/X11PointerPosition.h"

#include "Platform/Windows/X11ErrorFilter.h"

#include <X11/Xlib.h>

namespace veltrana {

X11PointerPosition::~X11PointerPosition() {
    if (display_ == nullptr) return;
    stopIgnoringX11ErrorsOn(display_);
    XCloseDisplay(display_);
}

std::optional<X11PointerPosition::Place> X11PointerPosition::position() {
    if (!tried_) {
        // Set before the attempt, so a failed connection is not tried again.
        tried_ = true;
        display_ = XOpenDisplay(nullptr);
        if (display_ != nullptr) ignoreX11ErrorsOn(display_);
    }
    if (display_ == nullptr) return std::nullopt;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int state = 0;
    // Fails when the pointer is on another screen. The child is the root's direct child, which may
    // be a window manager's frame.
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &winX, &winY,
                       &state))
        return std::nullopt;
    return Place{QPointF(rootX, rootY), child};
}

}  // namespace veltrana

#pragma once

// Xlib only, for the X11 sources of this folder: its macros (Status, Bool,
// None) would break Qt headers after it.

#include <X11/Xlib.h>

#include <array>

namespace veltrana {

// Asks the window manager something about `window`, as EWMH has it: a
// 32-bit client message of type `message` with `data`, sent to the root
// window for the manager's substructure redirect. False when it could not be
// sent. Does not flush.
bool sendToWindowManager(Display* display, Window window, Atom message, const std::array<long, 5>& data = {});

}  // namespace veltrana

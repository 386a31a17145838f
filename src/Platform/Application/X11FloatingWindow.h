#pragma once

// Window-manager hints of a floating tool window (the recording HUD) on X11.
// No X11 or Qt headers here: both sides include this. `display` is an Xlib
// Display*, `window` an X window id.

namespace veltrana {

// Before the window is mapped: asks for it on every desktop
// (_NET_WM_DESKTOP 0xFFFFFFFF) with the sticky and above states, out of the
// task bar and the pager. States already on the window are kept. After it is
// mapped the same is asked of the window manager with client messages.
void markFloatingToolWindow(void* display, unsigned long window, bool mapped);

// Removes WM_TRANSIENT_FOR, so that the window manager does not treat the
// window as a transient of the application's group (minimised or hidden
// with it).
void removeTransientHint(void* display, unsigned long window);

// Whether a compositing manager runs on the display's default screen (the
// _NET_WM_CM_S<n> selection has an owner).
bool hasCompositingManager(void* display);

}  // namespace veltrana

// Xlib only: its macros (Status, Bool, None) would break Qt headers after it.
#include "App/X11ScreenAccess.h"

#include "Platform/Windows/X11ErrorFilter.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace veltrana {

int x11ScreenCount(bool grab) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return -1;
    int screens = 0;
    for (int i = 0; i < ScreenCount(display); ++i) {
        if (DisplayWidth(display, i) > 0 && DisplayHeight(display, i) > 0) ++screens;
    }
    if (grab && screens > 0) {
        // A failed read is a null image; its X error must not end the process.
        ignoreX11ErrorsOn(display);
        XImage* image =
            XGetImage(display, RootWindow(display, DefaultScreen(display)), 0, 0, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            screens = -1;
        } else {
            XDestroyImage(image);
        }
        stopIgnoringX11ErrorsOn(display);
    }
    XCloseDisplay(display);
    return screens;
}

}  // namespace veltrana

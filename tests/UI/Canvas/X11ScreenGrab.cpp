/*
 * Reads a rectangle of the root window through a display connection of its own, opened and closed
 * within the call, and turns it into a QImage.
 */
#include "X11ScreenGrab.h"

// Xlib last: it defines macros (Status, Bool, None) that Qt's headers use.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace veltrana::test {

QImage grabScreenRect(const QRect& rect) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    QImage result;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x(), rect.y(),
                              static_cast<unsigned>(rect.width()), static_cast<unsigned>(rect.height()),
                              AllPlanes, ZPixmap);
    if (image) {
        // Other pixel layouts are not converted and give a null image.
        if (image->bits_per_pixel == 32) {
            // This QImage only borrows the XImage's buffer, so it is copied before XDestroyImage
            // frees that.
            result = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                            image->bytes_per_line, QImage::Format_RGB32)
                         .copy();
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return result;
}

}  // namespace veltrana::test

#pragma once

#include <QRect>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace veltrana::test {

// A plain, undecorated X window filled with one colour, claiming the given
// process id and WM_CLASS, at a fixed place on the screen.
class ColourWindow {
public:
    // Without `takesFocus` the window asks the manager never to give it the
    // keyboard focus (clicking it leaves the focus where it was).
    ColourWindow(Display* display, QRect frame, unsigned long rgb, long pid, const char* name,
                 bool takesFocus = true)
        : display_(display) {
        const int screen = DefaultScreen(display);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = rgb;
        window_ = XCreateWindow(display, RootWindow(display, screen), frame.x(), frame.y(),
                                unsigned(frame.width()), unsigned(frame.height()), 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWBackPixel, &attributes);
        XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        // No decorations, so the frame is exactly the window.
        const long motifHints[5] = {2, 0, 0, 0, 0};
        const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XChangeProperty(display, window_, motif, motif, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motifHints), 5);
        XStoreName(display, window_, name);
        XClassHint hint{const_cast<char*>(name), const_cast<char*>(name)};
        XSetClassHint(display, window_, &hint);
        XSizeHints hints{};
        hints.flags = USPosition | PPosition;
        hints.x = frame.x();
        hints.y = frame.y();
        XSetWMNormalHints(display, window_, &hints);
        XWMHints wmHints{};
        wmHints.flags = InputHint;
        wmHints.input = takesFocus ? True : False;
        XSetWMHints(display, window_, &wmHints);
        XMapRaised(display, window_);
        XSync(display, False);
    }
    ~ColourWindow() {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }
    ColourWindow(const ColourWindow&) = delete;
    ColourWindow& operator=(const ColourWindow&) = delete;

    unsigned long id() const { return window_; }

private:
    Display* display_;
    Window window_;
};

}  // namespace veltrana::test

/*
 * Answers the HUD tests' questions about windows and screen pixels by asking the X server
 * directly. The queries share one connection, opened on first use, and window properties are read
 * through one helper that reports failure as an empty optional. The public functions turn that
 * into their own empty answer, such as an empty list, 0 or the full screen. Window state is read
 * afresh on each call, so tests can poll these functions while the window manager is still
 * working.
 */
#include "HudX11Probe.h"

#include <QProcess>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace veltrana::test::hudx11 {

namespace {

// The null name selects the display from the DISPLAY variable. The static is set once, so a failed
// open also stays null for the rest of the process.
Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

// The property's 32-bit items (as longs), or nothing.
std::optional<std::vector<long>> longs(Window window, const char* property, Atom type) {
    Display* d = display();
    if (d == nullptr) return std::nullopt;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads from the start, at most 256 items. A property that exists but yields no items gives an
    // empty vector, not nullopt, which is why callers also test for empty.
    if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 256, False, type, &actual, &format,
                           &count, &remaining, &data) != Success)
        return std::nullopt;
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (data == nullptr || actual == None || format != 32) return std::nullopt;
    // Xlib hands out format 32 data as C longs, 8 bytes each on 64-bit Linux, so reading it as
    // 32-bit integers would go wrong.
    const auto* values = reinterpret_cast<const long*>(data);
    return std::vector<long>(values, values + count);
}

}  // namespace

QStringList netWmState(unsigned long window) {
    QStringList names;
    const auto atoms = longs(window, "_NET_WM_STATE", XA_ATOM);
    if (!atoms) return names;
    for (const long atom : *atoms) {
        char* name = XGetAtomName(display(), static_cast<Atom>(atom));
        if (name == nullptr) continue;
        names << QString::fromLatin1(name);
        XFree(name);
    }
    return names;
}

bool supported(const char* atom) {
    Display* d = display();
    const auto atoms = longs(DefaultRootWindow(d), "_NET_SUPPORTED", XA_ATOM);
    const Atom wanted = XInternAtom(d, atom, False);
    return atoms && std::find(atoms->begin(), atoms->end(), static_cast<long>(wanted)) != atoms->end();
}

std::optional<unsigned long> transientFor(unsigned long window) {
    Window parent = 0;
    if (display() == nullptr || !XGetTransientForHint(display(), window, &parent)) return std::nullopt;
    return parent;
}

std::optional<bool> inputHint(unsigned long window) {
    if (display() == nullptr) return std::nullopt;
    XWMHints* hints = XGetWMHints(display(), window);
    if (hints == nullptr) return std::nullopt;
    std::optional<bool> input;
    if (hints->flags & InputHint) input = hints->input != False;
    XFree(hints);
    return input;
}

std::optional<unsigned long> desktop(unsigned long window) {
    const auto values = longs(window, "_NET_WM_DESKTOP", XA_CARDINAL);
    if (!values || values->empty()) return std::nullopt;
    // Xlib may sign-extend the 32-bit value into the long. The mask turns -1 back into 0xFFFFFFFF,
    // the value that stands for all desktops.
    return static_cast<unsigned long>(values->front()) & 0xFFFFFFFFUL;
}

QList<long> frameExtents(unsigned long window) {
    QList<long> extents;
    if (const auto values = longs(window, "_NET_FRAME_EXTENTS", XA_CARDINAL))
        for (const long v : *values) extents << v;
    return extents;
}

QRect workArea() {
    Display* d = display();
    const auto values = longs(DefaultRootWindow(d), "_NET_WORKAREA", XA_CARDINAL);
    if (values && values->size() >= 4)
        return QRect(int((*values)[0]), int((*values)[1]), int((*values)[2]), int((*values)[3]));
    return QRect(0, 0, DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
}

unsigned long activeWindow() {
    const auto values = longs(DefaultRootWindow(display()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return values && !values->empty() ? static_cast<unsigned long>(values->front()) : 0;
}

bool isViewable(unsigned long window) {
    XWindowAttributes attributes{};
    if (display() == nullptr || !XGetWindowAttributes(display(), window, &attributes)) return false;
    return attributes.map_state == IsViewable;
}

QRect geometryOnScreen(unsigned long window) {
    Display* d = display();
    XWindowAttributes attributes{};
    if (d == nullptr || !XGetWindowAttributes(d, window, &attributes)) return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes' own x and y are relative to the parent, which can be a window manager's
    // frame, so the window's origin is translated to the root instead.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

QRgb rootPixel(QPoint point) {
    Display* d = display();
    XImage* image = XGetImage(d, DefaultRootWindow(d), point.x(), point.y(), 1, 1, AllPlanes, ZPixmap);
    // 0 has a zero alpha byte, so a failed read never equals an opaque colour.
    if (image == nullptr) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Takes the pixel as 8-bit red, green and blue from high to low, and makes it opaque.
    return qRgb(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}

}  // namespace veltrana::test::hudx11

/*
 * Asks the X server where a process's windows lie on the screen, which AtspiTreeSearch needs for
 * toolkits whose extents are relative to the window. One lookup matches a managed window by
 * process, size and title and gives its origin; the other finds the popup under a point by walking
 * the root's children. Both go through a connection opened on first use and read window properties
 * as raw bytes. Without a display both come back empty.
 */
#include "Platform/Accessibility/X11WindowLocator.h"

#include "Platform/Windows/X11ErrorFilter.h"

#include <cstdlib>

// Xlib last: its macros (Bool, Status, None, CursorShape) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {

Display* X11WindowLocator::display() {
    if (!triedDisplay_) {
        // Set before the attempt, so a failed open is not tried again on later lookups.
        triedDisplay_ = true;
        display_ = XOpenDisplay(nullptr);
        // A listed window can be destroyed before it is queried, and Xlib's default error handler
        // would end the process.
        if (display_ != nullptr) ignoreX11ErrorsOn(display_);
    }
    return display_;
}

unsigned long X11WindowLocator::atom(const char* name) {
    return XInternAtom(display(), name, False);
}

// Uses `display_` directly, so display() must have succeeded first. `format` is written only when
// the property exists; otherwise it keeps the caller's earlier value, so callers also check the
// size of the result.
QByteArray X11WindowLocator::property(unsigned long window, unsigned long property, unsigned long type,
                                      int& format) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QByteArray result;
    if (XGetWindowProperty(display_, window, property, 0, 1 << 16, False, type, &actualType, &actualFormat,
                           &count, &after, &data) == Success &&
        data != nullptr && actualFormat != 0) {
        format = actualFormat;
        // Xlib hands out format 32 items as C longs, whatever their width: with 8-byte longs,
        // three windows make 24 bytes, not 12.
        const int unit = actualFormat == 8 ? 1 : actualFormat == 16 ? int(sizeof(short)) : int(sizeof(long));
        result = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count) * unit);
    }
    if (data != nullptr) XFree(data);
    return result;
}

std::optional<QPoint> X11WindowLocator::windowOrigin(qint32 pid, const QString& title, QSize size) {
    Display* dpy = display();
    if (dpy == nullptr) return std::nullopt;
    const ::Window root = DefaultRootWindow(dpy);
    int format = 0;
    const QByteArray list = property(root, atom("_NET_CLIENT_LIST"), XA_WINDOW, format);
    if (format != 32) return std::nullopt;
    const auto* windows = reinterpret_cast<const long*>(list.constData());
    const qsizetype count = list.size() / qsizetype(sizeof(long));
    std::optional<QPoint> best;
    int bestScore = -1, candidates = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const ::Window window = static_cast<::Window>(windows[i]);
        const QByteArray owner = property(window, atom("_NET_WM_PID"), XA_CARDINAL, format);
        if (format != 32 || owner.size() < qsizetype(sizeof(long)) ||
            *reinterpret_cast<const long*>(owner.constData()) != pid)
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(dpy, window, &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        int x = 0, y = 0;
        ::Window child = 0;
        // A window manager usually puts the window inside a frame, so its own x and y are relative
        // to that frame; translating its corner to the root gives the screen position.
        if (XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child) == 0) continue;
        const QByteArray name = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), format);
        const bool sameSize = std::abs(attributes.width - size.width()) <= 1 &&
                              std::abs(attributes.height - size.height()) <= 1;
        // Size outweighs title: size alone scores 2, title alone 1, both 3. On a tie the window
        // listed first stays.
        const int score = (sameSize ? 2 : 0) + (QString::fromUtf8(name) == title ? 1 : 0);
        ++candidates;
        if (score > bestScore) {
            bestScore = score;
            best = QPoint(x, y);
        }
    }
    // A window of another size is taken only when it is the only one.
    if (bestScore < 2 && candidates != 1) return std::nullopt;
    return best;
}

std::optional<QRect> X11WindowLocator::popupWindowAt(qint32 pid, QPointF point) {
    Display* dpy = display();
    if (dpy == nullptr) return std::nullopt;
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<QRect> found;
    // Bottom to top: the topmost one there is the last.
    for (unsigned int i = count; i-- > 0 && !found;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(dpy, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        // These are direct children of the root, so x and y are already screen coordinates.
        const QRect frame(attributes.x, attributes.y, attributes.width, attributes.height);
        if (!QRectF(frame).contains(point)) continue;
        // The first window there decides: a popup of another program, or
        // an ordinary window, covers any popup of this one below it.
        int format = 0;
        const QByteArray owner = property(children[i], atom("_NET_WM_PID"), XA_CARDINAL, format);
        if (attributes.override_redirect && format == 32 && owner.size() >= qsizetype(sizeof(long)) &&
            *reinterpret_cast<const long*>(owner.constData()) == pid)
            found = frame;
        break;
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace veltrana

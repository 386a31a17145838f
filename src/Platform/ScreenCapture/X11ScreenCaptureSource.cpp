// Screen capture on X11.
//
// X11 has no way to leave windows out of a screenshot, so the region is read
// from the root window and every part of it that one of the excluded windows
// covers is painted again from what lies beneath: the root background and the
// contents of the other top-level windows, which the Composite extension keeps
// in off-screen pixmaps (the source asks the server to redirect the root's
// children automatically for as long as it lives). Without Composite such
// parts are filled with a neutral grey, so an excluded window never shows.
#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"

#include "Platform/Windows/X11ErrorFilter.h"
#include "Platform/Windows/X11WindowList.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xcomposite.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace veltrana {

namespace {

// Converts a ZPixmap XImage of 24 or 32 bits depth at 32 bits per pixel into
// a QImage copy. Other layouts give a null image.
QImage toQImage(XImage* image, int depth) {
    if (image == nullptr || image->bits_per_pixel != 32) return {};
    // Only depth 32 carries alpha, which X clients store premultiplied; at other depths the top
    // byte is unused and must not be read as transparency.
    const QImage::Format format = depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage wrapped(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                   image->bytes_per_line, format);
    // `wrapped` only points into the XImage's memory, which the callers release right after this
    // call, so the pixels must be copied.
    return wrapped.copy();
}

// Owns one X connection for its whole life. captureImage grabs the region from the root window,
// pads it to the requested rectangle, paints over the excluded windows and scales last. All steps
// before the scaling work in root pixels.
class X11ScreenCaptureSource final : public ScreenCaptureSource {
public:
    X11ScreenCaptureSource() {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) throw ScreenCapturePlatformError("Cannot open the X display.");
        // Windows may vanish while they are read.
        ignoreX11ErrorsOn(display_);
        root_ = DefaultRootWindow(display_);
        int eventBase = 0, errorBase = 0;
        if (XCompositeQueryExtension(display_, &eventBase, &errorBase)) {
            int major = 0, minor = 2;
            XCompositeQueryVersion(display_, &major, &minor);
            // Naming a window's off-screen pixmap, which repaint relies on, came with Composite
            // 0.2; an older server counts as having no Composite.
            if (major > 0 || minor >= 2) {
                // Automatic redirection leaves the server drawing the windows on the screen as
                // before, while their contents can also be read one by one.
                XCompositeRedirectSubwindows(display_, root_, CompositeRedirectAutomatic);
                composite_ = true;
            }
        }
        shm_ = XShmQueryExtension(display_) != 0;
        rootPixmapAtom_ = XInternAtom(display_, "_XROOTPMAP_ID", False);
        // Waits until the server has handled the redirection, so that it is in force before the
        // first capture.
        XSync(display_, False);
    }

    ~X11ScreenCaptureSource() override {
        // Closing the connection also ends the redirection. It still exchanges requests with the
        // server, so errors are ignored until it is done.
        XCloseDisplay(display_);
        stopIgnoringX11ErrorsOn(display_);
    }

    ShareableContent shareableContent() override {
        ShareableContent content;
        for (const auto& info : windowList_.displays()) {
            CaptureDisplay display{info.displayID, info.frame, std::nullopt};
            // A display without a known pixel width is still listed, but with no mode. A frame
            // 1920 points wide with 3840 pixels gives the mode {1920, 3840}.
            if (info.pixelWidth > 0) display.mode = DisplayMode{info.frame.width(), double(info.pixelWidth)};
            content.displays.push_back(display);
        }
        if (content.displays.empty()) throw ScreenCapturePlatformError("No display can be captured.");
        for (const auto& info : windowList_.onScreenWindows(true)) {
            std::optional<qint64> pid;
            if (info.ownerPID) pid = *info.ownerPID;
            content.windows.push_back(CaptureWindow{info.windowId, info.frame, true, info.layer, pid});
        }
        return content;
    }

    QImage captureImage(const CaptureDisplay& display, const std::vector<CaptureWindow>& excluded,
                        const QRectF& sourceRect, const QSize& outputSize) override {
        // Held for the whole capture, so that two captures never mix their requests and the window
        // stack they read on this one connection.
        std::lock_guard lock(mutex_);
        // From display-local to root coordinates, rounded outwards to whole pixels: on a display
        // starting at x 1920, a source from x 10.5 that is 100 wide spans 1930.5 to 2030.5 and
        // becomes 1930 to 2031, 101 pixels.
        const QRect screen = QRectF(sourceRect.translated(display.frame.topLeft())).toAlignedRect();
        const QRect rootBounds = rootGeometry();
        // The server refuses to read a rectangle that reaches beyond the root window, so only the
        // part inside is asked for.
        const QRect region = screen.intersected(rootBounds);
        if (region.isEmpty()) throw ScreenCapturePlatformError("The capture region lies outside the screen.");

        QImage image = grabRoot(region);
        if (image.isNull()) throw ScreenCapturePlatformError("The screen could not be read.");
        if (region != screen) {
            // Parts of the region beyond the root window stay black.
            QImage full(screen.size(), QImage::Format_RGB32);
            full.fill(Qt::black);
            // When `screen` starts at x -10 and `region` at 0, the grab is drawn 10 pixels in. The
            // temporary painter ends with this statement, before `full` is assigned on.
            QPainter(&full).drawImage(region.topLeft() - screen.topLeft(), image);
            image = full;
        }

        // Done before scaling, because the window frames are in root pixels; `image` now covers
        // exactly `screen`, whose corner is the origin for painting.
        if (!excluded.empty()) paintOverExcluded(image, screen, excluded);

        if (image.size() != outputSize)
            image = image.scaled(outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    struct TopLevel {
        Window window;
        QRect frame;
        int depth;
        bool viewable;
    };

    QRect rootGeometry() {
        XWindowAttributes attributes;
        // Asked anew for each capture, so a changed screen size is followed. A failure gives an
        // empty rectangle, which captureImage reports as a region outside the screen.
        if (!XGetWindowAttributes(display_, root_, &attributes)) return {};
        return QRect(0, 0, attributes.width, attributes.height);
    }

    QImage grabRoot(const QRect& region) {
        // Shared memory spares sending the pixels through the connection. When any step of it
        // fails, the plain request below is tried.
        if (shm_) {
            QImage viaShm = grabRootShm(region);
            if (!viaShm.isNull()) return viaShm;
        }
        XImage* image = XGetImage(display_, root_, region.x(), region.y(), unsigned(region.width()),
                                  unsigned(region.height()), AllPlanes, ZPixmap);
        if (image == nullptr) return {};
        QImage result = toQImage(image, 24);
        XDestroyImage(image);
        return result;
    }

    QImage grabRootShm(const QRect& region) {
        const int screen = DefaultScreen(display_);
        XShmSegmentInfo info{};
        XImage* image = XShmCreateImage(display_, DefaultVisual(display_, screen), unsigned(DefaultDepth(display_, screen)),
                                        ZPixmap, nullptr, &info, unsigned(region.width()), unsigned(region.height()));
        if (image == nullptr) return {};
        QImage result;
        // Sized by bytes_per_line rather than the width, since rows may be padded.
        info.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(image->height), IPC_CREAT | 0600);
        if (info.shmid >= 0) {
            info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
            info.readOnly = False;
            if (info.shmaddr != reinterpret_cast<char*>(-1)) {
                if (XShmAttach(display_, &info)) {
                    // XShmAttach only queues the request; the server must have attached the
                    // segment before it is told to write into it.
                    XSync(display_, False);
                    if (XShmGetImage(display_, root_, image, region.x(), region.y(), AllPlanes))
                        result = toQImage(image, 24);
                    XShmDetach(display_, &info);
                    // The server must have let go of the segment before it is unmapped and removed
                    // here.
                    XSync(display_, False);
                }
                shmdt(info.shmaddr);
            }
            // A System V segment outlives its process unless it is removed, so this runs even when
            // mapping or attaching failed.
            shmctl(info.shmid, IPC_RMID, nullptr);
        }
        // The pixels lived in the segment, which is unmapped by now; `result` holds its own copy.
        image->data = nullptr;
        XDestroyImage(image);
        return result;
    }

    // The root's children, bottom-most first.
    std::vector<TopLevel> topLevels() {
        std::vector<TopLevel> result;
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count)) return result;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            // A window destroyed since the tree was read is left out.
            if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
            // X gives the size without the border but the position of the outer corner: a window
            // 100 wide with a border of 2 takes 104 pixels. The named pixmap includes the border
            // too, so offsets into it are counted from this frame.
            result.push_back({children[i],
                              QRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                                    attributes.height + 2 * attributes.border_width),
                              attributes.depth, attributes.map_state == IsViewable});
        }
        if (children != nullptr) XFree(children);
        return result;
    }

    // The root's child that holds `window` (the window itself or its frame).
    Window topLevelOf(Window window) {
        // Climbs parent by parent, as a window manager usually puts a client window inside a frame
        // of its own. Gives 0 when a window on the way is gone or the root is not reached in 64
        // steps.
        Window current = window;
        for (int depth = 0; depth < 64; ++depth) {
            Window rootReturn = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display_, current, &rootReturn, &parent, &children, &count)) return 0;
            if (children != nullptr) XFree(children);
            if (parent == root_ || parent == 0) return current;
            current = parent;
        }
        return 0;
    }

    void paintOverExcluded(QImage& image, const QRect& screen, const std::vector<CaptureWindow>& excluded) {
        // A set, because several excluded windows may share one top-level frame, and because
        // repaint must skip all of them: uncovering one must not bring back another that lies
        // beneath it.
        std::set<Window> own;
        for (const auto& window : excluded)
            if (const Window top = topLevelOf(Window(window.windowID))) own.insert(top);

        const std::vector<TopLevel> stack = topLevels();
        QPainter painter(&image);
        for (const auto& candidate : stack) {
            if (!candidate.viewable || own.count(candidate.window) == 0) continue;
            const QRect area = candidate.frame.intersected(screen);
            if (area.isEmpty()) continue;
            // Goes through the whole stack again, so windows lying above the excluded one are
            // restored as well.
            repaint(painter, area, screen, stack, own);
        }
        // Excluded windows the list knows but that are not root children we
        // could resolve are covered by their frame as a last resort.
        for (const auto& window : excluded) {
            if (topLevelOf(Window(window.windowID)) != 0) continue;
            const QRect area = window.frame.toAlignedRect().intersected(screen);
            if (!area.isEmpty()) painter.fillRect(area.translated(-screen.topLeft()), QColor(128, 128, 128));
        }
    }

    // Paints `area` (root coordinates) again from the background and every
    // visible top-level that is not ours, bottom-most first.
    void repaint(QPainter& painter, const QRect& area, const QRect& screen, const std::vector<TopLevel>& stack,
                 const std::set<Window>& own) {
        // Turns root coordinates into image coordinates: with `screen` at (1920, 0), the root
        // point (2000, 100) lands on (80, 100).
        const QPoint offset = -screen.topLeft();
        painter.save();
        painter.setClipRect(area.translated(offset));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!composite_) {
            painter.fillRect(area.translated(offset), QColor(128, 128, 128));
            painter.restore();
            return;
        }
        // The base that stays where neither a background nor a window can be read.
        painter.fillRect(area.translated(offset), Qt::black);
        paintRootBackground(painter, area, offset);
        // Windows of depth 32 may be translucent and have to blend with what was painted beneath
        // them; this is also why the stack is walked from the bottom up.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const auto& top : stack) {
            if (!top.viewable || own.count(top.window) != 0) continue;
            const QRect part = top.frame.intersected(area);
            if (part.isEmpty()) continue;
            const Pixmap pixmap = XCompositeNameWindowPixmap(display_, top.window);
            if (pixmap == 0) continue;
            // Null when the window vanished in the meantime; it is then skipped and the rest is
            // still painted.
            XImage* contents = XGetImage(display_, pixmap, part.x() - top.frame.x(), part.y() - top.frame.y(),
                                         unsigned(part.width()), unsigned(part.height()), AllPlanes, ZPixmap);
            if (contents != nullptr) {
                const QImage piece = toQImage(contents, top.depth);
                XDestroyImage(contents);
                if (!piece.isNull()) painter.drawImage(part.topLeft() + offset, piece);
            }
            // Each call that names a pixmap makes a new reference, which would keep the window's
            // contents in the server until freed.
            XFreePixmap(display_, pixmap);
        }
        painter.restore();
    }

    // Programs that set a wallpaper leave the id of its pixmap in this root property. Without a
    // usable one the black base stays.
    void paintRootBackground(QPainter& painter, const QRect& area, const QPoint& offset) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, root_, rootPixmapAtom_, 0, 1, False, XA_PIXMAP, &type, &format, &count,
                               &after, &data) != Success ||
            data == nullptr) {
            return;
        }
        // Xlib hands out format-32 items as longs, also where a long has 64 bits, so the value is
        // read as a Pixmap and not as a 32-bit integer.
        Pixmap background = count == 1 && format == 32 ? *reinterpret_cast<Pixmap*>(data) : 0;
        XFree(data);
        if (background == 0) return;
        // The pixmap is laid out like the root window, so root coordinates apply unchanged. One
        // too small for `area` gives no image.
        XImage* contents = XGetImage(display_, background, area.x(), area.y(), unsigned(area.width()),
                                     unsigned(area.height()), AllPlanes, ZPixmap);
        if (contents == nullptr) return;
        const QImage piece = toQImage(contents, 24);
        XDestroyImage(contents);
        if (!piece.isNull()) painter.drawImage(area.topLeft() + offset, piece);
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    // True only once the root's children are redirected; while false, repaint fills with grey.
    bool composite_ = false;
    bool shm_ = false;
    Atom rootPixmapAtom_ = 0;
    std::mutex mutex_;
    X11WindowList windowList_;
};

}  // namespace

// Each call opens a connection of its own, closed with the last reference; throws when the display
// cannot be opened.
std::shared_ptr<ScreenCaptureSource> makeX11ScreenCaptureSource() {
    return std::make_shared<X11ScreenCaptureSource>();
}

std::shared_ptr<ScreenCaptureSource> sharedX11ScreenCaptureSource() {
    // Kept to the end of the process: its connection must not be closed by
    // static destruction while a worker may still use it.
    static std::mutex mutex;
    static auto* shared = new std::shared_ptr<ScreenCaptureSource>();
    std::lock_guard lock(mutex);
    // When making the source throws, `shared` stays empty, so a later call tries again.
    if (!*shared) *shared = std::make_shared<X11ScreenCaptureSource>();
    return *shared;
}

}  // namespace veltrana

#pragma once

#include <QRectF>
#include <QString>

#include <QtGlobal>
#include <limits>
#include <optional>
#include <vector>

namespace veltrana {

// Window layers, ordered like the stacking bands a window manager keeps.
// Ordinary application windows are 0; anything that floats above them is
// positive; the desktop lies far below everything.
namespace WindowLayer {
inline constexpr int desktop = std::numeric_limits<int>::min() + 1000;
inline constexpr int normal = 0;
inline constexpr int floating = 3;  // utility and toolbar windows, windows kept above
inline constexpr int dock = 20;
inline constexpr int statusNotification = 25;
inline constexpr int popupMenu = 101;
inline constexpr int tooltip = 200;
inline constexpr int dragAndDrop = 500;
}  // namespace WindowLayer

// One on-screen top-level window. Geometry is in global coordinates: X root
// window coordinates (points == pixels), origin top-left, y growing downwards.
struct PlatformWindowInfo {
    quint64 windowId = 0;            // the X client window (not the manager's frame)
    std::optional<qint32> ownerPID;  // absent when the window names no process
    QString ownerName;               // WM_CLASS class, else the process name; may be empty
    QString title;                   // _NET_WM_NAME, else WM_NAME; may be empty
    QString wmClassInstance;         // WM_CLASS instance part; may be empty
    QString wmClassName;             // WM_CLASS class part; may be empty
    QRectF frame;                    // outer frame including the manager's decorations
    int layer = WindowLayer::normal;
    double alpha = 1.0;             // _NET_WM_WINDOW_OPACITY scaled to 0...1, 1 when unset
    bool isDesktopElement = false;  // the desktop window itself (type DESKTOP)

    friend bool operator==(const PlatformWindowInfo&, const PlatformWindowInfo&) = default;
};

// One display (monitor). `frame` in global coordinates as above.
struct PlatformDisplayInfo {
    quint32 displayID = 0;
    QRectF frame;
    int pixelWidth = 0;  // width of the current mode in pixels; 0 when unknown
    bool isPrimary = false;

    friend bool operator==(const PlatformDisplayInfo&, const PlatformDisplayInfo&) = default;
};

// The window system's list of windows and displays. Implementations are
// thread-safe: the list is read from the main thread (ignore test) and from
// capture workers at the same time.
class WindowList {
public:
    virtual ~WindowList() = default;

    // The mapped (visible) top-level windows, FRONT TO BACK (topmost first).
    // Desktop elements are left out unless `includeDesktopElements`.
    // Windows whose frame is empty are left out. An unreachable display
    // gives an empty list.
    virtual std::vector<PlatformWindowInfo> onScreenWindows(bool includeDesktopElements = false) const = 0;

    // The displays, the main one first (RandR's primary, else the one at the
    // origin); exactly one is marked primary. Empty when the display cannot be reached.
    virtual std::vector<PlatformDisplayInfo> displays() const = 0;

    // The window that has the input focus as the window manager reports it
    // (_NET_ACTIVE_WINDOW); absent without one or without a manager.
    virtual std::optional<PlatformWindowInfo> activeWindow() const = 0;
};

}  // namespace veltrana

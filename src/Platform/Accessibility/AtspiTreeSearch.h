#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/GObjectRef.h"
#include "Platform/Accessibility/X11WindowLocator.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <atomic>
#include <optional>
#include <vector>

namespace veltrana {

// The search for the element at a point of the screen, in the accessibility
// trees of one process's applications: in the showing windows that contain
// the point, popups first, then the active window, then the most recently
// opened ones, descending to the deepest child. A request that times out
// makes the application count as not answering: the search gives it up at
// once. Toolkits that give extents only relative to their window (GTK 4)
// are searched in window coordinates, from the window's position on the
// screen. Runs on the accessibility worker thread only.
class AtspiTreeSearch {
public:
    // `timeoutMs` is the time limit of one request, as libatspi was told it.
    explicit AtspiTreeSearch(const std::atomic<int>& timeoutMs) : timeoutMs_(timeoutMs) {}
    AtspiTreeSearch(const AtspiTreeSearch&) = delete;
    AtspiTreeSearch& operator=(const AtspiTreeSearch&) = delete;

    // The deepest element of the process under the point; absent when none
    // is there or the application does not answer.
    std::optional<GObjectRef> elementAt(qint32 pid, QPointF point);

    // The coordinates the last search read extents in, and the origin that
    // makes them screen coordinates.
    AtspiCoordType coordinates() const { return coordinates_; }
    QPoint origin() const { return origin_; }

    // Reads extents in screen coordinates from now on.
    void useScreenCoordinates() { coordinates_ = ATSPI_COORD_TYPE_SCREEN; }

    // The object's extents in the search's coordinates; absent when it has
    // none or does not answer (`timedOut` tells whether it did not answer).
    std::optional<QRect> extentsOf(AtspiAccessible* object, bool& timedOut);

    // The pixel a point lies in.
    static QPoint pixelAt(QPointF point);

private:
    std::vector<GObjectRef> applications(qint32 pid);
    std::vector<GObjectRef> showingChildren(AtspiAccessible* container, bool& timedOut);
    std::optional<GObjectRef> childByExtents(AtspiAccessible* container, QPoint point, bool& timedOut);
    std::optional<GObjectRef> openMenuItemAt(AtspiAccessible* window, QPoint point, bool& timedOut);
    void collectOpenMenus(AtspiAccessible* item, int depth, std::vector<GObjectRef>& menus, bool& timedOut);
    std::optional<GObjectRef> openMenuBarMenuAt(AtspiAccessible* window, QPoint point, bool& timedOut);
    std::optional<GObjectRef> hitInWindow(AtspiAccessible* window, QPointF point, bool& timedOut);
    std::optional<GObjectRef> descend(GObjectRef start, QPoint at, bool& timedOut);
    void collectVisibleMenus(AtspiAccessible* node, int depth, int& budget, std::vector<GObjectRef>& menus,
                             bool& timedOut);
    std::optional<GObjectRef> hitInPopover(AtspiAccessible* window, const QRect& popup, QPointF point,
                                           bool& timedOut);

    const std::atomic<int>& timeoutMs_;
    X11WindowLocator windows_;
    // The coordinates of the search under way: a window's own for toolkits
    // that give no others, with the window's screen position as origin.
    AtspiCoordType coordinates_ = ATSPI_COORD_TYPE_SCREEN;
    QPoint origin_;
    // GTK 4 marks only its windows as showing; below them a visible child counts.
    bool visibleIsShowing_ = false;
};

}  // namespace veltrana

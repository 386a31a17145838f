#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/GObjectRef.h"

#include <QPointF>
#include <QRect>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace veltrana {

class AtspiTreeSearch;

// Follows the menus of every application on the accessibility bus: the menu
// item last selected and the popup menu opened last, with where they were.
// A tap on a menu item closes the menu a few milliseconds after the press,
// before any search at the point can reach the item. Runs on the
// accessibility worker thread only; its events arrive while the worker
// handles incoming bus traffic.
class AtspiMenuWatcher {
public:
    // Extents are read through `search`, in screen coordinates.
    explicit AtspiMenuWatcher(AtspiTreeSearch& search) : search_(search) {}
    AtspiMenuWatcher(const AtspiMenuWatcher&) = delete;
    AtspiMenuWatcher& operator=(const AtspiMenuWatcher&) = delete;

    // Starts listening to the toolkits' menu events.
    void watch();

    // The menu item selected at the point when a press there happened at
    // `pressedBy` at the latest (a tap deselects it soon after), with its
    // extents on the screen.
    std::optional<std::pair<GObjectRef, QRect>> selectedMenuItemAt(
        QPointF point, std::chrono::steady_clock::time_point pressedBy);

private:
    void menuItemChanged(AtspiEvent* event);
    void popupMenuShown(AtspiAccessible* menu, bool shown);
    bool readsScreenCoordinates(AtspiAccessible* object);

    // The menu item last selected (the pointer rests on it, or the keyboard
    // chose it), with where it was then. The item stays selected until its
    // menu closes.
    struct SelectedMenuItem {
        GObjectRef object;
        QRect extents;
        bool selected = true;
        std::chrono::steady_clock::time_point deselectedAt;
    };
    // The popup menu opened last with its items and where they were: Qt
    // tells of no item the pointer rests on, only of the menu shown.
    struct OpenMenu {
        GObjectRef menu;
        std::vector<std::pair<GObjectRef, QRect>> items;
        bool open = true;
        std::chrono::steady_clock::time_point closedAt;
        // When its opening was heard of: a menu opened by the press itself
        // (a context menu, under the pointer) is not what was pressed.
        std::chrono::steady_clock::time_point shownAt;
    };

    AtspiTreeSearch& search_;
    std::optional<SelectedMenuItem> selectedMenuItem_;
    std::optional<OpenMenu> openMenu_;
    AtspiEventListener* listener_ = nullptr;
};

}  // namespace veltrana

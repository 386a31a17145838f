#include "Platform/Accessibility/AtspiTreeSearch.h"

#include "Platform/Accessibility/AtspiObject.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace veltrana {

using namespace atspi;

namespace {

constexpr int kMaxDescent = 64;
constexpr int kMaxChildrenWalked = 256;
constexpr int kMaxMenuDepth = 6;
// How deep, and over how many nodes, a window's tree is searched for a popover's menu.
constexpr int kMaxPopoverDepth = 24;
constexpr int kMaxPopoverNodes = 600;

// Measures one request; a failure that took (nearly) the whole timeout
// is a timeout.
struct Request {
    explicit Request(int timeoutMs) : start(std::chrono::steady_clock::now()), timeoutMs(timeoutMs) {}
    // Frees the error; true when the request failed.
    bool failed(GError*& error, bool& timedOut) const {
        if (error == nullptr) return false;
        g_error_free(error);
        error = nullptr;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed >= std::chrono::milliseconds(timeoutMs * 8 / 10)) timedOut = true;
        return true;
    }
    std::chrono::steady_clock::time_point start;
    int timeoutMs;
};

}  // namespace

QPoint AtspiTreeSearch::pixelAt(QPointF point) {
    return QPoint(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

std::vector<GObjectRef> AtspiTreeSearch::applications(qint32 pid) {
    std::vector<GObjectRef> result;
    GObjectRef desktop(atspi_get_desktop(0));
    if (desktop.object == nullptr) return result;
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(asAccessible(desktop), &error);
    if (error != nullptr) {
        g_error_free(error);
        return result;
    }
    for (gint i = 0; i < count; ++i) {
        GObjectRef app(atspi_accessible_get_child_at_index(asAccessible(desktop), i, &error));
        if (error != nullptr) {
            g_error_free(error);
            error = nullptr;
            continue;
        }
        if (app.object == nullptr) continue;
        // Answered by the bus, not by the application.
        const guint appPid = atspi_accessible_get_process_id(asAccessible(app), &error);
        if (error != nullptr) {
            g_error_free(error);
            error = nullptr;
            continue;
        }
        if (static_cast<qint64>(appPid) == pid) result.push_back(std::move(app));
    }
    return result;
}

std::optional<QRect> AtspiTreeSearch::extentsOf(AtspiAccessible* object, bool& timedOut) {
    GObjectRef component(atspi_accessible_get_component_iface(object));
    if (component.object == nullptr) return std::nullopt;
    GError* error = nullptr;
    Request request(timeoutMs_);
    AtspiRect* rect =
        atspi_component_get_extents(static_cast<AtspiComponent*>(component.object), coordinates_, &error);
    if (request.failed(error, timedOut) || rect == nullptr) {
        g_free(rect);
        return std::nullopt;
    }
    const auto extents = placedExtents(rect);
    g_free(rect);
    return extents;
}

// The showing children of `container`, in order; at most kMaxChildrenWalked.
std::vector<GObjectRef> AtspiTreeSearch::showingChildren(AtspiAccessible* container, bool& timedOut) {
    std::vector<GObjectRef> result;
    GError* error = nullptr;
    Request countRequest(timeoutMs_);
    const gint count = atspi_accessible_get_child_count(container, &error);
    if (countRequest.failed(error, timedOut)) return result;
    for (gint i = 0; i < std::min(count, kMaxChildrenWalked) && !timedOut; ++i) {
        Request request(timeoutMs_);
        GObjectRef child(atspi_accessible_get_child_at_index(container, i, &error));
        if (request.failed(error, timedOut) || child.object == nullptr) continue;
        if (!hasState(asAccessible(child), ATSPI_STATE_SHOWING) &&
            !(visibleIsShowing_ && hasState(asAccessible(child), ATSPI_STATE_VISIBLE)))
            continue;
        result.push_back(std::move(child));
    }
    return result;
}

// For a container whose toolkit answers nothing at the point: the showing
// child whose extents hold it, else such a grandchild under a child that
// does not hold it itself (a notebook's page tab covers only its tab, while
// the page it owns lies below). Absent when none does.
std::optional<GObjectRef> AtspiTreeSearch::childByExtents(AtspiAccessible* container, QPoint point,
                                                          bool& timedOut) {
    std::vector<GObjectRef> children = showingChildren(container, timedOut);
    std::vector<GObjectRef*> outside;
    for (GObjectRef& child : children) {
        if (timedOut) return std::nullopt;
        const auto extents = extentsOf(asAccessible(child), timedOut);
        if (extents && extents->contains(point)) return std::move(child);
        outside.push_back(&child);
    }
    for (GObjectRef* child : outside) {
        for (GObjectRef& grandchild : showingChildren(asAccessible(*child), timedOut)) {
            if (timedOut) return std::nullopt;
            const auto extents = extentsOf(asAccessible(grandchild), timedOut);
            if (extents && extents->contains(point)) return std::move(grandchild);
        }
    }
    return std::nullopt;
}

// An item of an open menu inside the window (a menu bar's menu is drawn
// in a popup of its own, over whatever lies below, but stays in the
// window's tree). Only toolkits that offer the collection interface are
// asked; the others keep their menus in windows of their own.
std::optional<GObjectRef> AtspiTreeSearch::openMenuItemAt(AtspiAccessible* window, QPoint point,
                                                          bool& timedOut) {
    GObjectRef collection(atspi_accessible_get_collection_iface(window));
    if (collection.object == nullptr) return std::nullopt;
    AtspiStateSet* states = atspi_state_set_new(nullptr);
    atspi_state_set_add(states, ATSPI_STATE_SHOWING);
    GArray* roles = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
    for (AtspiRole role : {ATSPI_ROLE_MENU_ITEM, ATSPI_ROLE_CHECK_MENU_ITEM, ATSPI_ROLE_RADIO_MENU_ITEM,
                           ATSPI_ROLE_TEAROFF_MENU_ITEM})
        g_array_append_val(roles, role);
    AtspiMatchRule* rule =
        atspi_match_rule_new(states, ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, roles,
                             ATSPI_Collection_MATCH_ANY, nullptr, ATSPI_Collection_MATCH_ALL, FALSE);
    g_object_unref(states);
    g_array_unref(roles);
    GError* error = nullptr;
    Request request(timeoutMs_);
    GArray* matches =
        atspi_collection_get_matches(static_cast<AtspiCollection*>(collection.object), rule,
                                     ATSPI_Collection_SORT_ORDER_CANONICAL, kMaxMenuItems, TRUE, &error);
    g_object_unref(rule);
    if (request.failed(error, timedOut) || matches == nullptr) {
        if (matches != nullptr) g_array_unref(matches);
        return std::nullopt;
    }
    std::vector<GObjectRef> items;
    for (guint i = 0; i < matches->len; ++i)
        items.emplace_back(g_array_index(matches, AtspiAccessible*, i));  // takes the array's reference
    g_array_free(matches, TRUE);
    // Menus open from the menu bar down, the deepest last: look from the end.
    for (auto it = items.rbegin(); it != items.rend() && !timedOut; ++it) {
        if (it->object == nullptr) continue;
        // A menu bar's own titles are in the window itself, found by the descent.
        GObjectRef parent = parentOf(asAccessible(*it));
        if (parent.object != nullptr && roleOf(asAccessible(parent)) == ATSPI_ROLE_MENU_BAR) continue;
        const auto extents = extentsOf(asAccessible(*it), timedOut);
        if (extents && extents->contains(point)) return std::move(*it);
    }
    return std::nullopt;
}

// The showing menus opened below `item` (a menu bar title or a menu item
// with a submenu), each followed by the submenus open inside it.
void AtspiTreeSearch::collectOpenMenus(AtspiAccessible* item, int depth, std::vector<GObjectRef>& menus,
                                       bool& timedOut) {
    if (depth > kMaxMenuDepth || timedOut) return;
    for (GObjectRef& child : showingChildren(item, timedOut)) {
        if (timedOut) return;
        if (!isMenuContainer(roleOf(asAccessible(child)))) continue;
        GObjectRef menu = std::move(child);
        AtspiAccessible* opened = asAccessible(menu);
        menus.push_back(std::move(menu));
        for (GObjectRef& entry : showingChildren(opened, timedOut)) {
            if (timedOut) return;
            GError* error = nullptr;
            const gint count = atspi_accessible_get_child_count(asAccessible(entry), &error);
            if (error != nullptr) {
                g_error_free(error);
                continue;
            }
            if (count > 0) collectOpenMenus(asAccessible(entry), depth + 1, menus, timedOut);
        }
    }
}

// The open menu of the window's menu bar that holds the point, the
// deepest submenu first. For toolkits without the collection interface
// (Qt): they draw such a menu in a popup window of its own, over whatever
// lies below and often beyond the window, while its items stay in the
// window's tree below the menu bar, where no search at a point reaches.
// Only the active window has a menu open.
std::optional<GObjectRef> AtspiTreeSearch::openMenuBarMenuAt(AtspiAccessible* window, QPoint point,
                                                             bool& timedOut) {
    GObjectRef collection(atspi_accessible_get_collection_iface(window));
    if (collection.object != nullptr || !hasState(window, ATSPI_STATE_ACTIVE)) return std::nullopt;
    std::vector<GObjectRef> menus;
    for (GObjectRef& child : showingChildren(window, timedOut)) {
        if (timedOut) return std::nullopt;
        if (roleOf(asAccessible(child)) != ATSPI_ROLE_MENU_BAR) continue;
        for (GObjectRef& title : showingChildren(asAccessible(child), timedOut))
            collectOpenMenus(asAccessible(title), 0, menus, timedOut);
    }
    for (auto it = menus.rbegin(); it != menus.rend() && !timedOut; ++it) {
        const auto extents = extentsOf(asAccessible(*it), timedOut);
        if (extents && extents->contains(point)) return std::move(*it);
    }
    return std::nullopt;
}

// The deepest element under the point inside one window; the window
// itself when no child is there. Absent when the point is outside.
std::optional<GObjectRef> AtspiTreeSearch::hitInWindow(AtspiAccessible* window, QPointF point,
                                                       bool& timedOut) {
    const QPoint at = pixelAt(point);
    // An open menu lies above the window and may reach beyond it.
    if (auto menu = openMenuBarMenuAt(window, at, timedOut)) return descend(std::move(*menu), at, timedOut);
    if (timedOut) return std::nullopt;
    const auto windowExtents = extentsOf(window, timedOut);
    if (timedOut || !windowExtents || !windowExtents->contains(at)) return std::nullopt;

    if (auto item = openMenuItemAt(window, at, timedOut)) return item;
    if (timedOut) return std::nullopt;
    return descend(GObjectRef(g_object_ref(window)), at, timedOut);
}

// From `start` down to the deepest element at the point.
std::optional<GObjectRef> AtspiTreeSearch::descend(GObjectRef start, QPoint at, bool& timedOut) {
    GObjectRef current = std::move(start);
    for (int depth = 0; depth < kMaxDescent; ++depth) {
        GObjectRef component(atspi_accessible_get_component_iface(asAccessible(current)));
        if (component.object == nullptr) break;
        GError* error = nullptr;
        Request request(timeoutMs_);
        AtspiAccessible* child = atspi_component_get_accessible_at_point(
            static_cast<AtspiComponent*>(component.object), at.x(), at.y(), coordinates_, &error);
        if (request.failed(error, timedOut)) {
            if (child != nullptr) g_object_unref(child);
            if (timedOut) return std::nullopt;
            break;
        }
        if (child == asAccessible(current)) {
            g_object_unref(child);
            break;
        }
        if (child == nullptr) {
            // The toolkit answers nothing here: look at the children themselves.
            auto byExtents = childByExtents(asAccessible(current), at, timedOut);
            if (timedOut) return std::nullopt;
            if (!byExtents) break;
            current = std::move(*byExtents);
            continue;
        }
        current = GObjectRef(child);
    }
    return current;
}

// The visible menus below `node` (GTK 4 keeps a popover's menu below the
// button that opened it), at most a few hundred nodes deep into the tree.
void AtspiTreeSearch::collectVisibleMenus(AtspiAccessible* node, int depth, int& budget,
                                          std::vector<GObjectRef>& menus, bool& timedOut) {
    if (depth > kMaxPopoverDepth || timedOut) return;
    GError* error = nullptr;
    Request countRequest(timeoutMs_);
    const gint count = atspi_accessible_get_child_count(node, &error);
    if (countRequest.failed(error, timedOut)) return;
    for (gint i = 0; i < std::min(count, kMaxChildrenWalked) && !timedOut && --budget > 0; ++i) {
        Request request(timeoutMs_);
        GObjectRef child(atspi_accessible_get_child_at_index(node, i, &error));
        if (request.failed(error, timedOut) || child.object == nullptr) continue;
        if (!hasState(asAccessible(child), ATSPI_STATE_VISIBLE)) continue;
        if (isMenuContainer(roleOf(asAccessible(child)))) {
            menus.push_back(std::move(child));
            continue;
        }
        collectVisibleMenus(asAccessible(child), depth + 1, budget, menus, timedOut);
    }
}

// The element under the point in a GTK 4 popover shown in `popup`. GTK
// 4 places a popover's contents as if the popover stood at the origin of
// the button that opened it: the menu of the popup's size is found in
// the window's tree, and its contents are placed from the popup's corner.
std::optional<GObjectRef> AtspiTreeSearch::hitInPopover(AtspiAccessible* window, const QRect& popup,
                                                        QPointF point, bool& timedOut) {
    coordinates_ = ATSPI_COORD_TYPE_WINDOW;
    std::vector<GObjectRef> menus;
    int budget = kMaxPopoverNodes;
    collectVisibleMenus(window, 0, budget, menus, timedOut);
    for (GObjectRef& menu : menus) {
        const auto extents = extentsOf(asAccessible(menu), timedOut);
        if (timedOut) return std::nullopt;
        if (!extents || std::abs(extents->width() - popup.width()) > 2 ||
            std::abs(extents->height() - popup.height()) > 2)
            continue;
        origin_ = popup.topLeft() - extents->topLeft();
        const QPoint at = pixelAt(point - QPointF(origin_));
        // GTK 4 answers no search at a point inside a popover: down by extents.
        visibleIsShowing_ = true;
        GObjectRef current = std::move(menu);
        for (int depth = 0; depth < kMaxDescent && !timedOut; ++depth) {
            auto child = childByExtents(asAccessible(current), at, timedOut);
            if (!child) break;
            current = std::move(*child);
        }
        visibleIsShowing_ = false;
        if (timedOut) return std::nullopt;
        return current;
    }
    return std::nullopt;
}

std::optional<GObjectRef> AtspiTreeSearch::elementAt(qint32 pid, QPointF point) {
    for (GObjectRef& app : applications(pid)) {
        bool timedOut = false;
        std::vector<GObjectRef> windows = showingChildren(asAccessible(app), timedOut);
        if (timedOut) return std::nullopt;  // the application does not answer
        const bool relative = reportsWindowCoordinates(asAccessible(app));
        // Popups first, then the active window, then the most recently opened
        // ones: AT-SPI knows no stacking order.
        std::reverse(windows.begin(), windows.end());
        std::stable_partition(windows.begin(), windows.end(), [](const GObjectRef& w) {
            return hasState(asAccessible(w), ATSPI_STATE_ACTIVE);
        });
        std::stable_partition(windows.begin(), windows.end(),
                              [](const GObjectRef& w) { return isPopup(asAccessible(w)); });
        if (relative) {
            if (const auto popup = windows_.popupWindowAt(pid, point)) {
                for (GObjectRef& window : windows) {
                    auto hit = hitInPopover(asAccessible(window), *popup, point, timedOut);
                    if (timedOut) return std::nullopt;
                    if (hit) return hit;
                }
            }
        }
        for (GObjectRef& window : windows) {
            origin_ = QPoint();
            coordinates_ = ATSPI_COORD_TYPE_SCREEN;
            visibleIsShowing_ = relative;
            if (relative) {
                // Searched in the window's own coordinates, from where
                // the window lies on the screen.
                coordinates_ = ATSPI_COORD_TYPE_WINDOW;
                const auto extents = extentsOf(asAccessible(window), timedOut);
                if (timedOut) return std::nullopt;
                GError* error = nullptr;
                gchar* name = atspi_accessible_get_name(asAccessible(window), &error);
                const auto origin =
                    extents ? windows_.windowOrigin(pid, takeString(name, error).value_or(QString()),
                                                    extents->size())
                            : std::nullopt;
                if (!origin) continue;
                origin_ = *origin;
            }
            auto hit = hitInWindow(asAccessible(window), point - QPointF(origin_), timedOut);
            visibleIsShowing_ = false;
            if (timedOut) return std::nullopt;
            if (hit) return hit;
        }
    }
    return std::nullopt;
}

}  // namespace veltrana

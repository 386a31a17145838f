// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>
#include <dlfcn.h>

#include "Platform/Accessibility/AtspiAccessibilityService.h"

#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/Accessibility/AccessibilityRoleTable.h"
#include "Platform/Windows/X11ErrorFilter.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// Xlib last: its macros (Bool, Status, None, CursorShape) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrana {
namespace {
std::atomic<GMainContext*>& workerContext();
}  // namespace
}  // namespace veltrana

// libatspi attaches its bus connection and the direct connection it opens to
// every application to GLib's default main context, which the GUI thread
// iterates (Qt's GLib event dispatcher): that thread would read the replies
// the accessibility worker waits for (the worker then waits out its time
// limit) and run libatspi's handlers beside the worker, which libatspi does
// not support. libatspi makes that attachment through this exported
// function, so this program's definition takes its place: connections meant
// for the default context go to the worker's own context, which only the
// worker iterates. Any other context is left as asked.
extern "C" void atspi_dbus_connection_setup_with_g_main(DBusConnection* connection, GMainContext* context) {
    using Setup = void (*)(DBusConnection*, GMainContext*);
    static const Setup library =
        reinterpret_cast<Setup>(dlsym(RTLD_NEXT, "atspi_dbus_connection_setup_with_g_main"));
    GMainContext* own = veltrana::workerContext().load();
    if (own != nullptr && (context == nullptr || context == g_main_context_default())) context = own;
    if (library != nullptr) library(connection, context);
}

namespace veltrana {

namespace {

constexpr int kDefaultTimeoutMs = 1000;
constexpr int kMaxDescent = 64;
constexpr int kMaxAncestors = 256;
constexpr int kMaxChildrenWalked = 256;
constexpr int kMaxMenuItems = 256;
constexpr int kMaxMenuDepth = 6;
// How deep, and over how many nodes, a window's tree is searched for a popover's menu.
constexpr int kMaxPopoverDepth = 24;
constexpr int kMaxPopoverNodes = 600;
// Toolkits place hidden parts at INT_MIN; any position this far out is none.
constexpr int kNoPosition = -1000000;

// Owns one reference to a GObject; unreferences on the worker thread only
// (see AtspiElement for elements that leave it).
struct GObjectRef {
    GObjectRef() = default;
    explicit GObjectRef(gpointer object) : object(object) {}
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
    GObjectRef(GObjectRef&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    GObjectRef& operator=(GObjectRef&& other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~GObjectRef() {
        if (object != nullptr) g_object_unref(object);
    }
    gpointer release() { return std::exchange(object, nullptr); }
    gpointer object = nullptr;
};

// How an element's extents become screen coordinates: asked in these
// coordinates, then moved by this origin.
struct Frame {
    AtspiCoordType coordinates = ATSPI_COORD_TYPE_SCREEN;
    QPoint origin;
    // Screen extents read earlier, for an element that may have left the
    // screen since (a menu item whose menu closed at the release).
    std::optional<QRect> known;
};

AtspiAccessible* asAccessible(const GObjectRef& ref) {
    return static_cast<AtspiAccessible*>(ref.object);
}

// The main context of the worker thread, once it exists.
std::atomic<GMainContext*>& workerContext() {
    static std::atomic<GMainContext*> context{nullptr};
    return context;
}

}  // namespace

// The thread every libatspi call runs on.
struct AtspiAccessibilityService::Worker : std::enable_shared_from_this<Worker> {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::atomic<bool> available{false};
    std::once_flag timeoutOnce;
    std::atomic<int> timeoutMs{kDefaultTimeoutMs};
    GMainContext* context = nullptr;

    static std::shared_ptr<Worker> shared() {
        // Lives for the whole process: libatspi can be set up only once.
        static std::shared_ptr<Worker>* instance = [] {
            auto* worker = new std::shared_ptr<Worker>(std::make_shared<Worker>());
            (*worker)->start();
            return worker;
        }();
        return *instance;
    }

    void start() {
        auto ready = std::make_shared<std::promise<bool>>();
        auto readyFuture = ready->get_future();
        std::thread([this, ready] {
            bool ok = AccessibilityBusStatus::isReachable();
            if (ok) {
                // Before anything is connected: every connection libatspi
                // opens from now on is attached to this context.
                context = g_main_context_new();
                g_main_context_push_thread_default(context);
                workerContext().store(context);
                const int status = atspi_init();
                ok = status == 0 || status == 1;  // 1: already set up
            }
            if (ok) {
                atspi_set_main_context(context);
                atspi_set_timeout(kDefaultTimeoutMs, kDefaultTimeoutMs);
                watchMenuItems();
            }
            available = ok;
            ready->set_value(ok);
            loop();
        }).detach();
        readyFuture.wait();
    }

    void loop() {
        for (;;) {
            std::deque<std::function<void()>> batch;
            {
                std::unique_lock lock(mutex);
                wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return !tasks.empty(); });
                batch.swap(tasks);
            }
            for (auto& task : batch) task();
            // Incoming bus traffic (cache updates, deferred replies) is
            // handled here, between requests, never inside one.
            handleIncomingTraffic();
        }
    }

    void post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }

    template <typename Result>
    Result call(std::function<Result()> task) {
        auto promise = std::make_shared<std::promise<Result>>();
        auto future = promise->get_future();
        post([promise, task = std::move(task)] { promise->set_value(task()); });
        return future.get();
    }

    // --- the following run on the worker thread only ---

    // The menu item last selected (the pointer rests on it, or the keyboard
    // chose it), with where it was then. A tap on a menu item closes the
    // menu a few milliseconds after the press, before any search at the
    // point can reach the item; the item stays selected until then.
    struct SelectedMenuItem {
        GObjectRef object;
        QRect extents;
        bool selected = true;
        std::chrono::steady_clock::time_point deselectedAt;
    };
    std::optional<SelectedMenuItem> selectedMenuItem;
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
    std::optional<OpenMenu> openMenu;
    AtspiEventListener* menuListener = nullptr;

    static bool isMenuItem(std::optional<AtspiRole> role) {
        return role && (*role == ATSPI_ROLE_MENU_ITEM || *role == ATSPI_ROLE_CHECK_MENU_ITEM ||
                        *role == ATSPI_ROLE_RADIO_MENU_ITEM || *role == ATSPI_ROLE_TEAROFF_MENU_ITEM);
    }

    void watchMenuItems() {
        menuListener = atspi_event_listener_new(
            [](AtspiEvent* event, void* self) {
                static_cast<Worker*>(self)->menuItemChanged(event);
                g_boxed_free(ATSPI_TYPE_EVENT, event);
            },
            this, nullptr);
        for (const char* type : {"object:state-changed:selected", "object:state-changed:focused",
                                 "object:state-changed:showing"}) {
            GError* error = nullptr;
            atspi_event_listener_register(menuListener, type, &error);
            if (error != nullptr) g_error_free(error);
        }
    }

    void menuItemChanged(AtspiEvent* event) {
        AtspiAccessible* source = event->source;
        if (source == nullptr) return;
        const auto role = roleOf(source);
        if (role == ATSPI_ROLE_POPUP_MENU && event->type != nullptr &&
            std::string_view(event->type).starts_with("object:state-changed:showing")) {
            popupMenuShown(source, event->detail1 != 0);
            return;
        }
        if (!isMenuItem(role)) return;
        const bool same = selectedMenuItem && selectedMenuItem->object.object == source;
        if (event->detail1 == 0) {
            if (same && selectedMenuItem->selected) {
                selectedMenuItem->selected = false;
                selectedMenuItem->deselectedAt = std::chrono::steady_clock::now();
            }
            return;
        }
        if (!readsScreenCoordinates(source)) return;
        bool timedOut = false;
        const auto extents = extentsOf(source, timedOut);
        if (!extents) return;
        selectedMenuItem = SelectedMenuItem{GObjectRef(g_object_ref(source)), *extents, true, {}};
    }

    // Sets the search to screen coordinates; false for an object whose
    // toolkit gives window coordinates (GTK 4), which cannot be placed here.
    bool readsScreenCoordinates(AtspiAccessible* object) {
        GError* error = nullptr;
        GObjectRef application(atspi_accessible_get_application(object, &error));
        if (error != nullptr) g_error_free(error);
        if (application.object == nullptr || reportsWindowCoordinates(asAccessible(application)))
            return false;
        searchCoordinates = ATSPI_COORD_TYPE_SCREEN;
        return true;
    }

    void popupMenuShown(AtspiAccessible* menu, bool shown) {
        if (!shown) {
            if (openMenu && openMenu->menu.object == menu && openMenu->open) {
                openMenu->open = false;
                openMenu->closedAt = std::chrono::steady_clock::now();
            }
            return;
        }
        if (!readsScreenCoordinates(menu)) return;
        GError* error = nullptr;
        bool timedOut = false;
        OpenMenu opened{GObjectRef(g_object_ref(menu)), {}, true, {}, std::chrono::steady_clock::now()};
        const gint count = atspi_accessible_get_child_count(menu, &error);
        if (error != nullptr) {
            g_error_free(error);
            return;
        }
        for (gint i = 0; i < std::min(count, kMaxMenuItems) && !timedOut; ++i) {
            GObjectRef item(atspi_accessible_get_child_at_index(menu, i, &error));
            if (error != nullptr) {
                g_error_free(error);
                error = nullptr;
                continue;
            }
            if (item.object == nullptr || !isMenuItem(roleOf(asAccessible(item)))) continue;
            if (const auto extents = extentsOf(asAccessible(item), timedOut))
                opened.items.emplace_back(std::move(item), *extents);
        }
        openMenu = std::move(opened);
    }

    // The menu item selected at the point when a press there happened at
    // `pressedBy` at the latest (a tap deselects it soon after).
    std::optional<std::pair<GObjectRef, QRect>> selectedMenuItemAt(
        QPointF point, std::chrono::steady_clock::time_point pressedBy) {
        handleIncomingTraffic();
        const QPoint at(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
        if (selectedMenuItem && (selectedMenuItem->selected || selectedMenuItem->deselectedAt >= pressedBy)) {
            // Still shown, it is where it is now (its window may have moved).
            searchCoordinates = ATSPI_COORD_TYPE_SCREEN;
            bool timedOut = false;
            const QRect extents = extentsOf(asAccessible(selectedMenuItem->object), timedOut)
                                      .value_or(selectedMenuItem->extents);
            if (contains(extents, at))
                return std::make_pair(GObjectRef(g_object_ref(selectedMenuItem->object.object)), extents);
        }
        if (openMenu && openMenu->shownAt < pressedBy && (openMenu->open || openMenu->closedAt >= pressedBy)) {
            for (const auto& [item, extents] : openMenu->items)
                if (contains(extents, at))
                    return std::make_pair(GObjectRef(g_object_ref(item.object)), extents);
        }
        return std::nullopt;
    }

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

    std::vector<GObjectRef> applications(qint32 pid) {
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

    static bool hasState(AtspiAccessible* object, AtspiStateType state) {
        AtspiStateSet* set = atspi_accessible_get_state_set(object);
        if (set == nullptr) return false;
        const bool contains = atspi_state_set_contains(set, state) != FALSE;
        g_object_unref(set);
        return contains;
    }

    // The object's extents in the search's coordinates (see Frame); absent
    // when it has none or does not answer.
    std::optional<QRect> extentsOf(AtspiAccessible* object, bool& timedOut) {
        GObjectRef component(atspi_accessible_get_component_iface(object));
        if (component.object == nullptr) return std::nullopt;
        GError* error = nullptr;
        Request request(timeoutMs);
        AtspiRect* rect = atspi_component_get_extents(static_cast<AtspiComponent*>(component.object),
                                                      searchCoordinates, &error);
        if (request.failed(error, timedOut) || rect == nullptr) {
            g_free(rect);
            return std::nullopt;
        }
        const QRect extents(rect->x, rect->y, rect->width, rect->height);
        g_free(rect);
        // Toolkits report hidden parts at INT_MIN, and "no extents" as -1.
        if (extents.width() <= 0 || extents.height() <= 0 || extents.x() <= kNoPosition ||
            extents.y() <= kNoPosition)
            return std::nullopt;
        return extents;
    }

    static bool contains(const QRect& rect, QPoint point) {
        return point.x() >= rect.x() && point.y() >= rect.y() && point.x() < rect.x() + rect.width() &&
               point.y() < rect.y() + rect.height();
    }

    // The showing children of `container`, in order; at most kMaxChildrenWalked.
    std::vector<GObjectRef> showingChildren(AtspiAccessible* container, bool& timedOut) {
        std::vector<GObjectRef> result;
        GError* error = nullptr;
        Request countRequest(timeoutMs);
        const gint count = atspi_accessible_get_child_count(container, &error);
        if (countRequest.failed(error, timedOut)) return result;
        for (gint i = 0; i < std::min(count, kMaxChildrenWalked) && !timedOut; ++i) {
            Request request(timeoutMs);
            GObjectRef child(atspi_accessible_get_child_at_index(container, i, &error));
            if (request.failed(error, timedOut) || child.object == nullptr) continue;
            if (!hasState(asAccessible(child), ATSPI_STATE_SHOWING) &&
                !(visibleIsShowing && hasState(asAccessible(child), ATSPI_STATE_VISIBLE)))
                continue;
            result.push_back(std::move(child));
        }
        return result;
    }

    // For a container whose toolkit answers nothing at the point: the showing
    // child whose extents hold it, else such a grandchild under a child that
    // does not hold it itself (a notebook's page tab covers only its tab, while
    // the page it owns lies below). Absent when none does.
    std::optional<GObjectRef> childByExtents(AtspiAccessible* container, QPoint point, bool& timedOut) {
        std::vector<GObjectRef> children = showingChildren(container, timedOut);
        std::vector<GObjectRef*> outside;
        for (GObjectRef& child : children) {
            if (timedOut) return std::nullopt;
            const auto extents = extentsOf(asAccessible(child), timedOut);
            if (extents && contains(*extents, point)) return std::move(child);
            outside.push_back(&child);
        }
        for (GObjectRef* child : outside) {
            for (GObjectRef& grandchild : showingChildren(asAccessible(*child), timedOut)) {
                if (timedOut) return std::nullopt;
                const auto extents = extentsOf(asAccessible(grandchild), timedOut);
                if (extents && contains(*extents, point)) return std::move(grandchild);
            }
        }
        return std::nullopt;
    }

    // An item of an open menu inside the window (a menu bar's menu is drawn
    // in a popup of its own, over whatever lies below, but stays in the
    // window's tree). Only toolkits that offer the collection interface are
    // asked; the others keep their menus in windows of their own.
    std::optional<GObjectRef> openMenuItemAt(AtspiAccessible* window, QPoint point, bool& timedOut) {
        GObjectRef collection(atspi_accessible_get_collection_iface(window));
        if (collection.object == nullptr) return std::nullopt;
        AtspiStateSet* states = atspi_state_set_new(nullptr);
        atspi_state_set_add(states, ATSPI_STATE_SHOWING);
        GArray* roles = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
        for (AtspiRole role : {ATSPI_ROLE_MENU_ITEM, ATSPI_ROLE_CHECK_MENU_ITEM, ATSPI_ROLE_RADIO_MENU_ITEM,
                               ATSPI_ROLE_TEAROFF_MENU_ITEM})
            g_array_append_val(roles, role);
        AtspiMatchRule* rule = atspi_match_rule_new(
            states, ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_ALL, roles,
            ATSPI_Collection_MATCH_ANY, nullptr, ATSPI_Collection_MATCH_ALL, FALSE);
        g_object_unref(states);
        g_array_unref(roles);
        GError* error = nullptr;
        Request request(timeoutMs);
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
            if (extents && contains(*extents, point)) return std::move(*it);
        }
        return std::nullopt;
    }

    static bool isMenuContainer(std::optional<AtspiRole> role) {
        return role && (*role == ATSPI_ROLE_POPUP_MENU || *role == ATSPI_ROLE_MENU);
    }

    // The showing menus opened below `item` (a menu bar title or a menu item
    // with a submenu), each followed by the submenus open inside it.
    void collectOpenMenus(AtspiAccessible* item, int depth, std::vector<GObjectRef>& menus, bool& timedOut) {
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
    std::optional<GObjectRef> openMenuBarMenuAt(AtspiAccessible* window, QPoint point, bool& timedOut) {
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
            if (extents && contains(*extents, point)) return std::move(*it);
        }
        return std::nullopt;
    }

    // The deepest element under the point inside one window; the window
    // itself when no child is there. Absent when the point is outside.
    std::optional<GObjectRef> hitInWindow(AtspiAccessible* window, QPointF point, bool& timedOut) {
        const QPoint at(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
        // An open menu lies above the window and may reach beyond it.
        if (auto menu = openMenuBarMenuAt(window, at, timedOut))
            return descend(std::move(*menu), at, timedOut);
        if (timedOut) return std::nullopt;
        const auto windowExtents = extentsOf(window, timedOut);
        if (timedOut || !windowExtents || !contains(*windowExtents, at)) return std::nullopt;

        if (auto item = openMenuItemAt(window, at, timedOut)) return item;
        if (timedOut) return std::nullopt;
        return descend(GObjectRef(g_object_ref(window)), at, timedOut);
    }

    // From `start` down to the deepest element at the point.
    std::optional<GObjectRef> descend(GObjectRef start, QPoint at, bool& timedOut) {
        GObjectRef current = std::move(start);
        for (int depth = 0; depth < kMaxDescent; ++depth) {
            GObjectRef component(atspi_accessible_get_component_iface(asAccessible(current)));
            if (component.object == nullptr) break;
            GError* error = nullptr;
            Request request(timeoutMs);
            AtspiAccessible* child = atspi_component_get_accessible_at_point(
                static_cast<AtspiComponent*>(component.object), at.x(), at.y(), searchCoordinates, &error);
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

    // Popups (menus, their windows) come before ordinary windows: they lie
    // above them. AT-SPI knows no stacking order: the most recently opened
    // first.
    static bool isPopup(AtspiAccessible* window) {
        const auto role = roleOf(window);
        return role && (*role == ATSPI_ROLE_WINDOW || *role == ATSPI_ROLE_POPUP_MENU ||
                        *role == ATSPI_ROLE_MENU || *role == ATSPI_ROLE_TOOL_TIP);
    }

    // Handles the bus traffic that has come in (state changes a toolkit
    // announced, such as a menu that just opened), so that the states libatspi
    // keeps are current before a search reads them.
    void handleIncomingTraffic() {
        if (context == nullptr) return;
        while (g_main_context_iteration(context, FALSE)) {
        }
    }

    // Whether the application's toolkit gives extents relative to the
    // window even when asked for screen coordinates: GTK 4 does, as its
    // windows do not know where they are on the screen.
    static bool reportsWindowCoordinates(AtspiAccessible* application) {
        GError* error = nullptr;
        gchar* name = atspi_accessible_get_toolkit_name(application, &error);
        const auto toolkit = string(name, error);
        if (!toolkit || toolkit->compare(QStringLiteral("GTK"), Qt::CaseInsensitive) != 0) return false;
        gchar* version = atspi_accessible_get_toolkit_version(application, &error);
        const auto number = string(version, error);
        return number && number->section(u'.', 0, 0).toInt() >= 4;
    }

    // The X connection for window positions, opened on first use.
    Display* xDisplay() {
        if (!triedDisplay) {
            triedDisplay = true;
            display = XOpenDisplay(nullptr);
            if (display != nullptr) ignoreX11ErrorsOn(display);
        }
        return display;
    }

    Atom xAtom(const char* name) { return XInternAtom(xDisplay(), name, False); }

    // One property of an X window as raw data; empty when absent.
    QByteArray xProperty(::Window window, Atom property, Atom type, int& format) {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QByteArray result;
        if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType, &actualFormat,
                               &count, &after, &data) == Success &&
            data != nullptr && actualFormat != 0) {
            format = actualFormat;
            const int unit = actualFormat == 8    ? 1
                             : actualFormat == 16 ? int(sizeof(short))
                                                  : int(sizeof(long));
            result = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count) * unit);
        }
        if (data != nullptr) XFree(data);
        return result;
    }

    // Where the top-left corner of the process's window with this title
    // and size lies on the screen: the window manager's client list, the
    // windows of the process, the size (and then the title) deciding
    // between several. Absent without a display or such a window.
    std::optional<QPoint> windowOrigin(qint32 pid, const QString& title, QSize size) {
        Display* dpy = xDisplay();
        if (dpy == nullptr) return std::nullopt;
        const ::Window root = DefaultRootWindow(dpy);
        int format = 0;
        const QByteArray list = xProperty(root, xAtom("_NET_CLIENT_LIST"), XA_WINDOW, format);
        if (format != 32) return std::nullopt;
        const auto* windows = reinterpret_cast<const long*>(list.constData());
        const qsizetype count = list.size() / qsizetype(sizeof(long));
        std::optional<QPoint> best;
        int bestScore = -1, candidates = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const ::Window window = static_cast<::Window>(windows[i]);
            const QByteArray owner = xProperty(window, xAtom("_NET_WM_PID"), XA_CARDINAL, format);
            if (format != 32 || owner.size() < qsizetype(sizeof(long)) ||
                *reinterpret_cast<const long*>(owner.constData()) != pid)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy, window, &attributes) == 0 || attributes.map_state != IsViewable)
                continue;
            int x = 0, y = 0;
            ::Window child = 0;
            if (XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &child) == 0) continue;
            const QByteArray name = xProperty(window, xAtom("_NET_WM_NAME"), xAtom("UTF8_STRING"), format);
            const bool sameSize = std::abs(attributes.width - size.width()) <= 1 &&
                                  std::abs(attributes.height - size.height()) <= 1;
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

    // The topmost popup window of the process under the point (an
    // override-redirect window: a GTK 4 popover, a menu), where it lies on
    // the screen.
    std::optional<QRect> popupWindowAt(qint32 pid, QPointF point) {
        Display* dpy = xDisplay();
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
            const QRect frame(attributes.x, attributes.y, attributes.width, attributes.height);
            if (!QRectF(frame).contains(point)) continue;
            // The first window there decides: a popup of another program, or
            // an ordinary window, covers any popup of this one below it.
            int format = 0;
            const QByteArray owner = xProperty(children[i], xAtom("_NET_WM_PID"), XA_CARDINAL, format);
            if (attributes.override_redirect && format == 32 && owner.size() >= qsizetype(sizeof(long)) &&
                *reinterpret_cast<const long*>(owner.constData()) == pid)
                found = frame;
            break;
        }
        if (children != nullptr) XFree(children);
        return found;
    }

    // The visible menus below `node` (GTK 4 keeps a popover's menu below the
    // button that opened it), at most a few hundred nodes deep into the tree.
    void collectVisibleMenus(AtspiAccessible* node, int depth, int& budget, std::vector<GObjectRef>& menus,
                             bool& timedOut) {
        if (depth > kMaxPopoverDepth || timedOut) return;
        GError* error = nullptr;
        Request countRequest(timeoutMs);
        const gint count = atspi_accessible_get_child_count(node, &error);
        if (countRequest.failed(error, timedOut)) return;
        for (gint i = 0; i < std::min(count, kMaxChildrenWalked) && !timedOut && --budget > 0; ++i) {
            Request request(timeoutMs);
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
    std::optional<GObjectRef> hitInPopover(AtspiAccessible* window, const QRect& popup, QPointF point,
                                           bool& timedOut) {
        searchCoordinates = ATSPI_COORD_TYPE_WINDOW;
        std::vector<GObjectRef> menus;
        int budget = kMaxPopoverNodes;
        collectVisibleMenus(window, 0, budget, menus, timedOut);
        for (GObjectRef& menu : menus) {
            const auto extents = extentsOf(asAccessible(menu), timedOut);
            if (timedOut) return std::nullopt;
            if (!extents || std::abs(extents->width() - popup.width()) > 2 ||
                std::abs(extents->height() - popup.height()) > 2)
                continue;
            searchOrigin = popup.topLeft() - extents->topLeft();
            const QPointF local = point - QPointF(searchOrigin);
            const QPoint at(static_cast<int>(std::floor(local.x())), static_cast<int>(std::floor(local.y())));
            // GTK 4 answers no search at a point inside a popover: down by extents.
            visibleIsShowing = true;
            GObjectRef current = std::move(menu);
            for (int depth = 0; depth < kMaxDescent && !timedOut; ++depth) {
                auto child = childByExtents(asAccessible(current), at, timedOut);
                if (!child) break;
                current = std::move(*child);
            }
            visibleIsShowing = false;
            if (timedOut) return std::nullopt;
            return current;
        }
        return std::nullopt;
    }

    std::optional<GObjectRef> elementAt(qint32 pid, QPointF point) {
        handleIncomingTraffic();
        for (GObjectRef& app : applications(pid)) {
            bool timedOut = false;
            std::vector<GObjectRef> windows = showingChildren(asAccessible(app), timedOut);
            if (timedOut) return std::nullopt;  // the application does not answer
            const bool relative = reportsWindowCoordinates(asAccessible(app));
            // Popups first, then the active window, then the most recently opened ones.
            std::reverse(windows.begin(), windows.end());
            std::stable_partition(windows.begin(), windows.end(), [](const GObjectRef& w) {
                return hasState(asAccessible(w), ATSPI_STATE_ACTIVE);
            });
            std::stable_partition(windows.begin(), windows.end(),
                                  [](const GObjectRef& w) { return isPopup(asAccessible(w)); });
            if (relative) {
                if (const auto popup = popupWindowAt(pid, point)) {
                    for (GObjectRef& window : windows) {
                        auto hit = hitInPopover(asAccessible(window), *popup, point, timedOut);
                        if (timedOut) return std::nullopt;
                        if (hit) return hit;
                    }
                }
            }
            for (GObjectRef& window : windows) {
                searchOrigin = QPoint();
                searchCoordinates = ATSPI_COORD_TYPE_SCREEN;
                visibleIsShowing = relative;
                if (relative) {
                    // Searched in the window's own coordinates, from where
                    // the window lies on the screen.
                    searchCoordinates = ATSPI_COORD_TYPE_WINDOW;
                    const auto extents = extentsOf(asAccessible(window), timedOut);
                    if (timedOut) return std::nullopt;
                    GError* error = nullptr;
                    gchar* name = atspi_accessible_get_name(asAccessible(window), &error);
                    const auto origin =
                        extents ? windowOrigin(pid, string(name, error).value_or(QString()), extents->size())
                                : std::nullopt;
                    if (!origin) continue;
                    searchOrigin = *origin;
                }
                auto hit = hitInWindow(asAccessible(window), point - QPointF(searchOrigin), timedOut);
                visibleIsShowing = false;
                if (timedOut) return std::nullopt;
                if (hit) return hit;
            }
        }
        return std::nullopt;
    }

    static std::optional<AtspiRole> roleOf(AtspiAccessible* object) {
        GError* error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        return role;
    }

    static GObjectRef parentOf(AtspiAccessible* object) {
        GError* error = nullptr;
        AtspiAccessible* parent = atspi_accessible_get_parent(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            if (parent != nullptr) g_object_unref(parent);
            return {};
        }
        return GObjectRef(parent);
    }

    static std::optional<QString> string(gchar* text, GError* error) {
        if (error != nullptr) {
            g_error_free(error);
            g_free(text);
            return std::nullopt;
        }
        if (text == nullptr) return std::nullopt;
        QString result = QString::fromUtf8(text);
        g_free(text);
        return result;
    }

    static std::optional<AccessibilityRoleTable::Names> axRole(AtspiAccessible* object) {
        const auto role = roleOf(object);
        if (!role) return std::nullopt;
        AccessibilityRoleTable::Context context;
        if (AccessibilityRoleTable::needsState(*role)) {
            context.multiLine = hasState(object, ATSPI_STATE_MULTI_LINE);
            context.editable = hasState(object, ATSPI_STATE_EDITABLE);
        }
        if (AccessibilityRoleTable::needsParentRole(*role)) {
            GObjectRef parent = parentOf(object);
            if (parent.object != nullptr) {
                if (const auto parentRole = roleOf(asAccessible(parent))) context.parentRole = *parentRole;
            }
        }
        return AccessibilityRoleTable::axRole(*role, context);
    }

    static bool isStaticText(AtspiRole role) {
        return role == ATSPI_ROLE_LABEL || role == ATSPI_ROLE_STATIC || role == ATSPI_ROLE_CAPTION ||
               role == ATSPI_ROLE_PARAGRAPH;
    }

    static std::optional<QString> textContents(AtspiAccessible* object) {
        GObjectRef text(atspi_accessible_get_text_iface(object));
        if (text.object == nullptr) return std::nullopt;
        GError* error = nullptr;
        gchar* contents = atspi_text_get_text(static_cast<AtspiText*>(text.object), 0, -1, &error);
        return string(contents, error);
    }

    std::optional<AccessibilityValue> attribute(AtspiAccessible* object, const Frame& frame,
                                                const QString& name, const std::shared_ptr<Worker>& self);

    // The coordinates of the search under way: a window's own for toolkits
    // that give no others, with the window's screen position as origin.
    AtspiCoordType searchCoordinates = ATSPI_COORD_TYPE_SCREEN;
    QPoint searchOrigin;
    // GTK 4 marks only its windows as showing; below them a visible child counts.
    bool visibleIsShowing = false;
    bool triedDisplay = false;
    Display* display = nullptr;
};

namespace {

// An element handed out to callers. Its reference is dropped on the worker.
class AtspiElement final : public AccessibilityElement {
public:
    AtspiElement(AtspiAccessible* object, Frame frame,
                 std::shared_ptr<AtspiAccessibilityService::Worker> worker)
        : object_(object), frame_(frame), worker_(std::move(worker)) {}
    ~AtspiElement() override {
        gpointer object = object_;
        worker_->post([object] { g_object_unref(object); });
    }
    AtspiElement(const AtspiElement&) = delete;
    AtspiElement& operator=(const AtspiElement&) = delete;

    AtspiAccessible* object() const { return object_; }
    const Frame& frame() const { return frame_; }
    const AtspiAccessibilityService::Worker* worker() const { return worker_.get(); }

private:
    AtspiAccessible* object_;
    Frame frame_;
    std::shared_ptr<AtspiAccessibilityService::Worker> worker_;
};

AccessibilityElementRef wrap(GObjectRef ref, const Frame& frame,
                             const std::shared_ptr<AtspiAccessibilityService::Worker>& worker) {
    return std::make_shared<AtspiElement>(static_cast<AtspiAccessible*>(ref.release()), frame, worker);
}

}  // namespace

std::optional<AccessibilityValue> AtspiAccessibilityService::Worker::attribute(
    AtspiAccessible* object, const Frame& frame, const QString& name, const std::shared_ptr<Worker>& self) {
    namespace A = AccessibilityAttribute;
    if (name == A::role || name == A::subrole) {
        const auto names = axRole(object);
        if (!names) return std::nullopt;
        if (name == A::role) {
            if (names->role.isEmpty()) return std::nullopt;
            return AccessibilityValue(names->role);
        }
        if (!names->subrole) return std::nullopt;
        return AccessibilityValue(*names->subrole);
    }
    if (name == A::title) {
        // Static text carries its text as its value, not as a title.
        const auto role = roleOf(object);
        if (!role || isStaticText(*role)) return std::nullopt;
        GError* error = nullptr;
        gchar* text = atspi_accessible_get_name(object, &error);
        if (auto value = string(text, error)) return AccessibilityValue(*value);
        return std::nullopt;
    }
    if (name == A::description) {
        GError* error = nullptr;
        gchar* text = atspi_accessible_get_description(object, &error);
        if (auto value = string(text, error)) return AccessibilityValue(*value);
        return std::nullopt;
    }
    if (name == A::value) {
        const auto role = roleOf(object);
        // A password field's contents are never read.
        if (!role || *role == ATSPI_ROLE_PASSWORD_TEXT) return std::nullopt;
        if (isStaticText(*role)) {
            GError* error = nullptr;
            gchar* text = atspi_accessible_get_name(object, &error);
            auto value = string(text, error);
            if (!value || value->isEmpty()) value = textContents(object);
            if (value) return AccessibilityValue(*value);
            return std::nullopt;
        }
        if (*role == ATSPI_ROLE_TEXT || *role == ATSPI_ROLE_ENTRY) {
            if (auto value = textContents(object)) return AccessibilityValue(*value);
            return std::nullopt;
        }
        GObjectRef valueIface(atspi_accessible_get_value_iface(object));
        if (valueIface.object == nullptr) return std::nullopt;
        GError* error = nullptr;
        const double current =
            atspi_value_get_current_value(static_cast<AtspiValue*>(valueIface.object), &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        return AccessibilityValue(current);
    }
    if (name == A::parent) {
        // The application is the top of the tree: its parent (the desktop) is not reported.
        const auto role = roleOf(object);
        if (!role || *role == ATSPI_ROLE_APPLICATION) return std::nullopt;
        GObjectRef parent = parentOf(object);
        if (parent.object == nullptr) return std::nullopt;
        return AccessibilityValue(wrap(std::move(parent), frame, self));
    }
    if (name == A::window) {
        // The ancestor (or the element itself) whose parent is the application.
        GObjectRef current(g_object_ref(object));
        for (int depth = 0; depth < kMaxAncestors; ++depth) {
            const auto role = roleOf(asAccessible(current));
            if (!role || *role == ATSPI_ROLE_APPLICATION) return std::nullopt;
            GObjectRef parent = parentOf(asAccessible(current));
            if (parent.object == nullptr) return std::nullopt;
            const auto parentRole = roleOf(asAccessible(parent));
            if (!parentRole) return std::nullopt;
            if (*parentRole == ATSPI_ROLE_APPLICATION)
                return AccessibilityValue(wrap(std::move(current), frame, self));
            current = std::move(parent);
        }
        return std::nullopt;
    }
    if (name == A::position || name == A::size) {
        GObjectRef component(atspi_accessible_get_component_iface(object));
        if (component.object == nullptr) return std::nullopt;
        GError* error = nullptr;
        AtspiRect* rect = atspi_component_get_extents(static_cast<AtspiComponent*>(component.object),
                                                      frame.coordinates, &error);
        std::optional<QRectF> live;
        if (error != nullptr) {
            g_error_free(error);
        } else if (rect != nullptr && rect->width > 0 && rect->height > 0 && rect->x > kNoPosition &&
                   rect->y > kNoPosition) {
            live = QRectF(rect->x + frame.origin.x(), rect->y + frame.origin.y(), rect->width, rect->height);
        }
        g_free(rect);
        if (!live && frame.known) live = QRectF(*frame.known);
        if (!live) return std::nullopt;
        const QRectF extents = *live;
        if (name == A::position) return std::optional<AccessibilityValue>(std::in_place, extents.topLeft());
        return std::optional<AccessibilityValue>(std::in_place, extents.size());
    }
    // "AXHelp" and anything else: AT-SPI 2.46 has no such attribute.
    return std::nullopt;
}

AtspiAccessibilityService::AtspiAccessibilityService() = default;

// Started on first use, so that making a service never waits for the bus.
std::shared_ptr<AtspiAccessibilityService::Worker> AtspiAccessibilityService::worker() const {
    std::call_once(workerOnce_, [this] { worker_ = Worker::shared(); });
    return worker_;
}

AtspiAccessibilityService::~AtspiAccessibilityService() = default;

bool AtspiAccessibilityService::isAvailable() const {
    return worker()->available;
}

bool AtspiAccessibilityService::isTrusted() const {
    return AccessibilityBusStatus::isEnabled();
}

bool AtspiAccessibilityService::requestTrust() {
    return AccessibilityBusStatus::setEnabled(true);
}

void AtspiAccessibilityService::ensureMessagingTimeout(float seconds) {
    std::call_once(worker()->timeoutOnce, [&] {
        const int ms = std::clamp(static_cast<int>(seconds * 1000.0f), 1, 600000);
        worker()->timeoutMs = ms;
        if (!worker()->available) return;
        worker()->call<bool>([ms] {
            atspi_set_timeout(ms, ms);
            return true;
        });
    });
}

std::optional<AccessibilityElementRef> AtspiAccessibilityService::elementAtPosition(qint32 pid,
                                                                                    QPointF point) {
    if (!worker()->available || pid <= 0) return std::nullopt;
    auto worker = this->worker();
    return worker->call<std::optional<AccessibilityElementRef>>(
        [worker, pid, point]() -> std::optional<AccessibilityElementRef> {
            auto hit = worker->elementAt(pid, point);
            if (!hit) return std::nullopt;
            return wrap(std::move(*hit), Frame{worker->searchCoordinates, worker->searchOrigin, std::nullopt},
                        worker);
        });
}

std::optional<AccessibilityElementRef> AtspiAccessibilityService::menuItemSelectedAt(QPointF point) {
    if (!worker()->available) return std::nullopt;
    const auto askedAt = std::chrono::steady_clock::now();
    auto worker = this->worker();
    return worker->call<
        std::optional<AccessibilityElementRef>>([worker, point,
                                                 askedAt]() -> std::optional<AccessibilityElementRef> {
        auto item = worker->selectedMenuItemAt(point, askedAt);
        if (!item) return std::nullopt;
        return wrap(std::move(item->first), Frame{ATSPI_COORD_TYPE_SCREEN, QPoint(), item->second}, worker);
    });
}

std::optional<qint32> AtspiAccessibilityService::processIdentifier(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->available) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<qint32>>([object]() -> std::optional<qint32> {
        GError* error = nullptr;
        const guint pid = atspi_accessible_get_process_id(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        if (pid == 0 || pid > 0x7fffffffU) return std::nullopt;
        return static_cast<qint32>(pid);
    });
}

std::optional<QString> AtspiAccessibilityService::toolkitName(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->available) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<QString>>([object]() -> std::optional<QString> {
        GError* error = nullptr;
        GObjectRef application(atspi_accessible_get_application(object, &error));
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        if (application.object == nullptr) return std::nullopt;
        gchar* name = atspi_accessible_get_toolkit_name(asAccessible(application), &error);
        auto toolkit = Worker::string(name, error);
        if (toolkit && toolkit->trimmed().isEmpty()) return std::nullopt;
        return toolkit;
    });
}

std::optional<int> AtspiAccessibilityService::childCount(const AccessibilityElementRef& element) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->available) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    return worker()->call<std::optional<int>>([object]() -> std::optional<int> {
        GError* error = nullptr;
        const gint count = atspi_accessible_get_child_count(object, &error);
        if (error != nullptr) {
            g_error_free(error);
            return std::nullopt;
        }
        return count < 0 ? std::nullopt : std::optional<int>(count);
    });
}

std::optional<AccessibilityValue> AtspiAccessibilityService::attributeValue(
    const AccessibilityElementRef& element, const QString& attribute) {
    const auto* atspi = dynamic_cast<const AtspiElement*>(element.get());
    if (atspi == nullptr || !worker()->available) return std::nullopt;
    AtspiAccessible* object = atspi->object();
    const Frame frame = atspi->frame();
    auto worker = this->worker();
    // `element` keeps the object referenced until the call returns.
    return worker->call<std::optional<AccessibilityValue>>(
        [worker, object, frame, attribute] { return worker->attribute(object, frame, attribute, worker); });
}

}  // namespace veltrana

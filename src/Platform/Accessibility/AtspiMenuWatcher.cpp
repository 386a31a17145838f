#include "Platform/Accessibility/AtspiMenuWatcher.h"

#include "Platform/Accessibility/AtspiObject.h"
#include "Platform/Accessibility/AtspiTreeSearch.h"

#include <algorithm>
#include <string_view>

namespace veltrana {

using namespace atspi;

void AtspiMenuWatcher::watch() {
    listener_ = atspi_event_listener_new(
        [](AtspiEvent* event, void* self) {
            static_cast<AtspiMenuWatcher*>(self)->menuItemChanged(event);
            g_boxed_free(ATSPI_TYPE_EVENT, event);
        },
        this, nullptr);
    for (const char* type :
         {"object:state-changed:selected", "object:state-changed:focused", "object:state-changed:showing"}) {
        GError* error = nullptr;
        atspi_event_listener_register(listener_, type, &error);
        if (error != nullptr) g_error_free(error);
    }
}

void AtspiMenuWatcher::menuItemChanged(AtspiEvent* event) {
    AtspiAccessible* source = event->source;
    if (source == nullptr) return;
    const auto role = roleOf(source);
    if (role == ATSPI_ROLE_POPUP_MENU && event->type != nullptr &&
        std::string_view(event->type).starts_with("object:state-changed:showing")) {
        popupMenuShown(source, event->detail1 != 0);
        return;
    }
    if (!isMenuItem(role)) return;
    const bool same = selectedMenuItem_ && selectedMenuItem_->object.object == source;
    if (event->detail1 == 0) {
        if (same && selectedMenuItem_->selected) {
            selectedMenuItem_->selected = false;
            selectedMenuItem_->deselectedAt = std::chrono::steady_clock::now();
        }
        return;
    }
    if (!readsScreenCoordinates(source)) return;
    bool timedOut = false;
    const auto extents = search_.extentsOf(source, timedOut);
    if (!extents) return;
    selectedMenuItem_ = SelectedMenuItem{GObjectRef(g_object_ref(source)), *extents, true, {}};
}

// Sets the search to screen coordinates; false for an object whose
// toolkit gives window coordinates (GTK 4), which cannot be placed here.
bool AtspiMenuWatcher::readsScreenCoordinates(AtspiAccessible* object) {
    GError* error = nullptr;
    GObjectRef application(atspi_accessible_get_application(object, &error));
    if (error != nullptr) g_error_free(error);
    if (application.object == nullptr || reportsWindowCoordinates(asAccessible(application))) return false;
    search_.useScreenCoordinates();
    return true;
}

void AtspiMenuWatcher::popupMenuShown(AtspiAccessible* menu, bool shown) {
    if (!shown) {
        if (openMenu_ && openMenu_->menu.object == menu && openMenu_->open) {
            openMenu_->open = false;
            openMenu_->closedAt = std::chrono::steady_clock::now();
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
        if (const auto extents = search_.extentsOf(asAccessible(item), timedOut))
            opened.items.emplace_back(std::move(item), *extents);
    }
    openMenu_ = std::move(opened);
}

std::optional<std::pair<GObjectRef, QRect>> AtspiMenuWatcher::selectedMenuItemAt(
    QPointF point, std::chrono::steady_clock::time_point pressedBy) {
    const QPoint at = AtspiTreeSearch::pixelAt(point);
    if (selectedMenuItem_ && (selectedMenuItem_->selected || selectedMenuItem_->deselectedAt >= pressedBy)) {
        // Still shown, it is where it is now (its window may have moved).
        search_.useScreenCoordinates();
        bool timedOut = false;
        const QRect extents = search_.extentsOf(asAccessible(selectedMenuItem_->object), timedOut)
                                  .value_or(selectedMenuItem_->extents);
        if (extents.contains(at))
            return std::make_pair(GObjectRef(g_object_ref(selectedMenuItem_->object.object)), extents);
    }
    if (openMenu_ && openMenu_->shownAt < pressedBy &&
        (openMenu_->open || openMenu_->closedAt >= pressedBy)) {
        for (const auto& [item, extents] : openMenu_->items)
            if (extents.contains(at)) return std::make_pair(GObjectRef(g_object_ref(item.object)), extents);
    }
    return std::nullopt;
}

}  // namespace veltrana

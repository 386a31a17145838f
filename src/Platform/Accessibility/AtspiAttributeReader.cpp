#include "Platform/Accessibility/AtspiAttributeReader.h"

#include "Platform/Accessibility/AtspiObject.h"

#include <QRectF>

#include <utility>

namespace veltrana {

using namespace atspi;

namespace {

constexpr int kMaxAncestors = 256;

}  // namespace

std::optional<AccessibilityRoleTable::Names> AtspiAttributeReader::axRole(AtspiAccessible* object) {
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

std::optional<AccessibilityValue> AtspiAttributeReader::read(AtspiAccessible* object,
                                                             const AtspiElementFrame& frame,
                                                             const QString& name,
                                                             const std::shared_ptr<AtspiWorker>& worker) {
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
        if (auto value = takeString(text, error)) return AccessibilityValue(*value);
        return std::nullopt;
    }
    if (name == A::description) {
        GError* error = nullptr;
        gchar* text = atspi_accessible_get_description(object, &error);
        if (auto value = takeString(text, error)) return AccessibilityValue(*value);
        return std::nullopt;
    }
    if (name == A::value) {
        const auto role = roleOf(object);
        // A password field's contents are never read.
        if (!role || *role == ATSPI_ROLE_PASSWORD_TEXT) return std::nullopt;
        if (isStaticText(*role)) {
            GError* error = nullptr;
            gchar* text = atspi_accessible_get_name(object, &error);
            auto value = takeString(text, error);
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
        return AccessibilityValue(AtspiElement::make(std::move(parent), frame, worker));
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
                return AccessibilityValue(AtspiElement::make(std::move(current), frame, worker));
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
        } else if (const auto placed = placedExtents(rect)) {
            live = QRectF(placed->translated(frame.origin));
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

}  // namespace veltrana

#include "Platform/Accessibility/AtspiObject.h"

namespace veltrana::atspi {

namespace {

// Toolkits place hidden parts at INT_MIN; any position this far out is none.
constexpr int kNoPosition = -1000000;

}  // namespace

std::optional<AtspiRole> roleOf(AtspiAccessible* object) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (error != nullptr) {
        g_error_free(error);
        return std::nullopt;
    }
    return role;
}

GObjectRef parentOf(AtspiAccessible* object) {
    GError* error = nullptr;
    AtspiAccessible* parent = atspi_accessible_get_parent(object, &error);
    if (error != nullptr) {
        g_error_free(error);
        if (parent != nullptr) g_object_unref(parent);
        return {};
    }
    return GObjectRef(parent);
}

bool hasState(AtspiAccessible* object, AtspiStateType state) {
    AtspiStateSet* set = atspi_accessible_get_state_set(object);
    if (set == nullptr) return false;
    const bool contains = atspi_state_set_contains(set, state) != FALSE;
    g_object_unref(set);
    return contains;
}

std::optional<QString> takeString(gchar* text, GError* error) {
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

std::optional<QString> textContents(AtspiAccessible* object) {
    GObjectRef text(atspi_accessible_get_text_iface(object));
    if (text.object == nullptr) return std::nullopt;
    GError* error = nullptr;
    gchar* contents = atspi_text_get_text(static_cast<AtspiText*>(text.object), 0, -1, &error);
    return takeString(contents, error);
}

std::optional<QRect> placedExtents(const AtspiRect* rect) {
    // Toolkits report hidden parts at INT_MIN, and "no extents" as -1.
    if (rect == nullptr || rect->width <= 0 || rect->height <= 0 || rect->x <= kNoPosition ||
        rect->y <= kNoPosition)
        return std::nullopt;
    return QRect(rect->x, rect->y, rect->width, rect->height);
}

bool isMenuItem(std::optional<AtspiRole> role) {
    return role && (*role == ATSPI_ROLE_MENU_ITEM || *role == ATSPI_ROLE_CHECK_MENU_ITEM ||
                    *role == ATSPI_ROLE_RADIO_MENU_ITEM || *role == ATSPI_ROLE_TEAROFF_MENU_ITEM);
}

bool isMenuContainer(std::optional<AtspiRole> role) {
    return role && (*role == ATSPI_ROLE_POPUP_MENU || *role == ATSPI_ROLE_MENU);
}

bool isStaticText(AtspiRole role) {
    return role == ATSPI_ROLE_LABEL || role == ATSPI_ROLE_STATIC || role == ATSPI_ROLE_CAPTION ||
           role == ATSPI_ROLE_PARAGRAPH;
}

bool isPopup(AtspiAccessible* window) {
    const auto role = roleOf(window);
    return role && (*role == ATSPI_ROLE_WINDOW || *role == ATSPI_ROLE_POPUP_MENU ||
                    *role == ATSPI_ROLE_MENU || *role == ATSPI_ROLE_TOOL_TIP);
}

bool reportsWindowCoordinates(AtspiAccessible* application) {
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_toolkit_name(application, &error);
    const auto toolkit = takeString(name, error);
    if (!toolkit || toolkit->compare(QStringLiteral("GTK"), Qt::CaseInsensitive) != 0) return false;
    gchar* version = atspi_accessible_get_toolkit_version(application, &error);
    const auto number = takeString(version, error);
    return number && number->section(u'.', 0, 0).toInt() >= 4;
}

}  // namespace veltrana::atspi

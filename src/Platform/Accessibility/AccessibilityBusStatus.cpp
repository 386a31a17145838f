// GLib before Qt: gio's headers use "signals" as a member name.
#include <gio/gio.h>

#include "Platform/Accessibility/AccessibilityBusStatus.h"

#include <cstdlib>

namespace veltrana {

namespace {

constexpr int kTimeoutMs = 1000;

GVariant* callBus(const char* interface, const char* method, GVariant* parameters,
                  const GVariantType* replyType) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
        if (error != nullptr) g_error_free(error);
        if (parameters != nullptr) g_variant_unref(g_variant_ref_sink(parameters));
        return nullptr;
    }
    GVariant* reply =
        g_dbus_connection_call_sync(bus, "org.a11y.Bus", "/org/a11y/bus", interface, method, parameters,
                                    replyType, G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &error);
    if (error != nullptr) g_error_free(error);
    g_object_unref(bus);
    return reply;
}

}  // namespace

std::optional<bool> AccessibilityBusStatus::readEnabled() {
    GVariant* reply = callBus("org.freedesktop.DBus.Properties", "Get",
                              g_variant_new("(ss)", "org.a11y.Status", "IsEnabled"), G_VARIANT_TYPE("(v)"));
    if (reply == nullptr) return std::nullopt;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    std::optional<bool> enabled;
    if (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
        enabled = g_variant_get_boolean(value) != FALSE;
    if (value != nullptr) g_variant_unref(value);
    g_variant_unref(reply);
    return enabled;
}

bool AccessibilityBusStatus::isEnabled() {
    return readEnabled().value_or(false);
}

bool AccessibilityBusStatus::setEnabled(bool enabled) {
    GVariant* reply = callBus(
        "org.freedesktop.DBus.Properties", "Set",
        g_variant_new("(ssv)", "org.a11y.Status", "IsEnabled", g_variant_new_boolean(enabled ? TRUE : FALSE)),
        nullptr);
    if (reply == nullptr) return false;
    g_variant_unref(reply);
    return true;
}

bool AccessibilityBusStatus::isReachable() {
    const char* address = std::getenv("AT_SPI_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    GVariant* reply = callBus("org.a11y.Bus", "GetAddress", nullptr, G_VARIANT_TYPE("(s)"));
    if (reply == nullptr) return false;
    const gchar* text = nullptr;
    g_variant_get(reply, "(&s)", &text);
    const bool reachable = text != nullptr && *text != '\0';
    g_variant_unref(reply);
    return reachable;
}

}  // namespace veltrana

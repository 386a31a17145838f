// GLib before Qt: gio's headers use "signals" as a member name.
#include <gio/gio.h>

#include "Platform/Permissions/AccessibilitySwitch.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltrana {

namespace {

// How long a read waits for the announcements to be followed first.
constexpr std::chrono::seconds kSubscriptionBound{5};
constexpr char kBusPath[] = "/org/a11y/bus";
constexpr char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
constexpr char kStatusInterface[] = "org.a11y.Status";

class BusAccessibilitySwitch final : public AccessibilitySwitch {
public:
    BusAccessibilitySwitch() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
        thread_ = std::thread([this] { run(); });
    }

    ~BusAccessibilitySwitch() override {
        // Queued on the thread's own context, so it also ends a loop that
        // has not started running yet.
        g_main_context_invoke(
            context_,
            [](gpointer loop) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            loop_);
        thread_.join();
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }

    std::optional<bool> read() override {
        // Asked only once the announcements are followed: the subscription
        // and this call go out in that order on the process's one session
        // connection, so no change after the answer can be missed.
        waitForSubscription();
        return AccessibilityBusStatus::readEnabled();
    }

    bool write(bool enabled) override {
        return AccessibilityBusStatus::setEnabled(enabled);
    }

    void watch(ChangeHandler handler) override {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }

private:
    void waitForSubscription() {
        std::unique_lock lock(subscriptionMutex_);
        subscriptionMade_.wait_for(lock, kSubscriptionBound, [this] { return subscribed_; });
    }

    void run() {
        g_main_context_push_thread_default(context_);
        GError* error = nullptr;
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (error != nullptr) g_error_free(error);
        guint subscription = 0;
        if (bus != nullptr) {
            // Announcements of the switch's properties: PropertiesChanged on
            // the bus object with the status interface as its first argument.
            subscription = g_dbus_connection_signal_subscribe(
                bus, nullptr, kPropertiesInterface, "PropertiesChanged", kBusPath, kStatusInterface,
                G_DBUS_SIGNAL_FLAGS_NONE, &BusAccessibilitySwitch::onSignal, this, nullptr);
        }
        {
            std::lock_guard lock(subscriptionMutex_);
            subscribed_ = true;  // or known to be impossible
        }
        subscriptionMade_.notify_all();
        g_main_loop_run(loop_);
        if (bus != nullptr) {
            g_dbus_connection_signal_unsubscribe(bus, subscription);
            g_object_unref(bus);
        }
        g_main_context_pop_thread_default(context_);
    }

    static void onSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                         GVariant* parameters, gpointer self) {
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) return;
        GVariant* changed = g_variant_get_child_value(parameters, 1);
        GVariant* value = g_variant_lookup_value(changed, "IsEnabled", G_VARIANT_TYPE_BOOLEAN);
        if (value != nullptr) {
            static_cast<BusAccessibilitySwitch*>(self)->announce(g_variant_get_boolean(value) != FALSE);
            g_variant_unref(value);
        }
        g_variant_unref(changed);
    }

    void announce(bool enabled) {
        ChangeHandler handler;
        {
            std::lock_guard lock(mutex_);
            handler = handler_;
        }
        if (handler) handler(enabled);
    }

    GMainContext* context_;
    GMainLoop* loop_;
    std::thread thread_;
    std::mutex mutex_;
    ChangeHandler handler_;
    std::mutex subscriptionMutex_;
    std::condition_variable subscriptionMade_;
    bool subscribed_ = false;
};

}  // namespace

std::shared_ptr<AccessibilitySwitch> makeBusAccessibilitySwitch() {
    return std::make_shared<BusAccessibilitySwitch>();
}

}  // namespace veltrana

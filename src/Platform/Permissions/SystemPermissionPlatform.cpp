#include "Platform/Permissions/SystemPermissionPlatform.h"

#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltrana {

// What is known of the switch. Shared with the reading and writing threads
// and the change handler, which may outlive the platform.
struct SystemPermissionPlatform::SwitchState {
    std::mutex mutex;
    std::condition_variable answered;
    bool readDone = false;
    // An announcement is newer than any read still under way.
    bool announced = false;
    std::atomic<bool> reachable{true};
    std::atomic<bool> enabled{false};
};

SystemPermissionPlatform::SystemPermissionPlatform(std::shared_ptr<AccessibilitySwitch> accessibilitySwitch,
                                                   std::optional<bool> x11Session,
                                                   ScreenSourceProvider screenSource,
                                                   std::chrono::milliseconds readBound)
    : state_(std::make_shared<SwitchState>()),
      x11Session_(x11Session ? *x11Session : runningInX11Session()),
      screenSource_(screenSource ? std::move(screenSource) : [] { return sharedX11ScreenCaptureSource(); }) {
    // Outside an X11 session neither permission exists: the bus is not asked.
    if (!x11Session_) return;
    switch_ = accessibilitySwitch ? std::move(accessibilitySwitch) : makeBusAccessibilitySwitch();

    std::weak_ptr<SwitchState> weak = state_;
    switch_->watch([weak](bool enabled) {
        const auto state = weak.lock();
        if (!state) return;
        std::lock_guard lock(state->mutex);
        state->announced = true;
        state->reachable = true;
        state->enabled = enabled;
    });

    // The one read, on a thread of its own so that a bus that does not
    // answer holds the start back by `readBound` at most; a later answer
    // still lands.
    std::thread([accessibility = switch_, state = state_] {
        const std::optional<bool> value = accessibility->read();
        {
            std::lock_guard lock(state->mutex);
            if (!value) {
                if (!state->announced) state->reachable = false;
            } else if (!state->announced) {
                state->enabled = *value;
            }
            state->readDone = true;
        }
        state->answered.notify_all();
    }).detach();
    std::unique_lock lock(state_->mutex);
    state_->answered.wait_for(lock, readBound, [&] { return state_->readDone; });
}

SystemPermissionPlatform::~SystemPermissionPlatform() {
    if (switch_) switch_->watch(nullptr);
}

PermissionAvailability SystemPermissionPlatform::accessibilityAvailability() const {
    if (!x11Session_) return PermissionAvailability::notX11Session;
    if (!state_->reachable) return PermissionAvailability::noAccessibilityBus;
    return PermissionAvailability::available;
}

PermissionAvailability SystemPermissionPlatform::screenCaptureAvailability() const {
    return x11Session_ ? PermissionAvailability::available : PermissionAvailability::notX11Session;
}

bool SystemPermissionPlatform::accessibilityTrusted() {
    return accessibilityAvailability() == PermissionAvailability::available && state_->enabled;
}

void SystemPermissionPlatform::requestAccessibility() {
    if (accessibilityAvailability() != PermissionAvailability::available) return;
    std::thread([accessibility = switch_, state = state_] {
        if (accessibility->write(true)) state->enabled = true;
    }).detach();
}

bool SystemPermissionPlatform::screenCapturePreflight() {
    return x11Session_;
}

int SystemPermissionPlatform::screenCaptureProbe() {
    if (!x11Session_) throw ScreenCapturePlatformError("Screen capture needs an X11 session.");
    const std::shared_ptr<ScreenCaptureSource> source = screenSource_();
    if (!source) throw ScreenCapturePlatformError("No screen-capture source.");
    const ShareableContent content = source->shareableContent();
    if (content.displays.empty()) return 0;
    const QImage pixel = source->captureImage(content.displays.front(), {}, QRectF(0, 0, 1, 1), QSize(1, 1));
    if (pixel.isNull()) throw ScreenCapturePlatformError("The screen could not be read.");
    return int(content.displays.size());
}

}  // namespace veltrana

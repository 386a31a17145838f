#pragma once

#include "Platform/Permissions/PermissionPlatform.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace veltrana {

// Permissions as a test sets them. The answers may be changed at any time;
// the probe answers `probeDisplays` (absent: it throws) and can be held until
// released, to see a check while it runs. Every call is counted.
class FakePermissionPlatform final : public PermissionPlatform {
public:
    std::atomic<PermissionAvailability> accessibilityAvailable{PermissionAvailability::available};
    std::atomic<PermissionAvailability> screenCaptureAvailable{PermissionAvailability::available};
    std::atomic<bool> accessibility{false};
    std::atomic<bool> preflight{false};
    // A request for accessibility turns `accessibility` on, as the switch does.
    std::atomic<bool> accessibilityRequestGrants{true};

    std::atomic<int> trustChecks{0};
    std::atomic<int> accessibilityRequests{0};
    std::atomic<int> screenCaptureRequests{0};
    std::atomic<int> probes{0};

    void setProbeDisplays(std::optional<int> displays) {
        std::lock_guard lock(mutex_);
        probeDisplays_ = displays;
    }
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    // How many probes are waiting in hold().
    int waitingProbes() const { return waiting_; }

    PermissionAvailability accessibilityAvailability() const override { return accessibilityAvailable; }
    PermissionAvailability screenCaptureAvailability() const override { return screenCaptureAvailable; }
    bool accessibilityTrusted() override {
        ++trustChecks;
        return accessibility;
    }
    void requestAccessibility() override {
        ++accessibilityRequests;
        if (accessibilityRequestGrants) accessibility = true;
    }
    bool screenCapturePreflight() override { return preflight; }
    void requestScreenCapture() override { ++screenCaptureRequests; }
    int screenCaptureProbe() override {
        ++probes;
        std::unique_lock lock(mutex_);
        ++waiting_;
        released_.wait(lock, [&] { return !held_; });
        --waiting_;
        if (!probeDisplays_) throw std::runtime_error("the screen cannot be listed");
        return *probeDisplays_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::atomic<int> waiting_{0};
    std::optional<int> probeDisplays_;
};

}  // namespace veltrana

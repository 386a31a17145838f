/*
 * Serves window, display and active-window queries from values that a test replaces as a whole.
 * The getters return copies made under one mutex, so a test can change the values while another
 * thread asks. The values are independent of each other: replacing the windows leaves the active
 * window as it was.
 */
#pragma once

#include "Platform/Windows/WindowList.h"

#include <mutex>

namespace veltrana {

// A window list that answers what a test put in. Windows are given front to
// back, as onScreenWindows returns them.
class FakeWindowList final : public WindowList {
public:
    FakeWindowList() = default;
    explicit FakeWindowList(std::vector<PlatformWindowInfo> windows,
                            std::vector<PlatformDisplayInfo> displays = {})
        : windows_(std::move(windows)), displays_(std::move(displays)) {}

    void setWindows(std::vector<PlatformWindowInfo> windows) {
        std::lock_guard lock(mutex_);
        windows_ = std::move(windows);
    }
    void setDisplays(std::vector<PlatformDisplayInfo> displays) {
        std::lock_guard lock(mutex_);
        displays_ = std::move(displays);
    }
    void setActiveWindow(std::optional<PlatformWindowInfo> window) {
        std::lock_guard lock(mutex_);
        active_ = std::move(window);
    }
    int onScreenWindowsCalls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    std::vector<PlatformWindowInfo> onScreenWindows(bool includeDesktopElements = false) const override {
        std::lock_guard lock(mutex_);
        // Counted before the filter, so a call that returns an empty list counts too. The counter
        // is mutable because the query is const.
        ++calls_;
        std::vector<PlatformWindowInfo> result;
        for (const auto& window : windows_) {
            // The order of the rest is kept: for A, a desktop element D, then B, the default
            // answers A, B and true answers A, D, B.
            if (window.isDesktopElement && !includeDesktopElements) continue;
            result.push_back(window);
        }
        return result;
    }
    std::vector<PlatformDisplayInfo> displays() const override {
        std::lock_guard lock(mutex_);
        return displays_;
    }
    std::optional<PlatformWindowInfo> activeWindow() const override {
        std::lock_guard lock(mutex_);
        return active_;
    }

private:
    mutable std::mutex mutex_;
    mutable int calls_ = 0;
    std::vector<PlatformWindowInfo> windows_;
    std::vector<PlatformDisplayInfo> displays_;
    // Empty until a test sets it, even when windows_ has entries.
    std::optional<PlatformWindowInfo> active_;
};

}  // namespace veltrana

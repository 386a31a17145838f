#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace veltrana {

// The session's accessibility switch (org.a11y.Status.IsEnabled on the
// org.a11y.Bus service). Every call may come from any thread.
class AccessibilitySwitch {
public:
    using ChangeHandler = std::function<void(bool enabled)>;

    virtual ~AccessibilitySwitch() = default;

    // Asks the bus for the switch; waits for the answer (about a second at
    // most on the real bus). Absent when the bus cannot be asked. Every
    // announcement after the answer reaches the `watch` handler.
    virtual std::optional<bool> read() = 0;

    // Turns the switch on or off; waits for the bus. True when it accepted.
    virtual bool write(bool enabled) = 0;

    // Calls `handler` with every value the bus announces from now on, on a
    // thread of the switch's own, until the switch is destroyed. Replaces an
    // earlier handler.
    virtual void watch(ChangeHandler handler) = 0;
};

// The switch on the session bus, with a thread of its own that receives the
// bus's change announcements.
std::shared_ptr<AccessibilitySwitch> makeBusAccessibilitySwitch();

}  // namespace veltrana

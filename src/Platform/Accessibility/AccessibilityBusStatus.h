#pragma once

#include <optional>

namespace veltrana {

// The session's accessibility bus switch (org.a11y.Status.IsEnabled on
// org.a11y.Bus): while it is on, applications publish their accessibility
// trees. Each call waits at most one second for the bus.
class AccessibilityBusStatus {
public:
    // Whether the switch is on; absent when the bus cannot be asked or
    // answers with something other than a boolean.
    static std::optional<bool> readEnabled();
    // The same, false when it cannot be told.
    static bool isEnabled();

    // Turns the switch on or off; true when the bus accepted the change.
    static bool setEnabled(bool enabled);

    // Whether the accessibility bus can be reached at all (its address is
    // known or the session bus can start it).
    static bool isReachable();
};

}  // namespace veltrana

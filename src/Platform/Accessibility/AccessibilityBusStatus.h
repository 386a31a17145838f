#pragma once

namespace veltrana {

// The session's accessibility bus switch (org.a11y.Status.IsEnabled on
// org.a11y.Bus): while it is on, applications publish their accessibility
// trees. Each call waits at most one second for the bus.
class AccessibilityBusStatus {
public:
    // Whether the switch is on; false when the bus cannot be asked.
    static bool isEnabled();

    // Turns the switch on or off; true when the bus accepted the change.
    static bool setEnabled(bool enabled);

    // Whether the accessibility bus can be reached at all (its address is
    // known or the session bus can start it).
    static bool isReachable();
};

}  // namespace veltrana

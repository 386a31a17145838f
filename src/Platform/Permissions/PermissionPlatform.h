#pragma once

namespace veltrana {

// Why a permission cannot be granted in this session at all.
enum class PermissionAvailability {
    available,
    // Not an X11 session (Wayland, or Qt on another platform): neither
    // permission can be granted here.
    notX11Session,
    // The accessibility bus (at-spi2-core) cannot be reached.
    noAccessibilityBus,
};

// The platform operations behind the two recording permissions:
// accessibility (the session's accessibility bus switch is on, so other
// applications publish what lies under a click) and screen capture (this
// process may read the X screen). Implementations: SystemPermissionPlatform
// (this session) and FakePermissionPlatform (tests).
class PermissionPlatform {
public:
    virtual ~PermissionPlatform() = default;

    // Fixed for the run.
    virtual PermissionAvailability accessibilityAvailability() const = 0;
    virtual PermissionAvailability screenCaptureAvailability() const = 0;

    // The trust check: whether the accessibility switch is on. Cheap: never
    // waits on the bus. Main thread.
    virtual bool accessibilityTrusted() = 0;
    // The prompting check: asks for the switch to be turned on. Returns at
    // once; the answer shows in later trust checks. Main thread.
    virtual void requestAccessibility() = 0;

    // Whether screen capture may be used without asking: true in an X11
    // session. Cheap. Main thread.
    virtual bool screenCapturePreflight() = 0;
    // Asks the system for screen capture; X11 has nothing to ask. Main thread.
    virtual void requestScreenCapture() = 0;

    // The live screen-capture probe: lists the displays and grabs one pixel.
    // Returns the number of displays listed (0: none listed, nothing grabbed);
    // throws when listing or grabbing fails. Blocks: call it off the main
    // thread (any thread).
    virtual int screenCaptureProbe() = 0;
};

}  // namespace veltrana

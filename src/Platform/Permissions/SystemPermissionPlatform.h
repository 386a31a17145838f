#pragma once

#include "Platform/Permissions/AccessibilitySwitch.h"
#include "Platform/Permissions/PermissionPlatform.h"

#include <chrono>
#include <functional>
#include <memory>

namespace veltrana {

class ScreenCaptureSource;

// The permissions of this session.
//
// An X11 session is Qt on xcb with an X server that is not XWayland; in any
// other session neither permission is available. Accessibility is the
// session's accessibility switch: it is read once when the platform is made
// (waiting at most `readBound`), then followed through the bus's change
// announcements, so the trust check only reads a stored value and never
// waits on D-Bus. A bus that cannot be asked makes accessibility not
// available. Screen capture needs no permission on X11: the preflight is the
// session itself, and the probe lists the displays of the process's one
// screen-capture source and grabs one pixel.
class SystemPermissionPlatform final : public PermissionPlatform {
public:
    using ScreenSourceProvider = std::function<std::shared_ptr<ScreenCaptureSource>()>;

    // Defaults: the bus switch, the session Qt runs in, the shared X11
    // screen-capture source. The provider may throw when no source can be made.
    explicit SystemPermissionPlatform(std::shared_ptr<AccessibilitySwitch> accessibilitySwitch = nullptr,
                                      std::optional<bool> x11Session = std::nullopt,
                                      ScreenSourceProvider screenSource = nullptr,
                                      std::chrono::milliseconds readBound = std::chrono::milliseconds(1000));
    ~SystemPermissionPlatform() override;

    PermissionAvailability accessibilityAvailability() const override;
    PermissionAvailability screenCaptureAvailability() const override;
    bool accessibilityTrusted() override;
    void requestAccessibility() override;
    bool screenCapturePreflight() override;
    void requestScreenCapture() override {}
    int screenCaptureProbe() override;

private:
    struct SwitchState;

    std::shared_ptr<AccessibilitySwitch> switch_;
    std::shared_ptr<SwitchState> state_;
    bool x11Session_;
    ScreenSourceProvider screenSource_;
};

// Whether the application runs in an X11 session: Qt's platform is xcb and
// the X server is not XWayland. Needs the QGuiApplication.
bool runningInX11Session();

}  // namespace veltrana

#include "App/PermissionProbe.h"

#include "App/X11ScreenAccess.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"

namespace veltrana {

namespace {

class SystemPermissionProbe final : public PermissionProbe {
public:
    bool accessibilityTrusted() override { return AccessibilityBusStatus::isEnabled(); }
    bool screenCapturePreflight() override { return x11ScreenCount(false) > 0; }
    std::optional<int> screenCaptureProbe() override {
        const int screens = x11ScreenCount(true);
        if (screens < 0) return std::nullopt;
        return screens;
    }
};

}  // namespace

std::shared_ptr<PermissionProbe> makeSystemPermissionProbe() {
    return std::make_shared<SystemPermissionProbe>();
}

}  // namespace veltrana

// The checks of this machine, on the test display and D-Bus session.
#include "App/PermissionManager.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

TEST(SystemPermissionProbeX11Test, ScreenCaptureFollowsTheDisplay) {
    auto probe = makeSystemPermissionProbe();
    EXPECT_TRUE(probe->screenCapturePreflight());
    // The test display counts as exactly one.
    EXPECT_EQ(probe->screenCaptureProbe(), std::optional<int>(1));

    const QByteArray display = qgetenv("DISPLAY");
    // The same probe object has to notice the change, so the display is looked up on each call and
    // not kept from the first one. The variable belongs to the whole process and is put back for
    // later tests.
    qputenv("DISPLAY", ":4242");
    EXPECT_FALSE(probe->screenCapturePreflight());
    EXPECT_EQ(probe->screenCaptureProbe(), std::nullopt);
    qputenv("DISPLAY", display);
}

TEST(SystemPermissionProbeX11Test, AccessibilityFollowsTheBusSwitch) {
    const bool before = AccessibilityBusStatus::isEnabled();
    PermissionManager manager;
    // Unlike screen capture, this flag also falls on a cheap check. The last value is true because
    // the live check after the loop needs both permissions.
    for (const bool enabled : {true, false, true}) {
        ASSERT_TRUE(AccessibilityBusStatus::setEnabled(enabled));
        manager.refreshPermissionStatus();
        EXPECT_EQ(manager.hasAccessibilityPermission(), enabled);
        EXPECT_TRUE(manager.hasScreenRecordingPermission());
    }
    QFuture<bool> live = manager.checkLivePermissionStatus();
    ASSERT_TRUE(test::waitUntil([&] { return live.isFinished(); }, 5000));
    EXPECT_TRUE(live.result());
    AccessibilityBusStatus::setEnabled(before);
}

}  // namespace
}  // namespace veltrana

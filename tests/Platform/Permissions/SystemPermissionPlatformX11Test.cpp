// This session's permissions, on the test display and D-Bus session.
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/Permissions/SystemPermissionPlatform.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

TEST(SystemPermissionPlatformX11Test, TheSwitchIsFollowedThroughTheBusAnnouncements) {
    const bool before = AccessibilityBusStatus::isEnabled();
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(false));
    SystemPermissionPlatform platform(nullptr, true);
    EXPECT_EQ(platform.accessibilityAvailability(), PermissionAvailability::available);
    EXPECT_FALSE(platform.accessibilityTrusted());

    // Switched by another program: the announcement reaches the stored value.
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(true));
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, 3000));
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(false));
    EXPECT_TRUE(test::waitUntil([&] { return !platform.accessibilityTrusted(); }, 3000));

    // Switched by the request.
    platform.requestAccessibility();
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, 3000));
    EXPECT_TRUE(AccessibilityBusStatus::isEnabled());
    AccessibilityBusStatus::setEnabled(before);
}

TEST(SystemPermissionPlatformX11Test, TheProbeReadsTheDisplay) {
    SystemPermissionPlatform platform(nullptr, true);
    EXPECT_TRUE(platform.screenCapturePreflight());
    EXPECT_EQ(platform.screenCaptureProbe(), 1);
}

}  // namespace
}  // namespace veltrana

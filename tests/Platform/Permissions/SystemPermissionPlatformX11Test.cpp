// This session's permissions, on the test display and D-Bus session.
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/Permissions/SystemPermissionPlatform.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

namespace veltrana {
namespace {

// Generous on a loaded machine: each wait ends as soon as its condition holds.
constexpr int kAnnouncementWaitMs = 30000;

TEST(SystemPermissionPlatformX11Test, TheSwitchIsFollowedThroughTheBusAnnouncements) {
    const bool before = AccessibilityBusStatus::isEnabled();
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(false));
    // Made once the first read has answered, so every switch below comes
    // after it.
    SystemPermissionPlatform platform(nullptr, true, {}, std::chrono::milliseconds(kAnnouncementWaitMs));
    EXPECT_EQ(platform.accessibilityAvailability(), PermissionAvailability::available);
    EXPECT_FALSE(platform.accessibilityTrusted());

    // Switched by another program: the announcement reaches the stored value.
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(true));
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, kAnnouncementWaitMs));
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(false));
    EXPECT_TRUE(test::waitUntil([&] { return !platform.accessibilityTrusted(); }, kAnnouncementWaitMs));

    // Switched by the request.
    platform.requestAccessibility();
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, kAnnouncementWaitMs));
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

/*
 * Checks how SystemPermissionPlatform answers permission questions, with a fake accessibility
 * switch and a fake screen source in place of the real bus and display. A test sets up its fakes
 * first, because the platform reads the switch while it is being built, then passes in the switch,
 * a flag for an X11 session and, where needed, a bound on that first read or a factory for the
 * screen source. Later switch changes reach the platform through the handler it registered or
 * through its own request. The fakes count their calls, so a test can also show that something was
 * never asked.
 */
#include "Platform/Permissions/SystemPermissionPlatform.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltrana {
namespace {

using namespace std::chrono_literals;

// A switch whose read can be held, as a bus that does not answer.
class FakeSwitch final : public AccessibilitySwitch {
public:
    std::optional<bool> value = false;  // absent: the bus cannot be asked
    std::atomic<bool> writeAccepted{true};
    std::atomic<int> reads{0};
    std::atomic<int> writes{0};

    // The call is counted before it blocks, so reads tells that a read has begun, not that it has
    // returned. Waiting on released_ gives up the mutex, which lets announce() and write() run
    // while a read is held.
    std::optional<bool> read() override {
        ++reads;
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !held_; });
        return value;
    }
    // An accepted write changes value but does not call handler_, so trust that turns true after a
    // request did not come from an announcement.
    bool write(bool enabled) override {
        ++writes;
        std::lock_guard lock(mutex_);
        if (writeAccepted) value = enabled;
        return writeAccepted;
    }
    void watch(ChangeHandler handler) override {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }

    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        // Notified after the lock is dropped, so the woken reader can take the mutex straight
        // away.
        released_.notify_all();
    }
    void announce(bool enabled) {
        ChangeHandler handler;
        {
            std::lock_guard lock(mutex_);
            value = enabled;
            handler = handler_;
        }
        // Called on a copy and outside the lock: the mutex is not recursive, so a handler that
        // came back into read() or write() would otherwise deadlock. Without a registered handler
        // only value changes.
        if (handler) handler(enabled);
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    ChangeHandler handler_;
};

class FakeScreenSource final : public ScreenCaptureSource {
public:
    int displays = 1;
    bool listingFails = false;
    bool grabFails = false;
    int grabs = 0;

    ShareableContent shareableContent() override {
        // A failed listing throws, which keeps it apart from a listing that works and finds no
        // display.
        if (listingFails) throw ScreenCapturePlatformError("cannot list");
        ShareableContent content;
        for (int i = 0; i < displays; ++i)
            content.displays.push_back(
                CaptureDisplay{quint32(i + 1), QRectF(i * 100, 0, 100, 100), std::nullopt});
        return content;
    }
    QImage captureImage(const CaptureDisplay&, const std::vector<CaptureWindow>&, const QRectF& rect,
                        const QSize& size) override {
        // Counted before the failure check, so a failed grab still shows up in grabs. The null
        // image is how the failure is reported.
        ++grabs;
        if (grabFails) return {};
        EXPECT_EQ(rect, QRectF(0, 0, 1, 1));
        QImage pixel(size, QImage::Format_RGB32);
        pixel.fill(Qt::black);
        return pixel;
    }
};

TEST(SystemPermissionPlatformTest, AccessibilityFollowsTheSwitchWithoutAskingTheBusAgain) {
    auto bus = std::make_shared<FakeSwitch>();
    bus->value = true;
    SystemPermissionPlatform platform(bus, true);
    EXPECT_EQ(platform.accessibilityAvailability(), PermissionAvailability::available);
    EXPECT_TRUE(platform.accessibilityTrusted()) << "the first read lands before the platform is made";

    bus->announce(false);
    EXPECT_FALSE(platform.accessibilityTrusted());
    bus->value = true;  // changed without an announcement: not seen
    EXPECT_FALSE(platform.accessibilityTrusted());
    bus->announce(true);
    EXPECT_TRUE(platform.accessibilityTrusted());
    // The one read is the one made during construction. The availability check and the four trust
    // checks were answered from what the platform had stored.
    EXPECT_EQ(bus->reads, 1);
}

TEST(SystemPermissionPlatformTest, ABusThatDoesNotAnswerHoldsNothingBack) {
    auto bus = std::make_shared<FakeSwitch>();
    bus->value = true;
    bus->hold();
    QElapsedTimer made;
    made.start();
    // With the read held, only the 100 ms bound lets the constructor return. Waiting for the read
    // itself would hang the test, since release() comes later on this same thread.
    SystemPermissionPlatform platform(bus, true, nullptr, 100ms);
    EXPECT_LT(made.elapsed(), 1500) << "the start waits for the bound only";

    // Polled as the sheet does, while the read has not come back for 2 s.
    QElapsedTimer checks;
    checks.start();
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(platform.accessibilityTrusted());
    EXPECT_LT(checks.elapsed(), 50);
    // A read that is still pending does not count as a missing bus; that takes a read that returns
    // no value.
    EXPECT_EQ(platform.accessibilityAvailability(), PermissionAvailability::available);

    // Sleeps only for what is left of the 2 s: if 150 ms have passed since construction began,
    // 1850 ms remain.
    std::this_thread::sleep_for(2s - std::chrono::milliseconds(made.elapsed()));
    bus->release();
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, 3000))
        << "the late answer lands";
}

TEST(SystemPermissionPlatformTest, AnAnnouncementIsNewerThanALateRead) {
    auto bus = std::make_shared<FakeSwitch>();
    bus->value = false;
    bus->hold();
    SystemPermissionPlatform platform(bus, true, nullptr, 20ms);
    bus->announce(true);  // sets the value the held read will give too…
    bus->value = false;   // …but the read answers the older false
    bus->release();
    // This shows only that the read has begun. The pause after it gives the late false time to
    // arrive, so the last check can tell whether it overwrote the announced true.
    ASSERT_TRUE(test::waitUntil([&] { return bus->reads == 1; }, 2000));
    QThread::msleep(50);
    EXPECT_TRUE(platform.accessibilityTrusted());
}

TEST(SystemPermissionPlatformTest, RequestingTurnsTheSwitchOn) {
    auto bus = std::make_shared<FakeSwitch>();
    SystemPermissionPlatform platform(bus, true);
    EXPECT_FALSE(platform.accessibilityTrusted());
    platform.requestAccessibility();
    EXPECT_TRUE(test::waitUntil([&] { return platform.accessibilityTrusted(); }, 2000));
    EXPECT_EQ(bus->value, std::optional<bool>(true));

    auto refusing = std::make_shared<FakeSwitch>();
    refusing->writeAccepted = false;
    SystemPermissionPlatform refused(refusing, true);
    refused.requestAccessibility();
    ASSERT_TRUE(test::waitUntil([&] { return refusing->writes == 1; }, 2000));
    // A refused write changes nothing that could be polled for, so the test gives a wrong change
    // some time to appear.
    QThread::msleep(50);
    EXPECT_FALSE(refused.accessibilityTrusted());
}

TEST(SystemPermissionPlatformTest, AvailabilityBySession) {
    auto unreachable = std::make_shared<FakeSwitch>();
    // No value means the bus cannot be reached, while false would mean a reachable bus with the
    // switch off. Screen capture does not depend on it and stays available.
    unreachable->value = std::nullopt;
    SystemPermissionPlatform noBus(unreachable, true);
    EXPECT_EQ(noBus.accessibilityAvailability(), PermissionAvailability::noAccessibilityBus);
    EXPECT_EQ(noBus.screenCaptureAvailability(), PermissionAvailability::available);
    EXPECT_TRUE(noBus.screenCapturePreflight());
    noBus.requestAccessibility();
    EXPECT_EQ(unreachable->writes, 0);

    auto bus = std::make_shared<FakeSwitch>();
    bus->value = true;
    auto screen = std::make_shared<FakeScreenSource>();
    // The switch is on and the source could deliver a pixel, so the refusals below come from the
    // session flag alone.
    SystemPermissionPlatform wayland(bus, false, [screen] { return screen; });
    EXPECT_EQ(wayland.accessibilityAvailability(), PermissionAvailability::notX11Session);
    EXPECT_EQ(wayland.screenCaptureAvailability(), PermissionAvailability::notX11Session);
    EXPECT_FALSE(wayland.accessibilityTrusted());
    EXPECT_FALSE(wayland.screenCapturePreflight());
    EXPECT_THROW(wayland.screenCaptureProbe(), std::exception);
    EXPECT_EQ(bus->reads, 0) << "another session never asks the bus";
    EXPECT_EQ(screen->grabs, 0);
}

TEST(SystemPermissionPlatformTest, TheProbeListsAndGrabsOnePixel) {
    struct Case {
        const char* name;
        int displays;
        bool listingFails;
        bool grabFails;
        std::optional<int> result;  // absent: throws
        int grabs;
    };
    // The probe returns the number of displays listed but grabs from one at most: two displays
    // give 2 with one grab, none gives 0 without a grab.
    const std::vector<Case> cases = {
        {"two displays", 2, false, false, 2, 1},
        {"no display listed", 0, false, false, 0, 0},
        {"listing fails", 1, true, false, std::nullopt, 0},
        {"grab fails", 1, false, true, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<FakeScreenSource>();
        screen->displays = c.displays;
        screen->listingFails = c.listingFails;
        screen->grabFails = c.grabFails;
        int sourceRequests = 0;
        SystemPermissionPlatform platform(std::make_shared<FakeSwitch>(), true, [&] {
            ++sourceRequests;
            return std::shared_ptr<ScreenCaptureSource>(screen);
        });
        if (c.result) {
            EXPECT_EQ(platform.screenCaptureProbe(), *c.result);
        } else {
            EXPECT_THROW(platform.screenCaptureProbe(), std::exception);
        }
        EXPECT_EQ(screen->grabs, c.grabs);
        EXPECT_EQ(sourceRequests, 1);
    }
}

}  // namespace
}  // namespace veltrana

#include "App/PermissionManager.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace veltrana {
namespace {

// Answers what the test sets; the live probe can be held until released.
class FakePermissionProbe final : public PermissionProbe {
public:
    std::atomic<bool> accessibility{false};
    std::atomic<bool> preflight{false};
    std::optional<int> displays;  // set before a check starts
    std::atomic<int> probes{0};

    bool accessibilityTrusted() override { return accessibility; }
    bool screenCapturePreflight() override { return preflight; }
    std::optional<int> screenCaptureProbe() override {
        ++probes;
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !held_; });
        return displays;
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
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
};

TEST(PermissionManagerTest, StartsWithEveryFlagFalse) {
    auto probe = std::make_shared<FakePermissionProbe>();
    probe->accessibility = true;
    probe->preflight = true;
    PermissionManager manager(probe);
    EXPECT_FALSE(manager.hasAccessibilityPermission());
    EXPECT_FALSE(manager.hasScreenRecordingPermission());
    EXPECT_FALSE(manager.isCheckingLive());
    EXPECT_FALSE(manager.needsRestartHint());
    EXPECT_FALSE(manager.didOpenScreenRecordingSettings());
}

TEST(PermissionManagerTest, RefreshCanTurnScreenCaptureOnButNeverOff) {
    struct Case {
        const char* name;
        bool accessibility;
        bool preflight;
        bool screenBefore;
        bool screenAfter;
        bool hintAfter;
    };
    const std::vector<Case> cases = {
        {"both granted", true, true, false, true, false},
        {"preflight fails, was off", true, false, false, false, true},
        {"preflight fails, was on", false, false, true, true, true},
        {"accessibility off", false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = std::make_shared<FakePermissionProbe>();
        PermissionManager manager(probe);
        if (c.screenBefore) {
            probe->preflight = true;
            manager.refreshPermissionStatus();
        }
        manager.setNeedsRestartHint(true);
        probe->accessibility = c.accessibility;
        probe->preflight = c.preflight;
        manager.refreshPermissionStatus();
        EXPECT_EQ(manager.hasAccessibilityPermission(), c.accessibility);
        EXPECT_EQ(manager.hasScreenRecordingPermission(), c.screenAfter);
        EXPECT_EQ(manager.needsRestartHint(), c.hintAfter);
        EXPECT_EQ(probe->probes, 0);
    }
}

TEST(PermissionManagerTest, FlagsNotifyOnlyOnChange) {
    auto probe = std::make_shared<FakePermissionProbe>();
    probe->accessibility = true;
    PermissionManager manager(probe);
    QSignalSpy accessibility(&manager, &PermissionManager::hasAccessibilityPermissionChanged);
    manager.refreshPermissionStatus();
    manager.refreshPermissionStatus();
    EXPECT_EQ(accessibility.count(), 1);
}

TEST(PermissionManagerTest, LiveCheckRunsOffTheMainThread) {
    auto probe = std::make_shared<FakePermissionProbe>();
    probe->accessibility = true;
    probe->displays = 1;
    probe->hold();
    PermissionManager manager(probe);
    QSignalSpy checking(&manager, &PermissionManager::isCheckingLiveChanged);

    QFuture<bool> result = manager.checkLivePermissionStatus();
    // The probe is held, yet the call has returned and the loop still runs.
    EXPECT_FALSE(result.isFinished());
    EXPECT_TRUE(manager.isCheckingLive());
    EXPECT_TRUE(test::waitUntil([&] { return probe->probes == 1; }, 2000));
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    EXPECT_TRUE(test::waitUntil([&] { return loopRan; }, 2000));
    EXPECT_FALSE(result.isFinished());

    probe->release();
    ASSERT_TRUE(test::waitUntil([&] { return result.isFinished(); }, 5000));
    EXPECT_TRUE(result.result());
    EXPECT_TRUE(manager.hasAccessibilityPermission());
    EXPECT_TRUE(manager.hasScreenRecordingPermission());
    EXPECT_FALSE(manager.isCheckingLive());
    EXPECT_EQ(checking.count(), 2);
}

TEST(PermissionManagerTest, LiveCheckOutcomes) {
    struct Case {
        const char* name;
        bool accessibility;
        bool preflight;
        std::optional<int> displays;
        bool screenBefore;
        bool screenAfter;
        bool result;
        int probes;
    };
    const std::vector<Case> cases = {
        {"preflight confirms, no probe", true, true, std::nullopt, false, true, true, 0},
        {"probe lists a display", true, false, 2, false, true, true, 1},
        {"probe fails, turns it off", true, false, std::nullopt, true, false, false, 1},
        {"probe lists no display, keeps it", true, false, 0, true, true, true, 1},
        {"probe lists no display, stays off", true, false, 0, false, false, false, 1},
        {"accessibility missing", false, true, std::nullopt, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto probe = std::make_shared<FakePermissionProbe>();
        PermissionManager manager(probe);
        if (c.screenBefore) {
            probe->preflight = true;
            manager.refreshPermissionStatus();
        }
        probe->accessibility = c.accessibility;
        probe->preflight = c.preflight;
        probe->displays = c.displays;
        QFuture<bool> result = manager.checkLivePermissionStatus();
        ASSERT_TRUE(test::waitUntil([&] { return result.isFinished(); }, 5000));
        EXPECT_EQ(result.result(), c.result);
        EXPECT_EQ(manager.hasScreenRecordingPermission(), c.screenAfter);
        EXPECT_EQ(manager.hasAccessibilityPermission(), c.accessibility);
        EXPECT_EQ(probe->probes, c.probes);
        EXPECT_FALSE(manager.isCheckingLive());
    }
}

TEST(PermissionManagerTest, ManagerGoneBeforeTheCheckEndsCancelsTheFuture) {
    auto probe = std::make_shared<FakePermissionProbe>();
    probe->displays = 1;
    probe->hold();
    auto manager = std::make_unique<PermissionManager>(probe);
    QFuture<bool> result = manager->checkLivePermissionStatus();
    ASSERT_TRUE(test::waitUntil([&] { return probe->probes == 1; }, 2000));
    manager.reset();
    probe->release();
    ASSERT_TRUE(test::waitUntil([&] { return result.isFinished(); }, 5000));
    EXPECT_TRUE(result.isCanceled());
}

}  // namespace
}  // namespace veltrana

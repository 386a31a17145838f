/*
 * Drives PermissionManager against a fake platform and a clock that moves only when told, so
 * grants, revocations and timer ticks happen at chosen moments. Two kinds of check are covered: a
 * cheap one that reads the platform's quick answers, and a live one that falls back to a probe on
 * another thread when the screen capture preflight says no. A test usually sets the platform's
 * fields, makes the manager, changes the fields, triggers a check and then reads flags, signal
 * counts and the fake's counters. Polling repeats the cheap check every 1.2 s of fake time until
 * both permissions are there or it is stopped.
 */
#include "App/FakeTimerSource.h"
#include "App/PermissionManager.h"
#include "Platform/Permissions/FakePermissionPlatform.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana {
namespace {

// The manager gets the same platform and clock objects that the test holds, so a test can change
// answers and read counters while the manager is alive, and even after it is gone.
struct Fixture {
    std::shared_ptr<FakePermissionPlatform> platform = std::make_shared<FakePermissionPlatform>();
    std::shared_ptr<FakeTimerSource> clock = std::make_shared<FakeTimerSource>();

    // The constructor already runs a check, so fields set before this call decide the starting
    // flags, and later changes show only at the next check.
    std::unique_ptr<PermissionManager> make() { return std::make_unique<PermissionManager>(platform, clock); }
};

// Waits with the event loop running, because the probe's answer has to come back to this thread. A
// cancelled future also counts as finished, so read result() only where a cancel is ruled out.
bool finish(QFuture<bool>& future) {
    return test::waitUntil([&] { return future.isFinished(); }, 5000);
}

TEST(PermissionManagerTest, TheFirstCheckRunsAsTheManagerIsMade) {
    Fixture f;
    f.platform->accessibility = true;
    f.platform->preflight = true;
    auto manager = f.make();
    EXPECT_TRUE(manager->hasAccessibilityPermission());
    EXPECT_TRUE(manager->hasScreenRecordingPermission());
    EXPECT_FALSE(manager->isCheckingLive());
    EXPECT_FALSE(manager->didOpenScreenRecordingSettings());
    // Making the manager checks once but does not start polling.
    EXPECT_EQ(manager->pollingTask(), nullptr);
}

// One live check from a given state: its result, the flags after it and
// whether the probe ran. "screenBefore" is the flag the cheap check left.
TEST(PermissionManagerTest, LiveCheckOutcomes) {
    // In each row result is accessibility && screenAfter: the future answers for both permissions,
    // while screenAfter follows screen capture alone. For displays, 0 and absent differ: 0 is a
    // probe that worked but listed nothing and leaves the flag as it was, absent is a failed probe
    // and turns the flag off.
    struct Case {
        const char* name;
        bool screenBefore;
        bool accessibility;
        bool preflight;
        std::optional<int> displays;  // absent: the probe fails
        bool result;
        bool screenAfter;
        int probes;
    };
    const std::vector<Case> cases = {
        {"preflight confirms without a probe", false, true, true, std::nullopt, true, true, 0},
        {"preflight false, the probe lists a display", false, true, false, 2, true, true, 1},
        {"the probe fails", false, true, false, std::nullopt, false, false, 1},
        {"revoked: the probe turns it off", true, true, false, std::nullopt, false, false, 1},
        {"accessibility missing, screen confirmed", false, false, true, std::nullopt, false, true, 0},
        {"no display listed keeps it on", true, true, false, 0, true, true, 1},
        {"no display listed keeps it off", false, true, false, 0, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Seeds the starting flag through the constructor's own check. The row's real answers are
        // set only afterwards; otherwise the revoked row, which needs the flag on and the
        // preflight false, could not be reached.
        f.platform->preflight = c.screenBefore;
        auto manager = f.make();
        ASSERT_EQ(manager->hasScreenRecordingPermission(), c.screenBefore);
        f.platform->accessibility = c.accessibility;
        f.platform->preflight = c.preflight;
        f.platform->setProbeDisplays(c.displays);
        // Attached after the manager is made, so that changes from the first check are not
        // counted.
        QSignalSpy screen(manager.get(), &PermissionManager::hasScreenRecordingPermissionChanged);
        QSignalSpy checking(manager.get(), &PermissionManager::isCheckingLiveChanged);

        QFuture<bool> live = manager->checkLivePermissionStatus();
        // Without a probe there is nothing to wait for, so the future must be finished on return,
        // before any turn of the event loop.
        if (c.probes == 0) {
            EXPECT_TRUE(live.isFinished()) << "answered at once";
        }
        ASSERT_TRUE(finish(live));
        EXPECT_EQ(live.result(), c.result);
        EXPECT_EQ(manager->hasScreenRecordingPermission(), c.screenAfter);
        EXPECT_EQ(manager->hasAccessibilityPermission(), c.accessibility);
        EXPECT_EQ(f.platform->probes, c.probes);
        EXPECT_FALSE(manager->isCheckingLive());
        // Notifications only on change; the busy flag rises and falls once per probe.
        EXPECT_EQ(screen.count(), c.screenAfter != c.screenBefore ? 1 : 0);
        EXPECT_EQ(checking.count(), 2 * c.probes);
    }
}

TEST(PermissionManagerTest, TheCheapCheckTurnsScreenCaptureOnButNeverOff) {
    Fixture f;
    f.platform->preflight = true;
    auto manager = f.make();
    QSignalSpy screen(manager.get(), &PermissionManager::hasScreenRecordingPermissionChanged);
    QSignalSpy accessibility(manager.get(), &PermissionManager::hasAccessibilityPermissionChanged);
    // A false preflight is not enough to withdraw the permission; only a live check whose probe
    // fails does that, as in the revoked row above. Hence two refreshes leave the flag, the
    // signals and the probe count alone.
    f.platform->preflight = false;  // revoked while running
    manager->refreshPermissionStatus();
    manager->refreshPermissionStatus();
    EXPECT_TRUE(manager->hasScreenRecordingPermission());
    EXPECT_EQ(screen.count(), 0);
    EXPECT_EQ(accessibility.count(), 0);
    EXPECT_EQ(f.platform->probes, 0);
}

TEST(PermissionManagerTest, TheProbeRunsOffTheMainThreadWhileTheFlagIsUp) {
    Fixture f;
    f.platform->accessibility = true;
    f.platform->setProbeDisplays(1);
    // Keeps probes waiting until release(), which gives the test time to look at the state in
    // between. It must be set before the live checks start.
    f.platform->hold();
    auto manager = f.make();

    QFuture<bool> first = manager->checkLivePermissionStatus();
    // Overlapping calls are not merged: each starts a probe of its own, so two are waiting below,
    // and each future has to finish.
    QFuture<bool> second = manager->checkLivePermissionStatus();  // overlapping, e.g. the refresh button
    EXPECT_TRUE(manager->isCheckingLive());
    ASSERT_TRUE(test::waitUntil([&] { return f.platform->waitingProbes() == 2; }, 3000));
    // The zero timer can fire only if this thread is free. A probe run on the main thread would
    // block here and loopRan would stay false.
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });
    EXPECT_TRUE(test::waitUntil([&] { return loopRan; }, 2000));
    EXPECT_FALSE(first.isFinished());

    f.platform->release();
    ASSERT_TRUE(finish(first));
    ASSERT_TRUE(finish(second));
    EXPECT_TRUE(first.result());
    EXPECT_TRUE(manager->hasScreenRecordingPermission());
    EXPECT_FALSE(manager->isCheckingLive());
}

TEST(PermissionManagerTest, AManagerGoneBeforeTheProbeEndsCancelsTheFuture) {
    Fixture f;
    f.platform->setProbeDisplays(1);
    f.platform->hold();
    auto manager = f.make();
    QFuture<bool> live = manager->checkLivePermissionStatus();
    // The probe must be under way before the manager is destroyed; only then does its answer
    // arrive with nobody left to take it.
    ASSERT_TRUE(test::waitUntil([&] { return f.platform->waitingProbes() == 1; }, 3000));
    manager.reset();
    f.platform->release();
    ASSERT_TRUE(finish(live));
    // The future ends as cancelled rather than staying open, so code waiting on it is not stuck.
    // It carries no result to read.
    EXPECT_TRUE(live.isCanceled());
}

TEST(PermissionManagerTest, PollingChecksEveryInterval) {
    struct Case {
        const char* name;
        bool grantedAtStart;
        int startCalls;
        int pendingTimers;
    };
    const std::vector<Case> cases = {
        {"granted: one check, no timer", true, 1, 0},
        {"missing: one loop", false, 1, 1},
        {"two starts: still one loop", false, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.platform->accessibility = c.grantedAtStart;
        f.platform->preflight = c.grantedAtStart;
        auto manager = f.make();
        QSignalSpy handle(manager.get(), &PermissionManager::pollingTaskChanged);
        // The constructor has already added to this counter, so only the difference belongs to the
        // polling calls.
        const int before = f.platform->trustChecks;
        // Each start checks at once and sets a new handle, hence one trust check and one signal
        // per call. Two starts still leave one pending timer, because the second loop takes the
        // place of the first.
        for (int i = 0; i < c.startCalls; ++i) manager->startPermissionPolling();
        EXPECT_EQ(f.platform->trustChecks - before, c.startCalls);
        EXPECT_EQ(f.clock->pendingCount(), c.pendingTimers);
        EXPECT_EQ(handle.count(), c.startCalls);
        // With everything granted the handle is still set, but its task is already finished; a
        // non-null pollingTask() therefore does not mean that a loop is running.
        ASSERT_NE(manager->pollingTask(), nullptr);
        EXPECT_EQ(manager->pollingTask()->isFinished(), c.grantedAtStart);
    }
}

TEST(PermissionManagerTest, ALoopEndsOnceBothAreGrantedAndKeepsItsHandle) {
    Fixture f;
    auto manager = f.make();
    manager->startPermissionPolling();
    // Used below only while the manager still keeps this handle, that is before
    // stopPermissionPolling() clears it.
    const PermissionPollingTask* loop = manager->pollingTask();
    // Read after the start, whose immediate check is thus included. 1.1 s then adds nothing, and
    // the further 0.1 s completes the 1.2 s interval and adds one.
    int checks = f.platform->trustChecks;
    f.clock->advance(1.1);
    EXPECT_EQ(f.platform->trustChecks, checks) << "not before 1.2 s";
    f.clock->advance(0.1);
    EXPECT_EQ(f.platform->trustChecks, checks + 1);

    f.platform->accessibility = true;
    f.platform->preflight = true;
    // This tick finds both granted and sets no further timer. The finished handle stays in place
    // until an explicit stop.
    f.clock->advance(1.2);
    EXPECT_TRUE(manager->bothGranted());
    EXPECT_EQ(f.clock->pendingCount(), 0);
    EXPECT_EQ(manager->pollingTask(), loop);
    EXPECT_TRUE(loop->isFinished());

    QSignalSpy handle(manager.get(), &PermissionManager::pollingTaskChanged);
    manager->stopPermissionPolling();
    // The handle is already null here, so the second stop sends no signal and the count stays at
    // 1.
    manager->stopPermissionPolling();
    EXPECT_EQ(manager->pollingTask(), nullptr);
    EXPECT_EQ(handle.count(), 1);
}

TEST(PermissionManagerTest, StoppingEndsTheLoop) {
    Fixture f;
    auto manager = f.make();
    manager->startPermissionPolling();
    manager->stopPermissionPolling();
    const int checks = f.platform->trustChecks;
    // Long enough for four ticks (4 * 1.2 = 4.8 s) if the loop were still alive.
    f.clock->advance(5);
    EXPECT_EQ(f.platform->trustChecks, checks);
    EXPECT_EQ(f.clock->pendingCount(), 0);
}

TEST(PermissionManagerTest, AnObserverMayRestartPollingFromACheck) {
    Fixture f;
    auto manager = f.make();
    manager->startPermissionPolling();
    int restarts = 0;
    // The slot runs inside the check made by a timer tick, so the loop is replaced while its own
    // tick is still on the stack.
    QObject::connect(manager.get(), &PermissionManager::hasAccessibilityPermissionChanged, manager.get(),
                     [&] {
                         ++restarts;
                         manager->startPermissionPolling();
                     });
    f.platform->accessibility = true;
    f.clock->advance(1.2);
    // The restart checks again, but the flag is already on and no second signal follows, which
    // keeps the slot from calling itself without end. Screen capture is still missing, so polling
    // goes on, with one timer: the replaced loop must not add its own when the tick returns.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(f.clock->pendingCount(), 1);
}

TEST(PermissionManagerTest, ActivationProbesOnlyAfterAScreenRequestWhileMissing) {
    Fixture f;
    f.platform->accessibility = true;
    // A failing probe keeps screen capture missing, so the later activation still has a reason to
    // probe.
    f.platform->setProbeDisplays(std::nullopt);
    auto manager = f.make();
    // Screen capture is missing here too, but nobody has asked for it yet, so activation leaves
    // the probe alone.
    manager->refreshOnActivation();
    EXPECT_EQ(f.platform->probes, 0);

    QSignalSpy opened(manager.get(), &PermissionManager::didOpenScreenRecordingSettingsChanged);
    manager->requestScreenRecordingPermission();
    EXPECT_TRUE(manager->didOpenScreenRecordingSettings());
    EXPECT_EQ(f.platform->screenCaptureRequests, 1);
    EXPECT_NE(manager->pollingTask(), nullptr);
    // The request above has set didOpenScreenRecordingSettings, and with the permission still
    // missing this activation starts a probe. The busy flag is up as soon as the call returns.
    manager->refreshOnActivation();
    EXPECT_TRUE(manager->isCheckingLive());
    ASSERT_TRUE(test::waitUntil([&] { return !manager->isCheckingLive(); }, 3000));
    EXPECT_EQ(f.platform->probes, 1);

    // Granted now: activation only checks cheaply.
    f.platform->preflight = true;
    manager->refreshOnActivation();
    manager->requestScreenRecordingPermission();
    // The flag was already set by the first request, so the second one is no change and sends no
    // signal.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(f.platform->probes, 1);
}

TEST(PermissionManagerTest, TheAccessibilityRequestAsksAndPolls) {
    Fixture f;
    // Asking does not grant by itself, so the permission can only arrive through the polling that
    // the request starts.
    f.platform->accessibilityRequestGrants = false;
    auto manager = f.make();
    manager->requestAccessibilityPermission();
    EXPECT_EQ(f.platform->accessibilityRequests, 1);
    EXPECT_FALSE(manager->hasAccessibilityPermission()) << "the answer comes with a later check";
    ASSERT_NE(manager->pollingTask(), nullptr);
    f.platform->accessibility = true;
    f.clock->advance(1.2);
    EXPECT_TRUE(manager->hasAccessibilityPermission());
    EXPECT_FALSE(manager->didOpenScreenRecordingSettings());
}

// Availability is looked at before the platform's answers: a permission that is not available
// stays false even when the platform says yes. Asking for it neither reaches the platform nor
// starts polling, which would otherwise tick on for something that cannot be granted.
TEST(PermissionManagerTest, PermissionsNotAvailableStayFalseAndRequestsChangeNothing) {
    struct Case {
        const char* name;
        PermissionAvailability accessibility;
        PermissionAvailability screen;
        bool screenAfter;
    };
    const std::vector<Case> cases = {
        {"Wayland", PermissionAvailability::notX11Session, PermissionAvailability::notX11Session, false},
        {"no accessibility bus", PermissionAvailability::noAccessibilityBus,
         PermissionAvailability::available, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.platform->accessibilityAvailable = c.accessibility;
        f.platform->screenCaptureAvailable = c.screen;
        // What a broken platform might still answer must not count.
        f.platform->accessibility = true;
        f.platform->preflight = true;
        f.platform->setProbeDisplays(1);
        auto manager = f.make();
        QFuture<bool> live = manager->checkLivePermissionStatus();
        ASSERT_TRUE(finish(live));
        // False in the second row as well: screen capture is on there, but the result needs both
        // permissions.
        EXPECT_FALSE(live.result());
        manager->requestAccessibilityPermission();
        // The row with screen capture available does not ask, because the shared checks below
        // expect no request, no opened settings and no polling task.
        if (c.screen != PermissionAvailability::available) manager->requestScreenRecordingPermission();
        manager->refreshOnActivation();
        EXPECT_FALSE(manager->hasAccessibilityPermission());
        EXPECT_EQ(manager->hasScreenRecordingPermission(), c.screenAfter);
        EXPECT_EQ(f.platform->accessibilityRequests, 0);
        EXPECT_EQ(f.platform->screenCaptureRequests, 0);
        EXPECT_EQ(f.platform->probes, 0);
        EXPECT_FALSE(manager->didOpenScreenRecordingSettings());
        EXPECT_EQ(manager->pollingTask(), nullptr);
    }
}

}  // namespace
}  // namespace veltrana

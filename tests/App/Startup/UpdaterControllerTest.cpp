// The updater controller over a fake updater whose flag changes on another
// thread, before and after the controller is gone.
#include "TestSupport.h"

#include "App/UpdaterController.h"
#include "Platform/Updates/FakeUpdater.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace veltrana {
namespace {

TEST(UpdaterController, NotStartedMeansNoUpdaterAndNeverCheck) {
    auto updater = std::make_unique<FakeUpdater>(true);
    const auto counters = updater->counters();
    UpdaterController controller(false, std::move(updater));
    EXPECT_FALSE(controller.hasUpdater());
    EXPECT_FALSE(controller.canCheckForUpdates());
    controller.checkForUpdates();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller.canCheckForUpdates());
    EXPECT_EQ(counters->starts, 0);
    EXPECT_EQ(counters->checks, 0);

    // The platform's own updater: none, so the flag stays false.
    UpdaterController platform(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform.hasUpdater());
    EXPECT_FALSE(platform.canCheckForUpdates());
}

TEST(UpdaterController, FollowsTheFlagFromAnotherThread) {
    auto owned = std::make_unique<FakeUpdater>(true);
    FakeUpdater* updater = owned.get();
    const auto counters = updater->counters();
    auto controller = std::make_unique<UpdaterController>(true, std::move(owned));
    EXPECT_EQ(counters->starts, 1);
    EXPECT_TRUE(controller->canCheckForUpdates()) << "read at creation";
    QSignalSpy changes(controller.get(), &UpdaterController::canCheckForUpdatesChanged);
    QCoreApplication::processEvents();  // the initial notice: the same value, no change
    EXPECT_EQ(changes.count(), 0);

    struct Step {
        const char* what;
        std::function<void()> onThread;
        bool expected;
        int changes;
    };
    const Step steps[] = {
        {"turned off", [&] { updater->setCanCheckForUpdates(false); }, false, 1},
        {"off again: no notice", [&] { updater->setCanCheckForUpdates(false); }, false, 1},
        {"on", [&] { updater->setCanCheckForUpdates(true); }, true, 2},
        {"a notice without a value", [&] { updater->notifyWithoutValue(); }, false, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::thread worker(step.onThread);
        worker.join();
        EXPECT_TRUE(test::waitUntil([&] { return controller->canCheckForUpdates() == step.expected; }, 2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(changes.count(), step.changes);
    }
    controller->checkForUpdates();
    EXPECT_EQ(counters->checks, 1);

    // A change queued just before the controller goes is dropped, and the
    // observation ended with it.
    std::thread late([&] { updater->setCanCheckForUpdates(true); });
    late.join();
    controller.reset();
    EXPECT_EQ(counters->observers, 0);
    QCoreApplication::processEvents();  // the queued hand-over finds no controller
}

TEST(UpdaterController, ChangesRacingTheDestructionAreSafe) {
    for (int round = 0; round < 20; ++round) {
        auto owned = std::make_unique<FakeUpdater>(false);
        FakeUpdater* updater = owned.get();
        auto controller = std::make_unique<UpdaterController>(true, std::move(owned));
        std::atomic<bool> stop{false};
        std::thread flipper([&] {
            bool value = false;
            while (!stop) updater->setCanCheckForUpdates(value = !value);
        });
        QCoreApplication::processEvents();
        // The updater lives inside the controller: stop the thread first.
        stop = true;
        flipper.join();
        controller.reset();
        QCoreApplication::processEvents();
    }
    SUCCEED();
}

}  // namespace
}  // namespace veltrana

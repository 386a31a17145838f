/*
 * Checks a registry that remembers which object stands for which tour step and counts layout
 * revisions. While the registry is observing, a changed probe or overlay host asks for a revision;
 * the request is only noted at first, and the next turn of the event loop raises the counter once
 * for however many requests came in. Tests therefore turn the loop between asking and reading the
 * counter.
 */
#include "App/TourAnchorRegistry.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace veltrana {
namespace {

void turnEventLoop() {
    QCoreApplication::processEvents();
}

TEST(TourAnchorRegistryTest, ObservingNotifiesOnlyOnChange) {
    TourAnchorRegistry registry;
    EXPECT_FALSE(registry.isObserving());
    EXPECT_EQ(registry.layoutRevision(), 0);
    QSignalSpy observing(&registry, &TourAnchorRegistry::isObservingChanged);
    // Already false, so no signal. Of these three calls only the middle one changes the value.
    registry.setObserving(false);
    registry.setObserving(true);
    registry.setObserving(true);
    EXPECT_EQ(observing.count(), 1);
    // Goes through Qt's property system, which returns true only for a declared, writable
    // property. The change must signal just as the setter does.
    EXPECT_TRUE(registry.setProperty("isObserving", false));
    EXPECT_EQ(observing.count(), 2);
}

TEST(TourAnchorRegistryTest, RevisionsAreCoalescedUntilTheNextTurn) {
    TourAnchorRegistry registry;
    QSignalSpy revisions(&registry, &TourAnchorRegistry::layoutRevisionChanged);
    registry.scheduleRevision();
    registry.scheduleRevision();
    registry.scheduleRevision();
    EXPECT_TRUE(registry.revisionScheduled());
    EXPECT_EQ(registry.layoutRevision(), 0);
    turnEventLoop();
    EXPECT_EQ(registry.layoutRevision(), 1);
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_FALSE(registry.revisionScheduled());
    // The turn has cleared the pending mark, so a later request is not swallowed and gives a
    // second revision.
    registry.scheduleRevision();
    turnEventLoop();
    EXPECT_EQ(registry.layoutRevision(), 2);
}

TEST(TourAnchorRegistryTest, ProbesAskForRevisionsOnlyWhileObservingAndOnlyOnChange) {
    TourAnchorRegistry registry;
    QObject sidebar;
    QObject other;
    registry.registerProbe(&sidebar, InteractiveTourStep::sidebar);
    EXPECT_FALSE(registry.revisionScheduled());
    EXPECT_EQ(registry.probe(InteractiveTourStep::sidebar), &sidebar);

    registry.setObserving(true);
    registry.registerProbe(&sidebar, InteractiveTourStep::sidebar);
    EXPECT_FALSE(registry.revisionScheduled());
    // Only the registered object can remove itself. Otherwise an old view that unregisters late
    // would take away the probe that has replaced it.
    registry.unregisterProbe(&other, InteractiveTourStep::sidebar);
    EXPECT_FALSE(registry.revisionScheduled());
    EXPECT_EQ(registry.probe(InteractiveTourStep::sidebar), &sidebar);

    registry.registerProbe(&other, InteractiveTourStep::sidebar);
    EXPECT_TRUE(registry.revisionScheduled());
    turnEventLoop();
    registry.unregisterProbe(&other, InteractiveTourStep::sidebar);
    EXPECT_EQ(registry.probe(InteractiveTourStep::sidebar), nullptr);
    registry.setOverlayHost(&sidebar);
    registry.setOverlayHost(&sidebar);
    turnEventLoop();
    // The replaced probe gave revision 1. The removal and the new overlay host share one turn and
    // give revision 2; setting the same host again adds nothing.
    EXPECT_EQ(registry.layoutRevision(), 2);

    {
        QObject gone;
        registry.registerProbe(&gone, InteractiveTourStep::canvas);
    }
    // The object was destroyed without unregistering, and the lookup must give null, not a
    // dangling pointer.
    EXPECT_EQ(registry.probe(InteractiveTourStep::canvas), nullptr);
}

TEST(TourAnchorRegistryTest, PendingRevisionDiesWithTheRegistry) {
    auto registry = std::make_unique<TourAnchorRegistry>();
    registry->scheduleRevision();
    registry.reset();
    turnEventLoop();  // must not touch the freed registry
    SUCCEED();
}

}  // namespace
}  // namespace veltrana

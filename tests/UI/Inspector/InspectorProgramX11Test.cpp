// The real program on a temporary home, in Chinese: the demo loaded from the
// welcome page, then the inspector's controls found through the
// accessibility bus by their names and used with real pointer input; what
// they wrote is read back from disk.
#include "AtspiDriver.h"
#include "ProgramTestSupport.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

using test::readOnlyManifest;
using test::xdotool;

// Presses at `from`, moves to `to` in small steps as a hand would, releases.
bool drag(QPoint from, QPoint to) {
    if (!xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())})) return false;
    QThread::msleep(150);
    if (!xdotool({"mousedown", "1"})) return false;
    for (int i = 1; i <= 16; ++i) {
        const QPoint p = from + (to - from) * i / 16;
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(40);
    }
    QThread::msleep(150);
    return xdotool({"mouseup", "1"});
}

TEST(InspectorProgram, BadgeToggleRingChoiceRingDragAndOneUndo) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());

    const auto demo = driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000);
    ASSERT_TRUE(demo) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*demo));
    std::optional<TutorialDocument> saved;
    const auto firstStep = [&](const std::function<bool(const TutorialStep&)>& holds) {
        return test::waitUntil(
            [&] {
                saved = readOnlyManifest(projects);
                return saved && saved->steps.size() == 3 && holds(saved->steps[0]);
            },
            20000);
    };
    ASSERT_TRUE(firstStep([](const TutorialStep&) { return true; })) << "no three-step manifest";
    const TutorialStep before = saved->steps[0];
    ASSERT_TRUE(before.annotation.showStepBadge);
    ASSERT_EQ(before.annotation.highlightShape, HighlightShape::smartContour);

    // "显示步骤序号" off.
    const auto badge = driver.waitFor(QStringLiteral("check box"), QStringLiteral("显示步骤序号"), 20000);
    ASSERT_TRUE(badge) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*badge));
    ASSERT_TRUE(firstStep([](const TutorialStep& s) { return !s.annotation.showStepBadge; }))
        << "the badge stayed on";

    // "经典红圈": the circle on disk and the ring slider appears.
    const auto circle = driver.waitFor(QString(), QStringLiteral("经典红圈"));
    ASSERT_TRUE(circle) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*circle));
    ASSERT_TRUE(firstStep([](const TutorialStep& s) {
        return s.annotation.highlightShape == HighlightShape::circle;
    })) << "the shape stayed a contour";
    const auto ring = driver.waitFor(QStringLiteral("slider"), QStringLiteral("红圈尺寸"));
    ASSERT_TRUE(ring) << driver.describeTree().toStdString();

    // Dragging it changes the ratio on disk (the slider's handle starts
    // near its low end: 0.032 on 0.018 ... 0.065).
    const QRect track = ring->extents;
    ASSERT_GT(track.width(), 100);
    const QPoint handle(track.left() + int(track.width() * (0.032 - 0.018) / (0.065 - 0.018)),
                        track.center().y());
    ASSERT_TRUE(drag(handle, QPoint(track.right() - track.width() / 5, track.center().y())));
    ASSERT_TRUE(firstStep([](const TutorialStep& s) { return s.annotation.ringRadiusRatio > 0.045; }))
        << "ratio on disk: " << (saved ? saved->steps[0].annotation.ringRadiusRatio : -1);

    // One undo: the contour again and the former ratio (the drag itself added none).
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+z")));
    const auto restored = [&] {
        return firstStep([&](const TutorialStep& s) {
            return s.annotation.highlightShape == HighlightShape::smartContour &&
                   s.annotation.ringRadiusRatio == before.annotation.ringRadiusRatio;
        });
    };
    if (!restored()) {
        // Without a Ctrl+Z binding in the window, the toolbar's undo.
        const auto undo = driver.waitFor(QString(), QStringLiteral("撤销（Ctrl+Z）"));
        ASSERT_TRUE(undo) << driver.describeTree().toStdString();
        ASSERT_TRUE(AtspiDriver::clickCentre(*undo));
        ASSERT_TRUE(restored()) << "one undo did not restore the contour and the ratio";
    }
    EXPECT_FALSE(saved->steps[0].annotation.showStepBadge) << "the badge change is an earlier undo step";
}

}  // namespace
}  // namespace veltrana

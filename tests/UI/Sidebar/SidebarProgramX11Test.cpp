// The real program on a temporary home holding a three-step project, in
// Chinese: its step cards found through the accessibility bus, a card
// dragged with real pointer input over the next two, the step order read
// back from disk, one undo, and a title typed into the title field.
#include "AtspiDriver.h"
#include "ProgramTestSupport.h"
#include "LargeProject.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AtspiDriver;

using test::RunningProgram;

using test::xdotool;

// Presses at `from`, moves the pointer in small steps through `via` and
// releases at the last point, as a hand would.
bool dragThrough(QPoint from, const std::vector<QPoint>& via) {
    if (!xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())})) return false;
    QThread::msleep(150);
    if (!xdotool({"mousedown", "1"})) return false;
    QPoint at = from;
    for (const QPoint& target : via) {
        for (int i = 1; i <= 12; ++i) {
            const QPoint p = at + (target - at) * i / 12;
            xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
            QThread::msleep(40);
        }
        at = target;
        QThread::msleep(250);
    }
    return xdotool({"mouseup", "1"});
}

std::vector<QString> titlesOnDisk(const DocumentStore& store) {
    std::vector<QString> titles;
    try {
        for (const TutorialStep& step : store.loadManifest().steps) titles.push_back(step.title);
    } catch (...) {
    }
    return titles;
}

TEST(SidebarProgram, DragACardOverTheNextTwoThenUndoThenTypeATitle) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");
    ASSERT_TRUE(QDir().mkpath(projects));
    const DocumentStore store = test::writeLargeProject(projects, 3);
    const std::vector<QString> original = titlesOnDisk(store);
    ASSERT_EQ(original.size(), 3u);

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());

    // The cards are named by their number and title.
    std::vector<AtspiDriver::Element> cards;
    for (int i = 0; i < 3; ++i) {
        const auto card =
            driver.waitFor(QString(), QStringLiteral("%1 %2").arg(i + 1).arg(original[i]), 30000);
        ASSERT_TRUE(card) << driver.describeTree().toStdString();
        cards.push_back(*card);
    }
    // Card 1 pressed, moved over cards 2 and 3, released: 2, 3, 1.
    const auto centre = [](const AtspiDriver::Element& e) { return e.extents.center(); };
    ASSERT_TRUE(dragThrough(centre(cards[0]), {centre(cards[1]), centre(cards[2])}));
    const std::vector<QString> moved{original[1], original[2], original[0]};
    ASSERT_TRUE(test::waitUntil([&] { return titlesOnDisk(store) == moved; }, 20000))
        << "order on disk: " << titlesOnDisk(store).size() << " steps";

    // One undo restores the order from before the drag (the toolbar's undo:
    // the program binds no Ctrl+Z of its own yet).
    const auto undo = driver.waitFor(QString(), QStringLiteral("撤销（Ctrl+Z）"), 15000);
    ASSERT_TRUE(undo) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*undo));
    ASSERT_TRUE(test::waitUntil([&] { return titlesOnDisk(store) == original; }, 20000));

    // A title typed into the title field reaches the manifest.
    const auto field = driver.waitFor(QString(), QStringLiteral("输入教程标题…"), 15000);
    ASSERT_TRUE(field) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*field));
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(xdotool({"type", "--delay", "40", "Sidebar guide"}));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            try {
                return store.loadManifest().title == QStringLiteral("Sidebar guide");
            } catch (...) {
                return false;
            }
        },
        20000));
}

}  // namespace
}  // namespace veltrana

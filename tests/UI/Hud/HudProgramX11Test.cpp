// A whole recording in the real program on a fresh home, with another
// program (one window of one colour filling the display, so every capture
// region is the whole display): the hot key starts, the main window hides and
// the HUD stays on screen; clicks on the other program, beside the HUD, on
// its buttons and just outside its edge; the count read through the
// accessibility bus after each; the flushed manifest and every step's
// screenshot, which never shows the HUD.
#include "AtspiDriver.h"
#include "HudX11Probe.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "X11ScreenGrab.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace veltrana {
namespace {

namespace x = test::hudx11;
using test::AtspiDriver;
using test::RunningProgram;

// The opaque alpha byte matters: rootPixel() builds its result with qRgb(), which sets alpha to
// 0xFF, so whole values can be compared. The channels are 46, 125 and 107. Comparisons that must
// leave alpha out mask both sides with 0xFFFFFF.
constexpr QRgb kColour = 0xFF2E7D6B;

// Returns the first manifest found under the root that loads and has at least one step. The folder
// is written only on success, so a caller that polls keeps its old value until then.
std::optional<TutorialDocument> readManifestWithSteps(const QString& projectsRoot, QString* folder) {
    QDirIterator it(projectsRoot, {QStringLiteral("manifest.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString manifest = it.next();
        // A manifest that can't be loaded counts as not there yet. The search goes on to the next
        // one, and the polling caller tries again later.
        try {
            TutorialDocument document = DocumentStore(QFileInfo(manifest).absolutePath()).loadManifest();
            if (document.steps.empty()) continue;
            if (folder) *folder = QFileInfo(manifest).absolutePath();
            return document;
        } catch (...) {
        }
    }
    return std::nullopt;
}

QString countName(int steps) {
    return QString::fromUtf8("%1 步").arg(steps);
}

// Screen coordinates. If the pointer can't be moved, the button is not pressed, so no click lands
// at the old position.
bool click(QPoint point) {
    return x::xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())}) &&
           x::xdotool({"click", "1"});
}

TEST(HudProgram, ARecordingDrivenFromTheHudNeverPhotographsIt) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");

    // Declared after the home, so it is destroyed before the temporary folder is removed.
    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000))
        << driver.describeTree().toStdString();

    // The other program, over the whole display. It never takes the focus:
    // openbox stacks a focused undecorated window that fills the monitor
    // ("old-school full screen") above windows kept above, the HUD too.
    const QRect screen = x::workArea();
    QProcess colour;
    // The colour goes over as bare hex without alpha, "2e7d6b". The 1600 x 1000 size is also what
    // the screen grab and the scaling of the screenshots below count on.
    colour.start(
        QStringLiteral(VELTRANA_COLOUR_WINDOW),
        {"0", "0", "1600", "1000", QString::number(kColour & 0xFFFFFF, 16), "colour-app", "nofocus"});
    ASSERT_TRUE(colour.waitForStarted(5000));
    // A started process has not necessarily painted. The HUD is later detected as a pixel that is
    // not this colour, so the colour has to be on screen first.
    ASSERT_TRUE(test::waitUntil([&] { return x::rootPixel(QPoint(800, 300)) == kColour; }, 10000));
    QThread::msleep(500);

    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
    const auto finish =
        driver.waitFor(QStringLiteral("push button"), QString::fromUtf8("完成 Ctrl+Shift+R"), 20000);
    ASSERT_TRUE(finish) << driver.describeTree().toStdString();
    EXPECT_TRUE(driver.waitFor(QStringLiteral("label"), countName(0), 5000));
    EXPECT_TRUE(test::waitUntil(
        [&] {
            return driver.findAll(QStringLiteral("push button"), QStringLiteral("先看 3 步演示")).empty();
        },
        10000))
        << "the main window stayed";

    // Worked out from the work area, not asked of the window: 560 x 56, centred, 32 px above the
    // bottom edge. A work area of 1600 x 1000 at the origin gives left 520, top 912, right 1079,
    // bottom 967. The clicks near the edge and the final pixel check both rest on this rectangle,
    // so it must follow the HUD's real placement.
    const QRect hud(screen.x() + screen.width() / 2 - 280, screen.y() + screen.height() - 88, 560, 56);
    // Probes 7 px below the HUD's top edge, in the middle: (799, 919) in the example above.
    const bool hudShows =
        test::waitUntil([&] { return x::rootPixel(hud.center() + QPoint(0, -20)) != kColour; }, 10000);
    test::saveArtifact(test::grabScreenRect(QRect(0, 0, 1600, 1000)), "ui-hud-program", "screen-recording");
    ASSERT_TRUE(hudShows) << "the HUD is not on screen; finish at " << finish->extents.x() << ","
                          << finish->extents.y();

    // Looks the button up afresh at each call. On failure it returns a null point for the caller
    // to test, because ASSERT macros can't be used in a lambda that returns a value.
    const auto button = [&](const char* name) {
        const auto found = driver.waitFor(QStringLiteral("push button"), QString::fromUtf8(name), 5000);
        EXPECT_TRUE(found) << name << ": " << driver.describeTree().toStdString();
        return found ? found->extents.center() : QPoint();
    };
    // The count shows `steps` and keeps showing it (a late capture would change it).
    const auto countIs = [&](int steps) {
        if (!test::waitUntil(
                [&] { return !driver.findAll(QStringLiteral("label"), countName(steps)).empty(); }, 20000))
            return false;
        // This second look is the real test for clicks that must not count: the old number is
        // already on display, so the wait above passes at once and only a change during this pause
        // shows a wrong capture.
        QThread::msleep(1200);
        return !driver.findAll(QStringLiteral("label"), countName(steps)).empty();
    };
    // The target is a function so that a button is searched for only when its turn comes, after
    // the earlier actions have changed the HUD. No count means the number is not checked after
    // that action.
    struct Action {
        const char* what;
        std::function<QPoint()> where;
        std::optional<int> count;
    };
    // The order matters, since each count builds on the one before: three captures give 3, the
    // paused click leaves 3, undo gives 2, the click at the edge leaves 2 and the last one gives
    // 3. That final 3 is the number of steps expected on disk, so a new row must keep both in
    // agreement.
    const Action actions[] = {
        {"the other program", [] { return QPoint(300, 300); }, 1},
        {"the other program again", [] { return QPoint(1200, 400); }, 2},
        {"10 px above the HUD", [&] { return QPoint(hud.center().x(), hud.top() - 10); }, 3},
        {"pause", [&] { return button("暂停记录（Ctrl+Shift+P）"); }, std::nullopt},
        {"the other program while paused", [] { return QPoint(700, 200); }, 3},
        {"resume", [&] { return button("继续记录（Ctrl+Shift+P）"); }, std::nullopt},
        {"undo", [&] { return button("撤销上一步"); }, 2},
        {"3 px outside the HUD's edge", [&] { return QPoint(hud.right() + 3, hud.center().y()); }, 2},
        {"the other program once more", [] { return QPoint(500, 600); }, 3},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        const QPoint at = action.where();
        ASSERT_FALSE(at.isNull());
        QThread::msleep(400);
        ASSERT_TRUE(click(at));
        if (action.count) {
            EXPECT_TRUE(countIs(*action.count)) << driver.describeTree().toStdString();
        } else {
            // With no number to wait for, a fixed pause gives the button's effect time to set in
            // before the next click.
            QThread::msleep(600);
        }
    }
    ASSERT_TRUE(click(button("完成 Ctrl+Shift+R")));
    // Either sign of the main window will do: a brief look for the demo button, then a long wait
    // for the export control.
    EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 1) ||
                driver.waitFor(QString(), QStringLiteral("导出"), 20000))
        << "the main window did not come back";

    QString folder;
    std::optional<TutorialDocument> saved;
    // Saving may lag behind the finish click, so the disk is polled. Each try replaces the
    // document and, when one is found, the folder, so both belong to the same successful read
    // afterwards.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            saved = readManifestWithSteps(projects, &folder);
            return saved && saved->steps.size() == 3;
        },
        20000))
        << "steps on disk: " << (saved ? saved->steps.size() : 0);
    const DocumentStore store(folder);
    int index = 0;
    for (const TutorialStep& step : saved->steps) {
        SCOPED_TRACE(index);
        const auto path = store.imageURL(step.imageFileName);
        ASSERT_TRUE(path);
        const QImage image(*path);
        ASSERT_FALSE(image.isNull()) << path->toStdString();
        test::saveArtifact(image, "ui-hud-program", QStringLiteral("step-%1").arg(++index));
        // Maps screen coordinates to image pixels for any capture resolution: an image 3200 px
        // wide gives 2.0 and moves the left edge from 520 to 1040. One factor serves both axes.
        const double scale = image.width() / 1600.0;
        const QRect inImage(QPoint(int(hud.left() * scale), int(hud.top() * scale)),
                            QPoint(int(hud.right() * scale), int(hud.bottom() * scale)));
        // The other program is a single flat colour, so one differing pixel inside the HUD's
        // rectangle is enough to fail.
        int other = 0;
        for (int y = inImage.top(); y <= inImage.bottom(); ++y)
            for (int x0 = inImage.left(); x0 <= inImage.right(); ++x0)
                if ((image.pixel(x0, y) & 0xFFFFFF) != (kColour & 0xFFFFFF)) ++other;
        EXPECT_EQ(other, 0) << "the HUD is in the screenshot";
    }
    colour.kill();
    colour.waitForFinished(5000);
}

}  // namespace
}  // namespace veltrana

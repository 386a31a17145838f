// The canvas in the real program, driven through the accessibility bus with
// real input: the demo tutorial, the next step from the caption bar, a typed
// title, a zoom step; what the screen shows over the stage and what is on
// disk after a SIGTERM.
#include "AtspiDriver.h"
#include "ProgramTestSupport.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "X11ScreenGrab.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace veltrana {
namespace {

using test::AtspiDriver;

using SavedProject = test::SavedProgramProject;
using test::readOnlyProject;
using test::xdotool;

// Mean absolute difference per channel (0 ... 255) of two images of one size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

bool typeText(const QString& text) {
    return xdotool({"type", "--delay", "40", text});
}

// Opens the demo from the welcome page and waits for the element `name`
// (clicked again should the first click land before the window has settled
// on the screen); none when it never shows.
std::optional<AtspiDriver::Element> openDemoAndWaitFor(AtspiDriver& driver, const QString& role,
                                                       const QString& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto demo =
            driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000);
        if (!demo || !AtspiDriver::clickCentre(*demo)) return std::nullopt;
        if (auto found = driver.waitFor(role, name, 15000)) return found;
    }
    return std::nullopt;
}

TEST(CanvasProgram, NextStepTypedTitleAndZoomInTheRealWindow) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("HOME", home.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("LANGUAGE", "zh_CN");
    environment.insert("LANG", "zh_CN.UTF-8");
    environment.remove("LC_ALL");
    environment.remove("VELTRANA_LOCAL_MODEL_URL");
    // This user has seen the tour: its first-start prompt would cover the window.
    ASSERT_TRUE(QDir().mkpath(home.filePath("config/Veltrana")));
    QFile seen(home.filePath("config/Veltrana/com.veltrana.Veltrana.json"));
    ASSERT_TRUE(seen.open(QIODevice::WriteOnly));
    seen.write(R"({"com.veltrana.hasSeenInteractiveTour.v1": true})");
    seen.close();
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(VELTRANA_EXECUTABLE, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto stop = qScopeGuard([&] {
        if (program.state() == QProcess::NotRunning) return;
        program.kill();
        program.waitForFinished(5000);
    });
    AtspiDriver driver(program.processId());

    // The demo, up to the caption bar's next button.
    const std::optional<AtspiDriver::Element> next =
        openDemoAndWaitFor(driver, QStringLiteral("push button"), QStringLiteral("下一步（Alt+↓）"));
    ASSERT_TRUE(next) << "program " << (program.state() == QProcess::Running ? "running" : "ended") << "\n"
                      << driver.describeTree().toStdString();
    ASSERT_TRUE(driver.waitFor(QString(), QStringLiteral("1 / 3"), 10000));
    ASSERT_TRUE(AtspiDriver::clickCentre(*next));
    ASSERT_TRUE(driver.waitFor(QString(), QStringLiteral("2 / 3"), 10000))
        << driver.describeTree().toStdString();

    // A typed title.
    const auto title = driver.waitFor(QStringLiteral("text"), QStringLiteral("输入这一步的操作标题…"), 10000);
    ASSERT_TRUE(title) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*title));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(typeText(QStringLiteral("Open the export sheet")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));

    // Zoom in from the dock: "125%".
    const auto zoomIn =
        driver.waitFor(QStringLiteral("push button"), QStringLiteral("放大（Ctrl++ 或双指张开）"), 10000);
    ASSERT_TRUE(zoomIn) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*zoomIn));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("125%"), 10000))
        << driver.describeTree().toStdString();

    // The screen over the stage shows step 2's screenshot, not its neighbours'.
    std::optional<SavedProject> saved;
    ASSERT_TRUE(test::waitUntil([&] { return (saved = readOnlyProject(projects)).has_value(); }, 20000));
    // The stage is named for a screen reader by its step's number.
    const auto stage = driver.waitFor(QString(), QStringLiteral("第 2 步截图"), 10000);
    ASSERT_TRUE(stage) << driver.describeTree().toStdString();
    QThread::msleep(600);  // the last paint reaches the screen
    const QRect visible = stage->extents.intersected(QRect(0, 0, 1600, 1000));
    // The middle of what is visible of the stage, in the stage's own fractions.
    const QRect probe = visible.adjusted(visible.width() / 6, visible.height() / 6, -visible.width() / 6,
                                         -visible.height() / 6);
    const QImage screen = test::grabScreenRect(probe);
    ASSERT_FALSE(screen.isNull());
    test::saveArtifact(screen, "ui-canvas-x11", "stage-step2-125");
    double differences[3] = {};
    const DocumentStore store(saved->folder);
    for (int i = 0; i < 3; ++i) {
        const QImage raw = store.loadImage(saved->document.steps[static_cast<std::size_t>(i)].imageFileName);
        ASSERT_FALSE(raw.isNull());
        const QImage onStage =
            raw.scaled(stage->extents.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage part = onStage.copy(probe.translated(-stage->extents.topLeft()));
        differences[i] = meanDifference(part, screen);
    }
    EXPECT_LT(differences[1], differences[0])
        << differences[0] << " " << differences[1] << " " << differences[2];
    EXPECT_LT(differences[1], differences[2]);
    EXPECT_LT(differences[1], 40.0) << differences[0] << " " << differences[1] << " " << differences[2];

    // A SIGTERM: the typed title is on disk.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    saved = readOnlyProject(projects);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->document.steps[1].title, QStringLiteral("Open the export sheet"));
}

TEST(CanvasProgram, RedactionDraggedAcrossTheStageAndCtrlWheelZoom) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");
    // The first-start tour prompt holds the canvas's zoom back while it is up:
    // the program starts as a user who has seen the tour.
    test::RunningProgram running(VELTRANA_EXECUTABLE, home);
    QProcess& program = running.process;
    ASSERT_TRUE(program.waitForStarted(10000));
    AtspiDriver driver(program.processId());

    const std::optional<AtspiDriver::Element> stage =
        openDemoAndWaitFor(driver, QString(), QStringLiteral("第 1 步截图"));
    ASSERT_TRUE(stage) << driver.describeTree().toStdString();
    const auto tool = driver.waitFor(QString(), QStringLiteral("打码"), 10000);
    ASSERT_TRUE(tool) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*tool));
    QThread::msleep(400);  // the stage moves down for the mode hint
    const QRect extents = AtspiDriver::extentsOf(*stage).value_or(stage->extents);
    ASSERT_FALSE(extents.isEmpty());

    // A drag from 20 %, 25 % to 45 %, 40 % of the stage, in small moves.
    const QPoint from(extents.left() + extents.width() * 20 / 100,
                      extents.top() + extents.height() * 25 / 100);
    const QPoint to(extents.left() + extents.width() * 45 / 100, extents.top() + extents.height() * 40 / 100);
    QStringList arguments{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                          "mousedown", "1"};
    for (int i = 1; i <= 10; ++i) {
        const QPoint at = from + (to - from) * i / 10;
        arguments << "mousemove"
                  << "--sync" << QString::number(at.x()) << QString::number(at.y()) << "sleep"
                  << "0.03";
    }
    arguments << "mouseup"
              << "1";
    ASSERT_TRUE(xdotool(arguments));

    // Ctrl+wheel over the stage: one notch in.
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(extents.center().x()),
                            QString::number(extents.center().y() + 3), "keydown", "ctrl", "click", "4",
                            "keyup", "ctrl"}));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("110%"), 10000))
        << driver.describeTree().toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    const std::optional<SavedProject> saved = readOnlyProject(projects);
    ASSERT_TRUE(saved);
    std::optional<RedactionRegion> manual;
    for (const RedactionRegion& region : saved->document.steps[0].redactions)
        if (region.category == RedactionCategory::manual) manual = region;
    ASSERT_TRUE(manual);
    const NormalizedRect r = manual->rect;
    const double w = extents.width();
    const double h = extents.height();
    EXPECT_NEAR(r.x * w, from.x() - extents.left(), 2.0);
    EXPECT_NEAR(r.y * h, from.y() - extents.top(), 2.0);
    EXPECT_NEAR((r.x + r.width) * w, to.x() - extents.left(), 2.0);
    EXPECT_NEAR((r.y + r.height) * h, to.y() - extents.top(), 2.0);
}

// Step 2 of the demo: the redaction box found through the accessibility bus,
// selected by a click and resized by its bottom-right handle; a note added
// with the "文字" tool and typed in place; double-clicked and typed on.
TEST(CanvasProgram, RedactionBoxResizedAndANoteTypedInPlace) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");
    test::RunningProgram running(VELTRANA_EXECUTABLE, home);
    QProcess& program = running.process;
    ASSERT_TRUE(program.waitForStarted(10000));
    AtspiDriver driver(program.processId());

    const std::optional<AtspiDriver::Element> next =
        openDemoAndWaitFor(driver, QStringLiteral("push button"), QStringLiteral("下一步（Alt+↓）"));
    ASSERT_TRUE(next) << driver.describeTree().toStdString();
    ASSERT_TRUE(driver.waitFor(QString(), QStringLiteral("1 / 3"), 10000));
    ASSERT_TRUE(AtspiDriver::clickCentre(*next));
    const auto stage = driver.waitFor(QString(), QStringLiteral("第 2 步截图"), 15000);
    ASSERT_TRUE(stage) << driver.describeTree().toStdString();
    std::optional<SavedProject> saved;
    ASSERT_TRUE(test::waitUntil([&] { return (saved = readOnlyProject(projects)).has_value(); }, 20000));
    const NormalizedRect before = saved->document.steps[1].redactions.at(0).rect;

    // The box, by its name; a click selects it and shows its handles.
    const auto box = driver.waitFor(QStringLiteral("push button"), QStringLiteral("打码框 1"), 15000);
    ASSERT_TRUE(box) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::click(box->extents.topLeft() +
                                   QPoint(box->extents.width() / 4, box->extents.height() / 2)));
    ASSERT_TRUE(
        driver.waitFor(QStringLiteral("push button"), QStringLiteral("删除此打码框（Delete）"), 10000))
        << driver.describeTree().toStdString();
    const QRect boxNow = AtspiDriver::extentsOf(*box).value_or(box->extents);
    const QPoint corner = boxNow.bottomRight();
    QStringList arguments{"mousemove", "--sync", QString::number(corner.x()), QString::number(corner.y()),
                          "mousedown", "1"};
    for (int i = 1; i <= 8; ++i)
        arguments << "mousemove"
                  << "--sync" << QString::number(corner.x() + 5 * i) << QString::number(corner.y() + 4 * i)
                  << "sleep"
                  << "0.03";
    arguments << "mouseup"
              << "1";
    ASSERT_TRUE(xdotool(arguments));

    // A note with the "文字" tool, typed in place.
    const auto tool = driver.waitFor(QString(), QStringLiteral("文字"), 10000);
    ASSERT_TRUE(tool) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*tool));
    QThread::msleep(400);  // the stage moves down for the mode hint
    const QRect extents = AtspiDriver::extentsOf(*stage).value_or(stage->extents);
    ASSERT_TRUE(AtspiDriver::click(
        QPoint(extents.left() + extents.width() * 15 / 100, extents.top() + extents.height() * 22 / 100)));
    QThread::msleep(400);
    ASSERT_TRUE(typeText(QStringLiteral("Hello")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
    const auto bubble = driver.waitFor(QStringLiteral("push button"), QStringLiteral("Hello"), 10000);
    ASSERT_TRUE(bubble) << driver.describeTree().toStdString();

    // A double-click edits it again, the caret at the end.
    const QPoint inside(bubble->extents.left() + 6, bubble->extents.center().y());
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(inside.x()), QString::number(inside.y()),
                            "click", "--repeat", "2", "--delay", "80", "1"}));
    QThread::msleep(400);
    ASSERT_TRUE(typeText(QStringLiteral(" world")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("Hello world"), 10000))
        << driver.describeTree().toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    saved = readOnlyProject(projects);
    ASSERT_TRUE(saved);
    const TutorialStep& step = saved->document.steps[1];
    ASSERT_EQ(step.redactions.size(), 1U);
    const NormalizedRect after = step.redactions[0].rect;
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
    EXPECT_GT(after.width, before.width + 20.0 / extents.width());
    EXPECT_GT(after.height, before.height + 15.0 / extents.height());
    bool typed = false;
    for (const TextNoteAnnotation& note : step.notes)
        typed = typed || note.text == QStringLiteral("Hello world");
    EXPECT_TRUE(typed);
}

}  // namespace
}  // namespace veltrana

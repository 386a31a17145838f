// The real program on a temporary home holding the demo project, whose first
// step gets the demo's note and a masked key box, in Chinese: the overview's
// summary rows open the redaction and note panels; the masked box offers no
// text search; a style choice and typed text reach the manifest; one undo
// restores the note's text on disk.
#include "AppStateHarness.h"
#include "AtspiDriver.h"
#include "DemoProject.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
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

bool copyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(source, target)) return false;
    }
    return true;
}

std::optional<TutorialStep> firstStepOnDisk(const DocumentStore& store) {
    try {
        const TutorialDocument document = store.loadManifest();
        if (!document.steps.empty()) return document.steps.front();
    } catch (...) {
    }
    return std::nullopt;
}

TEST(InspectorPanelsProgram, MaskedBoxStyleAndNoteTextThroughTheSummaryRows) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");
    ASSERT_TRUE(QDir().mkpath(projects));

    // The demo, made by the application state, copied into the program's
    // projects folder; its first step gets the demo's note and a key box that
    // keeps only the masked form of the key.
    test::AppStateHarness harness;
    const test::DemoProject demo = test::loadDemoProject(harness);
    const QString folder = projects + QLatin1Char('/') + QFileInfo(demo.store.projectURL()).fileName();
    ASSERT_TRUE(copyFolder(demo.store.projectURL(), folder));
    const DocumentStore store(folder);
    TutorialDocument document = store.loadManifest();
    ASSERT_GE(document.steps.size(), 2u);
    ASSERT_FALSE(document.steps[1].notes.empty()) << "the demo's note";
    TutorialStep& first = document.steps.front();
    ASSERT_FALSE(first.isTextOnly());
    first.redactions = {RedactionRegion{QUuid::createUuid(), NormalizedRect{0.2, 0.3, 0.3, 0.06},
                                        RedactionCategory::apiKey, RedactionStyle::pixelate, true,
                                        QStringLiteral("••••F456")}};
    first.notes = {document.steps[1].notes.front()};
    first.notes.front().id = QUuid::createUuid();
    const QString demoNote = first.notes.front().text;
    store.saveManifest(document);

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());

    // The overview's summary row opens the redaction panel.
    const auto row = driver.waitFor(QStringLiteral("push button"), QStringLiteral("隐私打码"), 30000);
    ASSERT_TRUE(row) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*row));
    const auto copy = driver.waitFor(QString(), QStringLiteral("按固定坐标遮挡全篇"));
    ASSERT_TRUE(copy) << driver.describeTree().toStdString();
    EXPECT_FALSE(driver.describeTree().contains(QStringLiteral("全篇遮挡文字")))
        << "a text search for a masked key";

    // "高斯模糊": the style on disk.
    const auto blur = driver.waitFor(QString(), QStringLiteral("高斯模糊"));
    ASSERT_TRUE(blur) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*blur));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto step = firstStepOnDisk(store);
            return step && !step->redactions.empty() && step->redactions[0].style == RedactionStyle::blur;
        },
        20000))
        << "the style on disk stayed";

    // Back, then the note row: typing " Hi" reaches the manifest.
    const auto back = driver.waitFor(QString(), QStringLiteral("返回本步设置"));
    ASSERT_TRUE(back) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*back));
    const auto noteRow = driver.waitFor(QStringLiteral("push button"), QStringLiteral("文字气泡"));
    ASSERT_TRUE(noteRow) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*noteRow));
    const auto field = driver.waitFor(QStringLiteral("text"), QStringLiteral("气泡内容"));
    ASSERT_TRUE(field) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*field));
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+End")));
    ASSERT_TRUE(QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "60", " Hi"}) == 0);
    const auto noteText = [&](const QString& expected) {
        return test::waitUntil(
            [&] {
                const auto step = firstStepOnDisk(store);
                return step && !step->notes.empty() && step->notes[0].text == expected;
            },
            20000);
    };
    ASSERT_TRUE(noteText(demoNote + QStringLiteral(" Hi"))) << "the typed text never reached the disk";

    // A click on an empty corner of the screenshot takes the focus away from
    // the field (and the note's selection); one Ctrl+Z then restores the
    // note's text on disk.
    const auto stage = driver.waitFor(QString(), QStringLiteral("第 1 步截图"), 10000);
    ASSERT_TRUE(stage) << driver.describeTree().toStdString();
    const QRect extents = AtspiDriver::extentsOf(*stage).value_or(stage->extents);
    ASSERT_FALSE(extents.isEmpty());
    const QPoint corner(extents.left() + extents.width() * 4 / 100,
                        extents.top() + extents.height() * 94 / 100);
    ASSERT_TRUE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(corner.x()),
                                                              QString::number(corner.y()), "click", "1"}) ==
                0);
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("文字气泡"), 10000))
        << "the note stayed selected: " << driver.describeTree().toStdString();
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+z")));
    ASSERT_TRUE(noteText(demoNote)) << "one Ctrl+Z did not restore the note's text";
    EXPECT_EQ(firstStepOnDisk(store)->redactions.at(0).style, RedactionStyle::blur)
        << "the one undo step was the typing session's, not the style's";
}

}  // namespace
}  // namespace veltrana

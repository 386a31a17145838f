// The real program, driven through the accessibility bus with real keys:
// a key typed right after launch, right after a project opened from the
// library, and right after the last arrow went by its row's cross changes no
// title, and Ctrl+Z then brings the arrow back; read back from disk.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

// A project of two steps, `secondsAgo` old; its first step has one arrow
// when `withArrow`.
QString writeProject(const QString& root, const QString& title, int secondsAgo, bool withArrow) {
    TutorialDocument document;
    document.id = QUuid::createUuid();
    document.title = title;
    document.subtitle = title + QStringLiteral(" subtitle");
    document.createdAt = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo);
    document.updatedAt = document.createdAt;
    const DocumentStore store(document.id, root);
    QImage picture(800, 500, QImage::Format_RGB32);
    picture.fill(QColor(220, 226, 236));
    for (int i = 0; i < 2; ++i) {
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.index = i + 1;
        step.timestamp = document.createdAt;
        step.title = QStringLiteral("%1 第 %2 步").arg(title).arg(i + 1);
        step.detail = QStringLiteral("正文 %1").arg(i + 1);
        step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        step.imagePixelWidth = picture.width();
        step.imagePixelHeight = picture.height();
        if (withArrow && i == 0)
            step.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), {0.3, 0.4}, {0.5, 0.6}});
        store.writeImage(picture, step.imageFileName);
        document.steps.push_back(step);
    }
    store.saveManifest(document);
    return store.projectURL();
}

std::optional<TutorialDocument> onDisk(const QString& folder) {
    try {
        return DocumentStore(folder).loadManifest();
    } catch (...) {
        return std::nullopt;
    }
}

// Every title and text of the project on disk, one per line.
std::string titlesOf(const std::optional<TutorialDocument>& document) {
    if (!document) return "(unreadable)";
    QStringList titles{document->title, document->subtitle};
    for (const TutorialStep& step : document->steps) titles << step.title << step.detail;
    return titles.join(QLatin1Char('\n')).toStdString();
}

std::size_t arrowsOnDisk(const QString& folder) {
    const auto document = onDisk(folder);
    return document && !document->steps.empty() ? document->steps.front().arrows.size() : 99;
}

TEST(EditorFocusProgram, TypedKeysChangeNoTitleAtLaunchAfterAnOpenAndAfterTheLastArrowWent) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString root = home.filePath("data") + QStringLiteral("/Veltrana/Projects");
    const QString a = writeProject(root, QStringLiteral("焦点 A"), 300, true);
    const QString b = writeProject(root, QStringLiteral("焦点 B"), 100, false);
    const std::string titlesA = titlesOf(onDisk(a));
    const std::string titlesB = titlesOf(onDisk(b));

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    const auto waitForStage = [&] {
        return driver.waitFor(QString(), QStringLiteral("第 1 步截图"), 20000).has_value();
    };

    // At launch the newest project opens; once its overlay has gone, a key
    // typed changes nothing.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("frame"), QStringLiteral("焦点 B"), 30000))
        << driver.describeTree().toStdString();
    ASSERT_TRUE(waitForStage()) << driver.describeTree().toStdString();
    QThread::msleep(1000);
    ASSERT_TRUE(AtspiDriver::typeText(QStringLiteral("x")));
    QThread::msleep(1500);

    // A opened from the library; again a key typed once it shows.
    const auto library = driver.waitFor(QString(), QStringLiteral("项目库"), 15000);
    ASSERT_TRUE(library) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*library));
    std::optional<AtspiDriver::Element> open;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const AtspiDriver::Element& label :
                 driver.findAll(QStringLiteral("label"), QStringLiteral("焦点 A")))
                for (const AtspiDriver::Element& button :
                     driver.findAll(QStringLiteral("push button"), QStringLiteral("打开")))
                    if (std::abs(button.extents.center().y() - label.extents.center().y()) < 40)
                        open = button;
            return open.has_value();
        },
        15000))
        << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*open));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("frame"), QStringLiteral("焦点 A"), 20000))
        << driver.describeTree().toStdString();
    ASSERT_TRUE(waitForStage());
    QThread::msleep(1000);
    ASSERT_TRUE(AtspiDriver::typeText(QStringLiteral("x")));
    QThread::msleep(500);
    EXPECT_EQ(titlesOf(onDisk(b)), titlesB) << "the key typed at launch reached a title";

    // The arrows panel, then the last arrow by its row's cross.
    const auto arrowsRow = driver.waitFor(QStringLiteral("push button"), QStringLiteral("指引箭头"));
    ASSERT_TRUE(arrowsRow) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*arrowsRow));
    const auto cross = driver.waitFor(QStringLiteral("push button"), QStringLiteral("删除 指引箭头 #1"));
    ASSERT_TRUE(cross) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*cross));
    ASSERT_TRUE(test::waitUntil([&] { return arrowsOnDisk(a) == 0; }, 20000)) << "the arrow stayed on disk";
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::typeText(QStringLiteral("x")));
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+z")));
    ASSERT_TRUE(test::waitUntil([&] { return arrowsOnDisk(a) == 1; }, 20000))
        << "Ctrl+Z did not bring the arrow back";
    EXPECT_EQ(titlesOf(onDisk(a)), titlesA);
    EXPECT_EQ(titlesOf(onDisk(b)), titlesB);
}

}  // namespace
}  // namespace veltrana

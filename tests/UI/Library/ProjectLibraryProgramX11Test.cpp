// The real program's project library, driven through the accessibility bus
// with real clicks and keys, over three projects saved in a temporary home:
// the toolbar's "项目库" opens the sheet; "打开" in a row opens that project;
// the trash button and "移到回收站" move a project to the Trash; "复制副本"
// makes an opened copy.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"
#include "Models/TutorialStep.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

struct Saved {
    QString title;
    QString folder;
};

Saved saveProject(const QString& root, const QString& title, int steps, int secondsAgo) {
    TutorialDocument document;
    document.id = QUuid::createUuid();
    document.title = title;
    document.createdAt = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo);
    document.updatedAt = document.createdAt;
    const DocumentStore store(document.id, root);
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor(60, 120, 200));
    for (int i = 0; i < steps; ++i) {
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.index = i + 1;
        step.timestamp = document.createdAt;
        step.title = QStringLiteral("%1 step %2").arg(title).arg(i + 1);
        step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        step.imagePixelWidth = picture.width();
        step.imagePixelHeight = picture.height();
        store.writeImage(picture, step.imageFileName);
        document.steps.push_back(step);
    }
    store.saveManifest(document);
    return {title, store.projectURL()};
}

// The row's control with that role and name: the one inside the extents of
// the row group named `rowTitle`.
std::optional<AtspiDriver::Element> inRow(AtspiDriver& driver, const QString& rowTitle, const QString& role,
                                          const QString& name) {
    std::optional<QRect> row;
    // The row is a group as tall as a row; the window and the sidebar's
    // title field can carry the same name.
    for (const AtspiDriver::Element& element : driver.findAll(QString(), rowTitle)) {
        static const QStringList others = {"label", "frame", "text", "entry", "dialog", "window", "heading"};
        if (others.contains(element.role)) continue;
        if (element.extents.height() >= 40 && element.extents.height() <= 120) row = element.extents;
    }
    if (!row) return std::nullopt;
    for (const AtspiDriver::Element& element : driver.findAll(role, name))
        if (row->contains(element.extents.center())) return element;
    return std::nullopt;
}

std::optional<AtspiDriver::Element> waitInRow(AtspiDriver& driver, const QString& rowTitle,
                                              const QString& role, const QString& name,
                                              int timeoutMs = 15000) {
    std::optional<AtspiDriver::Element> found;
    test::waitUntil([&] { return (found = inRow(driver, rowTitle, role, name)).has_value(); }, timeoutMs);
    return found;
}

QStringList projectFolders(const QString& root) {
    return QDir(root).entryList({QStringLiteral("*.veltproj")}, QDir::Dirs, QDir::Name);
}

TEST(ProjectLibraryProgram, OpenDeleteAndDuplicateFromTheSheet) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath("home")));
    const QString root = home.filePath("data") + QStringLiteral("/Veltrana/Projects");
    const Saved a = saveProject(root, QStringLiteral("Project A"), 2, 300);
    const Saved b = saveProject(root, QStringLiteral("Project B"), 1, 200);
    const Saved c = saveProject(root, QStringLiteral("Project C"), 3, 100);

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    // The newest project opens at launch.
    ASSERT_TRUE(driver.waitFor(QStringLiteral("frame"), c.title, 30000))
        << driver.describeTree().toStdString();

    const auto openLibrary = [&] {
        const auto item = driver.waitFor(QString(), QStringLiteral("项目库"), 15000);
        if (!item) return false;
        return AtspiDriver::clickCentre(*item) &&
               driver.waitFor(QStringLiteral("push button"), QStringLiteral("新建教程"), 15000).has_value();
    };

    // Open B from its row.
    ASSERT_TRUE(openLibrary()) << driver.describeTree().toStdString();
    auto openB = waitInRow(driver, b.title, QStringLiteral("push button"), QStringLiteral("打开"));
    ASSERT_TRUE(openB) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*openB));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("frame"), b.title, 15000))
        << driver.describeTree().toStdString();
    ASSERT_TRUE(test::waitUntil(
        [&] { return driver.findAll(QStringLiteral("push button"), QStringLiteral("新建教程")).empty(); },
        10000));

    // C to the Trash.
    ASSERT_TRUE(openLibrary());
    auto trashC = waitInRow(driver, c.title, QStringLiteral("push button"), QStringLiteral("删除工程"));
    ASSERT_TRUE(trashC) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*trashC));
    const auto confirm = driver.waitFor(QStringLiteral("push button"), QStringLiteral("移到回收站"), 15000);
    ASSERT_TRUE(confirm) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*confirm));
    const QString trashed = home.filePath("data") + "/Trash/files/" + QFileInfo(c.folder).fileName();
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo::exists(trashed); }, 15000))
        << projectFolders(root).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(c.folder));
    ASSERT_TRUE(test::waitUntil(
        [&] { return !inRow(driver, c.title, QStringLiteral("push button"), QStringLiteral("打开")); },
        10000));
    // The sheet stays (C was not open).
    EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), QStringLiteral("新建教程"), 2000));

    // Duplicate A: a new folder whose manifest is "Project A (副本)", opened.
    const QStringList before = projectFolders(root);
    auto duplicateA = waitInRow(driver, a.title, QStringLiteral("push button"), QStringLiteral("复制副本"));
    ASSERT_TRUE(duplicateA) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*duplicateA));
    const QString copyTitle = a.title + QStringLiteral(" (副本)");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("frame"), copyTitle, 20000))
        << driver.describeTree().toStdString();
    QStringList added = projectFolders(root);
    for (const QString& folder : before) added.removeAll(folder);
    ASSERT_EQ(added.size(), 1) << projectFolders(root).join(' ').toStdString();
    const TutorialDocument copy = DocumentStore(root + "/" + added[0]).loadManifest();
    EXPECT_EQ(copy.title, copyTitle);
    EXPECT_EQ(copy.steps.size(), 2u);
}

}  // namespace
}  // namespace veltrana

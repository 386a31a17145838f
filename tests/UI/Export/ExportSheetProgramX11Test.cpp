// The real program's export sheet, driven through the accessibility bus with
// real clicks and keys: the demo tutorial, the toolbar's "导出", the Markdown
// card, the folder typed into the desktop's folder dialog; the export is read
// back from disk, and a file manager of the test's own on the session bus
// hears which file to show.
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AtspiDriver;

// org.freedesktop.FileManager1 on the test's session bus, answered from the
// test's event loop.
class FileManagerOnTheBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    bool start() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }
    ~FileManagerOnTheBus() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }

    QList<QStringList> calls;

public slots:
    void ShowItems(const QStringList& uris, const QString&) { calls.append(uris); }
};

using test::RunningProgram;

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    files.sort();
    return files;
}

TEST(ExportSheetProgram, MarkdownIntoATypedFolderThenEscapeAndBackToTheInitialChoices) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    FileManagerOnTheBus fileManager;
    ASSERT_TRUE(fileManager.start());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath("exports");
    ASSERT_TRUE(QDir().mkpath(out));

    RunningProgram program(VELTRANA_EXECUTABLE, home, [](QProcessEnvironment& environment) {
        // The desktop's platform theme would swap in its own folder dialog.
        environment.remove("QT_QPA_PLATFORMTHEME");
    });
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());

    const auto demo = driver.waitFor(QStringLiteral("push button"), QStringLiteral("先看 3 步演示"), 30000);
    ASSERT_TRUE(demo) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*demo));
    // The editor replaces the welcome page once the demo is in.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return driver.findAll(QStringLiteral("push button"), QStringLiteral("先看 3 步演示")).empty();
        },
        20000));

    const auto exportItem = driver.waitFor(QString(), QStringLiteral("导出"), 15000);
    ASSERT_TRUE(exportItem) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*exportItem));
    const auto markdown =
        driver.waitFor(QStringLiteral("radio button"), QStringLiteral("Markdown（.md + 图片）"), 15000);
    ASSERT_TRUE(markdown) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*markdown));
    ASSERT_TRUE(test::waitUntil([&] { return AtspiDriver::isChecked(*markdown); }, 5000));
    // The theme row belongs to the image formats only.
    EXPECT_TRUE(driver.findAll(QString(), QStringLiteral("排版视觉主题")).empty());

    const auto exportButton =
        driver.waitFor(QStringLiteral("push button"), QStringLiteral("选择保存目录并导出"), 5000);
    ASSERT_TRUE(exportButton) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*exportButton));
    const auto accept = driver.waitFor(QStringLiteral("push button"), QStringLiteral("导出到此处"), 15000);
    ASSERT_TRUE(accept) << driver.describeTree().toStdString();
    QThread::msleep(500);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(AtspiDriver::typeText(out));
    QThread::msleep(500);
    // Return confirms; a completion list open under the name field takes the
    // first one, so it is pressed again while the dialog is still there.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (driver.findAll(QStringLiteral("push button"), QStringLiteral("导出到此处")).empty()) break;
        ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
        QThread::msleep(700);
    }
    ASSERT_TRUE(driver.findAll(QStringLiteral("push button"), QStringLiteral("导出到此处")).empty())
        << "the folder dialog stayed open";

    // The export lands in the folder, and the file manager is asked to show
    // its first output, the Markdown file.
    QStringList written;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            written = filesBelow(out);
            return written.size() == 4 && !fileManager.calls.isEmpty();
        },
        30000))
        << written.join(u' ').toStdString();
    const QStringList markdownFiles = written.filter(QStringLiteral(".md"));
    ASSERT_EQ(markdownFiles.size(), 1);
    ASSERT_EQ(fileManager.calls.size(), 1);
    ASSERT_EQ(fileManager.calls[0].size(), 1);
    EXPECT_EQ(QUrl(fileManager.calls[0][0]).toLocalFile(), markdownFiles[0]);
    EXPECT_TRUE(driver.waitFor(QString(), QStringLiteral("已成功生成 4 个本地文件"), 10000))
        << driver.describeTree().toStdString();

    // Escape closes the sheet; "导出" opens it again at the initial choices.
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return driver.findAll(QStringLiteral("push button"), QStringLiteral("选择保存目录并导出"))
                .empty();
        },
        10000));
    ASSERT_TRUE(AtspiDriver::clickCentre(*exportItem));
    const auto longImage =
        driver.waitFor(QStringLiteral("radio button"), QStringLiteral("小红书高清长图（PNG）"), 15000);
    ASSERT_TRUE(longImage) << driver.describeTree().toStdString();
    EXPECT_TRUE(AtspiDriver::isChecked(*longImage));
    const auto markdownAgain =
        driver.waitFor(QStringLiteral("radio button"), QStringLiteral("Markdown（.md + 图片）"), 5000);
    ASSERT_TRUE(markdownAgain);
    EXPECT_FALSE(AtspiDriver::isChecked(*markdownAgain));
    EXPECT_FALSE(driver.findAll(QString(), QStringLiteral("排版视觉主题")).empty());
    EXPECT_TRUE(driver.findAll(QString(), QStringLiteral("已成功生成 4 个本地文件")).empty());
    const auto warm = driver.waitFor(QString(), QStringLiteral("奶油杂志风"), 5000);
    ASSERT_TRUE(warm);
    EXPECT_TRUE(AtspiDriver::isChecked(*warm));
    EXPECT_EQ(fileManager.calls.size(), 1);
}

}  // namespace
}  // namespace veltrana

#include "ExportSheetProgramX11Test.moc"

// The real program as a new user meets it, driven through the accessibility
// bus with real clicks: the welcome page's demo button, then a tone chosen in
// the toolbar's tone menu, which rewrites the steps' texts in that tone; what
// it wrote is read back from disk.
#include "AtspiDriver.h"
#include "ProgramTestSupport.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace veltrana {
namespace {

using test::AtspiDriver;

using test::readOnlyManifest;

using test::RunningProgram;

TEST(EditorProgram, DemoFromTheWelcomePageThenABugReportToneFromTheToolbar) {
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
    ASSERT_TRUE(test::waitUntil(
        [&] {
            saved = readOnlyManifest(projects);
            return saved && saved->steps.size() == 3;
        },
        20000))
        << "no three-step manifest under " << projects.toStdString();

    // The tone menu's button reads the current tone's short name.
    const auto tone = driver.waitFor(QString(), QStringLiteral("SOP 风格"), 15000);
    ASSERT_TRUE(tone) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*tone));
    // Qt lists popup menus outside the application's accessibility tree, so
    // the item is chosen with the keys: the section header is skipped, the
    // third tone is "Bug 复现报告".
    QThread::msleep(700);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            saved = readOnlyManifest(projects);
            return saved && saved->tone == CopyTone::bugReport;
        },
        20000))
        << "the manifest's tone never became bugReport";
    ASSERT_EQ(saved->steps.size(), 3u);

    // The choice rewrote every step (no local model here: the templates).
    const TemplateCopyProvider templates(SensitivePatternMatcher(SensitiveDetectionConfig{
        {RedactionCategory::email, RedactionCategory::phone, RedactionCategory::apiKey,
         RedactionCategory::secretToken, RedactionCategory::passwordField, RedactionCategory::cardOrID}}));
    const auto expectedTitles = [&](const TutorialDocument& document) {
        QStringList titles;
        for (const TutorialStep& step : document.steps)
            titles << templates
                          .makeCopy(step.clickContext, step.index, CopyTone::bugReport, document.language)
                          .title;
        return titles;
    };
    const auto titlesOf = [](const TutorialDocument& document) {
        QStringList titles;
        for (const TutorialStep& step : document.steps) titles << step.title;
        return titles;
    };
    ASSERT_TRUE(test::waitUntil(
        [&] {
            saved = readOnlyManifest(projects);
            return saved && titlesOf(*saved) == expectedTitles(*saved);
        },
        20000))
        << "titles on disk: " << titlesOf(*saved).join(" | ").toStdString() << "; expected "
        << expectedTitles(*saved).join(" | ").toStdString();
}

// Waits until no showing element of the program has that role and name.
bool waitGone(AtspiDriver& driver, const QString& role, const QString& name, int timeoutMs = 15000) {
    return test::waitUntil([&] { return driver.findAll(role, name).empty(); }, timeoutMs);
}

// A new user without the accessibility switch: the recording hot key brings
// the permission sheet instead of a recording; Escape closes it, the toolbar
// opens it again, granting turns the card green, and the hot key then records.
TEST(EditorProgram, HotKeyWithoutPermissionShowsTheSheetAndRecordsOnceGranted) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(false));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());
    const QString demoTitle = QStringLiteral("先看 3 步演示");
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), demoTitle, 30000))
        << driver.describeTree().toStdString();
    const QString grantTitle = QStringLiteral("去授权辅助功能");

    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
    ASSERT_TRUE(driver.waitFor(QStringLiteral("push button"), grantTitle))
        << "no permission sheet after the hot key: " << driver.describeTree().toStdString();
    QThread::msleep(500);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Escape")));
    ASSERT_TRUE(waitGone(driver, QStringLiteral("push button"), grantTitle)) << "Escape left the sheet open";

    const auto warning = driver.waitFor(QString(), QStringLiteral("配置权限"));
    ASSERT_TRUE(warning) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*warning));
    const auto grant = driver.waitFor(QStringLiteral("push button"), grantTitle);
    ASSERT_TRUE(grant) << "the toolbar did not open the sheet again";
    EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), QStringLiteral("开始使用")).empty());
    ASSERT_TRUE(AtspiDriver::clickCentre(*grant));
    ASSERT_TRUE(test::waitUntil([] { return AccessibilityBusStatus::isEnabled(); }, 10000))
        << "the grant did not switch the accessibility bus on";
    // Both cards granted within two polls; the primary button says so.
    ASSERT_TRUE(test::waitUntil(
        [&] { return driver.findAll(QStringLiteral("label"), QStringLiteral("已授权")).size() == 2; }, 10000))
        << driver.describeTree().toStdString();
    const auto start = driver.waitFor(QStringLiteral("push button"), QStringLiteral("开始使用"), 5000);
    ASSERT_TRUE(start) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*start));
    ASSERT_TRUE(waitGone(driver, QStringLiteral("push button"), QStringLiteral("开始使用")));

    // Now the hot key records: the main window hides while it runs (the
    // default), and comes back when the hot key finishes it.
    QThread::msleep(500);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
    ASSERT_TRUE(waitGone(driver, QStringLiteral("push button"), demoTitle, 20000))
        << "the main window stayed: " << driver.describeTree().toStdString();
    EXPECT_TRUE(driver.findAll(QStringLiteral("push button"), grantTitle).empty());
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+shift+r")));
    EXPECT_TRUE(driver.waitFor(QStringLiteral("push button"), demoTitle, 20000))
        << "the main window did not come back after the finish";
    AccessibilityBusStatus::setEnabled(true);
}

}  // namespace
}  // namespace veltrana

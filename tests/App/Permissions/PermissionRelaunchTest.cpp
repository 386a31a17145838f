// The permission sheet's relaunch on the fake launcher and shell: the save
// comes first, then exactly the argument vector, then the quit; whatever
// refuses it quits nothing.
#include "AppStateHarness.h"

#include "App/AppLanguage.h"
#include "Platform/Process/ProcessLauncher.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Running work is told in the banner, while a relaunch that fails sets the error message, as
// `kCannotRelaunch` does.
const char* const kRecordingBanner = "录制结束后再重新启动 Veltrana。";
const char* const kBusyBanner = "Veltrana 还在处理步骤或导出，完成后再重新启动。";
const char* const kCannotRelaunch = "无法自动重新启动，请退出后重新打开 Veltrana。";

class PermissionRelaunch : public ::testing::Test {
protected:
    // The expected texts above are Chinese source texts, so the process has to run in Simplified
    // Chinese for them to match.
    void SetUp() override { installRunningLocalization(QStringLiteral("zh-Hans")); }
    void TearDown() override { resetRunningLocalization(); }
};

// Each row starts from an open project with a pending title change and spoils at most one
// condition.
TEST_F(PermissionRelaunch, Outcomes) {
    struct Case {
        const char* name;
        std::function<void(AppStateHarness&)> arrange;
        std::optional<const char*> banner;
        std::optional<const char*> error;  // or its beginning
        // Counts attempts: a failed launch is 1 with no quit.
        std::size_t launches;
        bool quits;
        bool manifestWritten;
    };
    // The manifest column shows how far each request got. A recording, a missing executable and a
    // running export stop it before the save, while a failed launch comes after it and leaves a
    // written manifest behind.
    const Case cases[] = {
        {"during a recording: the banner and nothing else",
         [](AppStateHarness& h) { h.state().setRecordingState(RecordingState::recording); }, kRecordingBanner,
         std::nullopt, 0, false, false},
        {"the executable is gone",
         [](AppStateHarness& h) { h.processLauncher().setExecutablePath("/nonexistent/veltrana"); },
         std::nullopt, kCannotRelaunch, 0, false, false},
        {"an export still running", [](AppStateHarness& h) { h.state().setIsExporting(true); }, kBusyBanner,
         std::nullopt, 0, false, false},
        {"the save fails",
         [](AppStateHarness& h) {
             // The file is removed first because `mkpath` cannot make a folder in its place. With
             // the folder there, writing the manifest fails.
             QFile::remove(h.state().documentStore()->manifestURL());
             QDir().mkpath(h.state().documentStore()->manifestURL());
         },
         std::nullopt, "保存工程失败：", 0, false, false},
        {"the launch fails", [](AppStateHarness& h) { h.processLauncher().setFailLaunches(true); },
         std::nullopt, kCannotRelaunch, 1, false, true},
        {"success", {}, std::nullopt, std::nullopt, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        h.openProjectFolder();
        h.state().setDocumentTitle("Before the relaunch");  // a pending change
        if (c.arrange) c.arrange(h);
        AppState& s = h.state();

        QFuture<void> decided = s.relaunchForPermissions();
        // The future finishes whether the relaunch was refused or carried out, so the same wait
        // fits every row.
        ASSERT_TRUE(test::waitUntil([&] { return decided.isFinished(); }));

        // A row without a banner expects none to be set, so a stray message fails it.
        EXPECT_EQ(s.statusBanner(), c.banner ? std::optional(QString::fromUtf8(*c.banner)) : std::nullopt);
        if (c.error) {
            ASSERT_TRUE(s.lastErrorMessage());
            // Compared as a prefix because the save error continues with its reason.
            EXPECT_TRUE(s.lastErrorMessage()->startsWith(QString::fromUtf8(*c.error)))
                << s.lastErrorMessage()->toStdString();
        } else {
            EXPECT_FALSE(s.lastErrorMessage());
        }
        EXPECT_EQ(h.processLauncher().launches().size(), c.launches);
        EXPECT_EQ(h.shell().quitRequests(), c.quits ? 1 : 0);
        // This flag belongs to the language relaunch. It stays down here even in the row that
        // quits, so it cannot be used to tell that a permission relaunch is under way.
        EXPECT_FALSE(s.isRestartingForLanguage());
        // In the row where the save fails a folder stands at this path, and `isFile` does not
        // count it as a written manifest.
        const bool written = QFileInfo(s.documentStore()->manifestURL()).isFile();
        EXPECT_EQ(written, c.manifestWritten);
        if (c.quits) {
            // Saved before the launch, then exactly the relaunch vector.
            EXPECT_EQ(h.reloadManifest().title, QString("Before the relaunch"));
            // The fake launcher was given no path in the success row, so the program launched is
            // the running test binary.
            EXPECT_EQ(h.processLauncher().launches()[0].program, QCoreApplication::applicationFilePath());
            EXPECT_EQ(h.processLauncher().launches()[0].arguments,
                      QStringList{QString::fromLatin1(kRelaunchedMarkerArgument)});
        }
    }
}

}  // namespace
}  // namespace veltrana

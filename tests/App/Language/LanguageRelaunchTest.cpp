// The relaunch after a language change on the fake launcher and shell: what
// refuses it, what is saved first, exactly what is launched, and the quit.
#include "AppStateHarness.h"

#include "App/AppLanguage.h"
#include "Platform/Process/ProcessLauncher.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Conditions that pass by themselves, a recording or work in progress, are told in the status
// banner. A relaunch that fails, or has nothing to launch, sets the error message instead.
const char* const kRecordingBanner = "录制结束后再重新启动以切换语言。";
const char* const kCannotRelaunch = "无法自动重新启动，请退出后重新打开 Veltrana。";
const char* const kBusyBanner = "Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。";

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Texts are compared in the source language.
class LanguageRelaunch : public ::testing::Test {
protected:
    void SetUp() override { installRunningLocalization(QStringLiteral("zh-Hans")); }
    void TearDown() override { resetRunningLocalization(); }

    // Runs the request to its decision.
    static void request(AppState& state) {
        // The future finishes on a refusal as well as on a launch, so this wait serves every
        // outcome. A failed `ASSERT_TRUE` leaves just this helper, and the calling test carries
        // on.
        QFuture<void> decided = state.requestLanguageRelaunch();
        ASSERT_TRUE(test::waitUntil([&] { return decided.isFinished(); }));
    }
};

// Makes every manifest write of the open project fail: a folder stands where
// the manifest goes.
void blockManifest(const DocumentStore& store) {
    // The file has to go first, because `mkpath` cannot make a folder where a file stands. Callers
    // need an open project folder, since they dereference the optional store to get here.
    QFile::remove(store.manifestURL());
    ASSERT_TRUE(QDir().mkpath(store.manifestURL()));
}

// Each row spoils one condition of an otherwise ready project, so the outcome can be traced to
// that condition alone.
TEST_F(LanguageRelaunch, RequestOutcomes) {
    struct Case {
        const char* name;
        std::function<void(AppStateHarness&)> arrange;
        // `std::nullopt` here and in `error` means that no text may be set at all, not that it
        // goes unchecked.
        std::optional<const char*> banner;
        // The error, or the beginning of it.
        std::optional<const char*> error;
        // Counts attempts, so a launch that fails still counts as 1.
        std::size_t launches;
        // isRestartingForLanguage: 0 refused before it rose, 2 raised and
        // lowered again, 1 raised for good (the application quits).
        int restartingSignals;
        // Whether a regular manifest file exists afterwards, which shows how far the request got.
        bool manifestWritten;
    };
    // The rows show the order of the steps. The recording and the executable are checked before
    // the flag rises (0 signals). Running work and the save come with the flag up, so stopping
    // there lowers it again (2). The launch is last: when it fails, the manifest has already been
    // written.
    const Case cases[] = {
        {"during a recording",
         [](AppStateHarness& h) { h.state().setRecordingState(RecordingState::recording); }, kRecordingBanner,
         std::nullopt, 0, 0, false},
        {"the executable is gone",
         [](AppStateHarness& h) { h.processLauncher().setExecutablePath("/nonexistent/veltrana"); },
         std::nullopt, kCannotRelaunch, 0, 0, false},
        {"the executable is a folder",
         [](AppStateHarness& h) { h.processLauncher().setExecutablePath(QDir::tempPath()); }, std::nullopt,
         kCannotRelaunch, 0, 0, false},
        {"no executable known", [](AppStateHarness& h) { h.processLauncher().setExecutablePath(QString()); },
         std::nullopt, kCannotRelaunch, 0, 0, false},
        {"an export still running", [](AppStateHarness& h) { h.state().setIsExporting(true); }, kBusyBanner,
         std::nullopt, 0, 2, false},
        {"a step still processing", [](AppStateHarness& h) { h.state().setIsProcessingStep(true); },
         kBusyBanner, std::nullopt, 0, 2, false},
        {"a document-wide run", [](AppStateHarness& h) { h.state().setIsBatchRedacting(true); }, kBusyBanner,
         std::nullopt, 0, 2, false},
        {"the save fails", [](AppStateHarness& h) { blockManifest(*h.state().documentStore()); },
         std::nullopt, "保存工程失败：", 0, 2, false},
        {"the launch fails", [](AppStateHarness& h) { h.processLauncher().setFailLaunches(true); },
         std::nullopt, kCannotRelaunch, 1, 2, true},
        {"success with nothing pending", {}, std::nullopt, std::nullopt, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        h.openProjectFolder();
        // Opening the folder writes no manifest, so one found after the request was written by the
        // request.
        ASSERT_FALSE(h.manifestExists());
        if (c.arrange) c.arrange(h);
        AppState& s = h.state();
        // Attached after the arrangement, so the count covers the request alone.
        QSignalSpy restarting(&s, &AppState::isRestartingForLanguageChanged);

        request(s);

        EXPECT_EQ(s.statusBanner(), c.banner ? std::optional(text(*c.banner)) : std::nullopt);
        if (c.error) {
            ASSERT_TRUE(s.lastErrorMessage());
            // A prefix is compared because the save error goes on with a reason after the colon.
            EXPECT_TRUE(s.lastErrorMessage()->startsWith(text(*c.error)))
                << s.lastErrorMessage()->toStdString();
        } else {
            EXPECT_FALSE(s.lastErrorMessage());
        }
        EXPECT_EQ(h.processLauncher().launches().size(), c.launches);
        // One signal means the flag rose and stayed up, which is the quitting case. The quit count
        // and the flag's final value follow from it.
        const bool quits = c.restartingSignals == 1;
        EXPECT_EQ(h.shell().quitRequests(), quits ? 1 : 0);
        EXPECT_EQ(s.isRestartingForLanguage(), quits);
        EXPECT_EQ(restarting.count(), c.restartingSignals);
        // `isFile` rather than a mere existence check: in the row where the save fails, a folder
        // stands at this path.
        EXPECT_EQ(QFileInfo(s.documentStore()->manifestURL()).isFile(), c.manifestWritten);
    }
}

TEST_F(LanguageRelaunch, SuccessSavesLaunchesExactlyTheMarkerAndQuits) {
    AppStateHarness::Options options;
    options.observeLifecycle = true;  // the quit goes through the save-on-quit check
    AppStateHarness h(options);
    h.loadDocument(AppStateHarness::documentWithSteps(1));
    h.openProjectFolder();
    // Nothing saves this title before the request, so finding it in the reloaded manifest shows
    // that the relaunch saved first.
    h.state().setDocumentTitle("Before the relaunch");  // a pending change

    request(h.state());

    // An assertion rather than an expectation, because the next lines index the first launch.
    ASSERT_EQ(h.processLauncher().launches().size(), 1u);
    // No path was set on the fake launcher, so it is expected to name the running test program
    // itself.
    EXPECT_EQ(h.processLauncher().launches()[0].program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(h.processLauncher().launches()[0].arguments,
              QStringList{QString::fromLatin1(kRelaunchedMarkerArgument)});
    EXPECT_EQ(h.shell().quitCount(), 1);
    EXPECT_EQ(h.reloadManifest().title, QString("Before the relaunch"));
    EXPECT_TRUE(h.state().isRestartingForLanguage());

    // While it runs, further requests and language choices are ignored.
    request(h.state());
    // The fake shell's quit does not end the test process, so the raised flag can still be seen
    // refusing this choice; the language stays `system`.
    h.state().setInterfaceLanguage(AppLanguage::korean);
    EXPECT_EQ(h.processLauncher().launches().size(), 1u);
    EXPECT_EQ(h.state().interfaceLanguage(), AppLanguage::system);
}

// Calls the save step directly, with no project folder open, to see when it makes one and what it
// reports when it cannot.
TEST_F(LanguageRelaunch, SaveBeforeRelaunchWithoutAProjectFolder) {
    struct Case {
        const char* name;
        int steps;
        bool pendingChange;
        bool folderCanBeMade;
        bool expected;
        bool folderMade;
    };
    // A folder is made when there is something to keep, either steps or a pending change. The
    // blank tutorial counts as saved without one, so `expected` is true while `folderMade` is
    // false.
    const Case cases[] = {
        {"a blank tutorial with nothing changed", 0, false, true, true, false},
        {"steps: the folder is made and written", 2, false, true, true, true},
        {"a pending change: the folder is made and written", 0, true, true, true, true},
        {"steps and no folder possible", 2, false, false, false, false},
        {"a pending change and no folder possible", 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        // With 0 steps the harness keeps the blank tutorial it started with.
        if (c.steps > 0) h.loadDocument(AppStateHarness::documentWithSteps(c.steps));
        if (!c.folderCanBeMade) {
            // A file stands where the projects folder would be.
            QDir().mkpath(QFileInfo(h.projectsRoot()).path());
            // An existing folder would keep the blocking file from being created. The parent
            // folder is made beforehand because opening a file for writing does not create it.
            QDir(h.projectsRoot()).removeRecursively();
            QFile blocker(h.projectsRoot());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        if (c.pendingChange) h.state().setDocumentTitle("Changed");
        ASSERT_FALSE(h.state().documentStore());

        EXPECT_EQ(h.state().saveBeforeRelaunch(), c.expected);

        EXPECT_EQ(h.state().documentStore().has_value(), c.folderMade);
        if (c.folderMade) {
            // Comparing whole documents shows that the new folder holds the current content, not
            // just an empty manifest.
            EXPECT_EQ(h.reloadManifest(), h.state().document());
        }
        if (!c.expected) {
            ASSERT_TRUE(h.state().lastErrorMessage());
            EXPECT_TRUE(h.state().lastErrorMessage()->startsWith(text("保存工程失败：")));
            // Longer than the prefix alone, so a message ending at the colon would fail.
            EXPECT_GT(h.state().lastErrorMessage()->size(), text("保存工程失败：").size())
                << "with the reason";
        } else {
            EXPECT_FALSE(h.state().lastErrorMessage());
        }
    }
}

TEST(ProcessLauncher, LaunchableExecutables) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain");
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString executable = dir.filePath("program");
    QFile::copy(plain, executable);
    // The copy has the same empty content as `plain`, so the owner's execute permission is what
    // tells the two apart. Neither file is ever run.
    QFile::setPermissions(executable,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString link = dir.filePath("link");
    QFile::link(executable, link);

    struct Case {
        QString path;
        bool expected;
    };
    // The folder row matters because folders usually carry the execute permission too, so a check
    // of permissions alone would accept one. The bare name "program" is refused although a file of
    // that name exists in `dir`.
    const Case cases[] = {
        {executable, true},
        {link, true},  // the running program's path may be a link
        {plain, false},
        {dir.path(), false},
        {dir.filePath("missing"), false},
        {QStringLiteral("program"), false},  // relative
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(ProcessLauncher::isLaunchableExecutable(c.path), c.expected);
    }
}

}  // namespace
}  // namespace veltrana

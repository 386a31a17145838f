// New blank tutorials, the background project list and the launch, on real
// folders in the harness's temporary data folder.
#include "AppStateHarness.h"
#include "ProjectsTestSupport.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "Models/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::waitUntil;

// Runs the launch, the project listing and the creation of blank tutorials against folders on
// disk. With launching() the harness starts the launch by itself; the other tests lay out projects
// first and call loadLibraryAtLaunch or a refresh. Listings and opens finish later, so a test
// waits on their task or future before it reads the results. Several tests rest on one rule: a new
// tutorial may have a folder without a manifest, and only a save writes the manifest that gets it
// listed.
class ProjectLifecycle : public test::ProjectsTest {};

TEST_F(ProjectLifecycle, LaunchWithAnEmptyLibraryGivesTheStartDocumentAFolderWithoutManifest) {
    AppStateHarness h(launching());
    // Kept to show that the launch gives this same document a folder and does not replace it with
    // a new one.
    const QUuid startID = h.state().document().id;
    ASSERT_TRUE(waitUntil([&] { return h.state().documentStore().has_value(); }));
    const DocumentStore& store = *h.state().documentStore();
    EXPECT_EQ(h.state().document().id, startID);
    EXPECT_TRUE(QFileInfo(store.imagesDirectoryURL()).isDir());
    EXPECT_FALSE(QFile::exists(store.manifestURL()));
    EXPECT_FALSE(h.state().statusBanner());
    EXPECT_TRUE(h.state().recentProjects().empty());
    // The folder exists by now, so this fresh listing proves that it is skipped for lack of a
    // manifest.
    listNow(h);
    EXPECT_TRUE(h.state().recentProjects().empty()) << "untouched tutorials are not listed";

    h.state().setDocumentTitle(QStringLiteral("First"));
    h.advance(1);
    listNow(h);
    ASSERT_EQ(h.state().recentProjects().size(), 1u);
    EXPECT_EQ(h.state().recentProjects().front().title, QStringLiteral("First"));
}

TEST_F(ProjectLifecycle, LaunchOpensTheNewestOfThreeProjects) {
    AppStateHarness h;
    // The last argument is the age in seconds, so C (100) is newest, then B (200), then A (300).
    // They are saved in another order, which shows that the list is sorted by update time.
    saveProject(h, QStringLiteral("A"), 1, 300);
    const QString c = saveProject(h, QStringLiteral("C"), 0, 100);
    saveProject(h, QStringLiteral("B"), 2, 200);
    QFuture<void> launch = h.state().loadLibraryAtLaunch();
    ASSERT_TRUE(waitUntil([&] { return launch.isFinished(); }));
    ASSERT_EQ(h.state().recentProjects().size(), 3u);
    EXPECT_EQ(titles(h), (QStringList{"C", "B", "A"}));
    // The listing and the opening of the newest project are separate steps, so the launch future
    // may finish while the project is still loading.
    ASSERT_TRUE(waitUntil([&] { return !h.state().isLoadingProject(); }));
    EXPECT_EQ(h.state().document().title, QStringLiteral("C"));
    EXPECT_EQ(h.state().documentStore()->projectURL(), c);
}

// The loading flag is up from the state's first moment when the library holds
// a project folder with a manifest, so a window shown then shows the overlay
// rather than the empty tutorial; it drops when the listing opens nothing.
TEST_F(ProjectLifecycle, LaunchRaisesTheLoadingFlagAtOnceOnlyWhenAProjectMayOpen) {
    // The two expectations are independent: a project with an unreadable manifest raises the flag
    // and yet opens nothing.
    struct Case {
        const char* what;
        std::function<void(const QString&)> lay;
        bool upAtOnce;
        QString openedTitle;  // empty: the start document stays
    };
    const Case cases[] = {
        {"empty library", [](const QString&) {}, false, {}},
        {"a saved project",
         [](const QString& root) {
             TutorialDocument document = AppStateHarness::documentWithSteps(2);
             document.title = QStringLiteral("Saved");
             DocumentStore(document.id, root).saveManifest(document);
         },
         true, QStringLiteral("Saved")},
        // A blank tutorial never saved (or a demo load called off) leaves
        // such a folder: it must not raise the overlay at every start.
        {"a project folder without a manifest",
         [](const QString& root) { QDir().mkpath(root + QStringLiteral("/blank.veltproj/images")); },
         false,
         {}},
        {"a project whose manifest cannot be read",
         [](const QString& root) {
             // The early check goes by the manifest's presence, not its content. This file
             // therefore raises the flag, and the listing then finds nothing to open.
             QDir().mkpath(root + QStringLiteral("/broken.veltproj"));
             QFile manifest(root + QStringLiteral("/broken.veltproj/manifest.json"));
             if (manifest.open(QIODevice::WriteOnly)) manifest.write("{ not a manifest");
         },
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppStateHarness::Options options = launching();
        // The library has to be laid out through the options, because the state looks at it while
        // the harness is being constructed.
        options.prepareLibrary = c.lay;
        AppStateHarness h(options);
        const QUuid startID = h.state().document().id;
        // Nothing is waited for between construction and this check, so it sees the flag as a
        // first window would.
        EXPECT_EQ(h.state().isLoadingProject(), c.upAtOnce);
        if (c.upAtOnce) {
            EXPECT_EQ(h.state().projectLoadingTitle(), localizedString(StringTable::App, "正在打开工程…"));
            EXPECT_TRUE(h.state().isModalUIBlockingCommands());
        }
        // Both conditions are needed. The flag is down from the start in some cases, and the
        // launch may be done while the project it chose is still loading.
        ASSERT_TRUE(waitUntil([&] { return launchDone(h) && !h.state().isLoadingProject(); }));
        if (c.openedTitle.isEmpty()) {
            EXPECT_EQ(h.state().document().id, startID);
            EXPECT_TRUE(h.state().documentStore().has_value()) << "the start document got its folder";
        } else {
            EXPECT_EQ(h.state().document().title, c.openedTitle);
        }
    }
}

// Whatever the user does while the launch listing has not arrived stays.
TEST_F(ProjectLifecycle, ChangesMadeWhileTheLaunchListingRunsStay) {
    {
        // An empty library: the edited start document gets its folder from its save.
        AppStateHarness h(launching());
        // The edit comes right after construction, before anything waits for the launch.
        h.state().setDocumentTitle(QStringLiteral("Mine"));
        ASSERT_TRUE(waitUntil([&] { return launchDone(h); }));
        h.advance(1);
        ASSERT_TRUE(h.state().documentStore());
        EXPECT_EQ(h.reloadManifest().title, QStringLiteral("Mine"));
    }
    {
        // Saved projects: the list arrives, nothing is opened over the edit.
        AppStateHarness h;
        saveProject(h, QStringLiteral("Old"), 0, 100);
        QFuture<void> launch = h.state().loadLibraryAtLaunch();
        // Edited after the launch was started but before its listing is awaited, so the listing
        // arrives at a changed document.
        h.state().setDocumentTitle(QStringLiteral("Mine"));
        ASSERT_TRUE(waitUntil([&] { return launch.isFinished(); }));
        EXPECT_EQ(titles(h), QStringList{"Old"});
        EXPECT_FALSE(h.state().isLoadingProject());
        EXPECT_FALSE(h.state().activeProjectLoadTask());
        EXPECT_EQ(h.state().document().title, QStringLiteral("Mine"));
    }
}

TEST_F(ProjectLifecycle, OnlyTheLatestRefreshIsAppliedAndAnEqualListIsSilent) {
    AppStateHarness h;
    saveProject(h, QStringLiteral("One"), 0, 100);
    QSignalSpy spy(&h.state(), &AppState::recentProjectsChanged);
    h.state().refreshProjectLibrary();
    // The handle is fetched before the second refresh, which replaces it in the state.
    const AppTaskHandle first = h.state().activeLibraryRefreshTask();
    saveProject(h, QStringLiteral("Two"), 0, 50);
    h.state().refreshProjectLibrary();
    EXPECT_TRUE(first->isCancelled());
    waitForListing(h);
    // The cancelled refresh must have ended as well; otherwise a late second notification could
    // escape the count.
    ASSERT_TRUE(waitUntil([&] { return first->completion.isFinished(); }));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(titles(h), (QStringList{"Two", "One"}));

    // listNow starts a refresh of its own, so two more run here and still bring no signal.
    h.state().refreshProjectLibrary();
    listNow(h);
    EXPECT_EQ(spy.count(), 1) << "an equal list notifies nobody";
}

TEST_F(ProjectLifecycle, NewBlankTutorialSavesTheOldOneAndStartsEmpty) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    // A copy of the old store, because the state holds a different one after the switch and the
    // old manifest is read again below.
    const DocumentStore oldStore = h.openProjectFolder();
    // The cached image and the undo snapshot are put in place so that their removal can be seen.
    h.state().renderCache().storeRawImage(QImage(40, 30, QImage::Format_RGB32),
                                          h.state().document().steps[0].id);
    h.state().pushUndoSnapshot();
    h.state().setDocumentTitle(QStringLiteral("Unsaved change"));  // pending, not yet written
    const QUuid oldID = h.state().document().id;

    h.state().newBlankTutorial();

    EXPECT_NE(h.state().document().id, oldID);
    EXPECT_TRUE(h.state().document().steps.empty());
    EXPECT_EQ(h.state().document().title, TutorialDocument::localizedUntitledTitle());
    EXPECT_FALSE(h.state().undoHistory().canUndo());
    EXPECT_FALSE(h.state().selectedStepID());
    EXPECT_TRUE(h.state().renderCache().rawImageCache().empty());
    EXPECT_EQ(h.state().statusBanner(), QStringLiteral("已新建空白教程"));
    EXPECT_FALSE(h.state().isLoadingProject());
    // No time is advanced in between, so the switch itself must have written the pending title.
    EXPECT_EQ(oldStore.loadManifest().title, QStringLiteral("Unsaved change"));
    ASSERT_TRUE(h.state().documentStore());
    EXPECT_TRUE(QFileInfo(h.state().documentStore()->imagesDirectoryURL()).isDir());
    EXPECT_FALSE(QFile::exists(h.state().documentStore()->manifestURL()));
    EXPECT_FALSE(h.state().lastErrorMessage());
}

TEST_F(ProjectLifecycle, ABlockedLibraryIsReportedAndTheFirstSaveAfterwardsMakesTheFolder) {
    AppStateHarness h;
    // With a plain file at the library root no project folder can be created beneath it.
    blockLibraryRoot(h);
    h.state().newBlankTutorial();
    EXPECT_FALSE(h.state().documentStore());
    ASSERT_TRUE(h.state().lastErrorMessage());
    EXPECT_FALSE(h.state().lastErrorMessage()->isEmpty());

    unblockLibraryRoot(h);
    // No new tutorial is started after the block is gone; the save caused by this edit has to
    // create the folder for the existing document.
    h.state().setDocumentTitle(QStringLiteral("After the block"));
    h.advance(1);
    ASSERT_TRUE(h.state().documentStore());
    EXPECT_EQ(h.reloadManifest().title, QStringLiteral("After the block"));
}

}  // namespace
}  // namespace veltrana

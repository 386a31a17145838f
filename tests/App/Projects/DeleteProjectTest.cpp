// Deleting a project: the open one, another one, one reached through other
// spellings of its path, and deletions that fail.
#include "AppStateHarness.h"
#include "ProjectsTestSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::waitUntil;

// Each test saves projects through a harness, opens one, calls deleteProject and then compares the
// listing, the editor state and the folders on disk. Part of a deletion shows as soon as the call
// returns, while the open of the next project runs on, so checks right after the call cover the
// first part and those after waitForOpenEnd cover the rest.
class DeleteProject : public test::ProjectsTest {
protected:
    static AppStateHarness::Options trashing() {
        AppStateHarness::Options options;
        options.moveDeletedProjectsToTrash = true;
        return options;
    }
    // Opens `url` and waits for the open and the listing after it.
    static void openAndList(AppStateHarness& h, const QString& url) {
        // The handle is fetched after openProject and kept in a local, so the wait stays on this
        // load. A failed ASSERT in this helper returns only from the helper, and the calling test
        // runs on.
        h.state().openProject(url);
        const AppTaskHandle task = h.state().activeProjectLoadTask();
        ASSERT_TRUE(waitUntil([&] { return task->completion.isFinished(); }));
        waitForListing(h);
    }
    static void waitForOpenEnd(AppStateHarness& h) {
        // Waits on the loading flag, not on a task, because deleteProject starts the open itself
        // and may start none; the condition then already holds at the first check.
        ASSERT_TRUE(waitUntil([&] { return !h.state().isLoadingProject(); }));
        waitForListing(h);
    }
};

TEST_F(DeleteProject, TheOpenProjectMovesOnToTheNewestOtherOneAndGoesToTheTrash) {
    AppStateHarness h(trashing());
    const test::TrashInDataFolder trash(h);
    // The last argument sets the place in the listing, smaller first: without A (100), B (200)
    // comes before C (300), so B is the one to open.
    const QString a = saveProject(h, QStringLiteral("A"), 1, 100);
    saveProject(h, QStringLiteral("B"), 0, 200);
    saveProject(h, QStringLiteral("C"), 0, 300);
    openAndList(h, a);

    h.state().deleteProject(a);
    EXPECT_EQ(titles(h), (QStringList{"B", "C"})) << "removed at once";
    EXPECT_FALSE(QFileInfo::exists(a));
    waitForOpenEnd(h);
    EXPECT_EQ(h.state().document().title, QStringLiteral("B"));
    EXPECT_FALSE(h.state().lastErrorMessage());
    // Checked again once B is open, since leaving A must not save it back into its old folder.
    EXPECT_FALSE(QFileInfo::exists(a));

    // The whole folder is in the Trash, with the record of where it came from.
    const QString name = QFileInfo(a).fileName();
    const QString trashed = trash.trash() + QStringLiteral("/files/") + name;
    EXPECT_EQ(DocumentStore(trashed).loadManifest().title, QStringLiteral("A"));
    // Follows the freedesktop.org Trash layout: files/ holds the item and info/ a record of the
    // same name plus ".trashinfo".
    QFile info(trash.trash() + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(info.readAll());
    EXPECT_TRUE(record.startsWith(QStringLiteral("[Trash Info]\n"))) << record.toStdString();
    // The path is percent-encoded with its slashes kept, so "/a b" would read "/a%20b". The
    // newlines on both sides make the whole line match, not just the start of a longer path.
    EXPECT_TRUE(record.contains(QStringLiteral("\nPath=") + QString::fromUtf8(QUrl::toPercentEncoding(a, "/")) +
                                QStringLiteral("\n")))
        << record.toStdString();
}

TEST_F(DeleteProject, ABlockedTrashKeepsTheProjectAndTheListAndShowsTheError) {
    AppStateHarness h(trashing());
    const test::TrashInDataFolder trash(h);
    // A plain file takes the place of the Trash folder, so no files/ or info/ can be made below it
    // and the move has to fail.
    QFile block(trash.trash());
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.write("not a folder");
    block.close();
    const QString a = saveProject(h, QStringLiteral("A"), 1, 100);
    saveProject(h, QStringLiteral("B"), 0, 200);
    openAndList(h, a);
    // A copy, so that the whole document can be compared after the failed deletion.
    const TutorialDocument document = h.state().document();

    h.state().deleteProject(a);
    EXPECT_EQ(titles(h), (QStringList{"A", "B"}));
    ASSERT_TRUE(h.state().lastErrorMessage());
    EXPECT_TRUE(h.state().lastErrorMessage()->contains(a)) << h.state().lastErrorMessage()->toStdString();
    EXPECT_EQ(DocumentStore(a).loadManifest().title, QStringLiteral("A"));
    EXPECT_EQ(h.state().document(), document);
    ASSERT_TRUE(h.state().documentStore());
    EXPECT_EQ(h.state().documentStore()->projectURL(), a);
    EXPECT_FALSE(h.state().isLoadingProject());

    // The project is still saved as it is edited.
    h.state().setDocumentTitle(QStringLiteral("A2"));
    // Gives the delayed save time to run; the new title is then read back from disk, not from
    // memory.
    h.advance(2);
    EXPECT_EQ(DocumentStore(a).loadManifest().title, QStringLiteral("A2"));
}

TEST_F(DeleteProject, TheOpenProjectReachedThroughAnySpellingLeavesANewBlankTutorial) {
    QTemporaryDir links;
    // Each entry turns the saved path into another path to the same folder. For "/root/p" they
    // give "/root/p", "/root/p/", "/root/./p" and "<link>/p", so comparing the paths as text would
    // miss three of the four.
    const std::vector<std::pair<const char*, std::function<QString(const QString&)>>> spellings{
        {"plain", [](const QString& url) { return url; }},
        {"trailing separator", [](const QString& url) { return url + QLatin1Char('/'); }},
        {"dot components",
         [](const QString& url) { return QFileInfo(url).path() + "/./" + QFileInfo(url).fileName(); }},
        {"linked root",
         [&](const QString& url) {
             const QString link =
                 links.filePath(QStringLiteral("root-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
             // Links the parent folder and keeps the project's own name as the last part, so the
             // difference sits in the middle of the path.
             QFile::link(QFileInfo(url).path(), link);
             return link + QLatin1Char('/') + QFileInfo(url).fileName();
         }},
    };
    for (const auto& [name, spell] : spellings) {
        SCOPED_TRACE(name);
        AppStateHarness h;
        const QString only = saveProject(h, QStringLiteral("Only"), 1, 100);
        openAndList(h, only);
        const QUuid openID = h.state().document().id;
        h.state().deleteProject(spell(only));
        // No wait comes before this: with no other project to open, the blank tutorial is in place
        // when deleteProject returns.
        EXPECT_NE(h.state().document().id, openID);
        EXPECT_EQ(h.state().statusBanner(), QStringLiteral("已新建空白教程"));
        waitForListing(h);
        EXPECT_TRUE(h.state().recentProjects().empty());
        EXPECT_FALSE(QFileInfo::exists(only));
    }
}

TEST_F(DeleteProject, AnEditJustBeforeTheDeletionIsNeverWrittenBack) {
    AppStateHarness h;
    const QString a = saveProject(h, QStringLiteral("A"), 0, 100);
    saveProject(h, QStringLiteral("B"), 0, 200);
    openAndList(h, a);
    h.state().setDocumentTitle(QStringLiteral("Edited"));
    // Short enough that the edit is still waiting to be saved when the project is deleted.
    h.advance(0.1);
    h.state().deleteProject(a);
    h.advance(2);
    waitForOpenEnd(h);
    // Leaving a document is another moment at which it may be saved, so the folder is checked only
    // after this and a further advance.
    h.state().newBlankTutorial();
    h.advance(2);
    EXPECT_FALSE(QFileInfo::exists(a));
}

TEST_F(DeleteProject, ScreenshotsHeldInMemoryGoWithTheDeletedProjectWithoutAWord) {
    // What follows the deletion: the next project opens, or a new blank
    // tutorial; then the user starts another one.
    for (const bool anotherProject : {true, false}) {
        SCOPED_TRACE(anotherProject);
        AppStateHarness h;
        const QString a = saveProject(h, QStringLiteral("A"), 1, 100);
        if (anotherProject) saveProject(h, QStringLiteral("B"), 0, 200);
        openAndList(h, a);
        const QUuid stepID = h.state().document().steps.front().id;
        QImage screenshot(40, 30, QImage::Format_RGB32);
        screenshot.fill(Qt::darkCyan);
        h.state().renderCache().storeRawImage(screenshot, stepID);
        // Marks the picture as held in memory only. Starting a new tutorial with such pictures
        // normally reports them as lost, so the empty error below shows that the deletion dropped
        // them.
        h.state().renderCache().markImageUnpersisted(stepID);

        h.state().deleteProject(a);
        waitForOpenEnd(h);
        // Covers both rounds: the title is B exactly when there was a second project to open.
        EXPECT_EQ(h.state().document().title == QStringLiteral("B"), anotherProject);
        h.state().newBlankTutorial();
        waitForListing(h);
        EXPECT_EQ(h.state().lastErrorMessage(), std::nullopt);
        EXPECT_TRUE(h.state().renderCache().unpersistedImageStepIDs().empty());
        EXPECT_FALSE(QFileInfo::exists(a)) << "nothing written back";
    }
}

TEST_F(DeleteProject, AProjectThatIsNotOpenLeavesTheEditorAlone) {
    AppStateHarness h;
    const QString a = saveProject(h, QStringLiteral("A"), 2, 100);
    const QString b = saveProject(h, QStringLiteral("B"), 0, 200);
    openAndList(h, a);
    // Gives the undo history something to lose; a deletion that reset the editor would fail the
    // canUndo check below.
    h.state().pushUndoSnapshot();
    const TutorialDocument document = h.state().document();
    const auto selected = h.state().selectedStepID();

    h.state().deleteProject(b);
    EXPECT_EQ(titles(h), QStringList{"A"});
    EXPECT_EQ(h.state().document(), document);
    EXPECT_EQ(h.state().selectedStepID(), selected);
    EXPECT_TRUE(h.state().undoHistory().canUndo());
    EXPECT_FALSE(h.state().isLoadingProject());
    EXPECT_EQ(h.state().documentStore()->projectURL(), a);
}

TEST_F(DeleteProject, ABrokenNextProjectLeadsToANewBlankTutorial) {
    AppStateHarness h;
    const QString a = saveProject(h, QStringLiteral("A"), 0, 100);
    const QString b = saveProject(h, QStringLiteral("B"), 0, 200);
    openAndList(h, a);
    // B is broken only after the listing has been read, so it is still chosen as the next project
    // and fails while opening.
    QFile manifest(DocumentStore(b).manifestURL());
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write("{ broken");
    manifest.close();

    h.state().deleteProject(a);
    // The open of B starts after the deletion; its failure ends it.
    ASSERT_TRUE(waitUntil([&] { return h.state().lastErrorMessage().has_value(); }));
    waitForOpenEnd(h);
    EXPECT_EQ(h.state().statusBanner(), QStringLiteral("已新建空白教程"));
    EXPECT_TRUE(h.state().document().steps.empty());
    EXPECT_NE(h.state().document().title, QStringLiteral("A"));
    EXPECT_TRUE(h.state().documentStore());
    // The message of the failed open must outlast the start of the blank tutorial that replaces
    // it.
    ASSERT_TRUE(h.state().lastErrorMessage());
    EXPECT_FALSE(h.state().lastErrorMessage()->isEmpty());
}

}  // namespace
}  // namespace veltrana

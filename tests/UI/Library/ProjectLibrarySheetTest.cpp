// The project library sheet as a user meets it: presented over a window by
// the editor's sheet presenter, on a real application state whose library
// holds real project folders in a temporary data folder, driven with clicks
// and keys.
#include "UI/Library/ProjectLibrarySheetView.h"

#include "AppStateHarness.h"
#include "LibraryFixture.h"
#include "TestSupport.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Common/UiText.h"
#include "UI/Library/AsyncProjectThumbnailView.h"
#include "UI/Library/ProjectDuplication.h"
#include "UI/Library/ProjectLibraryRow.h"
#include "UI/Library/ProjectThumbnailLoader.h"
#include "UI/Window/EditorViewFactories.h"
#include "UiLook.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::openAndWait;
using test::SavedProject;
using test::saveProject;
using test::solidImage;
using test::waitUntil;

using test::u;

// Takes its own copy of the string and drops U+2068 and U+2069, the marks that isolate a title's
// writing direction inside the delete question, so a test can write the expected sentence without
// them.
QString withoutIsolates(QString text) {
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    return text;
}

// Used by the actions table, whose delete cases look for the folder in the Trash afterwards.
AppStateHarness::Options trashing() {
    AppStateHarness::Options options;
    options.moveDeletedProjectsToTrash = true;
    return options;
}

// The sheet presented over a window the way the editor presents it.
struct Library {
    // The order of these three members matters: the presenter is built from the state and the
    // window, so both must exist before it. Members are destroyed in reverse, so the presenter
    // also goes first.
    AppStateHarness h;
    QWidget window;
    SheetPresenter presenter;

    explicit Library(AppStateHarness::Options options = {})
        : h(std::move(options)), presenter(h.state(), &window, defaultEditorViewFactories().sheets) {
        window.resize(1000, 760);
        window.show();
    }

    // Asks the presenter afresh on each call, so the answer follows the sheet as it opens and
    // closes. It is null when no sheet is up or when the current one is of another type.
    ProjectLibrarySheetView* sheet() const {
        return qobject_cast<ProjectLibrarySheetView*>(presenter.currentSheet());
    }
    bool isOpen() const { return sheet() != nullptr; }

    // Opens the sheet and waits until it lists `rows` projects.
    ProjectLibrarySheetView* open(std::size_t rows) {
        // Opening goes through the application state, as in the editor, and the presenter reacts
        // to the flag. The sheet can be visible before its list is filled, hence a second wait,
        // with 10 seconds allowed for long lists.
        h.state().setShowProjectLibrarySheet(true);
        EXPECT_TRUE(waitUntil([&] { return sheet() && sheet()->isVisible(); }));
        ProjectLibrarySheetView* view = sheet();
        // A failed EXPECT does not stop the function, so without this return the wait below would
        // read rows through a null pointer. A wrong row count, by contrast, is recorded as a
        // failure and the view is still returned.
        if (!view) return nullptr;
        EXPECT_TRUE(waitUntil([&] { return view->rows().size() == rows; }, 10000))
            << "rows: " << view->rows().size();
        return view;
    }
    void close() {
        // Closes by the same state flag that opened it. After this, earlier pointers to the sheet,
        // its rows or its question must not be used.
        h.state().setShowProjectLibrarySheet(false);
        EXPECT_TRUE(waitUntil([&] { return !sheet(); }));
        // Runs the event loop briefly so that work still queued by the closing is done before the
        // caller goes on or the library is destroyed.
        QTest::qWait(10);
    }
    // The project has to be listed already. A missing row is recorded as a failure and null comes
    // back, but most callers use the result directly.
    ProjectLibraryRow* row(const SavedProject& project) const {
        ProjectLibraryRow* found = sheet() ? sheet()->row(project.id) : nullptr;
        EXPECT_NE(found, nullptr) << project.title.toStdString();
        return found;
    }
    QMessageBox* confirmation() const { return sheet() ? sheet()->deleteConfirmation() : nullptr; }
    // Presses the row's delete button and returns the question once it is visible. It returns null
    // if no question appears, which is why callers that go on to use the box assert on it first.
    QMessageBox* askDelete(const SavedProject& project) {
        QTest::mouseClick(row(project)->deleteButton(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return confirmation() && confirmation()->isVisible(); }));
        return confirmation();
    }
    // Needs an open question, since it is dereferenced without a check. Buttons are found by
    // object name, which does not change with the language.
    QPushButton* confirmationButton(const char* name) const {
        return confirmation()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::vector<QString> rowTitles() const {
        std::vector<QString> titles;
        for (ProjectLibraryRow* r : sheet()->rows()) titles.push_back(r->titleLabel()->text());
        return titles;
    }
    // Waits until the first row's preview started and no started one is
    // still loading.
    bool waitForPreviews() {
        // An empty list counts as not ready, so calling this without projects runs into the
        // timeout.
        return waitUntil([&] {
            const std::vector<ProjectLibraryRow*> rows = sheet()->rows();
            if (rows.empty() || !rows.front()->preview()->hasStartedLoading()) return false;
            // A row can be in the loading phase without having started, as rows out of view are.
            // Those are skipped, otherwise a list of 300 would keep this waiting for previews that
            // are not due until someone scrolls.
            for (ProjectLibraryRow* r : rows)
                if (r->preview()->phase() == AsyncProjectThumbnailView::Phase::loading &&
                    r->preview()->hasStartedLoading())
                    return false;
            return true;
        });
    }
};

// Counts project folders directly under the root, on disk and not in the list, so a test can tell
// a real copy from a mere extra row.
int projectFolders(AppStateHarness& h) {
    return int(QDir(h.projectsRoot()).entryList({QStringLiteral("*.veltproj")}, QDir::Dirs).size());
}

TEST(ProjectLibrarySheet, AnEmptyLibraryShowsTheFolderAndItsTextAndNoList) {
    for (const bool dark : {false, true}) {
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Declared before the library, so the look is in force while the widgets are built and
            // is still in force when they are destroyed.
            const test::UiLookScope look(dark, language);
            Library l;
            ProjectLibrarySheetView* sheet = l.open(0);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->size(), QSize(640, 420));
            EXPECT_TRUE(sheet->isShowingEmptyState());
            auto* text = sheet->findChild<QLabel*>(QStringLiteral("library-empty-text"));
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isVisible());
            EXPECT_EQ(text->text(), uiText("暂无保存的历史工程"));
            // A label without a picture would still be found by name, so the pixmap itself is
            // checked.
            EXPECT_FALSE(sheet->findChild<QLabel*>(QStringLiteral("library-empty-icon"))->pixmap().isNull());
            EXPECT_FALSE(sheet->findChild<QScrollArea*>(QStringLiteral("project-list"))->isVisible());
            test::saveArtifact(sheet->grab().toImage(), "ui-library",
                               QStringLiteral("empty-%1-%2")
                                   .arg(dark ? "dark" : "light", language == CopyLanguage::en ? "en" : "zh"));
            l.close();
        }
    }
}

TEST(ProjectLibrarySheet, ProjectsNewestFirstWithCountsAndLocalTimesInChineseAndEnglish) {
    // Reference for the expected times. The last number given to saveProject is the project's age
    // in seconds, the one before it the number of steps.
    const QDateTime fixed = QDateTime::currentDateTimeUtc();
    for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
        const test::UiLookScope look(false, language);
        Library l;
        // Saved oldest first, with ages of 300, 200 and 100 seconds, so the expected order is the
        // reverse of the order of creation and cannot come out right by accident.
        const SavedProject a = saveProject(l.h, "Alpha", 1, 300);
        const SavedProject b = saveProject(l.h, "Beta", 2, 200);
        const SavedProject c = saveProject(l.h, "Gamma", 3, 100);
        ProjectLibrarySheetView* sheet = l.open(3);
        ASSERT_NE(sheet, nullptr);
        EXPECT_FALSE(sheet->isShowingEmptyState());
        EXPECT_EQ(l.rowTitles(), (std::vector<QString>{"Gamma", "Beta", "Alpha"}));
        // Gamma is 100 seconds old, so its expected time is the reference minus 100 seconds,
        // turned into local time because that is what the row displays.
        const QDateTime local = fixed.addSecs(-100).toLocalTime();
        // The minute is padded to two digits: minute 7 gives ":07".
        const QString minutes = QStringLiteral(":%1").arg(local.time().minute(), 2, 10, QLatin1Char('0'));
        ProjectLibraryRow* gamma = l.row(c);
        if (language == CopyLanguage::en) {
            EXPECT_EQ(gamma->stepCountText(), "3 steps");
            EXPECT_EQ(l.row(a)->stepCountText(), "1 step");
            // Turns the 24-hour value into a 12-hour one, where 0 and 12 both read 12: hour 0
            // gives 12, hour 13 gives 1, hour 12 stays 12.
            const int hour12 = local.time().hour() % 12 == 0 ? 12 : local.time().hour() % 12;
            EXPECT_TRUE(gamma->updatedText().startsWith("Updated ")) << gamma->updatedText().toStdString();
            EXPECT_TRUE(gamma->updatedText().contains(QString::number(hour12) + minutes));
            // Anchored at the end, so the AM or PM has to be the last thing in the English text.
            EXPECT_TRUE(gamma->updatedText().contains(QRegularExpression("[AP]M$")));
        } else {
            EXPECT_EQ(gamma->stepCountText(), u("3 个步骤"));
            EXPECT_TRUE(gamma->updatedText().startsWith(u("更新于 "))) << gamma->updatedText().toStdString();
            // The Chinese form carries the year and a padded 24-hour time, so 9:07 in the morning
            // is looked for as "09:07".
            EXPECT_TRUE(gamma->updatedText().contains(QString::number(local.date().year())));
            EXPECT_TRUE(gamma->updatedText().contains(
                QStringLiteral("%1").arg(local.time().hour(), 2, 10, QLatin1Char('0')) + minutes));
        }
        // The labels show what the row says.
        EXPECT_EQ(gamma->findChild<QLabel*>("project-step-count")->text(), gamma->stepCountText());
        EXPECT_EQ(gamma->findChild<QLabel*>("project-updated")->text(), gamma->updatedText());
        // The open tutorial is the unsaved blank one: no badge.
        for (ProjectLibraryRow* r : sheet->rows()) EXPECT_FALSE(r->isMarkedOpen());
        Q_UNUSED(b);
    }
}

TEST(ProjectLibrarySheet, OnlyTheOpenProjectCarriesTheBadgeAndItMovesWhenAnotherOpens) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    const SavedProject a = saveProject(h, "A", 1, 300);
    const SavedProject b = saveProject(h, "B", 2, 200);
    const SavedProject c = saveProject(h, "C", 3, 100);
    QWidget window;
    window.show();
    // Built directly, so that it stays while projects open under it.
    ProjectLibrarySheetView sheet(h.state(), &window);
    sheet.show();
    ASSERT_TRUE(waitUntil([&] { return sheet.rows().size() == 3; }));
    // Reads the rows again on each call and returns a list, so a badge left behind on the old row
    // would show up as a second title.
    const auto marked = [&] {
        std::vector<QString> titles;
        for (ProjectLibraryRow* r : sheet.rows())
            if (r->isMarkedOpen()) titles.push_back(r->titleLabel()->text());
        return titles;
    };
    // Three projects are saved but none has been opened yet, so no row may claim the badge.
    EXPECT_TRUE(marked().empty());
    // The badge is checked right after the project has opened, with no further wait, so it has to
    // have moved by then.
    openAndWait(h, b.folder);
    EXPECT_EQ(marked(), std::vector<QString>{"B"});
    EXPECT_EQ(sheet.row(b.id)->findChild<QLabel*>("open-badge")->text(), u("当前打开"));
    openAndWait(h, c.folder);
    EXPECT_EQ(marked(), std::vector<QString>{"C"});
    // A blank tutorial matches no saved project, so the badge has to leave C without going to
    // another row.
    h.state().newBlankTutorial();
    EXPECT_TRUE(marked().empty());
    Q_UNUSED(a);
}

TEST(ProjectLibrarySheet, ARowWhoseSummaryDidNotChangeKeepsItsWidgetAndPreview) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Library l;
    const SavedProject a = saveProject(l.h, "A", 1, 300, solidImage(400, 300, Qt::red));
    const SavedProject b = saveProject(l.h, "B", 1, 200, solidImage(400, 300, Qt::green));
    const SavedProject c = saveProject(l.h, "C", 1, 100, solidImage(400, 300, Qt::blue));
    ProjectLibrarySheetView* sheet = l.open(3);
    ASSERT_NE(sheet, nullptr);
    // All three previews must be loaded before the decode counter is read. A decode of B or C
    // starting later would otherwise be counted as caused by the refresh.
    ASSERT_TRUE(waitUntil([&] {
        for (ProjectLibraryRow* r : sheet->rows())
            if (r->preview()->phase() != AsyncProjectThumbnailView::Phase::loaded) return false;
        return true;
    }));
    ProjectLibraryRow* rowB = l.row(b);
    // The cache key identifies the image data, so an equal key afterwards means the same picture
    // was kept, not an identical one decoded again.
    const qint64 previewB = rowB->preview()->thumbnail().cacheKey();
    // The counter belongs to the loader as a whole and keeps running across tests, so only
    // differences from this reading mean anything.
    const int decodes = ProjectThumbnailLoader::decodesStarted();

    // A is edited (newest now) and C's folder goes.
    TutorialDocument edited = DocumentStore(a.folder).loadManifest();
    edited.title = QStringLiteral("A2");
    // Moves A from oldest to newest, so the refresh must reorder the rows as well as rename one
    // and drop one.
    edited.updatedAt = QDateTime::currentDateTimeUtc();
    DocumentStore(a.folder).saveManifest(edited);
    ASSERT_TRUE(QDir(c.folder).removeRecursively());
    // The edits were made on disk behind the sheet's back; listing the projects again brings them
    // to it.
    test::listProjects(l.h);
    ASSERT_TRUE(waitUntil([&] { return sheet->rows().size() == 2; }));

    EXPECT_EQ(l.rowTitles(), (std::vector<QString>{"A2", "B"}));
    // Compares pointers: B must be the very same widget, though its neighbours changed and it
    // moved in the list.
    EXPECT_EQ(sheet->row(b.id), rowB);
    EXPECT_EQ(rowB->preview()->thumbnail().cacheKey(), previewB);
    EXPECT_EQ(sheet->row(c.id), nullptr);
    // Only A's preview decodes again.
    ASSERT_TRUE(l.waitForPreviews());
    EXPECT_EQ(ProjectThumbnailLoader::decodesStarted(), decodes + 1);
}

// One case of the actions table: three saved projects A, B, C (C the
// newest); `run` drives the sheet and checks the outcome.
struct ActionCase {
    const char* name;
    // An ASSERT inside one of these functions leaves only that function, so the test's loop still
    // closes the sheet and goes on with the next case.
    std::function<void(Library&, const SavedProject& a, const SavedProject& b, const SavedProject& c)> run;
};

TEST(ProjectLibrarySheet, Actions) {
    const ActionCase cases[] = {
        {"open: the project is installed and the sheet closes",
         [](Library& l, const SavedProject&, const SavedProject& b, const SavedProject&) {
             l.open(3);
             QTest::mouseClick(l.row(b)->openButton(), Qt::LeftButton);
             // Checked without waiting: the sheet closes within the click, while the project
             // itself is still allowed to load.
             EXPECT_FALSE(l.isOpen());
             EXPECT_FALSE(l.h.state().showProjectLibrarySheet());
             ASSERT_TRUE(waitUntil([&] { return !l.h.state().isLoadingProject(); }));
             EXPECT_EQ(l.h.state().document().id, b.id);
             // Compared as directories, so a difference in how the same path is spelled does not
             // fail the check.
             EXPECT_EQ(QDir(l.h.state().documentStore()->projectURL()), QDir(b.folder));
         }},
        {"new tutorial: a blank tutorial and the sheet closes",
         [](Library& l, const SavedProject& a, const SavedProject& b, const SavedProject& c) {
             // Starts from a saved project, so the blank document found at the end has to come
             // from the button and not from the initial state.
             openAndWait(l.h, b.folder);
             l.open(3);
             QTest::mouseClick(l.sheet()->findChild<QAbstractButton*>("new-tutorial"), Qt::LeftButton);
             EXPECT_FALSE(l.isOpen());
             EXPECT_FALSE(l.h.state().showProjectLibrarySheet());
             EXPECT_TRUE(l.h.state().document().steps.empty());
             for (const QUuid& id : {a.id, b.id, c.id}) EXPECT_NE(l.h.state().document().id, id);
         }},
        {"duplicate of the open project 0.1 s after an edit: the copy holds it and opens",
         [](Library& l, const SavedProject& a, const SavedProject&, const SavedProject&) {
             openAndWait(l.h, a.folder);
             l.open(3);
             // This edit exists only in memory when the button is pressed. Copying the folder as
             // it stands on disk would lose it, so the copy can hold it only if the pending edit
             // is written first.
             l.h.state().setDocumentSubtitle(QStringLiteral("typed just now"));
             l.h.advance(0.1);  // the save has not run yet
             ProjectLibraryRow* row = l.row(a);
             QTest::mouseClick(row->duplicateButton(), Qt::LeftButton);
             EXPECT_TRUE(row->isShowingDuplicateSpinner());
             EXPECT_TRUE(ProjectDuplication::of(l.h.state()).isDuplicating(a.folder));
             // A second press while it copies starts nothing.
             QTest::mouseClick(row->duplicateButton(), Qt::LeftButton);
             // Both conditions are needed: before the copy starts to open, nothing is loading
             // either, so the title tells the two moments apart.
             ASSERT_TRUE(waitUntil(
                 [&] {
                     return !l.h.state().isLoadingProject() && l.h.state().document().title == u("A (副本)");
                 },
                 10000));
             // Three projects plus one copy. A second press that was not ignored would make it
             // five.
             EXPECT_EQ(projectFolders(l.h), 4);
             EXPECT_FALSE(l.isOpen());
             const QString copy = l.h.state().documentStore()->projectURL();
             EXPECT_NE(QDir(copy), QDir(a.folder));
             // Read back from the copy's folder, so the subtitle is proven to be on disk and not
             // just in the open document.
             const TutorialDocument onDisk = DocumentStore(copy).loadManifest();
             EXPECT_EQ(onDisk.title, u("A (副本)"));
             EXPECT_EQ(onDisk.subtitle, QStringLiteral("typed just now"));
             EXPECT_EQ(l.h.state().document().id, onDisk.id);
         }},
        {"duplicate of a project without its manifest: the error shows, the sheet and list stay",
         [](Library& l, const SavedProject&, const SavedProject&, const SavedProject& c) {
             l.open(3);
             // Removed only after the list is up. The row of C is already there by then and can be
             // pressed although its project can no longer be read.
             ASSERT_TRUE(QFile::remove(c.folder + "/manifest.json"));
             const std::vector<ProjectLibraryRow*> before = l.sheet()->rows();
             QTest::mouseClick(l.row(c)->duplicateButton(), Qt::LeftButton);
             ASSERT_TRUE(waitUntil([&] { return l.h.state().lastErrorMessage().has_value(); }, 10000));
             EXPECT_TRUE(l.h.state().lastErrorMessage()->contains("manifest.json"))
                 << l.h.state().lastErrorMessage()->toStdString();
             // The error may be reported before the duplication is marked as finished, so the end
             // is waited for separately before the spinner is checked.
             ASSERT_TRUE(
                 waitUntil([&] { return !ProjectDuplication::of(l.h.state()).isDuplicating(c.folder); }));
             EXPECT_FALSE(l.row(c)->isShowingDuplicateSpinner());
             // Leaves time for a late close or rebuild, which the checks below would then catch.
             // The rows are compared as pointers, so a rebuilt list with equal titles would fail
             // too.
             QTest::qWait(50);
             EXPECT_TRUE(l.isOpen());
             EXPECT_EQ(l.sheet()->rows(), before);
             EXPECT_EQ(projectFolders(l.h), 3);
         }},
        {"reveal: the file manager is asked for the folder",
         [](Library& l, const SavedProject&, const SavedProject& b, const SavedProject&) {
             l.open(3);
             QTest::mouseClick(l.row(b)->revealButton(), Qt::LeftButton);
             // One press must give one request with one folder in it. Both are asserted, since the
             // next line indexes into them.
             ASSERT_EQ(l.h.fileManager().reveals.size(), 1u);
             ASSERT_EQ(l.h.fileManager().reveals[0].size(), 1);
             EXPECT_EQ(QDir(l.h.fileManager().reveals[0][0].toLocalFile()), QDir(b.folder));
             EXPECT_TRUE(l.isOpen());
         }},
        {"delete cancelled, escaped or dismissed: nothing goes and the next press asks again",
         [](Library& l, const SavedProject&, const SavedProject& b, const SavedProject&) {
             l.open(3);
             // The three ways out of the question: its cancel button, the Escape key and closing
             // the box. Each pass of the loop asks again, which also shows that the way before it
             // left the sheet ready for another question.
             const std::function<void(QMessageBox*)> ways[] = {
                 [&](QMessageBox*) {
                     QTest::mouseClick(l.confirmationButton("cancel-delete"), Qt::LeftButton);
                 },
                 [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
                 [](QMessageBox* box) { box->close(); },
             };
             for (const auto& way : ways) {
                 QMessageBox* box = l.askDelete(b);
                 ASSERT_NE(box, nullptr);
                 ASSERT_TRUE(l.sheet()->projectPendingDeletion().has_value());
                 EXPECT_EQ(l.sheet()->projectPendingDeletion()->id, b.id);
                 // With cancel as the default button, pressing Enter without reading does not
                 // delete.
                 EXPECT_EQ(box->defaultButton(), l.confirmationButton("cancel-delete"));
                 way(box);
                 // The old question must be gone before the next pass, or askDelete would find it
                 // still visible and return it at once.
                 ASSERT_TRUE(waitUntil([&] { return !l.confirmation(); }));
                 EXPECT_FALSE(l.sheet()->projectPendingDeletion().has_value());
                 EXPECT_TRUE(QFileInfo::exists(b.folder));
                 EXPECT_NE(l.sheet()->row(b.id), nullptr);
             }
             EXPECT_NE(l.askDelete(b), nullptr);
         }},
        {"delete confirmed on a project not open: its row goes at once, the folder to the Trash",
         [](Library& l, const SavedProject& a, const SavedProject& b, const SavedProject&) {
             // Keeps the Trash inside the test's data folder and has to stay in scope until the
             // checks on it are done.
             const test::TrashInDataFolder trash(l.h);
             openAndWait(l.h, a.folder);
             l.open(3);
             l.askDelete(b);
             QTest::mouseClick(l.confirmationButton("confirm-delete"), Qt::LeftButton);
             // No wait here: the row must vanish within the click, without depending on a new
             // listing of the library.
             EXPECT_EQ(l.sheet()->row(b.id), nullptr);
             EXPECT_FALSE(l.sheet()->projectPendingDeletion().has_value());
             EXPECT_FALSE(QFileInfo::exists(b.folder));
             // The desktop Trash keeps deleted items under "files", here with the folder's own
             // name unchanged.
             EXPECT_TRUE(QFileInfo::exists(trash.trash() + "/files/" + QFileInfo(b.folder).fileName()));
             // Gives the sheet a chance to close by mistake. Deleting B must leave both the sheet
             // and the open project A alone.
             QTest::qWait(50);
             EXPECT_TRUE(l.isOpen());
             EXPECT_EQ(l.h.state().document().id, a.id);
         }},
        {"delete confirmed on the open project: another opens and the sheet closes",
         [](Library& l, const SavedProject&, const SavedProject& b, const SavedProject& c) {
             const test::TrashInDataFolder trash(l.h);
             openAndWait(l.h, c.folder);
             l.open(3);
             l.askDelete(c);
             QTest::mouseClick(l.confirmationButton("confirm-delete"), Qt::LeftButton);
             ASSERT_TRUE(waitUntil([&] { return !l.isOpen(); }));
             ASSERT_TRUE(waitUntil([&] { return !l.h.state().isLoadingProject(); }));
             // Of the two that remain, B is the newer at 200 seconds against 300 for A, and it is
             // the one that opens.
             EXPECT_EQ(l.h.state().document().id, b.id);
             EXPECT_FALSE(QFileInfo::exists(c.folder));
         }},
        {"an empty title: the question names nothing",
         [](Library& l, const SavedProject&, const SavedProject&, const SavedProject&) {
             // Ten seconds old, so it becomes the newest of four projects. Its four steps are the
             // number the explanation below must give.
             const SavedProject empty = saveProject(l.h, QString(), 4, 10);
             l.open(4);
             QMessageBox* box = l.askDelete(empty);
             ASSERT_NE(box, nullptr);
             // The isolating marks are removed first, so nothing at all may stand between the
             // brackets, neither a placeholder nor another project's title.
             EXPECT_EQ(withoutIsolates(box->text()), u("删除工程「」？"));
             EXPECT_EQ(box->informativeText(), u("共 4 个步骤及全部截图会被移到回收站，可在回收站中恢复。"));
             QTest::keyClick(box, Qt::Key_Escape);
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::UiLookScope look(false, CopyLanguage::zhHans);
        // Each case gets its own state and data folder, so a deletion or copy in one cannot change
        // what the next one finds.
        Library l(trashing());
        const SavedProject a = saveProject(l.h, "A", 1, 300);
        const SavedProject b = saveProject(l.h, "B", 2, 200);
        const SavedProject cc = saveProject(l.h, "C", 3, 100);
        c.run(l, a, b, cc);
        // Some cases end with the sheet open and others have already closed it.
        if (l.isOpen()) l.close();
    }
}

TEST(ProjectLibrarySheet, EscapeAndCtrlEscapeClose) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        Library l;
        ProjectLibrarySheetView* sheet = l.open(0);
        ASSERT_NE(sheet, nullptr);
        // The key goes straight to the sheet, with and without Ctrl, and both must also clear the
        // flag in the state, not merely hide the widget.
        QTest::keyClick(sheet, Qt::Key_Escape, modifiers);
        EXPECT_TRUE(waitUntil([&] { return !l.isOpen(); }));
        EXPECT_FALSE(l.h.state().showProjectLibrarySheet());
    }
}

TEST(ProjectLibrarySheet, TitlesFromManifestsShowLiterallyInTheRowAndTheQuestion) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Library l;
    // Markup, entities and the right-to-left override stay as stored, while line breaks, tabs and
    // the escape character are dropped. In the last title only the escape character goes, so
    // "[31m" remains as ordinary text.
    const struct {
        QString stored;
        QString shown;
    } titles[] = {
        {"<b>x</b>", "<b>x</b>"},
        {QString(QChar(0x202E)) + "exe.txt", QString(QChar(0x202E)) + "exe.txt"},
        {"&amp;", "&amp;"},
        {"two\nlines\t\x1b[31m", "twolines[31m"},
    };
    std::vector<SavedProject> projects;
    int age = 100;
    // The age grows with each title, giving 110, 120, 130 and 140 seconds, so no two projects tie
    // in the order.
    for (const auto& t : titles) projects.push_back(saveProject(l.h, t.stored, 1, age += 10));
    ProjectLibrarySheetView* sheet = l.open(4);
    ASSERT_NE(sheet, nullptr);
    for (std::size_t i = 0; i < projects.size(); ++i) {
        SCOPED_TRACE(titles[i].shown.toStdString());
        ProjectLibraryRow* row = l.row(projects[i]);
        // With automatic detection, Qt would take "<b>x</b>" for rich text and show a bold x, so
        // the format is checked as well as the text.
        EXPECT_EQ(row->titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(row->titleLabel()->text(), titles[i].shown);
        EXPECT_EQ(row->titleLabel()->text(), titles[i].shown);  // short enough to show whole
        EXPECT_EQ(row->accessibleName(), titles[i].shown);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), titles[i].shown);

        QMessageBox* box = l.askDelete(projects[i]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The title stands between isolating marks so that an override inside it, as in the second
        // title, cannot reorder the words of the question after it.
        EXPECT_EQ(box->text(), u("删除工程「") + QChar(0x2068) + titles[i].shown + QChar(0x2069) + u("」？"));
        // This is the name Qt gives the label inside a message box. Checking it shows that the
        // plain format reached the widget that draws the text.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        QTest::keyClick(box, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !l.confirmation(); }));
    }
}

TEST(ProjectLibrarySheet, RowControlsAreNamedByTheirLabels) {
    const test::UiLookScope look(false, CopyLanguage::en);
    Library l;
    const SavedProject a = saveProject(l.h, "A", 1, 100);
    l.open(1);
    ProjectLibraryRow* row = l.row(a);
    const struct {
        QWidget* control;
        const char* name;
    } controls[] = {
        {row->openButton(), "打开"},
        {row->duplicateButton(), "复制副本"},
        {row->revealButton(), "在文件管理器中显示"},
        {row->deleteButton(), "删除工程"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // The names in the table are the Chinese source texts that uiText takes as keys; under the
        // English look it is their translation that is compared.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control)->text(QAccessible::Name), uiText(c.name));
    }
    // Written out in English, so these would fail if the look were not in force, when the
    // comparison above could still agree with itself.
    EXPECT_EQ(row->duplicateButton()->toolTip(), "Duplicate");
    EXPECT_EQ(row->revealButton()->toolTip(), "Show in File Manager");
    EXPECT_EQ(row->deleteButton()->toolTip(), "Delete Project");
    EXPECT_TRUE(row->deleteButton()->buttonStyle().isDestructive);
    EXPECT_FALSE(row->duplicateButton()->buttonStyle().isDestructive);
    EXPECT_EQ(row->deleteButton()->buttonStyle().size, 28);
}

TEST(ProjectLibrarySheet, WithThreeHundredProjectsOnlyTheRowsInViewDecodeTheirPreviews) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    Library l;
    const QImage picture = solidImage(160, 100, QColor(90, 120, 200));
    // Ages run from 1000 seconds down to 701, so the last one saved is listed first. The numbers
    // are padded, as in "Project 007".
    for (int i = 0; i < 300; ++i)
        saveProject(l.h, QStringLiteral("Project %1").arg(i, 3, 10, QChar('0')), 1, 1000 - i, picture);
    const int before = ProjectThumbnailLoader::decodesStarted();
    ProjectLibrarySheetView* sheet = l.open(300);
    ASSERT_NE(sheet, nullptr);
    // Nothing may have started yet when the sheet first lists its rows, so the first decode is
    // waited for before asking whether all are done.
    ASSERT_TRUE(waitUntil([&] { return ProjectThumbnailLoader::decodesStarted() > before; }));
    ASSERT_TRUE(l.waitForPreviews());
    // Time for decodes of rows out of view to start, if they were going to; without it the upper
    // limit below could pass too early.
    QTest::qWait(100);
    const int first = ProjectThumbnailLoader::decodesStarted() - before;
    // A range, since how many rows count as in view depends on their height and on the list's.
    // What matters is that it is a handful out of 300.
    EXPECT_GE(first, 4);
    EXPECT_LE(first, 12);
    EXPECT_EQ(sheet->rows().front()->preview()->phase(), AsyncProjectThumbnailView::Phase::loaded);
    EXPECT_FALSE(sheet->rows().back()->preview()->hasStartedLoading());

    auto* list = sheet->findChild<QScrollArea*>("project-list");
    // To the end of the list, once its last rows are in their places.
    QWidget* content = list->widget();
    // Scrolling too early would stop short, because the bar's maximum lags behind the layout. The
    // list is ready when its maximum equals content height minus viewport height: content of 20000
    // in a viewport of 300 gives 19700.
    ASSERT_TRUE(waitUntil([&] {
        return sheet->rows().back()->isVisible() &&
               content->height() >= content->layout()->minimumSize().height() &&
               list->verticalScrollBar()->maximum() == content->height() - list->viewport()->height();
    }));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitUntil([&] {
        return sheet->rows().back()->preview()->phase() == AsyncProjectThumbnailView::Phase::loaded;
    }));
    // One screenful at the top, one at the bottom and two to spare: if 6 were decoded at first, at
    // most 14 in all.
    EXPECT_LE(ProjectThumbnailLoader::decodesStarted() - before, 2 * first + 2);
    // The jump passes over the middle of the list, and rows passed over must not start to decode.
    EXPECT_FALSE(sheet->rows()[150]->preview()->hasStartedLoading());
}

TEST(ProjectLibrarySheet, Artifacts) {
    for (const bool dark : {false, true}) {
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light",
                                                               language == CopyLanguage::en ? "en" : "zh");
            Library l;
            QImage screenshot = solidImage(1440, 900, QColor(236, 240, 246));
            {
                // Painted in an inner scope, so the painter has finished with the image before it
                // is saved into a project.
                QPainter painter(&screenshot);
                painter.fillRect(QRect(0, 0, 1440, 90), QColor(48, 98, 210));
                painter.fillRect(QRect(80, 180, 560, 420), QColor(250, 160, 60));
            }
            const SavedProject a = saveProject(l.h, u("配置 VPN 客户端"), 6, 3600, screenshot);
            // The other two projects cover the rows without a picture: one has no steps at all,
            // the other three steps and a title too long for its row.
            saveProject(l.h, u("没有截图的说明"), 0, 7200);
            saveProject(l.h, u("截图已丢失的工程，标题很长很长很长很长很长很长很长很长很长很长很长"), 3,
                        86400);
            openAndWait(l.h, a.folder);
            ProjectLibrarySheetView* sheet = l.open(3);
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(l.waitForPreviews());
            // The wait above also ends when a preview has failed, so success is checked on its
            // own.
            EXPECT_EQ(l.row(a)->preview()->phase(), AsyncProjectThumbnailView::Phase::loaded);
            EXPECT_TRUE(l.row(a)->isMarkedOpen());
            test::saveArtifact(sheet->grab().toImage(), "ui-library", "list-" + suffix);
            QMessageBox* box = l.askDelete(a);
            ASSERT_NE(box, nullptr);
            test::saveArtifact(box->grab().toImage(), "ui-library", "confirmation-" + suffix);
            // The question has to be gone before the sheet it belongs to is closed.
            QTest::keyClick(box, Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return !l.confirmation(); }));
            l.close();
        }
    }
}

}  // namespace
}  // namespace veltrana

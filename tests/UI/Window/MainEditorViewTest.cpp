// The editor window over a real application state: its size and columns,
// the detail column following the number of steps with fresh views, the
// title, the sheets and the language alert, the activation refresh and the
// project-loading overlay.
#include "AppStateHarness.h"
#include "PlaceholderViews.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/PermissionManager.h"
#include "Models/Localization.h"
#include "Platform/Permissions/FakePermissionPlatform.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Window/EditorToastView.h"
#include "UI/Window/EditorToolbar.h"
#include "UI/Window/LanguageRestartAlert.h"
#include "UI/Window/MainEditorView.h"
#include "UI/Window/ProjectLoadingOverlay.h"
#include "UI/Window/WelcomePage.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFuture>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

namespace veltrana {
namespace {

using test::AppStateHarness;

// A table whose views count how often they were built.
struct CountingViews {
    int canvases = 0, inspectors = 0, sidebars = 0;
    // Guarded pointers turn null when Qt destroys the widget, so the list can keep an entry for
    // each view made through these factories and still show later which ones are alive.
    std::vector<QPointer<QWidget>> built;
    // The lambdas capture this object, so it has to outlive any window that uses them. Starting
    // from the default table leaves the other entries as they are; only these three are replaced
    // by counted placeholders.
    EditorViewFactories factories() {
        EditorViewFactories f = defaultEditorViewFactories();
        f.canvas = [this](AppState&, QWidget* parent) {
            ++canvases;
            return remember(test::placeholderView("StepCanvasView", parent));
        };
        f.inspector = [this](AppState&, QWidget* parent) {
            ++inspectors;
            return remember(test::placeholderView("StepInspectorView", parent));
        };
        f.sidebar = [this](AppState&, QWidget* parent) {
            ++sidebars;
            return remember(test::placeholderView("StepSidebarView", parent));
        };
        return f;
    }
    QWidget* remember(QWidget* w) {
        built.emplace_back(w);
        return w;
    }
};

// Owns one shown editor window for the length of a scope. Declare it after the harness, and after
// anything the factories refer to, because locals are destroyed in reverse order and the view
// holds on to the state until it goes.
struct Window {
    // Entries `f` leaves empty show placeholders.
    explicit Window(AppStateHarness& h, EditorViewFactories f = defaultEditorViewFactories())
        : view(new MainEditorView(h.state(), test::withPlaceholders(std::move(f)))) {
        view->show();
        // A fatal ASSERT returns from the function it stands in, which a constructor does not
        // allow, so a window that never appears is recorded as a plain failure and the test runs
        // on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    // The view has WA_DeleteOnClose and may already have deleted itself. The guarded pointer is
    // then null, and deleting null does nothing.
    ~Window() { delete view.data(); }
    MainEditorView* operator->() const { return view; }
    QPointer<MainEditorView> view;
};

TEST(MainEditorView, SizeAndColumnLimits) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    Window w(h);
    EXPECT_EQ(w->objectName(), "main-editor");
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    // Asks for less than the minimum on purpose: the window has to come out at 1120 by 680 or
    // more, not at 800 by 500.
    w->resize(800, 500);
    QApplication::processEvents();
    EXPECT_GE(w->width(), 1120);
    EXPECT_GE(w->height(), 680);

    w->resize(1400, 860);
    QApplication::processEvents();
    EXPECT_EQ(w->columns()->sizes().at(0), 284) << "the sidebar's first width";
    ASSERT_NE(w->inspectorPane(), nullptr);
    EXPECT_EQ(w->editorSplit()->sizes().at(1), 308) << "the inspector's first width";

    // Dragging the dividers stays within the limits.
    struct Drag {
        QSplitter* splitter;
        int by;
        // Index is the pane whose width is read after the drag, 0 for the sidebar in the outer
        // splitter and 1 for the inspector in the inner one. Least and most are the limits it has
        // to stop at.
        int index, least, most;
    };
    // Each distance overshoots its limit. From 284 a drag of -200 would leave the sidebar 84 wide,
    // so it stops at 256; from there +400 would give 656, so it stops at 340.
    const Drag drags[] = {
        {w->columns(), -200, 0, 256, 340},
        {w->columns(), 400, 0, 256, 340},
        {w->editorSplit(), -400, 1, 292, 360},
        {w->editorSplit(), 400, 1, 292, 360},
    };
    for (const Drag& d : drags) {
        // Handle 1 is the divider between panes 0 and 1. QSplitter also has a handle 0, but that
        // one stays hidden and cannot be dragged.
        QSplitterHandle* handle = d.splitter->handle(1);
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        // Positions are in the handle's own coordinates, and the handle travels with the drag, so
        // the exact distance covered is not what counts. The test relies only on passing the
        // limit.
        QTest::mouseMove(handle, from + QPoint(d.by / 2, 0));
        QTest::mouseMove(handle, from + QPoint(d.by, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(d.by, 0));
        QApplication::processEvents();
        const int size = d.splitter->sizes().at(d.index);
        // A drag to the left narrows the sidebar but widens the inspector, which lies right of its
        // divider. So -200 on index 0 compares true with true and expects the least, 256, while
        // -400 on index 1 compares true with false and expects the most, 360.
        EXPECT_EQ(size, (d.by < 0) == (d.index == 0) ? d.least : d.most) << d.by;
    }
    // The last drags left the sidebar at 340 and the inspector at 292, so of 1400 about 768 remain
    // for the canvas, less the dividers.
    EXPECT_GE(w->canvasPane()->width(), 540);

    // Without the inspector the canvas takes the whole detail column.
    // It slides out over 0.16 s, then the canvas takes the whole detail column.
    h.state().setShowInspector(false);
    QApplication::processEvents();
    // The accessor gives null as soon as the inspector is turned off, while the closing pane still
    // sits in the splitter until the slide ends. That is why the pane count is waited for and the
    // accessor is not.
    EXPECT_EQ(w->inspectorPane(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(w->editorSplit()->count(), 1, 2000);
    QApplication::processEvents();
    EXPECT_EQ(w->canvasPane()->width(), w->detailColumn()->width());

    // And slides in again to its first width.
    h.state().setShowInspector(true);
    ASSERT_NE(w->inspectorPane(), nullptr);
    // Right after the flag is set no animation step has run yet, so the maximum width still holds
    // the pane below its ideal width.
    EXPECT_LT(w->inspectorPane()->maximumWidth(), MainEditorView::kInspectorIdeal) << "it starts narrow";
    QTRY_COMPARE_WITH_TIMEOUT(w->editorSplit()->sizes().at(1), MainEditorView::kInspectorIdeal, 2000);
    // The pane's normal minimum is awaited separately from its width, since the slide needs
    // narrower limits than the ones that hold at rest.
    QTRY_COMPARE_WITH_TIMEOUT(w->inspectorPane()->minimumWidth(), MainEditorView::kInspectorMinimum, 2000);
}

TEST(MainEditorView, DetailColumnFollowsTheStepsWithFreshViews) {
    AppStateHarness h;
    CountingViews views;
    // The counters are declared before the window because its factories point into them, and the
    // window is destroyed first.
    Window w(h, views.factories());
    ASSERT_NE(w->welcomePage(), nullptr);
    EXPECT_EQ(views.canvases, 0);
    EXPECT_EQ(w->toast()->bottomInset(), 28);
    h.state().loadDemoTutorial();

    struct Case {
        const char* what;
        std::function<void()> act;
        bool editor;
    };
    // The cases form one sequence, each starting from the state the previous one left. The demo is
    // loaded above, so the first case has nothing to do but check. The last two differ on purpose:
    // the first undo brings back one step and switches to the editor, the second adds another step
    // without a switch.
    const Case cases[] = {
        {"demo loaded", [] {}, true},
        {"new tutorial", [&] { h.state().newBlankTutorial(); }, false},
        {"demo again", [&] { h.state().loadDemoTutorial(); }, true},
        {"every step deleted",
         [&] {
             // The step list is read afresh on each pass because every deletion changes it; taking
             // the last step each time ends with an empty document.
             while (!h.state().document().steps.empty())
                 h.state().deleteStep(h.state().document().steps.back().id);
         },
         false},
        {"undo to one step", [&] { h.state().undo(); }, true},
        {"undo", [&] { h.state().undo(); }, true},
    };
    QPointer<QWidget> previous;
    bool previousEditor = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(w->welcomePage() == nullptr, c.editor);
        EXPECT_EQ(w->canvasPane() != nullptr, c.editor);
        ASSERT_NE(w->toast(), nullptr);
        // The toast sits higher over the editor, 66 from the bottom, than over the welcome page,
        // 28, so its inset has to change with each switch.
        EXPECT_EQ(w->toast()->bottomInset(), c.editor ? 66 : 28);
        QWidget* branch = c.editor ? static_cast<QWidget*>(w->editorSplit()) : w->welcomePage();
        ASSERT_NE(branch, nullptr);
        if (previous && previousEditor != c.editor) {
            // Objects given to deleteLater are not destroyed by processEvents here, as no event
            // loop is running. Sending the deferred deletions by hand makes the check on the old
            // branch definite.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(previous.isNull()) << "the old branch is deleted";
        } else if (previous) {
            // Comparing addresses is reliable here because the guarded pointer is still set, so
            // the earlier branch is alive and its address cannot have been reused.
            EXPECT_EQ(previous.data(), branch) << "no switch, no rebuild";
        }
        previous = branch;
        previousEditor = c.editor;
    }
    const int canvases = views.canvases;
    // Each switch to the editor built its canvas afresh (three switches), and
    // the views of the branches left are gone.
    EXPECT_EQ(canvases, 3);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int alive = 0;
    // Canvases, inspectors and sidebars share one list, so the object name picks out the canvases.
    // Entries of destroyed views are null and are skipped before the name is read.
    for (const auto& v : views.built)
        if (v && v->objectName() == "placeholder-StepCanvasView") ++alive;
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(views.sidebars, 1) << "the sidebar stays";

    // The inspector is built anew each time it turns on.
    const int inspectors = views.inspectors;
    // No events run between the two calls, so the old pane has had no time to slide out. Turning
    // the inspector on must still build a new view, not bring the closing one back.
    h.state().setShowInspector(false);
    h.state().setShowInspector(true);
    EXPECT_EQ(views.inspectors, inspectors + 1);
    ASSERT_NE(w->inspectorPane(), nullptr);
}

TEST(MainEditorView, TitleAndSubtitleAreShownAsWritten) {
    // The subtitles are compared with Chinese text, so the language is set before the window is
    // built.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    Window w(h);
    struct Case {
        QString title;
        int steps;
        QString subtitle;
    };
    // The titles hold what Qt could take as markup or as its marker for unsaved changes: in a
    // window title a single [*] is removed or replaced, and a doubled one shows as one. With no
    // steps the subtitle is a tagline instead of a count.
    const Case cases[] = {
        {"<b>x</b> [*]", 0, "本地离线图文教程工具"},
        {"", 1, "共 1 步"},
        {"a [*][*] b &amp;", 12, "共 12 步"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        TutorialDocument document = AppStateHarness::documentWithSteps(c.steps);
        document.title = c.title;
        h.loadDocument(document);
        QApplication::processEvents();
        // Reads the title from the native window handle, not from the widget, because the widget's
        // own property still holds the text before Qt has dealt with any [*] in it.
        EXPECT_EQ(w->windowHandle()->title(), c.title);
        EXPECT_EQ(w->titleLabel()->text(), c.title);
        EXPECT_EQ(w->titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(w->subtitleLabel()->text(), c.subtitle);
    }
    // The block sits between the toolbar's groups.
    EXPECT_TRUE(w->toolbar()->titleSlot()->isAncestorOf(w->titleLabel()));
}

// ---- Sheets ---------------------------------------------------------------

struct SheetCase {
    EditorSheet sheet;
    const char* name;
};

const SheetCase kSheets[] = {
    {EditorSheet::permissions, "permissions"},    {EditorSheet::exportSheet, "export"},
    {EditorSheet::projectLibrary, "library"},     {EditorSheet::feedback, "feedback"},
    {EditorSheet::languageRestartAlert, "alert"},
};

// A sheet with its own "done" button (accept) and nothing else.
EditorViewFactories::SheetFactory plainSheet(int& built) {
    // Captures the counter by reference, so the counter must outlive the window that holds this
    // factory. The dialog gets the window as its parent, which the presenter test checks.
    return [&built](AppState&, QWidget* window) -> QDialog* {
        ++built;
        auto* dialog = new QDialog(window);
        auto* done = new QPushButton(QStringLiteral("done"), dialog);
        done->setObjectName(QStringLiteral("done"));
        QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
        return dialog;
    };
}

TEST(SheetPresenter, EveryWayOfClosingClearsTheFlagAndEachOpeningIsNew) {
    // The flag and the dialog have to follow each other both ways: Escape rejects the dialog, its
    // own button accepts it, and clearing the flag in code must close a dialog nobody touched.
    enum class Close { escape, ownButton, clearedInCode };
    for (const SheetCase& s : kSheets)
        for (const Close close : {Close::escape, Close::ownButton, Close::clearedInCode}) {
            SCOPED_TRACE(::testing::Message() << s.name << " close " << static_cast<int>(close));
            AppStateHarness h;
            int built = 0;
            EditorViewFactories f;
            f.sheets[s.sheet] = plainSheet(built);
            Window w(h, f);
            QSignalSpy presented(w->sheets(), &SheetPresenter::presented);
            // The second round shows that the cleared flag can be raised again and that the dialog
            // is not reused: the count goes from 1 to 2 and the signal comes twice.
            for (int round = 0; round < 2; ++round) {
                SheetPresenter::setRequested(h.state(), s.sheet, true);
                QPointer<QDialog> dialog = w->sheets()->currentSheet();
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(built, round + 1) << "built for each presentation";
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
                EXPECT_EQ(dialog->parentWidget(), w.view.data());
                switch (close) {
                    case Close::escape:
                        QTest::keyClick(dialog, Qt::Key_Escape);
                        break;
                    case Close::ownButton:
                        dialog->findChild<QPushButton*>("done")->click();
                        break;
                    case Close::clearedInCode:
                        SheetPresenter::setRequested(h.state(), s.sheet, false);
                        break;
                }
                // No events are processed between closing and these checks, so the flag and the
                // current sheet have to be cleared as part of the closing itself. Only the
                // deletion of the dialog may come later.
                EXPECT_FALSE(SheetPresenter::isRequested(h.state(), s.sheet));
                EXPECT_EQ(w->sheets()->currentSheet(), nullptr);
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(dialog.isNull()) << "deleted once closed";
            }
            EXPECT_EQ(presented.count(), 2);
        }
}

TEST(SheetPresenter, OneAtATimeTheWaitingOnesInOrder) {
    AppStateHarness h;
    int built = 0;
    EditorViewFactories f;
    for (const SheetCase& s : kSheets) f.sheets[s.sheet] = plainSheet(built);
    Window w(h, f);
    SheetPresenter::setRequested(h.state(), EditorSheet::feedback, true);
    // Asserted without running events: with no other sheet up, a request is presented at once.
    ASSERT_EQ(w->sheets()->currentKind(), EditorSheet::feedback);
    // Raised while the feedback sheet is up: they wait.
    SheetPresenter::setRequested(h.state(), EditorSheet::languageRestartAlert, true);
    SheetPresenter::setRequested(h.state(), EditorSheet::exportSheet, true);
    SheetPresenter::setRequested(h.state(), EditorSheet::permissions, true);
    EXPECT_EQ(w->sheets()->currentKind(), EditorSheet::feedback);
    EXPECT_EQ(built, 1);

    // The waiting sheets were raised as alert, export, permissions but come up as permissions,
    // export, alert. Their turn follows a fixed order, not the order of the requests.
    const EditorSheet expected[] = {EditorSheet::permissions, EditorSheet::exportSheet,
                                    EditorSheet::languageRestartAlert};
    w->sheets()->currentSheet()->reject();
    for (const EditorSheet next : expected) {
        // The next sheet may open a little after the previous one closes, so its kind is awaited
        // before it is rejected in turn.
        ASSERT_TRUE(test::waitUntil([&] { return w->sheets()->currentKind() == next; }, 2000))
            << static_cast<int>(next);
        w->sheets()->currentSheet()->reject();
    }
    QApplication::processEvents();
    EXPECT_EQ(w->sheets()->currentSheet(), nullptr);
    // One feedback sheet and the three that waited.
    EXPECT_EQ(built, 4);
    // A waiting flag cleared before its turn never shows.
    SheetPresenter::setRequested(h.state(), EditorSheet::feedback, true);
    SheetPresenter::setRequested(h.state(), EditorSheet::projectLibrary, true);
    SheetPresenter::setRequested(h.state(), EditorSheet::projectLibrary, false);
    w->sheets()->currentSheet()->reject();
    // Events run twice so that a presentation put off to a later pass would also show up here. The
    // count rises from 4 to 5 for the feedback sheet alone, as the library's factory is never
    // called.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(w->sheets()->currentSheet(), nullptr);
    EXPECT_EQ(built, 5);
}

TEST(SheetPresenter, TheWindowsDefaultSheetsArePlaceholdersOrTheRealOnes) {
    AppStateHarness h;
    Window w(h);
    SheetPresenter::setRequested(h.state(), EditorSheet::permissions, true);
    // Comparing the meta-object's class name tells which sheet came up without including the
    // headers of the sheet classes.
    EXPECT_EQ(QString(w->sheets()->currentSheet()->metaObject()->className()),
              "veltrana::PermissionOnboardingView");
    w->sheets()->currentSheet()->reject();
    QApplication::processEvents();
    SheetPresenter::setRequested(h.state(), EditorSheet::exportSheet, true);
    EXPECT_EQ(QString(w->sheets()->currentSheet()->metaObject()->className()), "veltrana::ExportSheetView");
    QTest::keyClick(w->sheets()->currentSheet(), Qt::Key_Escape);
    EXPECT_FALSE(h.state().showExportSheet());
    QApplication::processEvents();
    SheetPresenter::setRequested(h.state(), EditorSheet::projectLibrary, true);
    ASSERT_NE(w->sheets()->currentSheet(), nullptr);
    EXPECT_EQ(QString(w->sheets()->currentSheet()->metaObject()->className()),
              "veltrana::ProjectLibrarySheetView");
    QTest::keyClick(w->sheets()->currentSheet(), Qt::Key_Escape);
    EXPECT_FALSE(h.state().showProjectLibrarySheet());
    QApplication::processEvents();
    SheetPresenter::setRequested(h.state(), EditorSheet::feedback, true);
    ASSERT_NE(w->sheets()->currentSheet(), nullptr);
    EXPECT_EQ(QString(w->sheets()->currentSheet()->metaObject()->className()), "veltrana::FeedbackSheetView");
    QTest::keyClick(w->sheets()->currentSheet(), Qt::Key_Escape);
    EXPECT_FALSE(h.state().showFeedbackSheet());
}

// CPU time the calling thread has used, in seconds (the window's thread;
// renders on the workers are not the window's).
double threadCpuSeconds() {
    // This clock advances only while the calling thread runs, so time spent waiting for events
    // costs nothing, and a thread that keeps working shows up clearly.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

TEST(MainEditorView, IdleWithTheExportSheetOpenAfterAWarnedExport) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    AppStateHarness h;
    TutorialDocument document = AppStateHarness::documentWithSteps(3);
    document.title = QStringLiteral("Guide");
    h.loadDocument(document);
    QImage screenshot(320, 200, QImage::Format_RGB32);
    screenshot.fill(QColor(60, 140, 220));
    // Gives the steps real image files, so that removing the third one below is what makes the
    // export end with a warning.
    h.writeStepImages(screenshot);
    AppState& state = h.state();
    Window w(h);
    w->resize(1280, 820);
    SheetPresenter::setRequested(state, EditorSheet::exportSheet, true);
    ASSERT_NE(w->sheets()->currentSheet(), nullptr);

    // The third screenshot is gone: the export ends with the warning.
    QFile::remove(*state.documentStore()->imageURL(state.document().steps[2].imageFileName));
    // Deletes its folder when it goes out of scope, so it has to live until the export has
    // finished writing.
    QTemporaryDir out;
    QFuture<void> exported =
        state.exportDocument(ExportFormat::html, out.path(), {false, true, SocialTheme::warmEditorial});
    ASSERT_TRUE(test::waitUntil([&] { return exported.isFinished(); }, 60000));
    ASSERT_TRUE(state.lastErrorMessage());
    ASSERT_NE(w->sheets()->currentSheet(), nullptr);
    // Let the window settle, then stay idle for two seconds.
    QTest::qWait(1000);
    // Measured only after the first wait, so that the layout and painting that follow the export
    // do not count. The second wait still runs the event loop, so work that keeps posting itself
    // would use up CPU time.
    const double before = threadCpuSeconds();
    QTest::qWait(2000);
    const double spent = threadCpuSeconds() - before;
    // A relayout loop kept the thread busy for well over a second of the two;
    // a quarter leaves room for the sanitizer build on a loaded machine.
    EXPECT_LT(spent, 0.5) << "the idle window kept the main thread busy";
    // The override applies beyond this test's own objects, so it is lifted again for the tests
    // that follow.
    setInterfaceLanguageOverride(std::nullopt);
}

TEST(LanguageRestartAlert, ItsButtons) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Case {
        const char* button;
        int relaunches;
    };
    // The first two names are object names of buttons; "escape" stands for the key, which has to
    // act like the later button and relaunch nothing.
    for (const Case c : {Case{"relaunchNow", 1}, Case{"relaunchLater", 0}, Case{"escape", 0}}) {
        SCOPED_TRACE(c.button);
        AppStateHarness h;
        h.openProjectFolder();
        Window w(h);
        h.state().setShowLanguageRestartAlert(true);
        auto* alert = qobject_cast<LanguageRestartAlert*>(w->sheets()->currentSheet());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), "重新启动 Veltrana 以切换界面语言？");
        EXPECT_EQ(alert->informativeText(), "新语言会在下次打开时生效。当前教程会先自动保存。");
        EXPECT_EQ(alert->relaunchButton()->text(), "立即重新启动");
        EXPECT_EQ(alert->laterButton()->text(), "稍后");
        EXPECT_EQ(alert->defaultButton(), alert->relaunchButton());
        // Launches are counted as a difference, so any made while the harness and the window were
        // set up do not matter.
        const int before = h.processLauncher().launches().size();
        if (QString(c.button) == "escape")
            QTest::keyClick(alert, Qt::Key_Escape);
        else
            alert->findChild<QPushButton*>(c.button)->click();
        EXPECT_FALSE(h.state().showLanguageRestartAlert());
        EXPECT_EQ(w->sheets()->currentSheet(), nullptr);
        // The result is ignored on purpose, as the comparison below decides. When a relaunch is
        // due this waits up to 5 s for it; otherwise it gives an unwanted one 300 ms to show
        // itself.
        test::waitUntil([&] { return int(h.processLauncher().launches().size()) > before; },
                        c.relaunches ? 5000 : 300);
        EXPECT_EQ(int(h.processLauncher().launches().size()) - before, c.relaunches);
    }
}

TEST(MainEditorView, OnePermissionRefreshPerActivation) {
    AppStateHarness h;
    Window w(h);
    auto& platform = h.permissionPlatform();
    for (int i = 1; i <= 3; ++i) {
        const int checks = platform.trustChecks;
        // The signal is emitted directly, so the test does not depend on the desktop really moving
        // the focus.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(platform.trustChecks - checks, 1);
    }
    // Granted meanwhile: the toolbar's warning goes at the next activation.
    auto* warning = w->toolbar()->findChild<QAction*>("permissionWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    // Changing the fake platform tells nobody: the new values are seen only when the next
    // activation makes the window ask again.
    platform.accessibility = true;
    platform.preflight = true;
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(warning->isVisible());
    // With the permission sheet up, the sheet refreshes and the window does not.
    platform.accessibility = false;
    h.state().setShowPermissionSheet(true);
    // Counted after the sheet has opened, so a check made on opening is left out. If both the
    // window and the sheet refreshed, the difference would be 2.
    const int checks = platform.trustChecks;
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(platform.trustChecks - checks, 1);
    h.state().setShowPermissionSheet(false);
}

// ---- Loading overlay -------------------------------------------------------

TEST(ProjectLoadingOverlay, BarAndTexts) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    struct Bar {
        double progress;
        double value;
    };
    // Values are held between 0.05 and 1, so the bar always shows a little progress. Anything that
    // is not finite falls back to 0.05, and that includes positive infinity, which a plain clamp
    // would turn into 1.
    const Bar bars[] = {
        {0, 0.05}, {0.03, 0.05}, {0.4, 0.4},           {1, 1},
        {1.7, 1},  {-2, 0.05},   {std::nan(""), 0.05}, {std::numeric_limits<double>::infinity(), 0.05}};
    for (const Bar& b : bars)
        EXPECT_DOUBLE_EQ(ProjectLoadingOverlay::barValue(b.progress), b.value) << b.progress;

    AppStateHarness h;
    Window w(h);
    h.state().setIsLoadingProject(true);
    ProjectLoadingOverlay* overlay = w->loadingOverlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->headline(), "正在载入工程…");
    EXPECT_EQ(overlay->detail(), "正在解码步骤与缩略图…");
    // The bar counts in thousandths: the smallest value, 0.05, is position 50, and a progress of
    // 1.7 is held at 1 and gives 1000.
    EXPECT_EQ(overlay->barPosition(), 50);
    h.state().setProjectLoadingTitle("<i>工程</i>");
    h.state().setProjectLoadingDetail("12 / 200");
    h.state().setProjectLoadingProgress(1.7);
    EXPECT_EQ(overlay->headline(), "<i>工程</i>");
    EXPECT_EQ(overlay->findChild<QLabel*>("projectLoadingHeadline")->textFormat(), Qt::PlainText);
    EXPECT_EQ(overlay->detail(), "12 / 200");
    EXPECT_EQ(overlay->barPosition(), 1000);
    h.state().setProjectLoadingProgress(std::nan(""));
    EXPECT_EQ(overlay->barPosition(), 50);
    h.state().setIsLoadingProject(false);
    // Clearing the flag only starts the fade, so the overlay is still visible right after the call
    // and hides itself later.
    EXPECT_TRUE(overlay->isVisible()) << "fading out";
    EXPECT_TRUE(test::waitUntil([&] { return !overlay->isVisible(); }, 2000));
}

TEST(ProjectLoadingOverlay, CoversTheWholeWindowAndTakesEveryClick) {
    AppStateHarness h;
    Window w(h);
    w->resize(1200, 760);
    QApplication::processEvents();
    h.state().setIsLoadingProject(true);
    ProjectLoadingOverlay* overlay = w->loadingOverlay();
    EXPECT_EQ(overlay->geometry(), w->rect());

    // The toolbar's library button, under the overlay.
    QAction* library = w->toolbar()->findChild<QAction*>("library");
    ASSERT_NE(library, nullptr);
    QToolButton* button = w->toolbar()->buttonFor(library);
    ASSERT_NE(button, nullptr);
    // Converted to the window's coordinates, because childAt looks the point up in those.
    const QPoint centre = button->mapTo(w.view.data(), button->rect().center());
    QWidget* hit = w->childAt(centre);
    ASSERT_NE(hit, nullptr);
    // The topmost widget may be the overlay or something inside it, such as a label; either one
    // keeps the click from the toolbar.
    EXPECT_TRUE(hit == overlay || overlay->isAncestorOf(hit));
    // QTest delivers a click to the widget it is given without asking what lies on top. Clicking
    // the button directly would bypass the overlay, so the click goes to the widget really found
    // at that point, in that widget's coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w.view.data(), centre));
    QApplication::processEvents();
    EXPECT_FALSE(h.state().showProjectLibrarySheet());
    // Once gone, the same click opens the library.
    h.state().setIsLoadingProject(false);
    ASSERT_TRUE(test::waitUntil([&] { return !overlay->isVisible(); }, 2000));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(h.state().showProjectLibrarySheet() || w->sheets()->currentSheet() != nullptr);
}

// ---- Artifacts -------------------------------------------------------------

TEST(MainEditorView, Artifacts) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            // Puts the look and the language into each file name, so the four passes do not
            // overwrite each other's pictures.
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            AppStateHarness h;
            Window w(h);
            w->resize(1280, 800);
            QApplication::processEvents();
            test::saveArtifact(w->grab().toImage(), "ui-main-window", "empty-" + suffix);

            h.state().loadDemoTutorial();
            QApplication::processEvents();
            test::saveArtifact(w->grab().toImage(), "ui-main-window", "demo-" + suffix);

            h.state().setStatusBanner(language == CopyLanguage::en ? QStringLiteral("Saved to the Desktop")
                                                                   : QStringLiteral("已导出到桌面"));
            QApplication::processEvents();
            test::saveArtifact(w->grab().toImage(), "ui-main-window", "status-" + suffix);

            h.state().setIsLoadingProject(true);
            h.state().setProjectLoadingProgress(0.4);
            // The predicate is never true, so this is simply a wait of 400 ms.
            test::waitUntil([&] { return false; }, 400);  // the fade-in
            test::saveArtifact(w->grab().toImage(), "ui-main-window", "loading-" + suffix);
            h.state().setIsLoadingProject(false);
        }
}

// A project opened at start-up: the loading overlay is the window's content
// from its first frame (opaque, over the whole window), never the empty
// tutorial's welcome page first; the project shows once it has loaded.
TEST(MainEditorView, AProjectOpenedAtStartUpShowsTheOverlayFromTheFirstFrame) {
    AppStateHarness::Options options;
    options.bootstrap = true;
    // Puts a project with two steps and a known title into the library folder, so that start-up
    // has something to load and the title can be recognised at the end.
    options.prepareLibrary = [](const QString& root) {
        TutorialDocument document = AppStateHarness::documentWithSteps(2);
        document.title = QStringLiteral("Saved");
        DocumentStore(document.id, root).saveManifest(document);
    };
    AppStateHarness h(options);
    // Built without the Window helper, whose constructor waits until the window is exposed. Here
    // the overlay has to be examined straight after show, before any events have run.
    auto* view = new MainEditorView(h.state(), test::withPlaceholders({}));
    const std::unique_ptr<MainEditorView> owner(view);
    view->show();
    ProjectLoadingOverlay* overlay = view->loadingOverlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), view->rect());
    EXPECT_TRUE(overlay->testAttribute(Qt::WA_OpaquePaintEvent)) << "it hides everything behind it";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_TRUE(overlay->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return !overlay->isVisible(); }, 10000));
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Saved"));
    EXPECT_EQ(view->welcomePage(), nullptr);
}

TEST(MainEditorView, OpensInsideTheAvailableAreaOfItsScreen) {
    struct Case {
        const char* screen;
        QRect available;
        QMargins frame;
        QRect contents;
    };
    const QMargins bar(0, 30, 0, 0);
    // The framed window is centred and the contents are then moved down by the title bar. In the
    // first case the height with frame is 830, so the top is (1052 - 830) / 2 = 111 and the
    // contents start at 141; the left edge is (1920 - 1280) / 2 = 320. On a 720 high screen the
    // contents shrink to 720 - 30 = 690.
    const Case cases[] = {
        {"1920x1080 with a panel", {0, 0, 1920, 1052}, bar, {320, 141, 1280, 800}},
        {"1280x720", {0, 0, 1280, 720}, bar, {0, 30, 1280, 690}},
        {"1366x768 with a side dock", {64, 0, 1302, 768}, bar, {75, 30, 1280, 738}},
        {"4K right of a laptop", {1440, 0, 3840, 2160}, bar, {2720, 695, 1280, 800}},
        {"smaller than the minimum", {0, 0, 1024, 600}, bar, {0, 30, 1120, 680}},
        {"no frame yet", {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QRect contents = MainEditorView::initialGeometry(c.available, c.frame);
        EXPECT_EQ(contents, c.contents);
        const QRect framed = contents.marginsAdded(c.frame);
        // Full containment is required only where the minimum size fits. On the 1024 by 600 screen
        // the contents keep 1120 by 680 and stick out, so only the top left corner is checked
        // there.
        if (c.available.width() >= MainEditorView::kMinimumWidth &&
            c.available.height() - c.frame.top() >= MainEditorView::kMinimumHeight) {
            EXPECT_TRUE(c.available.contains(framed)) << "inside the screen's available area";
        }
        EXPECT_TRUE(c.available.contains(framed.topLeft())) << "the title bar stays on the screen";
    }

    // A window built here opens inside the screen's available area as far as
    // the minimum allows, also when it is the second one (the tray reopening it).
    AppStateHarness h;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (int i = 0; i < 2; ++i) {
        // Each pass destroys its window before the next begins, so the second one is built while
        // the same application state lives on.
        Window w(h);
        // On a screen smaller than the minimum, the minimum wins. The cast gives std::max two
        // arguments of the same type, which it needs.
        EXPECT_LE(w->width(), std::max(available.width(), int(MainEditorView::kMinimumWidth)));
        EXPECT_LE(w->height(), std::max(available.height(), int(MainEditorView::kMinimumHeight)));
        EXPECT_GE(w->width(), MainEditorView::kMinimumWidth);
        EXPECT_GE(w->height(), MainEditorView::kMinimumHeight);
        EXPECT_EQ(w->columns()->sizes().at(0), MainEditorView::kSidebarIdeal);
    }
}

}  // namespace
}  // namespace veltrana

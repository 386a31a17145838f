// The tray's menu and icon over a real application state (offscreen there is
// no status area, so the menu is driven directly): its items across recording
// states and documents, kept current while open, the items that bring the
// editor window forward (closed, minimized or hidden for a recording), quit,
// the start items of both menus while a start waits, and pictures.
#include "AppStateHarness.h"
#include "MenuFixture.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/AppState.h"
#include "App/UpdaterController.h"
#include "PlaceholderViews.h"
#include "Platform/Application/QtApplicationShell.h"
#include "Platform/Updates/FakeUpdater.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Menus/TrayIcon.h"
#include "UI/Menus/TrayMenu.h"
#include "UI/Window/EditorWindowOpener.h"
#include "UI/Window/MainEditorView.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;

// One visible menu entry, compared as a whole: object name, title and enabled state. Visibility
// has no field, because visibleRows leaves hidden actions out, so an item that should be hidden
// shows up as an extra row.
struct Row {
    QString name;
    QString title;
    bool enabled;
    friend bool operator==(const Row&, const Row&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row. A
// failed comparison then prints an item as name, quoted title and " (off)" when disabled, instead
// of raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name.toStdString() << " \"" << row.title.toStdString() << "\""
         << (row.enabled ? "" : " (off)");
}

// The visible items, "-" for a separator.
std::vector<Row> visibleRows(const QMenu& menu) {
    std::vector<Row> rows;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible()) continue;
        // Separators get one fixed row, whatever name or text the action carries, so the expected
        // lists can write them as {"-", "", true}.
        if (action->isSeparator())
            rows.push_back({QStringLiteral("-"), QString(), true});
        else
            rows.push_back({action->objectName(), action->text(), action->isEnabled()});
    }
    return rows;
}

// A step the running recording appended, in the recording's order: the
// document changes, the step is noted as the recording's, then selected.
void appendRecordedStep(AppStateHarness& h) {
    TutorialStep step = AppStateHarness::documentWithSteps(1).steps.front();
    // The note and the selection below refer to the step by its id, so a fresh id keeps repeated
    // calls from adding two steps that share one.
    step.id = QUuid::createUuid();
    h.state().modifyDocument([&](TutorialDocument& d) { d.steps.push_back(step); });
    h.state().noteStepAppendedByRecording(step.id);
    h.state().setSelectedStepID(step.id);
}

// Compares the whole visible menu, in order, for seven combinations of recording state and steps.
// The rows at the top depend on the case; the rows from the first separator down are the same
// throughout.
TEST(TrayMenu, ItemsAcrossRecordingStatesAndDocuments) {
    // The expected titles are Chinese text, so the language is fixed before any menu is built. The
    // first argument chooses the dark look, here off.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    // The part of the menu that recording does not change. The update item is expected to be off
    // because the cases use an UpdaterController made with false.
    const std::vector<Row> tail = {
        {"-", "", true},
        {"openMainEditor", "打开主编辑器", true},
        {"projectLibrary", "本地项目库", true},
        {"permissions", "权限设置", true},
        {"interactiveTour", "交互界面演示…", true},
        {"feedback", "发送反馈与建议…", true},
        {"checkForUpdates", "检查更新…", false},
        {"-", "", true},
        {"quit", "退出 Veltrana", true},
    };
    // Steps from before the recording and steps of the recording are kept apart because
    // removeLastStep uses them differently: its title counts the whole document, while it is
    // enabled only if the recording has a step of its own. With 2 before and 0 recorded it reads 2
    // and is off; with 2 and 1 it reads 3 and is on.
    struct Case {
        const char* what;
        int stepsBefore;  // steps made before the recording
        int recorded;     // steps the recording appended
        RecordingState recording;
        std::vector<Row> head;
    };
    const Case cases[] = {
        {"idle, empty",
         0,
         0,
         RecordingState::idle,
         {{"toggleRecording", "开始记录操作（Ctrl+Shift+R）", true}}},
        {"idle, two steps",
         2,
         0,
         RecordingState::idle,
         {{"toggleRecording", "开始记录操作（Ctrl+Shift+R）", true}}},
        {"recording, empty",
         0,
         0,
         RecordingState::recording,
         {{"toggleRecording", "完成记录（Ctrl+Shift+R）", true},
          {"togglePause", "暂停记录（Ctrl+Shift+P）", true},
          {"removeLastStep", "撤销上一步（当前 0 步）", false}}},
        {"recording, two steps made before it: none to take back",
         2,
         0,
         RecordingState::recording,
         {{"toggleRecording", "完成记录（Ctrl+Shift+R）", true},
          {"togglePause", "暂停记录（Ctrl+Shift+P）", true},
          {"removeLastStep", "撤销上一步（当前 2 步）", false}}},
        {"recording, one of its own after two",
         2,
         1,
         RecordingState::recording,
         {{"toggleRecording", "完成记录（Ctrl+Shift+R）", true},
          {"togglePause", "暂停记录（Ctrl+Shift+P）", true},
          {"removeLastStep", "撤销上一步（当前 3 步）", true}}},
        {"paused, empty",
         0,
         0,
         RecordingState::paused,
         {{"toggleRecording", "完成记录（Ctrl+Shift+R）", true},
          {"togglePause", "继续记录（Ctrl+Shift+P）", true},
          {"removeLastStep", "撤销上一步（当前 0 步）", false}}},
        {"paused, two of its own",
         0,
         2,
         RecordingState::paused,
         {{"toggleRecording", "完成记录（Ctrl+Shift+R）", true},
          {"togglePause", "继续记录（Ctrl+Shift+P）", true},
          {"removeLastStep", "撤销上一步（当前 2 步）", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppStateHarness h;
        UpdaterController hosted(false);
        // Declared after the state and the updater it is given, so it is destroyed before both of
        // them.
        TrayMenu menu(h.state(), hosted);
        // The document is loaded while the state is still idle, and the recorded steps are
        // appended after the state changes. Swapping these would blur which steps belong to the
        // recording, and that decides whether removeLastStep is enabled.
        h.loadDocument(AppStateHarness::documentWithSteps(c.stepsBefore));
        h.state().setRecordingState(c.recording);
        for (int i = 0; i < c.recorded; ++i) appendRecordedStep(h);
        std::vector<Row> expected = c.head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        // The menu is read straight after the state changes with no event processing between, so
        // it has to be up to date as soon as the setters return.
        EXPECT_EQ(visibleRows(menu), expected);
        EXPECT_EQ(menu.item("quit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        h.state().setRecordingState(RecordingState::idle);
    }
}

// The menu and the icon follow the recording while the menu stays open.
TEST(TrayMenu, FollowsTheRecordingWhileOpen) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    UpdaterController hosted(false);
    TrayIcon tray(h.state(), hosted);
    EXPECT_EQ(tray.icon().toolTip(), "Veltrana");
    EXPECT_FALSE(tray.isShown()) << "offscreen there is no status area";
    TrayMenu& menu = tray.menu();
    // The icon opens this very menu object, so driving the menu directly exercises what a user
    // would get from the status area.
    EXPECT_EQ(tray.icon().contextMenu(), &menu);
    // popup returns at once, unlike exec, which would block here until the menu closed and leave
    // no chance to change the state underneath it.
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(tray.symbol(), "hand.tap.fill");

    AppState& s = h.state();
    s.setRecordingState(RecordingState::recording);
    EXPECT_EQ(tray.symbol(), "record.circle.fill");
    // The symbol name is also put on the QSystemTrayIcon as a dynamic property, and it must change
    // together with the value symbol() returns.
    EXPECT_EQ(tray.icon().property("symbol").toString(), "record.circle.fill");
    EXPECT_TRUE(menu.item("togglePause")->isVisible());
    EXPECT_EQ(menu.item("removeLastStep")->text(), "撤销上一步（当前 0 步）");
    // The document starts without steps, so after the n-th append the title must read n. The check
    // follows the append directly, which again requires an immediate update.
    for (int n = 1; n <= 3; ++n) {
        appendRecordedStep(h);
        EXPECT_EQ(menu.item("removeLastStep")->text(), QStringLiteral("撤销上一步（当前 %1 步）").arg(n));
        EXPECT_TRUE(menu.item("removeLastStep")->isEnabled());
    }
    // Taking a step back: no undo step, the count goes down.
    menu.item("removeLastStep")->trigger();
    // Three steps were appended and one was taken back, which leaves 2. The undo history must stay
    // empty, since this removal is not an edit the user can undo.
    EXPECT_EQ(s.document().steps.size(), 2u);
    EXPECT_FALSE(s.undoHistory().canUndo());
    EXPECT_EQ(menu.item("removeLastStep")->text(), "撤销上一步（当前 2 步）");

    // Pausing changes the icon back but not the set of items: togglePause stays and now offers to
    // continue. Only the idle state below hides it together with removeLastStep.
    s.setRecordingState(RecordingState::paused);
    EXPECT_EQ(tray.symbol(), "hand.tap.fill") << "paused shows the idle icon";
    EXPECT_EQ(menu.item("togglePause")->text(), "继续记录（Ctrl+Shift+P）");
    s.setRecordingState(RecordingState::idle);
    EXPECT_FALSE(menu.item("togglePause")->isVisible());
    EXPECT_FALSE(menu.item("removeLastStep")->isVisible());
    EXPECT_EQ(menu.item("toggleRecording")->text(), "开始记录操作（Ctrl+Shift+R）");
    // trigger() runs an action without closing the menu as a click would, so the menu must still
    // be open after all these changes. The key press that follows depends on it.
    EXPECT_TRUE(menu.isVisible());

    // Ctrl+Q while the menu is open quits.
    QTest::keyClick(&menu, Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    // The harness's shell counts the quit request, so the test process carries on and can check
    // that there was exactly one.
    EXPECT_EQ(h.shell().quitRequests(), 1);
    menu.hide();
}

// Editor windows as the application makes them, on the real shell.
struct Windows {
    explicit Windows(AppState& state) : state(state) {}
    ~Windows() {
        // The windows are held through QPointer while they are deleted one by one. If deleting one
        // takes another with it, that pointer turns null, and deleting null does nothing.
        std::vector<QPointer<MainEditorView>> windows;
        for (MainEditorView* w : alive()) windows.emplace_back(w);
        for (const QPointer<MainEditorView>& w : windows) delete w.data();
    }
    // Builds an editor with placeholders for the sidebar, canvas and inspector and with the
    // default factories for the rest. The opener gets this same method as its callback, so a
    // window reopened from the menu is built like the first one and counted in opened.
    void open() {
        EditorViewFactories f = defaultEditorViewFactories();
        f.sidebar = [](AppState&, QWidget* parent) {
            return test::placeholderView("StepSidebarView", parent);
        };
        f.canvas = [](AppState&, QWidget* parent) { return test::placeholderView("StepCanvasView", parent); };
        f.inspector = [](AppState&, QWidget* parent) {
            return test::placeholderView("StepInspectorView", parent);
        };
        auto* window = new MainEditorView(state, f);
        new EditorWindowOpener(
            state, [this] { open(); }, window);
        window->show();
        ++opened;
        QApplication::processEvents();
    }
    std::vector<MainEditorView*> alive() const {
        // A widget closed with deleteLater stays among the top-level widgets until its deferred
        // delete is delivered, and processEvents may leave that pending. Delivering it first keeps
        // a closed window from being counted as alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<MainEditorView*> windows;
        // topLevelWidgets also lists widgets that are not visible, so a minimized or hidden editor
        // still counts as alive.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<MainEditorView*>(w)) windows.push_back(editor);
        return windows;
    }
    AppState& state;
    // Counts calls of open(), the test's own first call included. A window reopened after closing
    // therefore brings it to 2, and one that is merely brought forward leaves it at 1.
    int opened = 0;
};

// Runs six items against four window situations, 24 runs with a fresh application state each.
// Every run checks that one editor window is visible afterwards and that the item's own action
// took place too.
TEST(TrayMenu, ItemsThatOpenSomethingBringTheEditorForwardFirst) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    // The trace below prints these as numbers: closed 0, minimized 1, hidden 2, shown 3.
    // Reordering them changes what a failure message means.
    enum class Window { closed, minimized, hidden, shown };
    struct Item {
        const char* name;
        // Tells whether the item did its own job beyond bringing the window forward, read from the
        // state or from the updater's counters. openMainEditor has no further effect, so its check
        // is simply true.
        std::function<bool(AppState&, FakeUpdater::Counters&)> done;
    };
    const Item items[] = {
        {"projectLibrary", [](AppState& s, auto&) { return s.showProjectLibrarySheet(); }},
        {"permissions", [](AppState& s, auto&) { return s.showPermissionSheet(); }},
        {"interactiveTour", [](AppState& s, auto&) { return s.tourStage().isPrompt(); }},
        {"feedback", [](AppState& s, auto&) { return s.showFeedbackSheet(); }},
        {"checkForUpdates", [](AppState&, FakeUpdater::Counters& c) { return c.checks.load() == 1; }},
        {"openMainEditor", [](AppState&, auto&) { return true; }},
    };
    for (const Item& item : items) {
        for (const Window situation : {Window::closed, Window::minimized, Window::hidden, Window::shown}) {
            SCOPED_TRACE(std::string(item.name) + " " + std::to_string(static_cast<int>(situation)));
            // Hiding the application has to really hide its windows here, so the harness is given
            // a QtApplicationShell. The test keeps a shared pointer to it to hide the application
            // and to ask about it later.
            auto shell = std::make_shared<QtApplicationShell>(QtApplicationShell::Options{false});
            AppStateHarness::Options options;
            options.applicationShell = shell;
            AppStateHarness h(options);
            // The controller takes ownership of the fake updater, so the counters are shared to
            // let the test still read the number of checks.
            auto counters = std::make_shared<FakeUpdater::Counters>();
            UpdaterController updater(true, std::make_unique<FakeUpdater>(true, counters));
            QApplication::processEvents();
            TrayMenu menu(h.state(), updater);
            // Declared after the harness, so its destructor deletes the editor windows while the
            // state they refer to still exists.
            Windows windows(h.state());
            windows.open();
            // Turns null if the window is destroyed. For the other situations it is compared with
            // the window found after the item ran, to show that no replacement was made.
            QPointer<MainEditorView> first = windows.alive().front();
            switch (situation) {
                case Window::closed:
                    first->close();
                    break;
                case Window::minimized:
                    first->showMinimized();
                    break;
                case Window::hidden:
                    shell->hideApplication();
                    break;
                case Window::shown:
                    break;
            }
            QApplication::processEvents();
            // Closing must destroy the window, while minimizing it or hiding the application must
            // keep it. Without this check the cases below might not start from the situation they
            // name.
            ASSERT_EQ(windows.alive().size(), situation == Window::closed ? 0u : 1u);

            menu.item(item.name)->trigger();
            QApplication::processEvents();
            const auto alive = windows.alive();
            ASSERT_EQ(alive.size(), 1u) << "exactly one editor window";
            EXPECT_EQ(windows.opened, situation == Window::closed ? 2 : 1);
            if (situation != Window::closed) {
                EXPECT_EQ(alive.front(), first.data()) << "the same window";
            }
            EXPECT_TRUE(alive.front()->isVisible());
            // Asks the native window, since isVisible() is also true for a minimized widget.
            EXPECT_FALSE(alive.front()->windowHandle()->windowStates().testFlag(Qt::WindowMinimized));
            EXPECT_FALSE(shell->isApplicationHidden());
            EXPECT_TRUE(item.done(h.state(), *counters));
        }
    }
}

// While a start waits for its permission check, the start items of the menu
// bar and the tray are closed; the start happens once.
TEST(TrayMenu, StartItemsOfBothMenusAreClosedWhileAStartWaits) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness::Options options;
    options.permissionsGranted = true;
    // No engine warms up in the background (a test may end before it would).
    options.textRecognizer = std::make_shared<test::ScriptedTextRecognizer>();
    AppStateHarness h(options);
    AppState& s = h.state();
    s.setHideMainWindowWhileRecording(false);
    test::MenuFixture f(h);
    TrayMenu tray(s, *f.controller);
    // A preflight that answers no makes the start depend on a live probe. The probe would find one
    // display and so succeed, but hold() keeps it waiting. All of this must be set before the
    // first trigger to leave the start pending.
    h.permissionPlatform().preflight = false;
    h.permissionPlatform().setProbeDisplays(1);
    h.permissionPlatform().hold();

    tray.item("toggleRecording")->trigger();
    ASSERT_TRUE(s.isStartingRecording());
    EXPECT_FALSE(tray.item("toggleRecording")->isEnabled());
    EXPECT_FALSE(f.item("toggleRecording")->isEnabled());
    f.item("toggleRecording")->trigger();  // closed: nothing
    // The same start by keyboard shortcut. With the items disabled, neither this nor the triggers
    // around it may begin a second start.
    f.press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    tray.item("toggleRecording")->trigger();
    // The probe does not arrive at once, so the test waits until it is held before releasing it.
    ASSERT_TRUE(test::waitUntil([&] { return h.permissionPlatform().waitingProbes() == 1; }));
    h.permissionPlatform().release();
    ASSERT_TRUE(test::waitUntil([&] { return s.recordingState() == RecordingState::recording; }));
    // Four attempts were made: tray, menu bar, shortcut and tray again. One showing of the HUD and
    // one probe prove that just the first took effect.
    EXPECT_EQ(h.hud().showCount(), 1);
    EXPECT_EQ(h.permissionPlatform().probes.load(), 1);
    EXPECT_TRUE(tray.item("toggleRecording")->isEnabled());
    EXPECT_TRUE(f.item("toggleRecording")->isEnabled());
    // Once recording runs, the same item is enabled again and finishes the recording instead of
    // starting one.
    tray.item("toggleRecording")->trigger();
    EXPECT_EQ(s.recordingState(), RecordingState::idle);
}

// Saves pictures for people to look at: two looks times two languages with four images each, 16 in
// all. The suffix, such as "dark-en", keeps them from overwriting one another.
TEST(TrayMenu, AsDrawn) {
    for (const bool dark : {false, true}) {
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            AppStateHarness h;
            UpdaterController hosted(false);
            TrayIcon tray(h.state(), hosted);
            test::saveArtifact(test::renderOpenMenu(tray.menu()), "ui-menus", "tray-idle-" + suffix);
            h.state().setRecordingState(RecordingState::recording);
            appendRecordedStep(h);
            appendRecordedStep(h);
            // The other tests compare Chinese titles, so the English wording with its count is
            // checked here. Two steps were appended, hence 2.
            if (language == CopyLanguage::en) {
                EXPECT_EQ(tray.menu().item("removeLastStep")->text(), "Undo Last Step (2 Steps)");
            }
            test::saveArtifact(test::renderOpenMenu(tray.menu()), "ui-menus", "tray-recording-" + suffix);
            test::saveArtifact(tray.icon().icon().pixmap(32, 32).toImage(), "ui-menus",
                               "tray-icon-recording-" + suffix);
            // The icon is drawn from the current state, so the recording has to end before the
            // idle picture is taken.
            h.state().setRecordingState(RecordingState::idle);
            test::saveArtifact(tray.icon().icon().pixmap(32, 32).toImage(), "ui-menus",
                               "tray-icon-idle-" + suffix);
        }
    }
}

}  // namespace
}  // namespace veltrana

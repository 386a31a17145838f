// The editor toolbar over a real application state: each item's look,
// presence and enabling, what its actions change, and its menus.
#include "AppStateHarness.h"
#include "ChatTestServer.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/PermissionManager.h"
#include "Models/Labels.h"
#include "Models/Localization.h"
#include "Platform/LanguageModel/LocalModelServer.h"
#include "Platform/Settings/SettingsStore.h"
#include "UI/Window/EditorToolbar.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace veltrana {
namespace {

using test::AppStateHarness;

// The toolbar in a shown window, as the editor has it.
struct ToolbarFixture {
    // The window is declared before the toolbar, so it already exists when it is passed as the
    // parent, and it deletes the toolbar at the end. The toolbar works on the harness's state, so
    // a fixture has to be declared after its harness.
    explicit ToolbarFixture(AppStateHarness& harness) : toolbar(new EditorToolbar(harness.state(), &window)) {
        window.addToolBar(toolbar);
        window.resize(1200, 80);
        window.show();
    }
    // Finds an action by its object name anywhere below the toolbar, so the same call serves
    // buttons and menu items. A function that returns a value cannot use ASSERT, so an unknown
    // name records a failure and returns null, which the caller then uses.
    QAction* item(const char* name) const {
        auto* action = toolbar->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Sends a real mouse click to the button instead of triggering the action, so a disabled
    // button ignores it as it would for a user. The ASSERT leaves only this helper; the calling
    // test goes on.
    void click(const char* name) const {
        QToolButton* button = toolbar->buttonFor(item(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Opens the menu holding `name` and clicks the item.
    void clickMenuItem(QMenu* menu, const char* name) const {
        QAction* action = item(name);
        // popup() returns at once, where exec() would block until the menu closed. The events
        // processed next let the menu be laid out and shown before the click is aimed at the
        // item's rectangle.
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
        // Leaves the menu closed even when the click did not close it, so that the next call
        // starts from the same state.
        menu->hide();
    }
    QMainWindow window;
    EditorToolbar* toolbar;
};

enum class Permissions { none, one, both };

// Gives the names used in trace messages and in the file names of the saved pictures.
const char* nameOf(RecordingState s) {
    switch (s) {
        case RecordingState::idle:
            return "idle";
        case RecordingState::recording:
            return "recording";
        case RecordingState::paused:
            return "paused";
    }
    // Reached only by a value outside the enumeration. With no default label in the switch, a
    // compiler can still warn when a state is added without a name here.
    return "?";
}

// Sets the permission manager's flags through its probe (none, then
// accessibility only, then both: the cheap check never turns one off).
void grant(AppStateHarness& h, Permissions level) {
    // "one" and "both" turn accessibility on, and only "both" turns the screen preflight on as
    // well. The manager sees the new flags when the refresh below asks for them.
    h.permissionPlatform().accessibility = level != Permissions::none;
    h.permissionPlatform().preflight = level == Permissions::both;
    h.state().permissions().refreshPermissionStatus();
}

// What a user can tell about an item. Symbol and tint are dynamic properties of the action, and
// one that was never set reads as an empty string, so "" in an expected look means no tint.
struct Look {
    QString title;
    QString symbol;
    QString tint;
    bool visible;
    bool enabled;
};

Look lookOf(QAction* action) {
    return {action->text(), action->property("symbol").toString(), action->property("tint").toString(),
            action->isVisible(), action->isEnabled()};
}

// Compares the fields one by one so that a failure names the field that differs, with the action's
// object name in the trace. Title, symbol and tint are compared for hidden actions too.
void expectLook(QAction* action, const Look& expected) {
    SCOPED_TRACE(action->objectName().toStdString());
    const Look actual = lookOf(action);
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.symbol, expected.symbol);
    EXPECT_EQ(actual.tint, expected.tint);
    EXPECT_EQ(actual.visible, expected.visible);
    // A hidden action also reads as disabled; enabling counts only when shown.
    if (expected.visible) {
        EXPECT_EQ(actual.enabled, expected.enabled);
    }
}

TEST(EditorToolbar, ItemsFollowRecordingStepsPermissionsAndHistory) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    // Each permission level gets its own harness and toolbar, since a flag that is on cannot be
    // taken back by the cheap check. Within a level one toolbar goes through all 3 × 2 × 3 = 18
    // combinations, so the test covers how items react to changes and not just how they are first
    // built.
    for (Permissions permissions : {Permissions::none, Permissions::one, Permissions::both}) {
        AppStateHarness h;
        grant(h, permissions);
        ToolbarFixture f(h);
        const bool both = permissions == Permissions::both;
        for (RecordingState recording :
             {RecordingState::idle, RecordingState::recording, RecordingState::paused})
            for (int steps : {0, 2})
                for (int history : {0, 1, 2}) {  // none, an undo step, a redo step
                    SCOPED_TRACE(::testing::Message()
                                 << "permissions " << static_cast<int>(permissions) << " recording "
                                 << nameOf(recording) << " steps " << steps << " history " << history);
                    // Loading has to start an empty history. Otherwise an undo or redo step from
                    // the previous combination would leave a button enabled where history 0
                    // expects both to be disabled.
                    h.loadDocument(AppStateHarness::documentWithSteps(steps));
                    if (history > 0) {
                        // The snapshot keeps the document as it was before the title changes,
                        // which gives one undo step. Undoing it, for history 2, leaves no undo
                        // step and one redo step.
                        h.state().pushUndoSnapshot();
                        h.state().setDocumentTitle(QStringLiteral("changed"));
                    }
                    if (history == 2) h.state().undo();
                    h.state().setRecordingState(recording);
                    const bool idle = recording == RecordingState::idle;

                    // Recording and paused look the same here: in both the button finishes the
                    // recording, and only idle offers to start one.
                    expectLook(f.item("record"),
                               {idle ? "开始记录" : "完成记录", idle ? "record.circle" : "stop.circle.fill",
                                idle ? "accent" : "red", true, true});
                    // While idle the item is hidden but must already carry the pause title and
                    // symbol. The expected "enabled" is not compared in that case.
                    expectLook(
                        f.item("pause"),
                        {recording == RecordingState::paused ? "继续" : "暂停",
                         recording == RecordingState::paused ? "play.fill" : "pause.fill", "", !idle, true});
                    expectLook(f.item("library"), {"项目库", "folder", "", true, true});
                    // The warning goes only when both permissions are there; accessibility alone
                    // is not enough.
                    expectLook(f.item("permissionWarning"),
                               {"配置权限", "exclamationmark.shield.fill", "orange", !both, true});
                    expectLook(f.item("undo"),
                               {"撤销（Ctrl+Z）", "arrow.uturn.backward", "", true, history == 1});
                    expectLook(f.item("redo"),
                               {"重做（Ctrl+Shift+Z）", "arrow.uturn.forward", "", true, history == 2});
                    expectLook(f.item("toneMenu"), {"SOP 风格", "text.quote", "", true, true});
                    expectLook(f.item("batchMenu"), {"全篇批量", "square.stack.3d.up", "", true, steps > 0});
                    expectLook(f.item("preferencesMenu"),
                               {"偏好开关、权限、引导与反馈", "ellipsis.circle", "", true, true});
                    // Unlike the batch and export items, which stay visible but disabled without
                    // steps, the inspector item disappears.
                    expectLook(f.item("inspector"), {"显示或隐藏右侧属性栏（Ctrl+Alt+I）", "sidebar.right",
                                                     "", steps > 0, steps > 0});
                    expectLook(f.item("export"), {"导出", "square.and.arrow.up", "white", true, steps > 0});
                    // Menu items that follow the same values.
                    expectLook(f.item("rewrite"),
                               {"按当前风格重排全篇文案", "sparkles", "", true, steps > 0});
                    EXPECT_EQ(f.item("detectContoursInAllSteps")->isEnabled(), steps > 0);
                    expectLook(f.item("copyMarkdown"), {"复制 Markdown 到剪贴板（Ctrl+Shift+C）",
                                                        "doc.on.clipboard", "", true, steps > 0});
                    expectLook(f.item("permissions"),
                               {"本机权限设置", both ? "checkmark.shield" : "exclamationmark.shield", "",
                                true, true});
                    // The language can be changed only while idle, so the menu is closed both
                    // during a recording and during a pause.
                    EXPECT_EQ(f.item("interfaceLanguageMenu")->isEnabled(), idle);
                }
    }
}

TEST(EditorToolbar, ItemsOfTheGroupsComeInOrderAroundTheTitleSlot) {
    AppStateHarness h;
    ToolbarFixture f(h);
    std::vector<QString> names;
    for (QAction* a : f.toolbar->recordingToolbarGroup()) names.push_back(a->objectName());
    // The bar stands for the title slot, so one comparison covers the order within both groups and
    // the group each item belongs to.
    names.push_back(QStringLiteral("|"));
    for (QAction* a : f.toolbar->documentToolbarGroup()) names.push_back(a->objectName());
    EXPECT_EQ(names,
              (std::vector<QString>{"record", "pause", "library", "|", "permissionWarning", "undo", "redo",
                                    "toneMenu", "batchMenu", "preferencesMenu", "inspector", "export"}));
    // Leading group, then the expanding slot, then the trailing group, left to right.
    const int slotX = f.toolbar->titleSlot()->geometry().x();
    EXPECT_LT(f.toolbar->buttonFor(f.item("library"))->geometry().right(), slotX);
    EXPECT_GT(f.toolbar->buttonFor(f.item("permissionWarning"))->geometry().x(), slotX);
    // The slot takes the width the buttons leave over in the 1200 wide window. A narrow slot would
    // mean that it does not expand.
    EXPECT_GT(f.toolbar->titleSlot()->width(), 100);
    // Menu buttons open at once; symbol-only items are named by their tooltip.
    for (const char* name : {"toneMenu", "batchMenu", "preferencesMenu"})
        EXPECT_EQ(f.toolbar->buttonFor(f.item(name))->popupMode(), QToolButton::InstantPopup) << name;
    for (const char* name : {"undo", "redo", "preferencesMenu", "inspector"}) {
        QToolButton* button = f.toolbar->buttonFor(f.item(name));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
        // An icon-only button does not draw its text, but the text still names the item for
        // assistive tools, so it has to say the same as the tooltip.
        EXPECT_EQ(f.item(name)->text(), f.item(name)->toolTip()) << name;
    }
}

// Keys: every shown, enabled item is a Tab stop in the order it shows; Return
// presses a button; Space, Return and Down open a menu button's menu, whose
// items the accessibility tree lists under the button.
TEST(EditorToolbar, TabReachesEveryItemInOrderAndKeysPressItOrOpenItsMenu) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    ToolbarFixture f(h);
    // Keyboard focus exists only in an active window. Without the activation and the wait,
    // QApplication::focusWidget() could be null and the Tab presses would go nowhere.
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));

    std::vector<QToolButton*> shown;
    // Actions without a tool button are passed over, as are hidden and disabled ones, which Tab
    // does not stop at.
    for (QAction* action : f.toolbar->actions())
        if (QToolButton* button = f.toolbar->buttonFor(action);
            button && button->isVisible() && button->isEnabled())
            shown.push_back(button);
    // The expected Tab order is the order on screen, so it is taken from the buttons' positions
    // and not from the order of the actions.
    std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    // While idle with two steps and no history, pause is hidden and undo and redo are disabled.
    // That leaves record, library, the three menus, inspector and export, which makes seven, and
    // the permission warning when it shows.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(shown.back(), f.toolbar->buttonFor(f.item("export")));
    shown.front()->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The key goes to whichever widget has the focus now, so the loop walks the real Tab chain
        // from the first button on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shown[i])
            << "stop " << i << " after " << shown[i - 1]->defaultAction()->objectName().toStdString();
    }
    // A click leaves the focus where it was.
    QTest::mouseClick(f.toolbar->buttonFor(f.item("undo")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), shown.back());

    // Return and Space press a button.
    const struct {
        const char* item;
        Qt::Key key;
        // Pointers to the state's getter and setter let one loop check different sheets.
        bool (AppState::*flag)() const;
        void (AppState::*reset)(bool);
    } presses[] = {
        {"library", Qt::Key_Return, &AppState::showProjectLibrarySheet,
         &AppState::setShowProjectLibrarySheet},
        {"export", Qt::Key_Enter, &AppState::showExportSheet, &AppState::setShowExportSheet},
        {"export", Qt::Key_Space, &AppState::showExportSheet, &AppState::setShowExportSheet},
    };
    // The flag is put back after each press. Export is pressed twice, and a flag left raised by
    // Enter would make the Space press pass without doing anything.
    for (const auto& press : presses) {
        SCOPED_TRACE(std::string(press.item) + " " + QKeySequence(press.key).toString().toStdString());
        QToolButton* button = f.toolbar->buttonFor(f.item(press.item));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, press.key);
        EXPECT_TRUE((h.state().*press.flag)());
        (h.state().*press.reset)(false);
    }

    // Space, Return and Down open each menu (it runs until closed here).
    for (QMenu* menu : {f.toolbar->toneMenu(), f.toolbar->batchMenu(), f.toolbar->preferencesMenu()}) {
        // Finds the button through the action that owns the menu, so the test does not need to
        // know which item opens which menu.
        QToolButton* button = nullptr;
        for (QAction* action : f.toolbar->actions())
            if (action->menu() == menu) button = f.toolbar->buttonFor(action);
        ASSERT_NE(button, nullptr);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) {
            SCOPED_TRACE(menu->objectName().toStdString() + " " + QKeySequence(key).toString().toStdString());
            bool opened = false;
            // The timer is set before the key is sent because the open menu runs its own event
            // loop inside keyClick(), and code after that call runs only once the menu has closed.
            // The checks therefore run from within that loop.
            QTimer::singleShot(50, menu, [&] {
                // An ASSERT that fails below leaves only this lambda. The guard closes the menu on
                // that way out too; otherwise keyClick() would not return and the test would hang.
                const auto closeAfter = qScopeGuard([menu] { menu->close(); });
                opened = menu->isVisible();
                // Open: the tree lists the menu and its items under the button.
                QAccessibleInterface* buttonNode = QAccessible::queryAccessibleInterface(button);
                ASSERT_NE(buttonNode, nullptr);
                EXPECT_EQ(buttonNode->role(), QAccessible::ButtonMenu);
                EXPECT_TRUE(buttonNode->state().expanded);
                ASSERT_EQ(buttonNode->childCount(), 1);
                QAccessibleInterface* menuNode = buttonNode->child(0);
                ASSERT_NE(menuNode, nullptr);
                EXPECT_EQ(menuNode->object(), menu);
                EXPECT_EQ(buttonNode->indexOfChild(menuNode), 0);
                // The names come from the accessibility tree and are compared with the menu's
                // actions, so an item that is drawn but not exposed to assistive tools makes the
                // test fail.
                QStringList names;
                for (int i = 0; i < menuNode->childCount(); ++i)
                    names << menuNode->child(i)->text(QAccessible::Name);
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator()) continue;
                    EXPECT_TRUE(names.contains(action->text())) << action->text().toStdString();
                }
            });
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key);
            QApplication::processEvents();
            // The lambda sets this only when it found the menu visible, so a key that opens
            // nothing fails here.
            EXPECT_TRUE(opened);
            EXPECT_FALSE(menu->isVisible());
        }
    }
}

TEST(EditorToolbar, SheetButtonsRaiseTheirFlagOnceAndTheInspectorFlips) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    ToolbarFixture f(h);
    AppState& s = h.state();
    QSignalSpy library(&s, &AppState::showProjectLibrarySheetChanged);
    QSignalSpy permission(&s, &AppState::showPermissionSheetChanged);
    QSignalSpy exportSheet(&s, &AppState::showExportSheetChanged);
    // In the second round every flag is already up and must not be announced again. The permission
    // flag is raised four times, twice by the warning and twice by the menu item, and still
    // signals once.
    for (int i = 0; i < 2; ++i) {
        f.click("library");
        f.click("permissionWarning");
        f.click("export");
        f.clickMenuItem(f.toolbar->preferencesMenu(), "permissions");
    }
    EXPECT_TRUE(s.showProjectLibrarySheet());
    EXPECT_TRUE(s.showPermissionSheet());
    EXPECT_TRUE(s.showExportSheet());
    EXPECT_EQ(library.count(), 1);
    EXPECT_EQ(permission.count(), 1);
    EXPECT_EQ(exportSheet.count(), 1);

    // The inspector item flips its value, unlike the sheet buttons, so each of the two clicks is a
    // change and the signal comes twice.
    QSignalSpy inspector(&s, &AppState::showInspectorChanged);
    const bool before = s.showInspector();
    f.click("inspector");
    EXPECT_EQ(s.showInspector(), !before);
    f.click("inspector");
    EXPECT_EQ(s.showInspector(), before);
    EXPECT_EQ(inspector.count(), 2);
}

TEST(EditorToolbar, UndoAndRedoButtonsCallTheState) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(3));
    ToolbarFixture f(h);
    // The snapshot comes before the change, since undo returns to what it holds: three steps
    // become two, undo brings back three, and redo returns to two. Each button's enabling moves
    // along with the history.
    h.state().pushUndoSnapshot();
    h.state().modifyDocument([](TutorialDocument& d) { d.steps.pop_back(); });
    f.click("undo");
    EXPECT_EQ(h.state().document().steps.size(), 3u);
    EXPECT_FALSE(f.item("undo")->isEnabled());
    f.click("redo");
    EXPECT_EQ(h.state().document().steps.size(), 2u);
    EXPECT_TRUE(f.item("undo")->isEnabled());
    EXPECT_FALSE(f.item("redo")->isEnabled());
}

TEST(EditorToolbar, TogglesWriteTheSettingsAndFollowChangesMadeInCode) {
    // Settings in files: a toggle writes the file.
    {
        // This harness lives in its own block, so it is gone before the second one, with its
        // settings in memory, is built.
        AppStateHarness::Options options;
        options.inMemorySettings = false;
        AppStateHarness h(options);
        ToolbarFixture f(h);
        ASSERT_TRUE(f.item("autoPrivacyRedaction")->isChecked());
        f.clickMenuItem(f.toolbar->preferencesMenu(), "autoPrivacyRedaction");
        f.clickMenuItem(f.toolbar->preferencesMenu(), "hideMainWindowWhileRecording");
        EXPECT_FALSE(h.state().autoPrivacyRedactionEnabled());
        EXPECT_FALSE(h.state().hideMainWindowWhileRecording());
        // All JSON files are joined into one text, so the check does not depend on which file
        // holds a setting. It looks only for the keys; the new values were checked on the state
        // above.
        QString written;
        for (const QFileInfo& file : QDir(h.configFolder()).entryInfoList({"*.json"}, QDir::Files)) {
            QFile json(file.filePath());
            if (json.open(QIODevice::ReadOnly)) written += QString::fromUtf8(json.readAll());
        }
        EXPECT_TRUE(written.contains(kAutoPrivacyRedactionEnabledKey)) << written.toStdString();
        EXPECT_TRUE(written.contains(kHideMainWindowWhileRecordingKey)) << written.toStdString();
    }
    // A change made in code moves the toggle and writes once, not back again.
    AppStateHarness h;
    ToolbarFixture f(h);
    // Drops whatever was written while the harness and the toolbar were set up, so that the count
    // at the end covers the two changes below alone.
    h.inMemorySettings()->clearWrites();
    QSignalSpy changed(&h.state(), &AppState::autoPrivacyRedactionEnabledChanged);
    h.state().setAutoPrivacyRedactionEnabled(false);
    EXPECT_FALSE(f.item("autoPrivacyRedaction")->isChecked());
    h.state().setHideMainWindowWhileRecording(false);
    EXPECT_FALSE(f.item("hideMainWindowWhileRecording")->isChecked());
    EXPECT_EQ(changed.count(), 1);
    // One write for each of the two setters. If a toggle that moves with the state stored its
    // value again, there would be more.
    EXPECT_EQ(h.inMemorySettings()->writes().size(), 2u);
}

TEST(EditorToolbar, LanguageGroupFollowsTheStateAndIsClosedWhileRecording) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    ToolbarFixture f(h);
    QMenu* languages = f.toolbar->interfaceLanguageMenu();
    ASSERT_EQ(languages->actions().size(), 11);
    EXPECT_EQ(languages->actions()[0]->text(), QStringLiteral("跟随系统"));
    EXPECT_EQ(languages->actions()[3]->text(), QStringLiteral("English"));
    EXPECT_TRUE(f.item("language.system")->isChecked());
    // Sets the value in the state directly, so the check mark has to follow the state without any
    // menu item being used. The mark moves: the system entry loses it when Japanese gets it.
    h.state().setInterfaceLanguageField(AppLanguage::japanese);
    EXPECT_TRUE(f.item("language.ja")->isChecked());
    EXPECT_FALSE(f.item("language.system")->isChecked());
    // The state is set from recording to paused without passing through idle, so the menu has to
    // stay closed across that change.
    for (RecordingState s : {RecordingState::recording, RecordingState::paused}) {
        h.state().setRecordingState(s);
        EXPECT_FALSE(f.item("interfaceLanguageMenu")->isEnabled());
    }
    h.state().setRecordingState(RecordingState::idle);
    EXPECT_TRUE(f.item("interfaceLanguageMenu")->isEnabled());
    // A choice goes to the state's language operation, which stores it.
    f.item("language.de")->trigger();
    EXPECT_EQ(h.state().interfaceLanguage(), AppLanguage::german);
    EXPECT_TRUE(f.item("language.de")->isChecked());
}

TEST(EditorToolbar, TourAndFeedbackItemsOpenTheirLayers) {
    AppStateHarness h;
    ToolbarFixture f(h);
    f.clickMenuItem(f.toolbar->preferencesMenu(), "interactiveTour");
    // The tour is opened first on purpose: the last check of this test means something only when
    // there is a tour prompt for the feedback sheet to replace.
    EXPECT_TRUE(h.state().tourStage().isPrompt());
    f.clickMenuItem(f.toolbar->preferencesMenu(), "feedback");
    EXPECT_TRUE(h.state().showFeedbackSheet());
    EXPECT_TRUE(h.state().tourStage().isInactive());
}

TEST(EditorToolbar, ToneOnAnEmptyTutorialOnlySetsTheTone) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    ToolbarFixture f(h);
    // A tutorial without steps has nothing to rewrite, so the polishing state must not change even
    // for a moment. The spy would catch a short up and down that a look at the final value misses.
    QSignalSpy polishing(&h.state(), &AppState::isPolishingCopyChanged);
    f.clickMenuItem(f.toolbar->toneMenu(), "tone.bugReport");
    EXPECT_EQ(h.state().document().tone, CopyTone::bugReport);
    // The toolbar shows a shorter name than the menu, where the same tone is called "Bug 复现报告".
    EXPECT_EQ(f.item("toneMenu")->text(), QStringLiteral("Bug 报告"));
    EXPECT_TRUE(f.item("tone.bugReport")->isChecked());
    EXPECT_EQ(f.item("tone.bugReport")->property("symbol").toString(), QStringLiteral("checkmark"));
    EXPECT_TRUE(f.item("tone.sop")->property("symbol").toString().isEmpty());
    EXPECT_EQ(polishing.count(), 0);
}

TEST(EditorToolbar, MenusHoldTheirSectionsInOrder) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    ToolbarFixture f(h);
    // Separators are written in brackets with their text. A section heading is a separator that
    // has a title, so it appears as "[title]", while a plain dividing line appears as "[]".
    auto titles = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("[%1]").arg(a->text()) : a->text());
        return out;
    };
    EXPECT_EQ(titles(f.toolbar->toneMenu()),
              (QStringList{"[切换整篇文案风格]", "标准 SOP 教程", "小红书种草风格", "Bug 复现报告", "[]",
                           "按当前风格重排全篇文案"}));
    EXPECT_EQ(titles(f.toolbar->batchMenu()),
              (QStringList{"[全篇智能处理]", "全篇识别敏感词（邮箱 / 手机 / 密钥）", "全篇智能贴合按钮轮廓",
                           "[全篇打码样式统一]", "全部改为「马赛克」", "全部改为「高斯模糊」",
                           "全部改为「纯色遮挡」", "[]", "清空全篇自动识别打码"}));
    EXPECT_EQ(titles(f.toolbar->preferencesMenu()),
              (QStringList{"录制时自动识别敏感词打码", "开始录制时自动隐藏主窗口", "界面语言", "[]",
                           "复制 Markdown 到剪贴板（Ctrl+Shift+C）", "本机权限设置", "[]", "交互界面演示…",
                           "发送反馈与建议…"}));
    EXPECT_TRUE(f.item("clearAutomaticRedactions")->property("destructive").toBool());
    EXPECT_EQ(f.item("clearAutomaticRedactions")->property("tint").toString(), QStringLiteral("red"));
}

TEST(EditorToolbar, BatchRunKeepsOnlyTheAnalysisItemsClosedAndStylesRestyleTheDocument) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    TutorialDocument document = AppStateHarness::documentWithSteps(2);
    // Every step gets two boxes that differ only in category and id: an email box, as the
    // detection makes, and a manual one. The clearing at the end has to tell them apart by
    // category alone.
    for (TutorialStep& step : document.steps)
        for (RedactionCategory category : {RedactionCategory::email, RedactionCategory::manual}) {
            RedactionRegion region;
            region.id = QUuid::createUuid();
            region.rect = NormalizedRect{0.1, 0.1, 0.2, 0.05};
            region.category = category;
            step.redactions.push_back(region);
        }
    h.loadDocument(document);
    ToolbarFixture f(h);
    EXPECT_TRUE(f.item("scanAllSteps")->isEnabled());
    // The flag is set directly, so no analysis runs and the enabling can be checked without
    // waiting for one to finish.
    h.state().setIsBatchRedacting(true);
    EXPECT_FALSE(f.item("scanAllSteps")->isEnabled());
    EXPECT_FALSE(f.item("detectContoursInAllSteps")->isEnabled());
    // Restyling and clearing stay available during a run; only the items that start another
    // analysis are closed.
    for (const char* name : {"redactionStyle.pixelate", "redactionStyle.blur", "redactionStyle.solidBlock",
                             "clearAutomaticRedactions"})
        EXPECT_TRUE(f.item(name)->isEnabled()) << name;
    h.state().setIsBatchRedacting(false);

    // Each style differs from the one before, so from the second pass on, a click that did nothing
    // would leave the old style and fail.
    for (RedactionStyle style :
         {RedactionStyle::blur, RedactionStyle::solidBlock, RedactionStyle::pixelate}) {
        // The byte array is kept in a variable because the pointer from constData() is valid only
        // as long as the array lives.
        const QByteArray name = ("redactionStyle." + rawValue(style)).toUtf8();
        f.clickMenuItem(f.toolbar->batchMenu(), name.constData());
        for (const TutorialStep& step : h.state().document().steps)
            for (const RedactionRegion& region : step.redactions)
                EXPECT_EQ(region.style, style) << name.constData();
    }
    f.clickMenuItem(f.toolbar->batchMenu(), "clearAutomaticRedactions");
    for (const TutorialStep& step : h.state().document().steps) {
        // Two boxes become one. The size is asserted first, since front() on an empty list is
        // undefined.
        ASSERT_EQ(step.redactions.size(), 1u);
        EXPECT_EQ(step.redactions.front().category, RedactionCategory::manual);
    }
}

// The contour item runs the fit over every screenshot step; each step here
// holds the frame recorded at capture time, which is used as it is.
TEST(EditorToolbar, ContourItemFitsEveryScreenshotStep) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    TutorialDocument document = AppStateHarness::documentWithSteps(2);
    for (TutorialStep& step : document.steps) {
        // The click lies inside the element, which spans 0.2 to 0.4 across and 0.25 to 0.35 down.
        // On the 800 × 600 image that is a click at (240, 180) in a box from (160, 150) to (320,
        // 210).
        step.clickPoint = NormalizedPoint{0.3, 0.3};
        step.clickContext.elementRect = NormalizedRect{0.2, 0.25, 0.2, 0.1};
    }
    h.loadDocument(document);
    // The project folder has to be open before the images are written through the document store,
    // and the images must be there before the menu item runs.
    h.openProjectFolder();
    QImage image(800, 600, QImage::Format_RGB32);
    // The image is one flat colour and holds no outline to find, so a fitted rectangle equal to
    // the element's can come only from the recorded frame.
    image.fill(QColor(250, 250, 250));
    for (const TutorialStep& step : document.steps)
        h.state().documentStore()->writeImage(image, step.imageFileName);
    ToolbarFixture f(h);

    f.clickMenuItem(f.toolbar->batchMenu(), "detectContoursInAllSteps");
    EXPECT_TRUE(h.state().isBatchRedacting());
    // The fit goes on after the click returns, so the test runs the event loop until the flag
    // falls. The 30 s are an upper limit and not a fixed wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.state().isBatchRedacting(); }, 30000));
    EXPECT_EQ(h.state().statusBanner(),
              QStringLiteral("全篇按钮轮廓识别完成：共贴合 2 / 2 个步骤的按钮外框"));
    for (const TutorialStep& step : h.state().document().steps) {
        EXPECT_EQ(step.annotation.highlightShape, HighlightShape::smartContour);
        EXPECT_EQ(step.annotation.detectedElementRect, step.clickContext.elementRect);
    }
}

TEST(EditorToolbar, RecordAndPauseItemsRunTheRecordingAndAStartIsNotTakenTwice) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness::Options options;
    options.permissionsGranted = true;
    AppStateHarness h(options);
    ToolbarFixture f(h);
    AppState& s = h.state();
    // The screen check is held, so the start waits for it.
    h.permissionPlatform().preflight = false;
    h.permissionPlatform().setProbeDisplays(1);
    // Holding the check keeps the start in its waiting state for as long as the test needs, so the
    // repeated attempts below are sure to fall into it.
    h.permissionPlatform().hold();

    f.click("record");
    ASSERT_TRUE(s.isStartingRecording());
    EXPECT_FALSE(f.item("record")->isEnabled());
    f.click("record");            // disabled: nothing
    f.item("record")->trigger();  // disabled actions do not fire
    s.toggleRecording();          // the hot key: ignored meanwhile
    // Waits until the check has really arrived at the hold, so the release that follows has
    // something to let go.
    ASSERT_TRUE(test::waitUntil([&] { return h.permissionPlatform().waitingProbes() == 1; }));
    h.permissionPlatform().release();
    ASSERT_TRUE(test::waitUntil([&] { return s.recordingState() == RecordingState::recording; }));
    // One HUD and one probe after three further attempts (a click, a trigger and the hot key) show
    // that these were dropped and not queued for later.
    EXPECT_EQ(h.hud().showCount(), 1);
    EXPECT_EQ(h.permissionPlatform().probes.load(), 1);
    EXPECT_TRUE(f.item("record")->isEnabled());
    EXPECT_EQ(f.item("record")->text(), QStringLiteral("完成记录"));

    f.click("pause");
    EXPECT_EQ(s.recordingState(), RecordingState::paused);
    EXPECT_EQ(f.item("pause")->text(), QStringLiteral("继续"));
    f.click("pause");
    EXPECT_EQ(s.recordingState(), RecordingState::recording);
    // The same item that started the recording ends it, since its action depends on the recording
    // state. Back at idle, the pause item is hidden again.
    f.click("record");
    EXPECT_EQ(s.recordingState(), RecordingState::idle);
    EXPECT_FALSE(f.item("pause")->isVisible());
    EXPECT_EQ(h.hud().hideCount(), 1);
}

// The tone menu with the chat test server as the local model, its answers held.
class ToolbarTones : public ::testing::Test {
protected:
    ToolbarTones() {
        // The tests compare Chinese menu texts, so the language is fixed here for the whole
        // fixture and released in the destructor.
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        // Each chat answer carries the label set now and its own number.
        server.setHandler([label = label, count = count](const test::ReceivedRequest& request) {
            // The request for the model list is answered apart from the chat requests, so it does
            // not use up a number of the count.
            if (request.path.endsWith("/models"))
                return test::ServerAnswer::json(test::modelListBody({QStringLiteral("test-model")}));
            const int n = ++*count;
            // The label can change in the test while the server is answering, so both sides take
            // the lock. The count is atomic and needs none.
            std::lock_guard lock(label->mutex);
            return test::ServerAnswer::json(test::chatCompletionBody(
                QStringLiteral("TITLE: %1 title %2\nDETAIL: %1 detail %2").arg(label->text).arg(n)));
        });
        server.holdChatAnswers(true);
    }
    ~ToolbarTones() override {
        // Holding is switched off first, so no new answer is held while the loop lets go of those
        // still waiting; the loop ends when there is none left.
        server.holdChatAnswers(false);
        while (server.releaseChatAnswer()) {
        }
        setInterfaceLanguageOverride(std::nullopt);
    }
    // Builds harness options whose language model talks to the test server. The chat timeout of 20
    // s leaves room for answers that a test holds back on purpose.
    AppStateHarness::Options options() {
        AppStateHarness::Options o;
        LocalModelServerOptions model;
        model.url = server.url();
        model.chatTimeout = std::chrono::seconds(20);
        o.languageModel = std::make_shared<LocalModelServer>(model);
        return o;
    }
    void setLabel(const QString& text) {
        std::lock_guard lock(label->mutex);
        label->text = text;
    }
    // Releases held answers one at a time until nothing is rewriting.
    bool releaseUntilIdle(AppState& s) {
        return test::waitUntil(
            [&] {
                // At most one answer goes out per poll. Releasing an answer can lead to the
                // request for the next step, so the loop keeps looking until the state reports
                // that polishing has ended.
                if (server.heldChatAnswers() > 0) server.releaseChatAnswer();
                return !s.isPolishingCopy();
            },
            20000);
    }

    // Keeps the text together with the mutex that guards it, so the handler and the test can share
    // both through one pointer.
    struct Label {
        std::mutex mutex;
        QString text = QStringLiteral("Model");
    };
    std::shared_ptr<Label> label = std::make_shared<Label>();
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
    // Declared last and so destroyed first, while the label and the count still exist. The handler
    // also holds its own shared pointers to both.
    test::ChatTestServer server;
};

TEST_F(ToolbarTones, TheCurrentToneAgainRewritesAndQuickChoicesEndWithTheLastTone) {
    AppStateHarness h(options());
    TutorialDocument document = AppStateHarness::documentWithSteps(3);
    for (TutorialStep& step : document.steps)
        step.clickContext.elementTitle = QStringLiteral("Button %1").arg(step.index);
    h.loadDocument(document);
    ToolbarFixture f(h);
    AppState& s = h.state();
    // Opening the menu asks for the model; the rewrite item names it.
    f.toolbar->toneMenu()->popup(QPoint(10, 10));
    // The answer about the model arrives later through the event loop, so the test waits for it
    // before it reads the new title of the rewrite item.
    ASSERT_TRUE(test::waitUntil([&] { return s.isLocalModelAvailable(); }));
    f.toolbar->toneMenu()->hide();
    EXPECT_EQ(f.item("rewrite")->text(), QStringLiteral("用本地端侧模型重新润色全篇"));

    QSignalSpy polishing(&s, &AppState::isPolishingCopyChanged);
    setLabel(QStringLiteral("Sop"));
    // Choosing the tone that is already set changes nothing in the document's tone, yet it has to
    // start a rewrite.
    f.clickMenuItem(f.toolbar->toneMenu(), "tone.sop");  // the current tone
    ASSERT_TRUE(s.isPolishingCopy());
    // During a run the rewrite item is closed, but the tones stay open so that the user can still
    // change the choice.
    EXPECT_FALSE(f.item("rewrite")->isEnabled());
    EXPECT_TRUE(f.item("tone.bugReport")->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return server.heldChatAnswers() == 1; }));
    ASSERT_TRUE(server.releaseChatAnswer());  // step 1 in the old tone
    // The next held answer shows that the run has gone on to another step. The new choices below
    // therefore come in the middle of a run, with one step already answered.
    ASSERT_TRUE(test::waitUntil([&] { return server.heldChatAnswers() == 1; }));

    // Two more choices while a request is held: the last one wins.
    setLabel(QStringLiteral("Social"));
    f.clickMenuItem(f.toolbar->toneMenu(), "tone.xiaohongshu");
    setLabel(QStringLiteral("Bug"));
    f.clickMenuItem(f.toolbar->toneMenu(), "tone.bugReport");
    EXPECT_EQ(s.document().tone, CopyTone::bugReport);
    ASSERT_TRUE(releaseUntilIdle(s));

    // At no time were two chat requests open together, so the later choices waited for the held
    // one instead of running beside it.
    EXPECT_EQ(server.mostOpenChatRequests(), 1);
    EXPECT_EQ(polishing.count(), 2);  // up once, down once at the very end
    // Step 1 had already been answered with the "Sop" label, so finding "Bug" in every title shows
    // that the last choice redid the whole tutorial and not only the remaining steps.
    for (const TutorialStep& step : s.document().steps)
        EXPECT_TRUE(step.title.startsWith(QStringLiteral("Bug title"))) << step.title.toStdString();
    EXPECT_TRUE(f.item("rewrite")->isEnabled());

    // The rewrite item runs it once more.
    setLabel(QStringLiteral("Again"));
    f.clickMenuItem(f.toolbar->toneMenu(), "rewrite");
    ASSERT_TRUE(s.isPolishingCopy());
    ASSERT_TRUE(releaseUntilIdle(s));
    // The new label tells these titles from the previous result, which had the same tone.
    for (const TutorialStep& step : s.document().steps)
        EXPECT_TRUE(step.title.startsWith(QStringLiteral("Again title"))) << step.title.toStdString();
}

// The toolbar in each recording state and every menu open, light and dark,
// Chinese and English, for a reviewer to look at.
TEST(EditorToolbar, Artifacts) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            AppStateHarness h;
            h.loadDocument(AppStateHarness::documentWithSteps(2));
            // Gives the history one step, so the pictures show undo enabled beside a disabled
            // redo.
            h.state().pushUndoSnapshot();
            ToolbarFixture f(h);
            f.window.resize(1180, 60);
            for (RecordingState s :
                 {RecordingState::idle, RecordingState::recording, RecordingState::paused}) {
                h.state().setRecordingState(s);
                QApplication::processEvents();
                test::saveArtifact(f.toolbar->grab().toImage(), "ui-toolbar",
                                   QStringLiteral("toolbar-%1-%2").arg(QLatin1String(nameOf(s)), suffix));
            }
            // The menus are drawn at idle, because the language menu is disabled during a
            // recording. Each look yields three toolbar and four menu pictures, 28 in all for the
            // four looks.
            h.state().setRecordingState(RecordingState::idle);
            for (QMenu* menu : {f.toolbar->toneMenu(), f.toolbar->batchMenu(), f.toolbar->preferencesMenu(),
                                f.toolbar->interfaceLanguageMenu()})
                test::saveArtifact(test::renderOpenMenu(*menu), "ui-toolbar",
                                   QStringLiteral("menu-%1-%2").arg(menu->objectName(), suffix));
        }
}

}  // namespace
}  // namespace veltrana

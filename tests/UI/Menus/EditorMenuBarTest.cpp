// The editor window's menu bar over a real application state: its menus,
// items, shortcuts and live enabling, what each item does, the routing of
// undo, redo and delete between a field being edited and the document, the
// record shortcuts beside the global hot keys, and pictures of every menu.
#include "MenuFixture.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/AppState.h"
#include "App/MakerAddresses.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "Platform/Settings/InMemorySettingsStore.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Window/MainEditorView.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::MenuFixture;

// Joins all the shortcuts of an item in Qt's portable spelling, which does not change with the
// interface language. Zooming in has two and gives "Ctrl++ | Ctrl+="; an item without keys gives
// an empty text.
QString shortcutText(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& sequence : action->shortcuts())
        keys << sequence.toString(QKeySequence::PortableText);
    return keys.join(QStringLiteral(" | "));
}

// Every menu as its items' object names ("-" a separator), titles and keys.
TEST(EditorMenuBar, MenusHoldTheirItemsInOrderWithTitlesShortcutsAndAccessibleNames) {
    // Fixes the light look and the Chinese copy before the menus are built, since the titles below
    // are compared letter by letter.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    // Built over the harness and declared after it, so that it is destroyed before the state its
    // menus show.
    MenuFixture f(h);
    struct Item {
        const char* name;
        const char* title;
        const char* keys;
    };
    const Item separator{"-", "", ""};
    struct Menu {
        const char* title;
        std::vector<Item> items;
    };
    // Order, names, titles and keys are all compared, so an item added to a menu needs its row
    // here at the same place. The demo appears in two menus under two object names, because the
    // tests look items up by name.
    const std::vector<Menu> expected = {
        {"文件",
         {{"newBlankTutorial", "新建空白教程", "Ctrl+N"},
          {"openProjectLibrary", "打开本地项目库…", "Ctrl+O"},
          separator,
          {"copyMarkdownOutline", "复制 Markdown 到剪贴板", "Ctrl+Shift+C"},
          {"exportTutorial", "导出…", ""},
          separator,
          {"quit", "退出 Veltrana", "Ctrl+Q"}}},
        {"编辑", {{"undo", "撤销", "Ctrl+Z"}, {"redo", "重做", "Ctrl+Shift+Z"}}},
        {"步骤",
         {{"previousStep", "上一步", "Alt+Up"},
          {"nextStep", "下一步", "Alt+Down"},
          separator,
          {"toolSelect", "工具：选择（默认）", "Ctrl+1"},
          {"toolHighlight", "工具：标注红框 / 红圈", "Ctrl+2"},
          {"toolRedaction", "工具：手动打码", "Ctrl+3"},
          {"toolArrow", "工具：画箭头", "Ctrl+4"},
          {"toolTextNote", "工具：添加文字", "Ctrl+5"},
          separator,
          {"scanAllSteps", "批量扫描全篇敏感词（邮箱 / 手机 / 密钥）", ""},
          {"detectAllContours", "全篇智能识别按钮轮廓", ""},
          separator,
          {"insertTextOnlyStep", "插入纯文字说明步骤", ""},
          {"deleteStep", "删除当前步骤", "Ctrl+Backspace"},
          separator,
          {"zoomIn", "放大画布", "Ctrl++ | Ctrl+="},
          {"zoomOut", "缩小画布", "Ctrl+-"},
          {"resetZoom", "重置画布缩放", "Ctrl+0"},
          separator,
          {"toggleInspector", "隐藏右侧属性栏", "Ctrl+Alt+I"}}},
        {"记录",
         {{"toggleRecording", "开始记录（全局 Ctrl+Shift+R）", "Ctrl+Shift+R"},
          {"togglePause", "继续记录（全局 Ctrl+Shift+P）", "Ctrl+Shift+P"},
          {"hideWhileRecording", "开始记录时自动隐藏主窗口", ""},
          separator,
          {"loadDemoTutorial", "载入 3 步演示教程", ""}}},
        {"帮助",
         {{"interactiveTour", "交互界面演示…", ""},
          {"loadDemoTutorialHelp", "载入 3 步演示教程", ""},
          separator,
          {"feedback", "发送反馈与建议…", ""},
          {"website", "访问 Veltrana 官网", ""},
          separator,
          {"about", "关于 Veltrana", ""},
          {"checkForUpdates", "检查更新…", ""}}},
    };
    // The bar the fixture hands out has to be the one the window holds, or the checks below would
    // prove nothing about the window.
    ASSERT_EQ(f.window->menuBar(), f.bar);
    const QList<QAction*> menuActions = f.bar->actions();
    ASSERT_EQ(menuActions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        QMenu* menu = menuActions[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(expected[m].title));
        const QList<QAction*> items = menu->actions();
        // The sizes are asserted before the loop indexes by position; with an item missing it
        // would otherwise read past the end of the list.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size())) << expected[m].title;
        QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(accessibleMenu, nullptr);
        for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
            const Item& want = expected[m].items[i];
            QAction* item = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(want.name);
            if (QLatin1String(want.name) == QLatin1String("-")) {
                EXPECT_TRUE(item->isSeparator());
                continue;
            }
            EXPECT_EQ(item->objectName(), QLatin1String(want.name));
            EXPECT_EQ(item->text(), QString::fromUtf8(want.title));
            EXPECT_EQ(shortcutText(item), QLatin1String(want.keys));
            // The accessible children are taken by the same index as the actions, so separators
            // have to count as children here too.
            QAccessibleInterface* child = accessibleMenu->child(static_cast<int>(i));
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(want.title));
        }
    }
    EXPECT_TRUE(f.item("hideWhileRecording")->isCheckable());
    EXPECT_TRUE(f.item("hideWhileRecording")->isChecked());
}

// Enabling and the state-dependent titles across documents, selections,
// recording states, a batch run, the inspector and the updater, changed
// live on one window.
TEST(EditorMenuBar, EnablingAndTitlesFollowTheStateLive) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    // The updater is running but may not check yet, so checkForUpdates stays off until the last
    // case lets it.
    MenuFixture f(h, /*updaterStarted=*/true, /*canCheck=*/false);
    AppState& s = h.state();
    const TutorialDocument three = AppStateHarness::documentWithSteps(3);
    // Turns a position into the step's id and reads the document when called, so the document has
    // to be loaded first. Passing no index clears the selection.
    auto select = [&](std::optional<int> index) {
        s.setSelectedStepID(index ? std::optional(s.document().steps[static_cast<std::size_t>(*index)].id)
                                  : std::nullopt);
    };
    struct Case {
        const char* what;
        std::function<void()> setup;
        // The full list of what must be off. An item not named here must be on, so a new item that
        // can be disabled has to be added to the cases where it is off.
        std::set<std::string> disabled;
        std::map<std::string, QString> titles;  // besides the idle ones
    };
    const std::set<std::string> idleOff = {"togglePause", "checkForUpdates"};
    // Takes the first set by copy, so idleOff itself stays as it is for the other cases.
    auto with = [](std::set<std::string> a, std::initializer_list<const char*> more) {
        for (const char* name : more) a.insert(name);
        return a;
    };
    // The rows run in order on one window and build on each other. Those for the middle, the last
    // and no selection rely on the three steps loaded earlier, and later rows first take back what
    // the row before them set. Moving or dropping a row changes the state for those after it.
    const Case cases[] = {
        {"empty document",
         [&] { h.loadDocument(TutorialDocument{}); },
         with(idleOff, {"copyMarkdownOutline", "exportTutorial", "previousStep", "nextStep", "scanAllSteps",
                        "detectAllContours", "deleteStep"}),
         {}},
        {"one step, selected",
         [&] { h.loadDocument(AppStateHarness::documentWithSteps(1)); },
         with(idleOff, {"previousStep", "nextStep"}),
         {}},
        {"three, first selected",
         [&] {
             h.loadDocument(three);
             select(0);
         },
         with(idleOff, {"previousStep"}),
         {}},
        {"three, middle selected", [&] { select(1); }, idleOff, {}},
        {"three, last selected", [&] { select(2); }, with(idleOff, {"nextStep"}), {}},
        {"three, none selected",
         [&] { select(std::nullopt); },
         with(idleOff, {"previousStep", "nextStep", "deleteStep"}),
         {}},
        {"a batch run",
         [&] {
             // Selects a step again, because the row before left none and that alone would switch
             // off navigation and deletion. The middle one of three keeps both directions on.
             select(1);
             s.setIsBatchRedacting(true);
         },
         with(idleOff, {"scanAllSteps", "detectAllContours"}),
         {}},
        {"recording",
         [&] {
             s.setIsBatchRedacting(false);
             s.setRecordingState(RecordingState::recording);
         },
         {"checkForUpdates"},
         {{"toggleRecording", "完成记录（全局 Ctrl+Shift+R）"},
          {"togglePause", "暂停记录（全局 Ctrl+Shift+P）"}}},
        {"paused",
         [&] { s.setRecordingState(RecordingState::paused); },
         {"checkForUpdates"},
         {{"toggleRecording", "完成记录（全局 Ctrl+Shift+R）"},
          {"togglePause", "继续记录（全局 Ctrl+Shift+P）"}}},
        {"inspector hidden",
         [&] {
             // Back to idle, so that togglePause is off again and the record items return to their
             // idle titles.
             s.setRecordingState(RecordingState::idle);
             s.setShowInspector(false);
         },
         idleOff,
         {{"toggleInspector", "显示右侧属性栏"}}},
        {"the updater can check",
         [&] {
             s.setShowInspector(true);
             f.updater->setCanCheckForUpdates(true);
             // The updater's change is given the event loop before the check. The rows above make
             // no such call, so changes of the state itself have to show in the menus at once.
             QApplication::processEvents();
         },
         {"togglePause"},
         {}},
    };
    const std::map<std::string, QString> idleTitles = {
        {"toggleRecording", "开始记录（全局 Ctrl+Shift+R）"},
        {"togglePause", "继续记录（全局 Ctrl+Shift+P）"},
        {"toggleInspector", "隐藏右侧属性栏"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        for (QMenu* menu : f.bar->menus()) {
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                const std::string name = item->objectName().toStdString();
                EXPECT_EQ(item->isEnabled(), c.disabled.count(name) == 0) << name;
                // The idle title applies unless the row gives its own. For items in neither table
                // the title stays empty and just their enabling is checked.
                QString title = idleTitles.count(name) ? idleTitles.at(name) : QString();
                if (c.titles.count(name)) title = c.titles.at(name);
                if (!title.isEmpty()) {
                    EXPECT_EQ(item->text(), title) << name;
                }
            }
        }
    }
}

// What the items do, triggered from their menus.
TEST(EditorMenuBar, ItemsCallTheirOperations) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    AppStateHarness h;
    MenuFixture f(h, /*updaterStarted=*/true, /*canCheck=*/true);
    AppState& s = h.state();
    h.loadDocument(AppStateHarness::documentWithSteps(3));

    // Steps: navigation, insertion.
    f.item("nextStep")->trigger();
    EXPECT_EQ(s.selectedStepIndex(), 1u);
    f.item("previousStep")->trigger();
    EXPECT_EQ(s.selectedStepIndex(), 0u);
    // The new step goes in after the selected one at index 0 and becomes the selection at index 1.
    // The fourth step also matters further down, where the wait for the demo's three must not be
    // met early.
    f.item("insertTextOnlyStep")->trigger();
    ASSERT_EQ(s.document().steps.size(), 4u);
    EXPECT_EQ(s.selectedStepIndex(), 1u);

    // Tools write the mode only when it changes.
    QSignalSpy modes(&s, &AppState::canvasModeChanged);
    // toolSelect comes last because it is the default mode. In this order the five triggers are
    // five changes; with it first, that trigger would change nothing and the count would be 4.
    const std::pair<const char*, CanvasInteractionMode> tools[] = {
        {"toolHighlight", CanvasInteractionMode::setHighlight},
        {"toolRedaction", CanvasInteractionMode::drawRedaction},
        {"toolArrow", CanvasInteractionMode::drawArrow},
        {"toolTextNote", CanvasInteractionMode::addTextNote},
        {"toolSelect", CanvasInteractionMode::select},
    };
    for (const auto& [name, mode] : tools) {
        f.item(name)->trigger();
        EXPECT_EQ(s.canvasMode(), mode) << name;
    }
    EXPECT_EQ(modes.count(), 5);
    f.item("toolSelect")->trigger();
    EXPECT_EQ(modes.count(), 5) << "the active tool again notifies nobody";

    // Zoom: the operations clamp, the reset sets exactly 1 and is quiet at 1.
    QSignalSpy zooms(&s, &AppState::canvasZoomScaleChanged);
    f.item("zoomIn")->trigger();
    EXPECT_DOUBLE_EQ(s.canvasZoomScale(), 1.25);
    // From 1.25, three steps of 0.25 lead through 1 and 0.75 to 0.5. The item stays enabled there,
    // so the menu itself does not stop a further press.
    f.item("zoomOut")->trigger();
    f.item("zoomOut")->trigger();
    f.item("zoomOut")->trigger();
    EXPECT_DOUBLE_EQ(s.canvasZoomScale(), 0.5);
    EXPECT_TRUE(f.item("zoomOut")->isEnabled());
    f.item("resetZoom")->trigger();
    EXPECT_EQ(s.canvasZoomScale(), 1.0);
    const int before = static_cast<int>(zooms.count());
    f.item("resetZoom")->trigger();
    EXPECT_EQ(zooms.count(), before) << "already 1: no notice";

    // The inspector item always flips.
    f.item("toggleInspector")->trigger();
    EXPECT_FALSE(s.showInspector());
    EXPECT_EQ(f.item("toggleInspector")->text(), "显示右侧属性栏");
    f.item("toggleInspector")->trigger();
    EXPECT_TRUE(s.showInspector());

    // The hide-window item writes the setting; the setting moves the check
    // mark without being written back.
    InMemorySettingsStore* settings = h.inMemorySettings();
    ASSERT_NE(settings, nullptr);
    settings->clearWrites();
    f.item("hideWhileRecording")->trigger();
    EXPECT_FALSE(s.hideMainWindowWhileRecording());
    EXPECT_EQ(settings->boolValue(kHideMainWindowWhileRecordingKey), false);
    // Counts what has been written so far. The state's setter writes once; if moving the check
    // mark were taken for a click, a second write would follow.
    const auto writes = settings->writes().size();
    s.setHideMainWindowWhileRecording(true);
    EXPECT_TRUE(f.item("hideWhileRecording")->isChecked());
    EXPECT_EQ(settings->writes().size(), writes + 1) << "only the state's own write";

    // File.
    f.item("copyMarkdownOutline")->trigger();
    ASSERT_NE(h.fakeClipboard(), nullptr);
    EXPECT_TRUE(h.fakeClipboard()->plainText().contains(QStringLiteral("Step 1")));
    f.item("exportTutorial")->trigger();
    EXPECT_TRUE(s.showExportSheet());
    // Closed again so that the library sheet is opened with no other sheet asked for.
    s.setShowExportSheet(false);
    f.item("openProjectLibrary")->trigger();
    EXPECT_TRUE(s.showProjectLibrarySheet());
    // Made after the first opening, so it counts what the second trigger alone causes.
    QSignalSpy library(&s, &AppState::showProjectLibrarySheetChanged);
    f.item("openProjectLibrary")->trigger();
    EXPECT_EQ(library.count(), 0) << "already up: nobody told";
    s.setShowProjectLibrarySheet(false);
    QApplication::processEvents();

    // Help.
    f.item("checkForUpdates")->trigger();
    EXPECT_EQ(f.updaterCounters->checks.load(), 1);
    f.item("feedback")->trigger();
    EXPECT_TRUE(s.showFeedbackSheet());
    s.setShowFeedbackSheet(false);
    f.item("interactiveTour")->trigger();
    EXPECT_TRUE(s.tourStage().isPrompt());
    s.setTourStage(InteractiveTourStage::inactive());
    f.item("about")->trigger();
    QApplication::processEvents();
    // Looked up after the event loop has run, and through the window, whose child the box has to
    // be.
    auto* about = f.window->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "关于 Veltrana");
    EXPECT_TRUE(about->text().contains(QApplication::applicationVersion()));
    about->close();
    QApplication::processEvents();

    // Both loads may finish later, so the count is polled. Before the first the document has four
    // steps and before the second none, so the wait can't be met by what was there already.
    const auto threeSteps = [&] { return s.document().steps.size() == 3; };
    f.item("loadDemoTutorialHelp")->trigger();
    EXPECT_TRUE(test::waitUntil(threeSteps, 10000));
    f.item("newBlankTutorial")->trigger();
    EXPECT_TRUE(s.document().steps.empty());
    f.item("loadDemoTutorial")->trigger();
    EXPECT_TRUE(test::waitUntil(threeSteps, 10000));

    // Left to the end, and received by the harness's shell, which counts the request while the
    // test program runs on.
    f.item("quit")->trigger();
    EXPECT_EQ(h.shell().quitRequests(), 1);
}

// The website item opens only an http or https address with a host.
TEST(EditorMenuBar, WebsiteItemOpensOnlyAWebAddress) {
    // Without a setting the key is not written at all; without an opened address nothing may be
    // opened.
    struct Case {
        std::optional<nlohmann::json> setting;
        std::optional<QString> opened;
    };
    // Two kinds of unusable value part ways here. One that isn't text, such as 42, falls back to
    // the default site, while a text that isn't a web address opens nothing, be it for a missing
    // scheme, a missing host or a scheme of another kind.
    const Case cases[] = {
        {std::nullopt, QString::fromLatin1(kDefaultMakerWebsite)},
        {nlohmann::json("https://example.org/veltrana"), "https://example.org/veltrana"},
        {nlohmann::json("http://example.org"), "http://example.org"},
        {nlohmann::json(42), QString::fromLatin1(kDefaultMakerWebsite)},  // not a text: the default
        {nlohmann::json("file:///etc/passwd"), std::nullopt},
        {nlohmann::json("/usr/share/applications/evil.desktop"), std::nullopt},
        {nlohmann::json("javascript:alert(1)"), std::nullopt},
        {nlohmann::json("https://"), std::nullopt},
        {nlohmann::json("example.org"), std::nullopt},
        {nlohmann::json(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting->dump() : std::string("absent"));
        AppStateHarness h;
        // Set before the menus are built, on a harness made afresh, so no case sees the address of
        // another.
        if (c.setting) h.settings().setValue(QString::fromLatin1(kMakerWebsiteKey), *c.setting);
        MenuFixture f(h);
        f.item("website")->trigger();
        if (c.opened) {
            ASSERT_EQ(f.opener->opened.size(), 1);
            EXPECT_EQ(f.opener->opened.front(), QUrl(*c.opened));
        } else {
            EXPECT_TRUE(f.opener->opened.isEmpty());
        }
    }
}

// Undo, redo and delete: by key and by menu item, a field being edited takes
// them; otherwise the document does, unless a sheet, the tour or a load
// blocks commands; with no step selected Ctrl+Backspace is the field's.
TEST(EditorMenuBar, UndoRedoAndDeleteGoToTheFieldBeingEditedOrTheDocument) {
    enum class Via { key, item };
    enum class Command { undo, redo, remove };
    struct Case {
        const char* what;
        std::function<void(MenuFixture&, AppState&)> setup;  // after the field was typed into
        Command command;
        // The two differ in one case, with no step selected. The key then goes to the field and
        // takes "world" off, while the menu item is disabled and its trigger does nothing, so the
        // text stays whole.
        QString fieldByKey, fieldByItem;  // the editable field's text afterwards
        std::size_t steps;                // the document's steps afterwards (4 before)
        // False where the document's steps are expected to change or the setup has already changed
        // them, and the selection is then not compared.
        bool selectionKept = true;
    };
    const QString typed = QStringLiteral("hello world");
    auto inField = [](MenuFixture& f, AppState&) { f.focus(f.field); };
    auto inReadOnly = [](MenuFixture& f, AppState&) { f.focus(f.readOnly); };
    // The step count tells who took the command. After the insertion there are four: an undo or
    // delete by the document leaves three, while one taken by the field or blocked leaves four.
    const Case cases[] = {
        {"field: undo", inField, Command::undo, "", "", 4},
        {"field: redo after undo",
         [](MenuFixture& f, AppState&) {
             f.focus(f.field);
             f.field->undo();
         },
         Command::redo, "hello world", "hello world", 4},
        {"field: delete to the line's start", inField, Command::remove, "", "", 4},
        {"read-only field: undo", inReadOnly, Command::undo, typed, typed, 3, false},
        {"read-only field: redo",
         [](MenuFixture& f, AppState& s) {
             // Undone first so that there is something to redo; the redo then has to lead from
             // three steps back to four.
             s.undo();
             f.focus(f.readOnly);
         },
         Command::redo, typed, typed, 4, false},
        {"read-only field: delete the step", inReadOnly, Command::remove, typed, typed, 3, false},
        {"a sheet: undo", [](MenuFixture&, AppState& s) { s.setShowExportSheet(true); }, Command::undo, typed,
         typed, 4},
        {"a sheet: delete", [](MenuFixture&, AppState& s) { s.setShowExportSheet(true); }, Command::remove,
         typed, typed, 4},
        {"the tour: undo",
         [](MenuFixture&, AppState& s) {
             // The tour's overlay holds the focus while it shows.
             s.setTourStage(InteractiveTourStage::prompt());
         },
         Command::undo, typed, typed, 4},
        {"the tour: redo",
         [](MenuFixture&, AppState& s) {
             // Gives the redo something to do, so that staying at three steps shows it was blocked
             // and did not merely find nothing.
             s.undo();
             s.setTourStage(InteractiveTourStage::prompt());
         },
         Command::redo, typed, typed, 3},
        {"a project load: delete",
         [](MenuFixture& f, AppState& s) {
             s.setIsLoadingProject(true);
             // The focus is put on a button, so the field does not take the key and the load alone
             // stands in the way.
             f.focus(f.button);
         },
         Command::remove, typed, typed, 4},
        {"no step selected: the field deletes its word",
         [](MenuFixture& f, AppState& s) {
             s.setSelectedStepID(std::nullopt);
             f.focus(f.field);
         },
         Command::remove, "hello ", typed, 4},
        {"focus elsewhere: the selected step goes", [](MenuFixture& f, AppState&) { f.focus(f.button); },
         Command::remove, typed, typed, 3, false},
    };
    for (const Case& c : cases) {
        for (const Via via : {Via::key, Via::item}) {
            SCOPED_TRACE(std::string(c.what) + (via == Via::key ? " (key)" : " (menu item)"));
            // A new harness for each pass keeps the undo history, focus and selection of one pass
            // out of the next.
            AppStateHarness h;
            MenuFixture f(h);
            AppState& s = h.state();
            h.loadDocument(AppStateHarness::documentWithSteps(3));
            s.insertTextOnlyStep();  // one undo step, the new step selected
            ASSERT_EQ(s.document().steps.size(), 4u);
            f.focus(f.field);
            // Typed key by key because the field must have an undo history; setText would clear
            // it.
            QTest::keyClicks(f.field, typed);
            c.setup(f, s);
            QApplication::processEvents();
            // Read after the setup, which may itself change the selection, and before the command.
            const std::optional<QUuid> selection = s.selectedStepID();
            const std::size_t stepsBefore = s.document().steps.size();
            if (via == Via::key) {
                const QKeyCombination keys = c.command == Command::undo   ? Qt::CTRL | Qt::Key_Z
                                             : c.command == Command::redo ? Qt::CTRL | Qt::SHIFT | Qt::Key_Z
                                                                          : Qt::CTRL | Qt::Key_Backspace;
                f.press(keys);
            } else {
                f.item(c.command == Command::undo   ? "undo"
                       : c.command == Command::redo ? "redo"
                                                    : "deleteStep")
                    ->trigger();
                QApplication::processEvents();
            }
            EXPECT_EQ(f.field->text(), via == Via::key ? c.fieldByKey : c.fieldByItem);
            EXPECT_EQ(s.document().steps.size(), c.steps) << "before: " << stepsBefore;
            if (c.selectionKept) {
                EXPECT_EQ(s.selectedStepID(), selection);
            }
            EXPECT_EQ(f.readOnly->text(), "fixed text");
            s.setShowExportSheet(false);
            QApplication::processEvents();
        }
    }
}

// Ctrl+Shift+R and Ctrl+Shift+P typed into the window: the menu's shortcut
// acts only while the hot-key monitor holds no grab of the key, so a press
// is taken once.
TEST(EditorMenuBar, RecordShortcutsActOnlyWhereNoGlobalGrabHoldsTheKey) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    for (const bool grabbed : {false, true}) {
        SCOPED_TRACE(grabbed ? "grab registered" : "no grab (hosted)");
        AppStateHarness::Options options;
        options.permissionsGranted = true;
        // No engine warms up in the background (a test may end before it would).
        options.textRecognizer = std::make_shared<test::ScriptedTextRecognizer>();
        options.registerHotkeys = grabbed;
        AppStateHarness h(options);
        AppState& s = h.state();
        // Keeps the window on show while recording, as the later presses are typed into it.
        s.setHideMainWindowWhileRecording(false);
        MenuFixture f(h);
        EXPECT_EQ(s.globalHotkeyMonitor().isRegistered(GlobalHotkeyAction::toggleRecording), grabbed);

        // A press the grab serves reaches the application once, through the
        // monitor; the same press seen by the window (where no grab exists)
        // goes through the menu.
        auto pressRecord = [&] {
            // With a grab both paths are fired on purpose. If the menu's shortcut acted as well,
            // one press would toggle twice: pausing would go to paused and straight back to
            // recording, and the check for paused would fail.
            f.press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
            if (grabbed) test::FakeHotkeyService::press(h.hotkeys(), 1);
        };
        auto pressPause = [&] {
            f.press(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
            if (grabbed) test::FakeHotkeyService::press(h.hotkeys(), 2);
        };
        pressRecord();
        // Starting may complete later and is waited for, while pausing, resuming and finishing are
        // checked at once.
        ASSERT_TRUE(test::waitUntil([&] { return s.recordingState() == RecordingState::recording; }));
        EXPECT_EQ(h.hud().showCount(), 1);
        EXPECT_EQ(f.item("toggleRecording")->text(), "完成记录（全局 Ctrl+Shift+R）");
        pressPause();
        EXPECT_EQ(s.recordingState(), RecordingState::paused);
        pressPause();
        EXPECT_EQ(s.recordingState(), RecordingState::recording);
        pressRecord();
        EXPECT_EQ(s.recordingState(), RecordingState::idle);
        // Shown once and hidden once for the whole recording, so the pause in between must not
        // have hidden it.
        EXPECT_EQ(h.hud().hideCount(), 1);
        // Chosen in the menu, the item acts also while the key is grabbed.
        f.item("toggleRecording")->trigger();
        ASSERT_TRUE(test::waitUntil([&] { return s.recordingState() == RecordingState::recording; }));
        f.item("toggleRecording")->trigger();
        EXPECT_EQ(s.recordingState(), RecordingState::idle);
    }
}

// Each menu open, in light and dark, Chinese and English.
TEST(EditorMenuBar, MenusAsDrawn) {
    for (const bool dark : {false, true}) {
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            AppStateHarness h;
            MenuFixture f(h);
            h.loadDocument(AppStateHarness::documentWithSteps(3));
            // The middle one of three, so that previousStep and nextStep are both drawn enabled.
            h.state().setSelectedStepID(h.state().document().steps[1].id);
            // Part of each file name, so the four passes do not overwrite one another's pictures.
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            if (language == CopyLanguage::en) {
                EXPECT_EQ(f.bar->fileMenu()->title(), "File");
            }
            for (QMenu* menu : f.bar->menus()) {
                // The pictures are there to be looked at: the test checks that an image came out
                // and compares it with no reference.
                const QImage image = test::renderOpenMenu(*menu);
                EXPECT_FALSE(image.isNull());
                test::saveArtifact(image, "ui-menus", menu->objectName() + "-" + suffix);
            }
            test::saveArtifact(f.window->grab(QRect(0, 0, f.window->width(), 80)).toImage(), "ui-menus",
                               "menubar-" + suffix);
        }
    }
}

}  // namespace
}  // namespace veltrana

/*
 * Builds the menus once, without titles, and then lets one refresh routine fill in every title,
 * enabled state and check mark from the application state. Items are tied together by object name:
 * the build step creates them, the refresh looks them up. State and updater signals lead to a
 * refresh, while a triggered item calls the state or a shared menu command, whose effect comes
 * back through those signals. An application-wide event filter keeps one key combination for its
 * menu item.
 */
#include "UI/Menus/EditorMenuBar.h"

#include "App/AppState.h"
#include "App/UpdaterController.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Desktop/UrlOpener.h"
#include "UI/Common/UiText.h"
#include "UI/Menus/MenuCommands.h"
#include "UI/Menus/ShortcutActions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QSignalBlocker>

namespace veltrana {

namespace {

// Turns a key combination into a sequence, so the braced lists in build can hold one or several
// shortcuts for an item.
QKeySequence keys(QKeyCombination combination) {
    return QKeySequence(combination);
}

}  // namespace

// The state and the updater are kept by reference and must outlive the menu bar. An empty
// `urlOpener` is replaced here, so later code can dereference the member without a check.
EditorMenuBar::EditorMenuBar(AppState& state, UpdaterController& updater,
                             std::shared_ptr<UrlOpener> urlOpener, QWidget* parent)
    : QMenuBar(parent),
      state_(state),
      updater_(updater),
      urlOpener_(urlOpener ? std::move(urlOpener) : std::make_shared<DesktopUrlOpener>()) {
    setObjectName(QStringLiteral("editorMenuBar"));
    setNativeMenuBar(false);
    // Comes before the connections, the event filter and the first refresh, since these rely on
    // the menus, the items and deleteStep_ being there.
    build();

    AppState* s = &state_;
    // The braced list has a single element type, so each signal in it must have the same
    // signature. When refresh starts to read another piece of state, that state's signal has to be
    // connected too, or the menus go stale.
    for (auto signal : {&AppState::recordingStateChanged, &AppState::documentChanged,
                        &AppState::selectedStepIDChanged, &AppState::isBatchRedactingChanged,
                        &AppState::showInspectorChanged, &AppState::hideMainWindowWhileRecordingChanged,
                        &AppState::isStartingRecordingChanged, &AppState::interfaceLanguageChanged})
        connect(s, signal, this, &EditorMenuBar::refresh);
    connect(&updater_, &UpdaterController::canCheckForUpdatesChanged, this, &EditorMenuBar::refresh);
    // Installed on the application because a ShortcutOverride goes to the focused widget, not to
    // the menu bar. The filter therefore sees events for other objects and windows too, and has to
    // narrow them down itself.
    qApp->installEventFilter(this);
    refresh();
}

EditorMenuBar::~EditorMenuBar() {
    // During shutdown the application object may already be gone, and its filter list with it.
    if (qApp) qApp->removeEventFilter(this);
}

// Searches the menus in order and returns the first match, so a name must be unique across all of
// them, not just within its menu. The demo tutorial sits in two menus and so has two names.
QAction* EditorMenuBar::item(const QString& objectName) const {
    for (QMenu* menu : menus())
        for (QAction* action : menu->actions())
            if (action->objectName() == objectName) return action;
    return nullptr;
}

// Creates a ShortcutAction owned by its menu. It has no text yet: each new item also needs a row
// in refresh, or it stays untitled.
QAction* EditorMenuBar::addItem(QMenu* menu, const char* name, const QList<QKeySequence>& shortcuts) {
    auto* action = new ShortcutAction(menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    menu->addAction(action);
    return action;
}

void EditorMenuBar::build() {
    // The slots capture this reference, which means the state object itself and not a local
    // variable, so they stay valid after build returns.
    AppState& s = state_;
    // The menu bar is the context of each connection, so the slots stop with it.
    auto on = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };
    auto menu = [this](const char* name) {
        QMenu* m = addMenu(QString());
        m->setObjectName(QLatin1String(name));
        return m;
    };

    // 文件
    file_ = menu("fileMenu");
    on(addItem(file_, "newBlankTutorial", {keys(Qt::CTRL | Qt::Key_N)}), [&s] { s.newBlankTutorial(); });
    on(addItem(file_, "openProjectLibrary", {keys(Qt::CTRL | Qt::Key_O)}), [&s] { showProjectLibrary(s); });
    file_->addSeparator();
    on(addItem(file_, "copyMarkdownOutline", {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}),
       [&s] { s.copyMarkdownOutline(); });
    on(addItem(file_, "exportTutorial"), [&s] { showExportSheet(s); });
    file_->addSeparator();
    on(addItem(file_, "quit", {keys(Qt::CTRL | Qt::Key_Q)}), [&s] { s.shell().quit(); });

    // 编辑
    edit_ = menu("editMenu");
    on(addItem(edit_, "undo", {keys(Qt::CTRL | Qt::Key_Z)}), [&s] { undoRouting(s); });
    on(addItem(edit_, "redo", {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}), [&s] { redoRouting(s); });

    // 步骤
    step_ = menu("stepMenu");
    on(addItem(step_, "previousStep", {keys(Qt::ALT | Qt::Key_Up)}), [&s] { selectPreviousStepFromMenu(s); });
    on(addItem(step_, "nextStep", {keys(Qt::ALT | Qt::Key_Down)}), [&s] { selectNextStepFromMenu(s); });
    step_->addSeparator();
    const struct {
        const char* name;
        Qt::Key key;
        CanvasInteractionMode mode;
    } tools[] = {
        {"toolSelect", Qt::Key_1, CanvasInteractionMode::select},
        {"toolHighlight", Qt::Key_2, CanvasInteractionMode::setHighlight},
        {"toolRedaction", Qt::Key_3, CanvasInteractionMode::drawRedaction},
        {"toolArrow", Qt::Key_4, CanvasInteractionMode::drawArrow},
        {"toolTextNote", Qt::Key_5, CanvasInteractionMode::addTextNote},
    };
    // For example, the "toolArrow" entry becomes an item with Ctrl+4 that chooses drawArrow.
    for (const auto& tool : tools) {
        // Copied and captured by value: the table is local to build and is gone when the item is
        // triggered.
        const CanvasInteractionMode mode = tool.mode;
        on(addItem(step_, tool.name, {keys(Qt::CTRL | tool.key)}), [&s, mode] { chooseCanvasTool(s, mode); });
    }
    step_->addSeparator();
    on(addItem(step_, "scanAllSteps"), [&s] { s.scanAllStepsForSensitiveText(); });
    on(addItem(step_, "detectAllContours"), [&s] { s.detectContoursInAllSteps(); });
    step_->addSeparator();
    on(addItem(step_, "insertTextOnlyStep"), [&s] { s.insertTextOnlyStep(); });
    // Kept in a member because eventFilter asks whether it is enabled at each ShortcutOverride.
    deleteStep_ = addItem(step_, "deleteStep", {keys(Qt::CTRL | Qt::Key_Backspace)});
    on(deleteStep_, [&s] { deleteRouting(s); });
    step_->addSeparator();
    // Two sequences for one item: on layouts where plus is Shift and the equals key, Ctrl and that
    // key alone also zooms in.
    on(addItem(step_, "zoomIn", {keys(Qt::CTRL | Qt::Key_Plus), keys(Qt::CTRL | Qt::Key_Equal)}),
       [&s] { s.zoomInCanvas(); });
    on(addItem(step_, "zoomOut", {keys(Qt::CTRL | Qt::Key_Minus)}), [&s] { s.zoomOutCanvas(); });
    on(addItem(step_, "resetZoom", {keys(Qt::CTRL | Qt::Key_0)}), [&s] { resetCanvasZoom(s); });
    step_->addSeparator();
    on(addItem(step_, "toggleInspector", {keys(Qt::CTRL | Qt::ALT | Qt::Key_I)}),
       [&s] { toggleInspector(s); });

    // 记录
    record_ = menu("recordMenu");
    // The cast holds because addItem creates nothing but ShortcutActions.
    auto* recordItem = static_cast<ShortcutAction*>(
        addItem(record_, "toggleRecording", {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}));
    // Asks the monitor at each call, so a grab gained or lost later counts without a refresh.
    recordItem->shortcutBlocked = [&s] {
        return s.globalHotkeyMonitor().isRegistered(GlobalHotkeyAction::toggleRecording);
    };
    on(recordItem, [&s] { s.toggleRecording(); });
    auto* pauseItem = static_cast<ShortcutAction*>(
        addItem(record_, "togglePause", {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}));
    pauseItem->shortcutBlocked = [&s] {
        return s.globalHotkeyMonitor().isRegistered(GlobalHotkeyAction::togglePause);
    };
    on(pauseItem, [&s] { s.togglePause(); });
    QAction* hideItem = addItem(record_, "hideWhileRecording");
    hideItem->setCheckable(true);
    // `toggled` also fires when code changes the check mark, not only on a click, which is why
    // refresh blocks the action's signals while setting it.
    connect(hideItem, &QAction::toggled, this, [&s](bool on) { s.setHideMainWindowWhileRecording(on); });
    record_->addSeparator();
    on(addItem(record_, "loadDemoTutorial"), [&s] { s.startDemoTutorialLoad(); });

    // 帮助
    help_ = menu("helpMenu");
    on(addItem(help_, "interactiveTour"), [&s] { s.openInteractiveTour(true); });
    on(addItem(help_, "loadDemoTutorialHelp"), [&s] { s.startDemoTutorialLoad(); });
    help_->addSeparator();
    on(addItem(help_, "feedback"), [&s] { s.openFeedbackSheet(); });
    on(addItem(help_, "website"), [this] { openMakerWebsite(state_.userDefaults(), *urlOpener_); });
    help_->addSeparator();
    on(addItem(help_, "about"), [this] {
        // The box deletes itself on closing, which clears the guarded pointer. A second choice
        // thus raises the open box, and one after closing builds a new box.
        if (aboutBox_) {
            aboutBox_->raise();
            aboutBox_->activateWindow();
            return;
        }
        auto* box = new QMessageBox(
            QMessageBox::NoIcon, uiText("关于 Veltrana"),
            QStringLiteral("Veltrana\n") + uiText("版本 %1", {QApplication::applicationVersion()}),
            QMessageBox::Ok, window());
        box->setObjectName(QStringLiteral("aboutBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        aboutBox_ = box;
        // Returns at once instead of waiting for an answer, so the box has to live on the heap.
        box->open();
    });
    on(addItem(help_, "checkForUpdates"), [this] { checkForUpdates(updater_); });
}

// Recomputes everything from the state on each call and keeps nothing between calls, so extra or
// repeated calls do no harm. Titles are looked up anew each time, which is how a language change
// reaches the menus.
void EditorMenuBar::refresh() {
    AppState& s = state_;
    // A paused recording is not idle: the recording item then still offers to finish, and the
    // pause item offers to continue.
    const bool idle = s.recordingState() == RecordingState::idle;
    const bool hasSteps = !s.document().steps.empty();
    const std::optional<std::size_t> index = s.selectedStepIndex();
    const std::size_t count = s.document().steps.size();

    file_->setTitle(uiText("文件"));
    edit_->setTitle(uiText("编辑"));
    step_->setTitle(uiText("步骤"));
    record_->setTitle(uiText("记录"));
    help_->setTitle(uiText("帮助"));
    // Must follow the setTitle calls, since it copies their result.
    for (QMenu* menu : menus()) menu->setAccessibleName(menu->title());

    struct Row {
        const char* name;
        QString title;
        bool enabled;
    };
    // Without a selected step both step items are off. With 3 steps and index 2, the previous item
    // is on (2 > 0) and the next one off (3 < 3 fails). Adding 1 to the index, rather than taking
    // 1 from the unsigned count, avoids a wrap at zero.
    const Row rows[] = {
        {"newBlankTutorial", uiText("新建空白教程"), true},
        {"openProjectLibrary", uiText("打开本地项目库…"), true},
        {"copyMarkdownOutline", uiText("复制 Markdown 到剪贴板"), hasSteps},
        {"exportTutorial", uiText("导出…"), hasSteps},
        {"quit", uiText("退出 Veltrana"), true},
        {"undo", uiText("撤销"), true},
        {"redo", uiText("重做"), true},
        {"previousStep", uiText("上一步"), index && *index > 0},
        {"nextStep", uiText("下一步"), index && *index + 1 < count},
        {"toolSelect", uiText("工具：选择（默认）"), true},
        {"toolHighlight", uiText("工具：标注红框 / 红圈"), true},
        {"toolRedaction", uiText("工具：手动打码"), true},
        {"toolArrow", uiText("工具：画箭头"), true},
        {"toolTextNote", uiText("工具：添加文字"), true},
        {"scanAllSteps", uiText("批量扫描全篇敏感词（邮箱 / 手机 / 密钥）"),
         hasSteps && !s.isBatchRedacting()},
        {"detectAllContours", uiText("全篇智能识别按钮轮廓"), hasSteps && !s.isBatchRedacting()},
        {"insertTextOnlyStep", uiText("插入纯文字说明步骤"), true},
        {"deleteStep", uiText("删除当前步骤"), s.selectedStepID().has_value()},
        {"zoomIn", uiText("放大画布"), true},
        {"zoomOut", uiText("缩小画布"), true},
        {"resetZoom", uiText("重置画布缩放"), true},
        {"toggleInspector", s.showInspector() ? uiText("隐藏右侧属性栏") : uiText("显示右侧属性栏"), true},
        {"toggleRecording",
         idle ? uiText("开始记录（全局 Ctrl+Shift+R）") : uiText("完成记录（全局 Ctrl+Shift+R）"),
         !s.isStartingRecording()},
        {"togglePause",
         s.recordingState() == RecordingState::recording ? uiText("暂停记录（全局 Ctrl+Shift+P）")
                                                         : uiText("继续记录（全局 Ctrl+Shift+P）"),
         !idle},
        {"hideWhileRecording", uiText("开始记录时自动隐藏主窗口"), true},
        {"loadDemoTutorial", uiText("载入 3 步演示教程"), true},
        {"interactiveTour", uiText("交互界面演示…"), true},
        {"loadDemoTutorialHelp", uiText("载入 3 步演示教程"), true},
        {"feedback", uiText("发送反馈与建议…"), true},
        {"website", uiText("访问 Veltrana 官网"), true},
        {"about", uiText("关于 Veltrana"), true},
        {"checkForUpdates", uiText("检查更新…"), updater_.canCheckForUpdates()},
    };
    // Rows find their items by name, so their order is free. A name that build did not create
    // stops a debug build at the assertion; a release build skips the row.
    for (const Row& row : rows) {
        QAction* action = item(QLatin1String(row.name));
        Q_ASSERT(action != nullptr);
        if (!action) continue;
        action->setText(row.title);
        action->setEnabled(row.enabled);
    }
    // The check mark follows the setting without writing it back.
    QAction* hide = item(QStringLiteral("hideWhileRecording"));
    const QSignalBlocker blocker(hide);
    hide->setChecked(s.hideMainWindowWhileRecording());
}

// Returning true keeps the ShortcutOverride from the field, which then cannot claim the key, and
// Qt goes on to match it against the shortcuts.
bool EditorMenuBar::eventFilter(QObject* watched, QEvent* event) {
    // A focused field would take Ctrl+Backspace as "delete the word before";
    // while "删除当前步骤" is enabled its shortcut gets the key, and the
    // routing hands the field "delete to the line's start".
    if (event->type() == QEvent::ShortcutOverride && deleteStep_->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The application filter also sees objects that are not widgets, such as native window
        // objects; the cast gives null for them and they pass on.
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only fields in this menu bar's own window are affected; one in a dialog keeps its key.
        // The keypad bit is masked out, while an added Shift or Alt makes the comparison fail.
        if (widget && widget->window() == window() && key->key() == Qt::Key_Backspace &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

// The window becomes the owner of the bar, and a menu bar it had before is deleted by setMenuBar.
EditorMenuBar* installEditorMenus(QMainWindow& window, AppState& state, UpdaterController& updater,
                                  std::shared_ptr<UrlOpener> urlOpener) {
    auto* bar = new EditorMenuBar(state, updater, std::move(urlOpener), &window);
    window.setMenuBar(bar);
    return bar;
}

}  // namespace veltrana

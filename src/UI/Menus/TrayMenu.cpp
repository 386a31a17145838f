/*
 * Builds the tray's menu once and rewrites its items from the application state. The constructor
 * makes each action with a fixed object name, an empty title and its slot; refresh then fills in
 * title, visibility and enabling, finding the actions by those names. Signals of AppState and
 * UpdaterController rerun refresh, so the slots never touch the items themselves.
 */
#include "UI/Menus/TrayMenu.h"

#include "App/AppState.h"
#include "App/UpdaterController.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Common/UiText.h"
#include "UI/Menus/MenuCommands.h"

#include <QKeyEvent>

namespace veltrana {

TrayMenu::TrayMenu(AppState& state, UpdaterController& updater, QWidget* parent)
    : QMenu(parent), state_(state), updater_(updater) {
    setObjectName(QStringLiteral("trayMenu"));
    // Captured by reference, `s` means the AppState itself, so the slots stay valid after the
    // constructor returns.
    AppState& s = state_;
    auto add = [this](const char* name, auto slot) {
        QAction* action = addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Items that open something in the editor bring the window forward first.
    auto inWindow = [&s](auto act) {
        // `act` is copied into the returned slot, which outlives this call.
        return [&s, act] {
            s.showMainWindow();
            act();
        };
    };
    add("toggleRecording", [&s] { s.toggleRecording(); });
    add("togglePause", [&s] { s.togglePause(); });
    add("removeLastStep", [&s] { s.removeLastStep(); });
    addSeparator()->setObjectName(QStringLiteral("recordingSeparator"));
    add("openMainEditor", [&s] { s.showMainWindow(); });
    add("projectLibrary", inWindow([&s] { showProjectLibrary(s); }));
    add("permissions", inWindow([&s] { showPermissions(s); }));
    add("interactiveTour", inWindow([&s] { s.openInteractiveTour(true); }));
    add("feedback", inWindow([&s] { s.openFeedbackSheet(); }));
    add("checkForUpdates", inWindow([this] { checkForUpdates(updater_); }));
    addSeparator();
    QAction* quit = add("quit", [&s] { s.shell().quit(); });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // A recording notes the step it appended right after the document
    // changed, then selects it and shows its line in the HUD.
    for (auto signal : {&AppState::recordingStateChanged, &AppState::documentChanged,
                        &AppState::selectedStepIDChanged, &AppState::lastCapturedFeedbackChanged,
                        &AppState::canRemoveLastStepChanged,
                        &AppState::isStartingRecordingChanged, &AppState::interfaceLanguageChanged})
        connect(&state_, signal, this, &TrayMenu::refresh);
    // This signal belongs to another class, so it cannot join the list above, whose member
    // pointers must share one type.
    connect(&updater_, &UpdaterController::canCheckForUpdatesChanged, this, &TrayMenu::refresh);
    refresh();
}

QAction* TrayMenu::item(const QString& objectName) const {
    for (QAction* action : actions())
        if (action->objectName() == objectName) return action;
    return nullptr;
}

void TrayMenu::keyPressEvent(QKeyEvent* event) {
    // Key and modifiers together: Ctrl+Q matches the quit item, Q alone goes on to QMenu. The
    // Ctrl+Shift keys in the titles are only text here, not shortcuts of these actions.
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
        if (!action->shortcuts().contains(pressed)) continue;
        // QMenu does not see this press, so the menu is closed by hand, and before the slot runs.
        hide();
        action->trigger();
        return;
    }
    QMenu::keyPressEvent(event);
}

void TrayMenu::refresh() {
    const AppState& s = state_;
    const RecordingState recording = s.recordingState();
    const bool idle = recording == RecordingState::idle;
    setTitle(QStringLiteral("Veltrana"));
    setAccessibleName(QStringLiteral("Veltrana"));

    struct Row {
        const char* name;
        QString title;
        bool visible;
        bool enabled;
    };
    // The names must match the constructor's. While paused, `idle` is false and the state is not
    // recording, so the first two rows read finish and resume; when idle the second row also gets
    // the resume title but is hidden.
    const Row rows[] = {
        {"toggleRecording",
         idle ? uiText("开始记录操作（Ctrl+Shift+R）") : uiText("完成记录（Ctrl+Shift+R）"), true,
         !s.isStartingRecording()},
        {"togglePause",
         recording == RecordingState::recording ? uiText("暂停记录（Ctrl+Shift+P）")
                                                : uiText("继续记录（Ctrl+Shift+P）"),
         !idle, true},
        {"removeLastStep",
         uiText("撤销上一步（当前 %1 步）",
                {QString::number(static_cast<qlonglong>(s.document().steps.size()))}),
         !idle, s.canRemoveLastStep()},
        {"openMainEditor", uiText("打开主编辑器"), true, true},
        {"projectLibrary", uiText("本地项目库"), true, true},
        {"permissions", uiText("权限设置"), true, true},
        {"interactiveTour", uiText("交互界面演示…"), true, true},
        {"feedback", uiText("发送反馈与建议…"), true, true},
        {"checkForUpdates", uiText("检查更新…"), true, updater_.canCheckForUpdates()},
        {"quit", uiText("退出 Veltrana"), true, true},
    };
    for (const Row& row : rows) {
        QAction* action = item(QLatin1String(row.name));
        // A name without an action is skipped, and the other rows are still updated.
        if (!action) continue;
        action->setText(row.title);
        action->setVisible(row.visible);
        action->setEnabled(row.enabled);
    }
}

}  // namespace veltrana

#pragma once

// The tray's menu: start, pause, resume and finish a recording and take back
// its last step without bringing the editor forward; everything else opens
// the editor window first (restoring a minimized one, showing one hidden for
// a recording, or opening a new one when it was closed) and then acts in it.
//
//    1 开始记录操作（Ctrl+Shift+R） / 完成记录（Ctrl+Shift+R）
//    2 暂停记录（Ctrl+Shift+P） / 继续记录（Ctrl+Shift+P）   } only while a
//    3 撤销上一步（当前 %1 步）                                } recording runs
//    ─
//    5 打开主编辑器   6 本地项目库   7 权限设置   8 交互界面演示…
//    9 发送反馈与建议…   10 检查更新…
//    ─
//   12 退出 Veltrana (Ctrl+Q)
//
// Titles, visibility and enabling follow the state while the menu is open
// (the step count rises as steps arrive). The start item is closed while a
// start awaits its permission check; the take-back item only while the
// running recording has appended a step it may take back.

#include <QMenu>

namespace veltrana {

class AppState;
class UpdaterController;

class TrayMenu final : public QMenu {
    Q_OBJECT
public:
    TrayMenu(AppState& state, UpdaterController& updater, QWidget* parent = nullptr);

    // The item with `objectName`, null when there is none.
    QAction* item(const QString& objectName) const;

    void refresh();

protected:
    // The tray menu belongs to no window, so Qt's shortcut map never matches
    // its items: a press of an item's shortcut while it is open is taken here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppState& state_;
    UpdaterController& updater_;
};

}  // namespace veltrana

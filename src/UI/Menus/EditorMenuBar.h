#pragma once

// The menu bar of an editor window: "文件" (with "导出…", which opens the
// export sheet), "编辑", "步骤", "记录", "帮助".
//
// Every title and enabling follows the application state live (not only when
// a menu opens), so a disabled item's shortcut leaves its key to the focused
// widget. Undo, redo and "删除当前步骤" go through the editing routing
// (MenuCommands.h): a field being edited gets them first. A focused editable
// field takes Ctrl+Z and Ctrl+Shift+Z itself, with the same result; for
// Ctrl+Backspace the menu bar keeps the key while its item is enabled, so the
// field deletes to the line's start as the item does.
//
// Ctrl+Shift+R and Ctrl+Shift+P are also the global hot keys: while the
// hot-key monitor holds a key's grab, the grab serves the key and the menu
// shortcut stays quiet, so one press toggles once.
//
// Items carry object names (see itemNames()) for tests and scripts; their
// accessible names are their titles.

#include <QMenuBar>
#include <QPointer>

#include <memory>

class QMainWindow;

namespace veltrana {

class AppState;
class UpdaterController;
class UrlOpener;

class EditorMenuBar final : public QMenuBar {
    Q_OBJECT
public:
    EditorMenuBar(AppState& state, UpdaterController& updater, std::shared_ptr<UrlOpener> urlOpener,
                  QWidget* parent = nullptr);
    ~EditorMenuBar() override;

    QMenu* fileMenu() const { return file_; }
    QMenu* editMenu() const { return edit_; }
    QMenu* stepMenu() const { return step_; }
    QMenu* recordMenu() const { return record_; }
    QMenu* helpMenu() const { return help_; }
    QList<QMenu*> menus() const { return {file_, edit_, step_, record_, help_}; }

    // The item with `objectName`, null when there is none.
    QAction* item(const QString& objectName) const;

    // Titles and enabling from the state now (also run on every change).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QAction* addItem(QMenu* menu, const char* name, const QList<QKeySequence>& shortcuts = {});

    AppState& state_;
    UpdaterController& updater_;
    std::shared_ptr<UrlOpener> urlOpener_;
    QMenu* file_ = nullptr;
    QMenu* edit_ = nullptr;
    QMenu* step_ = nullptr;
    QMenu* record_ = nullptr;
    QMenu* help_ = nullptr;
    QAction* deleteStep_ = nullptr;
    QPointer<QWidget> aboutBox_;
};

// Gives `window` its menu bar. `urlOpener` empty: the desktop's.
EditorMenuBar* installEditorMenus(QMainWindow& window, AppState& state, UpdaterController& updater,
                                  std::shared_ptr<UrlOpener> urlOpener = nullptr);

}  // namespace veltrana

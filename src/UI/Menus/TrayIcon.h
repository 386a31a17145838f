#pragma once

// The application's tray icon (where the desktop has a status area): icon
// "record.circle.fill" while a recording runs, else "hand.tap.fill" (also
// while paused), tooltip "Veltrana", the TrayMenu on a right click and on a
// left click alike. Without a status area (bare X servers, desktops without
// a tray) there is no icon and the editor windows' menu bars serve instead.

#include <QObject>

#include <memory>

class QSystemTrayIcon;

namespace veltrana {

class AppState;
class TrayMenu;
class UpdaterController;

class TrayIcon final : public QObject {
    Q_OBJECT
public:
    TrayIcon(AppState& state, UpdaterController& updater, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon when the desktop has a status area now; whether it does.
    bool showIfAvailable();
    // Whether the icon is shown in a status area (the application then stays
    // when its last editor window closes).
    bool isShown() const;

    TrayMenu& menu() const { return *menu_; }
    QSystemTrayIcon& icon() const { return *icon_; }
    // The symbol the icon shows now.
    QString symbol() const { return symbol_; }

private:
    void followRecording();

    AppState& state_;
    std::unique_ptr<TrayMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QString symbol_;
};

}  // namespace veltrana

#pragma once

// The application: the three long-lived objects of a run (the project
// library inside the application state, the state itself and the updater
// controller) made once from the start-up decision, and the editor windows
// ("main-editor"), each a MainEditorView with an EditorWindowOpener and its
// menu bar; the tray icon where the desktop has a status area.
//
// Closing the last editor window quits, unless the tray icon is shown: then
// the application keeps running and the tray brings the window back. Hiding
// the application for a recording closes nothing, and no other window (the
// recording HUD, a dialog) keeps the application alive.
//
//   VeltranaApp app(decideStartup(QProcessEnvironment::systemEnvironment()), settings);
//   app.openEditorWindow();
//   return QApplication::exec();

#include "App/AppState.h"
#include "App/StartupConfiguration.h"
#include "App/UpdaterController.h"
#include "UI/Window/EditorViewFactories.h"

#include <QObject>

#include <memory>

namespace veltrana {

class MainEditorView;
class SettingsStore;
class TrayIcon;
class Updater;

class VeltranaApp final : public QObject {
    Q_OBJECT
public:
    // `settings` empty: makeSettingsStore(configuration). `updater` empty: the
    // platform's (used only when the configuration starts one).
    VeltranaApp(StartupConfiguration configuration, std::shared_ptr<SettingsStore> settings = nullptr,
                AppState::Services services = {}, std::unique_ptr<Updater> updater = nullptr,
                EditorViewFactories factories = defaultEditorViewFactories(), QObject* parent = nullptr);
    ~VeltranaApp() override;

    const StartupConfiguration& configuration() const { return configuration_; }
    AppState& appState() { return *appState_; }
    UpdaterController& updaterController() { return *updaterController_; }
    const std::shared_ptr<SettingsStore>& settings() const { return settings_; }

    // Opens and shows a new editor window (deleted when it is closed).
    MainEditorView* openEditorWindow();

    TrayIcon& trayIcon() { return *tray_; }

private:
    // An editor window went: quits when it was the last one and no tray icon
    // keeps the application.
    void editorWindowClosed(QObject* window);

    StartupConfiguration configuration_;
    std::shared_ptr<SettingsStore> settings_;
    EditorViewFactories factories_;
    std::unique_ptr<AppState> appState_;
    std::unique_ptr<UpdaterController> updaterController_;
    std::unique_ptr<TrayIcon> tray_;
    bool tearingDown_ = false;
};

}  // namespace veltrana

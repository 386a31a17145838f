/*
 * Owns the application's long-lived objects and decides when the program ends. The constructor
 * makes the state, then the updater controller, then the tray icon that is given both; each editor
 * window reports its destruction to editorWindowClosed(), which quits once no editor window and no
 * tray icon is left. The destructor deletes open windows while the state still exists.
 */
#include "UI/VeltranaApp.h"

#include "Models/ProjectLibrary.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Settings/SettingsStore.h"
#include "Platform/Updates/Updater.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Menus/TrayIcon.h"
#include "UI/Window/EditorWindowOpener.h"
#include "UI/Window/MainEditorView.h"

#include <QApplication>
#include <QPointer>

#include <vector>

namespace veltrana {

VeltranaApp::VeltranaApp(StartupConfiguration configuration, std::shared_ptr<SettingsStore> settings,
                         AppState::Services services, std::unique_ptr<Updater> updater,
                         EditorViewFactories factories, QObject* parent)
    : QObject(parent),
      configuration_(std::move(configuration)),
      settings_(settings ? std::move(settings) : makeSettingsStore(configuration_)),
      factories_(std::move(factories)) {
    // Reads the member, because the parameter of the same content has already been moved from.
    const StartupConfiguration& c = configuration_;
    appState_ = std::make_unique<AppState>(
        ProjectLibrary(c.libraryRoot), /*customCopyGenerator=*/nullptr, c.moveDeletedProjectsToTrash,
        c.registerHotkeys, c.observeLifecycle, c.bootstrap, settings_, c.promptTour, std::move(services));
    updaterController_ = std::make_unique<UpdaterController>(c.startUpdater, std::move(updater));
    // The application decides itself when a closed window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    tray_ = std::make_unique<TrayIcon>(*appState_, *updaterController_);
    tray_->showIfAvailable();
}

VeltranaApp::~VeltranaApp() {
    // Deleting a window below calls editorWindowClosed() at once, which would otherwise try the
    // tray or quit in the middle of teardown.
    tearingDown_ = true;
    // Windows still open go before the state they show. Collected first: a
    // window takes its own top-level children (menus, dialogs) with it.
    std::vector<QPointer<MainEditorView>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<MainEditorView*>(window)) windows.emplace_back(editor);
    // A QPointer turns null when an earlier deletion has already taken its window, and deleting
    // null does nothing.
    for (const QPointer<MainEditorView>& window : windows) delete window.data();
}

MainEditorView* VeltranaApp::openEditorWindow() {
    auto* window = new MainEditorView(*appState_, factories_);
    // The opener is a child of the window and goes with it.
    new EditorWindowOpener(
        *appState_, [this] { openEditorWindow(); }, window);
    installEditorMenus(*window, *appState_, *updaterController_);
    connect(window, &QObject::destroyed, this, &VeltranaApp::editorWindowClosed);
    window->show();
    return window;
}

void VeltranaApp::editorWindowClosed(QObject* closed) {
    if (tearingDown_) return;
    // Hidden editor windows count as well, as visibility is not tested. The closing one is
    // excluded by address only, since it is already partly destroyed here.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != closed && qobject_cast<MainEditorView*>(window)) return;
    if (tray_->isShown() || tray_->showIfAvailable()) return;
    appState_->shell().quit();
}

}  // namespace veltrana

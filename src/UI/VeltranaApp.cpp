#include "UI/VeltranaApp.h"

#include "Models/ProjectLibrary.h"
#include "Platform/Settings/SettingsStore.h"
#include "Platform/Updates/Updater.h"
#include "UI/Window/EditorWindowOpener.h"
#include "UI/Window/MainEditorView.h"

#include <QApplication>

namespace veltrana {

VeltranaApp::VeltranaApp(StartupConfiguration configuration, std::shared_ptr<SettingsStore> settings,
                         AppState::Services services, std::unique_ptr<Updater> updater,
                         EditorViewFactories factories, QObject* parent)
    : QObject(parent),
      configuration_(std::move(configuration)),
      settings_(settings ? std::move(settings) : makeSettingsStore(configuration_)),
      factories_(std::move(factories)) {
    const StartupConfiguration& c = configuration_;
    appState_ = std::make_unique<AppState>(
        ProjectLibrary(c.libraryRoot), /*customCopyGenerator=*/nullptr, c.moveDeletedProjectsToTrash,
        c.registerHotkeys, c.observeLifecycle, c.bootstrap, settings_, c.promptTour, std::move(services));
    updaterController_ = std::make_unique<UpdaterController>(c.startUpdater, std::move(updater));
}

VeltranaApp::~VeltranaApp() {
    // Windows still open go before the state they show.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<MainEditorView*>(window)) delete window;
}

MainEditorView* VeltranaApp::openEditorWindow() {
    auto* window = new MainEditorView(*appState_, factories_);
    new EditorWindowOpener(
        *appState_, [this] { openEditorWindow(); }, window);
    window->show();
    return window;
}

}  // namespace veltrana

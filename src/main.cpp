#include "App/AppState.h"
#include "Models/DocumentStore.h"
#include "Models/ProjectLibrary.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Settings/JsonFileSettingsStore.h"
#include "Platform/Settings/SettingsStore.h"
#include "UI/MainWindow.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrana");
    QApplication::setOrganizationName("Veltrana");
    QApplication::setApplicationVersion(VELTRANA_VERSION);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(veltrana::kApplicationSettingsDomain));

    // The one application state of the process, made before any window is
    // shown: the project library at its default place, the standard settings,
    // hot keys, lifecycle observers, launch task and tour prompt all on.
    veltrana::AppState state(veltrana::ProjectLibrary(veltrana::DocumentStore::projectsRootURL()),
                             /*customCopyGenerator=*/nullptr, /*moveDeletedProjectsToTrash=*/true,
                             /*registerHotkeys=*/true, /*observeLifecycle=*/true, /*bootstrap=*/true,
                             std::make_shared<veltrana::JsonFileSettingsStore>(), /*promptTour=*/true);

    veltrana::MainWindow window;
    window.setObjectName(QString::fromLatin1(veltrana::kMainEditorWindowName));
    window.show();
    return QApplication::exec();
}

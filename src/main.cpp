#include "App/AppLanguage.h"
#include "App/AppState.h"
#include "Models/DocumentStore.h"
#include "Models/ProjectLibrary.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/Settings/JsonFileSettingsStore.h"
#include "Platform/Settings/SettingsStore.h"
#include "UI/MainWindow.h"
#include "UI/Sheets/PermissionSheetPresenter.h"

#include <QApplication>

#include <chrono>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrana");
    QApplication::setOrganizationName("Veltrana");
    QApplication::setApplicationVersion(VELTRANA_VERSION);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(veltrana::kApplicationSettingsDomain));

    // The instance lock, held until the process ends (after its last save).
    // An instance started by a relaunch waits for it, so that it reads the
    // projects and settings only once the old instance has written them and
    // gone; a second start by hand does not wait. A lock that stays held past
    // the limit (the old instance hangs) no longer keeps the user waiting.
    const bool relaunched =
        QCoreApplication::arguments().contains(QString::fromLatin1(veltrana::kRelaunchedMarkerArgument));
    const auto instanceLock = veltrana::InstanceLock::acquire(
        veltrana::InstanceLock::defaultPath(),
        relaunched ? std::chrono::milliseconds(std::chrono::minutes(1)) : std::chrono::milliseconds(0));

    // The interface language of this run: picked once from the stored choice
    // and the system's order, and kept until the process ends.
    const auto settings = std::make_shared<veltrana::JsonFileSettingsStore>();
    veltrana::installRunningLocalization(veltrana::startupLocalization(*settings));

    // The one application state of the process, made before any window is
    // shown: the project library at its default place, the standard settings,
    // hot keys, lifecycle observers, launch task and tour prompt all on.
    veltrana::AppState state(veltrana::ProjectLibrary(veltrana::DocumentStore::projectsRootURL()),
                             /*customCopyGenerator=*/nullptr, /*moveDeletedProjectsToTrash=*/true,
                             /*registerHotkeys=*/true, /*observeLifecycle=*/true, /*bootstrap=*/true,
                             settings, /*promptTour=*/true);

    veltrana::MainWindow window(state);
    window.setObjectName(QString::fromLatin1(veltrana::kMainEditorWindowName));
    // The permission sheet over the editor while the state asks for it; its
    // relaunch saves, starts the new instance and quits.
    new veltrana::PermissionSheetPresenter(state, &window, [&state] { state.relaunchForPermissions(); });
    window.show();
    return QApplication::exec();
}

#include "App/AppLanguage.h"
#include "App/StartupConfiguration.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Process/InstanceChannel.h"
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/Settings/SettingsStore.h"
#include "UI/Common/UiText.h"
#include "UI/Hud/FloatingHUDPanelController.h"
#include "UI/VeltranaApp.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Veltrana");
    QApplication::setApplicationDisplayName("Veltrana");
    QApplication::setOrganizationName("Veltrana");
    QApplication::setApplicationVersion(VELTRANA_VERSION);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(veltrana::kApplicationSettingsDomain));

    const veltrana::StartupConfiguration configuration =
        veltrana::decideStartup(QProcessEnvironment::systemEnvironment());
    const auto settings = veltrana::makeSettingsStore(configuration);

    // The instance lock, held until the process ends (after its last save).
    // An instance started by a relaunch waits for it, so that it reads the
    // projects and settings only once the old instance has written them and
    // gone; a second start by hand asks the running instance to bring its
    // window forward and ends. A lock that stays held past the limit (the old
    // instance hangs) no longer keeps a relaunched user waiting. Hosted runs
    // have their own library and settings and neither ask nor answer.
    std::unique_ptr<veltrana::InstanceLock> instanceLock;
    const QString lockPath = veltrana::InstanceLock::defaultPath();
    if (!configuration.isHosted()) {
        const bool relaunched =
            QCoreApplication::arguments().contains(QString::fromLatin1(veltrana::kRelaunchedMarkerArgument));
        instanceLock = veltrana::InstanceLock::acquire(
            lockPath,
            relaunched ? std::chrono::milliseconds(std::chrono::minutes(1)) : std::chrono::milliseconds(0));
        if (!instanceLock && !relaunched) {
            veltrana::installRunningLocalization(veltrana::startupLocalization(*settings));
            const QString socket = veltrana::InstanceChannel::socketPathFor(lockPath);
            if (veltrana::InstanceChannel::askToShowMainWindow(socket, std::chrono::seconds(5))) {
                std::fprintf(stderr, "%s\n",
                             qPrintable(veltrana::uiText("Veltrana 已在运行，已切换到它的窗口。")));
                return 0;
            }
            std::fprintf(stderr, "%s\n",
                         qPrintable(veltrana::uiText("Veltrana 已在运行，但没有回应。请关闭它后再试。")));
            return 1;
        }
    }

    // The interface language of this run: picked once from the stored choice
    // and the system's order, and kept until the process ends.
    veltrana::installRunningLocalization(veltrana::startupLocalization(*settings));

    // The application state and the updater, made before any window is shown.
    // The recording HUD is the one service the program gives the state itself.
    veltrana::AppState::Services services;
    services.hud = std::make_unique<veltrana::FloatingHUDPanelController>();
    veltrana::VeltranaApp application(configuration, settings, std::move(services));
    veltrana::AppState& state = application.appState();

    veltrana::InstanceChannel channel;
    if (instanceLock)
        channel.listen(veltrana::InstanceChannel::socketPathFor(lockPath),
                       [&state] { state.showMainWindow(); });

    application.openEditorWindow();
    return QApplication::exec();
}

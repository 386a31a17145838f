#include "App/AppLanguage.h"
#include "App/StartupConfiguration.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Application/TerminationSignalWatcher.h"
#include "Platform/Process/InstanceChannel.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/Process/RuntimeFolder.h"
#include "Platform/Process/SingleInstance.h"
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
    veltrana::TerminationSignalWatcher::holdSignalsUntilWatched();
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
    // window forward and ends. A lock still held past the limit (the old
    // instance hangs) is treated as by a start by hand: that instance is
    // asked, and when it does not answer this start ends rather than write
    // the library beside it. Without a lock (no runtime folder of ours) the
    // program runs and says so once. Hosted runs have their own library and
    // settings and neither ask nor answer.
    veltrana::SingleInstance instance;
    if (!configuration.isHosted()) {
        const bool relaunched =
            QCoreApplication::arguments().contains(QString::fromLatin1(veltrana::kRelaunchedMarkerArgument));
        instance = veltrana::SingleInstance::start(veltrana::RuntimeFolder::choose(), relaunched,
                                                   std::chrono::minutes(1), std::chrono::seconds(5));
        using Outcome = veltrana::SingleInstance::Outcome;
        if (instance.outcome == Outcome::shownElsewhere || instance.outcome == Outcome::notAnswering) {
            veltrana::installRunningLocalization(veltrana::startupLocalization(*settings));
            if (instance.outcome == Outcome::shownElsewhere) {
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
    QString channelProblem = instance.problem;
    if (instance.outcome == veltrana::SingleInstance::Outcome::first &&
        !channel.listen(instance.socketPath, [&state] { state.showMainWindow(); }))
        channelProblem = instance.socketPath + QStringLiteral(": ") + channel.listenError();
    if (!configuration.isHosted() && !channelProblem.isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(veltrana::uiText(
                         "无法建立单实例通道（%1）。Veltrana 照常运行，但再次启动时可能打开第二个实例。",
                         {channelProblem})));
    }

    application.openEditorWindow();
    return QApplication::exec();
}

/*
 * Turns the process environment into a configuration of paths and start-up switches, then builds
 * the settings store from that result; neither step keeps any state.
 */
#include "App/StartupConfiguration.h"

#include "Models/DocumentStore.h"
#include "Platform/Settings/JsonFileSettingsStore.h"

#include <QDir>
#include <QUuid>

namespace veltrana {

StartupConfiguration decideStartup(const QProcessEnvironment& environment) {
    StartupConfiguration configuration;
    // Only the variable's presence counts; its value is not read.
    if (!environment.isEmpty() && environment.contains(QString::fromLatin1(kHostedModeVariable))) {
        configuration.mode = StartupMode::hosted;
        const QString name = QStringLiteral("VeltranaHostTest-") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        configuration.libraryRoot = QDir(QDir::tempPath()).filePath(name);
        // Derived from the library root, so that must be set first: a root of
        // /tmp/VeltranaHostTest-AB gives /tmp/VeltranaHostTest-AB-Settings, a sibling that stays
        // outside the library.
        configuration.settingsFolder = configuration.libraryRoot + QStringLiteral("-Settings");
        configuration.moveDeletedProjectsToTrash = false;
        configuration.registerHotkeys = false;
        configuration.observeLifecycle = false;
        configuration.bootstrap = false;
        configuration.promptTour = false;
        configuration.startUpdater = false;
    } else {
        configuration.libraryRoot = DocumentStore::projectsRootURL();
    }
    return configuration;
}

std::shared_ptr<SettingsStore> makeSettingsStore(const StartupConfiguration& configuration) {
    return std::make_shared<JsonFileSettingsStore>(configuration.settingsFolder);
}

}  // namespace veltrana

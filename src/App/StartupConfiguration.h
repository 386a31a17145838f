#pragma once

// The start-up decision, made from the process environment before anything of
// the application exists (no widgets here).
//
// Normal mode: the project library at its default place, every start-up
// switch of the application state on, the standard settings, the updater
// started. Hosted mode (the environment holds VELTRANA_HOSTED, with any value,
// also an empty one; automated runs of the whole program set it): the library
// in a new folder "<temp>/VeltranaHostTest-<UUID>" that is not created at
// start, every switch off, the updater not started, and settings in an empty
// store of their own beside that folder, so nothing of the user's settings is
// read or written.

#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace veltrana {

class SettingsStore;

inline constexpr char kHostedModeVariable[] = "VELTRANA_HOSTED";

enum class StartupMode { normal, hosted };

struct StartupConfiguration {
    StartupMode mode = StartupMode::normal;
    // The project library's root.
    QString libraryRoot;
    // The settings folder; empty: the standard one.
    QString settingsFolder;
    // The application state's start-up switches.
    bool moveDeletedProjectsToTrash = true;
    bool registerHotkeys = true;
    bool observeLifecycle = true;
    bool bootstrap = true;
    bool promptTour = true;
    bool startUpdater = true;

    bool isHosted() const { return mode == StartupMode::hosted; }
};

StartupConfiguration decideStartup(const QProcessEnvironment& environment);

// The settings store of a configuration: the standard one, or the hosted
// run's own (empty at first; made on its first write).
std::shared_ptr<SettingsStore> makeSettingsStore(const StartupConfiguration& configuration);

}  // namespace veltrana

#pragma once

#include <QString>
#include <QStringList>

namespace veltrana {

// The argument that marks an instance started by a relaunch: it waits for the
// instance lock (InstanceLock) before it creates its state, so that it starts
// only after the old instance has written its last save and ended.
inline constexpr char kRelaunchedMarkerArgument[] = "--relaunched";

// Starting programs. No shell is involved: the program is a file path and the
// arguments are handed over as the new process's argument vector, one by one,
// never parsed or joined.
class ProcessLauncher {
public:
    ProcessLauncher() = default;
    virtual ~ProcessLauncher();

    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    // The file of the running program; empty when it cannot be told.
    virtual QString executablePath() const = 0;

    // Starts `program` with exactly `arguments`, detached: the new process
    // outlives this one. False when it did not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // Whether `path` is an absolute path to a regular file (links followed)
    // that this user may execute.
    static bool isLaunchableExecutable(const QString& path);
};

}  // namespace veltrana

#include "Platform/Windows/DesktopApplicationDirectory.h"

#include "Platform/Windows/ProcessInfo.h"

namespace veltrana {

DesktopApplicationDirectory::DesktopApplicationDirectory(std::shared_ptr<const WindowList> windows,
                                                         std::shared_ptr<const DesktopEntryIndex> entries)
    : windows_(std::move(windows)),
      entries_(entries ? std::move(entries) : std::make_shared<const DesktopEntryIndex>()) {}

std::optional<RunningApplication> DesktopApplicationDirectory::runningApplication(qint32 pid) const {
    if (!processExists(pid)) return std::nullopt;
    if (windows_) {
        for (const auto& window : windows_->onScreenWindows(true)) {
            if (window.ownerPID == pid) return describe(pid, &window);
        }
    }
    return describe(pid, nullptr);
}

std::optional<RunningApplication> DesktopApplicationDirectory::frontmostApplication() const {
    if (!windows_) return std::nullopt;
    const auto active = windows_->activeWindow();
    if (!active || !active->ownerPID || !processExists(*active->ownerPID)) return std::nullopt;
    return describe(*active->ownerPID, &*active);
}

std::optional<RunningApplication> DesktopApplicationDirectory::describe(
    qint32 pid, const PlatformWindowInfo* window) const {
    if (!processExists(pid)) return std::nullopt;
    RunningApplication app;
    app.processIdentifier = pid;

    std::optional<DesktopEntry> entry;
    // A launcher that used GIO names the desktop file it started from; the
    // pid check keeps children of that process from inheriting the claim.
    if (const auto file = processEnvironmentValue(pid, "GIO_LAUNCHED_DESKTOP_FILE")) {
        const auto launchedPid = processEnvironmentValue(pid, "GIO_LAUNCHED_DESKTOP_FILE_PID");
        if (launchedPid && launchedPid->toLongLong() == pid) entry = entries_->findByFilePath(*file);
    }
    if (!entry && window) entry = entries_->findByWindowClass(window->wmClassInstance, window->wmClassName);
    if (!entry) entry = entries_->findByExecutable(processExecutableName(pid));

    if (entry) {
        if (!entry->name.isEmpty()) app.localizedName = entry->name;
        if (!entry->id.isEmpty()) app.bundleIdentifier = entry->id;
    }
    if (!app.localizedName && window && !window->wmClassName.isEmpty())
        app.localizedName = window->wmClassName;
    if (!app.localizedName) {
        const QString name = processName(pid);
        if (!name.isEmpty()) app.localizedName = name;
    }
    return app;
}

}  // namespace veltrana

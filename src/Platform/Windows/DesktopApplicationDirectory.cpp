#include "Platform/Windows/DesktopApplicationDirectory.h"

#include "Platform/Windows/ProcessInfo.h"

namespace veltrana {

DesktopApplicationDirectory::DesktopApplicationDirectory(std::shared_ptr<const WindowList> windows,
                                                         std::shared_ptr<const DesktopEntryIndex> entries)
    : windows_(std::move(windows)),
      entries_(entries ? std::move(entries) : std::make_shared<const DesktopEntryIndex>()) {}

std::optional<RunningApplication> DesktopApplicationDirectory::runningApplication(qint32 pid) const {
    if (!processExists(pid)) return std::nullopt;
    if (!windows_) return describe(pid, nullptr);
    // The process's main window names it: its topmost ordinary window, else
    // any other of its own. A popup, menu or tooltip of the process never
    // does: its class is often the process's own (LibreOffice's menus are
    // "soffice", its windows "libreoffice-writer") and matches no entry.
    const auto windows = windows_->onScreenWindows(true);
    const PlatformWindowInfo* main = nullptr;
    for (const auto& window : windows) {
        if (window.ownerPID != pid || window.layer >= WindowLayer::popupMenu) continue;
        if (window.layer == WindowLayer::normal) {
            main = &window;
            break;
        }
        if (main == nullptr) main = &window;
    }
    return describe(pid, main);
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

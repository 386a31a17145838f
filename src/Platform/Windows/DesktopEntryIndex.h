#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace veltrana {

// One application's desktop entry (freedesktop.org Desktop Entry file).
struct DesktopEntry {
    QString id;  // file id, e.g. "org.gnome.Nautilus" (folders joined by "-", no ".desktop")
    QString filePath;
    QString name;  // Name in the system's language, else Name
    QString startupWMClass;
    QString executable;  // file name of the program Exec (or TryExec) starts, without folders
};

// The desktop entries of the installed applications, read from
// $XDG_DATA_HOME/applications and $XDG_DATA_DIRS/*/applications (earlier
// folders win for the same id). Read lazily and again after a while, so
// newly installed applications are found. Thread-safe.
class DesktopEntryIndex {
public:
    // `dataDirs` empty means the XDG folders of the environment.
    explicit DesktopEntryIndex(QStringList dataDirs = {},
                               std::chrono::seconds maxAge = std::chrono::seconds(30));

    // The entry a window with this WM_CLASS belongs to: StartupWMClass equal
    // to the class or instance, else a file id (or its last dotted part)
    // equal to one of them, ignoring case.
    std::optional<DesktopEntry> findByWindowClass(const QString& instance, const QString& className) const;

    // The entry whose program has this file name.
    std::optional<DesktopEntry> findByExecutable(const QString& executable) const;

    // The entry of a desktop file path (as GIO_LAUNCHED_DESKTOP_FILE names it).
    std::optional<DesktopEntry> findByFilePath(const QString& path) const;

    // Parses one desktop file; absent when it is not an application entry
    // or is hidden.
    static std::optional<DesktopEntry> parse(const QString& filePath, const QString& id,
                                             const QStringList& languages);

    // The folders searched, in order of precedence.
    static QStringList environmentDataDirs();

private:
    const std::vector<DesktopEntry>& entries() const;  // callers hold mutex_

    QStringList dataDirs_;
    std::chrono::seconds maxAge_;
    mutable std::mutex mutex_;
    mutable std::vector<DesktopEntry> entries_;
    mutable std::optional<std::chrono::steady_clock::time_point> loadedAt_;
};

}  // namespace veltrana

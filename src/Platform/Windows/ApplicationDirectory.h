#pragma once

#include <QString>

#include <QtGlobal>
#include <optional>

namespace veltrana {

// A running application as the desktop knows it.
struct RunningApplication {
    qint32 processIdentifier = 0;
    std::optional<QString> localizedName;     // desktop entry Name, else WM_CLASS class, else process name
    std::optional<QString> bundleIdentifier;  // desktop entry id (e.g. "org.gnome.Nautilus"), else absent

    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// Running applications by process id, and the frontmost one.
class ApplicationDirectory {
public:
    virtual ~ApplicationDirectory() = default;

    // Absent when no such process runs.
    virtual std::optional<RunningApplication> runningApplication(qint32 pid) const = 0;

    // The application owning the active window; absent when none is known.
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
};

}  // namespace veltrana

#pragma once

#include "Platform/Windows/ApplicationDirectory.h"
#include "Platform/Windows/DesktopEntryIndex.h"
#include "Platform/Windows/WindowList.h"

#include <memory>

namespace veltrana {

// Running applications described from the desktop: the name and id of the
// application's desktop entry (found through the launcher's hint in the
// process environment, the window's WM_CLASS or the program file), else the
// WM_CLASS class, else the process name. The frontmost application owns the
// active window.
class DesktopApplicationDirectory final : public ApplicationDirectory {
public:
    DesktopApplicationDirectory(std::shared_ptr<const WindowList> windows,
                                std::shared_ptr<const DesktopEntryIndex> entries = nullptr);

    std::optional<RunningApplication> runningApplication(qint32 pid) const override;
    std::optional<RunningApplication> frontmostApplication() const override;

    // The description of `pid` given one of its windows (or none).
    std::optional<RunningApplication> describe(qint32 pid, const PlatformWindowInfo* window) const;

private:
    std::shared_ptr<const WindowList> windows_;
    std::shared_ptr<const DesktopEntryIndex> entries_;
};

}  // namespace veltrana

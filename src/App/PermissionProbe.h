#pragma once

#include <memory>
#include <optional>

namespace veltrana {

// The platform checks behind the two recording permissions. Each may be
// called from any thread; each waits at most about a second.
class PermissionProbe {
public:
    virtual ~PermissionProbe() = default;

    // Accessibility: the session's accessibility bus switch is on, so other
    // applications publish what is under a click.
    virtual bool accessibilityTrusted() = 0;

    // The cheap screen-capture check: the X display opens and lists at least
    // one screen of non-zero size.
    virtual bool screenCapturePreflight() = 0;

    // The live screen-capture check: the displays can be listed and a pixel of
    // the first one grabbed. The number of displays listed when it succeeds
    // (0: the display listed none), nothing when listing or grabbing failed.
    virtual std::optional<int> screenCaptureProbe() = 0;
};

// The checks of this machine: the AT-SPI bus switch and the X display named
// by $DISPLAY.
std::shared_ptr<PermissionProbe> makeSystemPermissionProbe();

}  // namespace veltrana

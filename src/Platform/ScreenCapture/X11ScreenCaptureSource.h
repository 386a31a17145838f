#pragma once

#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include <memory>

namespace veltrana {

// The X11 implementation on the display named by $DISPLAY. Throws
// ScreenCapturePlatformError when no X display can be opened.
std::shared_ptr<ScreenCaptureSource> makeX11ScreenCaptureSource();

// The process's one X11 source, made at the first call and shared by every
// user (the capture coordinator, the permission probe), so that no caller
// opens an X connection of its own. Throws ScreenCapturePlatformError while
// no X display can be opened (a later call tries again). Thread-safe.
std::shared_ptr<ScreenCaptureSource> sharedX11ScreenCaptureSource();

}  // namespace veltrana

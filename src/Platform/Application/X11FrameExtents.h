#pragma once

// No X11 or Qt headers here: both sides include this.

namespace veltrana {

// The frame a window manager puts around a window, in pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Asks the window manager of $DISPLAY which frame it will put around
// `window`, a top-level window not yet mapped: reads its _NET_FRAME_EXTENTS,
// else sends _NET_REQUEST_FRAME_EXTENTS and waits up to `timeoutMs` for the
// manager to set them. False when the manager does not offer the request or
// gives no answer in time (and without a display).
bool requestFrameExtents(unsigned long window, int timeoutMs, FrameExtents& extents);

}  // namespace veltrana

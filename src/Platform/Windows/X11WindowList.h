#pragma once

#include "Platform/Windows/WindowList.h"

#include <QByteArray>

#include <memory>

namespace veltrana {

// WindowList over X11 and the EWMH hints a window manager publishes:
// _NET_CLIENT_LIST_STACKING for the order, _NET_WM_PID, _NET_WM_NAME,
// WM_CLASS, _NET_WM_WINDOW_OPACITY, _NET_WM_WINDOW_TYPE / _NET_WM_STATE for
// the layer, _NET_FRAME_EXTENTS for the decorations, _NET_ACTIVE_WINDOW.
// Without a window manager the stacking comes from XQueryTree. Mapped
// override-redirect windows (menus, tooltips) that name a process are listed
// in front of the managed windows.
//
// Holds one X connection of its own, guarded by a mutex; X errors on that
// connection (a window closing while it is read) are swallowed.
class X11WindowList final : public WindowList {
public:
    // `displayName` empty means $DISPLAY.
    explicit X11WindowList(const QByteArray& displayName = {});
    ~X11WindowList() override;
    X11WindowList(const X11WindowList&) = delete;
    X11WindowList& operator=(const X11WindowList&) = delete;

    // Whether the X display could be opened.
    bool isConnected() const;

    std::vector<PlatformWindowInfo> onScreenWindows(bool includeDesktopElements = false) const override;
    std::vector<PlatformDisplayInfo> displays() const override;
    std::optional<PlatformWindowInfo> activeWindow() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace veltrana

/*
 * Describes windows, the active window and the monitors by querying the X server over one
 * connection. The constructor opens it, registers it with the error filter and interns the atoms;
 * after that the atoms and the layer table are only read. Each query holds Impl's mutex from its
 * first request to its last, so threads take turns on the connection. Window queries collect ids
 * first and pass each to Impl::describe(), which gives nothing for a window that has gone or isn't
 * viewable. Without a connection the queries return empty results.
 */
#include "Platform/Windows/X11WindowList.h"
#include "Platform/Windows/ProcessInfo.h"
#include "Platform/Windows/X11ErrorFilter.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace veltrana {

namespace {

// A copy of one window property, so that Xlib's buffer can be freed at once. The format decides
// which container is filled; 16-bit values go into `items` as well.
struct PropertyData {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    std::string bytes;                 // format 8
    std::vector<unsigned long> items;  // format 32 (Xlib hands these out as longs)
};

}  // namespace

// The connection and the helpers that talk to it. The helpers don't lock; the public queries take
// `mutex` before calling them.
struct X11WindowList::Impl {
    Display* display = nullptr;
    mutable std::mutex mutex;

    Atom netClientListStacking = 0, netSupportingWmCheck = 0, netWmPid = 0, netWmName = 0, utf8String = 0,
         netWmWindowOpacity = 0, netWmWindowType = 0, netWmState = 0, netWmStateAbove = 0,
         netActiveWindow = 0, netFrameExtents = 0;

    struct TypeLayer {
        Atom atom;
        int layer;
        bool desktop;
    };
    std::vector<TypeLayer> typeLayers;

    // False creates an atom the server doesn't know yet, so a name that no client has used still
    // gets a valid atom.
    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    void internAtoms() {
        netClientListStacking = atom("_NET_CLIENT_LIST_STACKING");
        netSupportingWmCheck = atom("_NET_SUPPORTING_WM_CHECK");
        netWmPid = atom("_NET_WM_PID");
        netWmName = atom("_NET_WM_NAME");
        utf8String = atom("UTF8_STRING");
        netWmWindowOpacity = atom("_NET_WM_WINDOW_OPACITY");
        netWmWindowType = atom("_NET_WM_WINDOW_TYPE");
        netWmState = atom("_NET_WM_STATE");
        netWmStateAbove = atom("_NET_WM_STATE_ABOVE");
        netActiveWindow = atom("_NET_ACTIVE_WINDOW");
        netFrameExtents = atom("_NET_FRAME_EXTENTS");
        const std::pair<const char*, int> table[] = {
            {"_NET_WM_WINDOW_TYPE_DESKTOP", WindowLayer::desktop},
            {"_NET_WM_WINDOW_TYPE_DOCK", WindowLayer::dock},
            {"_NET_WM_WINDOW_TYPE_TOOLBAR", WindowLayer::floating},
            {"_NET_WM_WINDOW_TYPE_UTILITY", WindowLayer::floating},
            {"_NET_WM_WINDOW_TYPE_MENU", WindowLayer::popupMenu},
            {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", WindowLayer::popupMenu},
            {"_NET_WM_WINDOW_TYPE_POPUP_MENU", WindowLayer::popupMenu},
            {"_NET_WM_WINDOW_TYPE_COMBO", WindowLayer::popupMenu},
            {"_NET_WM_WINDOW_TYPE_TOOLTIP", WindowLayer::tooltip},
            {"_NET_WM_WINDOW_TYPE_NOTIFICATION", WindowLayer::statusNotification},
            {"_NET_WM_WINDOW_TYPE_DND", WindowLayer::dragAndDrop},
            {"_NET_WM_WINDOW_TYPE_SPLASH", WindowLayer::normal},
            {"_NET_WM_WINDOW_TYPE_DIALOG", WindowLayer::normal},
            {"_NET_WM_WINDOW_TYPE_NORMAL", WindowLayer::normal},
        };
        for (const auto& [name, layer] : table) {
            typeLayers.push_back({atom(name), layer, layer == WindowLayer::desktop});
        }
    }

    // Reads a property from its start. `maxLength` counts 32-bit units, so the default covers 16
    // KiB and anything beyond is cut off. When the property has a different type than asked for, X
    // reports its real type and format but no data, so callers must also expect an empty result.
    std::optional<PropertyData> property(Window window, Atom name, Atom type, long maxLength = 4096) const {
        Atom actualType = 0;
        int actualFormat = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, name, 0, maxLength, False, type, &actualType,
                                              &actualFormat, &count, &after, &data);
        if (status != Success || actualType == 0 || data == nullptr) {
            if (data != nullptr) XFree(data);
            return std::nullopt;
        }
        PropertyData result;
        result.type = actualType;
        result.format = actualFormat;
        result.count = count;
        if (actualFormat == 8) {
            result.bytes.assign(reinterpret_cast<const char*>(data), count);
        } else if (actualFormat == 32) {
            // Xlib stores 32-bit items as longs, which take 8 bytes each on 64-bit Linux. Reading
            // them as 32-bit integers would split every value in two.
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            result.items.assign(longs, longs + count);
        } else if (actualFormat == 16) {
            const auto* shorts = reinterpret_cast<const unsigned short*>(data);
            result.items.assign(shorts, shorts + count);
        }
        XFree(data);
        return result;
    }

    std::optional<Window> windowProperty(Window window, Atom name) const {
        const auto data = property(window, name, XA_WINDOW, 1);
        // Zero stands for "no window", for example when nothing is active, and is treated like a
        // missing property.
        if (!data || data->format != 32 || data->items.empty() || data->items[0] == 0) return std::nullopt;
        return static_cast<Window>(data->items[0]);
    }

    // A window manager is running when the root's check window names itself.
    bool hasWindowManager(Window root) const {
        const auto check = windowProperty(root, netSupportingWmCheck);
        if (!check) return false;
        // The property on the root can outlive the manager that set it. The second read then fails
        // or gives another id, because the window it names is gone.
        const auto self = windowProperty(*check, netSupportingWmCheck);
        return self && *self == *check;
    }

    // Prefers the UTF-8 name and falls back to WM_NAME, which may be in an older encoding that
    // Xlib has to convert.
    QString textProperty(Window window) const {
        if (const auto name = property(window, netWmName, utf8String); name && name->format == 8) {
            const QString text =
                QString::fromUtf8(name->bytes.data(), static_cast<qsizetype>(name->bytes.size()));
            if (!text.isEmpty()) return text;
        }
        XTextProperty prop{};
        if (XGetWMName(display, window, &prop) == 0 || prop.value == nullptr) return {};
        QString text;
        char** list = nullptr;
        int count = 0;
        // A positive result counts characters that couldn't be converted, but the list is still
        // usable; only negative values are errors.
        if (Xutf8TextPropertyToTextList(display, &prop, &list, &count) >= Success && list != nullptr) {
            if (count > 0 && list[0] != nullptr) text = QString::fromUtf8(list[0]);
            XFreeStringList(list);
        }
        XFree(prop.value);
        return text;
    }

    void classHint(Window window, QString& instance, QString& className) const {
        // The property holds two strings, each ended by a zero byte. For "navigator\0Firefox\0"
        // the first zero is at 9, so the instance is "navigator"; the rest is cut at its own zero
        // and gives "Firefox". Without any zero the whole text is the instance and the class stays
        // empty.
        const auto data = property(window, XA_WM_CLASS, XA_STRING);
        if (!data || data->format != 8) return;
        const std::string& bytes = data->bytes;
        const auto firstEnd = bytes.find('\0');
        instance = QString::fromLocal8Bit(bytes.substr(0, firstEnd));
        if (firstEnd != std::string::npos && firstEnd + 1 < bytes.size()) {
            std::string rest = bytes.substr(firstEnd + 1);
            rest = rest.substr(0, rest.find('\0'));
            className = QString::fromLocal8Bit(rest);
        }
    }

    void layerOf(Window window, bool overrideRedirect, PlatformWindowInfo& info) const {
        // The starting value for windows that state no known type. Override-redirect windows
        // bypass the manager, as menus do, so they count as popups until a type says otherwise.
        info.layer = overrideRedirect ? WindowLayer::popupMenu : WindowLayer::normal;
        if (const auto types = property(window, netWmWindowType, XA_ATOM); types && types->format == 32) {
            // The first type we know wins: clients list them in order of preference.
            bool found = false;
            for (unsigned long item : types->items) {
                for (const auto& entry : typeLayers) {
                    if (entry.atom == item) {
                        info.layer = entry.layer;
                        info.isDesktopElement = entry.desktop;
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
        }
        // Only ordinary windows are raised by the "above" state: a dialog moves from 0 to 3, while
        // a dock stays at 20.
        if (info.layer == WindowLayer::normal) {
            if (const auto states = property(window, netWmState, XA_ATOM); states && states->format == 32) {
                if (std::find(states->items.begin(), states->items.end(), netWmStateAbove) !=
                    states->items.end()) {
                    info.layer = WindowLayer::floating;
                }
            }
        }
    }

    // Describes one top-level client window; absent when it is not viewable
    // or has vanished.
    std::optional<PlatformWindowInfo> describe(Window window, Window root) const {
        XWindowAttributes attributes{};
        // The window may have closed since its id was listed. The call then returns 0, and the
        // error itself is swallowed by the filter.
        if (XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
        // Viewable means that the window and all its ancestors are mapped, so minimised windows
        // normally drop out here. InputOnly windows never show anything.
        if (attributes.map_state != IsViewable || attributes.c_class == InputOnly) return std::nullopt;
        int x = 0, y = 0;
        Window child = 0;
        // The window's own position is relative to its parent, often the manager's frame, so its
        // inner corner is translated to root coordinates.
        if (XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == 0) return std::nullopt;

        PlatformWindowInfo info;
        info.windowId = window;
        // Without frame extents from a manager, the plain X border is the only decoration.
        double left = attributes.border_width, right = attributes.border_width, top = attributes.border_width,
               bottom = attributes.border_width;
        if (const auto extents = property(window, netFrameExtents, XA_CARDINAL, 4);
            extents && extents->format == 32 && extents->items.size() == 4) {
            // The property lists left, right, top, bottom. A client area of 800x600 at (100, 100)
            // with extents 1, 1, 30, 1 gives a frame at (99, 70) of 802x631.
            left = static_cast<double>(extents->items[0]);
            right = static_cast<double>(extents->items[1]);
            top = static_cast<double>(extents->items[2]);
            bottom = static_cast<double>(extents->items[3]);
        }
        info.frame =
            QRectF(x - left, y - top, attributes.width + left + right, attributes.height + top + bottom);

        // The client sets this value itself, so zero and numbers that don't fit a positive qint32
        // are ignored and the owner stays absent.
        if (const auto pid = property(window, netWmPid, XA_CARDINAL, 1);
            pid && pid->format == 32 && !pid->items.empty() && pid->items[0] > 0 &&
            pid->items[0] <= 0x7fffffffUL) {
            info.ownerPID = static_cast<qint32>(pid->items[0]);
        }
        if (const auto opacity = property(window, netWmWindowOpacity, XA_CARDINAL, 1);
            opacity && opacity->format == 32 && !opacity->items.empty()) {
            // Xlib may sign-extend the 32-bit value into a long, so the mask restores it before
            // scaling: 0xffffffff gives 1.0 and 0x7fffffff about 0.5.
            info.alpha = static_cast<double>(opacity->items[0] & 0xffffffffUL) / 4294967295.0;
        }
        info.title = textProperty(window);
        classHint(window, info.wmClassInstance, info.wmClassName);
        info.ownerName = info.wmClassName;
        if (info.ownerName.isEmpty() && info.ownerPID) info.ownerName = processName(*info.ownerPID);
        layerOf(window, attributes.override_redirect != 0, info);
        return info;
    }

    // Root children, bottom to top.
    std::vector<Window> rootChildren(Window root) const {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> result;
        // The server returns children in stacking order with the topmost last, the same order as
        // the manager's stacking list.
        if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0 && children != nullptr) {
            result.assign(children, children + count);
        }
        if (children != nullptr) XFree(children);
        return result;
    }

    bool isOverrideRedirectViewable(Window window) const {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
        return attributes.override_redirect != 0 && attributes.map_state == IsViewable &&
               attributes.c_class != InputOnly;
    }
};

X11WindowList::X11WindowList(const QByteArray& displayName) : impl_(std::make_unique<Impl>()) {
    // A null name makes Xlib use the DISPLAY environment variable.
    impl_->display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (impl_->display != nullptr) {
        // Registered before any window is read, since a single error from a vanished window would
        // otherwise reach the previous handler.
        ignoreX11ErrorsOn(impl_->display);
        impl_->internAtoms();
    }
}

X11WindowList::~X11WindowList() {
    if (impl_->display != nullptr) {
        XCloseDisplay(impl_->display);
        stopIgnoringX11ErrorsOn(impl_->display);
    }
}

bool X11WindowList::isConnected() const {
    // Needs no lock, because the pointer is set only in the constructor.
    return impl_->display != nullptr;
}

std::vector<PlatformWindowInfo> X11WindowList::onScreenWindows(bool includeDesktopElements) const {
    std::vector<PlatformWindowInfo> result;
    if (impl_->display == nullptr) return result;
    std::lock_guard lock(impl_->mutex);
    const Window root = DefaultRootWindow(impl_->display);

    // Bottom to top, then reversed at the end.
    std::vector<Window> managed;
    // Managers leave override-redirect windows out of their client list, so these are gathered
    // from the root's children.
    std::vector<Window> overrides;
    if (impl_->hasWindowManager(root)) {
        // The limit of 65536 units allows as many windows, one unit per id. If the list is
        // missing, `managed` stays empty.
        if (const auto list = impl_->property(root, impl_->netClientListStacking, XA_WINDOW, 65536);
            list && list->format == 32) {
            managed.assign(list->items.begin(), list->items.end());
        }
        for (Window child : impl_->rootChildren(root)) {
            if (impl_->isOverrideRedirectViewable(child)) overrides.push_back(child);
        }
    } else {
        // With no manager there are no frames around client windows, so the root's children are
        // the application windows themselves.
        managed = impl_->rootChildren(root);
    }

    auto append = [&](const std::vector<Window>& windows, bool needsPid) {
        // Walks backwards to put the topmost first: a list of A, B, C with C on top is appended as
        // C, B, A.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            auto info = impl_->describe(*it, root);
            if (!info) continue;
            // Applies to override-redirect windows only. Managed windows are kept without a
            // process id and have an absent owner.
            if (needsPid && !info->ownerPID) continue;
            if (info->isDesktopElement && !includeDesktopElements) continue;
            if (!(info->frame.width() > 0) || !(info->frame.height() > 0)) continue;
            result.push_back(std::move(*info));
        }
    };
    // Override-redirect windows (menus, tooltips) lie above every managed
    // window; only those that name their process are application windows.
    append(overrides, true);
    append(managed, false);
    // Waits until the server has handled all requests, so that late errors arrive now. False keeps
    // queued events.
    XSync(impl_->display, False);
    return result;
}

std::optional<PlatformWindowInfo> X11WindowList::activeWindow() const {
    if (impl_->display == nullptr) return std::nullopt;
    std::lock_guard lock(impl_->mutex);
    const Window root = DefaultRootWindow(impl_->display);
    // A manager that has quit may leave an outdated active window on the root.
    if (!impl_->hasWindowManager(root)) return std::nullopt;
    const auto active = impl_->windowProperty(root, impl_->netActiveWindow);
    if (!active) return std::nullopt;
    auto info = impl_->describe(*active, root);
    XSync(impl_->display, False);
    return info;
}

std::vector<PlatformDisplayInfo> X11WindowList::displays() const {
    std::vector<PlatformDisplayInfo> result;
    if (impl_->display == nullptr) return result;
    std::lock_guard lock(impl_->mutex);
    Display* display = impl_->display;
    const Window root = DefaultRootWindow(display);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // XRRGetMonitors needs RandR 1.5, so older servers take the fallback below.
    if (XRRQueryExtension(display, &eventBase, &errorBase) != 0 &&
        XRRQueryVersion(display, &major, &minor) != 0 && (major > 1 || (major == 1 && minor >= 5))) {
        int count = 0;
        // True asks for active monitors only.
        XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
        if (monitors != nullptr) {
            for (int i = 0; i < count; ++i) {
                const XRRMonitorInfo& monitor = monitors[i];
                if (monitor.width <= 0 || monitor.height <= 0) continue;
                PlatformDisplayInfo info;
                // The first output identifies the monitor. One without outputs gets its position
                // counted from 1, so the id isn't 0.
                info.displayID = monitor.noutput > 0 ? static_cast<quint32>(monitor.outputs[0])
                                                     : static_cast<quint32>(i + 1);
                info.frame = QRectF(monitor.x, monitor.y, monitor.width, monitor.height);
                info.pixelWidth = monitor.width;  // X11 coordinates are device pixels
                info.isPrimary = monitor.primary != 0;
                result.push_back(info);
            }
            XRRFreeMonitors(monitors);
        }
    }
    // Treats the whole X screen as a single display, so a reachable server always reports at least
    // one. The code below relies on this when it calls front().
    if (result.empty()) {
        const int screen = DefaultScreen(display);
        PlatformDisplayInfo info;
        info.displayID = static_cast<quint32>(screen + 1);
        info.frame = QRectF(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
        info.pixelWidth = DisplayWidth(display, screen);
        info.isPrimary = true;
        result.push_back(info);
    }
    // Without a primary monitor (Xvfb has none), the one at the origin is the main display.
    if (std::none_of(result.begin(), result.end(), [](const auto& d) { return d.isPrimary; })) {
        // If no frame contains the origin either, the first display is marked instead.
        auto main =
            std::find_if(result.begin(), result.end(), [](const auto& d) { return d.frame.contains(0, 0); });
        (main != result.end() ? *main : result.front()).isPrimary = true;
    }
    // Moves the primary display to the front while the others keep their order: A, B, C with C
    // primary becomes C, A, B.
    std::stable_partition(result.begin(), result.end(), [](const auto& d) { return d.isPrimary; });
    XSync(display, False);
    return result;
}

}  // namespace veltrana

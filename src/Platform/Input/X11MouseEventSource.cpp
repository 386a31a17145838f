#include "Platform/Input/X11MouseEventSource.h"

#include "Platform/Input/ClickCounter.h"
#include "Platform/Input/X11ErrorTrap.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Xlib last: it defines Status, Bool, None and friends as macros.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace veltrana {

namespace {

// Lives on the installing thread; the reader thread queues notices to it.
// Deleting it drops every notice still queued.
class Receiver : public QObject {
public:
    explicit Receiver(MouseEventSource::Handler handler) : handler_(std::move(handler)) {}

    void deliver(const MouseSourceEvent& event) {
        if (!active || !enabled.load()) return;
        ++depth;
        handler_(event);
        --depth;
    }

    bool active = true;
    int depth = 0;  // > 0 while the handler runs
    std::atomic<bool> enabled{true};

private:
    MouseEventSource::Handler handler_;
};

// Maps the X server's millisecond time stamps (which wrap after 2^32 ms) onto
// this machine's monotonic clock. A notice is read at the earliest when its
// event happened, so the smallest difference seen between reading time and
// server time is the best estimate of the offset between the two clocks.
class ServerTimeMapper {
public:
    std::chrono::nanoseconds map(std::uint32_t serverMs, std::chrono::nanoseconds readAt) {
        if (!lastServerMs_) {
            serverNs_ = std::chrono::milliseconds(serverMs);
        } else {
            serverNs_ += std::chrono::milliseconds(static_cast<std::int32_t>(serverMs - *lastServerMs_));
        }
        lastServerMs_ = serverMs;
        const std::chrono::nanoseconds offset = readAt - serverNs_;
        if (!offset_ || offset < *offset_) offset_ = offset;
        return std::min(serverNs_ + *offset_, readAt);
    }

private:
    std::optional<std::uint32_t> lastServerMs_;
    std::chrono::nanoseconds serverNs_{0};
    std::optional<std::chrono::nanoseconds> offset_;
};

std::chrono::nanoseconds monotonicNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// Called instead of exit() when the connection breaks: the reader just stops.
void connectionLost(Display*, void* flag) {
    static_cast<std::atomic<bool>*>(flag)->store(true);
}

class X11MouseEventSource final : public MouseEventSource {
public:
    ~X11MouseEventSource() override { uninstall(); }

    bool install(Handler handler) override;
    void setEnabled(bool enabled) override {
        if (receiver_) receiver_->enabled.store(enabled);
    }
    void uninstall() override;
    void setPressObserver(PressObserver observer) override {
        std::lock_guard lock(observerMutex_);
        observer_ = std::move(observer);
    }

private:
    bool openConnection();
    void closeConnection();
    void readModifierMasks();
    void readButtonMap();
    bool ownsWindowAt(Window topLevel, int rootX, int rootY);
    void readLoop();
    void handle(XEvent& event);

    Display* display_ = nullptr;
    Window root_ = 0;
    int xiOpcode_ = 0;
    int wakeFd_ = -1;
    std::atomic<bool> lost_{false};
    std::thread reader_;
    Receiver* receiver_ = nullptr;

    // Used by the reader thread only while it runs.
    ClickCounter counter_;
    ServerTimeMapper serverTime_;
    unsigned int commandMask_ = Mod4Mask;
    unsigned int optionMask_ = Mod1Mask;
    std::vector<unsigned char> buttonMap_;
    Atom pidAtom_ = 0;
    std::uint64_t pressCount_ = 0;
    std::mutex observerMutex_;
    PressObserver observer_;
    unsigned long ownPID_ = static_cast<unsigned long>(getpid());
};

bool X11MouseEventSource::install(Handler handler) {
    uninstall();
    if (!openConnection()) return false;
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        closeConnection();
        return false;
    }
    receiver_ = new Receiver(std::move(handler));
    counter_.reset();
    reader_ = std::thread([this] { readLoop(); });
    return true;
}

void X11MouseEventSource::uninstall() {
    if (reader_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
        reader_.join();
    }
    if (wakeFd_ >= 0) {
        close(wakeFd_);
        wakeFd_ = -1;
    }
    closeConnection();
    if (receiver_) {
        receiver_->active = false;
        // Still inside its handler (stop from within a click callback): free it
        // once control is back in the event loop.
        if (receiver_->depth > 0)
            receiver_->deleteLater();
        else
            delete receiver_;
        receiver_ = nullptr;
    }
}

bool X11MouseEventSource::openConnection() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    lost_ = false;
    XSetIOErrorExitHandler(display_, &connectionLost, &lost_);
    root_ = DefaultRootWindow(display_);

    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) ||
        XIQueryVersion(display_, &major, &minor) != Success || major < 2) {
        closeConnection();
        return false;
    }

    unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(mask, XI_RawButtonPress);
    XIEventMask eventMask{XIAllMasterDevices, static_cast<int>(sizeof mask), mask};
    {
        X11ErrorTrap trap(display_);
        XISelectEvents(display_, root_, &eventMask, 1);
        if (trap.sync() != 0) {
            closeConnection();
            return false;
        }
    }
    readModifierMasks();
    readButtonMap();
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    return true;
}

// Whether this process owns a window on the path from the top-level window
// under the point down to the deepest one there. Read at the press: a menu
// of ours closes at the release, soon after.
bool X11MouseEventSource::ownsWindowAt(Window topLevel, int rootX, int rootY) {
    constexpr int kMaxDepth = 16;
    X11ErrorTrap trap(display_);  // a window may go away while it is read
    Window window = topLevel;
    for (int depth = 0; depth < kMaxDepth && window != 0; ++depth) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool own = false;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            own = format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == ownPID_;
        }
        if (data != nullptr) XFree(data);
        if (own) return true;
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(display_, root_, window, rootX, rootY, &x, &y, &child)) break;
        window = child;
    }
    return false;
}

void X11MouseEventSource::closeConnection() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
}

// Which of Mod1...Mod5 carry Super (command) and Alt (option) in the current
// keyboard mapping; Mod4 and Mod1 on almost every desktop.
void X11MouseEventSource::readModifierMasks() {
    commandMask_ = Mod4Mask;
    optionMask_ = Mod1Mask;
    XModifierKeymap* map = XGetModifierMapping(display_);
    if (!map) return;
    bool foundCommand = false;
    bool foundOption = false;
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code == 0) continue;
            const KeySym sym = XkbKeycodeToKeysym(display_, code, 0, 0);
            const unsigned int bit = 1u << modifier;
            if (!foundCommand && (sym == XK_Super_L || sym == XK_Super_R)) {
                commandMask_ = bit;
                foundCommand = true;
            }
            if (!foundOption && (sym == XK_Alt_L || sym == XK_Alt_R)) {
                optionMask_ = bit;
                foundOption = true;
            }
        }
    }
    XFreeModifiermap(map);
}

// Raw events report physical buttons; the pointer mapping (a left-handed
// setup swaps 1 and 3) turns them into the logical ones.
void X11MouseEventSource::readButtonMap() {
    unsigned char map[256];
    const int count = XGetPointerMapping(display_, map, static_cast<int>(sizeof map));
    buttonMap_.assign(map, map + (count > 0 ? count : 0));
}

void X11MouseEventSource::readLoop() {
    const int xfd = ConnectionNumber(display_);
    for (;;) {
        while (!lost_ && XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
        if (lost_) return;
        pollfd fds[2] = {{xfd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        if (fds[0].revents & (POLLERR | POLLNVAL)) return;
    }
}

void X11MouseEventSource::handle(XEvent& event) {
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        if (event.xmapping.request == MappingModifier || event.xmapping.request == MappingKeyboard)
            readModifierMasks();
        else if (event.xmapping.request == MappingPointer)
            readButtonMap();
        return;
    }
    if (event.type != GenericEvent || event.xcookie.extension != xiOpcode_) return;
    if (!XGetEventData(display_, &event.xcookie)) return;
    if (event.xcookie.evtype == XI_RawButtonPress) {
        const auto readAt = monotonicNow();
        const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
        int button = raw->detail;
        if (button >= 1 && static_cast<std::size_t>(button) <= buttonMap_.size())
            button = buttonMap_[button - 1];
        if ((button == Button1 || button == Button3) && receiver_->enabled.load()) {
            Window rootReturn = 0;
            Window child = 0;
            int rootX = 0;
            int rootY = 0;
            int winX = 0;
            int winY = 0;
            unsigned int state = 0;
            if (XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &state)) {
                MouseSourceEvent notice;
                notice.type = button == Button1 ? MouseSourceEvent::Type::leftMouseDown
                                                : MouseSourceEvent::Type::rightMouseDown;
                notice.location = QPointF(rootX, rootY);
                if (state & commandMask_) notice.flags |= EventFlag::command;
                if (state & ShiftMask) notice.flags |= EventFlag::shift;
                if (state & optionMask_) notice.flags |= EventFlag::option;
                if (state & ControlMask) notice.flags |= EventFlag::control;
                notice.clickState =
                    counter_.press(button, static_cast<std::uint32_t>(raw->time), notice.location);
                notice.uptime = serverTime_.map(static_cast<std::uint32_t>(raw->time), readAt);
                notice.onOwnWindow = child != 0 && ownsWindowAt(child, rootX, rootY);
                notice.pressId = ++pressCount_;
                {
                    std::lock_guard lock(observerMutex_);
                    if (observer_) observer_(notice);
                }
                Receiver* receiver = receiver_;
                QMetaObject::invokeMethod(
                    receiver, [receiver, notice] { receiver->deliver(notice); }, Qt::QueuedConnection);
            }
        }
    }
    XFreeEventData(display_, &event.xcookie);
}

}  // namespace

std::unique_ptr<MouseEventSource> createX11MouseEventSource() {
    return std::make_unique<X11MouseEventSource>();
}

}  // namespace veltrana

#include "Platform/Input/X11HotkeyService.h"

#include "Platform/Input/X11ErrorTrap.h"

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <utility>

// Xlib last: it defines Status, Bool, None and friends as macros.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace veltrana {

namespace {

// The lock keys a grab must not depend on: Caps Lock and Num Lock (Mod2 on
// every current keymap).
constexpr unsigned int lockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Called instead of exit() when the connection breaks: the hot keys just stop working.
void connectionLost(Display*, void* flag) {
    *static_cast<bool*>(flag) = true;
}

class X11HotkeyService final : public HotkeyService {
public:
    ~X11HotkeyService() override;

    bool installHandler(Handler handler) override;
    void removeHandler() override { handler_ = nullptr; }
    std::optional<Handle> registerHotkey(char key, std::uint32_t modifiers, HotkeyId id) override;
    void unregisterHotkey(Handle handle) override;

private:
    struct Grab {
        KeyCode keycode;
        unsigned int modifiers;
        HotkeyId id;
    };

    bool ensureConnection();
    void ungrab(const Grab& grab);
    void drainLater();
    void drain();

    Display* display_ = nullptr;
    bool lost_ = false;
    Window root_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QObject> drainContext_;
    bool drainQueued_ = false;
    Handler handler_;
    std::map<Handle, Grab> grabs_;
    Handle nextHandle_ = 1;
    std::set<KeyCode> held_;  // hot keys down now, to tell auto-repeat from a new press
};

X11HotkeyService::~X11HotkeyService() {
    notifier_.reset();
    drainContext_.reset();  // drops a queued drain
    if (!display_) return;
    if (!lost_) {
        X11ErrorTrap trap(display_);
        for (const auto& [handle, grab] : grabs_) ungrab(grab);
    }
    XCloseDisplay(display_);
}

bool X11HotkeyService::ensureConnection() {
    if (display_) return !lost_;
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    XSetIOErrorExitHandler(display_, &connectionLost, &lost_);
    root_ = DefaultRootWindow(display_);
    // The server then repeats a held key as presses without releases between
    // them, so a repeat can be recognised and ignored.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    drainContext_ = std::make_unique<QObject>();
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, drainContext_.get(), [this] { drain(); });
    return true;
}

bool X11HotkeyService::installHandler(Handler handler) {
    if (!ensureConnection()) return false;
    handler_ = std::move(handler);
    return true;
}

std::optional<HotkeyService::Handle> X11HotkeyService::registerHotkey(char key, std::uint32_t modifiers,
                                                                      HotkeyId id) {
    const int letter = std::tolower(static_cast<unsigned char>(key));
    if (letter < 'a' || letter > 'z' || !ensureConnection()) return std::nullopt;
    const KeyCode keycode = XKeysymToKeycode(display_, static_cast<KeySym>(XK_a + (letter - 'a')));
    if (keycode == 0) return std::nullopt;

    unsigned int mask = 0;
    if (modifiers & HotkeyModifier::control) mask |= ControlMask;
    if (modifiers & HotkeyModifier::shift) mask |= ShiftMask;
    if (modifiers & HotkeyModifier::option) mask |= Mod1Mask;
    if (modifiers & HotkeyModifier::command) mask |= Mod4Mask;
    const Grab grab{keycode, mask, id};

    bool refused = false;
    {
        X11ErrorTrap trap(display_);
        for (const unsigned int variant : lockVariants)
            XGrabKey(display_, keycode, mask | variant, root_, False, GrabModeAsync, GrabModeAsync);
        // BadAccess: another client holds one of the combinations. Give back
        // the variants we did get, so the hot key is either wholly ours or not at all.
        if (trap.sync() != 0) {
            refused = true;
            ungrab(grab);
        }
    }
    drainLater();
    if (refused) return std::nullopt;
    const Handle handle = nextHandle_++;
    grabs_.emplace(handle, grab);
    return handle;
}

void X11HotkeyService::unregisterHotkey(Handle handle) {
    const auto found = grabs_.find(handle);
    if (found == grabs_.end()) return;
    const Grab grab = found->second;
    grabs_.erase(found);
    held_.erase(grab.keycode);
    {
        X11ErrorTrap trap(display_);
        ungrab(grab);
    }
    drainLater();
}

// Releasing a combination this client does not hold is a no-op for the server.
void X11HotkeyService::ungrab(const Grab& grab) {
    for (const unsigned int variant : lockVariants)
        XUngrabKey(display_, grab.keycode, grab.modifiers | variant, root_);
}

// A sync may have read events into Xlib's queue, where the socket notifier
// no longer sees them.
void X11HotkeyService::drainLater() {
    if (drainQueued_ || !drainContext_) return;
    drainQueued_ = true;
    QMetaObject::invokeMethod(
        drainContext_.get(),
        [this] {
            drainQueued_ = false;
            drain();
        },
        Qt::QueuedConnection);
}

void X11HotkeyService::drain() {
    while (display_ && !lost_ && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        if (event.type == KeyRelease) {
            held_.erase(static_cast<KeyCode>(event.xkey.keycode));
            continue;
        }
        if (event.type != KeyPress) continue;
        const auto keycode = static_cast<KeyCode>(event.xkey.keycode);
        const unsigned int state = event.xkey.state & ~(LockMask | Mod2Mask);
        std::optional<HotkeyId> pressed;
        for (const auto& [handle, grab] : grabs_) {
            if (grab.keycode == keycode && grab.modifiers == state) pressed = grab.id;
        }
        if (!pressed) continue;
        if (!held_.insert(keycode).second) continue;  // auto-repeat of a key still held
        if (handler_) {
            // A copy: the handler may unregister keys or remove itself.
            const Handler handler = handler_;
            handler(pressed);
        }
    }
    if (lost_ && notifier_) notifier_->setEnabled(false);
}

}  // namespace

std::unique_ptr<HotkeyService> createX11HotkeyService() {
    return std::make_unique<X11HotkeyService>();
}

}  // namespace veltrana

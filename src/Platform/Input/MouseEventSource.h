#pragma once

#include <QPointF>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace veltrana {

// Modifier bits of a mouse event. The values are fixed here so the click
// monitor and its tests can speak about flags without any platform header.
namespace EventFlag {
inline constexpr std::uint64_t command = 0x100000;  // Super / Windows key
inline constexpr std::uint64_t shift = 0x20000;
inline constexpr std::uint64_t option = 0x80000;  // Alt
inline constexpr std::uint64_t control = 0x40000;
}  // namespace EventFlag

// One notice from a global mouse listener.
struct MouseSourceEvent {
    enum class Type {
        leftMouseDown,
        rightMouseDown,
        // The listener stopped delivering on its own (it was too slow, or the
        // system switched it off); it stays off until enabled again.
        disabledByTimeout,
        disabledByUserInput,
        other,
    };
    Type type = Type::other;
    // Global position: root-window coordinates, origin at the top-left, y down.
    QPointF location;
    std::uint64_t flags = 0;  // EventFlag bits held at the press
    // How many presses of this button in a row made a multiple click (1 for a
    // single press).
    std::int64_t clickState = 1;
    // When the press happened, on the system's monotonic clock (time since
    // boot, as std::chrono::steady_clock counts it); absent when the source
    // cannot tell. Notices reach the handler late when its thread is busy:
    // this is the press's own moment.
    std::optional<std::chrono::nanoseconds> uptime;
    // Whether a window of this process was under the pointer at the press,
    // as deep as the window tree goes: also one embedded in another
    // program's window (a tray icon in the tray) and a popup menu.
    bool onOwnWindow = false;
    // Tells this press from the others of the installation; 0 when the
    // source numbers none.
    std::uint64_t pressId = 0;
};

// A listen-only, session-wide source of mouse-down notices. The handler is
// called on the thread that installed the source (the main thread), one
// notice at a time; the source never blocks, delays or alters an event.
class MouseEventSource {
public:
    using Handler = std::function<void(const MouseSourceEvent&)>;
    using PressObserver = std::function<void(const MouseSourceEvent&)>;

    virtual ~MouseEventSource() = default;

    // Starts listening and delivers every left and right mouse-down to
    // `handler`. False when the platform refuses; then nothing is installed.
    // Installing again replaces the earlier installation.
    virtual bool install(Handler handler) = 0;
    // Pauses (false) or resumes (true) delivery without uninstalling.
    virtual void setEnabled(bool enabled) = 0;
    // Stops listening; no notice is delivered afterwards, not even one that
    // was already on its way. Harmless when nothing is installed. May be
    // called from inside the handler.
    virtual void uninstall() = 0;
    // Also tells `observer` of every left and right mouse-down while
    // installed and enabled, at once on the listener's own thread, before the
    // handler hears of it: what lies under a press can change soon after (a
    // menu closes at the release). The observer must not block. Empty: none.
    // Sources that cannot tell early ignore it.
    virtual void setPressObserver(PressObserver observer) { (void)observer; }
};

}  // namespace veltrana

#pragma once

#include "CaptureEngine/RawMouseClickEvent.h"
#include "Models/Enums.h"
#include "Platform/Input/MouseEventSource.h"

#include <QPointF>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// Watches every left and right mouse-down on the desktop while started,
// debounces and classifies each into a left click, right click or double
// click (or drops it) and hands accepted clicks to `onClick`. Listen-only.
// Everything runs on the main thread: start, stop, the pause flag and both
// callbacks.
class EventTapMonitor {
public:
    using IgnorePointHandler = std::function<bool(QPointF)>;
    using ClickHandler = std::function<void(const RawMouseClickEvent&)>;
    // A mouse-down as it happens, before it is judged: its press id, where,
    // and the modifier keys held. Called on the listener's thread.
    using PressObserver = std::function<void(std::uint64_t pressId, QPointF location,
                                             const std::vector<ModifierKey>& modifiers)>;
    // Time since boot on a monotonic clock (system uptime); never wall-clock
    // time. Whole nanoseconds, so a gap between two readings is exact.
    using Clock = std::function<std::chrono::nanoseconds()>;

    // Two clicks at most this far apart (Euclidean, in points) are at the same spot.
    static constexpr double sameSpotDistance = 16;

    // Listens to `source` and measures time on `clock`, when given, else on
    // the system's monotonic clock. Nothing is installed until start.
    EventTapMonitor(double sameSpotDebounceInterval, double distinctSpotMinInterval,
                    double doubleClickThreshold, std::unique_ptr<MouseEventSource> source, Clock clock = {});
    // Stops first when still started.
    ~EventTapMonitor();

    EventTapMonitor(const EventTapMonitor&) = delete;
    EventTapMonitor& operator=(const EventTapMonitor&) = delete;

    // Stops, stores both callbacks (replacing earlier ones), clears the pause
    // flag, forgets the time of the last click and installs the listener.
    // Throws EventTapError::failedToCreateTap when the platform refuses; the
    // callbacks then stay stored and nothing is installed.
    void start(IgnorePointHandler shouldIgnorePoint, ClickHandler onClick);
    // Uninstalls the listener and clears both callbacks. Always safe, also
    // from inside a callback.
    void stop();

    // Tells `observer` of every mouse-down of a window not our own as early
    // as the listener can (on its own thread; it must not block), whether the
    // press becomes a click or not; an accepted click carries the same press
    // id. Empty: none. Kept across start and stop.
    void setPressObserver(PressObserver observer);

    bool isStarted() const { return tapInstalled_; }
    // While paused every mouse-down is dropped; the timing state stays as it is.
    bool isPaused() const { return isPaused_->load(); }
    void setPaused(bool paused) { isPaused_->store(paused); }

    double sameSpotDebounceInterval() const { return sameSpotDebounceInterval_; }
    double distinctSpotMinInterval() const { return distinctSpotMinInterval_; }
    double doubleClickThreshold() const { return doubleClickThreshold_; }

    // The last accepted click: when (monotonic seconds; 0 after start), where, and its kind.
    double lastEventTime() const { return std::chrono::duration<double>(lastEventTime_).count(); }
    QPointF lastEventLocation() const { return lastEventLocation_; }
    ClickActionKind lastEventAction() const { return lastEventAction_; }

    // The body of the listener's callback: re-enables a listener the system
    // switched off, classifies left and right mouse-downs, ignores the rest.
    void tapCallback(const MouseSourceEvent& event);

    // Judges one mouse-down and, when accepted, records it and calls onClick.
    // `clickState` is the platform's count of presses in a multiple click.
    // `eventUptime` is when the press happened on the system's monotonic
    // clock; the press is judged at that moment (mapped onto this monitor's
    // clock), not when it is handled. Without it, at the time of handling.
    void classifyClick(std::uint64_t flags, bool isRightClick, std::int64_t clickState, QPointF location,
                       std::optional<std::chrono::nanoseconds> eventUptime = std::nullopt);

    // The modifier keys in `flags`, in the order command, shift, option, control.
    static std::vector<ModifierKey> modifiers(std::uint64_t flags);

private:
    double sameSpotDebounceInterval_;
    double distinctSpotMinInterval_;
    double doubleClickThreshold_;
    std::unique_ptr<MouseEventSource> source_;
    Clock clock_;

    bool tapInstalled_ = false;
    std::chrono::nanoseconds lastEventTime_{0};
    QPointF lastEventLocation_{0, 0};
    ClickActionKind lastEventAction_ = ClickActionKind::leftClick;
    // Also read by the press observer, on the listener's thread.
    std::shared_ptr<std::atomic<bool>> isPaused_ = std::make_shared<std::atomic<bool>>(false);
    std::uint64_t pressId_ = 0;  // of the press being judged
    IgnorePointHandler shouldIgnorePoint_;
    ClickHandler onClick_;
};

}  // namespace veltrana

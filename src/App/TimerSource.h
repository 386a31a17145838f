#pragma once

#include <functional>
#include <memory>

namespace veltrana {

// The clock and the single-shot timers of the application state and the
// render cache, injectable so tests can move time forward without sleeping
// (see FakeTimerSource). A source belongs to one thread (the GUI thread): it
// is called there and its callbacks run there.
class TimerSource {
public:
    using Callback = std::function<void()>;

    // A pending single-shot timer. Destroying it cancels it.
    class Timer {
    public:
        virtual ~Timer() = default;
        // Drops the callback without calling it; nothing happens once it ran.
        virtual void cancel() = 0;
        // Whether the callback is still due to run.
        virtual bool isActive() const = 0;
    };

    virtual ~TimerSource() = default;

    // Monotonic seconds from an arbitrary origin.
    virtual double now() const = 0;

    // Calls `callback` once after `seconds` (a negative delay counts as 0) on
    // the thread that owns the source, unless the returned timer is cancelled
    // or destroyed first. The timer becomes inactive before the callback runs,
    // so the callback may replace or destroy it.
    virtual std::unique_ptr<Timer> singleShot(double seconds, Callback callback) = 0;
};

// Precise Qt timers on the calling thread's event loop, with a monotonic
// clock (QElapsedTimer). Create it on the thread that will use it.
std::shared_ptr<TimerSource> makeSystemTimerSource();

}  // namespace veltrana

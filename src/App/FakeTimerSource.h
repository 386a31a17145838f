#pragma once

#include "App/TimerSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace veltrana {

// A timer source whose time moves only when advance() is called: tests drive
// debounces and delays without sleeping. Single-threaded, like the real one.
class FakeTimerSource final : public TimerSource {
public:
    explicit FakeTimerSource(double start = 0.0) : now_(start) {}

    double now() const override { return now_; }
    std::unique_ptr<Timer> singleShot(double seconds, Callback callback) override;

    // Moves the clock forward by `seconds`, running every timer that falls due
    // on the way in time order (ties in the order they were scheduled), with
    // now() at each timer's due time. Timers that callbacks schedule run too
    // when they fall due within the advance. advance(0) runs the timers due
    // now.
    void advance(double seconds);

    // How many timers are still due to run.
    int pendingCount() const;
    // Due time of the earliest pending timer, or a negative value when none is.
    double nextDueTime() const;

private:
    struct Entry {
        double due = 0;
        std::uint64_t sequence = 0;
        Callback callback;
    };
    class Handle;

    double now_;
    std::uint64_t nextSequence_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace veltrana

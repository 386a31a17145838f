/*
 * A manual clock: singleShot() queues an Entry with a due time, and advance() runs entries in
 * order while moving now_ forward. The queue and the caller's Handle share each Entry, and an
 * empty callback marks it as cancelled or already taken to run.
 */
#include "App/FakeTimerSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrana {

class FakeTimerSource::Handle final : public TimerSource::Timer {
public:
    explicit Handle(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    // Dropping the handle cancels the timer, so the caller must keep it until the callback has
    // run.
    ~Handle() override { cancel(); }
    void cancel() override { entry_->callback = nullptr; }
    bool isActive() const override { return static_cast<bool>(entry_->callback); }

private:
    std::shared_ptr<Entry> entry_;
};

std::unique_ptr<TimerSource::Timer> FakeTimerSource::singleShot(double seconds, Callback callback) {
    auto entry = std::make_shared<Entry>();
    entry->due = now_ + (std::isfinite(seconds) && seconds > 0 ? seconds : 0.0);
    entry->sequence = nextSequence_++;
    entry->callback = std::move(callback);
    entries_.push_back(entry);
    return std::make_unique<Handle>(std::move(entry));
}

void FakeTimerSource::advance(double seconds) {
    const double target = now_ + (std::isfinite(seconds) && seconds > 0 ? seconds : 0.0);
    // The queue is searched afresh on each pass because a callback may schedule or cancel timers.
    // With now() at 10 and timers due at 11 and 12, advance(1.5) runs the first at 11 and ends at
    // 11.5.
    for (;;) {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->callback; });
        const auto next =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
            });
        if (next == entries_.end() || (*next)->due > target) break;
        const std::shared_ptr<Entry> entry = *next;
        entries_.erase(next);
        now_ = std::max(now_, entry->due);
        auto callback = std::move(entry->callback);
        // Emptied before the call, so the timer already reads as inactive inside its own callback.
        entry->callback = nullptr;
        callback();
    }
    now_ = target;
}

int FakeTimerSource::pendingCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& entry) { return entry->callback != nullptr; }));
}

double FakeTimerSource::nextDueTime() const {
    double due = -1;
    for (const auto& entry : entries_) {
        if (entry->callback && (due < 0 || entry->due < due)) due = entry->due;
    }
    return due;
}

}  // namespace veltrana

#pragma once

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace veltrana {

// About one item per core ahead of the consumer.
inline std::size_t defaultLookaheadWindow() {
    const int cores = QThread::idealThreadCount();
    return cores > 1 ? static_cast<std::size_t>(cores) : 1;
}

// Runs `work(i)` for the items 0 ... count−1 on the pool's workers, at most
// `window` items ahead of the consumer, and hands the results back strictly in
// order through take(0), take(1), ... So the output of a writer that consumes
// them is the same as a one-thread run, memory stays bounded by the window,
// and an exception thrown by item i surfaces at take(i), not before.
//
// The consumer never waits on work that has not started: when item i is still
// queued (the pool is busy), take(i) runs it on the calling thread. The work
// function must be safe to call from several threads at once for different
// items. The destructor drops the queued items and waits for running ones, so
// `work` may refer to the caller's locals.
template <typename T>
class OrderedLookahead {
public:
    using Work = std::function<T(std::size_t)>;

    OrderedLookahead(std::size_t count, Work work, std::size_t window = defaultLookaheadWindow(),
                     QThreadPool* pool = QThreadPool::globalInstance())
        : state_(std::make_shared<State>()), pool_(pool), window_(window == 0 ? 1 : window) {
        state_->work = std::move(work);
        state_->items.resize(count);
        std::unique_lock lock(state_->mutex);
        submitThrough(std::min(count, window_), lock);
    }

    ~OrderedLookahead() {
        std::unique_lock lock(state_->mutex);
        for (Slot& slot : state_->items)
            if (slot.status == Status::queued) slot.status = Status::cancelled;
        state_->changed.wait(lock, [&] { return state_->running == 0; });
    }

    OrderedLookahead(const OrderedLookahead&) = delete;
    OrderedLookahead& operator=(const OrderedLookahead&) = delete;

    std::size_t size() const { return state_->items.size(); }

    // The result of item `index`; call in order 0, 1, 2, ... once each.
    // Rethrows the item's exception.
    T take(std::size_t index) {
        std::unique_lock lock(state_->mutex);
        submitThrough(std::min(state_->items.size(), index + 1 + window_), lock);
        Slot& slot = state_->items[index];
        if (slot.status == Status::idle || slot.status == Status::queued) {
            slot.status = Status::running;
            ++state_->running;
            lock.unlock();
            runItem(*state_, index);
            lock.lock();
        }
        state_->changed.wait(lock, [&] { return slot.status == Status::done; });
        slot.status = Status::consumed;
        std::exception_ptr error = std::exchange(slot.error, nullptr);
        std::optional<T> value = std::exchange(slot.value, std::nullopt);
        lock.unlock();
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }

private:
    enum class Status { idle, queued, running, done, consumed, cancelled };

    struct Slot {
        Status status = Status::idle;
        std::optional<T> value;
        std::exception_ptr error;
    };

    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<Slot> items;
        std::size_t running = 0;
        Work work;
    };

    // Runs item `index`, already marked running, without holding the lock.
    static void runItem(State& state, std::size_t index) {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(state.work(index));
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(state.mutex);
        Slot& slot = state.items[index];
        slot.value = std::move(value);
        slot.error = error;
        slot.status = Status::done;
        --state.running;
        state.changed.notify_all();
    }

    void submitThrough(std::size_t end, std::unique_lock<std::mutex>&) {
        for (; submitted_ < end; ++submitted_) {
            state_->items[submitted_].status = Status::queued;
            std::weak_ptr<State> weak = state_;
            const std::size_t index = submitted_;
            pool_->start(QRunnable::create([weak, index] {
                std::shared_ptr<State> state = weak.lock();
                if (!state) return;
                {
                    std::lock_guard lock(state->mutex);
                    Slot& slot = state->items[index];
                    if (slot.status != Status::queued) return;
                    slot.status = Status::running;
                    ++state->running;
                }
                runItem(*state, index);
            }));
        }
    }

    std::shared_ptr<State> state_;
    QThreadPool* pool_;
    std::size_t window_;
    std::size_t submitted_ = 0;
};

}  // namespace veltrana

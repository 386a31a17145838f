#pragma once

// The order in which the render cache settles steps (brings their drawings in
// line with them): debounced requests, a queue served by one worker that takes
// the selected step first, speculative entries for steps the user may show
// next (withdrawn when they are no longer wanted), the one job in flight per
// step, and the waits on them. The job itself is the cache's (Hooks::perform).
// A reset (clear) cancels all of it; work that is running then ends
// unapplied because the cache's generation moved.

#include "App/TimerSource.h"
#include "Models/StepIDs.h"

#include <QFuture>
#include <QPromise>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace veltrana {

class SettleQueue {
public:
    struct Hooks {
        std::function<std::int64_t()> generation;
        std::function<std::optional<QUuid>()> selectedStepID;
        // Settles the step for `generation`; calls `done` when the job has ended.
        std::function<void(const QUuid&, std::int64_t generation, std::function<void()> done)> perform;
        // A debounce ran out.
        std::function<void(const QUuid&)> debounceEnded;
    };

    // Continuations run through `context`'s event loop; `timers` drives the debounces.
    SettleQueue(QObject* context, std::shared_ptr<TimerSource> timers, Hooks hooks);
    SettleQueue(const SettleQueue&) = delete;
    SettleQueue& operator=(const SettleQueue&) = delete;

    // Queues the step now (no delay) or when `delay` seconds have passed
    // without another request (the debounce calls Hooks::debounceEnded).
    void schedule(const QUuid& stepID, std::optional<double> delay);
    void cancelDebounce(const QUuid& stepID);
    bool hasDebounce(const QUuid& stepID) const { return debounces_.contains(stepID); }
    // Queues the step (once) and starts the worker; a speculative entry may
    // be withdrawn, a firm one makes an earlier speculative entry firm.
    void enqueue(const QUuid& stepID, bool speculative);
    void dropSpeculative(const QUuid& stepID);
    // Withdraws the speculative entries of unselected steps not in `wanted`.
    void keepOnlySpeculative(const StepIDSet& wanted);
    // Finishes when the step is neither queued nor in flight (it was just
    // enqueued). Cancelling the future withdraws a speculative entry of a
    // step that is not selected the next time the wait wakes.
    QFuture<void> wait(const QUuid& stepID);
    // The step's debounce and queue entries go.
    void forget(const QUuid& stepID);
    // Everything goes: worker, queue, jobs in flight, debounces.
    void clear();

    const std::vector<QUuid>& queue() const { return queue_; }
    const StepIDSet& speculativeIDs() const { return speculativeIDs_; }
    bool hasWorker() const { return worker_ != nullptr; }
    StepIDSet inFlightIDs() const;
    // Steps with a pending debounce, in no particular order.
    std::vector<QUuid> debounceIDs() const;

private:
    struct Worker;
    struct Task;

    void post(std::function<void()> work);
    void startWorker();
    void runWorker(const std::shared_ptr<Worker>& worker);
    std::optional<QUuid> dequeueNext();
    void finishTask(const QUuid& id, const std::shared_ptr<Task>& task);
    void awaitTask(const std::shared_ptr<Task>& task, std::function<void()> continuation);
    void continueWait(const QUuid& id, const std::shared_ptr<QPromise<void>>& promise);
    bool isPending(const QUuid& id) const;

    QObject* context_;
    std::shared_ptr<TimerSource> timers_;
    Hooks hooks_;
    std::vector<QUuid> queue_;
    StepIDSet speculativeIDs_;
    std::shared_ptr<Worker> worker_;
    StepIDMap<std::shared_ptr<Task>> inFlight_;
    StepIDMap<std::unique_ptr<TimerSource::Timer>> debounces_;
};

}  // namespace veltrana

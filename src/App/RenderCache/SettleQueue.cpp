/*
 * Runs settle jobs for one worker on the context's event loop, with no thread or lock of its own.
 * A request enters queue_ through enqueue, which posts the worker's first turn; a debounced
 * request only reaches the debounceEnded hook when its timer fires. Each turn takes one step,
 * starts its job through the perform hook and goes on when that job reports done. finishTask then
 * takes the job out of inFlight_ and wakes whatever waited on it, the worker as well as callers of
 * wait().
 */
#include "App/RenderCache/SettleQueue.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <utility>

namespace veltrana {

namespace {

bool contains(const std::vector<QUuid>& list, const QUuid& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The worker's loop: cancelled by a reset, and bound to the generation it
// started in.
struct SettleQueue::Worker {
    std::int64_t generation = 0;
    bool cancelled = false;
};

// One step's settle job, as awaited by the worker and by wait().
struct SettleQueue::Task {
    std::int64_t generation = 0;
    bool cancelled = false;
    bool finished = false;
    std::vector<std::function<void()>> waiters;
};

SettleQueue::SettleQueue(QObject* context, std::shared_ptr<TimerSource> timers, Hooks hooks)
    : context_(context), timers_(std::move(timers)), hooks_(std::move(hooks)) {}

// Queued even when called on the context's own thread, so the work never runs inside its caller.
// Qt discards work still pending when context_ is destroyed; the work captures `this` without
// owning it.
void SettleQueue::post(std::function<void()> work) {
    QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
}

void SettleQueue::cancelDebounce(const QUuid& stepID) {
    // Destroying the handle cancels the timer.
    debounces_.erase(stepID);
}

// Each request restarts the delay: with 0.3 s, requests at 0 and 0.2 s fire once, at 0.5 s. The
// handle stays in debounces_ after the timer fires, so hasDebounce answers true until the entry is
// cancelled, replaced or cleared.
void SettleQueue::schedule(const QUuid& stepID, std::optional<double> delay) {
    cancelDebounce(stepID);
    if (!delay) {
        enqueue(stepID, false);
        return;
    }
    // The timer belongs to the queue: destroying the cache cancels it.
    debounces_[stepID] = timers_->singleShot(*delay, [this, stepID] { hooks_.debounceEnded(stepID); });
}

std::vector<QUuid> SettleQueue::debounceIDs() const {
    std::vector<QUuid> ids;
    ids.reserve(debounces_.size());
    for (const auto& [id, timer] : debounces_) ids.push_back(id);
    return ids;
}

StepIDSet SettleQueue::inFlightIDs() const {
    StepIDSet ids;
    for (const auto& [id, task] : inFlight_) ids.insert(id);
    return ids;
}

bool SettleQueue::isPending(const QUuid& id) const {
    return contains(queue_, id) || inFlight_.contains(id);
}

void SettleQueue::enqueue(const QUuid& stepID, bool speculative) {
    if (speculative) {
        // Only a step neither queued nor in flight gets the mark, so a speculative request cannot
        // turn a firm entry into one that may be withdrawn.
        if (!isPending(stepID)) speculativeIDs_.insert(stepID);
    } else {
        speculativeIDs_.erase(stepID);
    }
    // A step that is already queued keeps its earlier place.
    if (!contains(queue_, stepID)) queue_.push_back(stepID);
    startWorker();
}

void SettleQueue::dropSpeculative(const QUuid& stepID) {
    // Without the mark the entry is firm, or the worker has already taken it; both are left alone.
    if (speculativeIDs_.erase(stepID) == 0) return;
    std::erase(queue_, stepID);
}

void SettleQueue::keepOnlySpeculative(const StepIDSet& wanted) {
    const auto selected = hooks_.selectedStepID();
    // A copy, because dropSpeculative erases from the set while this loop runs.
    const std::vector<QUuid> speculative(speculativeIDs_.begin(), speculativeIDs_.end());
    for (const QUuid& id : speculative) {
        if (!wanted.contains(id) && selected != id) dropSpeculative(id);
    }
}

void SettleQueue::forget(const QUuid& stepID) {
    cancelDebounce(stepID);
    std::erase(queue_, stepID);
    speculativeIDs_.erase(stepID);
}

void SettleQueue::clear() {
    // The flag is needed besides the reset: a turn already posted holds its own pointer to the
    // worker and would otherwise go on.
    if (worker_) worker_->cancelled = true;
    worker_.reset();
    queue_.clear();
    speculativeIDs_.clear();
    // Jobs that run are not stopped. Their done callbacks hold the tasks, so waiters still wake
    // when the jobs end, and wait() then finds its step no longer pending.
    for (auto& [id, task] : inFlight_) task->cancelled = true;
    inFlight_.clear();
    debounces_.clear();  // destroying a handle cancels its timer
}

void SettleQueue::startWorker() {
    if (worker_) return;
    auto worker = std::make_shared<Worker>();
    worker->generation = hooks_.generation();
    worker_ = worker;
    // Posted, so steps enqueued in the same turn of the event loop are all in the queue before the
    // first one is picked.
    post([this, worker] { runWorker(worker); });
}

// The selected step goes first, the others in order of arrival: with A, B, C queued and C
// selected, the order is C, A, B. The selection is read anew for each pick.
std::optional<QUuid> SettleQueue::dequeueNext() {
    if (queue_.empty()) return std::nullopt;
    auto taken = queue_.begin();
    if (const auto selected = hooks_.selectedStepID()) {
        const auto found = std::find(queue_.begin(), queue_.end(), *selected);
        if (found != queue_.end()) taken = found;
    }
    const QUuid id = *taken;
    queue_.erase(taken);
    // From here on the step can no longer be withdrawn.
    speculativeIDs_.erase(id);
    return id;
}

void SettleQueue::runWorker(const std::shared_ptr<Worker>& worker) {
    // A cancelled worker must leave worker_ alone, which may hold its successor by now.
    if (worker->cancelled || hooks_.generation() != worker->generation) return;
    const auto id = dequeueNext();
    if (!id) {
        // Lets the next enqueue start a new worker; startWorker does nothing while worker_ is set.
        if (worker_ == worker) worker_.reset();
        return;
    }
    std::shared_ptr<Task> task;
    if (const auto* running = findValue(inFlight_, *id)) {
        task = *running;
    } else {
        task = std::make_shared<Task>();
        task->generation = hooks_.generation();
        // Entered before perform, which may call done at once; finishTask then finds the entry to
        // remove.
        inFlight_[*id] = task;
        hooks_.perform(*id, task->generation, [this, id = *id, task] { finishTask(id, task); });
    }
    awaitTask(task, [this, worker] { runWorker(worker); });
}

// Must run on the context's thread, since it changes inFlight_ and the waiters without a lock.
void SettleQueue::finishTask(const QUuid& id, const std::shared_ptr<Task>& task) {
    if (hooks_.generation() == task->generation) {
        const auto found = inFlight_.find(id);
        // After a reset the same step may have a newer job here, so only this very task is
        // removed.
        if (found != inFlight_.end() && found->second == task) inFlight_.erase(found);
    }
    task->finished = true;
    // Waiters continue on a later turn of the event loop, so a long queue of
    // jobs that end at once never nests.
    for (auto& waiter : std::exchange(task->waiters, {})) post(std::move(waiter));
}

void SettleQueue::awaitTask(const std::shared_ptr<Task>& task, std::function<void()> continuation) {
    if (task->finished) {
        post(std::move(continuation));
    } else {
        task->waiters.push_back(std::move(continuation));
    }
}

QFuture<void> SettleQueue::wait(const QUuid& stepID) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    continueWait(stepID, promise);
    return future;
}

// Checks again each time it wakes, until the step is no longer pending. Cancellation is therefore
// noticed only at a wake, and a firm entry stays queued even then.
void SettleQueue::continueWait(const QUuid& id, const std::shared_ptr<QPromise<void>>& promise) {
    if (!isPending(id)) {
        promise->finish();
        return;
    }
    if (promise->isCanceled()) {
        if (hooks_.selectedStepID() != id) dropSpeculative(id);
        promise->finish();
        return;
    }
    std::shared_ptr<Task> task;
    if (const auto* own = findValue(inFlight_, id)) {
        task = *own;
    } else if (!inFlight_.empty()) {
        // The step is queued behind other work: the end of any running job is a good moment to
        // look again.
        task = inFlight_.begin()->second;
    }
    auto next = [this, id, promise] { continueWait(id, promise); };
    if (task) {
        awaitTask(task, std::move(next));
    } else {
        post(std::move(next));  // nothing runs yet: let the worker start
    }
}

}  // namespace veltrana

/*
 * Keeps an updater's flag and a table of change handlers in one shared block, owned jointly by the
 * updater and its observations, so an observation can outlive the updater. Setting the flag stores
 * it first and then calls a copy of the handler table on the setting thread. Two mutexes divide
 * the work: one guards the table for short moments, the other is held for a whole round of handler
 * calls.
 */
#include "Platform/Updates/FakeUpdater.h"

#include <vector>

namespace veltrana {

struct FakeUpdater::Shared {
    std::mutex mutex;
    std::map<int, ChangeHandler> handlers;
    int next = 0;
    std::atomic<bool> value{false};
    // Held while a handler runs, so that an observation ending waits for it.
    std::recursive_mutex calling;
};

class FakeUpdater::FakeObservation final : public Observation {
public:
    FakeObservation(std::shared_ptr<Shared> shared, int id, std::shared_ptr<Counters> counters)
        : shared_(std::move(shared)), id_(id), counters_(std::move(counters)) {
        ++counters_->observers;
    }
    ~FakeObservation() override {
        // Waits for a round that another thread is running. The mutex is recursive, so a handler
        // can end its own observation from inside the round. It is taken before the table mutex,
        // the same order as in notify; the reverse could deadlock.
        std::lock_guard calling(shared_->calling);
        std::lock_guard lock(shared_->mutex);
        shared_->handlers.erase(id_);
        --counters_->observers;
    }

private:
    std::shared_ptr<Shared> shared_;
    int id_;
    std::shared_ptr<Counters> counters_;
};

FakeUpdater::FakeUpdater(bool initial, std::shared_ptr<Counters> counters)
    : shared_(std::make_shared<Shared>()), counters_(std::move(counters)) {
    shared_->value = initial;
}

FakeUpdater::~FakeUpdater() = default;

void FakeUpdater::start() {
    ++counters_->starts;
}

bool FakeUpdater::canCheckForUpdates() const {
    return shared_->value;
}

std::unique_ptr<Updater::Observation> FakeUpdater::observeCanCheckForUpdates(ChangeHandler handler) {
    int id = 0;
    {
        std::lock_guard lock(shared_->mutex);
        id = shared_->next++;
        shared_->handlers[id] = handler;
    }
    auto observation = std::make_unique<FakeObservation>(shared_, id, counters_);
    // The handler learns the current value before the observation is returned. The table mutex is
    // already released, so the handler may call back into the updater.
    if (handler) handler(shared_->value.load());
    return observation;
}

void FakeUpdater::checkForUpdates() {
    ++counters_->checks;
}

void FakeUpdater::setCanCheckForUpdates(bool value) {
    shared_->value = value;
    notify(value);
}

void FakeUpdater::notifyWithoutValue() {
    notify(std::nullopt);
}

void FakeUpdater::notify(std::optional<bool> value) {
    std::lock_guard calling(shared_->calling);
    // Copied so that handlers run without the table mutex and can add or end observations. The map
    // is ordered by id, so the oldest observer is told first.
    std::vector<ChangeHandler> handlers;
    {
        std::lock_guard lock(shared_->mutex);
        for (const auto& [id, handler] : shared_->handlers) handlers.push_back(handler);
    }
    for (const ChangeHandler& handler : handlers)
        if (handler) handler(value);
}

}  // namespace veltrana

#pragma once

#include "Platform/Updates/Updater.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace veltrana {

// An updater for tests: its flag is set by the test, from any thread, and
// each change is told to the observers on the setting thread.
class FakeUpdater final : public Updater {
public:
    struct Counters {
        std::atomic<int> starts{0};
        std::atomic<int> checks{0};
        std::atomic<int> observers{0};  // observations alive
    };

    explicit FakeUpdater(bool initial = false,
                         std::shared_ptr<Counters> counters = std::make_shared<Counters>());
    ~FakeUpdater() override;

    void start() override;
    bool canCheckForUpdates() const override;
    std::unique_ptr<Observation> observeCanCheckForUpdates(ChangeHandler handler) override;
    void checkForUpdates() override;

    // Sets the flag and tells every observer, on the calling thread.
    void setCanCheckForUpdates(bool value);
    // A change notice that carries no new value.
    void notifyWithoutValue();

    const std::shared_ptr<Counters>& counters() const { return counters_; }

private:
    struct Shared;
    class FakeObservation;
    void notify(std::optional<bool> value);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Counters> counters_;
};

}  // namespace veltrana

#pragma once

// The software updater as the application sees it: a Boolean "can check for
// updates" flag that it can observe, and the check action. The updater shows
// its own progress, result and error windows.
//
// The flag's change handler may be called on any thread (whichever thread the
// updater changes its flag on); a handler must only hand the value on.

#include <functional>
#include <memory>
#include <optional>

namespace veltrana {

class Updater {
public:
    // Called once at once with the current value, then on every change. A
    // missing value is a change notice without its new value.
    using ChangeHandler = std::function<void(std::optional<bool> newValue)>;

    // Ends its observation when destroyed; the handler is not called after
    // the destructor returns.
    class Observation {
    public:
        virtual ~Observation() = default;
    };

    virtual ~Updater();

    // Starts the updater (its scheduled checks and its flag).
    virtual void start() = 0;
    virtual bool canCheckForUpdates() const = 0;
    virtual std::unique_ptr<Observation> observeCanCheckForUpdates(ChangeHandler handler) = 0;
    // Checks for updates, with the updater's own windows.
    virtual void checkForUpdates() = 0;
};

// The updater of this platform build: none (the flag stays false and a check
// does nothing). Distribution packages are updated by the system's package
// manager.
class NullUpdater final : public Updater {
public:
    void start() override {}
    bool canCheckForUpdates() const override { return false; }
    std::unique_ptr<Observation> observeCanCheckForUpdates(ChangeHandler handler) override;
    void checkForUpdates() override {}
};

std::unique_ptr<Updater> makeDefaultUpdater();

}  // namespace veltrana

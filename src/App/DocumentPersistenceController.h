#pragma once

#include "App/TimerSource.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

class ApplicationShell;

// The timing of saving the open document; knows nothing of documents.
//
// A save runs 0.4 s after the last request, at once for a request that comes
// more than 2.0 s after the oldest unsaved one, and whenever the application
// resigns active or is about to quit. The save action is the owner's
// (AppState::flushPendingPersist), which hands its write to flush(). Time and
// timers come from the injected TimerSource, so tests move time forward
// without sleeping. Main thread only.
class DocumentPersistenceController {
public:
    using SaveAction = std::function<void()>;
    // Writes the document; false when the write failed.
    using WriteAction = std::function<bool()>;

    static constexpr double debounceInterval = 0.4;
    static constexpr double forcedSaveInterval = 2.0;

    explicit DocumentPersistenceController(std::shared_ptr<TimerSource> clock);
    ~DocumentPersistenceController();

    DocumentPersistenceController(const DocumentPersistenceController&) = delete;
    DocumentPersistenceController& operator=(const DocumentPersistenceController&) = delete;

    // A save was requested and has not been written yet.
    bool hasPendingPersist() const { return hasPendingPersist_; }
    // The clock's time of the oldest request not yet written.
    std::optional<double> pendingPersistSince() const { return pendingPersistSince_; }
    // Whether the 0.4 s timer is running.
    bool hasPendingTimer() const { return pendingPersistTask_ && pendingPersistTask_->isActive(); }

    // Marks a save pending and runs `save` at once when the oldest unsaved
    // request is more than 2.0 s old; otherwise (re)starts the 0.4 s timer,
    // which runs `save` unless it is cancelled first.
    void schedulePersist(SaveAction save);

    // Drops a pending save without writing (the open project was deleted).
    void cancelPendingPersist();

    // Runs `save` whenever `shell` reports that the application resigned
    // active or is about to quit. Connections end with the controller.
    void installLifecycleObservers(ApplicationShell& shell, SaveAction save);
    std::size_t lifecycleObserverCount() const { return lifecycleObservers_.size(); }

    // The save itself: stops the timer and forgets the reference time, then,
    // when a save is pending, runs `write`. After a successful write nothing
    // is pending any more; a failed one leaves the change pending, so the
    // next request, deactivation or quit tries again. True unless the write
    // failed.
    bool flush(const WriteAction& write);

    TimerSource& clock() const { return *clock_; }

private:
    void stopTimer();

    std::shared_ptr<TimerSource> clock_;
    bool hasPendingPersist_ = false;
    std::optional<double> pendingPersistSince_;
    std::unique_ptr<TimerSource::Timer> pendingPersistTask_;
    // Context of the lifecycle connections: they end with the controller.
    std::unique_ptr<QObject> observerContext_;
    std::vector<QMetaObject::Connection> lifecycleObservers_;
    // Cleared when the controller goes away; a timer that fires later does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace veltrana

/*
 * Decides when a save runs, while the caller supplies what it does. Requests go through
 * schedulePersist, and the save action is expected to come back through flush, which stops the
 * timer and clears the pending mark once the write succeeds.
 */
#include "App/DocumentPersistenceController.h"

#include "Platform/Application/ApplicationShell.h"

#include <utility>

namespace veltrana {

DocumentPersistenceController::DocumentPersistenceController(std::shared_ptr<TimerSource> clock)
    : clock_(clock ? std::move(clock) : makeSystemTimerSource()),
      observerContext_(std::make_unique<QObject>()) {}

DocumentPersistenceController::~DocumentPersistenceController() {
    *alive_ = false;
    if (pendingPersistTask_) pendingPersistTask_->cancel();
}

void DocumentPersistenceController::schedulePersist(SaveAction save) {
    hasPendingPersist_ = true;
    const double now = clock_->now();
    // With requests every 0.3 s from time 0, each restarts the timer until the one at 2.1 saves at
    // once. A request at exactly 2.0 still waits.
    if (pendingPersistSince_ && now - *pendingPersistSince_ > forcedSaveInterval) {
        if (save) save();
        return;
    }
    if (!pendingPersistSince_) pendingPersistSince_ = now;
    if (pendingPersistTask_) pendingPersistTask_->cancel();
    std::weak_ptr<bool> alive = alive_;
    pendingPersistTask_ = clock_->singleShot(debounceInterval, [alive, save = std::move(save)] {
        // Holding the token keeps the flag readable even if the save destroys the controller.
        const auto token = alive.lock();
        if (!token || !*token || !save) return;
        // The save stops this timer; run a copy so nothing of the timer is
        // touched once it may be gone.
        const SaveAction action = save;
        action();
    });
}

void DocumentPersistenceController::cancelPendingPersist() {
    if (pendingPersistTask_) pendingPersistTask_->cancel();
    pendingPersistTask_.reset();
    pendingPersistSince_.reset();
    hasPendingPersist_ = false;
}

void DocumentPersistenceController::installLifecycleObservers(ApplicationShell& shell, SaveAction save) {
    const auto run = [save] {
        if (save) save();
    };
    lifecycleObservers_.push_back(
        QObject::connect(&shell, &ApplicationShell::willTerminate, observerContext_.get(), run));
    lifecycleObservers_.push_back(
        QObject::connect(&shell, &ApplicationShell::resignedActive, observerContext_.get(), run));
}

bool DocumentPersistenceController::flush(const WriteAction& write) {
    // The reference time is dropped even if the write then fails, so the next request starts a new
    // 2.0 s window.
    stopTimer();
    if (!hasPendingPersist_) return true;
    if (!write()) return false;
    hasPendingPersist_ = false;
    return true;
}

// Unlike cancelPendingPersist, this leaves hasPendingPersist_ set, which flush reads next.
void DocumentPersistenceController::stopTimer() {
    if (pendingPersistTask_) pendingPersistTask_->cancel();
    pendingPersistTask_.reset();
    pendingPersistSince_.reset();
}

}  // namespace veltrana

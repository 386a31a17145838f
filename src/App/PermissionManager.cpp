/*
 * Tracks two permission flags and keeps them current through three routes: a cheap synchronous
 * check, a live probe on a thread pool, and a polling loop that repeats the cheap check. Every
 * route ends in the private setters, which emit a signal only when a value changes. Probe results
 * are queued back to the application's thread, so the flags are not touched from the pool. The
 * manager owns the loop through a shared pointer while the loop holds a plain pointer back, so the
 * loop must be cancelled before the manager goes away.
 */
#include "App/PermissionManager.h"


#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QPromise>
#include <QUrl>

#include <exception>
#include <map>

namespace veltrana {

namespace {

constexpr double kPollingInterval = 1.2;

// Wraps an answer that is already known, so callers of the live check get a future whether or not
// a probe was needed.
QFuture<bool> finishedFuture(bool value) {
    QPromise<bool> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

}  // namespace

// ---- Polling loop -------------------------------------------------------------

PermissionPollingTask::PermissionPollingTask(Key, PermissionManager* manager,
                                             std::shared_ptr<TimerSource> clock)
    : manager_(manager), clock_(std::move(clock)) {}

PermissionPollingTask::~PermissionPollingTask() = default;

void PermissionPollingTask::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    finished_ = true;
    // Releases the pending timer so that no further check is started by it.
    sleep_.reset();
}

void PermissionPollingTask::step() {
    if (cancelled_) return;
    // An observer of the check may restart or stop polling, which releases
    // this loop: it lives to the end of the step and then ends.
    const auto self = shared_from_this();
    manager_->refreshPermissionStatus();
    // The check emits signals, and a slot may have cancelled this loop; going on would schedule a
    // timer for a loop that has been replaced or stopped.
    if (cancelled_) return;
    // This reads the stored flags, so a live probe that turned screen capture on between two
    // checks also lets the loop end.
    if (manager_->bothGranted()) {
        finished_ = true;
        return;
    }
    // The callback holds a weak pointer because the loop owns the timer; a strong one would form a
    // cycle and keep the loop alive after the manager released it.
    sleep_ = clock_->singleShot(kPollingInterval, [weak = weak_from_this()] {
        if (const auto loop = weak.lock()) loop->step();
    });
}

// ---- Manager ------------------------------------------------------------------

PermissionManager::PermissionManager(std::shared_ptr<PermissionPlatform> platform,
                                     std::shared_ptr<TimerSource> clock, QThreadPool* pool, QObject* parent)
    : QObject(parent),
      platform_(std::move(platform)),
      clock_(clock ? std::move(clock) : makeSystemTimerSource()),
      pool_(pool != nullptr ? pool : QThreadPool::globalInstance()) {
    refreshPermissionStatus();
}

PermissionManager::~PermissionManager() {
    // The loop's plain pointer to the manager is about to dangle, and someone else may still hold
    // the loop for the rest of a step.
    if (pollingTask_) pollingTask_->cancel();
}

bool PermissionManager::accessibilityTrusted() {
    return platform_->accessibilityAvailability() == PermissionAvailability::available &&
           platform_->accessibilityTrusted();
}

void PermissionManager::refreshPermissionStatus() {
    setAccessibility(accessibilityTrusted());
    // There is no else branch on purpose of the result: a failed preflight leaves an earlier grant
    // standing.
    if (platform_->screenCaptureAvailability() == PermissionAvailability::available &&
        platform_->screenCapturePreflight())
        setScreenRecording(true);
}

QFuture<bool> PermissionManager::checkLivePermissionStatus() {
    setAccessibility(accessibilityTrusted());
    if (platform_->screenCaptureAvailability() != PermissionAvailability::available)
        return finishedFuture(bothGranted());
    if (platform_->screenCapturePreflight()) {
        setScreenRecording(true);
        return finishedFuture(bothGranted());
    }

    setCheckingLive(true);
    // Shared because QPromise cannot be copied, while the pool's task and the queued call both
    // need to hold it.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> future = promise->future();
    // The platform is shared and the manager looked up again on the main
    // thread, so a probe still running when the manager goes away ends
    // safely: its future is then cancelled.
    pool_->start([platform = platform_, manager = QPointer<PermissionManager>(this), promise] {
        std::optional<int> displays;
        try {
            displays = platform->screenCaptureProbe();
        } catch (...) {
            // An exception becomes an empty result, which is kept apart from a count of 0: empty
            // turns the flag off below, 0 leaves it as it was.
            displays.reset();  // a failing probe: not granted
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [manager, promise, displays] {
                if (!manager) {
                    promise->future().cancel();
                    promise->finish();
                    return;
                }
                if (!displays) {
                    manager->setScreenRecording(false);
                } else if (*displays > 0) {
                    manager->setScreenRecording(true);
                }
                // Overlapping probes: the flag falls with the first to end.
                manager->setCheckingLive(false);
                // Read after the setters, so the answer includes this probe's result and any
                // accessibility change made while it ran.
                promise->addResult(manager->bothGranted());
                promise->finish();
            },
            Qt::QueuedConnection);
    });
    return future;
}

void PermissionManager::refreshOnActivation() {
    refreshPermissionStatus();
    // The returned future is dropped; the result reaches observers through the flags' signals.
    if (didOpenScreenRecordingSettings_ && !hasScreenRecordingPermission_) checkLivePermissionStatus();
}

void PermissionManager::startPermissionPolling() {
    if (pollingTask_) pollingTask_->cancel();
    auto task = std::make_shared<PermissionPollingTask>(PermissionPollingTask::Key{}, this, clock_);
    // Stored before the first step, so a slot that stops polling during that step finds and
    // cancels this loop. The local pointer keeps it alive until the call returns.
    setPollingTask(task);
    task->step();
}

void PermissionManager::stopPermissionPolling() {
    if (pollingTask_) pollingTask_->cancel();
    setPollingTask(nullptr);
}

void PermissionManager::requestAccessibilityPermission() {
    if (platform_->accessibilityAvailability() != PermissionAvailability::available) return;
    platform_->requestAccessibility();
    openPrivacyPane(QStringLiteral("Privacy_Accessibility"));
    startPermissionPolling();
}

void PermissionManager::requestScreenRecordingPermission() {
    if (platform_->screenCaptureAvailability() != PermissionAvailability::available) return;
    // Set before the user is sent away, so that refreshOnActivation() runs a live probe on return
    // if the permission is still missing.
    setDidOpenScreenRecordingSettings(true);
    platform_->requestScreenCapture();
    openPrivacyPane(QStringLiteral("Privacy_ScreenCapture"));
    startPermissionPolling();
}

void PermissionManager::setAccessibility(bool value) {
    if (hasAccessibilityPermission_ == value) return;
    // Stored before the signal, so a slot that reads the getter sees the new value. The other
    // setters keep the same order.
    hasAccessibilityPermission_ = value;
    emit hasAccessibilityPermissionChanged(value);
}

void PermissionManager::setScreenRecording(bool value) {
    if (hasScreenRecordingPermission_ == value) return;
    hasScreenRecordingPermission_ = value;
    emit hasScreenRecordingPermissionChanged(value);
}

void PermissionManager::setCheckingLive(bool value) {
    if (isCheckingLive_ == value) return;
    isCheckingLive_ = value;
    emit isCheckingLiveChanged(value);
}

void PermissionManager::setDidOpenScreenRecordingSettings(bool value) {
    if (didOpenScreenRecordingSettings_ == value) return;
    didOpenScreenRecordingSettings_ = value;
    emit didOpenScreenRecordingSettingsChanged(value);
}

void PermissionManager::setPollingTask(std::shared_ptr<PermissionPollingTask> task) {
    // Compares handles, not loop states: a loop that ends by itself emits nothing here, while a
    // restart does because it brings a new object.
    if (pollingTask_ == task) return;
    pollingTask_ = std::move(task);
    emit pollingTaskChanged();
}

// ---- Privacy panes ------------------------------------------------------------

void openPrivacyPane(const QString& anchor) {
    // The settings page for each privacy section, by anchor. The desktops
    // have none for these two: requesting accessibility switches it on
    // directly, and an X11 session needs no screen permission.
    static const std::map<QString, QUrl> panes;
    // Both request methods already pass their anchors, so an entry in the map under such an anchor
    // is enough for a page to open.
    const auto pane = panes.find(anchor);
    if (pane == panes.end() || !pane->second.isValid()) return;
    QDesktopServices::openUrl(pane->second);
}

}  // namespace veltrana

#include "App/PermissionManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>

namespace veltrana {

PermissionManager::PermissionManager(std::shared_ptr<PermissionProbe> probe, QThreadPool* pool,
                                     QObject* parent)
    : QObject(parent),
      probe_(probe ? std::move(probe) : makeSystemPermissionProbe()),
      pool_(pool != nullptr ? pool : QThreadPool::globalInstance()) {}

PermissionManager::~PermissionManager() = default;

void PermissionManager::refreshPermissionStatus() {
    setAccessibility(probe_->accessibilityTrusted());
    if (probe_->screenCapturePreflight()) {
        setScreenRecording(true);
        setNeedsRestartHint(false);
    }
}

QFuture<bool> PermissionManager::checkLivePermissionStatus() {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> future = promise->future();
    setCheckingLive(true);
    // The probe is shared and the manager is looked up again on the main
    // thread, so a check still running when the manager goes away ends
    // safely: its future is then cancelled.
    QThreadPool* pool = pool_;
    pool->start([probe = probe_, manager = QPointer<PermissionManager>(this), promise] {
        LiveResult result;
        result.accessibility = probe->accessibilityTrusted();
        result.preflight = probe->screenCapturePreflight();
        if (!result.preflight) {
            result.probed = true;
            result.displays = probe->screenCaptureProbe();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [manager, promise, result] {
                if (!manager) {
                    promise->future().cancel();
                    promise->finish();
                    return;
                }
                manager->applyLiveResult(result);
                promise->addResult(manager->bothGranted());
                promise->finish();
            },
            Qt::QueuedConnection);
    });
    return future;
}

void PermissionManager::applyLiveResult(const LiveResult& result) {
    setAccessibility(result.accessibility);
    if (result.preflight || (result.probed && result.displays && *result.displays > 0)) {
        setScreenRecording(true);
        setNeedsRestartHint(false);
    } else if (result.probed && !result.displays) {
        setScreenRecording(false);
    }
    // Overlapping checks: the flag falls with the first one to finish.
    setCheckingLive(false);
}

void PermissionManager::setAccessibility(bool value) {
    if (hasAccessibilityPermission_ == value) return;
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

void PermissionManager::setNeedsRestartHint(bool value) {
    if (needsRestartHint_ == value) return;
    needsRestartHint_ = value;
    emit needsRestartHintChanged(value);
}

void PermissionManager::setDidOpenScreenRecordingSettings(bool value) {
    if (didOpenScreenRecordingSettings_ == value) return;
    didOpenScreenRecordingSettings_ = value;
    emit didOpenScreenRecordingSettingsChanged(value);
}

}  // namespace veltrana

#pragma once

#include "App/TimerSource.h"
#include "Platform/Permissions/PermissionPlatform.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

namespace veltrana {

class PermissionManager;

// The polling loop of the permission manager: a cheap check every 1.2 s on
// the manager's timer source until both permissions are granted or it is
// cancelled. The handle stays with the manager after the loop ends by itself,
// until polling restarts or stopPermissionPolling() clears it.
class PermissionPollingTask : public std::enable_shared_from_this<PermissionPollingTask> {
public:
    ~PermissionPollingTask();
    PermissionPollingTask(const PermissionPollingTask&) = delete;
    PermissionPollingTask& operator=(const PermissionPollingTask&) = delete;

    void cancel();
    bool isCancelled() const { return cancelled_; }
    // The loop ended: cancelled, or both permissions were granted.
    bool isFinished() const { return finished_; }

private:
    friend class PermissionManager;
    struct Key {};

public:
    PermissionPollingTask(Key, PermissionManager* manager, std::shared_ptr<TimerSource> clock);

private:
    void step();

    PermissionManager* manager_;
    std::shared_ptr<TimerSource> clock_;
    std::unique_ptr<TimerSource::Timer> sleep_;
    bool cancelled_ = false;
    bool finished_ = false;
};

// Knows whether the two permissions a recording needs are granted:
// accessibility (the session's accessibility switch is on) and screen capture.
// It re-checks them cheaply, confirms screen capture with a live probe, polls
// while the user is granting them, and asks for each. Observable: every flag
// notifies only on a real change. Main thread only.
//
// Outside an X11 session (see PermissionPlatform) both permissions are not
// available: the flags stay false and the requests change nothing; without an
// accessibility bus, the same holds for accessibility.
class PermissionManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasAccessibilityPermission READ hasAccessibilityPermission NOTIFY
                   hasAccessibilityPermissionChanged)
    Q_PROPERTY(bool hasScreenRecordingPermission READ hasScreenRecordingPermission NOTIFY
                   hasScreenRecordingPermissionChanged)
    Q_PROPERTY(bool isCheckingLive READ isCheckingLive NOTIFY isCheckingLiveChanged)
    Q_PROPERTY(bool didOpenScreenRecordingSettings READ didOpenScreenRecordingSettings NOTIFY
                   didOpenScreenRecordingSettingsChanged)
public:
    // Every flag false and no polling, then one cheap check, so the flags are
    // current before any view reads them. Empty arguments: Qt timers, the
    // global pool (for the live probe).
    explicit PermissionManager(std::shared_ptr<PermissionPlatform> platform,
                               std::shared_ptr<TimerSource> clock = nullptr, QThreadPool* pool = nullptr,
                               QObject* parent = nullptr);
    ~PermissionManager() override;

    bool hasAccessibilityPermission() const { return hasAccessibilityPermission_; }
    bool hasScreenRecordingPermission() const { return hasScreenRecordingPermission_; }
    bool isCheckingLive() const { return isCheckingLive_; }
    // The user asked for screen capture during this run; never reset.
    bool didOpenScreenRecordingSettings() const { return didOpenScreenRecordingSettings_; }
    bool bothGranted() const { return hasAccessibilityPermission_ && hasScreenRecordingPermission_; }
    // The current polling loop; null before the first start and after
    // stopPermissionPolling().
    const PermissionPollingTask* pollingTask() const { return pollingTask_.get(); }

    PermissionAvailability accessibilityAvailability() const {
        return platform_->accessibilityAvailability();
    }
    PermissionAvailability screenRecordingAvailability() const {
        return platform_->screenCaptureAvailability();
    }

    // The cheap check, synchronous and without waiting: accessibility from
    // the trust check; a passing preflight turns screen capture on, a failing
    // one leaves it as it is (only a failed live probe turns it off).
    void refreshPermissionStatus();

    // The live check. Accessibility from the trust check; a passing
    // preflight confirms screen capture at once (the future is finished on
    // return). Otherwise `isCheckingLive` rises and the probe runs on the
    // pool; on the main thread, a probe listing a display turns screen
    // capture on, one listing none changes nothing, a failing one turns it
    // off; `isCheckingLive` falls. The future gives whether both are granted
    // then. It is cancelled when the manager goes away first.
    QFuture<bool> checkLivePermissionStatus();

    // After the application became active: the cheap check, and a live
    // probe when the user asked for screen capture in this run and it is
    // still missing.
    void refreshOnActivation();

    // (Re)starts the polling loop (the previous one is cancelled); it ends by
    // itself once both are granted. stopPermissionPolling() cancels it and
    // clears the handle.
    void startPermissionPolling();
    void stopPermissionPolling();

    // The two requests of the onboarding sheet: ask the platform, open the
    // privacy pane, poll. Nothing happens for a permission not available here.
    void requestAccessibilityPermission();
    void requestScreenRecordingPermission();

    PermissionPlatform& platform() const { return *platform_; }

signals:
    void hasAccessibilityPermissionChanged(bool value);
    void hasScreenRecordingPermissionChanged(bool value);
    void isCheckingLiveChanged(bool value);
    void didOpenScreenRecordingSettingsChanged(bool value);
    void pollingTaskChanged();

private:
    friend class PermissionPollingTask;

    void setAccessibility(bool value);
    void setScreenRecording(bool value);
    void setCheckingLive(bool value);
    void setDidOpenScreenRecordingSettings(bool value);
    void setPollingTask(std::shared_ptr<PermissionPollingTask> task);
    bool accessibilityTrusted();

    std::shared_ptr<PermissionPlatform> platform_;
    std::shared_ptr<TimerSource> clock_;
    QThreadPool* pool_;
    bool hasAccessibilityPermission_ = false;
    bool hasScreenRecordingPermission_ = false;
    bool isCheckingLive_ = false;
    bool didOpenScreenRecordingSettings_ = false;
    std::shared_ptr<PermissionPollingTask> pollingTask_;
};

// Opens the desktop's settings page for a privacy section named by `anchor`.
// No desktop has such pages for these permissions (the request itself turns
// accessibility on; X11 needs no screen permission), so no anchor is known
// and nothing happens.
void openPrivacyPane(const QString& anchor);

}  // namespace veltrana

#pragma once

#include "App/PermissionProbe.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>

#include <memory>

namespace veltrana {

// Knows whether the two permissions a recording needs are granted:
// accessibility (the session's accessibility bus is switched on) and screen
// capture (the X display can be listed and grabbed). Observable: every flag
// notifies only on a real change. Main thread only.
class PermissionManager final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasAccessibilityPermission READ hasAccessibilityPermission NOTIFY
                   hasAccessibilityPermissionChanged)
    Q_PROPERTY(bool hasScreenRecordingPermission READ hasScreenRecordingPermission NOTIFY
                   hasScreenRecordingPermissionChanged)
    Q_PROPERTY(bool isCheckingLive READ isCheckingLive NOTIFY isCheckingLiveChanged)
    Q_PROPERTY(bool needsRestartHint READ needsRestartHint NOTIFY needsRestartHintChanged)
    Q_PROPERTY(bool didOpenScreenRecordingSettings READ didOpenScreenRecordingSettings NOTIFY
                   didOpenScreenRecordingSettingsChanged)
public:
    // Every flag false, nothing checked yet; `probe` defaults to this
    // machine's checks. Live checks run on `pool` (the global pool when null).
    explicit PermissionManager(std::shared_ptr<PermissionProbe> probe = nullptr, QThreadPool* pool = nullptr,
                               QObject* parent = nullptr);
    ~PermissionManager() override;

    bool hasAccessibilityPermission() const { return hasAccessibilityPermission_; }
    bool hasScreenRecordingPermission() const { return hasScreenRecordingPermission_; }
    bool isCheckingLive() const { return isCheckingLive_; }
    bool needsRestartHint() const { return needsRestartHint_; }
    bool didOpenScreenRecordingSettings() const { return didOpenScreenRecordingSettings_; }
    bool bothGranted() const { return hasAccessibilityPermission_ && hasScreenRecordingPermission_; }

    // The cheap check, synchronous: accessibility from the bus switch; a
    // passing screen-capture preflight sets screen capture on and clears the
    // restart hint, a failing one leaves both as they are. Never fails.
    void refreshPermissionStatus();

    // The live check, run off the main thread: accessibility again, the
    // preflight, and when that does not confirm screen capture, the live
    // probe (a failed probe turns screen capture off, a probe listing no
    // display changes nothing). The flags change on the main thread when the
    // checks are done; the future then gives whether both are granted. It
    // never blocks the caller. Cancelled when the manager goes away first.
    QFuture<bool> checkLivePermissionStatus();

    // Flag writers for the views and tests; each notifies only on a change.
    void setNeedsRestartHint(bool value);
    void setDidOpenScreenRecordingSettings(bool value);

    PermissionProbe& probe() const { return *probe_; }

signals:
    void hasAccessibilityPermissionChanged(bool value);
    void hasScreenRecordingPermissionChanged(bool value);
    void isCheckingLiveChanged(bool value);
    void needsRestartHintChanged(bool value);
    void didOpenScreenRecordingSettingsChanged(bool value);

private:
    struct LiveResult {
        bool accessibility = false;
        bool preflight = false;
        bool probed = false;
        std::optional<int> displays;
    };

    void setAccessibility(bool value);
    void setScreenRecording(bool value);
    void setCheckingLive(bool value);
    void applyLiveResult(const LiveResult& result);

    std::shared_ptr<PermissionProbe> probe_;
    QThreadPool* pool_;
    bool hasAccessibilityPermission_ = false;
    bool hasScreenRecordingPermission_ = false;
    bool isCheckingLive_ = false;
    bool needsRestartHint_ = false;
    bool didOpenScreenRecordingSettings_ = false;
};

}  // namespace veltrana

// The permission sheet's relaunch.
#include "App/AppState.h"
#include "App/ContextContinuation.h"

#include "CaptureEngine/CaptureCoordinator.h"
#include "Models/Localization.h"

#include <QPointer>

namespace veltrana {

QFuture<void> AppState::relaunchForPermissions() {
    if (recordingState_ != RecordingState::idle) {
        setStatusBanner(localizedString(StringTable::App, "录制结束后再重新启动 Veltrana。"));
        return QtFuture::makeReadyFuture();
    }
    // A language relaunch is already on its way.
    if (isRestartingForLanguage_) return QtFuture::makeReadyFuture();
    // A missing or unstartable executable would leave the user without the
    // application: nothing quits.
    if (!canRelaunchApplication()) {
        setLastErrorMessage(
            localizedString(StringTable::App, "无法自动重新启动，请退出后重新打开 Veltrana。"));
        return QtFuture::makeReadyFuture();
    }
    const QPointer<AppState> self(this);
    return guarded(captureCoordinator_->waitUntilIdle()).then(this, [self] {
        if (!self || self->recordingState_ != RecordingState::idle || self->isRestartingForLanguage_) return;
        if (self->isProcessingStep_ || self->isExporting_ || self->isBatchRedacting_) {
            self->setStatusBanner(
                localizedString(StringTable::App, "Veltrana 还在处理步骤或导出，完成后再重新启动。"));
            return;
        }
        self->relaunchApplication();
    });
}

}  // namespace veltrana

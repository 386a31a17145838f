// The interface language and the relaunch that makes a new choice take effect.
#include "App/AppState.h"
#include "App/ContextContinuation.h"

#include "CaptureEngine/CaptureCoordinator.h"
#include "Models/DocumentStoreError.h"
#include "Models/Localization.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/Settings/SettingsStore.h"

#include <QPointer>

#include <exception>

namespace veltrana {

namespace {

QString cannotRelaunchMessage() {
    return localizedString(StringTable::App, "无法自动重新启动，请退出后重新打开 Veltrana。");
}

}  // namespace

// ---- Choosing the language ------------------------------------------------------

void AppState::setInterfaceLanguage(AppLanguage language) {
    setInterfaceLanguage(language, QString::fromLatin1(kApplicationSettingsDomain), *standardSettings_);
}

void AppState::setInterfaceLanguage(AppLanguage language, const QString& domain, SettingsStore& settings) {
    if (recordingState_ != RecordingState::idle) return;
    if (isRestartingForLanguage_) return;
    if (language == storedInterfaceLanguage(domain, settings)) return;
    writeInterfaceLanguageOverride(language, settings);
    setInterfaceLanguageField(language);
    setShowLanguageRestartAlert(localizationWouldChange(language, runningLocalization(), std::nullopt,
                                                        shippedLocalizations(), settings));
}

// ---- Relaunching ------------------------------------------------------------------

QFuture<void> AppState::requestLanguageRelaunch() {
    if (isRestartingForLanguage_) return QtFuture::makeReadyFuture();
    if (recordingState_ != RecordingState::idle) {
        setStatusBanner(localizedString(StringTable::App, "录制结束后再重新启动以切换语言。"));
        return QtFuture::makeReadyFuture();
    }
    // The executable was removed or replaced meanwhile (an update): the user
    // has to start the application again.
    if (!canRelaunchApplication()) {
        setLastErrorMessage(cannotRelaunchMessage());
        return QtFuture::makeReadyFuture();
    }
    // Raised before the wait, so neither a second request nor a recording can
    // start meanwhile.
    setIsRestartingForLanguage(true);
    const QPointer<AppState> self(this);
    return guarded(captureCoordinator_->waitUntilIdle()).then(this, [self] {
        if (self) self->continueLanguageRelaunch();
    });
}

void AppState::continueLanguageRelaunch() {
    if (isProcessingStep_ || isExporting_ || isBatchRedacting_) {
        setIsRestartingForLanguage(false);
        setStatusBanner(
            localizedString(StringTable::App, "Veltrana 还在处理步骤或导出，完成后再重新启动以切换语言。"));
        return;
    }
    if (relaunchApplication() != RelaunchOutcome::launched) setIsRestartingForLanguage(false);
}

bool AppState::saveBeforeRelaunch() {
    const bool hadPendingChange = persistenceController_->hasPendingPersist();
    flushPendingPersist();
    if (!documentStore_) {
        // A blank tutorial with nothing changed has nothing to lose.
        if (document_.steps.empty() && !hadPendingChange) return true;
        // Anything else gets its project folder now (it may have failed
        // earlier): relaunching without it would drop the tutorial.
        try {
            setDocumentStore(DocumentStore(document_.id, projectLibrary_.rootURL()));
            if (documentAwaitingFolder_ == document_.id) documentAwaitingFolder_.reset();
        } catch (...) {
            setLastErrorMessage(localizedString(StringTable::App, "保存工程失败：%1",
                                                {describeFailure(std::current_exception())}));
            return false;
        }
    }
    return persistDocument();
}

bool AppState::canRelaunchApplication() const {
    return ProcessLauncher::isLaunchableExecutable(processLauncher_->executablePath());
}

AppState::RelaunchOutcome AppState::relaunchApplication() {
    if (!saveBeforeRelaunch()) return RelaunchOutcome::notSaved;
    // Checked again right before the launch: the file may have gone while
    // capture and the save were waited for.
    const QString program = processLauncher_->executablePath();
    if (!ProcessLauncher::isLaunchableExecutable(program) ||
        !processLauncher_->startDetached(program, {QString::fromLatin1(kRelaunchedMarkerArgument)})) {
        setLastErrorMessage(cannotRelaunchMessage());
        return RelaunchOutcome::notLaunched;
    }
    // The normal quit: the quit check and the save-on-terminate observer still
    // run; the new instance waits for this one's lock.
    shell_->quit();
    return RelaunchOutcome::launched;
}

}  // namespace veltrana

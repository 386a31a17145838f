// Recording: starting, pausing and finishing a recording, the test that keeps
// clicks on our own windows out, capture errors, the hand-over of each
// captured click to the pipeline that makes it a step (Runs/CapturedStepPipeline),
// and the serial model rewrites of the texts of recorded steps.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/FloatingHUDController.h"
#include "App/PermissionManager.h"
#include "App/Runs/CapturedStepPipeline.h"
#include "App/Runs/StageGuards.h"
#include "App/StepRenderCache.h"
#include "CaptureEngine/AccessibilityInspector.h"
#include "CaptureEngine/CaptureCoordinator.h"
#include "CaptureEngine/EventTapError.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "CaptureEngine/ScreenGrabError.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "Models/Localization.h"
#include "Models/UnicodeText.h"
#include "Platform/Application/ApplicationShell.h"
#include "PrivacyEngine/TextScanner.h"

#include <QPointer>
#include <QPromise>

#include <utility>

namespace veltrana {

namespace {

// The user's text for a failed capture or start.
QString describeCaptureFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ScreenGrabError& error) {
        return error.localizedDescription();
    } catch (const EventTapError& error) {
        return error.localizedDescription();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString();
    }
}

}  // namespace

// ---- Start-up pieces ------------------------------------------------------------------

void AppState::startGlobalHotkeys() {
    const QPointer<AppState> self(this);
    globalHotkeyMonitor_->start([self](GlobalHotkeyAction action) {
        if (!self) return;
        switch (action) {
            case GlobalHotkeyAction::togglePause:
                // Pausing means nothing while idle.
                if (self->recordingState_ != RecordingState::idle) self->togglePause();
                break;
            case GlobalHotkeyAction::toggleRecording:
                self->toggleRecording();
                break;
        }
    });
}

void AppState::prewarmTextScanner() {
    // Runs in the background; nothing waits for it.
    textScanner_->prewarm();
}

const AccessibilityInspector& AppState::windowInspector() const {
    return *windowInspector_;
}

// ---- Observed field -------------------------------------------------------------------

void AppState::setIsStartingRecording(bool value) {
    if (isStartingRecording_ == value) return;
    isStartingRecording_ = value;
    emit isStartingRecordingChanged();
}

// ---- Recording control ----------------------------------------------------------------

void AppState::toggleRecording() {
    if (recordingState_ != RecordingState::idle) {
        stopRecording();
        return;
    }
    if (isRestartingForLanguage_) return;
    // A second press while a start waits for its permission check changes nothing.
    if (isStartingRecording_) return;
    if (isLoadingProject_) return refuseRecordingWhileLoading();
    startRecording();
}

// The document being recorded into would be replaced when the project being
// opened is installed, and every click after that would be dropped: a start
// waits for the open to end.
void AppState::refuseRecordingWhileLoading() {
    setStatusBanner(localizedString(StringTable::App, "正在打开工程，打开完成后再开始录制"));
}

QFuture<void> AppState::startRecording() {
    if (isStartingRecording_) return QtFuture::makeReadyFuture();
    // Raised before the wait, so two starts in one turn cannot both go on.
    setIsStartingRecording(true);
    // The first capture's scan should not wait for the recogniser's engines.
    prewarmTextScanner();
    refreshLocalModelAvailability();

    auto done = std::make_shared<QPromise<void>>();
    done->start();
    const QFuture<void> result = done->future();
    guarded(permissions_->checkLivePermissionStatus())
        .whenFinished(this, [this, done](const QFuture<bool>& check) {
            const auto end = [&] {
                setIsStartingRecording(false);
                done->finish();
            };
            try {
                const bool granted = resultOr(check, false);
                if (isRestartingForLanguage_) return end();
                if (granted && isLoadingProject_) {
                    refuseRecordingWhileLoading();
                    return end();
                }
                if (!granted) {
                    setShowPermissionSheet(true);
                    showMainWindow();
                    return end();
                }
                setLastErrorMessage(std::nullopt);
                if (!documentStore_) {
                    try {
                        setDocumentStore(DocumentStore(document_.id, projectLibrary_.rootURL()));
                        if (documentAwaitingFolder_ == document_.id) documentAwaitingFolder_.reset();
                    } catch (...) {
                        // The recording goes on; every step then reports its unsaved screenshot.
                        setDocumentStore(std::nullopt);
                    }
                }
                const QUuid recordingDocumentID = document_.id;
                // Clicks and errors belong to this document as it is now: a
                // reopened or duplicated project keeps its ids but is not it.
                const OpenDocumentMark recordingMark = openDocumentMark();
                hudController_->show(*this);
                const QPointer<AppState> self(this);
                try {
                    captureCoordinator_->startCapture(
                        [self](QPointF point) {
                            return self ? self->shouldIgnoreCapturePoint(point) : false;
                        },
                        [self, recordingDocumentID,
                         recordingMark](const CapturedStepPayload& payload) -> QFuture<void> {
                            if (!self || !self->isStillOpen(recordingMark))
                                return QtFuture::makeReadyFuture();
                            return self->handleCapturedStep(payload, recordingDocumentID);
                        },
                        [self, recordingDocumentID, recordingMark](std::exception_ptr error) {
                            if (self && self->isStillOpen(recordingMark))
                                self->handleCaptureError(error, recordingDocumentID);
                        });
                } catch (...) {
                    if (hudController_->hasPanel()) hudController_->hide();
                    setRecordingState(RecordingState::idle);
                    setLastErrorMessage(describeCaptureFailure(std::current_exception()));
                    return end();
                }
                beginRecording();
            } catch (const std::exception& error) {
                qWarning("Recording: the start failed: %s", error.what());
            } catch (...) {
                qWarning("Recording: the start failed");
            }
            end();
        });
    return result;
}

void AppState::beginRecording() {
    forgetStepsAppendedByRecording();
    recordedStepTimes_.clear();
    recordingEntrySerial_.reset();
    failedScanCount_ = 0;
    chromiumHintShown_ = false;
    setRecordingState(RecordingState::recording);
    globalHotkeyMonitor_->setPauseHotkeyEnabled(true);
    setLastCapturedFeedback(localizedString(StringTable::App, "点击任意软件自动生成步骤"));
    setStatusBanner(
        localizedString(StringTable::App, "正在记录点击 · 随时按 Ctrl+Shift+R 完成，Ctrl+Shift+P 暂停"));
    if (hideMainWindowWhileRecording_) shell_->hideApplication();
}

void AppState::stopRecording() {
    captureCoordinator_->stopCapture();
    if (hudController_->hasPanel()) hudController_->hide();
    setRecordingState(RecordingState::idle);
    globalHotkeyMonitor_->setPauseHotkeyEnabled(false);
    schedulePersist();
    refreshProjectLibrary();
    showMainWindow();
    if (!document_.steps.empty()) {
        if (!selectedStepID_) setSelectedStepID(document_.steps.front().id);
        setStatusBanner(localizedCountString(StringTable::App, "录制完成，共捕获 %1 个步骤",
                                             static_cast<int>(document_.steps.size()),
                                             {QString::number(document_.steps.size())}));
    } else {
        setStatusBanner(std::nullopt);
    }
}

void AppState::togglePause() {
    switch (recordingState_) {
        case RecordingState::idle:
            return;
        case RecordingState::recording:
            captureCoordinator_->setPaused(true);
            setRecordingState(RecordingState::paused);
            setStatusBanner(localizedString(StringTable::App, "已暂停记录"));
            return;
        case RecordingState::paused:
            captureCoordinator_->setPaused(false);
            setRecordingState(RecordingState::recording);
            setStatusBanner(localizedString(StringTable::App, "已继续记录点击"));
            return;
    }
}

bool AppState::shouldIgnoreCapturePoint(QPointF point) const {
    // Window frames are already in global top-left coordinates here.
    if (const auto frame = hudController_->visibleFrame()) {
        if (QRectF(*frame).adjusted(-6, -6, 6, 6).contains(point)) return true;
    }
    const AccessibilityInspector& inspector = windowInspector();
    return inspector.isTopmostWindowOwned(inspector.ownPID(), std::nullopt, point);
}

void AppState::handleCaptureError(std::exception_ptr error, QUuid recordingDocumentID) {
    if (document_.id != recordingDocumentID) return;
    setLastErrorMessage(describeCaptureFailure(error));
}

// A recording adds its steps to one undo entry for as long as that entry is
// the newest thing that happened. Once the user recorded another entry (an
// edit) or undid one, the next recorded step opens a new entry, so an undo
// takes back only the steps since, and never what was there before them.
void AppState::recordRecordingEntry() {
    if (recordingEntrySerial_ && undoHistory_.newestUndoSerial() == recordingEntrySerial_ &&
        !undoHistory_.canRedo())
        return;
    pushUndoSnapshot();
    recordingEntrySerial_ = undoHistory_.newestUndoSerial();
}

std::optional<QDateTime> AppState::recordedStepTime(QUuid stepID) const {
    const auto exact = recordedStepTimes_.find(stepID);
    return exact != recordedStepTimes_.end() ? std::optional<QDateTime>(exact->second) : std::nullopt;
}

// ---- Captured-step pipeline -------------------------------------------------------------

QFuture<void> AppState::handleCapturedStep(const CapturedStepPayload& payload, QUuid recordingDocumentID) {
    if (document_.id != recordingDocumentID) return QtFuture::makeReadyFuture();
    // A Chromium program started without its accessibility switch names no
    // control: said once per recording, while it runs.
    if (payload.chromiumAccessibilityOff && !chromiumHintShown_ && recordingState_ != RecordingState::idle) {
        chromiumHintShown_ = true;
        setStatusBanner(localizedString(
            StringTable::App,
            "Chromium 及基于它的程序（如 Electron 应用）默认不公开控件名称：请用 --force-renderer-accessibility 参数重新启动它，步骤才能写出所点的控件"));
    }
    if (!capturedStepPipeline_) capturedStepPipeline_ = std::make_shared<CapturedStepPipeline>(runHost());
    return capturedStepPipeline_->handle(payload);
}

// ---- Serial rewrites of recorded steps' texts -------------------------------------------

void AppState::queueStepCopyRefinementIfModel(QUuid stepID, const OpenDocumentMark& mark,
                                              const ClickContext& context, CopyTone tone,
                                              CopyLanguage language, const GeneratedStepCopy& templateCopy) {
    if (isLocalModelAnswerCurrent()) {
        if (isLocalModelAvailable_)
            queueStepCopyRefinement(stepID, mark, context, tone, language, templateCopy);
        return;
    }
    // The answer is still out: wait for it, keeping the order of the steps.
    pendingRefinements_.push_back({stepID, mark, context, tone, language, templateCopy});
    if (localModelAnsweredAsk_ == localModelAskGeneration_) refreshLocalModelAvailability();
}

void AppState::queueStepCopyRefinement(QUuid stepID, const OpenDocumentMark& mark,
                                       const ClickContext& context, CopyTone tone, CopyLanguage language,
                                       const GeneratedStepCopy& templateCopy) {
    const AppTaskHandle previous = copyRefinementTail_;
    auto task = std::make_shared<AppTask>();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    task->completion = done->future();
    const QFuture<void> after =
        previous && previous->completion.isValid() ? previous->completion : QtFuture::makeReadyFuture();
    // Each rewrite starts when the one before it has ended, and none is cancelled.
    guarded(after).whenFinished(this, [this, done, stepID, mark, context, tone, language,
                                       templateCopy](const QFuture<void>&) {
        const auto end = [done] { done->finish(); };
        guardedStage(
            [&] {
                // The answer belongs to the step in the document it was recorded
                // into: a duplicated project keeps its steps' ids.
                const auto index = stepIndex(stepID);
                if (!isStillOpen(mark) || !index) return end();
                const QFuture<GeneratedStepCopy> answer =
                    copyProvider_->generate(context, document_.steps[*index].index, tone, language);
                guarded(answer).whenFinished(this, [this, end, stepID, mark, templateCopy](
                                                       const QFuture<GeneratedStepCopy>& finished) {
                    guardedStage(
                        [&] {
                            const GeneratedStepCopy copy = resultOr(finished, GeneratedStepCopy{});
                            if (copy.engine != CopyEngineKind::appleFoundationModels) return end();
                            const auto at = stepIndex(stepID);
                            if (!isStillOpen(mark) || !at) return end();
                            const TutorialStep& step = document_.steps[*at];
                            if (step.title != templateCopy.title || step.detail != templateCopy.detail)
                                return end();
                            // No undo step, no time stamp, no render: only the texts change.
                            const auto rewrite = [&](TutorialStep& s, bool) {
                                if (s.title != templateCopy.title || s.detail != templateCopy.detail)
                                    return false;
                                s.title = copy.title;
                                s.detail = copy.detail;
                                return true;
                            };
                            modifyDocument(
                                [&](TutorialDocument& document) { rewrite(document.steps[*at], true); });
                            // The history's states that still show the
                            // template texts get the rewrite too: undoing
                            // an edit made meanwhile must not bring them back.
                            applyToHistoryEntries(stepID, rewrite, [](std::uint64_t, bool) { return true; });
                            schedulePersist();
                            end();
                        },
                        end);
                });
            },
            end);
    });
    setCopyRefinementTail(std::move(task));
}

}  // namespace veltrana

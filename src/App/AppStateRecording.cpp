// Recording: starting, pausing and finishing a recording, the test that keeps
// clicks on our own windows out, capture errors, the pipeline that turns each
// captured click into a step, and the serial model rewrites of the texts of
// recorded steps.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/DownscaledImage.h"
#include "App/FloatingHUDController.h"
#include "App/PermissionManager.h"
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
#include "RenderEngine/SmartButtonContourDetector.h"

#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <utility>

namespace veltrana {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The HUD line after a capture: "✓ " and the step's title, which comes from
// another application's names. The title is bidi-isolated, so a direction
// override inside it cannot reorder the mark or what follows.
QString capturedFeedback(const QString& title) {
    return QStringLiteral("✓ ") + bidiIsolated(title);
}

double secondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// The value of a finished future; `fallback` when it was cancelled, failed
// or holds none.
template <typename T>
T resultOr(const QFuture<T>& future, T fallback) {
    try {
        if (future.isCanceled() || future.resultCount() == 0) return fallback;
        return future.result();
    } catch (...) {
        return fallback;
    }
}

// Runs one stage of a captured step; whatever it throws ends the step
// through `fail`, so the recording never stalls on it.
template <typename Body, typename Fail>
void guardedStage(Body&& body, Fail&& fail) {
    try {
        body();
    } catch (const std::exception& error) {
        qWarning("Recording: a step failed: %s", error.what());
        fail();
    } catch (...) {
        qWarning("Recording: a step failed");
        fail();
    }
}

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

// Recorded times are kept in whole seconds, as the manifest stores them.
QDateTime wholeSeconds(const QDateTime& time) {
    const qint64 msecs = time.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs - ((msecs % 1000) + 1000) % 1000, Qt::UTC);
}

// A double click this soon after a click (in milliseconds) rewrites that click's step.
constexpr qint64 kDoubleClickMergeWindow = 1200;
// Screenshots longer than this get a smaller copy for the editor.
constexpr int kInteractiveLongerSide = 1440;

struct ScanOutcome {
    std::vector<RedactionRegion> regions;
    bool failed = false;
    double seconds = 0;
};

struct ContourOutcome {
    std::optional<NormalizedRect> rect;
    double seconds = 0;
};

struct WriteOutcome {
    bool written = false;
    std::optional<QImage> interactive;
    double seconds = 0;
};

}  // namespace

// One captured click on its way to becoming a step.
struct AppState::CapturedStepRun {
    CapturedStepPayload payload;
    // The document the step is recorded into, as it was when the click came in.
    OpenDocumentMark mark;
    std::optional<DocumentStore> store;
    CopyTone tone = CopyTone::sop;
    CopyLanguage language = CopyLanguage::en;
    SteadyClock::time_point startedAt = SteadyClock::now();
    QPromise<void> done;
    bool ended = false;

    // The new step.
    QUuid stepID;
    QString imageFileName;
    std::vector<RedactionRegion> redactions;
    bool scanFailed = false;
    std::optional<NormalizedRect> contour;
    GeneratedStepCopy copy;
    int pendingParts = 0;
    CapturedStepTimings timings;
};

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
    whenFinished(this, permissions_->checkLivePermissionStatus(), [this, done](const QFuture<bool>& check) {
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
                    [self](QPointF point) { return self ? self->shouldIgnoreCapturePoint(point) : false; },
                    [self, recordingDocumentID,
                     recordingMark](const CapturedStepPayload& payload) -> QFuture<void> {
                        if (!self || !self->isStillOpen(recordingMark)) return QtFuture::makeReadyFuture();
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

// ---- Captured-step pipeline -------------------------------------------------------------

QFuture<void> AppState::handleCapturedStep(const CapturedStepPayload& payload, QUuid recordingDocumentID) {
    if (document_.id != recordingDocumentID) return QtFuture::makeReadyFuture();

    auto run = std::make_shared<CapturedStepRun>();
    run->done.start();
    const QFuture<void> result = run->done.future();
    run->payload = payload;
    run->mark = openDocumentMark();
    run->store = documentStore_;
    run->tone = document_.tone;
    run->language = document_.language;
    setIsProcessingStep(true);

    try {
        bool merge = false;
        if (payload.context.actionKind == ClickActionKind::doubleClick && !document_.steps.empty()) {
            const TutorialStep& last = document_.steps.back();
            const auto exact = recordedStepTimes_.find(last.id);
            const QDateTime lastTime = exact != recordedStepTimes_.end() ? exact->second : last.timestamp;
            merge = lastTime.msecsTo(payload.timestamp) <= kDoubleClickMergeWindow &&
                    payload.context.appName == last.clickContext.appName &&
                    last.clickContext.actionKind == ClickActionKind::leftClick;
        }
        if (merge)
            mergeDoubleClick(run);
        else
            captureNewStep(run);
    } catch (const std::exception& error) {
        qWarning("Recording: a captured step failed: %s", error.what());
        finishCapturedStep(run);
    } catch (...) {
        finishCapturedStep(run);
    }
    return result;
}

void AppState::finishCapturedStep(const std::shared_ptr<CapturedStepRun>& run) {
    setIsProcessingStep(false);
    if (run->ended) return;
    run->ended = true;
    run->done.finish();
}

void AppState::mergeDoubleClick(const std::shared_ptr<CapturedStepRun>& run) {
    const TutorialStep& last = document_.steps.back();
    const QUuid stepID = last.id;
    ClickContext context = last.clickContext;
    context.actionKind = ClickActionKind::doubleClick;
    const QFuture<GeneratedStepCopy> copy =
        copyProvider_->generateTemplateCopy(context, last.index, run->tone, run->language);
    whenFinished(this, copy, [this, run, stepID, context](const QFuture<GeneratedStepCopy>& answer) {
        guardedStage(
            [&] {
                const GeneratedStepCopy texts = resultOr(answer, GeneratedStepCopy{});
                if (!isStillOpen(run->mark) || !stepIndex(stepID)) return finishCapturedStep(run);
                recordRecordingEntry();
                modifyDocument([&](TutorialDocument& document) {
                    for (TutorialStep& step : document.steps) {
                        if (step.id != stepID) continue;
                        step.clickContext.actionKind = ClickActionKind::doubleClick;
                        step.title = texts.title;
                        step.detail = texts.detail;
                        break;
                    }
                });
                setLastCapturedFeedback(capturedFeedback(texts.title));
                setLastCapturePulseID(QUuid::createUuid());
                schedulePersist();
                queueStepCopyRefinementIfModel(stepID, run->mark, context, run->tone, run->language, texts);
                finishCapturedStep(run);
            },
            [&] { finishCapturedStep(run); });
    });
}

void AppState::captureNewStep(const std::shared_ptr<CapturedStepRun>& run) {
    const CapturedStepPayload& payload = run->payload;
    run->stepID = QUuid::createUuid();
    run->imageFileName = run->stepID.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    if (payload.context.secureFieldRect) {
        RedactionRegion password;
        password.id = QUuid::createUuid();
        password.rect = *payload.context.secureFieldRect;
        password.category = RedactionCategory::passwordField;
        password.style = RedactionStyle::solidBlock;
        password.isEnabled = true;
        run->redactions.push_back(std::move(password));
    }

    // The scan, the contour fit and the template texts do not depend on each
    // other: they run at once, and the step goes on when all three are in.
    const auto partDone = [this, run] {
        if (--run->pendingParts > 0) return;
        guardedStage(
            [&] {
                if (!isStillOpen(run->mark)) return finishCapturedStep(run);
                writeCapturedScreenshot(run);
            },
            [&] { finishCapturedStep(run); });
    };
    run->pendingParts = 1;  // the template texts
    if (autoPrivacyRedactionEnabled_) {
        ++run->pendingParts;
        const QFuture<ScanOutcome> scan = QtConcurrent::run(
            QThreadPool::globalInstance(), [scanner = *textScanner_, image = payload.image] {
                ScanOutcome outcome;
                const auto start = SteadyClock::now();
                try {
                    outcome.regions = scanner.sensitiveRegions(image, std::nullopt);
                } catch (...) {
                    // Counted and reported: this screenshot got no automatic redaction.
                    outcome.failed = true;
                }
                outcome.seconds = secondsSince(start);
                return outcome;
            });
        whenFinished(this, scan, [run, partDone](const QFuture<ScanOutcome>& finished) {
            ScanOutcome failed;
            failed.failed = true;
            const ScanOutcome outcome = resultOr(finished, failed);
            run->scanFailed = outcome.failed;
            run->timings.scan = outcome.seconds;
            for (const RedactionRegion& region : outcome.regions) run->redactions.push_back(region);
            partDone();
        });
    }
    if (payload.context.elementRect) {
        run->contour = payload.context.elementRect;
    } else if (payload.clickPoint) {
        ++run->pendingParts;
        const QFuture<ContourOutcome> contour = QtConcurrent::run(
            QThreadPool::globalInstance(),
            [detector = *contourDetector_, image = payload.image, click = *payload.clickPoint] {
                ContourOutcome outcome;
                const auto start = SteadyClock::now();
                try {
                    outcome.rect = detector.detectByColourFill(image, click);
                    if (!outcome.rect) outcome.rect = detector.detectByRecognizedText(image, click);
                } catch (...) {
                    // No contour: the ring and the zoom callout stand in.
                    outcome.rect.reset();
                }
                outcome.seconds = secondsSince(start);
                return outcome;
            });
        whenFinished(this, contour, [run, partDone](const QFuture<ContourOutcome>& finished) {
            const ContourOutcome outcome = resultOr(finished, ContourOutcome{});
            run->contour = outcome.rect;
            run->timings.contour = outcome.seconds;
            partDone();
        });
    }
    const QFuture<GeneratedStepCopy> copy = copyProvider_->generateTemplateCopy(
        payload.context, static_cast<std::int64_t>(document_.steps.size()) + 1, run->tone, run->language);
    whenFinished(this, copy, [run, partDone](const QFuture<GeneratedStepCopy>& finished) {
        run->copy = resultOr(finished, GeneratedStepCopy{});
        run->timings.templates = secondsSince(run->startedAt);
        partDone();
    });
}

void AppState::writeCapturedScreenshot(const std::shared_ptr<CapturedStepRun>& run) {
    const QFuture<WriteOutcome> write =
        QtConcurrent::run(QThreadPool::globalInstance(),
                          [image = run->payload.image, store = run->store, fileName = run->imageFileName] {
                              WriteOutcome outcome;
                              const auto start = SteadyClock::now();
                              try {
                                  if (std::max(image.width(), image.height()) > kInteractiveLongerSide)
                                      outcome.interactive = downscaledImage(image, kInteractiveLongerSide);
                              } catch (...) {
                                  outcome.interactive.reset();
                              }
                              if (store) {
                                  try {
                                      store->writeImage(image, fileName);
                                      outcome.written = true;
                                  } catch (...) {
                                      // Reported by the step: its screenshot stays in memory.
                                  }
                              }
                              outcome.seconds = secondsSince(start);
                              return outcome;
                          });
    whenFinished(this, write, [this, run](const QFuture<WriteOutcome>& finished) {
        guardedStage(
            [&] {
                const WriteOutcome outcome = resultOr(finished, WriteOutcome{});
                run->timings.write = outcome.seconds;
                if (!isStillOpen(run->mark)) return finishCapturedStep(run);
                appendCapturedStep(run, outcome.written, outcome.interactive);
            },
            [&] { finishCapturedStep(run); });
    });
}

void AppState::appendCapturedStep(const std::shared_ptr<CapturedStepRun>& run, bool written,
                                  std::optional<QImage> interactive) {
    const CapturedStepPayload& payload = run->payload;
    const std::int64_t stepNumber = static_cast<std::int64_t>(document_.steps.size()) + 1;

    if (run->scanFailed) {
        ++failedScanCount_;
        setLastErrorMessage(
            localizedCountString(StringTable::App, "有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码",
                                 static_cast<int>(failedScanCount_), {QString::number(failedScanCount_)}));
    }
    if (!written) {
        renderCache_->markImageUnpersisted(run->stepID);
        setLastErrorMessage(localizedString(StringTable::App, "第 %1 步截图保存到磁盘失败，请检查磁盘空间。",
                                            {QString::number(stepNumber)}));
    }

    TutorialStep step;
    step.id = run->stepID;
    step.index = stepNumber;
    step.timestamp = wholeSeconds(payload.timestamp);
    step.title = run->copy.title;
    step.detail = run->copy.detail;
    step.imageFileName = run->imageFileName;
    step.imagePixelWidth = payload.image.width();
    step.imagePixelHeight = payload.image.height();
    step.clickPoint = payload.clickPoint;
    step.clickContext = payload.context;
    step.annotation = StepAnnotationConfig{};
    step.annotation.detectedElementRect = run->contour;
    step.annotation.showZoomCallout =
        !run->contour || (run->contour->width < 0.3 && run->contour->height < 0.09);
    step.redactions = run->redactions;

    renderCache_->storeRawImage(payload.image, step.id, interactive);
    // One undo step takes back the steps this recording added since its
    // latest entry.
    recordRecordingEntry();
    modifyDocument([&](TutorialDocument& document) {
        document.steps.push_back(step);
        if (TutorialDocument::isUntitledTitle(document.title))
            document.title = localizedString(StringTable::App, "%1 操作图文教程", {payload.context.appName});
        document.reindexSteps();
        document.updatedAt = documentTimestampNow();
    });
    noteStepAppendedByRecording(step.id);
    recordedStepTimes_[step.id] = payload.timestamp;

    if (recordingState_ != RecordingState::idle || !selectedStepID_) setSelectedStepID(step.id);
    if (const auto index = stepIndex(step.id)) renderCache_->stepDidChange(document_.steps[*index], false);

    QString feedback = capturedFeedback(step.title);
    if (!step.redactions.empty())
        feedback +=
            localizedString(StringTable::App, " · 已打码 %1 处", {QString::number(step.redactions.size())});
    setLastCapturedFeedback(feedback);
    setLastCapturePulseID(QUuid::createUuid());
    schedulePersist();
    queueStepCopyRefinementIfModel(step.id, run->mark, payload.context, run->tone, run->language, run->copy);

    run->timings.total = secondsSince(run->startedAt);
    if (capturedStepTimingsObserver) capturedStepTimingsObserver(run->timings);
    finishCapturedStep(run);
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
    whenFinished(
        this, after, [this, done, stepID, mark, context, tone, language, templateCopy](const QFuture<void>&) {
            const auto end = [done] { done->finish(); };
            guardedStage(
                [&] {
                    // The answer belongs to the step in the document it was recorded
                    // into: a duplicated project keeps its steps' ids.
                    const auto index = stepIndex(stepID);
                    if (!isStillOpen(mark) || !index) return end();
                    const QFuture<GeneratedStepCopy> answer =
                        copyProvider_->generate(context, document_.steps[*index].index, tone, language);
                    whenFinished(
                        this, answer,
                        [this, end, stepID, mark, templateCopy](const QFuture<GeneratedStepCopy>& finished) {
                            guardedStage(
                                [&] {
                                    const GeneratedStepCopy copy = resultOr(finished, GeneratedStepCopy{});
                                    if (copy.engine != CopyEngineKind::appleFoundationModels) return end();
                                    const auto at = stepIndex(stepID);
                                    if (!isStillOpen(mark) || !at) return end();
                                    const TutorialStep& step = document_.steps[*at];
                                    if (step.title != templateCopy.title ||
                                        step.detail != templateCopy.detail)
                                        return end();
                                    // No undo step, no time stamp, no render: only the texts change.
                                    const auto rewrite = [&](TutorialStep& s, bool) {
                                        if (s.title != templateCopy.title || s.detail != templateCopy.detail)
                                            return false;
                                        s.title = copy.title;
                                        s.detail = copy.detail;
                                        return true;
                                    };
                                    modifyDocument([&](TutorialDocument& document) {
                                        rewrite(document.steps[*at], true);
                                    });
                                    // The history's states that still show the
                                    // template texts get the rewrite too: undoing
                                    // an edit made meanwhile must not bring them back.
                                    applyToHistoryEntries(stepID, rewrite,
                                                          [](std::uint64_t, bool) { return true; });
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

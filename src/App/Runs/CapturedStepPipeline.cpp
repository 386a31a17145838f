/*
 * Carries a captured click through asynchronous stages that share one Capture, kept alive by the
 * callbacks that hold it. handle() notes the document mark, store, tone and language, then chooses
 * between mergeDoubleClick() and a new step. A new step passes through captureNewStep(),
 * writeScreenshot() and append() in that order. Pool jobs work on copies and return outcome
 * structs, which callbacks given the state as context move on. After each wait the mark is checked
 * again before the document is changed, and finish() completes the future.
 */
#include "App/Runs/CapturedStepPipeline.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/DownscaledImage.h"
#include "App/Runs/StageGuards.h"
#include "App/StepRenderCache.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "Models/Localization.h"
#include "Models/UnicodeText.h"
#include "PrivacyEngine/TextScanner.h"
#include "RenderEngine/SmartButtonContourDetector.h"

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

// Recorded times are kept in whole seconds, as the manifest stores them.
QDateTime wholeSeconds(const QDateTime& time) {
    // The remainder is made non-negative before it is subtracted, so times before 1970 also round
    // down: 1234 becomes 1000, and -1500 has remainder 500 and becomes -2000.
    const qint64 msecs = time.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs - ((msecs % 1000) + 1000) % 1000, Qt::UTC);
}

// A double click this soon after a click (in milliseconds) rewrites that click's step.
constexpr qint64 kDoubleClickMergeWindow = 1200;
// Screenshots longer than this get a smaller copy for the editor.
constexpr int kInteractiveLongerSide = 1440;

struct ScanOutcome {
    std::vector<RedactionRegion> regions;
    // Tells a scan that threw from one that found nothing, since both leave the regions empty.
    bool failed = false;
    double seconds = 0;
};

struct ContourOutcome {
    // Empty when neither detector found a shape or when one of them threw.
    std::optional<NormalizedRect> rect;
    double seconds = 0;
};

struct WriteOutcome {
    bool written = false;
    // Set when the screenshot exceeds kInteractiveLongerSide and scaling worked; otherwise
    // append() passes an empty value on to the cache.
    std::optional<QImage> interactive;
    double seconds = 0;
};

}  // namespace

struct CapturedStepPipeline::Capture {
    CapturedStepPayload payload;
    // The document the step is recorded into, as it was when the click came in.
    RunHost::OpenDocumentMark mark;
    // Taken together with the mark, so a document opened during the stages does not redirect the
    // screenshot into its own store.
    std::optional<DocumentStore> store;
    CopyTone tone = CopyTone::sop;
    CopyLanguage language = CopyLanguage::en;
    SteadyClock::time_point startedAt = SteadyClock::now();
    QPromise<void> done;
    // Lets finish() be called twice, for example by an error path after the stage has already
    // ended, without finishing the promise again.
    bool ended = false;

    // The new step.
    QUuid stepID;
    QString imageFileName;
    std::vector<RedactionRegion> redactions;
    bool scanFailed = false;
    std::optional<NormalizedRect> contour;
    GeneratedStepCopy copy;
    // A plain int, not an atomic: captureNewStep() raises it, and the callbacks that lower it are
    // given the state as their context, not the pool.
    int pendingParts = 0;
    AppState::CapturedStepTimings timings;
};

QFuture<void> CapturedStepPipeline::handle(const CapturedStepPayload& payload) {
    auto run = std::make_shared<Capture>();
    run->done.start();
    const QFuture<void> result = run->done.future();
    run->payload = payload;
    run->mark = host_.openDocumentMark();
    run->store = state_.documentStore();
    run->tone = state_.document().tone;
    run->language = state_.document().language;
    state_.setIsProcessingStep(true);

    // Covers the synchronous part. Document changes made later, in callbacks, run outside this try
    // and have guardedStage() instead.
    try {
        bool merge = false;
        if (payload.context.actionKind == ClickActionKind::doubleClick && !state_.document().steps.empty()) {
            const TutorialStep& last = state_.document().steps.back();
            // The exact recorded time is preferred because the step's own timestamp is cut to
            // whole seconds. A click at 10.900 s is stored as 10.000 s; a double click at 11.500 s
            // is 600 ms after the real time and merges, but would be 1500 ms after the stored one
            // and miss the 1200 ms window.
            const QDateTime lastTime = host_.recordedStepTime(last.id).value_or(last.timestamp);
            // The previous step must still be a left click in the same application. Once merged it
            // is a double click, so another quick double click becomes a step of its own.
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
        finish(run);
    } catch (...) {
        finish(run);
    }
    return result;
}

void CapturedStepPipeline::finish(const std::shared_ptr<Capture>& run) {
    // Cleared before the promise finishes, so code waiting on the future finds the flag already
    // down.
    state_.setIsProcessingStep(false);
    if (run->ended) return;
    run->ended = true;
    run->done.finish();
}

// Keeps the first click's screenshot, annotations and time, and replaces its action kind, title
// and detail. The image that came with the double click is not used.
void CapturedStepPipeline::mergeDoubleClick(const std::shared_ptr<Capture>& run) {
    const TutorialStep& last = state_.document().steps.back();
    // The id and context are copied because the callback runs later, when the reference into the
    // document may no longer be valid.
    const QUuid stepID = last.id;
    ClickContext context = last.clickContext;
    context.actionKind = ClickActionKind::doubleClick;
    const QFuture<GeneratedStepCopy> copy =
        state_.copyProvider().generateTemplateCopy(context, last.index, run->tone, run->language);
    guarded(copy).whenFinished(
        &state_, [this, run, stepID, context](const QFuture<GeneratedStepCopy>& answer) {
            guardedStage(
                [&] {
                    const GeneratedStepCopy texts = resultOr(answer, GeneratedStepCopy{});
                    // The step may have been deleted while the texts were being made, even though
                    // the same document is still open.
                    if (!host_.isStillOpen(run->mark) || !state_.stepIndex(stepID)) return finish(run);
                    // Recorded ahead of the modification, so that undo can return to the step as
                    // it was before the merge.
                    host_.recordRecordingEntry();
                    state_.modifyDocument([&](TutorialDocument& document) {
                        for (TutorialStep& step : document.steps) {
                            if (step.id != stepID) continue;
                            step.clickContext.actionKind = ClickActionKind::doubleClick;
                            step.title = texts.title;
                            step.detail = texts.detail;
                            break;
                        }
                    });
                    state_.setLastCapturedFeedback(capturedFeedback(texts.title));
                    // A fresh id differs from the last one even when two captures produce the same
                    // feedback text.
                    state_.setLastCapturePulseID(QUuid::createUuid());
                    state_.schedulePersist();
                    host_.queueStepCopyRefinementIfModel(stepID, run->mark, context, run->tone, run->language,
                                                         texts);
                    finish(run);
                },
                [&] { finish(run); });
        });
}

void CapturedStepPipeline::captureNewStep(const std::shared_ptr<Capture>& run) {
    const CapturedStepPayload& payload = run->payload;
    // The id is made before the step exists because the screenshot's file name is derived from it
    // and the file is written before append() runs.
    run->stepID = QUuid::createUuid();
    run->imageFileName = run->stepID.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    // A password field known from the click context is covered whether or not automatic redaction
    // is on, and does not depend on the scan succeeding.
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
                // Checked before the write is started, so a click whose document was replaced
                // during the first stage stores no screenshot.
                if (!host_.isStillOpen(run->mark)) return finish(run);
                writeScreenshot(run);
            },
            [&] { finish(run); });
    };
    // Counted before the other parts are started, so the total cannot reach zero while parts are
    // still being added. With both a scan and a contour fit it rises to 3; with neither, the texts
    // alone release the step.
    run->pendingParts = 1;  // the template texts
    if (state_.autoPrivacyRedactionEnabled()) {
        ++run->pendingParts;
        const QFuture<ScanOutcome> scan = QtConcurrent::run(
            QThreadPool::globalInstance(), [scanner = state_.textScanner(), image = payload.image] {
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
        guarded(scan).whenFinished(&state_, [run, partDone](const QFuture<ScanOutcome>& finished) {
            // A future that ends without a result must count as a failed scan; a default
            // ScanOutcome would pass for a screenshot with nothing to hide.
            ScanOutcome failed;
            failed.failed = true;
            const ScanOutcome outcome = resultOr(finished, failed);
            run->scanFailed = outcome.failed;
            run->timings.scan = outcome.seconds;
            // Added to the list rather than assigned, since it may already hold the password
            // field.
            for (const RedactionRegion& region : outcome.regions) run->redactions.push_back(region);
            partDone();
        });
    }
    if (payload.context.elementRect) {
        // A recorded element frame is used as it is and no detector runs. With neither a frame nor
        // a click point the contour stays empty.
        run->contour = payload.context.elementRect;
    } else if (payload.clickPoint) {
        ++run->pendingParts;
        const QFuture<ContourOutcome> contour = QtConcurrent::run(
            QThreadPool::globalInstance(),
            [detector = state_.contourDetector(), image = payload.image, click = *payload.clickPoint] {
                ContourOutcome outcome;
                const auto start = SteadyClock::now();
                try {
                    outcome.rect = detector.detectByColourFill(image, click);
                    // Text recognition is tried only when the colour fill finds no shape.
                    if (!outcome.rect) outcome.rect = detector.detectByRecognizedText(image, click);
                } catch (...) {
                    // No contour: the ring and the zoom callout stand in.
                    outcome.rect.reset();
                }
                outcome.seconds = secondsSince(start);
                return outcome;
            });
        guarded(contour).whenFinished(&state_, [run, partDone](const QFuture<ContourOutcome>& finished) {
            const ContourOutcome outcome = resultOr(finished, ContourOutcome{});
            run->contour = outcome.rect;
            run->timings.contour = outcome.seconds;
            partDone();
        });
    }
    // The number is the one expected at this moment; append() works it out again from the step
    // count when the step is added.
    const QFuture<GeneratedStepCopy> copy = state_.copyProvider().generateTemplateCopy(
        payload.context, static_cast<std::int64_t>(state_.document().steps.size()) + 1, run->tone,
        run->language);
    guarded(copy).whenFinished(&state_, [run, partDone](const QFuture<GeneratedStepCopy>& finished) {
        run->copy = resultOr(finished, GeneratedStepCopy{});
        // Measured from the start of the capture, so unlike the scan and contour times it includes
        // any wait for the callback.
        run->timings.templates = secondsSince(run->startedAt);
        partDone();
    });
}

void CapturedStepPipeline::writeScreenshot(const std::shared_ptr<Capture>& run) {
    const QFuture<WriteOutcome> write =
        QtConcurrent::run(QThreadPool::globalInstance(),
                          [image = run->payload.image, store = run->store, fileName = run->imageFileName] {
                              WriteOutcome outcome;
                              const auto start = SteadyClock::now();
                              try {
                                  // The comparison is strict: a 2880 x 1800 screenshot gets a
                                  // smaller copy, a 1440 x 900 one does not. A failure here costs
                                  // just that copy, and the full image is still written below.
                                  if (std::max(image.width(), image.height()) > kInteractiveLongerSide)
                                      outcome.interactive = downscaledImage(image, kInteractiveLongerSide);
                              } catch (...) {
                                  outcome.interactive.reset();
                              }
                              // Without a store nothing is written and the flag stays false, so
                              // append() treats it like a failed save.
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
    guarded(write).whenFinished(&state_, [this, run](const QFuture<WriteOutcome>& finished) {
        guardedStage(
            [&] {
                const WriteOutcome outcome = resultOr(finished, WriteOutcome{});
                run->timings.write = outcome.seconds;
                if (!host_.isStillOpen(run->mark)) return finish(run);
                append(run, outcome.written, outcome.interactive);
            },
            [&] { finish(run); });
    });
}

// Turns the gathered parts into a step and adds it without waiting for another job. The contour,
// texts and redactions must all be in the Capture by now, which partDone ensures by counting them.
void CapturedStepPipeline::append(const std::shared_ptr<Capture>& run, bool written,
                                  std::optional<QImage> interactive) {
    const CapturedStepPayload& payload = run->payload;
    const std::int64_t stepNumber = static_cast<std::int64_t>(state_.document().steps.size()) + 1;

    if (run->scanFailed) {
        const std::int64_t failed = host_.countFailedScan();
        state_.setLastErrorMessage(
            localizedCountString(StringTable::App, "有 %1 个步骤的截图未能完成文字识别，这些步骤未自动打码",
                                 static_cast<int>(failed), {QString::number(failed)}));
    }
    if (!written) {
        // Tells the cache that this image has no file behind it. If the scan failed as well, the
        // message set here replaces the one about the scan.
        state_.renderCache().markImageUnpersisted(run->stepID);
        state_.setLastErrorMessage(localizedString(
            StringTable::App, "第 %1 步截图保存到磁盘失败，请检查磁盘空间。", {QString::number(stepNumber)}));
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
    // The zoom callout is for small or unknown targets. A contour of 0.25 by 0.05 gets one; 0.25
    // by 0.10 does not, because both limits must hold.
    step.annotation.showZoomCallout =
        !run->contour || (run->contour->width < 0.3 && run->contour->height < 0.09);
    step.redactions = run->redactions;

    // Handed over before the step enters the document, so that whatever redraws on that change can
    // already find the pixels.
    state_.renderCache().storeRawImage(payload.image, step.id, interactive);
    // One undo step takes back the steps this recording added since its
    // latest entry.
    host_.recordRecordingEntry();
    state_.modifyDocument([&](TutorialDocument& document) {
        document.steps.push_back(step);
        // Done in the same modification as the new step, so the title and the step change
        // together. A title that no longer counts as untitled is left alone.
        if (TutorialDocument::isUntitledTitle(document.title))
            document.title = localizedString(StringTable::App, "%1 操作图文教程", {payload.context.appName});
        document.reindexSteps();
        document.updatedAt = documentTimestampNow();
    });
    state_.noteStepAppendedByRecording(step.id);
    // Keeps the time with its milliseconds beside the rounded timestamp; handle() reads it to
    // judge a following double click.
    host_.noteRecordedStepTime(step.id, payload.timestamp);

    // During a recording the selection follows each new step. If the recording went idle while
    // this click was being processed, an existing selection is left in place.
    if (state_.recordingState() != RecordingState::idle || !state_.selectedStepID())
        state_.setSelectedStepID(step.id);
    // The live step is looked up because the local one is a copy made before reindexSteps() ran.
    if (const auto index = state_.stepIndex(step.id))
        state_.renderCache().stepDidChange(state_.document().steps[*index], false);

    QString feedback = capturedFeedback(step.title);
    // The count covers the password field as well as the regions found by the scan.
    if (!step.redactions.empty())
        feedback +=
            localizedString(StringTable::App, " · 已打码 %1 处", {QString::number(step.redactions.size())});
    state_.setLastCapturedFeedback(feedback);
    state_.setLastCapturePulseID(QUuid::createUuid());
    state_.schedulePersist();
    host_.queueStepCopyRefinementIfModel(step.id, run->mark, payload.context, run->tone, run->language,
                                         run->copy);

    // Taken after the step is in place, so it spans the stages from handle() on but not the
    // model's rewrite, which has just been queued.
    run->timings.total = secondsSince(run->startedAt);
    if (state_.capturedStepTimingsObserver) state_.capturedStepTimingsObserver(run->timings);
    finish(run);
}

}  // namespace veltrana

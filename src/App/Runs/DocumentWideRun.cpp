/*
 * Walks the spec's step copies one at a time, each wait's continuation starting the next step
 * instead of a loop, so two steps are not worked on at once. continueRun loads a picture and
 * starts the work, applyStep carries the answer into the document and leaves a counter behind, and
 * finish sums those counters before end clears the progress and reports to the host.
 */
#include "App/Runs/DocumentWideRun.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"

#include <optional>

namespace veltrana {

DocumentWideRun::DocumentWideRun(RunHost& host, AppState::BatchRun spec)
    : host_(host),
      state_(host.state()),
      stateAlive_(&state_),
      spec_(std::move(spec)),
      mark_(host.openDocumentMark()),
      entry_(host.openRunEntry()) {
    totals_.steps = static_cast<std::int64_t>(spec_.steps.size());
}

void DocumentWideRun::end() {
    if (!stateAlive_) return;
    state_.setIsBatchRedacting(false);
    state_.setBatchRedactionProgress(std::nullopt);
    host_.documentWideRunEnded(*this);
}

void DocumentWideRun::finish() {
    state_.modifyDocument([](TutorialDocument& document) { document.updatedAt = documentTimestampNow(); });
    state_.schedulePersist();
    // The summary tells what the document holds now: results the user
    // removed or undid meanwhile are not counted.
    for (const auto& [stepID, recount] : counters_) {
        // The index is looked up again because steps may have moved or gone since; a missing step
        // counts as zero. If three answered steps now recount to 2, 0 and 1, affectedSteps becomes
        // 2 and counted 3.
        const auto index = state_.stepIndex(stepID);
        const std::int64_t counted = index && recount ? recount(state_.document().steps[*index]) : 0;
        if (counted <= 0) continue;
        ++totals_.affectedSteps;
        totals_.counted += counted;
    }
    if (spec_.finish) spec_.finish(totals_);
    end();
}

void DocumentWideRun::continueRun() {
    if (position_ == spec_.steps.size()) return finish();
    state_.setBatchRedactionProgress(
        spec_.progressText(static_cast<std::int64_t>(position_) + 1, totals_.steps));
    // The captured shared pointer keeps the run alive through the wait. The mark is tested after
    // each of the two waits, since the document can be replaced during either.
    guarded(state_.renderCache().rawImageAsync(step()))
        .whenFinished(&state_, [self = shared_from_this()](QFuture<std::optional<QImage>> loaded) {
            DocumentWideRun& run = *self;
            if (!run.host_.isStillOpen(run.mark_)) return run.end();
            std::optional<QImage> image;
            if (!loaded.isCanceled() && loaded.resultCount() > 0) image = loaded.result();
            QFuture<AppState::BatchStepApply> result;
            try {
                if (image) result = run.spec_.work(run.step(), *image);
            } catch (...) {
                // A work that throws before handing back a future takes the same unchecked branch
                // as a missing picture.
                image.reset();
            }
            if (!image) {
                ++run.totals_.unchecked;
                ++run.position_;
                return run.continueRun();
            }
            guarded(std::move(result))
                .whenFinished(&run.state_, [self](QFuture<AppState::BatchStepApply> finished) {
                    DocumentWideRun& run = *self;
                    if (!run.host_.isStillOpen(run.mark_)) return run.end();
                    run.applyStep(std::move(finished));
                    ++run.position_;
                    run.continueRun();
                });
        });
}

void DocumentWideRun::applyStep(QFuture<AppState::BatchStepApply> result) {
    AppState::BatchStepApply apply;
    try {
        if (!result.isCanceled() && result.resultCount() > 0) apply = result.result();
    } catch (...) {
    }
    if (!apply) {
        ++totals_.unchecked;
        return;
    }
    std::function<std::int64_t(const TutorialStep&)> recount;
    const std::optional<bool> live = host_.applyRunResult(
        *entry_, step().id,
        [&](TutorialStep& step, bool isLive) {
            // Runs for the live step and for its history states alike, so only the live call's
            // recount is kept.
            AppState::BatchStepOutcome outcome = apply(step);
            if (isLive) recount = std::move(outcome.recount);
            return outcome.changed;
        },
        true);
    if (!live) return;  // deleted meanwhile: neither checked nor unchecked
    ++totals_.checked;
    if (recount) counters_.emplace_back(step().id, std::move(recount));
}

}  // namespace veltrana

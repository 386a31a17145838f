// Rewriting step texts with the step-copy engine: the selected step, or every
// screenshot step of the tutorial one request after another.
#include "App/AppState.h"

#include "App/ContextContinuation.h"

#include "App/StepRenderCache.h"
#include "IntelligenceEngine/CopyEngineKind.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "Models/Labels.h"
#include "Models/Localization.h"

#include <QPromise>

namespace veltrana {

// One whole-document rewrite: the copies it works from, where it is, and the
// future its caller waits on.
struct AppState::CopyRewriteRun {
    OpenDocumentMark mark;
    // Its undo entry; the answers reach the document through the history-aware path.
    std::shared_ptr<RunEntry> entry;
    std::vector<TutorialStep> copies;
    std::size_t next = 0;
    std::optional<CopyEngineKind> lastAppliedEngine;
    // A newer rewrite was asked for: stop at the next step, apply nothing more.
    bool superseded = false;
    QPromise<void> done;
};

const StepCopyGenerator& AppState::copyGenerator() const {
    if (customCopyGenerator_) return *customCopyGenerator_;
    return *copyProvider_;
}

bool AppState::stillHoldsCopiedTexts(const TutorialStep& copy) const {
    const auto at = stepIndex(copy.id);
    return at && document_.steps[*at].title == copy.title && document_.steps[*at].detail == copy.detail;
}

void AppState::beginPolishing() {
    ++polishingCount_;
    setIsPolishingCopy(true);
}

void AppState::endPolishing() {
    if (polishingCount_ > 0) --polishingCount_;
    if (polishingCount_ == 0) setIsPolishingCopy(false);
}

void AppState::regenerateSelectedStepCopy() {
    const auto index = selectedStepIndex();
    if (!index) return;
    const TutorialStep copy = document_.steps[*index];
    const OpenDocumentMark mark = openDocumentMark();
    beginPolishing();
    guarded(copyGenerator().generate(copy.clickContext, copy.index, document_.tone, document_.language))
        .then(this, [this, mark, stepID = copy.id](const GeneratedStepCopy& answer) {
            // An answer for a tutorial that is no longer open is dropped whole.
            if (!isStillOpen(mark)) {
                endPolishing();
                return;
            }
            updateStep(stepID, true, false, [&](TutorialStep& step) {
                step.title = answer.title;
                step.detail = answer.detail;
            });
            setStatusBanner(
                localizedString(StringTable::App, "已使用「%1」生成步骤文案", {displayName(answer.engine)}));
            endPolishing();
        });
}

QFuture<void> AppState::regenerateAllStepCopy() {
    auto run = std::make_shared<CopyRewriteRun>();
    run->mark = openDocumentMark();
    run->done.start();
    QFuture<void> future = run->done.future();
    beginPolishing();
    if (!runningCopyRewrite_) {
        startCopyRewrite(run);
        return future;
    }
    // The running rewrite stops at its next step; a rewrite still waiting for
    // it is replaced by this one before it began.
    runningCopyRewrite_->superseded = true;
    if (waitingCopyRewrite_) {
        waitingCopyRewrite_->done.finish();
        endPolishing();
    }
    waitingCopyRewrite_ = run;
    return future;
}

void AppState::startCopyRewrite(const std::shared_ptr<CopyRewriteRun>& run) {
    runningCopyRewrite_ = run;
    // Asked for on a tutorial that was replaced while it waited: nothing to do.
    if (!isStillOpen(run->mark)) {
        endCopyRewrite(run);
        return;
    }
    run->entry = openRunEntry();
    for (const TutorialStep& step : document_.steps)
        if (!step.imageFileName.isEmpty()) run->copies.push_back(step);
    requestNextRewrite(run);
}

void AppState::requestNextRewrite(const std::shared_ptr<CopyRewriteRun>& run) {
    if (run->next >= run->copies.size()) {
        schedulePersist();
        const QString engine = displayName(run->lastAppliedEngine.value_or(CopyEngineKind::offlineTemplate));
        setStatusBanner(localizedString(StringTable::App, "全部步骤已切换为「%1」（%2）",
                                        {displayName(document_.tone), engine}));
        endCopyRewrite(run);
        return;
    }
    const TutorialStep& copy = run->copies[run->next];
    // A step deleted meanwhile is skipped, and so is one whose texts were
    // typed over meanwhile: it keeps what was typed. Neither is asked for.
    if (!stillHoldsCopiedTexts(copy)) {
        ++run->next;
        requestNextRewrite(run);
        return;
    }
    guarded(copyGenerator().generate(copy.clickContext, copy.index, document_.tone, document_.language))
        .then(this, [this, run](const GeneratedStepCopy& answer) {
            // Another tutorial was opened, or a newer rewrite asked for: this
            // run ends here. What it applied so far is saved with the rest.
            if (!isStillOpen(run->mark)) {
                endCopyRewrite(run);
                return;
            }
            if (run->superseded) {
                if (run->lastAppliedEngine) schedulePersist();
                endCopyRewrite(run);
                return;
            }
            const TutorialStep& copy = run->copies[run->next];
            // Applied to the live step and to its states in the entries
            // recorded since the rewrite began, wherever the step still holds
            // the texts the request was made from.
            bool heldLive = false;
            applyRunResult(
                *run->entry, copy.id,
                [&](TutorialStep& step, bool live) {
                    if (step.title != copy.title || step.detail != copy.detail) return false;
                    if (live) heldLive = true;
                    step.title = answer.title;
                    step.detail = answer.detail;
                    return true;
                },
                false);
            if (heldLive) run->lastAppliedEngine = answer.engine;
            ++run->next;
            requestNextRewrite(run);
        });
}

void AppState::endCopyRewrite(const std::shared_ptr<CopyRewriteRun>& run) {
    if (runningCopyRewrite_ == run) runningCopyRewrite_.reset();
    run->done.finish();
    endPolishing();
    if (!runningCopyRewrite_ && waitingCopyRewrite_) {
        std::shared_ptr<CopyRewriteRun> waiting = std::move(waitingCopyRewrite_);
        waitingCopyRewrite_.reset();
        startCopyRewrite(waiting);
    }
}

}  // namespace veltrana

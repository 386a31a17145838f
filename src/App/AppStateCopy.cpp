// Rewriting step texts with the step-copy engine: the selected step, or every
// screenshot step of the tutorial one request after another (Runs/CopyRewriteRun).
#include "App/AppState.h"

#include "App/ContextContinuation.h"
#include "App/Runs/CopyRewriteRun.h"
#include "IntelligenceEngine/CopyEngineKind.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "Models/Labels.h"
#include "Models/Localization.h"

namespace veltrana {

const StepCopyGenerator& AppState::copyGenerator() const {
    if (customCopyGenerator_) return *customCopyGenerator_;
    return *copyProvider_;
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
    auto run = std::make_shared<CopyRewriteRun>(runHost());
    QFuture<void> future = run->future();
    beginPolishing();
    if (!runningCopyRewrite_) {
        startCopyRewrite(run);
        return future;
    }
    // The running rewrite stops at its next step; a rewrite still waiting for
    // it is replaced by this one before it began.
    runningCopyRewrite_->supersede();
    if (waitingCopyRewrite_) {
        waitingCopyRewrite_->drop();
        endPolishing();
    }
    waitingCopyRewrite_ = run;
    return future;
}

void AppState::startWaitingCopyRewrite() {
    if (runningCopyRewrite_ || !waitingCopyRewrite_) return;
    std::shared_ptr<CopyRewriteRun> waiting = std::move(waitingCopyRewrite_);
    waitingCopyRewrite_.reset();
    startCopyRewrite(waiting);
}

void AppState::startCopyRewrite(const std::shared_ptr<CopyRewriteRun>& run) {
    runningCopyRewrite_ = run;
    run->start();
}

void AppState::copyRewriteEnded(const CopyRewriteRun& run) {
    if (runningCopyRewrite_.get() == &run) runningCopyRewrite_.reset();
    endPolishing();
    startWaitingCopyRewrite();
}

}  // namespace veltrana

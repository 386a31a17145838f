#include "App/Runs/CopyRewriteRun.h"

#include "App/ContextContinuation.h"
#include "IntelligenceEngine/CopyEngineKind.h"
#include "IntelligenceEngine/StepCopyGenerator.h"
#include "Models/Labels.h"
#include "Models/Localization.h"

namespace veltrana {

CopyRewriteRun::CopyRewriteRun(RunHost& host)
    : host_(host), state_(host.state()), stateAlive_(&state_), mark_(host.openDocumentMark()) {
    done_.start();
}

bool CopyRewriteRun::stillHoldsCopiedTexts(const TutorialStep& copy) const {
    const auto at = state_.stepIndex(copy.id);
    const auto& steps = state_.document().steps;
    return at && steps[*at].title == copy.title && steps[*at].detail == copy.detail;
}

void CopyRewriteRun::start() {
    if (!host_.isStillOpen(mark_)) return end();
    entry_ = host_.openRunEntry();
    for (const TutorialStep& step : state_.document().steps)
        if (!step.imageFileName.isEmpty()) copies_.push_back(step);
    requestNext();
}

void CopyRewriteRun::requestNext() {
    if (next_ >= copies_.size()) {
        state_.schedulePersist();
        const QString engine = displayName(lastAppliedEngine_.value_or(CopyEngineKind::offlineTemplate));
        state_.setStatusBanner(localizedString(StringTable::App, "全部步骤已切换为「%1」（%2）",
                                               {displayName(state_.document().tone), engine}));
        return end();
    }
    const TutorialStep& copy = copies_[next_];
    // A step deleted meanwhile is skipped, and so is one whose texts were
    // typed over meanwhile: it keeps what was typed. Neither is asked for.
    if (!stillHoldsCopiedTexts(copy)) {
        ++next_;
        return requestNext();
    }
    const TutorialDocument& document = state_.document();
    guarded(state_.copyGenerator().generate(copy.clickContext, copy.index, document.tone, document.language))
        .then(&state_, [self = shared_from_this()](const GeneratedStepCopy& answer) {
            CopyRewriteRun& run = *self;
            // Another tutorial was opened, or a newer rewrite asked for: this
            // run ends here. What it applied so far is saved with the rest.
            if (!run.host_.isStillOpen(run.mark_)) return run.end();
            if (run.superseded_) {
                if (run.lastAppliedEngine_) run.state_.schedulePersist();
                return run.end();
            }
            const TutorialStep& copy = run.copies_[run.next_];
            // Applied to the live step and to its states in the entries
            // recorded since the rewrite began, wherever the step still holds
            // the texts the request was made from.
            bool heldLive = false;
            run.host_.applyRunResult(
                *run.entry_, copy.id,
                [&](TutorialStep& step, bool live) {
                    if (step.title != copy.title || step.detail != copy.detail) return false;
                    if (live) heldLive = true;
                    step.title = answer.title;
                    step.detail = answer.detail;
                    return true;
                },
                false);
            if (heldLive) run.lastAppliedEngine_ = answer.engine;
            ++run.next_;
            run.requestNext();
        });
}

void CopyRewriteRun::end() {
    if (!stateAlive_) {
        done_.finish();
        return;
    }
    // Held here: the host may hold the only other reference.
    const std::shared_ptr<CopyRewriteRun> self = shared_from_this();
    done_.finish();
    host_.copyRewriteEnded(*this);
}

}  // namespace veltrana

// Whether the local model server answers, asked off the main thread.
#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"

namespace veltrana {

// One answer serves everyone who asks: the views (the tone menu, the welcome
// page) and the recording, whose model rewrites wait for it.
void AppState::refreshLocalModelAvailability() {
    const std::uint64_t ask = ++localModelAskGeneration_;
    guarded(copyProvider().isModelAvailable()).whenFinished(this, [this, ask](const QFuture<bool>& answer) {
        // An older answer never overrides a newer ask.
        if (ask != localModelAskGeneration_) return;
        bool available = false;
        try {
            available = !answer.isCanceled() && answer.resultCount() > 0 && answer.result();
        } catch (...) {
        }
        localModelAnsweredAsk_ = ask;
        if (available != isLocalModelAvailable_) {
            isLocalModelAvailable_ = available;
            emit isLocalModelAvailableChanged();
        }
        // Rewrites of recorded steps that waited for the answer are queued in their order.
        std::vector<PendingRefinement> waiting;
        waiting.swap(pendingRefinements_);
        if (!available) return;
        for (const PendingRefinement& pending : waiting)
            queueStepCopyRefinement(pending.stepID, pending.mark, pending.context, pending.tone,
                                    pending.language, pending.templateCopy);
    });
}

bool AppState::isLocalModelAnswerCurrent() const {
    return localModelAnsweredAsk_ != 0 && localModelAnsweredAsk_ == localModelAskGeneration_;
}

}  // namespace veltrana

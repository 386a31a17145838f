// Whether the local model server answers, asked off the main thread.
#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "IntelligenceEngine/SmartStepCopyProvider.h"

namespace veltrana {

void AppState::refreshLocalModelAvailability() {
    const std::uint64_t ask = ++localModelAskGeneration_;
    guarded(copyProvider().isModelAvailable()).then(this, [this, ask](bool available) {
        // An older answer never overrides a newer ask.
        if (ask != localModelAskGeneration_ || available == isLocalModelAvailable_) return;
        isLocalModelAvailable_ = available;
        emit isLocalModelAvailableChanged();
    });
}

}  // namespace veltrana

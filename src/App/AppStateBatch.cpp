// Fitting the button contour of every screenshot step in one document-wide
// run (Runs/ContourFittingRun).
#include "App/AppState.h"

#include "App/Runs/ContourFittingRun.h"

namespace veltrana {

std::vector<TutorialStep> AppState::contourCandidates() const {
    std::vector<TutorialStep> candidates;
    for (const TutorialStep& step : document_.steps)
        if (!step.imageFileName.isEmpty() && step.clickPoint) candidates.push_back(step);
    return candidates;
}

void AppState::detectContoursInAllSteps() {
    if (isBatchRedacting_) return;
    startBatchRun(ContourFittingRun::make(*this, contourCandidates()));
}

}  // namespace veltrana

#pragma once

// The document-wide run that fits the button contour of every screenshot step
// with a click point: the recorded element frame as it is, else the detector.
// A step whose contour fields the user changed meanwhile keeps them.

#include "App/AppState.h"

namespace veltrana {

class ContourFittingRun {
public:
    // The run over `candidates` (copies of the steps with a screenshot and a
    // click point) with the state's contour detector; the banner tells how
    // many steps show their fitted contour when it ends.
    static AppState::BatchRun make(AppState& state, std::vector<TutorialStep> candidates);
};

}  // namespace veltrana

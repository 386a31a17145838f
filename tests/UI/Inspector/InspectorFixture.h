#pragma once

// An inspector over a real application state (AppStateHarness: real project
// library and document store in a temporary folder) holding the demo
// project, shown offscreen at the inspector's ideal width.

#include "AppStateHarness.h"
#include "DemoProject.h"
#include "UiLook.h"

#include "UI/Inspector/ContourPanel.h"
#include "UI/Inspector/InspectorBlocks.h"
#include "UI/Inspector/StepInspectorView.h"
#include "UI/Inspector/StepOverviewPanel.h"

#include <QPoint>
#include <QSlider>

#include <memory>

namespace veltrana::test {

struct InspectorFixture {
    InspectorFixture();
    ~InspectorFixture();

    AppStateHarness h;
    DemoProject demo;
    std::unique_ptr<StepInspectorView> view;

    AppState& state() { return h.state(); }
    // Builds and shows the view (after the test has prepared the state).
    void show();
    const TutorialStep& step(int i) { return state().document().steps[std::size_t(i)]; }
    QUuid stepID(int i) { return step(i).id; }
    void select(int i) { state().setSelectedStepID(stepID(i)); }
    // Changes step i without an undo entry (test set-up).
    void prepare(int i, const std::function<void(TutorialStep&)>& change);
    std::int64_t undoCount() { return state().undoHistory().undoCount(); }
    // Lets the save debounce run and returns the manifest on disk.
    TutorialDocument saved();

    StepOverviewPanel* overview() { return qobject_cast<StepOverviewPanel*>(view->panel()); }
    ContourPanel* contour() { return qobject_cast<ContourPanel*>(view->panel()); }

    // The slider handle's centre, in the slider's coordinates.
    static QPoint handleCentre(QSlider* slider);
};

}  // namespace veltrana::test

#pragma once

// The highlight and contour panel: the inspector's panel while the step's
// contour is selected or the canvas's highlight tool is active. The highlight
// picker; the ring size for the classic ring, or for the contour a hint and
// the buttons to fit it again, cancel it or draw one by hand; the zoom
// callout and its magnification.

#include "UI/Inspector/StepInspectorView.h"

class QLabel;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class InspectorSlider;
class InspectorToggle;
class SegmentedOptionList;

class ContourPanel final : public InspectorPanel {
    Q_OBJECT
public:
    explicit ContourPanel(AppState& state);
    void refresh(const TutorialStep& step) override;

    SegmentedOptionList* picker() const { return picker_; }
    InspectorSlider* ringSlider() const { return ring_; }
    QLabel* hint() const { return hint_; }
    FullHitActionButtonBody* detectButton() const { return detect_; }
    FullHitActionButtonBody* cancelButton() const { return cancel_; }
    FullHitActionButtonBody* manualButton() const { return manual_; }
    InspectorToggle* zoomToggle() const { return zoomToggle_; }
    InspectorSlider* zoomSlider() const { return zoom_; }

private:
    AppState& state_;
    TutorialStep shown_;
    SegmentedOptionList* picker_;
    InspectorSlider* ring_;
    QWidget* contourPart_;
    QLabel* hint_;
    FullHitActionButtonBody* detect_;
    FullHitActionButtonBody* cancel_;
    FullHitActionButtonBody* manual_;
    InspectorToggle* zoomToggle_;
    InspectorSlider* zoom_;
};

}  // namespace veltrana

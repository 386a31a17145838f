/*
 * Puts the demo project into the harness on construction, then lets a test adjust the state, build
 * the inspector on it with show(), and read back what was saved.
 */
#include "InspectorFixture.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>

namespace veltrana::test {

InspectorFixture::InspectorFixture() : demo(loadDemoProject(h)) {}

InspectorFixture::~InspectorFixture() {
    // The view was built on the harness's state, so it goes first.
    view.reset();
}

void InspectorFixture::show() {
    view = std::make_unique<StepInspectorView>(state());
    view->resize(308, 900);
    view->show();
    QApplication::processEvents();
}

void InspectorFixture::prepare(int i, const std::function<void(TutorialStep&)>& change) {
    const std::size_t index = std::size_t(i);
    state().modifyDocument([&](TutorialDocument& document) { change(document.steps[index]); });
}

TutorialDocument InspectorFixture::saved() {
    // The fake clock moves first so that delayed saves fall due; the flush then completes them
    // before the manifest is read.
    h.advance(2.0);
    state().flushPendingPersist();
    return h.reloadManifest();
}

QPoint InspectorFixture::handleCentre(QSlider* slider) {
    // QSlider's own option filler is protected, so the fields that place the handle are set by
    // hand.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

}  // namespace veltrana::test

/*
 * Binds a drag to the step id, document id and render cache generation found at its start, and
 * compares them again on selection and document signals and on each holds() call. A mismatch drops
 * the drag; finish() ends it normally. Both clear active_ first, so a nested finish() or drop()
 * from the callback or the settle returns at once.
 */
#include "UI/Canvas/CanvasGesture.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"

namespace veltrana {

void settleAfterGesture(AppState& state) {
    StepRenderCache& cache = state.renderCache();
    const std::vector<QUuid> pending = cache.settleDebounceIDs();
    for (const QUuid& id : pending) cache.settleNow(id);
}

CanvasGesture::CanvasGesture(AppState& state, std::function<void()> onDropped)
    : state_(state), onDropped_(std::move(onDropped)) {
    // The state is the context object because this class is no QObject. Qt therefore would not cut
    // the connections when the gesture dies, and the destructor has to.
    selectionWatch_ =
        QObject::connect(&state_, &AppState::selectedStepIDChanged, &state_, [this] { check(); });
    documentWatch_ = QObject::connect(&state_, &AppState::documentChanged, &state_, [this] { check(); });
}

CanvasGesture::~CanvasGesture() {
    QObject::disconnect(selectionWatch_);
    QObject::disconnect(documentWatch_);
}

bool CanvasGesture::begin() {
    const auto& selected = state_.selectedStepID();
    if (!selected || !state_.stepIndex(*selected)) {
        active_ = false;
        return false;
    }
    stepID_ = *selected;
    documentID_ = state_.document().id;
    generation_ = state_.renderCache().generation();
    active_ = true;
    return true;
}

bool CanvasGesture::matches() const {
    const auto& selected = state_.selectedStepID();
    return selected && *selected == stepID_ && state_.document().id == documentID_ &&
           state_.renderCache().generation() == generation_ && state_.stepIndex(stepID_).has_value();
}

void CanvasGesture::check() {
    if (active_ && !matches()) drop();
}

bool CanvasGesture::holds() {
    check();
    return active_;
}

void CanvasGesture::finish(bool settle) {
    if (!active_) return;
    active_ = false;
    if (settle) settleAfterGesture(state_);
}

void CanvasGesture::drop() {
    if (!active_) return;
    active_ = false;
    if (onDropped_) onDropped_();
    settleAfterGesture(state_);
}

}  // namespace veltrana

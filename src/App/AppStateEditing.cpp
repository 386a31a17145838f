// Edits of one step: the lookup by id, the generic update and deleting an
// annotation of the selected step.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/StepRenderCache.h"
#include "App/StepTransforms.h"

namespace veltrana {

std::optional<std::size_t> AppState::stepIndex(const QUuid& stepID) const {
    const auto& steps = document_.steps;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].id == stepID) return i;
    return std::nullopt;
}

void AppState::updateStep(const QUuid& stepID, bool recordUndo, bool isLiveEdit,
                          const StepTransform& transform) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    if (recordUndo) pushUndoSnapshot();
    modifyDocument([&](TutorialDocument& document) {
        transform(document.steps[*index]);
        document.updatedAt = documentTimestampNow();
    });
    renderCache_->stepDidChange(document_.steps[*index], isLiveEdit);
    schedulePersist();
}

void AppState::deleteTextNote(const QUuid& noteID) {
    deleteAnnotation(noteID, AnnotationSelection::textNote,
                     [noteID](TutorialStep& step) { removeTextNote(step, noteID); });
}

void AppState::deleteAnnotation(const QUuid& objectID, AnnotationSelection selection,
                                const StepTransform& transform) {
    switch (selection) {
        case AnnotationSelection::textNote:
            if (selectedTextNoteID_ == objectID) setSelectedTextNoteID(std::nullopt);
            break;
        case AnnotationSelection::redaction:
            if (selectedRedactionID_ == objectID) setSelectedRedactionID(std::nullopt);
            break;
    }
    if (!selectedStepID_) return;
    updateStep(*selectedStepID_, true, false, transform);
}

}  // namespace veltrana

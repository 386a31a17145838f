#include "App/StepTransforms.h"

#include <algorithm>

namespace veltrana {

void appendTextNote(TutorialStep& step, const TextNoteAnnotation& note) {
    step.notes.push_back(note);
}

void removeTextNote(TutorialStep& step, const QUuid& noteID) {
    std::erase_if(step.notes, [&](const TextNoteAnnotation& note) { return note.id == noteID; });
}

}  // namespace veltrana

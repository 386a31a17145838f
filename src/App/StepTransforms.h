#pragma once

#include "Models/TextNoteAnnotation.h"
#include "Models/TutorialStep.h"

#include <QUuid>

namespace veltrana {

// Changes of one step in place, handed to AppState::updateStep (which looks
// the step up, records undo, stamps, re-renders and saves). A transform whose
// identifier is not in the step changes nothing.

// Appends `note` to the step's notes.
void appendTextNote(TutorialStep& step, const TextNoteAnnotation& note);
// Removes every note with `noteID`; the others keep their order.
void removeTextNote(TutorialStep& step, const QUuid& noteID);

}  // namespace veltrana

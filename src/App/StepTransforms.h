#pragma once

#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "Models/RedactionRegion.h"
#include "Models/TextNoteAnnotation.h"
#include "Models/TutorialStep.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace veltrana {

// Changes of one step in place, handed to AppState::updateStep (which looks
// the step up, records undo, stamps, re-renders and saves). A transform whose
// identifier is not in the step changes nothing. Values are stored as given:
// callers clamp, and updateStep refuses a result holding a non-finite number.

// Appends `note` to the step's notes.
void appendTextNote(TutorialStep& step, const TextNoteAnnotation& note);
// Removes every note with `noteID`; the others keep their order.
void removeTextNote(TutorialStep& step, const QUuid& noteID);
// The first note with `noteID` moves to `position`.
void moveTextNote(TutorialStep& step, const QUuid& noteID, NormalizedPoint position);
// The first note with `noteID`: each given value replaces its field.
void updateTextNote(TutorialStep& step, const QUuid& noteID, std::optional<QString> text,
                    std::optional<TextNoteStyle> style, std::optional<double> fontScale);
// Appends `region` to the step's redactions.
void appendRedaction(TutorialStep& step, const RedactionRegion& region);
// The first region with `regionID` gets `rect`.
void setRedactionRect(TutorialStep& step, const QUuid& regionID, const NormalizedRect& rect);
// Removes every region with `regionID`; the others keep their order.
void removeRedaction(TutorialStep& step, const QUuid& regionID);
// Appends a new arrow with a new identifier.
void appendArrow(TutorialStep& step, NormalizedPoint start, NormalizedPoint end);

// Whether every coordinate, ratio and scale of the step is a finite number
// (a document holding NaN or infinity cannot be saved).
bool hasOnlyFiniteValues(const TutorialStep& step);

}  // namespace veltrana

namespace veltrana {

// A new recognition of the step's screenshot: keeps the regions of category
// manual or passwordField, in their order, drops the automatic ones (enabled
// or not) and merges `regions` into the rest (BatchRedactionEngine's rule).
// Returns the number of regions added.
int replaceDetectedRedactions(TutorialStep& step, const std::vector<RedactionRegion>& regions);

}  // namespace veltrana

// Canvas selection, undo and redo, and the document header.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/StepRenderCache.h"
#include "App/StepTransforms.h"
#include "Models/Localization.h"

#include <algorithm>

namespace veltrana {

namespace {

// The margin a new note keeps from every edge of the image.
constexpr double kNoteEdgeMin = 0.08;
// With the lower bound this keeps both coordinates within 0.08 to 0.92, as fractions of the image.
constexpr double kNoteEdgeMax = 0.92;

// NaN is kept out of the document: it lands on the lower bound.
double clampedNoteCoordinate(double value) {
    // The test is negated on purpose: any comparison with NaN is false, so NaN enters this branch,
    // while a plain value < kNoteEdgeMin would let it through. For example, 0.03 becomes 0.08, 0.5
    // stays, and 1.4 is cut to 0.92 below.
    if (!(value >= kNoteEdgeMin)) return kNoteEdgeMin;
    return std::min(value, kNoteEdgeMax);
}

}  // namespace

// ---- Selection ----------------------------------------------------------------

void AppState::selectContour() {
    resignTextEditing();
    setSelectedTextNoteID(std::nullopt);
    setEditingTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    setIsContourSelected(true);
}

// Contour, redaction and text note exclude each other, so each select method clears the other two
// kinds before it sets its own. Passing nullopt therefore leaves nothing selected on the canvas.
void AppState::selectRedaction(std::optional<QUuid> redactionID) {
    resignTextEditing();
    setSelectedTextNoteID(std::nullopt);
    setEditingTextNoteID(std::nullopt);
    setIsContourSelected(false);
    setSelectedRedactionID(redactionID);
}

void AppState::selectTextNote(std::optional<QUuid> noteID, bool beginEditing) {
    // Editing is resigned only for a plain selection; when editing is about to begin, that call is
    // skipped.
    if (!beginEditing) resignTextEditing();
    setSelectedRedactionID(std::nullopt);
    setIsContourSelected(false);
    setSelectedTextNoteID(noteID);
    setEditingTextNoteID(beginEditing ? noteID : std::nullopt);
}

void AppState::addTextNote(NormalizedPoint point) {
    TextNoteAnnotation note;
    note.id = QUuid::createUuid();
    // Each axis is clamped on its own, so a click at (0.99, 0.5) puts the note at (0.92, 0.5).
    note.position = NormalizedPoint{clampedNoteCoordinate(point.x), clampedNoteCoordinate(point.y)};
    // The note starts out empty and is already in the document; if it is still blank when editing
    // ends, finishEditingTextNote() deletes it.
    note.text = QString();
    note.style = TextNoteStyle::darkPill;
    note.fontScale = 1.0;
    if (selectedStepID_) {
        updateStep(*selectedStepID_, true, false,
                   [&note](TutorialStep& step) { appendTextNote(step, note); });
    }
    setSelectedRedactionID(std::nullopt);
    setIsContourSelected(false);
    setSelectedTextNoteID(note.id);
    setEditingTextNoteID(note.id);
    setCanvasMode(CanvasInteractionMode::select);
}

void AppState::finishEditingTextNote() {
    if (!editingTextNoteID_) {
        setEditingTextNoteID(std::nullopt);
        return;
    }
    // Copied out of the member, so the id stays usable whatever the deletion below does to the
    // editing state.
    const QUuid editing = *editingTextNoteID_;
    if (const auto index = selectedStepIndex()) {
        const auto& notes = document_.steps[*index].notes;
        const auto note = std::find_if(notes.begin(), notes.end(),
                                       [&](const TextNoteAnnotation& n) { return n.id == editing; });
        // Text made only of spaces or line breaks counts as empty. The iterator must not be used
        // after the deletion, which changes the list it points into.
        if (note != notes.end() && note->text.trimmed().isEmpty()) deleteTextNote(editing);
    }
    setEditingTextNoteID(std::nullopt);
}

// ---- Undo and redo -------------------------------------------------------------

// A run still going keeps applying its results (AppStateHistory.cpp): undoing
// its own entry leaves the document as it was before the run, and the run
// opens a new entry for what it applies next; redoing that entry brings the
// run's results back, and later ones are added to it again.
void AppState::undo() {
    std::optional<TutorialDocument> snapshot;
    // Read before the undo, because afterwards the newest undo entry is a different one and the
    // run entry below could not be matched.
    const std::optional<std::uint64_t> serial = undoHistory_.newestUndoSerial();
    modifyUndoHistory([&](DocumentUndoHistory& history) { snapshot = history.undo(document_); });
    // With nothing to undo, the document, the selection and the banner all stay as they are and no
    // save is scheduled.
    if (!snapshot) return;
    for (const auto& weak : runEntries_)
        if (const auto entry = weak.lock(); entry && entry->serial == serial) entry->liveAfterRun = false;
    preserveDocumentHeader(*snapshot);
    setDocument(std::move(*snapshot));
    reconcileSelectionAfterDocumentChange();
    schedulePersist();
    setStatusBanner(localizedString(StringTable::App, "已撤销上一步编辑"));
}

void AppState::redo() {
    std::optional<TutorialDocument> snapshot;
    const std::optional<std::uint64_t> serial = undoHistory_.newestRedoSerial();
    modifyUndoHistory([&](DocumentUndoHistory& history) { snapshot = history.redo(document_); });
    if (!snapshot) return;
    for (const auto& weak : runEntries_)
        if (const auto entry = weak.lock(); entry && entry->serial == serial) entry->liveAfterRun = true;
    preserveDocumentHeader(*snapshot);
    setDocument(std::move(*snapshot));
    reconcileSelectionAfterDocumentChange();
    schedulePersist();
    setStatusBanner(localizedString(StringTable::App, "已重做编辑"));
}

// Must run before setDocument(), while document_ still holds the live header. If a snapshot was
// taken under title "A" and the title is now "B", undoing a step edit keeps "B"; the header
// setters below push no undo snapshot of their own.
void AppState::preserveDocumentHeader(TutorialDocument& document) const {
    document.title = document_.title;
    document.subtitle = document_.subtitle;
    document.tone = document_.tone;
}

// Keeps the selected step if its id still exists, otherwise falls back to the first step, or to
// none in an empty document. Undoing the insertion of the selected step, for instance, selects the
// first one.
void AppState::reconcileSelectionAfterDocumentChange() {
    if (!selectedStepID_ || !stepIndex(*selectedStepID_)) {
        if (document_.steps.empty())
            setSelectedStepID(std::nullopt);
        else
            setSelectedStepID(document_.steps.front().id);
    }
    renderCache_->documentDidChange(document_.steps);
}

// ---- Document header --------------------------------------------------------------

void AppState::setDocumentTitle(const QString& text) {
    // Unchanged text returns early, so updatedAt does not move and no save is scheduled.
    if (text == document_.title) return;
    modifyDocument([&](TutorialDocument& document) {
        document.title = text;
        document.updatedAt = documentTimestampNow();
    });
    schedulePersist();
}

void AppState::setDocumentSubtitle(const QString& text) {
    if (text == document_.subtitle) return;
    modifyDocument([&](TutorialDocument& document) {
        document.subtitle = text;
        document.updatedAt = documentTimestampNow();
    });
    schedulePersist();
}

void AppState::setDocumentTone(CopyTone tone) {
    if (tone == document_.tone) return;
    modifyDocument([&](TutorialDocument& document) {
        document.tone = tone;
        document.updatedAt = documentTimestampNow();
    });
    schedulePersist();
}

}  // namespace veltrana

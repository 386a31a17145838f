#pragma once

// The text notes over the image, drawn live as bubbles (the canvas image has
// no notes in it), only while the canvas image itself is shown (never over
// the thumbnail standing in for it), laid out by NoteBubbleLayout. A note's
// position is its bubble's centre.
//
//   a click          selects the note; on a selected note that is not being
//                    edited it clears the selection; on the edited note it
//                    ends editing and keeps the note selected
//   a double-click   selects the note and edits it in place (the release
//                    that completes it is no click of its own)
//   a drag (> 3 pt)  moves the note, its centre kept within 0.04 ... 0.96;
//                    never the note being edited
//   the red badge    deletes the note (selected and not being edited)
//
// Editing in place: a child text field (NoteEditor) over the bubble's text,
// focused while the note is the edited one, growing with its lines between
// its width limits; Return finishes editing (a note left empty goes). One
// field serves one editing of one note: it writes only to the step and the
// note it was opened for, user edits only, the first keystroke with one
// undo step (TypingSession), and a refresh never resets it while it has the
// focus or an input-method pre-edit.

#include "Models/NormalizedPoint.h"
#include "Models/TextNoteAnnotation.h"
#include "UI/Canvas/CanvasGesture.h"
#include "UI/Canvas/LayerPress.h"
#include "UI/Canvas/NoteBubbleLayout.h"
#include "UI/Canvas/NoteEditor.h"
#include "UI/Canvas/OverlayElementTracker.h"
#include "UI/Canvas/OverlayRules.h"
#include "UI/Canvas/StepCanvasStage.h"
#include "UI/Common/Look.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace veltrana {

class StepCanvasView;
class TypingSession;

class NoteLayer final : public StageLayer {
public:
    NoteLayer(StepCanvasView& view, StepCanvasStage& stage);
    ~NoteLayer() override;

    void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
               const QPalette& palette) override;
    std::optional<QRectF> contentDamage(const StageContent& previous, const StageContent& current) override;
    void contentChanged(const StageContent& previous, const StageContent& current) override;
    bool pointerPress(QPointF at) override;
    void pointerMove(QPointF at) override;
    void pointerRelease(QPointF at) override;
    void pointerLost() override;
    bool pointerDoubleClick(QPointF at) override;
    bool hover(std::optional<QPointF> at) override;
    // Each bubble (named by its text) and the delete button of the selected one.
    void accessibleElements(const StageContent& content,
                            std::vector<StageAccessibleElement>& elements) const override;

    // ---- The bubbles as shown now (stage points); for tests too.
    using Bubble = canvas::NoteBubble;
    // The notes that get bubbles, in document order (none over a thumbnail).
    std::vector<TextNoteAnnotation> shownNotes() const;
    std::optional<Bubble> bubble(const QUuid& id) const;
    std::optional<QPointF> deleteButtonCentre(const QUuid& id) const;
    // The field of the note being edited, if any.
    NoteEditor* editor() const { return editor_; }
    // The step and note the field writes to.
    std::optional<QUuid> editorStepID() const;
    std::optional<QUuid> editorNoteID() const;
    // The note whose field has the focus (or is to get it).
    const std::optional<QUuid>& focusedNoteID() const { return focusedNoteID_; }
    // The note under the pointer.
    const std::optional<QUuid>& hoveredNoteID() const { return tracker_.hovered(); }
    // Where the dragged note started (none until a drag moves it).
    const std::optional<NormalizedPoint>& dragOrigin() const { return press_.origin; }

private:
    canvas::NoteStage noteStage() const;
    std::optional<Bubble> bubbleFor(const TextNoteAnnotation& note) const;
    const TextNoteAnnotation* findNote(const QUuid& id) const;
    QRectF paintBounds(const QUuid& id) const;
    void paintShadow(QPainter& painter, const Bubble& bubble);

    bool isSelected(const QUuid& id) const;
    bool isEditing(const QUuid& id) const;
    void click(const QUuid& id);
    void change(QPointF at);
    void reset();

    void selectionChanged();
    void editingChanged();
    void openEditor(const QUuid& stepID, const QUuid& noteID);
    void closeEditor();
    void placeEditor();

    StepCanvasView& view_;
    StepCanvasStage& stage_;
    CanvasGesture gesture_;
    OverlayElementTracker tracker_;
    std::vector<QMetaObject::Connection> connections_;
    canvas::NoteBubbleLayout layout_;
    std::map<int, SoftShadow> shadows_;  // by corner radius in quarter points
    std::optional<QUuid> shownEditing_;
    // Each shown bubble's paint bounds as of the last content.
    std::map<QUuid, QRectF> shownBounds_;

    // The field, with the step and note it was opened for.
    QPointer<NoteEditor> editor_;
    TypingSession* typing_ = nullptr;
    QUuid editorStep_;
    QUuid editorNote_;

    enum class Press { none, bubble, deleteButton, doubleClick };
    LayerPress<Press, NormalizedPoint> press_;
    QUuid pressedID_;
    std::optional<QUuid> focusedNoteID_;
};

}  // namespace veltrana

#pragma once

// Reordering steps by dragging their cards in the sidebar.
//
// A drag starts on a card: the sidebar sets its dragging step and clears its
// "undo recorded" flag, then runs the drag with stepDragMimeData(). While the
// pointer passes over other cards, each card entered takes the dragged step
// into its place at once (AppState::reorderStep); only the first move of a
// drag records an undo step, so one undo restores the order from before the
// drag. A drop on a card ends the drag; so does the end of the drag itself,
// wherever it ends (dropped outside the cards, cancelled).
//
// StepReorderDropDelegate is built per card event from the card's step id,
// the state and references to the sidebar's two drag fields; its operations
// are plain functions the drag events (and tests) call.
//
// The payload is the application's own type only (kStepDragMimeType), never
// plain text: a drop of anything else, or of a drag this sidebar did not
// start, is refused.

#include <QByteArray>
#include <QUuid>

#include <optional>

class QMimeData;

namespace veltrana {

class AppState;

inline constexpr char kStepDragMimeType[] = "application/x-veltrana-step-id";

// The id's canonical text: 36 characters, upper-case hexadecimal, hyphens,
// no braces, as UTF-8 without a terminator.
QByteArray stepDragPayload(const QUuid& stepID);
// A new QMimeData holding only the payload under kStepDragMimeType.
QMimeData* stepDragMimeData(const QUuid& stepID);

struct StepReorderDropDelegate {
    QUuid targetStepID;
    AppState& appState;
    std::optional<QUuid>& draggingStepID;
    bool& didRecordUndo;

    // Whether a drop of `mime` from this drag may land here: the own type,
    // a drag under way, and the drag started by the sidebar (`fromSidebar`).
    bool validateDrop(const QMimeData* mime, bool fromSidebar) const;
    // The pointer entered the card: the dragged step takes its place.
    void dropEntered();
    // The pointer moves over the card: a move.
    static Qt::DropAction dropUpdated() { return Qt::MoveAction; }
    // The drop: both drag fields cleared; accepted.
    bool performDrop();
    void dropExited() {}
};

}  // namespace veltrana

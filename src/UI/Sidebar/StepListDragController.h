#pragma once

#include <QObject>
#include <QPoint>
#include <QUuid>

#include <functional>
#include <optional>

class QDrag;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QTimer;

namespace veltrana {

class StepListView;

// Reordering by dragging the step list's cards (see
// StepReorderDropDelegate.h): runs the drag of a card, drawn at 0.45 while it
// lasts, takes the list's drag events to the card under the pointer, and
// scrolls the list while the pointer rests near its top or bottom edge. The
// two drag fields belong to the sidebar; the controller reads and writes them.
class StepListDragController final : public QObject {
    Q_OBJECT
public:
    StepListDragController(StepListView& view, std::optional<QUuid>& draggingStepID, bool& dragDidRecordUndo);

    // Runs the drag (default: QDrag::exec with the move action).
    using Executor = std::function<Qt::DropAction(QDrag&)>;
    void setExecutor(Executor executor) { executor_ = std::move(executor); }

    // Drags the card of `stepID`: sets the dragging step, clears the undo
    // flag, runs the drag and clears both fields again when it ends. `grabbedAt`
    // is where the card was pressed (viewport coordinates), if known.
    void start(const QUuid& stepID, std::optional<QPoint> grabbedAt);
    bool isInProgress() const { return inProgress_; }
    // The opacity a card is drawn at (0.45 while dragged).
    double cardOpacity(const QUuid& stepID) const;

    // The list's drag events.
    void dragEntered(QDragEnterEvent* event);
    void dragMoved(QDragMoveEvent* event);
    void dragLeft(QDragLeaveEvent* event);
    void dropped(QDropEvent* event);

private:
    bool isOwnDrag(const QDropEvent* event) const;
    void enterCard(const QPoint& point);
    void updateAutoScroll(const QPoint& point);

    StepListView& view_;
    std::optional<QUuid>& draggingStepID_;
    bool& dragDidRecordUndo_;
    Executor executor_;
    bool inProgress_ = false;
    std::optional<QUuid> lastEntered_;
    QTimer* autoScrollTimer_;
    int autoScrollStep_ = 0;
};

}  // namespace veltrana

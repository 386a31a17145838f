/*
 * Runs the reordering of step cards by drag and drop, from picking a card up to the cleanup
 * afterwards. The start method marks the step as dragged and then blocks in the executor; the
 * enter, move, leave and drop handlers are meant to run during that call. They turn pointer
 * positions into cards and pass them to short-lived drop delegates, which work on the dragged id
 * and the undo flag shared with the owner. When the executor returns, start clears that state
 * whatever the outcome was.
 */
#include "UI/Sidebar/StepListDragController.h"

#include "App/AppState.h"
#include "UI/Sidebar/StepCardRow.h"
#include "UI/Sidebar/StepListModel.h"
#include "UI/Sidebar/StepListView.h"
#include "UI/Sidebar/StepReorderDropDelegate.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace veltrana {

namespace {

constexpr int kAutoScrollZone = 28;
constexpr double kDraggedOpacity = 0.45;

}  // namespace

StepListDragController::StepListDragController(StepListView& view, std::optional<QUuid>& draggingStepID,
                                               bool& dragDidRecordUndo)
    : QObject(&view),
      view_(view),
      draggingStepID_(draggingStepID),
      dragDidRecordUndo_(dragDidRecordUndo),
      executor_([](QDrag& drag) { return drag.exec(Qt::MoveAction); }),
      autoScrollTimer_(new QTimer(this)) {
    autoScrollTimer_->setInterval(30);
    connect(autoScrollTimer_, &QTimer::timeout, this, [this] {
        // Runs every 30 ms, so a step of 5 scrolls about 167 units a second. The scroll bar clamps
        // the value, which ends the movement at the top and the bottom.
        view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->value() + autoScrollStep_);
    });
}

double StepListDragController::cardOpacity(const QUuid& stepID) const {
    // An empty optional equals no id, so without a drag every card is fully opaque.
    return draggingStepID_ == stepID ? kDraggedOpacity : 1.0;
}

void StepListDragController::start(const QUuid& stepID, std::optional<QPoint> grabbedAt) {
    // The executor can process events while it blocks, so a second start may arrive before the
    // first has returned.
    if (inProgress_) return;
    // The reference may point at state that the calls below change, so the id is copied first.
    const QUuid id = stepID;
    StepListModel& model = view_.stepModel();
    const int row = model.rowOf(id);
    if (row < 0) return;
    draggingStepID_ = id;
    dragDidRecordUndo_ = false;
    lastEntered_.reset();
    inProgress_ = true;
    view_.setHovered(std::nullopt);
    view_.viewport()->update();

    QPointer<StepListView> view(&view_);
    {
        // QDrag::exec disposes of the drag itself; a driver that does not
        // run it leaves it to the deleteLater below.
        QPointer<QDrag> drag = new QDrag(&view_);
        drag->setMimeData(stepDragMimeData(id));
        const QRect card = view_.cardRect(row);
        const qreal ratio = view_.devicePixelRatioF();
        // Allocated in device pixels and then tagged with the ratio, so the card is painted in
        // logical coordinates: 240 x 170 at ratio 2 gives 480 x 340 pixels.
        QPixmap picture(card.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            StepCardRow row_;
            row_.step = &model.stepAt(row);
            row_.isSelected = view_.appState().selectedStepID() == id;
            row_.opacity = 0.9;
            row_.thumbnail =
                view_.thumbnailPixmap(*row_.step, StepCardRow::pictureSize(card.width()).toSize());
            row_.paint(p, QRectF(QPointF(0, 0), QSizeF(card.size())), view_.palette(), view_.font());
        }
        drag->setPixmap(picture);
        // Keeps the card under the pointer where it was grabbed: a grab at (30, 250) on a card at
        // (10, 200) gives the hot spot (20, 50).
        if (grabbedAt) drag->setHotSpot(*grabbedAt - card.topLeft());
        executor_(*drag);
        if (drag) drag->deleteLater();
    }
    // The list (and this controller with it) may be gone with the drag.
    if (!view) return;
    // However the drag ended (dropped on a card, outside, or cancelled), it
    // is over: no stale drag may dim a card or move a step later.
    inProgress_ = false;
    draggingStepID_.reset();
    dragDidRecordUndo_ = false;
    lastEntered_.reset();
    // A cancelled drag may end without a drop, so the timer is stopped here too.
    autoScrollTimer_->stop();
    view_.viewport()->update();
}

bool StepListDragController::isOwnDrag(const QDropEvent* event) const {
    // Real drags name their source; a drag this list runs is also known by
    // its flag (for drivers that deliver events without the drag manager).
    const QObject* source = event->source();
    const bool fromHere = source == &view_ || (source == nullptr && inProgress_);
    // The question concerns the drag and not a target card, so the probe gets a null id.
    const StepReorderDropDelegate probe{{}, view_.appState(), draggingStepID_, dragDidRecordUndo_};
    return probe.validateDrop(event->mimeData(), fromHere);
}

void StepListDragController::enterCard(const QPoint& point) {
    const StepListModel& model = view_.stepModel();
    const int row = view_.cardAt(point);
    const std::optional<QUuid> over = row >= 0 ? std::optional<QUuid>(model.idAt(row)) : std::nullopt;
    // Moves keep arriving while the pointer rests on one card; only a change of card goes on to
    // the delegates.
    if (over == lastEntered_) return;
    if (lastEntered_) {
        StepReorderDropDelegate{*lastEntered_, view_.appState(), draggingStepID_, dragDidRecordUndo_}
            .dropExited();
    }
    lastEntered_ = over;
    if (over)
        StepReorderDropDelegate{*over, view_.appState(), draggingStepID_, dragDidRecordUndo_}.dropEntered();
    // The entered card took the dragged step; the card now under the pointer
    // is the dragged one itself.
    view_.executeDelayedItemsLayout();
    const int now = view_.cardAt(point);
    if (now >= 0) lastEntered_ = model.idAt(now);
}

void StepListDragController::updateAutoScroll(const QPoint& point) {
    const int height = view_.viewport()->height();
    if (point.y() < kAutoScrollZone) {
        // The step grows with the depth into the 28 pixel zone: y = 8 gives -10, and y = 27 gives
        // the minimum of -2. The bottom zone mirrors this.
        autoScrollStep_ = -std::max(2, (kAutoScrollZone - point.y()) / 2);
    } else if (point.y() > height - kAutoScrollZone) {
        autoScrollStep_ = std::max(2, (point.y() - (height - kAutoScrollZone)) / 2);
    } else {
        autoScrollStep_ = 0;
    }
    if (autoScrollStep_ == 0) {
        autoScrollTimer_->stop();
    } else if (!autoScrollTimer_->isActive()) {
        // Only started when idle: starting a running timer begins its interval again, and moves
        // arriving faster than 30 ms would keep it from firing.
        autoScrollTimer_->start();
    }
}

void StepListDragController::dragEntered(QDragEnterEvent* event) {
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(StepReorderDropDelegate::dropUpdated());
    event->accept();
    enterCard(event->position().toPoint());
}

void StepListDragController::dragMoved(QDragMoveEvent* event) {
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    enterCard(event->position().toPoint());
    updateAutoScroll(event->position().toPoint());
    event->setDropAction(StepReorderDropDelegate::dropUpdated());
    event->accept();
}

void StepListDragController::dragLeft(QDragLeaveEvent* event) {
    // The dragged id is kept, so the drag can come back; the card it returns to then counts as
    // newly entered.
    lastEntered_.reset();
    autoScrollTimer_->stop();
    event->accept();
}

void StepListDragController::dropped(QDropEvent* event) {
    // Stopped before the early returns, so that a rejected drop ends the scrolling as well.
    autoScrollTimer_->stop();
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    const int row = view_.cardAt(event->position().toPoint());
    if (row < 0) {
        event->ignore();
        return;
    }
    StepReorderDropDelegate delegate{view_.stepModel().idAt(row), view_.appState(), draggingStepID_,
                                     dragDidRecordUndo_};
    if (delegate.performDrop()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    view_.viewport()->update();
}

}  // namespace veltrana

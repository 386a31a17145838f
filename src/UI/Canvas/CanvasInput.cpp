/*
 * Turns application events into canvas edits and zooms. The event filter sorts them by type: a
 * shortcut override is claimed when the key tests and wouldTakeKey() agree, the key press that
 * follows passes the same tests on its way to the application state, and a pinch or Ctrl+wheel
 * over the scroll area becomes one magnification step for handleMagnify(). Consumed events return
 * true; the others go to the base filter and on to their receiver. Losing the window's mouse is
 * forwarded to the stage without consuming the event.
 */
#include "UI/Canvas/CanvasInput.h"

#include "App/AppState.h"
#include "UI/Canvas/StepCanvasStage.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/EditingRouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QScrollArea>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace canvas {

Qt::CursorShape cursorShape(bool hovering, CanvasInteractionMode mode) {
    if (!hovering) return Qt::ArrowCursor;
    switch (mode) {
        case CanvasInteractionMode::select:
            return Qt::ArrowCursor;
        case CanvasInteractionMode::setHighlight:
            return Qt::PointingHandCursor;
        case CanvasInteractionMode::addTextNote:
            return Qt::IBeamCursor;
        case CanvasInteractionMode::drawRedaction:
        case CanvasInteractionMode::drawArrow:
            return Qt::CrossCursor;
    }
    return Qt::ArrowCursor;
}

// At zoom 1.0 a magnification of 0.1 gives 1.1; at 3.8 it gives 4.18, which is cut to 4.0. The
// steps multiply, so 0.1 followed by -0.1 ends at 0.99, not back at 1.0.
double proposedZoom(double zoom, double magnification) {
    return std::min(4.0, std::max(0.5, (1 + magnification) * zoom));
}

}  // namespace canvas

namespace {

bool isCanvasKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

}  // namespace

CanvasEventMonitor::CanvasEventMonitor(StepCanvasView& view) : QObject(&view), view_(view) {}

bool CanvasEventMonitor::keyMayReachCanvas(QObject* receiver, QKeyEvent* event) const {
    if (!isCanvasKey(event->key())) return false;
    // Judged once per event, at its first receiver: the focus widget, else the window.
    auto* widget = qobject_cast<QWidget*>(receiver);
    // An application filter also sees the key on its way to the native window object, which is no
    // QWidget. Passing there leaves the judgement to the widget that receives it next.
    if (!widget) return false;
    QWidget* active = QApplication::activeWindow();
    if (!active || active != view_.window() || !view_.isVisible()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != active) return false;
    // Only while the stage has the focus (or no control has it): any other
    // focused control gets its own keys, so an arrow meant for a radio
    // group or the step list, or a Delete on a button, never edits the
    // canvas selection.
    if (focus && focus != active && !isStageFocus(focus)) return false;
    if (view_.appState().isModalUIBlockingCommands()) return false;
    if (focusedEditableTextView()) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    const Qt::WindowType type = active->windowType();
    if (type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool || type == Qt::Popup) return false;
    // Shift is missing from this mask because it selects the larger nudge step. The keypad
    // modifier is missing too, since some platforms, such as macOS, set it on ordinary arrow keys.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return true;
}

bool CanvasEventMonitor::isStageFocus(const QWidget* focus) const {
    const StepCanvasStage* stage = view_.stage();
    return stage && stage->isVisible() && (focus == stage || stage->isAncestorOf(focus));
}

// Answers without changing the state, because the override arrives before the key press that does
// the work. Escape has one more case than the other keys: with nothing selected it is still wanted
// while a tool other than select is active.
bool CanvasEventMonitor::wouldTakeKey(int key) const {
    const AppState& state = view_.appState();
    const bool anySelected =
        state.selectedTextNoteID() || state.selectedRedactionID() || state.isContourSelected();
    if (key == Qt::Key_Escape) return anySelected || state.canvasMode() != CanvasInteractionMode::select;
    return anySelected;
}

// The state's own answer decides whether the key is consumed, so a key it declines continues to
// the receiver. Vertical steps grow downwards: Shift+Up passes (0, -0.01).
bool CanvasEventMonitor::handleKeyDown(QObject* receiver, QKeyEvent* event) {
    if (!keyMayReachCanvas(receiver, event)) return false;
    AppState& state = view_.appState();
    const double step =
        (event->modifiers() & Qt::ShiftModifier) ? canvas::kShiftNudgeStep : canvas::kNudgeStep;
    switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return state.deleteCanvasSelection();
        case Qt::Key_Escape:
            return state.cancelCanvasSelection();
        case Qt::Key_Left:
            return state.nudgeCanvasSelection(-step, 0);
        case Qt::Key_Right:
            return state.nudgeCanvasSelection(step, 0);
        case Qt::Key_Down:
            return state.nudgeCanvasSelection(0, step);
        case Qt::Key_Up:
            return state.nudgeCanvasSelection(0, -step);
        default:
            return false;
    }
}

bool CanvasEventMonitor::handleMagnify(double magnification, QPointF viewportPoint) {
    AppState& state = view_.appState();
    if (state.isModalUIBlockingCommands()) return false;
    // Not a number or too small: taken without a change (the clamps would
    // otherwise turn a NaN into the smallest zoom).
    if (!std::isfinite(magnification) || std::abs(magnification) <= canvas::kMinimumMagnification)
        return true;
    const double zoom = state.canvasZoomScale();
    // A zoom that is not finite counts as 1.0. A stored NaN also differs from every proposal, so
    // the next step replaces it with a usable value.
    const double proposed = canvas::proposedZoom(std::isfinite(zoom) ? zoom : 1.0, magnification);
    if (proposed != zoom) {
        // The anchor is set before the zoom, so whatever reacts directly to the zoom change
        // already finds the pointer. At a limit, for example 4.0 with a positive step, this block
        // is skipped and no flag stays behind for a later zoom from elsewhere.
        view_.zoomAnchor.pointer = viewportPoint;
        view_.zoomAnchor.nextZoomFollowsPointer = true;
        state.setCanvasZoomScale(proposed);
    }
    return true;
}

bool CanvasEventMonitor::isInZoomViewport(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || view_.content() != StepCanvasView::Content::stage) return false;
    QScrollArea* area = view_.scrollArea();
    return area->isVisible() && (widget == area || area->isAncestorOf(widget));
}

bool CanvasEventMonitor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // A shortcut bound to one of the canvas's keys yields while the
            // canvas would take the key; the key press then comes here.
            auto* key = static_cast<QKeyEvent*>(event);
            if (keyMayReachCanvas(watched, key) && wouldTakeKey(key->key())) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (handleKeyDown(watched, static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::NativeGesture: {
            auto* gesture = static_cast<QNativeGestureEvent*>(event);
            if (gesture->gestureType() != Qt::ZoomNativeGesture || !isInZoomViewport(watched)) break;
            view_.isHoveringStage = true;
            // The receiver can be any widget inside the scroll area, so the point is mapped from
            // global coordinates instead of using the event's receiver-relative position.
            const QPointF at = view_.viewport()->mapFromGlobal(gesture->globalPosition());
            if (handleMagnify(gesture->value(), at)) {
                // Accepted, so it does not propagate to the parents either.
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier) || !isInZoomViewport(watched)) break;
            view_.isHoveringStage = true;
            const QPointF at = view_.viewport()->mapFromGlobal(wheel->globalPosition());
            // An angle delta of 120 gives 120 / 1200 = 0.1, a tenth more zoom. A purely horizontal
            // turn gives 0, which handleMagnify() takes without a change.
            if (handleMagnify(wheel->angleDelta().y() / canvas::kWheelZoomDivisor, at)) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
        case QEvent::Hide:
            // The canvas's window lost the mouse: a drag on the stage ends here.
            if (watched == view_.window() && view_.stage()) view_.stage()->loseMouse();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrana

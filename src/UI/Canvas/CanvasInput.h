#pragma once

// The canvas's keys, pinch zoom and cursor.
//
// While the canvas is on screen one application event filter (the canvas's
// event monitor) looks at every event first:
//
//   - Keys: Backspace and Delete delete the canvas selection, Escape cancels
//     it (or leaves a drawing tool), the arrows nudge it by 0.002 of the
//     image side (0.01 with Shift; auto-repeats nudge again). They act only
//     while the stage has the keyboard focus (a click on it gives it the
//     focus), or while no control has it: any other focused control (a
//     radio group, the step list, a button) gets its own keys. A key is taken
//     only when the application state handled it; everything else passes on
//     unchanged: keys with Ctrl, Alt or Meta, keys while a sheet, the tour or
//     a project load is up, while an editable text field has the focus, while
//     a modal dialog, popup, tool or dialog window is active, or outside the
//     canvas's window. A key event that propagates to parents is judged once,
//     at its first receiver (the focus widget, else the window).
//   - Pinch (a native zoom gesture, its value the magnification step) and
//     Ctrl+wheel (m = angle delta y / 1200) over the zoom viewport zoom the
//     canvas around the pointer: (1 + m) × zoom, kept within 0.5 ... 4; taken
//     even when nothing changes (at a limit, |m| ≤ 0.0001, not a number), so
//     the scroll area never pages on Ctrl+wheel. A plain wheel scrolls.
//
// The cursor over the image follows the tool: arrow (select), pointing hand
// (highlight), I-beam (text note), cross (redaction, arrow); the stage's own
// cursor, never the application's override stack.

#include "App/CanvasInteractionMode.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace veltrana {

class StepCanvasView;

namespace canvas {

inline constexpr double kNudgeStep = 0.002;
inline constexpr double kShiftNudgeStep = 0.01;
inline constexpr double kWheelZoomDivisor = 1200;
inline constexpr double kMinimumMagnification = 0.0001;

Qt::CursorShape cursorShape(bool hovering, CanvasInteractionMode mode);

// The zoom a magnification step proposes: (1 + m) × zoom within 0.5 ... 4.
double proposedZoom(double zoom, double magnification);

}  // namespace canvas

class CanvasEventMonitor final : public QObject {
    Q_OBJECT
public:
    explicit CanvasEventMonitor(StepCanvasView& view);

    // True when the key was handled (the event is then consumed).
    bool handleKeyDown(QObject* receiver, QKeyEvent* event);
    // True when the magnification was taken (consumed). `viewportPoint` is
    // the pointer in the canvas viewport's coordinates.
    bool handleMagnify(double magnification, QPointF viewportPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The conditions every key must meet before the canvas looks at it.
    bool keyMayReachCanvas(QObject* receiver, QKeyEvent* event) const;
    // Whether `focus` is the stage or lies in it.
    bool isStageFocus(const QWidget* focus) const;
    // Whether the state would take the key now (Shortcut override only).
    bool wouldTakeKey(int key) const;
    // Whether `watched` lies in the zoom viewport (the pointer is over the stage area).
    bool isInZoomViewport(QObject* watched) const;

    StepCanvasView& view_;
};

}  // namespace veltrana

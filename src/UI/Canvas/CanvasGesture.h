#pragma once

// One pointer drag on the stage, bound to the step and the document it began
// on. Every drag of the canvas (the base gesture, and the drags of the
// contour, the redaction boxes and the note bubbles) runs through one:
//
//   if (!gesture.begin()) return;          // at the press; false without a selected step
//   if (!gesture.holds()) return;          // before each write of a move or the release
//   ...write...
//   gesture.finish(/*settle*/ true);       // at the release
//
// The drag is dropped (the onDropped callback resets the caller's drag
// state, nothing more is written, no final action) when the selected step or
// the open document changes (a reopened or duplicated project keeps its ids
// but is another document), or when the stage loses the mouse (drop() from
// the stage: window deactivated, hidden or blocked by a modal dialog). A
// dropped drag runs the gesture-end settle too, so no preview stays.

#include <QMetaObject>
#include <QUuid>

#include <cstdint>
#include <functional>

namespace veltrana {

class AppState;
struct NormalizedPoint;
struct NormalizedRect;

// The full render of every step with a pending debounce starts now: a copy of
// the pending keys, settled in its order.
void settleAfterGesture(AppState& state);

class CanvasGesture {
public:
    CanvasGesture(AppState& state, std::function<void()> onDropped);
    ~CanvasGesture();
    CanvasGesture(const CanvasGesture&) = delete;
    CanvasGesture& operator=(const CanvasGesture&) = delete;

    // Binds to the selected step of the open document; false (and inactive)
    // without a selected step.
    bool begin();
    bool isActive() const { return active_; }
    // True while active and still on the step and document it began on; a
    // drag found elsewhere is dropped here.
    bool holds();
    // The drag ended normally (with the gesture-end settle when asked).
    void finish(bool settle);
    // The drag is given up: onDropped, the gesture-end settle, idle. Nothing
    // when it is not active.
    void drop();
    const QUuid& stepID() const { return stepID_; }

private:
    bool matches() const;
    void check();

    AppState& state_;
    std::function<void()> onDropped_;
    bool active_ = false;
    QUuid stepID_;
    QUuid documentID_;
    std::int64_t generation_ = 0;
    QMetaObject::Connection selectionWatch_;
    QMetaObject::Connection documentWatch_;
};

}  // namespace veltrana

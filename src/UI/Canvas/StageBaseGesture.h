#pragma once

// The base gesture of the stage: the one drag on the image (not on an
// overlay) that turns a press, the moves and the release into the current
// tool's action, with the redaction rubber band and the arrow preview it
// draws while the pointer moves. It sits on the stage just above the image,
// so the overlay layers added later take their presses first.
//
// The press is the first change: the annotation selection is cleared once
// (ending note editing), then by tool
//
//   select, addTextNote   nothing until the release (a note at the release point)
//   setHighlight          the click point follows the pointer as live edits;
//                         one undo step, at the first change; the release writes
//                         it once more, allowing the slower contour detection,
//                         then the gesture-end settle
//   drawRedaction         a rubber band from the start point; at the release a
//                         box of at least 0.015 × 0.012 is added and the
//                         inspector shown
//   drawArrow             a dashed preview line; at the release an arrow
//
// Every location goes through the stage's clamped mapping, so a drag that
// leaves the image pins to its edge. A drag that began in another tool has
// no start point, so a later drawing tool adds nothing. The drag belongs to
// the step and document it began on (CanvasGesture).

#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "UI/Canvas/CanvasGesture.h"
#include "UI/Canvas/StepCanvasStage.h"

#include <optional>

namespace veltrana {

class StepCanvasView;

namespace canvas {

inline constexpr double kMinimumRedactionWidth = 0.015;
inline constexpr double kMinimumRedactionHeight = 0.012;

// The rectangle spanned by two points, whatever the drag's direction; its
// origin clamped to 0 ... 1 and its size kept inside the image.
NormalizedRect rectBetween(NormalizedPoint a, NormalizedPoint b);
// The box a redaction drag from `start` to `end` adds, or none when too small.
std::optional<NormalizedRect> redactionToAdd(NormalizedPoint start, NormalizedPoint end);

}  // namespace canvas

class StageBaseGesture final : public StageLayer {
public:
    StageBaseGesture(StepCanvasView& view, StepCanvasStage& stage);

    void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
               const QPalette& palette) override;
    // The previews follow the pointer, not the content.
    std::optional<QRectF> contentDamage(const StageContent& previous, const StageContent& current) override {
        (void)previous;
        (void)current;
        return QRectF();
    }
    bool pointerPress(QPointF at) override;
    void pointerMove(QPointF at) override;
    void pointerRelease(QPointF at) override;
    void pointerLost() override;

    const CanvasGesture& gesture() const { return gesture_; }
    // A press is under way (until its release or loss).
    bool isActive() const { return active_; }
    // The drag's first and latest image points (none before it moves).
    const std::optional<NormalizedPoint>& dragStart() const { return dragStart_; }
    const std::optional<NormalizedPoint>& dragCurrent() const { return dragCurrent_; }

private:
    void change(QPointF at);
    void reset();
    // The stage rectangle the rubber band or the arrow preview covers now.
    QRectF previewBounds() const;

    StepCanvasView& view_;
    StepCanvasStage& stage_;
    CanvasGesture gesture_;
    bool active_ = false;
    std::optional<NormalizedPoint> dragStart_;
    std::optional<NormalizedPoint> dragCurrent_;
};

}  // namespace veltrana

#pragma once

// The fitted button contour over the image: an outline grown by 4 × the
// overlay unit that a click selects or deselects, a drag (after 3 points)
// moves and eight handles (four on a small outline) resize. Unselected it is
// invisible but still takes the pointer; selected it shows a dashed white
// outline and its handles, whatever the tool; hovered with the select or
// highlight tool its handles fade in (0.12 s).
//
// A press on a handle is already the first change: the contour is selected,
// one undo step recorded and the rectangle written even without movement.
// Every change is computed from the rectangle at the drag's first change and
// the pointer's whole offset since the press. Drags run through
// CanvasGesture, so they belong to the step and document they began on.

#include "Models/NormalizedRect.h"
#include "UI/Canvas/CanvasGesture.h"
#include "UI/Canvas/LayerPress.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Canvas/StepCanvasStage.h"

#include <QPointF>
#include <QRectF>

#include <optional>

class QVariantAnimation;

namespace veltrana {

class StepCanvasView;

namespace canvas {

// The contour rectangle the step shows, if any: only a visible smart-contour
// highlight with a fitted rectangle, else the clicked element's rectangle.
std::optional<NormalizedRect> contourRect(const TutorialStep& step);

}  // namespace canvas

class ContourLayer final : public StageLayer {
public:
    ContourLayer(StepCanvasView& view, StepCanvasStage& stage);
    ~ContourLayer() override;

    void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
               const QPalette& palette) override;
    std::optional<QRectF> contentDamage(const StageContent& previous, const StageContent& current) override;
    void contentChanged(const StageContent& previous, const StageContent& current) override;
    bool pointerPress(QPointF at) override;
    void pointerMove(QPointF at) override;
    void pointerRelease(QPointF at) override;
    void pointerLost() override;
    bool hover(std::optional<QPointF> at) override;
    // "按钮轮廓": the box; its press toggles the selection.
    void accessibleElements(const StageContent& content,
                            std::vector<StageAccessibleElement>& elements) const override;

    // ---- Geometry of the layer as shown now (stage points); for tests too.
    // The grown outline D.
    std::optional<QRectF> outline() const;
    // The box's hit rectangle: D, at least 18 × 16, centred on D.
    std::optional<QRectF> boxRect() const;
    bool handlesVisible() const;
    std::vector<ResizeHandle> visibleHandles() const;
    // Everything the layer may paint (outline, handles, their shadows).
    QRectF paintBounds() const;

    // The selection or hover changed: repaint the layer's bounds.
    void refresh();

    // Whether the pointer is over the box.
    bool isHovering() const { return hovering_; }
    // The contour's rectangle when the drag began (none until it moves).
    const std::optional<NormalizedRect>& dragOrigin() const { return press_.origin; }

private:
    void setHandlesShown(bool shown);
    void end();
    void toggleSelection();

    StepCanvasView& view_;
    StepCanvasStage& stage_;
    CanvasGesture gesture_;
    QVariantAnimation* fade_ = nullptr;
    double handlesOpacity_ = 0;
    bool handlesShown_ = false;
    QRectF lastPainted_;
    std::vector<QMetaObject::Connection> connections_;

    // The press in progress.
    enum class Press { none, box, handle };
    LayerPress<Press, NormalizedRect> press_;
    ResizeHandle pressedHandle_ = ResizeHandle::topLeft;
    bool hovering_ = false;
};

}  // namespace veltrana

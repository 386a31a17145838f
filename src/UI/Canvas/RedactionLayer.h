#pragma once

// The redaction boxes over the image: one dashed outline per enabled region
// of the step, in document order (the last on top). The pixelation, blur or
// block itself is already in the canvas image; the box only shows hover
// (orange at 0.7, 1.5 wide) and selection (orange, 2 wide) and is invisible
// otherwise, while still taking the pointer over at least 16 × 14 points.
//
//   a click            selects the region, or deselects it when selected
//   a drag (> 3 pt)    moves it, its size kept, stopping at the border
//   a handle           resizes it (the contour's handles, in orange, on the
//                      ungrown box; eight from 40 × 40 points, else corners)
//   the red badge      deletes it (only while selected; kept inside the stage)
//
// Every drag records one undo step at its first change and computes each
// change from the rectangle at that first change; it runs through
// CanvasGesture, so it belongs to the step and document it began on.
// Hover follows the pointer box by box: leaving a box clears the hover only
// while it still names that box.

#include "Models/NormalizedRect.h"
#include "Models/RedactionRegion.h"
#include "UI/Canvas/CanvasGesture.h"
#include "UI/Canvas/LayerPress.h"
#include "UI/Canvas/OverlayElementTracker.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Canvas/StepCanvasStage.h"

#include <QMetaObject>
#include <QUuid>

#include <optional>
#include <vector>

namespace veltrana {

class StepCanvasView;

class RedactionLayer final : public StageLayer {
public:
    RedactionLayer(StepCanvasView& view, StepCanvasStage& stage);
    ~RedactionLayer() override;

    void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
               const QPalette& palette) override;
    std::optional<QRectF> contentDamage(const StageContent& previous, const StageContent& current) override;
    void contentChanged(const StageContent& previous, const StageContent& current) override;
    bool pointerPress(QPointF at) override;
    void pointerMove(QPointF at) override;
    void pointerRelease(QPointF at) override;
    void pointerLost() override;
    bool hover(std::optional<QPointF> at) override;
    // Each box ("打码框 N", numbered in document order) and the delete button.
    void accessibleElements(const StageContent& content,
                            std::vector<StageAccessibleElement>& elements) const override;

    // ---- The boxes as shown now (stage points); for tests too.
    // The enabled regions, in document order.
    std::vector<RedactionRegion> shownRegions() const;
    std::optional<QRectF> outline(const QUuid& id) const;
    std::optional<QRectF> hitRect(const QUuid& id) const;
    // The selected box's delete button and handles (none unselected).
    std::optional<QPointF> deleteButtonCentre(const QUuid& id) const;
    std::vector<ResizeHandle> visibleHandles(const QUuid& id) const;
    // Everything a box may paint (outline, handles, delete button).
    QRectF paintBounds(const QUuid& id) const;
    // The box under the pointer.
    const std::optional<QUuid>& hoveredRegionID() const { return tracker_.hovered(); }
    // The dragged box's rectangle when the drag began (none until it moves).
    const std::optional<NormalizedRect>& dragOrigin() const { return press_.origin; }

private:
    // The topmost visible handle of the box under `at`.
    std::optional<ResizeHandle> handleAt(const QUuid& id, QPointF at) const;
    void selectionChanged();
    void toggle(const QUuid& id);
    void change(QPointF at);
    void reset();
    bool isSelected(const QUuid& id) const;

    StepCanvasView& view_;
    StepCanvasStage& stage_;
    CanvasGesture gesture_;
    std::vector<QMetaObject::Connection> connections_;
    OverlayElementTracker tracker_;

    enum class Press { none, box, handle, deleteButton };
    LayerPress<Press, NormalizedRect> press_;
    QUuid pressedID_;
    ResizeHandle pressedHandle_ = ResizeHandle::topLeft;
};

}  // namespace veltrana

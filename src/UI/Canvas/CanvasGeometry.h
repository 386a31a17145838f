#pragma once

// The canvas's sizes and coordinates, free of widgets so they can be checked
// on their own. Every length is in Qt's device-independent pixels ("points")
// unless it says image pixels.
//
//   pixelSize      the step image's pixels: the stored size, each side below 1
//                  replaced by the shown image's own side
//   fitArea        (W − 56) × (H − 124) of a W × H viewport, each side at least 120
//   fittedSize     the image fitted into the fit area at zoom 1
//   stageSize      fittedSize × zoom, at least 80 × 60: the image as displayed
//   displayScale   points per image pixel
//   overlayUnit    the render engine's 820-pixel annotation unit in points,
//                  the size unit of every handle and outline over the image
//
// Normalized positions (fractions of the image, origin top-left, y down) map
// to stage points by multiplying with the stage size; back by dividing, each
// axis clamped to 0 ... 1 (NaN gives 0).

#include "Models/NormalizedPoint.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace veltrana {

namespace canvas {

inline constexpr double kHorizontalFitInset = 56;
inline constexpr double kVerticalFitInset = 124;
inline constexpr double kMinimumFitSide = 120;
inline constexpr double kMinimumStageWidth = 80;
inline constexpr double kMinimumStageHeight = 60;
// The stage's margins inside the viewport: the top one leaves room for the
// mode hint while a drawing tool is chosen, the bottom one for the tool dock.
inline constexpr double kStageTopMarginSelect = 16;
inline constexpr double kStageTopMarginDrawing = 42;
inline constexpr double kStageBottomMargin = 66;
// Scroll bars show only above this zoom.
inline constexpr double kScrollIndicatorZoom = 1.02;

// The image's pixel size from the stored size and the shown image's size.
QSizeF pixelSize(double storedWidth, double storedHeight, QSizeF shownImagePixels);

QSizeF fitArea(QSizeF viewport);
QSizeF fittedSize(QSizeF pixelSize, QSizeF viewport);
QSizeF stageSize(QSizeF fittedSize, double zoom);
double displayScale(QSizeF stageSize, QSizeF pixelSize);
double overlayUnit(QSizeF pixelSize, double displayScale);

QPointF normalizedToStage(NormalizedPoint point, QSizeF stageSize);
NormalizedPoint stageToNormalized(QPointF location, QSizeF stageSize);

// The stage's place in the scroll area's content: the content is at least the
// viewport wide and (viewport height − margins) high plus the margins; the
// stage sits centred in the band between the top margin and the bottom one.
struct StageHostLayout {
    QSizeF hostSize;
    QPointF stageOrigin;
};
StageHostLayout stageHostLayout(QSizeF viewport, QSizeF stageSize, double topMargin);

// Text of the zoom button between minus and plus: "适应" while the zoom is
// within 0.02 of 1 (passed in, already localized), else the rounded percentage.
QString zoomLabel(double zoom, const QString& fitText);

}  // namespace canvas

// What a zoom change needs to keep the content under its target in place.
// A plain value, unobserved: hover moves and stage layouts write it freely.
struct CanvasZoomAnchorTracker {
    // Last hover location over the viewport (viewport coordinates); none once
    // the pointer left.
    std::optional<QPointF> pointer;
    // The stage's frame in viewport coordinates.
    QRectF stageFrame;
    // The next zoom change keeps the point under the pointer in place instead
    // of the centre; consumed by that change. Only a pinch sets it.
    bool nextZoomFollowsPointer = false;
};

// Where to scroll after a zoom change from `oldZoom` to `newZoom`.
struct ZoomAnchorPlan {
    QPointF target;  // T, in viewport coordinates
    double fx = 0;   // fraction of the stage under T before the change
    double fy = 0;
    QSizeF newStageSize;  // cw' × ch'
    // The unit-point anchor of the stage that lines up with the same unit
    // point of the viewport (0.5 when the new side is within 1 of the viewport's).
    QPointF unitAnchor;
};

// None when the zoom did not change or the stage has not been laid out yet
// (frame or viewport not larger than 1): then a pending pointer request stays.
// Otherwise the pointer request is consumed (whether or not it is used).
std::optional<ZoomAnchorPlan> planZoomAnchor(double oldZoom, double newZoom, CanvasZoomAnchorTracker& tracker,
                                             QSizeF fittedSize, QSizeF viewport);

// The scroll offsets that put stage point (fx × cw', fy × ch') at the plan's
// target, given where the stage now sits in the scroll content; not clamped.
QPointF zoomAnchorScrollOffset(const ZoomAnchorPlan& plan, QPointF newStageOrigin);

}  // namespace veltrana

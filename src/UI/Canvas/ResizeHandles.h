#pragma once

// The resize handles shared by the contour and the redaction boxes, and the
// rules that move or resize a normalized rectangle, free of widgets.
//
//   handle       edges it moves   sits on the outline at
//   topLeft      left, top        (minX, minY)
//   top          top              (midX, minY)
//   topRight     right, top       (maxX, minY)
//   left         left             (minX, midY)
//   right        right            (maxX, midY)
//   bottomLeft   left, bottom     (minX, maxY)
//   bottom       bottom           (midX, maxY)
//   bottomRight  right, bottom    (maxX, maxY)
//
// A resize is computed from the rectangle as it was when the drag began and
// the pointer's whole offset since then: a moved edge stops at the image's
// border, and a side that a handle moves is never shorter than 0.018.

#include "Models/NormalizedRect.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>
#include <vector>

namespace veltrana {

enum class ResizeHandle { topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight };

inline constexpr std::array<ResizeHandle, 8> kAllResizeHandles{
    ResizeHandle::topLeft, ResizeHandle::top,        ResizeHandle::topRight, ResizeHandle::left,
    ResizeHandle::right,   ResizeHandle::bottomLeft, ResizeHandle::bottom,   ResizeHandle::bottomRight};

namespace canvas {

inline constexpr double kMinimumResizedSide = 0.018;
// Outlines at least this large (points, both sides) show all eight handles,
// smaller ones the four corners.
inline constexpr double kAllHandlesSide = 40;
// The square a handle answers the pointer in, and its visible dot.
inline constexpr double kHandleHitSide = 22;
inline constexpr double kHandleDotSide = 10;
// A press that moves less than this (points) is a click.
inline constexpr double kDragThreshold = 3;

QPointF handlePoint(ResizeHandle handle, const QRectF& rect);
NormalizedRect resizedRect(const NormalizedRect& origin, ResizeHandle handle, double dx, double dy);
// The rectangle slid by (dx, dy), keeping its size and staying inside the image.
NormalizedRect movedRect(const NormalizedRect& origin, double dx, double dy);
// The rectangle a drag makes of `origin` as the pointer went from `from` to
// `to` on a stage of `stageSize` points: resized by `handle`, or moved
// without one.
NormalizedRect draggedRect(const NormalizedRect& origin, std::optional<ResizeHandle> handle, QPointF from,
                           QPointF to, QSizeF stageSize);
// The handles an outline of this size (points) shows, in the order above.
std::vector<ResizeHandle> handlesFor(const QRectF& outline);
// The handle's hit square on the outline.
QRectF handleHitRect(ResizeHandle handle, const QRectF& outline);

}  // namespace canvas

}  // namespace veltrana

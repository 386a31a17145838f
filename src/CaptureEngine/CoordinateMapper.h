#pragma once

#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace veltrana {

// Pure conversions between global screen coordinates (points, origin at the
// top-left corner of the main display, y down) and positions relative to a
// captured image.
namespace CoordinateMapper {

// (x, screenHeight − maxY, width, height): converts a rectangle between the
// bottom-left and the top-left screen spaces, both ways.
QRectF flipped(const QRectF& rect, double mainScreenHeight);

// `global` clipped to `capture` and normalized to it; absent when the capture
// is empty or the overlap is not wider and taller than 1 point.
std::optional<NormalizedRect> normalizedRect(const QRectF& global, const QRectF& capture);

// `point` normalized to `capture`; absent when it lies more than 2 points outside.
std::optional<NormalizedPoint> normalizedPoint(const QPointF& point, const QRectF& capture);

// The overlap of `global` and `capture` in points relative to the capture's origin;
// absent unless wider and taller than 1 point.
std::optional<QRectF> relativeRect(const QRectF& global, const QRectF& capture);

// A region of the preferred size (at most the display's) with the click at 50 %
// of its width and 35 % of its height, kept on the display, made integral.
QRectF defaultCaptureRegion(const QPointF& point, const QRectF& displayFrame, const QSizeF& preferredSize);

// Rectangle helpers with the usual screen-geometry meaning.
// Containment: left and top edges inside, right and bottom edges outside.
bool contains(const QRectF& rect, const QPointF& point);
// The overlap; absent when the rectangles are disjoint (touching edges give an
// empty but present overlap).
std::optional<QRectF> intersection(const QRectF& a, const QRectF& b);
// The smallest rectangle with whole-number edges that contains `rect`.
QRectF integral(const QRectF& rect);

}  // namespace CoordinateMapper

}  // namespace veltrana

#pragma once

// Pieces the canvas's overlays draw alike: the round resize handle and the
// small red delete badge.

#include <QColor>
#include <QPointF>

class QPainter;

namespace veltrana::canvas {

// A white dot of 10 points with a ring of `ring` and a soft shadow.
void paintResizeHandle(QPainter& painter, QPointF centre, const QColor& ring);
// The delete badge: a red dot of 18 points with a white cross of
// `glyphSize` and a white ring of 1.5 along its inside.
void paintDeleteBadge(QPainter& painter, QPointF centre, double glyphSize);

}  // namespace veltrana::canvas

#include "Platform/Drawing/DrawPath.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

DrawPath::DrawPath() {
    path_.setFillRule(Qt::WindingFill);
}

DrawPath DrawPath::roundedRect(const QRectF& rect, double cornerRadius) {
    DrawPath p;
    const QRectF r = rect.normalized();
    double radius = std::min({cornerRadius, r.width() / 2, r.height() / 2});
    if (!(radius > 0)) radius = 0;
    if (radius == 0) {
        p.path_.addRect(r);
    } else {
        p.path_.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    }
    return p;
}

DrawPath DrawPath::polygon(const std::vector<QPointF>& points) {
    DrawPath p;
    if (points.empty()) return p;
    p.path_.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) p.path_.lineTo(points[i]);
    p.path_.closeSubpath();
    return p;
}

DrawPath DrawPath::line(QPointF from, QPointF to) {
    DrawPath p;
    p.path_.moveTo(from);
    p.path_.lineTo(to);
    return p;
}

DrawPath DrawPath::ellipse(const QRectF& rect) {
    DrawPath p;
    p.path_.addEllipse(rect.normalized());
    return p;
}

void DrawPath::moveTo(QPointF p) {
    path_.moveTo(p);
}
void DrawPath::lineTo(QPointF p) {
    path_.lineTo(p);
}
void DrawPath::closeSubpath() {
    path_.closeSubpath();
}

}  // namespace veltrana

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace veltrana {

// A path in drawing coordinates (pixels, origin bottom-left, y up), filled
// with the non-zero winding rule. Build it with the factories or with
// moveTo/lineTo/closeSubpath, then fill or stroke it on a DrawingSurface.
class DrawPath {
public:
    DrawPath();

    // A rectangle with circular corners of the given radius (clamped to
    // half the shorter side; 0 or less gives square corners).
    static DrawPath roundedRect(const QRectF& rect, double cornerRadius);
    // A closed polygon through the points in order.
    static DrawPath polygon(const std::vector<QPointF>& points);
    // One open straight segment, for stroking.
    static DrawPath line(QPointF from, QPointF to);
    // The ellipse inscribed in rect.
    static DrawPath ellipse(const QRectF& rect);

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void closeSubpath();

    bool isEmpty() const { return path_.isEmpty(); }
    // Bounds in drawing coordinates.
    QRectF bounds() const { return path_.boundingRect(); }
    // The Qt path, in drawing coordinates.
    const QPainterPath& painterPath() const { return path_; }

private:
    QPainterPath path_;
};

}  // namespace veltrana

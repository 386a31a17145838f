#include "CaptureEngine/CoordinateMapper.h"

#include <algorithm>
#include <cmath>

namespace veltrana::CoordinateMapper {

namespace {

double clampUnit(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

QRectF flipped(const QRectF& rect, double mainScreenHeight) {
    return QRectF(rect.x(), mainScreenHeight - (rect.y() + rect.height()), rect.width(), rect.height());
}

bool contains(const QRectF& rect, const QPointF& point) {
    return point.x() >= rect.left() && point.x() < rect.left() + rect.width() && point.y() >= rect.top() &&
           point.y() < rect.top() + rect.height();
}

std::optional<QRectF> intersection(const QRectF& a, const QRectF& b) {
    const QRectF na = a.normalized();
    const QRectF nb = b.normalized();
    const double left = std::max(na.left(), nb.left());
    const double top = std::max(na.top(), nb.top());
    const double right = std::min(na.left() + na.width(), nb.left() + nb.width());
    const double bottom = std::min(na.top() + na.height(), nb.top() + nb.height());
    if (right < left || bottom < top) return std::nullopt;
    return QRectF(left, top, right - left, bottom - top);
}

QRectF integral(const QRectF& rect) {
    const QRectF n = rect.normalized();
    const double left = std::floor(n.left());
    const double top = std::floor(n.top());
    const double right = std::ceil(n.left() + n.width());
    const double bottom = std::ceil(n.top() + n.height());
    return QRectF(left, top, right - left, bottom - top);
}

std::optional<NormalizedRect> normalizedRect(const QRectF& global, const QRectF& capture) {
    if (capture.width() <= 0 || capture.height() <= 0) return std::nullopt;
    const auto overlap = intersection(global, capture);
    if (!overlap || overlap->width() <= 1 || overlap->height() <= 1) return std::nullopt;
    const double x = clampUnit((overlap->left() - capture.left()) / capture.width());
    const double y = clampUnit((overlap->top() - capture.top()) / capture.height());
    const double width = std::clamp(overlap->width() / capture.width(), 0.0, 1.0 - x);
    const double height = std::clamp(overlap->height() / capture.height(), 0.0, 1.0 - y);
    return NormalizedRect{x, y, width, height};
}

std::optional<NormalizedPoint> normalizedPoint(const QPointF& point, const QRectF& capture) {
    if (capture.width() <= 0 || capture.height() <= 0) return std::nullopt;
    const QRectF tolerant = capture.adjusted(-2, -2, 2, 2);
    if (!contains(capture, point) && !contains(tolerant, point)) return std::nullopt;
    return NormalizedPoint{clampUnit((point.x() - capture.left()) / capture.width()),
                           clampUnit((point.y() - capture.top()) / capture.height())};
}

std::optional<QRectF> relativeRect(const QRectF& global, const QRectF& capture) {
    const auto overlap = intersection(global, capture);
    if (!overlap || overlap->width() <= 1 || overlap->height() <= 1) return std::nullopt;
    return overlap->translated(-capture.left(), -capture.top());
}

QRectF defaultCaptureRegion(const QPointF& point, const QRectF& displayFrame, const QSizeF& preferredSize) {
    const double width = std::min(preferredSize.width(), displayFrame.width());
    const double height = std::min(preferredSize.height(), displayFrame.height());
    double x = point.x() - 0.5 * width;
    double y = point.y() - 0.35 * height;
    x = std::max(displayFrame.left(), std::min(displayFrame.left() + displayFrame.width() - width, x));
    y = std::max(displayFrame.top(), std::min(displayFrame.top() + displayFrame.height() - height, y));
    return integral(QRectF(x, y, width, height));
}

}  // namespace veltrana::CoordinateMapper

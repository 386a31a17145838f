/*
 * Turns a pointer drag into a new normalized rectangle and places the handles that can start one.
 * draggedRect converts the stage offset into fractions of the image, then passes it to resizedRect
 * when a handle is given and to movedRect when none is. The four edge predicates say which edges a
 * handle owns; both the resize and the handle's position read them, so the two agree. Nothing is
 * stored here: the caller keeps the starting rectangle and passes it again for each pointer
 * position.
 */
#include "UI/Canvas/ResizeHandles.h"

#include <algorithm>

namespace veltrana::canvas {

namespace {

bool movesLeft(ResizeHandle h) {
    return h == ResizeHandle::topLeft || h == ResizeHandle::left || h == ResizeHandle::bottomLeft;
}
bool movesRight(ResizeHandle h) {
    return h == ResizeHandle::topRight || h == ResizeHandle::right || h == ResizeHandle::bottomRight;
}
bool movesTop(ResizeHandle h) {
    return h == ResizeHandle::topLeft || h == ResizeHandle::top || h == ResizeHandle::topRight;
}
bool movesBottom(ResizeHandle h) {
    return h == ResizeHandle::bottomLeft || h == ResizeHandle::bottom || h == ResizeHandle::bottomRight;
}

}  // namespace

QPointF handlePoint(ResizeHandle handle, const QRectF& r) {
    const double x = movesLeft(handle) ? r.left() : movesRight(handle) ? r.right() : r.center().x();
    const double y = movesTop(handle) ? r.top() : movesBottom(handle) ? r.bottom() : r.center().y();
    return {x, y};
}

NormalizedRect resizedRect(const NormalizedRect& o, ResizeHandle handle, double dx, double dy) {
    const double m = kMinimumResizedSide;
    const double minX = o.x;
    const double minY = o.y;
    const double maxX = o.x + o.width;
    const double maxY = o.y + o.height;
    double newMinX = minX;
    double newMinY = minY;
    double newMaxX = maxX;
    double newMaxY = maxY;
    // The minimum side is applied last and so wins over the pointer. With edges at 0.2 and 0.5, dx
    // 0.4 stops the left edge at 0.482, and dx -0.3 stops it at 0.
    if (movesLeft(handle)) newMinX = std::min(std::max(minX + dx, 0.0), maxX - m);
    if (movesRight(handle)) newMaxX = std::max(minX + m, std::min(maxX + dx, 1.0));
    if (movesTop(handle)) newMinY = std::min(std::max(minY + dy, 0.0), maxY - m);
    if (movesBottom(handle)) newMaxY = std::max(minY + m, std::min(maxY + dy, 1.0));
    return NormalizedRect{newMinX, newMinY, newMaxX - newMinX, newMaxY - newMinY}.clamped();
}

NormalizedRect movedRect(const NormalizedRect& o, double dx, double dy) {
    const auto axis = [](double origin, double offset, double side) {
        double value = origin + offset;
        // The negated test also turns NaN into 0.
        if (!(value > 0)) value = 0;
        // A side of 0.3 at 0.6 moved by 0.2 stops at 0.7, where its far edge meets the border.
        if (value > 1 - side) value = 1 - side;
        return std::clamp(value, 0.0, 1.0);
    };
    const double width = std::max(o.width, 0.0);
    const double height = std::max(o.height, 0.0);
    NormalizedRect r;
    r.x = axis(o.x, dx, width);
    r.y = axis(o.y, dy, height);
    // A side longer than 1 gets origin 0 from the clamp and is cut to 1 here.
    r.width = std::min(width, 1 - r.x);
    r.height = std::min(height, 1 - r.y);
    return r;
}

NormalizedRect draggedRect(const NormalizedRect& origin, std::optional<ResizeHandle> handle, QPointF from,
                           QPointF to, QSizeF stageSize) {
    // A stage side below one point counts as 1, so an empty stage causes no division by zero.
    const double dx = (to.x() - from.x()) / std::max(stageSize.width(), 1.0);
    const double dy = (to.y() - from.y()) / std::max(stageSize.height(), 1.0);
    return handle ? resizedRect(origin, *handle, dx, dy) : movedRect(origin, dx, dy);
}

std::vector<ResizeHandle> handlesFor(const QRectF& outline) {
    if (outline.width() >= kAllHandlesSide && outline.height() >= kAllHandlesSide)
        return {kAllResizeHandles.begin(), kAllResizeHandles.end()};
    return {ResizeHandle::topLeft, ResizeHandle::topRight, ResizeHandle::bottomLeft,
            ResizeHandle::bottomRight};
}

QRectF handleHitRect(ResizeHandle handle, const QRectF& outline) {
    const QPointF centre = handlePoint(handle, outline);
    return {centre.x() - kHandleHitSide / 2, centre.y() - kHandleHitSide / 2, kHandleHitSide, kHandleHitSide};
}

}  // namespace veltrana::canvas

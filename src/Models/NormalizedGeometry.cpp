/*
 * Converts image-relative points and rectangles to pixels and forces them into the image. Clamping
 * happens only where it is asked for, in clamped() and at the end of fromVisionBoundingBox; the
 * pixel conversions scale whatever is stored, so an unclamped value lands outside the image.
 */
#include "Models/Hashing.h"
#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"

#include <cmath>

namespace veltrana {

namespace {

// Clamps v into 0...upper: raise to 0, then lower to the bound. A NaN value
// becomes 0 and an infinite one the nearest bound, so a clamped value is
// always finite when the bound is.
double clampCoordinate(double v, double upper) {
    if (std::isnan(v)) v = 0;
    const double raised = v <= 0 ? 0.0 : v;
    return upper < raised ? upper : raised;
}

}  // namespace

NormalizedPoint NormalizedPoint::clamped() const {
    return {clampCoordinate(x, 1), clampCoordinate(y, 1)};
}

NormalizedPoint::PixelPoint NormalizedPoint::pixelPoint(double width, double height) const {
    return {x * width, y * height};
}

NormalizedPoint::PixelPoint NormalizedPoint::flippedPixelPoint(double width, double height) const {
    return {x * width, (1 - y) * height};
}

NormalizedRect NormalizedRect::clamped() const {
    const double cx = clampCoordinate(x, 1);
    const double cy = clampCoordinate(y, 1);
    // The size limit uses the clamped origin, so x 0.8 with width 0.5 keeps a width of about 0.2.
    // Raising a negative origin to 0 does not shorten the size.
    return {cx, cy, clampCoordinate(width, 1 - cx), clampCoordinate(height, 1 - cy)};
}

bool NormalizedRect::isDegenerate() const { return width <= 0.0001 || height <= 0.0001; }

NormalizedRect NormalizedRect::fromVisionBoundingBox(double x, double y, double width, double height,
                                                     double margin) {
    // With y up, the top edge is y + height: y 0.7, height 0.2 and margin 0.01 give a top of 0.09
    // and a height of 0.22.
    const NormalizedRect grown{x - margin, (1 - (y + height)) - margin, width + (margin + margin),
                               height + (margin + margin)};
    return grown.clamped();
}

NormalizedRect::PixelRect NormalizedRect::pixelRect(double imageWidth, double imageHeight) const {
    return {x * imageWidth, y * imageHeight, width * imageWidth, height * imageHeight};
}

NormalizedRect::PixelRect NormalizedRect::flippedPixelRect(double imageWidth, double imageHeight) const {
    // With y up, the origin is the lower edge: y 0.1 and height 0.2 on 100 pixels give 70.
    return {x * imageWidth, (1 - (y + height)) * imageHeight, width * imageWidth, height * imageHeight};
}

std::size_t hashValue(const NormalizedPoint& p) {
    Hasher h;
    h.add(p.x);
    h.add(p.y);
    return h.value();
}

std::size_t hashValue(const NormalizedRect& r) {
    Hasher h;
    h.add(r.x);
    h.add(r.y);
    h.add(r.width);
    h.add(r.height);
    return h.value();
}

}  // namespace veltrana

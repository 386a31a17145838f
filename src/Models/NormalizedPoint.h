#pragma once

#include <cstddef>

namespace veltrana {

// A position relative to a step image: fractions of its width and height,
// origin at the top-left corner, y growing downwards. Values are stored as
// given; bringing them into the image is the caller's explicit step.
struct NormalizedPoint {
    double x = 0;
    double y = 0;

    // Both coordinates clamped into 0...1. Non-finite values become finite
    // (NaN → 0, infinities → the nearest bound) so a document stays encodable.
    NormalizedPoint clamped() const;

    struct PixelPoint {
        double x;
        double y;
    };
    // (x·W, y·H), y down.
    PixelPoint pixelPoint(double width, double height) const;
    // (x·W, (1 − y)·H), y up.
    PixelPoint flippedPixelPoint(double width, double height) const;

    friend bool operator==(const NormalizedPoint& a, const NormalizedPoint& b) {
        return a.x == b.x && a.y == b.y;
    }
};

std::size_t hashValue(const NormalizedPoint& p);

}  // namespace veltrana

#pragma once

#include <cstddef>

namespace veltrana {

// A rectangle relative to a step image, origin top-left, y down.
struct NormalizedRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Origin clamped into 0...1, size limited by the clamped origin; a
    // negative size becomes 0. Non-finite values become finite.
    NormalizedRect clamped() const;

    // width ≤ 0.0001 or height ≤ 0.0001.
    bool isDegenerate() const;

    // A text-recognition box (normalized, origin bottom-left, y up) grown by
    // margin m on every side and turned into a clamped top-left rectangle.
    static NormalizedRect fromVisionBoundingBox(double x, double y, double width, double height,
                                                double margin);

    struct PixelRect {
        double x;
        double y;
        double width;
        double height;
    };
    // Origin (x·W, y·H), size (width·W, height·H), y down.
    PixelRect pixelRect(double imageWidth, double imageHeight) const;
    // Origin (x·W, (1 − (y + height))·H), y up.
    PixelRect flippedPixelRect(double imageWidth, double imageHeight) const;

    friend bool operator==(const NormalizedRect& a, const NormalizedRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

std::size_t hashValue(const NormalizedRect& r);

}  // namespace veltrana

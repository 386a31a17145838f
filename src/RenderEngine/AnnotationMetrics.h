#pragma once

#include <QSizeF>

#include <optional>

namespace veltrana {

// The size-independent unit of every annotation length on one drawing surface.
//
// A screenshot whose shorter side is 820 pixels (or less), drawn at its native
// size, has a unit of one surface pixel; a larger screenshot drawn at its
// native size gets (shorter side / 820); any other surface size scales the unit
// in proportion to the surface. Annotations therefore keep the same proportion
// to the screenshot on thumbnails, on the canvas and in exports.
class AnnotationMetrics {
public:
    // `nativePixelSize` is the step screenshot's native size; it is used only
    // when both sides are greater than 0.
    explicit AnnotationMetrics(QSizeF canvasSize, std::optional<QSizeF> nativePixelSize = std::nullopt);

    // The surface size as given, unclamped.
    QSizeF canvasSize() const { return canvasSize_; }
    // Shorter side of the surface, at least 1.
    double minDimension() const { return minDimension_; }
    // Shorter side of the native screenshot, or `minDimension` without a usable native size.
    double nativeMinDimension() const { return nativeMinDimension_; }
    // Surface length of one reference unit.
    double unit() const { return unit_; }

    // A length in reference units turned into surface pixels.
    double scaled(double length) const { return length * unit_; }

    // Exact comparison of all five numbers (a NaN makes two records unequal).
    friend bool operator==(const AnnotationMetrics& a, const AnnotationMetrics& b) {
        return a.canvasSize_.width() == b.canvasSize_.width() &&
               a.canvasSize_.height() == b.canvasSize_.height() && a.minDimension_ == b.minDimension_ &&
               a.nativeMinDimension_ == b.nativeMinDimension_ && a.unit_ == b.unit_;
    }

private:
    QSizeF canvasSize_;
    double minDimension_;
    double nativeMinDimension_;
    double unit_;
};

}  // namespace veltrana

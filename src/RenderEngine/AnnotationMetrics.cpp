/*
 * Derives the annotation unit once, in the constructor, from the shorter sides of the surface and
 * of the native screenshot.
 */
#include "RenderEngine/AnnotationMetrics.h"

#include <algorithm>

namespace veltrana {

namespace {

constexpr double kReferenceMinDimension = 820;

}  // namespace

AnnotationMetrics::AnnotationMetrics(QSizeF canvasSize, std::optional<QSizeF> nativePixelSize)
    : canvasSize_(canvasSize) {
    const double w = canvasSize.width();
    const double h = canvasSize.height();
    const double shorter = h < w ? h : w;
    // Written so that a NaN side also ends at 1.
    minDimension_ = shorter >= 1 ? shorter : 1.0;

    nativeMinDimension_ = minDimension_;
    if (nativePixelSize) {
        const double nw = nativePixelSize->width();
        const double nh = nativePixelSize->height();
        if (nw > 0 && nh > 0) nativeMinDimension_ = std::min(nw, nh);
    }

    // A native shorter side of 1640 on a surface of 410 gives 0.25 × 2 = 0.5. Both divisors are
    // above 0 here.
    unit_ =
        (minDimension_ / nativeMinDimension_) * std::max(1.0, nativeMinDimension_ / kReferenceMinDimension);
}

}  // namespace veltrana

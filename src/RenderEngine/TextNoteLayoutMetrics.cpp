/*
 * Derives all the lengths of a note from the surface's unit, minDimension and width; the second
 * constructor only builds those metrics and delegates to the first.
 */
#include "RenderEngine/TextNoteLayoutMetrics.h"

#include <algorithm>

namespace veltrana {

namespace {

// 1.5 above 1.5, else at least 0.75; NaN fails every comparison and ends at 0.75.
double clampedFontScale(double f) {
    if (f > 1.5) return 1.5;
    return f >= 0.75 ? f : 0.75;
}

}  // namespace

TextNoteLayoutMetrics::TextNoteLayoutMetrics(const AnnotationMetrics& metrics, double fontScale) {
    const double u = metrics.unit();
    const double m = metrics.minDimension();
    const double w = metrics.canvasSize().width();

    double base = std::min(24 * u, 0.025 * m);
    // The base size never drops below 13 units: with u = 1, m = 800 gives 20, while m = 400 gives
    // 10 and is raised to 13.
    if (!(13 * u <= base)) base = 13 * u;

    fontSize_ = base * clampedFontScale(fontScale);
    horizontalPadding_ = 14 * u;
    verticalPadding_ = 9 * u;
    dotDiameter_ = 8 * u;
    dotAdvance_ = 16 * u;
    maxCornerRadius_ = 14 * u;
    borderWidth_ = 1.5 * u;
    maxTextWidth_ = std::min(420 * u, 0.45 * w);
    edgeInset_ = 12 * u;
}

TextNoteLayoutMetrics::TextNoteLayoutMetrics(QSizeF canvasSize, double fontScale)
    : TextNoteLayoutMetrics(AnnotationMetrics(canvasSize, canvasSize), fontScale) {}

}  // namespace veltrana

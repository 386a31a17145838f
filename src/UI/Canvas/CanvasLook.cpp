/*
 * Derives the backdrop and the chrome fill from the palette passed in, with separate strengths for
 * dark and light palettes.
 */
#include "UI/Canvas/CanvasLook.h"

#include "UI/Common/SemanticColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace veltrana::canvas {

QColor underPageColor(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    // darker(135) divides the brightness by 1.35: 54 becomes 40.
    return isDarkPalette(palette) ? window.darker(135) : window.darker(108);
}

QColor materialColor(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::Base), isDarkPalette(palette) ? 0.88 : 0.9);
}

}  // namespace veltrana::canvas

#pragma once

#include <QColor>
#include <QPointF>

namespace veltrana {

// A colour as sRGB components from 0 to 1 (straight, not premultiplied).
// Calibrated RGB colours of text attributes are the same components here.
struct DrawColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr DrawColor white(double alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr DrawColor black(double alpha = 1) { return {0, 0, 0, alpha}; }

    // Components are clamped into 0...1; a NaN component counts as 0.
    QColor toQColor() const;

    friend bool operator==(const DrawColor&, const DrawColor&) = default;
};

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// Resampling used when an image is drawn scaled: none is nearest neighbour,
// medium bilinear, high an area-averaging reduction before drawing.
enum class InterpolationQuality { none, medium, high };

// The interface font's weights. Noto Sans CJK ships regular and bold only,
// so semibold is served by the nearest face the font matcher finds (bold).
enum class FontWeight { regular, semibold, bold };

// Font and foreground colour of a text; size in surface pixels.
struct TextStyle {
    double size = 13;
    FontWeight weight = FontWeight::regular;
    DrawColor color = DrawColor::black();
};

// A drop shadow in drawing coordinates (y up): offset (0, -4) puts the
// shadow 4 pixels below the shape. blur is the softness radius in pixels
// (a Gaussian of standard deviation blur / 2), colour its tint.
struct DrawShadow {
    QPointF offset;
    double blur = 0;
    DrawColor color = DrawColor::black(0.33);
};

}  // namespace veltrana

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

// The interface font's weights. Noto Sans CJK ships regular and bold only:
// medium draws with the regular face, semibold and heavy with the bold one.
enum class FontWeight { regular, medium, semibold, bold, heavy };

// The regional face of the interface font: the same Latin letters, the
// glyph forms of Simplified Chinese, Traditional Chinese, Japanese or Korean;
// or latin: Latin letters and punctuation in a Latin face (DejaVu Sans),
// Chinese, Japanese and Korean characters from the Japanese face.
enum class FontFace { simplifiedChinese, traditionalChinese, japanese, korean, latin };

// Font and foreground colour of a text; size in surface pixels.
// monospacedDigits draws with the monospaced variant of the face, so every
// digit has one width (for counters whose width must not jump).
struct TextStyle {
    double size = 13;
    FontWeight weight = FontWeight::regular;
    DrawColor color = DrawColor::black();
    FontFace face = FontFace::simplifiedChinese;
    bool monospacedDigits = false;
};

enum class TextAlignment { left, center, right };

// How the lines of a wrapped text sit in their box: each line aligned
// within the box's width, lineSpacing extra pixels between two lines.
struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::left;
    double lineSpacing = 0;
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

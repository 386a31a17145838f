#pragma once

#include "Platform/Drawing/DrawingTypes.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace veltrana {

// Measuring of texts in the interface font (Noto Sans CJK, so Chinese,
// Japanese and Korean glyphs render; its Simplified Chinese face unless a
// style names another), sizes in surface pixels. A line is ascent + descent
// + leading high. Characters the face lacks (emoji) come from the system's
// fallback fonts (Noto Color Emoji). Safe on any thread once the Qt
// application object exists.
class TextLayout {
public:
    // The interface font at a pixel size (fractional sizes are kept) and weight.
    static QFont font(double size, FontWeight weight);
    // The font of a style: its size, weight, face and digit variant.
    static QFont font(const TextStyle& style);
    // The family name of a face ("Noto Sans CJK JP", "Noto Sans Mono CJK JP").
    static QString familyName(FontFace face, bool monospaced);
    // The families of a face in the order they are asked for a character:
    // the face's own, then the one that gives what it lacks (emoji and other
    // scripts come from the system's fallback after these).
    static QStringList familyNames(FontFace face, bool monospaced);

    // Single-line size of text: its advance width and one line height.
    // An empty text measures 0 × 0.
    static QSizeF measureLine(const QString& text, const TextStyle& style);

    // The bounding size of text wrapped within bounds.width(): the widest
    // line's width and the height of the lines that fit fully within
    // bounds.height() (the first line always counts). Explicit line breaks are
    // kept; words longer than the width are broken between characters.
    // 0 × 0 for an empty text or a width or height that is not positive.
    // With a paragraph style, its line spacing lies between two lines (not
    // after the last) and counts towards the height that must fit.
    static QSizeF measureWrapped(const QString& text, const TextStyle& style, QSizeF bounds,
                                 const ParagraphStyle& paragraph = {});

    // One laid-out line of a wrapped text, positions relative to the top-left
    // of the text box, y down.
    struct Line {
        QString text;  // the line's characters, without the break that ends it
        double top = 0;
        double height = 0;
        double width = 0;
        double ascent = 0;
    };
    // The lines measureWrapped counts, in order.
    static std::vector<Line> wrapLines(const QString& text, const TextStyle& style, QSizeF bounds,
                                       const ParagraphStyle& paragraph = {});

    // Ascent, descent and leading of the font for a style.
    struct LineMetrics {
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        double lineHeight() const { return ascent + descent + leading; }
    };
    static LineMetrics lineMetrics(const TextStyle& style);

    // Font resolution of every surface image: 72 dots per inch, so a font's
    // point size equals its pixel size.
    static constexpr int kDotsPerMeter = 2835;
};

}  // namespace veltrana

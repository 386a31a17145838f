#pragma once

// The interface's semantic colours, taken from a palette so that light and
// dark palettes both work:
//
//   Primary     the palette's WindowText (ordinary text and symbols)
//   Secondary   Primary at 55 % (captions, secondary labels)
//   Tertiary    Primary at 28 % (separators, chevrons)
//   Accent      the palette's Highlight
//   Red, Orange, Green   fixed hues, a little lighter on a dark palette
//   White       white
//   ControlBackground    the palette's Base (cards, strips, fields)
//   WindowBackground     the palette's Window
//   Disabled    the palette's disabled WindowText
//
//   QColor c = semanticColor(SemanticColor::Accent);            // app palette
//   QColor d = semanticColor(SemanticColor::Red, widget->palette());
//   QColor f = withOpacity(semanticColor(SemanticColor::Primary), 0.07);
//
// isDarkPalette tells the two apart by the lightness of the window colour.

#include <QColor>
#include <QPalette>

namespace veltrana {

enum class SemanticColor {
    Primary,
    Secondary,
    Tertiary,
    Accent,
    Red,
    Orange,
    Green,
    White,
    ControlBackground,
    WindowBackground,
    Disabled,
};

bool isDarkPalette(const QPalette& palette);

QColor semanticColor(SemanticColor color, const QPalette& palette);
// The same for the application's current palette.
QColor semanticColor(SemanticColor color);

// `color` with its alpha multiplied by `opacity` (0 ... 1).
QColor withOpacity(QColor color, double opacity);

}  // namespace veltrana

#pragma once

// Sizes, places and colours of the redaction boxes and note bubbles on the
// stage, free of widgets (stage points unless said otherwise).
//
// A redaction box is the region's rectangle D on the stage, not grown; it
// answers the pointer over at least 16 × 14 points centred on D. Its delete
// button sits just outside D's top-right corner and is kept inside the stage.
//
// A note bubble takes the exported note's lengths for the step's pixel size
// (TextNoteLayoutMetrics) turned into points by the display scale, each with
// a floor so that a small zoom keeps it readable:
//
//   font size            max(fontSize × F, 5)
//   dot diameter         max(dotDiameter × F, 3)
//   gap (dot to text)    max((dotAdvance − dotDiameter) × F, 2)
//   maximum text width   max(maxTextWidth × F, 60)
//   corner radius, horizontal and vertical padding: × F
//   border width         2 when selected, else max(borderWidth × F, 1)

#include "Models/Enums.h"
#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace veltrana::canvas {

inline constexpr double kRedactionHitMinimumWidth = 16;
inline constexpr double kRedactionHitMinimumHeight = 14;
// The delete badge: a red dot of 18 points in a 24-point round hit area.
inline constexpr double kDeleteBadgeDot = 18;
inline constexpr double kDeleteBadgeSide = 24;
inline constexpr double kRedactionDeleteGlyph = 9.5;
inline constexpr double kNoteDeleteGlyph = 9;
// A bubble shows at most this many lines of its text.
inline constexpr int kNoteMaximumLines = 8;
// A dragged note's centre stays within these fractions of the image.
inline constexpr double kNoteMinimumPosition = 0.04;
inline constexpr double kNoteMaximumPosition = 0.96;

// The canvas's orange (redaction boxes, their handles) as the rubber band has it.
QColor redactionOrange();

// D: the region's rectangle on a stage of `stage` points.
QRectF redactionOutline(const NormalizedRect& rect, QSizeF stage);
// The hit area: D, at least 16 × 14, centred on D.
QRectF redactionHitRect(const QRectF& outline);
// The delete button's centre: (D.maxX + 15, D.minY − 15), but x at most
// cw − 10 and y at least 10.
QPointF redactionDeleteCentre(const QRectF& outline, QSizeF stage);
// The note's delete button: 9 right and 9 up of the bubble's top-right corner.
QPointF noteDeleteCentre(const QRectF& bubble);

// The note dragged from `origin` by (dx, dy) image fractions: clamped to
// 0 ... 1, then to 0.04 ... 0.96.
NormalizedPoint movedNotePosition(NormalizedPoint origin, double dx, double dy);

struct NoteBubbleMetrics {
    // In points, the floors applied.
    double fontSize = 5;
    double dotDiameter = 3;
    double gap = 2;
    double maxTextWidth = 60;
    double cornerRadius = 0;
    double horizontalPadding = 0;
    double verticalPadding = 0;
    double borderWidth = 1;  // unselected; a selected bubble's border is 2
    // The exported note's font size and wrap width in image pixels.
    double pixelFontSize = 0;
    double pixelMaxTextWidth = 0;
    // The point sizes are the pixel sizes × F, no floor raised (then the
    // bubble breaks its lines exactly where the exported note does).
    bool proportional = true;
};
NoteBubbleMetrics noteBubbleMetrics(QSizeF pixelSize, double displayScale, double fontScale);
// The in-place editor's width limits: at least min(max(font × 9, 110),
// maximum text width), at most the maximum text width.
double noteEditorMinimumWidth(const NoteBubbleMetrics& metrics);

struct NoteBubbleColors {
    QColor fill;
    QColor dot;
    QColor text;
};
NoteBubbleColors noteBubbleColors(TextNoteStyle style);
// First match: selected → accent; hovered → accent at 0.6; lightCard →
// black at 0.16; else white at 0.24.
QColor noteBorderColor(TextNoteStyle style, bool selected, bool hovered, const QColor& accent);

}  // namespace veltrana::canvas

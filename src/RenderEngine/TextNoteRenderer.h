#pragma once

#include "Models/Enums.h"
#include "Models/TextNoteAnnotation.h"
#include "Platform/Drawing/DrawingTypes.h"
#include "RenderEngine/AnnotationMetrics.h"
#include "RenderEngine/TextNoteLayoutMetrics.h"

#include <QRectF>
#include <QString>

namespace veltrana {

class DrawingSurface;

// The four colours of a note style.
struct TextNoteColors {
    DrawColor fill;
    DrawColor border;
    DrawColor dot;
    DrawColor text;
};
TextNoteColors textNoteColors(TextNoteStyle style);

// Where every part of a note goes, in drawing coordinates (pixels, origin at
// the bottom-left, y up). The box is centred on the note's position and kept
// `edgeInset` from the surface edges; a box larger than the surface less two
// insets starts at the left (bottom) inset and runs over the other edge.
struct TextNoteGeometry {
    TextNoteLayoutMetrics layout;
    QString text;         // the note text without leading and trailing whitespace
    TextStyle textStyle;  // semibold at the layout's font size, in the style's text colour
    QSizeF textSize;      // the wrapped text's measured size, rounded up to whole pixels
    QRectF box;
    double cornerRadius;
    QRectF dot;       // the square the dot is inscribed in
    QRectF textRect;  // the rectangle the wrapped text is drawn into
};

// Lays out `note` on a surface described by `metrics` (its canvas size,
// minDimension and unit). The same geometry `drawTextNote` draws.
TextNoteGeometry layOutTextNote(const TextNoteAnnotation& note, const AnnotationMetrics& metrics);

// Draws `note` on `surface`: the rounded box with its shadow, the border, the
// style's dot and the wrapped text. A note whose text is blank draws nothing.
void drawTextNote(const TextNoteAnnotation& note, DrawingSurface& surface, const AnnotationMetrics& metrics);

}  // namespace veltrana

#pragma once

// Looks shared by the canvas's pieces: fonts by pixel size and weight, the
// under-page colour behind the stage, the translucent "material" fill of the
// floating capsules and cards, and a drop shadow that is blurred once into a
// small nine-patch tile and then only stretched, never blurred per paint.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace veltrana::canvas {

QFont sizedFont(const QFont& base, double pixelSize, QFont::Weight weight, bool monospacedDigits = false);

// The backdrop of the viewport: a little darker than the window in a light
// palette, darker still in a dark one.
QColor underPageColor(const QPalette& palette);
// The floating chrome's fill: the palette's base colour, slightly translucent.
QColor materialColor(const QPalette& palette);

// A soft shadow under a rounded rectangle.
class CachedShadow {
public:
    CachedShadow(double cornerRadius, double blurRadius, QPointF offset, double opacity);

    // Paints the shadow of `shape` (the caster's rectangle, in the painter's
    // coordinates) at the painter's device pixel ratio. Under a caster that
    // is opaque but for its rounded corners, the part it hides is left out.
    void paint(QPainter& painter, const QRectF& shape, bool casterIsOpaque = false);
    // How far the shadow reaches beyond the caster's rectangle on each side.
    double extent() const;

private:
    void ensureTile(double devicePixelRatio);

    double cornerRadius_;
    double blurRadius_;
    QPointF offset_;
    double opacity_;
    QImage tile_;
    double tileRatio_ = 0;
    bool stretchRepeats_ = false;
};

}  // namespace veltrana::canvas

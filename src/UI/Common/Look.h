#pragma once

// The interface's look helpers: a text style (font at a pixel size and
// weight), a widget's text colour, and the soft shadow under cards and
// floating pieces.
//
//   label->setFont(textStyle(label->font(), 13, QFont::Medium));
//   setTextColour(label, semanticColor(SemanticColor::Secondary, palette()));
//
//   SoftShadow shadow(16, 14, QPointF(0, 6), 0.16);   // corner, blur, offset, black at 16 %
//   shadow.paint(painter, card);                       // under the card's rectangle

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QLabel;
class QPainter;
class QWidget;

namespace veltrana {

// `base` at `pixels` pixels (rounded to the nearest whole pixel, at least 1)
// and `weight`.
QFont textStyle(const QFont& base, double pixels, QFont::Weight weight = QFont::Normal);

// A label showing `text` as plain text (never as rich text: texts from data
// may look like markup) in `font` and `colour`, wrapping at word boundaries
// when `wrap`.
QLabel* plainTextLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap);

// Draws the widget's text (labels, buttons, fields) in `colour`, in every
// state of the window.
void setTextColour(QWidget* widget, const QColor& colour);

// A soft shadow under a rounded rectangle: blurred once into a small
// nine-patch tile at the painter's pixel ratio, then only stretched, never
// blurred per paint.
class SoftShadow {
public:
    SoftShadow(double cornerRadius, double blurRadius, QPointF offset, QColor colour);
    // Black at `opacity`.
    SoftShadow(double cornerRadius, double blurRadius, QPointF offset, double opacity);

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
    QColor colour_;
    QImage tile_;
    double tileRatio_ = 0;
    bool stretchRepeats_ = false;
};

}  // namespace veltrana

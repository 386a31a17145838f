/*
 * Turns a note into geometry and then paints that geometry from back to front. layOutTextNote
 * measures the trimmed text first, because the box, dot and text rectangle all follow from its
 * size; drawTextNote calls it and adds only colours and drawing state. Both read the style through
 * textNoteColors. Since y grows upwards, a negative shadow offset falls below the box.
 */
#include "RenderEngine/TextNoteRenderer.h"

#include "Platform/Drawing/DrawPath.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// Wrapped text is measured at most this many font sizes high.
constexpr double kMaxTextHeightInFontSizes = 8;

// Background shadow, in reference units: offset straight down and blur.
constexpr double kShadowDrop = 4;
constexpr double kShadowBlur = 14;
constexpr double kShadowAlpha = 0.3;

// The text rectangle reaches this many reference units past the measured block.
constexpr double kTextRectSlack = 1;

}  // namespace

TextNoteColors textNoteColors(TextNoteStyle style) {
    // darkPill leaves the switch and shares the final return with values outside the enumerators,
    // so the function returns colours for every input.
    switch (style) {
        case TextNoteStyle::coralTag:
            return {{0.94, 0.24, 0.20, 0.96}, {1, 1, 1, 0.35}, {1, 1, 1, 0.95}, DrawColor::white()};
        case TextNoteStyle::lightCard:
            return {{1, 1, 1, 0.97}, {0.10, 0.12, 0.16, 0.16}, {0.94, 0.24, 0.20, 1}, {0.10, 0.12, 0.16, 1}};
        case TextNoteStyle::darkPill:
            break;
    }
    return {{0.11, 0.13, 0.18, 0.94}, {1, 1, 1, 0.22}, {0.96, 0.27, 0.21, 1}, DrawColor::white()};
}

TextNoteGeometry layOutTextNote(const TextNoteAnnotation& note, const AnnotationMetrics& metrics) {
    const TextNoteLayoutMetrics layout(metrics, note.fontScale);
    const double u = metrics.unit();
    const double w = metrics.canvasSize().width();
    const double h = metrics.canvasSize().height();

    const QString text = note.text.trimmed();
    const TextStyle textStyle{layout.fontSize(), FontWeight::semibold, textNoteColors(note.style).text};
    const QSizeF measured = TextLayout::measureWrapped(
        text, textStyle, QSizeF(layout.maxTextWidth(), kMaxTextHeightInFontSizes * layout.fontSize()));
    // Rounding up keeps the box from being narrower or lower than the measured text: a width of
    // 100.2 becomes 101.
    const QSizeF textSize(std::ceil(measured.width()), std::ceil(measured.height()));

    const double hp = layout.horizontalPadding();
    const double vp = layout.verticalPadding();
    // dotAdvance already includes the dot itself. With u = 1 the text starts 14 + 16 = 30 from the
    // left edge, and text 100 wide gives a box of 28 + 16 + 100 = 144.
    const double boxWidth = 2 * hp + layout.dotAdvance() + textSize.width();
    const double boxHeight = 2 * vp + textSize.height();

    // Centred on the anchor, kept off the edges; the lower bound wins when the box can't fit.
    const auto anchor = note.position.flippedPixelPoint(w, h);
    const double inset = layout.edgeInset();
    // With w = 800, a box of 144 and an inset of 12, an anchor at 790 asks for 718 and is held at
    // 644. With w = 150 the upper bound is -6, below the inset, so left becomes 12. std::clamp is
    // no substitute here, as it requires ordered bounds.
    const double left = std::max(inset, std::min(w - boxWidth - inset, anchor.x - boxWidth / 2));
    const double bottom = std::max(inset, std::min(h - boxHeight - inset, anchor.y - boxHeight / 2));
    const QRectF box(left, bottom, boxWidth, boxHeight);

    const double dd = layout.dotDiameter();
    const double slack = kTextRectSlack * u;
    // The values follow the member order of TextNoteGeometry. The text rectangle keeps its exact
    // left edge and gains both slacks on the right, while vertically it grows by one slack below
    // and one above.
    return TextNoteGeometry{
        layout,
        text,
        textStyle,
        textSize,
        box,
        std::min({layout.maxCornerRadius(), boxWidth / 2, boxHeight / 2}),
        QRectF(left + hp, box.center().y() - dd / 2, dd, dd),
        QRectF(left + hp + layout.dotAdvance(), bottom + vp - slack, textSize.width() + 2 * slack,
               textSize.height() + 2 * slack),
    };
}

void drawTextNote(const TextNoteAnnotation& note, DrawingSurface& surface, const AnnotationMetrics& metrics) {
    const TextNoteGeometry g = layOutTextNote(note, metrics);
    if (g.text.isEmpty()) return;
    const TextNoteColors colors = textNoteColors(note.style);
    const double u = metrics.unit();
    const DrawPath shape = DrawPath::roundedRect(g.box, g.cornerRadius);

    surface.save();
    surface.setShadow({QPointF(0, -kShadowDrop * u), kShadowBlur * u, DrawColor::black(kShadowAlpha)});
    surface.setFillColor(colors.fill);
    surface.fillPath(shape);
    surface.restore();

    surface.save();
    // The shadow belongs to the fill alone. The restore above ends the one set there, and this
    // call drops one that was already active when the note was drawn.
    surface.clearShadow();
    surface.setStrokeColor(colors.border);
    surface.setLineWidth(g.layout.borderWidth());
    surface.strokePath(shape);
    surface.setFillColor(colors.dot);
    surface.fillEllipse(g.dot);
    surface.restore();

    surface.drawWrappedText(g.text, g.textStyle, g.textRect);
}

}  // namespace veltrana

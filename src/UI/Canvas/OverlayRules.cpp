/*
 * Computes where boxes, badges and bubbles lie, how large they are and which colours they take,
 * from the arguments alone with no state kept between calls. Box rectangles arrive as fractions
 * and become stage points in redactionOutline(); the hit area and the badge centre are then
 * derived from that outline. Bubble lengths come from TextNoteLayoutMetrics in image pixels, are
 * scaled to points and in part raised to floors.
 */
#include "UI/Canvas/OverlayRules.h"

#include "RenderEngine/TextNoteLayoutMetrics.h"

#include <algorithm>
#include <cmath>

namespace veltrana::canvas {

namespace {

QColor rgba(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                            static_cast<float>(a));
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

QColor redactionOrange() {
    return QColor(255, 149, 0);
}

QRectF redactionOutline(const NormalizedRect& rect, QSizeF stage) {
    return QRectF(rect.x * stage.width(), rect.y * stage.height(), rect.width * stage.width(),
                  rect.height * stage.height());
}

QRectF redactionHitRect(const QRectF& outline) {
    // Each side is raised on its own: a 10 × 40 outline gives 16 × 40, reaching 3 points past it
    // on the left and right.
    const QSizeF size(std::max(outline.width(), kRedactionHitMinimumWidth),
                      std::max(outline.height(), kRedactionHitMinimumHeight));
    return QRectF(outline.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF redactionDeleteCentre(const QRectF& outline, QSizeF stage) {
    const double right = outline.right() + 15;
    const double top = outline.top() - 15;
    const double limit = stage.width() - 10;
    // On a stage 400 wide, an outline ending at 395 with its top at 8 gives (410, −7), pulled back
    // to (390, 10).
    return QPointF(right < limit ? right : limit, top >= 10 ? top : 10);
}

QPointF noteDeleteCentre(const QRectF& bubble) {
    return bubble.topRight() + QPointF(9, -9);
}

NormalizedPoint movedNotePosition(NormalizedPoint origin, double dx, double dy) {
    const auto place = [](double value) {
        // A NaN or infinite sum lands in the middle; the clamps alone would let NaN through. An
        // origin of 0.9 moved by 0.2 gives 1.1, then 1, then 0.96.
        const double inImage = std::clamp(finiteOr(value, 0.5), 0.0, 1.0);
        return std::clamp(inImage, kNoteMinimumPosition, kNoteMaximumPosition);
    };
    return NormalizedPoint{place(origin.x + dx), place(origin.y + dy)};
}

NoteBubbleMetrics noteBubbleMetrics(QSizeF pixelSize, double displayScale, double fontScale) {
    const double pw = std::max(0.0, finiteOr(pixelSize.width(), 0));
    const double ph = std::max(0.0, finiteOr(pixelSize.height(), 0));
    // A surface of pw × ph drawn at its own size (an empty one counts as 1 × 1).
    const TextNoteLayoutMetrics layout(QSizeF(std::max(pw, 1.0), std::max(ph, 1.0)), fontScale);
    // A zero, negative or non-finite scale counts as 0: lengths with a floor then sit on it, while
    // the corner radius and paddings become 0.
    const double f = std::max(0.0, finiteOr(displayScale, 0));
    NoteBubbleMetrics m;
    m.pixelFontSize = layout.fontSize();
    m.pixelMaxTextWidth = layout.maxTextWidth();
    m.fontSize = std::max(layout.fontSize() * f, 5.0);
    m.dotDiameter = std::max(layout.dotDiameter() * f, 3.0);
    m.gap = std::max((layout.dotAdvance() - layout.dotDiameter()) * f, 2.0);
    m.maxTextWidth = std::max(layout.maxTextWidth() * f, 60.0);
    m.cornerRadius = layout.maxCornerRadius() * f;
    m.horizontalPadding = layout.horizontalPadding() * f;
    m.verticalPadding = layout.verticalPadding() * f;
    m.borderWidth = std::max(layout.borderWidth() * f, 1.0);
    // Tests the font size and the wrap width; dot, gap or border may sit on their floors and this
    // stays true. A 12-pixel font at scale 0.4 gives 4.8, below 5, so false.
    m.proportional = layout.fontSize() * f >= 5.0 && layout.maxTextWidth() * f >= 60.0;
    return m;
}

double noteEditorMinimumWidth(const NoteBubbleMetrics& metrics) {
    // The outer min keeps the minimum from passing the maximum: a font of 14 asks for 126, but a
    // maximum text width of 100 gives 100.
    return std::min(std::max(metrics.fontSize * 9, 110.0), metrics.maxTextWidth);
}

NoteBubbleColors noteBubbleColors(TextNoteStyle style) {
    switch (style) {
        case TextNoteStyle::coralTag:
            return {rgba(0.94, 0.24, 0.2, 0.96), Qt::white, Qt::white};
        case TextNoteStyle::lightCard:
            return {rgba(1, 1, 1, 0.97), rgba(0.95, 0.26, 0.21), rgba(0.1, 0.12, 0.16)};
        case TextNoteStyle::darkPill:
            break;
    }
    // Reached by darkPill and by a value that matches no case.
    return {rgba(0.11, 0.13, 0.18, 0.94), rgba(0.95, 0.26, 0.21), Qt::white};
}

QColor noteBorderColor(TextNoteStyle style, bool selected, bool hovered, const QColor& accent) {
    if (selected) return accent;
    if (hovered) {
        QColor c = accent;
        // Scales the accent's own alpha instead of replacing it: 0.5 becomes 0.3.
        c.setAlphaF(c.alphaF() * 0.6F);
        return c;
    }
    if (style == TextNoteStyle::lightCard) return rgba(0, 0, 0, 0.16);
    return rgba(1, 1, 1, 0.24);
}

}  // namespace veltrana::canvas

#include "UI/Common/Look.h"

#include "PrivacyEngine/ImageFilters.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace veltrana {

QFont textStyle(const QFont& base, double pixels, QFont::Weight weight) {
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setWeight(weight);
    return font;
}

QLabel* plainTextLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    label->setWordWrap(wrap);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

SoftShadow::SoftShadow(double cornerRadius, double blurRadius, QPointF offset, QColor colour)
    : cornerRadius_(cornerRadius), blurRadius_(blurRadius), offset_(offset), colour_(colour) {}

SoftShadow::SoftShadow(double cornerRadius, double blurRadius, QPointF offset, double opacity)
    : SoftShadow(cornerRadius, blurRadius, offset, QColor::fromRgbF(0, 0, 0, float(opacity))) {}

double SoftShadow::extent() const {
    return blurRadius_ + std::max(std::abs(offset_.x()), std::abs(offset_.y()));
}

void SoftShadow::ensureTile(double ratio) {
    if (!tile_.isNull() && tileRatio_ == ratio) return;
    // A caster just large enough for its corners and a straight middle,
    // blurred once with a margin of the blur's reach on every side.
    const double margin = blurRadius_ * 1.5;
    const double side = 2 * (cornerRadius_ + margin) + 4;
    const int pixels = static_cast<int>(std::ceil((side + 2 * margin) * ratio));
    QImage shape(pixels, pixels, QImage::Format_RGBA8888_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        p.setPen(Qt::NoPen);
        p.setBrush(colour_);
        p.drawRoundedRect(QRectF(margin, margin, side, side), cornerRadius_, cornerRadius_);
    }
    QImage blurred = ImageFilters::gaussianBlur(shape, shape.rect(), blurRadius_ / 2 * ratio);
    // In the screen's layout, so drawing it converts nothing.
    tile_ = (blurred.isNull() ? shape : blurred).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    tile_.setDevicePixelRatio(1);
    tileRatio_ = ratio;
    // Whether the stretched parts repeat one column (edges above and below,
    // middle) and one row (edges left and right) to within one level.
    const double edge = margin * 2 + cornerRadius_;
    const int from = static_cast<int>(std::floor(edge * ratio));
    const int to =
        std::min(tile_.width(), static_cast<int>(std::ceil((tile_.width() / ratio - edge) * ratio)));
    const auto close = [](QRgb a, QRgb b) {
        return std::abs(qAlpha(a) - qAlpha(b)) <= 1 && std::abs(qRed(a) - qRed(b)) <= 1 &&
               std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
    };
    stretchRepeats_ = from < to;
    for (int y = 0; stretchRepeats_ && y < tile_.height(); ++y)
        for (int x = from; stretchRepeats_ && x < to; ++x)
            stretchRepeats_ = close(tile_.pixel(x, y), tile_.pixel(from, y)) &&
                              close(tile_.pixel(y, x), tile_.pixel(y, from));
}

void SoftShadow::paint(QPainter& painter, const QRectF& shape, bool casterIsOpaque) {
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    ensureTile(ratio);
    const double margin = blurRadius_ * 1.5;
    const double side = 2 * (cornerRadius_ + margin) + 4;
    const double tileSide = side + 2 * margin;
    // Nine patches: corners drawn as they are, edges and middle stretched.
    // Where the stretched parts of the tile are the same all along the
    // stretch (far from the corners' curves), repeating pixels gives the
    // picture of a filtered stretch at the cost of a copy.
    if (shape.isEmpty()) return;
    const double edge = margin * 2 + cornerRadius_;  // tile part kept unstretched at each border
    const QRectF target = shape.translated(offset_).adjusted(-margin, -margin, margin, margin);
    // A caster narrower (or lower) than the tile's two borders takes each
    // border only up to its middle: the two halves meet there.
    const double ex = std::min(edge, target.width() / 2);
    const double ey = std::min(edge, target.height() / 2);
    const double tx[4] = {target.left(), target.left() + ex, target.right() - ex, target.right()};
    const double ty[4] = {target.top(), target.top() + ey, target.bottom() - ey, target.bottom()};
    const double sx[4] = {0, ex, tileSide - ex, tileSide};
    const double sy[4] = {0, ey, tileSide - ey, tileSide};
    const QPainter::RenderHints hints = painter.renderHints();
    // Patches that meet between device pixels (a scaled painter) would each
    // blend the shared pixels with antialiased edges: a seam.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The middle lies inside the caster, clear of its corners, while the
    // offset stays within the margin.
    const bool hidesMiddle =
        casterIsOpaque && margin >= std::max(std::abs(offset_.x()), std::abs(offset_.y()));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF to(QPointF(tx[col], ty[row]), QPointF(tx[col + 1], ty[row + 1]));
            const QRectF from(QPointF(sx[col] * tileRatio_, sy[row] * tileRatio_),
                              QPointF(sx[col + 1] * tileRatio_, sy[row + 1] * tileRatio_));
            if (to.isEmpty() || from.isEmpty() || (row == 1 && col == 1 && hidesMiddle)) continue;
            painter.setRenderHint(QPainter::SmoothPixmapTransform,
                                  !stretchRepeats_ || (row != 1 && col != 1));
            painter.drawImage(to, tile_, from);
        }
    painter.setRenderHints(hints, true);
    painter.setRenderHints(~hints, false);
}

}  // namespace veltrana

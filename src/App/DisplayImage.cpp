/*
 * Prepares an image for drawing on the canvas. makeDisplayImage asks displayImageIsScaled whether
 * to shrink: if so it scales the pixels and cuts the corners, otherwise it only converts the
 * format. displayImageSize applies the same test, so a size worked out beforehand agrees with the
 * picture made later.
 */
#include "App/DisplayImage.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace veltrana {

namespace {

// Every pixel of a premultiplied ARGB32 image has full alpha.
bool everyPixelOpaque(const QImage& image) {
    // ANDing the pixels keeps the top byte at 0xff only while every alpha is 0xff; one alpha of
    // 0x80 clears bits for good.
    quint32 all = 0xffffffffu;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) all &= line[x];
        if ((all >> 24) != 0xffu) return false;
    }
    return true;
}

}  // namespace

// Both sides must shrink: 1000 × 800 shown at 500 × 800 is not scaled.
bool displayImageIsScaled(QSize source, QSize size) {
    return !size.isEmpty() && size.width() < source.width() && size.height() < source.height();
}

QSize displayImageSize(QSize source, QSize size) {
    return displayImageIsScaled(source, size) ? size : source;
}

DisplayImage makeDisplayImage(const QImage& image, QSize size, double cornerRadius) {
    if (image.isNull()) return {};
    if (!displayImageIsScaled(image.size(), size)) {
        QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const bool opaque = !image.hasAlphaChannel() || everyPixelOpaque(converted);
        return {std::move(converted), false, image.cacheKey(), opaque};
    }
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return {};
    if (scaled.format() != QImage::Format_ARGB32_Premultiplied) {
        scaled.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (scaled.isNull() || scaled.format() != QImage::Format_ARGB32_Premultiplied) return {};
    }
    // Decided before the corners are cut, which would otherwise make the scan fail.
    const bool opaque = !image.hasAlphaChannel() || everyPixelOpaque(scaled);
    if (cornerRadius > 0) {
        // Only the four corners outside the rounded outline are touched: they
        // keep what the outline covers of each pixel.
        QPainterPath outside;
        // Odd-even filling leaves out what lies in both shapes, so only the corners remain.
        outside.setFillRule(Qt::OddEvenFill);
        const QRectF full(QPointF(0, 0), QSizeF(size));
        outside.addRect(full);
        outside.addRoundedRect(full, cornerRadius, cornerRadius);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }
    return {std::move(scaled), true, image.cacheKey(), opaque};
}

}  // namespace veltrana

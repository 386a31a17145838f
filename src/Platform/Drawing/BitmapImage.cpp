#include "Platform/Drawing/BitmapImage.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace veltrana {

QRectF integralRect(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const double left = std::floor(r.left());
    const double top = std::floor(r.top());
    const double right = std::ceil(r.right());
    const double bottom = std::ceil(r.bottom());
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
        return {};
    }
    return QRectF(left, top, right - left, bottom - top);
}

std::optional<QImage> cropImage(const QImage& image, const QRectF& rect) {
    if (image.isNull()) return std::nullopt;
    const QRectF whole = integralRect(rect);
    const QRectF inside = whole.intersected(QRectF(0, 0, image.width(), image.height()));
    if (inside.isEmpty()) return std::nullopt;
    const QRect pixels(static_cast<int>(inside.left()), static_cast<int>(inside.top()),
                       static_cast<int>(inside.width()), static_cast<int>(inside.height()));
    QImage cut = image.copy(pixels);
    if (cut.isNull()) return std::nullopt;
    return cut;
}

std::optional<QImage> imageFromBytes(const void* bytes, int width, int height, std::size_t bytesPerRow,
                                     PixelLayout layout) {
    if (bytes == nullptr || width < 1 || height < 1) return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (bytesPerRow < rowBytes) return std::nullopt;
    if (static_cast<std::size_t>(height) > std::numeric_limits<std::size_t>::max() / bytesPerRow) {
        return std::nullopt;
    }
    const QImage::Format format = layout == PixelLayout::rgbaPremultiplied
                                      ? QImage::Format_RGBA8888_Premultiplied
                                      : QImage::Format_RGBX8888;
    QImage image(width, height, format);
    if (image.isNull()) return std::nullopt;
    const auto* source = static_cast<const uchar*>(bytes);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        std::memcpy(row, source + static_cast<std::size_t>(y) * bytesPerRow, rowBytes);
        if (layout == PixelLayout::rgbSkipLast) {
            for (int x = 0; x < width; ++x) row[x * 4 + 3] = 255;
        }
    }
    return image;
}

}  // namespace veltrana

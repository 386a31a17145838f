#include "App/DownscaledImage.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

std::optional<QImage> downscaledImage(const QImage& image, int maximum) {
    if (image.isNull() || maximum < 1) return std::nullopt;
    const int longer = std::max(image.width(), image.height());
    if (maximum >= longer) return image;
    const double scale = static_cast<double>(maximum) / longer;
    const int width = std::max(1, static_cast<int>(std::lround(image.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(image.height() * scale)));
    // Area-averaging reduction (Qt's smooth scaling), so fine detail such as
    // text does not alias the way single bilinear samples would.
    QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return std::nullopt;
    if (scaled.format() != QImage::Format_RGBA8888_Premultiplied) {
        scaled = scaled.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        if (scaled.isNull()) return std::nullopt;
    }
    return scaled;
}

}  // namespace veltrana

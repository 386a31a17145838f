#include "ExportEngine/ExportImageEncoder.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportOutputFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace veltrana {

namespace {

// True when every pixel of a 32-bit image with an alpha channel is opaque.
bool isOpaque(const QImage& image) {
    int alphaByte = -1;
    switch (image.format()) {
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBA8888_Premultiplied:
            alphaByte = 3;
            break;
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            alphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
            break;
        default:
            return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y) + alphaByte;
        for (int x = 0; x < image.width(); ++x)
            if (line[x * 4] != 0xff) return false;
    }
    return true;
}

}  // namespace

std::optional<QByteArray> ExportImageEncoder::pngData(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    // Finished steps are opaque screenshots kept in formats with an alpha
    // channel: written as RGB they encode about a fifth faster and smaller,
    // with the same pixels.
    const QImage source =
        image.hasAlphaChannel() && isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    // zlib level 4 instead of the default 6: about a quarter less time for
    // some 2 % more bytes on screenshots.
    writer.setQuality(50);
    if (!writer.write(source)) return std::nullopt;
    return bytes;
}

void ExportImageEncoder::writePNG(const QImage& image, const QString& path) {
    const QFileInfo info(path);
    const std::optional<QByteArray> png = pngData(image);
    if (!png) {
        throw ExportError::failedToWriteOutput(
            ExportEngineLocalization::text("PNG 编码失败：%1", {info.fileName()}));
    }
    ExportTemporaryFile file(info.path(), info.fileName(), QStringLiteral("png"));
    file.write(QByteArrayView(*png));
    file.publishExactly(info.fileName());
}

}  // namespace veltrana

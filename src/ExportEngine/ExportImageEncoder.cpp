#include "ExportEngine/ExportImageEncoder.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportOutputFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace veltrana {

std::optional<QByteArray> ExportImageEncoder::pngData(const QImage& image) {
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return std::nullopt;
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

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace veltrana {

// PNG encoding of finished step images.
struct ExportImageEncoder {
    ExportImageEncoder() = delete;

    // The image's PNG encoding in memory; nothing for an image that cannot be
    // encoded (a null image, an encoder failure).
    static std::optional<QByteArray> pngData(const QImage& image);

    // Encodes and writes `image` to the new file `path`: through a hidden
    // temporary file beside it, published only when complete and only when
    // nothing exists at `path` (never replaced, never through a link). An image
    // that cannot be encoded throws failedToWriteOutput "PNG 编码失败：<name>"
    // and writes nothing; file-system failures throw FileSystemError.
    static void writePNG(const QImage& image, const QString& path);
};

}  // namespace veltrana

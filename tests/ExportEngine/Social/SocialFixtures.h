#pragma once

#include "ExportEngine/RenderedStepAsset.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Models/TutorialDocument.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana::test {

// A screenshot-like picture: a window in `body` colour with a title bar and a
// few controls, so a reviewer sees a real layout in the artifacts.
inline QImage screenshot(int width, int height, QColor body = QColor(0x3c, 0x8d, 0xde)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(body);
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, width, height * 0.08), QColor(0x2b, 0x2b, 0x2b));
    p.fillRect(QRectF(width * 0.06, height * 0.2, width * 0.5, height * 0.1), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRectF(width * 0.06, height * 0.36, width * 0.7, height * 0.1), QColor(0xf4, 0xf4, 0xf4));
    p.setPen(QPen(QColor(0xe8, 0x3b, 0x30), std::max(2.0, width / 200.0)));
    p.drawEllipse(QRectF(width * 0.62, height * 0.58, width * 0.2, height * 0.2));
    return image;
}

inline TutorialStep step(const QString& title, const QString& detail, int width = 0, int height = 0) {
    TutorialStep s;
    s.id = QUuid::createUuid();
    s.title = title;
    s.detail = detail;
    if (width > 0) {
        s.imageFileName = s.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        s.imagePixelWidth = width;
        s.imagePixelHeight = height;
    }
    return s;
}

inline TutorialDocument document(const QString& title, CopyLanguage language, const QString& subtitle = {}) {
    TutorialDocument d;
    d.id = QUuid::createUuid();
    d.title = title;
    d.subtitle = subtitle;
    d.language = language;
    return d;
}

// An asset of a step with an image, counting its provider's calls.
inline RenderedStepAsset imageAsset(const TutorialStep& s, const QImage& image,
                                    std::shared_ptr<std::atomic<int>> calls = nullptr,
                                    std::optional<QSizeF> givenSize = std::nullopt) {
    return RenderedStepAsset(s, true, givenSize, [image, calls]() -> std::optional<QImage> {
        if (calls) ++*calls;
        return image;
    });
}

// An asset that promises an image but whose provider gives nothing.
inline RenderedStepAsset brokenAsset(const TutorialStep& s) {
    return RenderedStepAsset(s, true, std::nullopt, []() -> std::optional<QImage> { return std::nullopt; });
}

inline RenderedStepAsset textAsset(const TutorialStep& s) {
    return RenderedStepAsset(s, std::nullopt);
}

// Reads a PNG from disk as a real consumer would; long images need more than
// Qt's default 128 MB allocation limit.
inline QImage readPng(const QString& path) {
    QImageReader::setAllocationLimit(2048);
    QImageReader reader(path, "png");
    QImage image = reader.read();
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A colour's distance from a palette colour, per channel (0...255 scale).
inline int colourDistance(QColor pixel, DrawColor expected) {
    return std::max({std::abs(pixel.red() - static_cast<int>(std::lround(expected.red * 255))),
                     std::abs(pixel.green() - static_cast<int>(std::lround(expected.green * 255))),
                     std::abs(pixel.blue() - static_cast<int>(std::lround(expected.blue * 255)))});
}

// Pixel at drawing coordinates (origin bottom-left, y up) of an image.
inline QColor pixelAt(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
}

}  // namespace veltrana::test

#pragma once

// Fixtures shared by the renderer and contour tests: flat screenshots with
// simple interface elements, and pixel probes in drawing coordinates (y up).

#include "Models/TutorialStep.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cmath>
#include <functional>

namespace veltrana::test {

inline const QColor kScreenBackground(242, 242, 244);

// A flat 32-bit screenshot, as the screen grabber delivers them.
inline QImage flatScreenshot(int width, int height, QColor colour = kScreenBackground) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Fills rect (image pixels, top-left origin) with colour.
inline void fillPixels(QImage& image, const QRect& rect, QColor colour) {
    QPainter painter(&image);
    painter.fillRect(rect, colour);
}

// A step of the given native size with default annotation settings.
inline TutorialStep makeStep(int width, int height, std::optional<NormalizedPoint> click) {
    TutorialStep step;
    step.index = 1;
    step.imageFileName = QStringLiteral("step.png");
    step.imagePixelWidth = width;
    step.imagePixelHeight = height;
    step.clickPoint = click;
    return step;
}

// The colour at a point in drawing coordinates (origin bottom-left, y up).
inline QColor colourAt(const QImage& image, QPointF p) {
    const int x = static_cast<int>(std::floor(p.x()));
    const int y = image.height() - 1 - static_cast<int>(std::floor(p.y()));
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return {};
    return image.pixelColor(x, y);
}

// The two reds of the annotations drawn at full coverage.
inline bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 110 && c.blue() < 110;
}
inline bool isWhitish(QColor c) {
    return c.red() > 248 && c.green() > 248 && c.blue() > 248;
}
inline bool isBlue(QColor c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 160;
}

// Pixels of image that satisfy pick: their count and bounding box in image
// pixels (top-left origin).
struct PixelSet {
    int count = 0;
    QRect bounds;
    QPointF centroid;  // image pixels, pixel centres
};
inline PixelSet findPixels(const QImage& image, const std::function<bool(QColor)>& pick,
                           QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    area = area.intersected(image.rect());
    PixelSet set;
    double sx = 0, sy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!pick(image.pixelColor(x, y))) continue;
            ++set.count;
            set.bounds = set.bounds.isNull() ? QRect(x, y, 1, 1) : set.bounds.united(QRect(x, y, 1, 1));
            sx += x + 0.5;
            sy += y + 0.5;
        }
    }
    if (set.count > 0) set.centroid = QPointF(sx / set.count, sy / set.count);
    return set;
}

// Pixels that differ from `before` by more than `threshold` in some channel.
inline PixelSet changedPixels(const QImage& before, const QImage& after, int threshold) {
    PixelSet set;
    double sx = 0, sy = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) <= threshold && std::abs(a.green() - b.green()) <= threshold &&
                std::abs(a.blue() - b.blue()) <= threshold) {
                continue;
            }
            ++set.count;
            set.bounds = set.bounds.isNull() ? QRect(x, y, 1, 1) : set.bounds.united(QRect(x, y, 1, 1));
            sx += x + 0.5;
            sy += y + 0.5;
        }
    }
    if (set.count > 0) set.centroid = QPointF(sx / set.count, sy / set.count);
    return set;
}

}  // namespace veltrana::test

#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/ShadowLayer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace veltrana {
namespace {

// The straightforward shadow the layer must look like: the drawing painted
// full size into an ARGB layer, its alpha blurred by three box passes over
// whole rows and columns, tinted pixel by pixel and drawn over the surface.
void blurReference(std::vector<std::uint8_t>& plane, int width, int height, double sigma) {
    if (!(sigma > 0.3)) return;
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double m = (12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0);
    const int smaller = static_cast<int>(std::lround(m));
    std::vector<std::uint8_t> scratch(plane.size());
    auto pass = [&](int radius, bool horizontal) {
        const int len = horizontal ? width : height;
        const int lines = horizontal ? height : width;
        const int div = 2 * radius + 1;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> std::size_t {
                return horizontal ? static_cast<std::size_t>(l) * width + i
                                  : static_cast<std::size_t>(i) * width + l;
            };
            int sum = 0;
            for (int i = 0; i <= radius && i < len; ++i) sum += plane[at(i)];
            for (int i = 0; i < len; ++i) {
                scratch[at(i)] = static_cast<std::uint8_t>((sum + div / 2) / div);
                if (i - radius >= 0) sum -= plane[at(i - radius)];
                if (i + radius + 1 < len) sum += plane[at(i + radius + 1)];
            }
        }
        plane.swap(scratch);
    };
    for (int i = 0; i < 3; ++i) {
        const int radius = ((i < smaller ? lower : upper) - 1) / 2;
        if (radius < 1) continue;
        pass(radius, true);
        pass(radius, false);
    }
}

void drawReferenceShadow(QImage& surface, const QRectF& bounds, QPointF offset, double sigma,
                         const QColor& tint, const std::function<void(QPainter&)>& paint,
                         const QPainterPath* clip) {
    const double margin = std::ceil(3 * sigma) + 2;
    const QRectF all(-margin, -margin, surface.width() + 2 * margin, surface.height() + 2 * margin);
    const QRect rect =
        bounds.translated(offset).adjusted(-margin, -margin, margin, margin).intersected(all).toAlignedRect();
    QImage layer(rect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(offset.x() - rect.left(), offset.y() - rect.top());
        paint(p);
    }
    const int w = layer.width();
    const int h = layer.height();
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = qAlpha(layer.pixel(x, y));
    }
    blurReference(alpha, w, h, sigma);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double a = alpha[static_cast<std::size_t>(y) * w + x] / 255.0 * tint.alphaF();
            layer.setPixel(x, y,
                           qRgba(static_cast<int>(std::lround(tint.redF() * a * 255)),
                                 static_cast<int>(std::lround(tint.greenF() * a * 255)),
                                 static_cast<int>(std::lround(tint.blueF() * a * 255)),
                                 static_cast<int>(std::lround(a * 255))));
        }
    }
    QPainter p(&surface);
    p.setRenderHint(QPainter::Antialiasing);  // as the surface: an antialiased clip
    if (clip) p.setClipPath(*clip);
    p.drawImage(rect.topLeft(), layer);
}

int maxDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < a.width() * 4; ++i) worst = std::max(worst, std::abs(p[i] - q[i]));
    }
    return worst;
}

struct ShadowCase {
    const char* name;
    bool stroke;  // a thick stroke, else a fill
    double blur;  // the shadow's softness: a Gaussian of blur / 2
    QPointF offset;
    DrawColor colour;
    bool transparentBackground;
    bool clipped;
    int tolerance = 2;  // levels of 255, any byte
};

// Blurs from below the reduction up to the widest used for annotations
// (drawn full size, on a half and on a quarter size mask), over opaque and
// transparent pixels, with and without a clip, against the reference: one
// drawing with its shadow on each side, every byte within two levels for
// the shadows annotations use.
TEST(ShadowLayer, ShadowsMatchTheFullSizeBlur) {
    const ShadowCase cases[] = {
        {"narrow", true, 3, {0, -2}, DrawColor::black(0.5), false, false},
        {"arrow", true, 17.6, {0, -4.4}, DrawColor::black(0.25), false, false},
        {"tinted", true, 22, {3, -4.4}, {0.96, 0.24, 0.2, 0.6}, false, false},
        {"card", false, 30.7, {0, -8.8}, DrawColor::black(0.3), true, false},
        {"callout", false, 48.4, {0, -17.6}, DrawColor::black(0.34), false, false},
        // A fully opaque shadow shows the blurred coverage itself: around
        // the corners of a small square it may differ by one level more.
        {"opaque", false, 17.6, {2, -4.4}, DrawColor::black(1), false, false, 3},
        {"clipped", false, 17.6, {0, -4.4}, DrawColor::black(0.8), false, true},
    };
    constexpr int kSize = 360;
    const QTransform flip(1, 0, 0, -1, 0, kSize);
    // A diagonal line (stroked), or a diagonal band, a square and a wide
    // polygon running off the right edge (filled), in drawing coordinates.
    const DrawPath line = DrawPath::line(QPointF(40, 60), QPointF(250, 270));
    DrawPath shapes = DrawPath::polygon({{40, 60}, {60, 40}, {270, 250}, {250, 270}});
    shapes.moveTo({70, 300});
    shapes.lineTo({91, 300});
    shapes.lineTo({91, 313.5});
    shapes.lineTo({70, 313.5});
    shapes.closeSubpath();
    shapes.moveTo({240, 50});
    shapes.lineTo({380, 80});
    shapes.lineTo({370, 160});
    shapes.lineTo({250, 150});
    shapes.closeSubpath();
    const QPainterPath clip = flip.map(DrawPath::ellipse(QRectF(60, 60, 240, 260)).painterPath());
    const QColor white(255, 255, 255, 240);
    const QColor blue(0, 0, 255);

    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPen pen(white, 24, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        const QPainterPath device = flip.map((c.stroke ? line : shapes).painterPath());
        const std::function<void(QPainter&)> paint = [&](QPainter& p) {
            if (c.stroke) {
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(blue);
            }
            p.drawPath(device);
        };
        const QColor background = c.transparentBackground ? QColor(Qt::transparent) : QColor(236, 240, 250);

        QImage reference(kSize, kSize, QImage::Format_RGBA8888_Premultiplied);
        reference.fill(background);
        const QRectF bounds =
            c.stroke ? device.boundingRect().adjusted(-49, -49, 49, 49) : device.boundingRect();
        drawReferenceShadow(reference, bounds, QPointF(c.offset.x(), -c.offset.y()), c.blur / 2,
                            c.colour.toQColor(), paint, c.clipped ? &clip : nullptr);
        {
            QPainter p(&reference);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.clipped) p.setClipPath(clip);
            paint(p);
        }

        auto surface = DrawingSurface::create(kSize, kSize);
        if (!c.transparentBackground) {
            surface->setFillColor({236 / 255.0, 240 / 255.0, 250 / 255.0, 1});
            surface->fillRect(QRectF(0, 0, kSize, kSize));
        }
        if (c.clipped) surface->clipToEllipse(QRectF(60, 60, 240, 260));
        surface->setShadow({c.offset, c.blur, c.colour});
        if (c.stroke) {
            surface->setStrokeColor({1, 1, 1, 240 / 255.0});
            surface->setLineWidth(24);
            surface->setLineCap(LineCap::round);
            surface->strokePath(line);
        } else {
            surface->setFillColor({0, 0, 1, 1});
            surface->fillPath(shapes);
        }
        const QImage image = *surface->makeImage();
        test::saveArtifact(image, "ShadowLayer", QString::fromLatin1(c.name));
        EXPECT_LE(maxDifference(image, reference), c.tolerance);
    }
}

TEST(ShadowLayer, WideBlursAreComputedOnAReducedMaskAndNothingOffTheSurfaceMakesALayer) {
    struct Case {
        double sigma;
        int scale;
    } const cases[] = {{0, 1}, {2.9, 1}, {6, 2}, {11, 2}, {12, 4}, {40, 4}};
    for (const Case& c : cases) {
        const auto layer =
            ShadowLayer::create(QRectF(10, 10, 50, 50), QPointF(0, 4), c.sigma, QSize(200, 200));
        ASSERT_TRUE(layer) << c.sigma;
        EXPECT_EQ(layer->scale(), c.scale) << c.sigma;
    }
    EXPECT_FALSE(ShadowLayer::create(QRectF(500, 500, 10, 10), QPointF(), 2, QSize(200, 200)));
    EXPECT_FALSE(ShadowLayer::create(QRectF(10, 10, qQNaN(), 5), QPointF(), 2, QSize(200, 200)));
    // A huge or non-finite blur still makes a bounded layer.
    const auto wide = ShadowLayer::create(QRectF(10, 10, 5, 5), QPointF(), 1e12, QSize(200, 200));
    ASSERT_TRUE(wide);
    EXPECT_LE(wide->layerRect().width(), 200 + 2 * (3 * 200 + 2));
    EXPECT_TRUE(ShadowLayer::create(QRectF(10, 10, 5, 5), QPointF(qInf(), 0), qQNaN(), QSize(200, 200)));
}

}  // namespace
}  // namespace veltrana

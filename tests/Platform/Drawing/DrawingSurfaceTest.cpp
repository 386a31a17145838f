/*
 * Checks drawing, cropping and byte import by reading single pixels back. A surface test creates a
 * surface, sets its colour, clip, shadow or dash state, draws, and takes the result with
 * makeImage(). Drawing coordinates count y upwards from the bottom, while images and memory count
 * rows from the top, so a drawing unit starting at y lands in row height - 1 - y. State set
 * between save() and restore() must not affect what is drawn later.
 */
#include "Platform/Drawing/BitmapImage.h"
#include "Platform/Drawing/DrawingSurface.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QColor>

namespace veltrana {
namespace {

QColor pixelAt(const QImage& image, int x, int yFromTop) {
    return image.pixelColor(x, yFromTop);
}

TEST(DrawingSurface, DrawingCoordinatesHaveTheirOriginAtTheBottomLeft) {
    auto surface = DrawingSurface::create(40, 30);
    ASSERT_NE(surface, nullptr);
    surface->setFillColor({1, 0, 0, 1});
    // Covers y 0 to 5 of 30, which is rows 25 to 29 from the top, and columns 0 to 9. The pixels
    // tested below sit on both sides of these edges.
    surface->fillRect(QRectF(0, 0, 10, 5));  // bottom-left corner of the picture
    const QImage image = *surface->makeImage();
    EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(pixelAt(image, 0, 29), QColor(255, 0, 0));  // bottom row
    EXPECT_EQ(pixelAt(image, 9, 25), QColor(255, 0, 0));  // top row of the fill
    EXPECT_EQ(pixelAt(image, 9, 24).alpha(), 0);          // just above it
    EXPECT_EQ(pixelAt(image, 10, 29).alpha(), 0);         // just right of it
    // The memory's first row is the top of the picture.
    const unsigned char* top = surface->bits();
    const unsigned char* bottom = surface->bits() + surface->bytesPerRow() * 29;
    EXPECT_EQ(top[3], 0);
    EXPECT_EQ(bottom[0], 255);
    EXPECT_EQ(bottom[3], 255);
    EXPECT_EQ(surface->bitsPerPixel(), 32);
    test::saveArtifact(image, "DrawingSurface", "y-up-fill");
}

TEST(DrawingSurface, ImagesDrawUprightIntoTheirRectangle) {
    QImage source(2, 2, QImage::Format_RGBA8888);
    source.setPixelColor(0, 0, Qt::red);    // top-left
    source.setPixelColor(1, 0, Qt::green);  // top-right
    source.setPixelColor(0, 1, Qt::blue);   // bottom-left
    source.setPixelColor(1, 1, Qt::white);
    auto surface = DrawingSurface::create(4, 4);
    // Each source pixel becomes a 2 by 2 block. Smoothing would mix neighbouring colours, and the
    // exact comparisons at the corners would fail.
    surface->setInterpolationQuality(InterpolationQuality::none);
    surface->drawImage(source, QRectF(0, 0, 4, 4));
    const QImage image = *surface->makeImage();
    EXPECT_EQ(pixelAt(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(pixelAt(image, 3, 0), QColor(Qt::green));
    EXPECT_EQ(pixelAt(image, 0, 3), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(image, 3, 3), QColor(Qt::white));
}

TEST(DrawingSurface, ClipToEllipseKeepsDrawingInside) {
    auto surface = DrawingSurface::create(100, 100);
    surface->save();
    // The ellipse is a circle of radius 50 around (50, 50). Pixel (5, 5) is about 63 away from the
    // centre, so it must stay transparent.
    surface->clipToEllipse(QRectF(0, 0, 100, 100));
    surface->setFillColor({0, 0, 1, 1});
    surface->fillRect(QRectF(0, 0, 100, 100));
    surface->restore();
    surface->setFillColor({0, 1, 0, 1});
    // This corner lies outside the ellipse, so green at pixel (0, 99) is possible only if
    // restore() removed the clip.
    surface->fillRect(QRectF(0, 0, 2, 2));  // the clip ended with the restore
    const QImage image = *surface->makeImage();
    EXPECT_EQ(pixelAt(image, 50, 50), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(image, 5, 5).alpha(), 0);
    EXPECT_EQ(pixelAt(image, 0, 99), QColor(Qt::green));
    test::saveArtifact(image, "DrawingSurface", "ellipse-clip");
}

TEST(DrawingSurface, ShadowFallsBelowTheShapeByItsOffset) {
    auto surface = DrawingSurface::create(120, 120);
    surface->setFillColor({1, 1, 1, 1});
    surface->fillRect(QRectF(0, 0, 120, 120));
    surface->save();
    // A negative y offset points down the picture. The shape fills rows 40 to 59, so its shadow is
    // centred on rows 60 to 79 and row 70 runs through its middle. Black at 0.8 over white gives a
    // red of about 51 there, well under the limit of 140. Column 84 lies just past the shadow's
    // side edge at 80.
    surface->setShadow({QPointF(0, -20), 6, DrawColor::black(0.8)});
    surface->setFillColor({1, 0, 0, 1});
    surface->fillRect(QRectF(40, 60, 40, 20));  // device rows 40..59
    surface->restore();
    surface->fillRect(QRectF(0, 0, 10, 10));  // no shadow after the restore
    const QImage image = *surface->makeImage();
    test::saveArtifact(image, "DrawingSurface", "shadow");
    EXPECT_EQ(pixelAt(image, 60, 50), QColor(Qt::red));
    // Right under the shape the shadow is dark; above the shape there is none.
    EXPECT_LT(pixelAt(image, 60, 70).red(), 140);
    EXPECT_EQ(pixelAt(image, 60, 30), QColor(Qt::white));
    // Soft edge: the shadow fades out sideways.
    EXPECT_GT(pixelAt(image, 84, 70).red(), pixelAt(image, 60, 70).red());
    EXPECT_EQ(pixelAt(image, 110, 70), QColor(Qt::white));
    EXPECT_EQ(pixelAt(image, 12, 115), QColor(Qt::white));
}

TEST(DrawingSurface, DashedStrokeLeavesGaps) {
    auto surface = DrawingSurface::create(100, 10);
    surface->setStrokeColor({0, 0, 0, 1});
    surface->setLineWidth(2);
    // The pattern repeats every 14 pixels: dash in columns 0 to 7, gap in 8 to 13, next dash from
    // 14. The line is 2 wide around y = 5, so it fills rows 4 and 5 completely and row 4 can be
    // tested for full alpha.
    surface->setLineDash(0, {8, 6});
    surface->strokePath(DrawPath::line(QPointF(0, 5), QPointF(100, 5)));
    const QImage image = *surface->makeImage();
    test::saveArtifact(image, "DrawingSurface", "dashes");
    EXPECT_EQ(pixelAt(image, 4, 4).alpha(), 255);   // inside the first 8-pixel dash
    EXPECT_EQ(pixelAt(image, 11, 4).alpha(), 0);    // in the 6-pixel gap
    EXPECT_EQ(pixelAt(image, 17, 4).alpha(), 255);  // second dash
}

TEST(DrawingSurface, WrapsCallerMemoryAndRejectsBadSizes) {
    std::vector<unsigned char> memory(16 * 8 * 4, 0);
    // The stride of 64 bytes is twice what 8 pixels need, so rows must be placed by stride and not
    // by width. The surface draws straight into the vector, which has to outlive it.
    auto surface = DrawingSurface::wrap(memory.data(), 8, 8, 16 * 4);
    ASSERT_NE(surface, nullptr);
    surface->setFillColor({0, 0, 1, 1});
    surface->fillRect(QRectF(0, 7, 1, 1));  // top-left pixel
    EXPECT_EQ(memory[2], 255);
    EXPECT_EQ(memory[3], 255);
    EXPECT_EQ(surface->bytesPerRow(), 64u);

    EXPECT_EQ(DrawingSurface::create(0, 5), nullptr);
    // A row of 8 pixels needs 32 bytes, so a stride of 8 is refused.
    EXPECT_EQ(DrawingSurface::wrap(memory.data(), 8, 8, 8), nullptr);
    EXPECT_EQ(DrawingSurface::wrap(nullptr, 8, 8, 64), nullptr);
}

TEST(BitmapImage, CropUsesTopLeftPixelsExpandsOutwardAndCutsToTheImage) {
    QImage image(10, 10, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    image.setPixelColor(2, 1, Qt::red);
    // The edges 2.5 and 1.2 round down to 2 and 1; the far edges 5.5 and 3.2 round up to 6 and 4.
    // That leaves 4 by 3 pixels, with the red one first.
    const auto crop = cropImage(image, QRectF(2.5, 1.2, 3, 2));  // → (2, 1, 4, 3)
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->size(), QSize(4, 3));
    EXPECT_EQ(crop->pixelColor(0, 0), QColor(Qt::red));

    const auto edge = cropImage(image, QRectF(8, 8, 5, 5));
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->size(), QSize(2, 2));
    EXPECT_FALSE(cropImage(image, QRectF(12, 0, 3, 3)));
    EXPECT_FALSE(cropImage(QImage(), QRectF(0, 0, 3, 3)));
}

TEST(BitmapImage, IntegralRectAndImagesFromBytes) {
    EXPECT_EQ(integralRect(QRectF(1.5, 0, 1.5, 2.25)), QRectF(1, 0, 2, 3));
    EXPECT_EQ(integralRect(QRectF(2, 2, 1.5, 1)), QRectF(2, 2, 2, 1));
    EXPECT_TRUE(integralRect(QRectF(qQNaN(), 0, 1, 1)).isEmpty());

    // The fourth byte of each pixel, 0 and 7 here, is ignored by rgbSkipLast, so both pixels come
    // out opaque with their colours unscaled.
    const unsigned char bytes[] = {10, 20, 30, 0, 40, 50, 60, 7};
    const auto opaque = imageFromBytes(bytes, 2, 1, 8, PixelLayout::rgbSkipLast);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->pixelColor(0, 0), QColor(10, 20, 30, 255));
    EXPECT_EQ(opaque->pixelColor(1, 0), QColor(40, 50, 60, 255));
    EXPECT_FALSE(imageFromBytes(bytes, 2, 1, 4, PixelLayout::rgbaPremultiplied));
    EXPECT_FALSE(imageFromBytes(bytes, 0, 1, 8, PixelLayout::rgbaPremultiplied));
}

}  // namespace
}  // namespace veltrana

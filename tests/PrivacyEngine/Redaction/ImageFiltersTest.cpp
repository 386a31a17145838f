#include "PrivacyEngine/ImageFilters.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace veltrana {
namespace {

QImage workingImage(QSize size, const std::function<QColor(int, int)>& colour) {
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixelColor(x, y, colour(x, y));
    return image;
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

// Wide blurs take a reduced-resolution path; just above the switch it must
// agree with the full-resolution blur just below it.
TEST(ImageFilters, WideBlurAgreesWithTheFullResolutionBlur) {
    QRandomGenerator random(3);
    QImage image = workingImage({400, 300}, [&](int x, int y) {
        return ((x / 23 + y / 17) % 2) ? QColor(240, 240, 245) : QColor(30, 60, 200);
    });
    {
        QPainter p(&image);
        for (int i = 0; i < 200; ++i)
            p.fillRect(random.bounded(400), random.bounded(300), 6, 3, QColor::fromRgb(random.generate()));
    }
    const QRect area(60, 50, 250, 180);
    const QImage below = ImageFilters::gaussianBlur(image, area, 8.0);
    const QImage above = ImageFilters::gaussianBlur(image, area, 8.01);
    ASSERT_EQ(below.size(), area.size());
    ASSERT_EQ(above.size(), area.size());
    EXPECT_LE(maxDifference(below, above), 6);
    test::saveArtifact(above, "ImageFilters", "wide-blur");
}

TEST(ImageFilters, WideBlurKeepsItsDeviationAndClampsBeyondTheImage) {
    // A vertical black/white edge; an area reaching past the top and bottom.
    const QSize size(900, 200);
    const QImage image = workingImage(size, [](int x, int) { return x < 450 ? Qt::black : Qt::white; });
    const double sigma = 60;
    const QRect area(250, -40, 400, 280);
    const QImage out = ImageFilters::gaussianBlur(image, area, sigma);
    ASSERT_EQ(out.size(), area.size());
    // Every row is the same: the picture is the same in every row, also beyond the image.
    for (int y = 1; y < out.height(); ++y)
        ASSERT_LE(maxDifference(out.copy(0, 0, 400, 1), out.copy(0, y, 400, 1)), 1);
    // The profile across the edge is the Gaussian's distribution function.
    int checked = 0;
    for (int x = 0; x < area.width(); x += 10) {
        const double d = area.left() + x + 0.5 - 450;
        const double expected = 255 * 0.5 * std::erfc(-d / (sigma * std::sqrt(2.0)));
        EXPECT_NEAR(out.pixelColor(x, 100).red(), expected, 6) << d;
        ++checked;
    }
    EXPECT_EQ(checked, 40);
}

TEST(ImageFilters, CompositingIsSourceOverOnPremultipliedPixels) {
    QImage destination = workingImage({4, 1}, [](int, int) { return QColor(200, 100, 0); });
    QImage patch(2, 1, QImage::Format_RGBA8888_Premultiplied);
    patch.setPixelColor(0, 0, QColor(0, 0, 255, 255));
    patch.setPixelColor(1, 0, QColor(0, 0, 255, 0));
    ImageFilters::compositeOver(destination, patch, QPoint(1, 0));
    EXPECT_EQ(destination.pixelColor(0, 0), QColor(200, 100, 0));
    EXPECT_EQ(destination.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(destination.pixelColor(2, 0), QColor(200, 100, 0));  // transparent source keeps the pixel
    ImageFilters::compositeColourOver(destination, 1, 1, 1, 0.5);
    EXPECT_EQ(destination.pixelColor(0, 0), QColor(228, 178, 128));
}

}  // namespace
}  // namespace veltrana

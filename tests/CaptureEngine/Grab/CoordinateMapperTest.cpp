/*
 * Checks the coordinate arithmetic with fixed numbers: flipping the y axis, placing the default
 * region around a click, and expressing points and rectangles relative to a capture. The functions
 * depend only on their arguments, so the tests share no state and can run in any order.
 */
#include "CaptureEngine/CoordinateMapper.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using namespace CoordinateMapper;

TEST(CoordinateMapper, FlippedConvertsBothWays) {
    const QRectF r(100, 200, 300, 50);
    // The new y is measured from the other edge to the far side of the rectangle: 1080 - 200 - 50
    // = 830.
    EXPECT_EQ(flipped(r, 1080), QRectF(100, 830, 300, 50));
    EXPECT_EQ(flipped(flipped(r, 1080), 1080), r);
}

TEST(CoordinateMapper, DefaultRegionKeepsTheClickAnchoredAndOnTheDisplay) {
    struct Case {
        QPointF click;
        QRectF display;
        QRectF expected;
    };
    const QSizeF preferred(1120, 740);
    // The third click would start the region at (1340, 741); it moves back to (800, 340), the last
    // origin at which 1120 by 740 still fits. On the fourth display the preferred size does not
    // fit, so the region is the display itself.
    const Case cases[] = {
        {{960, 540}, {0, 0, 1920, 1080}, {400, 281, 1120, 740}},
        {{10, 10}, {0, 0, 1920, 1080}, {0, 0, 1120, 740}},
        {{1900, 1000}, {0, 0, 1920, 1080}, {800, 340, 1120, 740}},
        {{500, 300}, {0, 0, 1024, 640}, {0, 0, 1024, 640}},
        {{-500, 300}, {-1280, 0, 1280, 800}, {-1120, 41, 1120, 740}},
    };
    for (const auto& c : cases) EXPECT_EQ(defaultCaptureRegion(c.click, c.display, preferred), c.expected);
}

TEST(CoordinateMapper, NormalizedPointToleratesTwoPointsOutside) {
    const QRectF capture(100, 100, 200, 100);
    EXPECT_EQ(normalizedPoint({200, 150}, capture), (NormalizedPoint{0.5, 0.5}));
    // One point outside is accepted and clamped to the edge, so results stay within 0 to 1; x 97
    // is three points out and gives nothing.
    EXPECT_EQ(normalizedPoint({99, 150}, capture), (NormalizedPoint{0, 0.5}));
    EXPECT_FALSE(normalizedPoint({97, 150}, capture));
    EXPECT_EQ(normalizedPoint({301, 150}, capture), (NormalizedPoint{1, 0.5}));
    EXPECT_FALSE(normalizedPoint({200, 150}, QRectF(100, 100, 0, 100)));
}

TEST(CoordinateMapper, NormalizedRectClipsToTheCapture) {
    const QRectF capture(0, 0, 200, 100);
    // Only x 150 to 200 overlaps, so x is 150 / 200 = 0.75 and the width is 50 / 200 = 0.25.
    const auto half = normalizedRect(QRectF(150, 20, 100, 20), capture);
    ASSERT_TRUE(half);
    EXPECT_DOUBLE_EQ(half->x, 0.75);
    EXPECT_DOUBLE_EQ(half->width, 0.25);
    EXPECT_DOUBLE_EQ(half->y, 0.2);
    EXPECT_DOUBLE_EQ(half->height, 0.2);
    EXPECT_FALSE(normalizedRect(QRectF(199, 20, 100, 20), capture));  // 1 point of overlap
    EXPECT_FALSE(normalizedRect(QRectF(10, 10, 20, 20), QRectF(0, 0, 0, 100)));
    EXPECT_FALSE(normalizedRect(QRectF(300, 300, 20, 20), capture));
}

TEST(CoordinateMapper, RelativeRectMovesTheOverlapToTheCaptureOrigin) {
    // The overlap starts at (150, 120) and is cut at x 200; subtracting the capture origin gives
    // (50, 20).
    EXPECT_EQ(relativeRect(QRectF(150, 120, 100, 50), QRectF(100, 100, 100, 100)), QRectF(50, 20, 50, 50));
    EXPECT_FALSE(relativeRect(QRectF(0, 0, 10, 10), QRectF(100, 100, 100, 100)));
}

}  // namespace
}  // namespace veltrana

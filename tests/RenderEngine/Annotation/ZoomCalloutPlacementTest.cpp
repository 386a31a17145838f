#include "RenderEngine/ZoomCalloutPlacement.h"

#include "NonFiniteValues.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "TestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

// A ring square in the middle of a flat 1000 × 1000 picture: d 200 (r 100,
// gap 50), margin 40. Unclamped, the up-right walk ends about 150 from it.
const QRectF kMiddleObstacle(450, 450, 100, 100);
constexpr double kSide = 1000;
constexpr double kDiameter = 200;
constexpr double kMargin = 40;

std::optional<QPointF> placeInMiddle(const std::vector<QRectF>& extra = {},
                                     const std::vector<QPointF>& arrows = {},
                                     const CalloutBusynessFunction& busyness = {}) {
    return findCalloutPlacement(extra, arrows, busyness, kMiddleObstacle, kSide, kSide, kDiameter, kMargin);
}

TEST(CalloutPlacement, FlatPictureGoesUpAndRightJustClearOfTheHighlight) {
    const auto centre = placeInMiddle();
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->x(), 550);
    EXPECT_GT(centre->y(), 550);  // y up: above the highlight
    EXPECT_NEAR(centre->x(), centre->y(), 1e-9);
    const double distance = pointToRectDistance(*centre, kMiddleObstacle);
    EXPECT_GE(distance, 150);
    EXPECT_LT(distance, 150 + 100.0 / 12 * 1.5);  // at most one walking step further
    const auto candidates =
        scoreCalloutCandidates({}, {}, {}, kMiddleObstacle, kSide, kSide, kDiameter, kMargin);
    ASSERT_EQ(candidates.size(), 8u);
    EXPECT_EQ(candidates[0].score, 0);
}

TEST(CalloutPlacement, WorkedExampleNearTheTopRightCorner) {
    // 1000 × 1000 at unit 1, margin 40, d 280 (r 140, gap 70), ring square near the top-right corner.
    const QRectF obstacle(910, 910, 80, 80);
    const auto candidates = scoreCalloutCandidates({}, {}, {}, obstacle, 1000, 1000, 280, 40);
    ASSERT_EQ(candidates.size(), 8u);
    struct Expected {
        bool rejected;
        double score;
    } const expected[] = {
        {true, 0},      // up-right clamps to (820, 820)
        {false, 2.18},  // down-right, clamped far
        {false, 0.24},  // down-left, unclamped
        {false, 2.38},  // up-left, clamped far
        {true, 0},      // right
        {false, 1.34},  // left
        {true, 0},      // up
        {false, 1.46},  // down
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(candidates[i].direction, i);
        EXPECT_EQ(candidates[i].rejected, expected[i].rejected);
        if (!expected[i].rejected) {
            EXPECT_NEAR(candidates[i].score, expected[i].score, 0.01);
        }
    }
    EXPECT_NEAR(candidates[0].centre.x(), 820, 1e-9);
    EXPECT_NEAR(pointToRectDistance(candidates[0].centre, obstacle), 127.3, 0.1);

    const auto centre = findCalloutPlacement({}, {}, {}, obstacle, 1000, 1000, 280, 40);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x(), 760.3, 0.05);
    EXPECT_NEAR(centre->y(), 760.3, 0.05);
}

TEST(CalloutPlacement, NothingWhenThePictureCannotHoldTheCallout) {
    // Near the left edge of a 300 × 200 picture: only a callout to the right
    // (r 60, gap 30) keeps clear of the highlight.
    const QRectF obstacle(20, 90, 10, 10);
    struct {
        double width, height, diameter, margin;
        bool placed;
    } const cases[] = {
        {300, 200, 120, 24, true},   // lo 84, hiX 216, hiY 116
        {300, 200, 160, 24, false},  // hiY 96 < lo 104
        {300, 200, 0, 24, false},    // no radius
        {300, 200, -10, 24, false},  {300, 200, kNaN, 24, false},
        {kNaN, 200, 120, 24, false}, {300, 200, 120, kNaN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " d " << c.diameter);
        // Without a radius or room, neither the search nor the corner fallback answers.
        EXPECT_EQ(
            findCalloutPlacement({}, {}, {}, obstacle, c.width, c.height, c.diameter, c.margin).has_value(),
            c.placed);
    }
    const auto centre = findCalloutPlacement({}, {}, {}, obstacle, 300, 200, 120, 24);
    ASSERT_TRUE(centre);
    EXPECT_DOUBLE_EQ(centre->x(), 120);
    EXPECT_DOUBLE_EQ(centre->y(), 95);
    // In the middle, every centre the 84...216 × 84...116 box allows is too close: nothing.
    EXPECT_FALSE(findCalloutPlacement({}, {}, {}, QRectF(140, 90, 20, 20), 300, 200, 120, 24));
}

TEST(CalloutPlacement, CornerFallbackWhenEveryDirectionIsRejected) {
    // 1000 × 1000, margin 40, d 280: centres lie in 180...820. A square obstacle of
    // half side a around (500, 500) rejects every direction when a > 201.2; its
    // corners stay usable while (320 − a)·√2 ≥ r + 0.2g = 154, that is a ≤ 211.
    const auto obstacleOfHalfSide = [](double a, double cx) { return QRectF(cx - a, 500 - a, 2 * a, 2 * a); };

    const QRectF centred = obstacleOfHalfSide(205, 500);
    for (const auto& c : scoreCalloutCandidates({}, {}, {}, centred, 1000, 1000, 280, 40)) {
        EXPECT_TRUE(c.rejected) << c.direction;
    }
    // All four corners are equally far: the first in order (bottom-left) stays.
    auto centre = findCalloutPlacement({}, {}, {}, centred, 1000, 1000, 280, 40);
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, QPointF(180, 180));

    // Moved a little to the left, the right-hand corners are farther; the bottom one comes first.
    centre = findCalloutPlacement({}, {}, {}, obstacleOfHalfSide(205, 497), 1000, 1000, 280, 40);
    ASSERT_TRUE(centre);
    EXPECT_EQ(*centre, QPointF(820, 180));

    // Larger still, no corner keeps clear: no callout.
    EXPECT_FALSE(findCalloutPlacement({}, {}, {}, obstacleOfHalfSide(215, 500), 1000, 1000, 280, 40));
}

TEST(CalloutPlacement, BadgeArrowsAndBusynessPushTheCalloutElsewhere) {
    const auto upRight = placeInMiddle();
    ASSERT_TRUE(upRight);

    struct Case {
        const char* name;
        std::vector<QRectF> extra;
        std::vector<QPointF> arrows;
        CalloutBusynessFunction busyness;
    };
    const auto busyUpRight = [](const QRectF& square) {
        return square.center().x() > 500 && square.center().y() > 500 ? 1.0 : 0.0;
    };
    const Case cases[] = {
        {"badge under the up-right candidate", {QRectF(600, 600, 60, 60)}, {}, {}},
        {"arrow through the up-right candidate", {}, {*upRight, *upRight + QPointF(20, 0)}, {}},
        {"busy area up and right", {}, {}, busyUpRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto centre = placeInMiddle(c.extra, c.arrows, c.busyness);
        ASSERT_TRUE(centre);
        // Down and right (penalty 0.12) is next best.
        EXPECT_GT(centre->x(), 550);
        EXPECT_LT(centre->y(), 450);
    }

    // A badge that only the connector line crosses costs 0.45 (the covered
    // share of it stays tiny); one covered entirely costs 1.5 more.
    const auto scores = [](const std::vector<QRectF>& extra) {
        return scoreCalloutCandidates(extra, {}, {}, kMiddleObstacle, kSide, kSide, kDiameter, kMargin)[0]
            .score;
    };
    EXPECT_NEAR(scores({QRectF(550, 550, 4, 4)}), 0.45, 1e-9);
    const QPointF c = *upRight;
    EXPECT_NEAR(scores({QRectF(c.x() - 10, c.y() - 10, 20, 20)}), 1.5, 1e-9);
    // A badge without area is ignored.
    EXPECT_EQ(scores({QRectF(560, 560, 0, 40)}), 0);

    // Arrow points count in proportion: 2 of 4 near the candidate add 0.6.
    const auto withArrows = scoreCalloutCandidates({}, {c, c + QPointF(104, 0), {10, 10}, {990, 10}}, {},
                                                   kMiddleObstacle, kSide, kSide, kDiameter, kMargin);
    EXPECT_NEAR(withArrows[0].score, 0.6, 1e-9);
}

TEST(CalloutPlacement, BusynessIsWeightedCappedAndIgnoredWhenNegativeOrUndefined) {
    struct {
        double busyness;
        double upRightScore;
    } const cases[] = {{0.5, 0.35}, {1.0, 0.7}, {3.0, 0.7}, {-1, 0}, {kNaN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.busyness);
        const auto candidates = scoreCalloutCandidates(
            {}, {}, [&](const QRectF&) { return c.busyness; }, kMiddleObstacle, kSide, kSide, kDiameter,
            kMargin);
        EXPECT_NEAR(candidates[0].score, c.upRightScore, 1e-12);
    }
}

TEST(CalloutPlacement, NearTiesGoToTheEarlierDirection) {
    // Up-right costs 0.7·b, down-right 0.12: up-right keeps its place unless
    // down-right is lower by more than 0.0001.
    const auto placeWithUpRightScore = [](double score) {
        return placeInMiddle({}, {}, [score](const QRectF& square) {
            return square.center().x() > 500 && square.center().y() > 500 ? score / 0.7 : 0.0;
        });
    };
    auto centre = placeWithUpRightScore(0.12005);
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->y(), 550);
    centre = placeWithUpRightScore(0.1202);
    ASSERT_TRUE(centre);
    EXPECT_LT(centre->y(), 450);
}

// Drawing coordinates → QImage pixel (QImage rows run from the top).
void setDrawingPixel(QImage& image, int x, int y, QColor color) {
    image.setPixelColor(x, image.height() - 1 - y, color);
}

double busynessOf(const QImage& image, const QRectF& square) {
    return sampleBusyness(image.width(), image.height(), image.bytesPerLine(), image.constBits(), square);
}

TEST(SampleBusyness, CountsBusySamplesOfTheGrid) {
    // 260 × 260: samples lie at 10·j + 5, the neighbour step is 4, so a dot
    // on a sample makes exactly that sample busy.
    QImage image(260, 260, QImage::Format_RGBA8888_Premultiplied);
    const QRectF whole(0, 0, 260, 260);
    struct {
        int dots;
        double expected;
    } const cases[] = {{0, 0}, {34, 34 / 67.6}, {67, 67 / 67.6}, {68, 1}, {200, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dots);
        image.fill(Qt::white);
        for (int n = 0; n < c.dots; ++n) {
            setDrawingPixel(image, 10 * (n % 26) + 5, 10 * (n / 26) + 5, Qt::black);
        }
        EXPECT_NEAR(busynessOf(image, whole), c.expected, 1e-9);
    }
    image.fill(Qt::white);
    for (int n = 0; n < 34; ++n) setDrawingPixel(image, 10 * (n % 26) + 5, 10 * (n / 26) + 5, Qt::black);
    test::saveArtifact(image, "Annotation", "busyness-34-samples");
    EXPECT_NEAR(busynessOf(image, whole), 0.503, 0.0005);
}

TEST(SampleBusyness, ReadsDrawingCoordinatesWithTheFirstMemoryRowOnTop) {
    // Text-like stripes in the top half of the picture only.
    QImage image(200, 200, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        for (int x = 0; x < 200; x += 6) painter.fillRect(x, 0, 3, 100, Qt::black);  // QImage top half
    }
    test::saveArtifact(image, "Annotation", "busyness-top-half-stripes");
    EXPECT_EQ(busynessOf(image, QRectF(0, 100, 200, 100)), 1);  // top half in drawing coordinates
    EXPECT_EQ(busynessOf(image, QRectF(0, 0, 200, 96)), 0);     // bottom half, clear of the stripes' edge
}

TEST(SampleBusyness, ReadsWhatADrawingSurfaceHoldsSoFar) {
    // Stripes drawn in the upper half of a surface (drawing coordinates, y up).
    const auto surface = DrawingSurface::create(200, 200);
    ASSERT_TRUE(surface);
    surface->setFillColor(DrawColor::white());
    surface->fillRect(QRectF(0, 0, 200, 200));
    surface->setFillColor(DrawColor::black());
    for (int x = 0; x < 200; x += 6) surface->fillRect(QRectF(x, 100, 3, 100));
    if (const auto image = surface->makeImage()) test::saveArtifact(*image, "Annotation", "busyness-surface");
    EXPECT_EQ(sampleBusyness(*surface, QRectF(0, 104, 200, 96)), 1);
    EXPECT_EQ(sampleBusyness(*surface, QRectF(0, 0, 200, 96)), 0);
}

TEST(SampleBusyness, LumaWeightsFollowRedGreenBlueByteOrder) {
    // Columns alternating every 2 pixels: neighbours k = 1 apart differ at half the samples.
    const auto stripes = [](QColor color) {
        QImage image(64, 64, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::black);
        for (int x = 0; x < 64; ++x) {
            if ((x / 2) % 2 == 0) continue;
            for (int y = 0; y < 64; ++y) image.setPixelColor(x, y, color);
        }
        return image;
    };
    const QRectF whole(0, 0, 64, 64);
    EXPECT_EQ(busynessOf(stripes(QColor(60, 0, 0)), whole), 1);   // luma 17 vs 0: busy
    EXPECT_EQ(busynessOf(stripes(QColor(0, 0, 60)), whole), 0);   // luma 6 vs 0: flat
    EXPECT_EQ(busynessOf(stripes(QColor(0, 0, 133)), whole), 1);  // luma 15: busy
    EXPECT_EQ(busynessOf(stripes(QColor(0, 0, 131)), whole), 0);  // luma 14: flat
}

TEST(SampleBusyness, TinyOutsideOrUnreadableAreasScoreZero) {
    QImage image(100, 100, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    for (int x = 0; x < 100; x += 4) {
        for (int y = 0; y < 100; ++y) {
            image.setPixelColor(x, y, Qt::black);
            image.setPixelColor(x + 1, y, Qt::black);
        }
    }
    EXPECT_EQ(busynessOf(image, QRectF(10, 10, 40, 40)), 1);
    EXPECT_EQ(busynessOf(image, QRectF(10, 10, 3.9, 40)), 0);
    EXPECT_EQ(busynessOf(image, QRectF(97, 10, 40, 40)), 0);  // only 3 pixels inside
    EXPECT_EQ(busynessOf(image, QRectF(200, 200, 40, 40)), 0);
    EXPECT_EQ(busynessOf(image, QRectF(kNaN, 10, 40, 40)), 0);
    EXPECT_EQ(busynessOf(image, QRectF(-1000, -1000, 5000, 5000)), 1);  // clipped to the bitmap
    EXPECT_EQ(sampleBusyness(100, 100, image.bytesPerLine(), nullptr, QRectF(0, 0, 100, 100)), 0);
    EXPECT_EQ(sampleBusyness(100, 100, 40, image.constBits(), QRectF(0, 0, 100, 100)), 0);  // rows too short
}

TEST(PlacementGeometry, PointToRectDistance) {
    const QRectF rect(0, 0, 10, 10);
    struct {
        QPointF point;
        double distance;
    } const cases[] = {{{5, 5}, 0}, {{0, 10}, 0}, {{-3, -4}, 5}, {{13, 5}, 3}, {{5, 12}, 2}, {{14, 13}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_DOUBLE_EQ(pointToRectDistance(c.point, rect), c.distance);
    }
}

TEST(PlacementGeometry, EdgePointLeavesThePaddedRectangle) {
    const QRectF rect(0, 0, 100, 40);
    struct {
        QPointF target;
        QPointF expected;
    } const cases[] = {
        {{200, 20}, {104, 20}},                             // right
        {{50, 200}, {50, 44}},                              // up: the padded top edge
        {{50, 20}, {50, 20}},                               // the centre itself
        {{50.0005, 20}, {50, 20}}, {{-50, -80}, {26, -4}},  // the diagonal leaves through the bottom edge
        {{45, 220}, {49.4, 44}},                            // steep, through the top edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x() << "," << c.target.y());
        const QPointF p = edgePoint(rect, c.target, 4);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9);
    }
}

}  // namespace
}  // namespace veltrana

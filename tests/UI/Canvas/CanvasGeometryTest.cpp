// The canvas's sizes, mappings and zoom anchor, without widgets.
#include "UI/Canvas/CanvasGeometry.h"
#include "NonFiniteValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

TEST(CanvasGeometry, FitAndStageSizes) {
    struct Case {
        const char* name;
        QSizeF stored, shown, viewport;
        double zoom;
        QSizeF pixels, fitArea, fitted, stage;
    };
    const Case cases[] = {
        // A very wide image: the stage keeps its minimum height.
        {"4000x10 in 800x600",
         {4000, 10},
         {4000, 10},
         {800, 600},
         1,
         {4000, 10},
         {744, 476},
         {744, 1.86},
         {744, 60}},
        // A tiny viewport: the fit area stays 120 × 120 and the stage outgrows the viewport.
        {"100x100 viewport",
         {1440, 900},
         {1440, 900},
         {100, 100},
         1,
         {1440, 900},
         {120, 120},
         {120, 75},
         {120, 75}},
        {"100x100 viewport at 4",
         {1440, 900},
         {1440, 900},
         {100, 100},
         4,
         {1440, 900},
         {120, 120},
         {120, 75},
         {480, 300}},
        // Stored size 0 × 0: the shown image's own pixels.
        {"stored 0x0",
         {0, 0},
         {480, 300},
         {1000, 700},
         1,
         {480, 300},
         {944, 576},
         {921.6, 576},
         {921.6, 576}},
        // A thumbnail stands in: the stored size decides, so overlays keep their places.
        {"thumbnail of 2880x1800",
         {2880, 1800},
         {480, 300},
         {1000, 700},
         0.5,
         {2880, 1800},
         {944, 576},
         {921.6, 576},
         {460.8, 288}},
        {"tall image",
         {600, 2400},
         {600, 2400},
         {1000, 700},
         1,
         {600, 2400},
         {944, 576},
         {144, 576},
         {144, 576}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF pixels = canvas::pixelSize(c.stored.width(), c.stored.height(), c.shown);
        EXPECT_EQ(pixels, c.pixels);
        const QSizeF area = canvas::fitArea(c.viewport);
        EXPECT_EQ(area, c.fitArea);
        const QSizeF fitted = canvas::fittedSize(pixels, c.viewport);
        EXPECT_NEAR(fitted.width(), c.fitted.width(), 1e-9);
        EXPECT_NEAR(fitted.height(), c.fitted.height(), 1e-9);
        const QSizeF stage = canvas::stageSize(fitted, c.zoom);
        EXPECT_NEAR(stage.width(), c.stage.width(), 1e-9);
        EXPECT_NEAR(stage.height(), c.stage.height(), 1e-9);
    }
}

TEST(CanvasGeometry, DisplayScaleAndOverlayUnit) {
    // An image up to 820 pixels on its shorter side: one image pixel per unit.
    const QSizeF small(400, 300);
    const double smallScale = canvas::displayScale({800, 600}, small);
    EXPECT_DOUBLE_EQ(smallScale, 2.0);
    EXPECT_DOUBLE_EQ(canvas::overlayUnit(small, smallScale), 2.0);
    // A larger one: shorter side / 820 pixels per unit, then in points.
    const QSizeF large(2880, 1800);
    const double largeScale = canvas::displayScale({1152, 720}, large);
    EXPECT_DOUBLE_EQ(largeScale, 0.4);
    EXPECT_NEAR(canvas::overlayUnit(large, largeScale), 1800.0 / 820.0 * 0.4, 1e-12);
    // No pixel width: the stage width itself.
    EXPECT_DOUBLE_EQ(canvas::displayScale({300, 200}, {0, 0}), 300.0);
}

TEST(CanvasGeometry, MappingsClampIntoTheImage) {
    const QSizeF stage(200, 100);
    EXPECT_EQ(canvas::normalizedToStage({0.25, 0.5}, stage), QPointF(50, 50));
    struct Case {
        QPointF location;
        QSizeF stage;
        double x, y;
    };
    const Case cases[] = {
        {{50, 25}, stage, 0.25, 0.25},    {{-5, 120}, stage, 0, 1},     // outside: pinned to the edges
        {{200, 100}, stage, 1, 1},        {{kNaN, 50}, stage, 0, 0.5},  // not a number gives 0
        {{0.4, 0.6}, {0.5, 0}, 0.4, 0.6},  // a stage under 1 point keeps the location
        {{3, -2}, {0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        const NormalizedPoint p = canvas::stageToNormalized(c.location, c.stage);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.location.x();
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.location.y();
    }
}

TEST(CanvasGeometry, StageSitsCentredBetweenItsMargins) {
    // Smaller than the viewport: centred in the band between 16 and 66.
    auto small = canvas::stageHostLayout({800, 600}, {400, 300}, 16);
    EXPECT_EQ(small.hostSize, QSizeF(800, 600));
    EXPECT_EQ(small.stageOrigin, QPointF(200, 16 + (518 - 300) / 2.0));
    // A drawing tool: the top margin is 42.
    auto drawing = canvas::stageHostLayout({800, 600}, {400, 300}, 42);
    EXPECT_EQ(drawing.stageOrigin, QPointF(200, 42 + (492 - 300) / 2.0));
    // Larger: the content grows and the stage starts at the margins.
    auto large = canvas::stageHostLayout({800, 600}, {1600, 1200}, 16);
    EXPECT_EQ(large.hostSize, QSizeF(1600, 1200 + 16 + 66));
    EXPECT_EQ(large.stageOrigin, QPointF(0, 16));
}

TEST(CanvasGeometry, ZoomLabel) {
    const QString fit = QStringLiteral("适应");
    const std::pair<double, const char*> cases[] = {
        {1.0, "适应"}, {0.99, "适应"}, {1.019, "适应"}, {1.02, "102%"}, {0.98, "98%"},
        {0.5, "50%"},  {4, "400%"},    {0.625, "63%"},  {1.25, "125%"},
    };
    for (const auto& [zoom, text] : cases)
        EXPECT_EQ(canvas::zoomLabel(zoom, fit), QString::fromUtf8(text)) << zoom;
}

TEST(CanvasGeometry, ZoomAnchorKeepsTheTargetsImagePoint) {
    const QSizeF viewport(800, 600);
    const QSizeF fitted(640, 400);
    CanvasZoomAnchorTracker tracker;
    tracker.stageFrame = QRectF(80, 100, 640, 400);
    auto plan = planZoomAnchor(1, 2, tracker, fitted, viewport);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, QPointF(400, 300));
    EXPECT_DOUBLE_EQ(plan->fx, 0.5);
    EXPECT_DOUBLE_EQ(plan->fy, 0.5);
    EXPECT_EQ(plan->newStageSize, QSizeF(1280, 800));
    // The unit anchor lines the stage point up with T.
    EXPECT_DOUBLE_EQ(plan->unitAnchor.x(), (400 - 0.5 * 1280) / (800 - 1280.0));
    // The scroll offset puts stage point (fx·cw', fy·ch') at T.
    const QPointF offset = zoomAnchorScrollOffset(*plan, QPointF(0, 16));
    EXPECT_EQ(offset, QPointF(0 + 640 - 400, 16 + 400 - 300));

    // The same zoom twice: nothing.
    EXPECT_FALSE(planZoomAnchor(2, 2, tracker, fitted, viewport));
}

TEST(CanvasGeometry, PointerRequestWaitsForALaidOutStage) {
    const QSizeF viewport(800, 600);
    const QSizeF fitted(640, 400);
    CanvasZoomAnchorTracker tracker;
    tracker.pointer = QPointF(100, 150);
    tracker.nextZoomFollowsPointer = true;
    // Zero stage frame: no plan, and the pointer request stays.
    EXPECT_FALSE(planZoomAnchor(1, 1.5, tracker, fitted, viewport));
    EXPECT_TRUE(tracker.nextZoomFollowsPointer);
    tracker.stageFrame = QRectF(80, 100, 640, 400);
    auto plan = planZoomAnchor(1, 1.5, tracker, fitted, viewport);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->target, QPointF(100, 150));
    EXPECT_DOUBLE_EQ(plan->fx, 20.0 / 640);
    EXPECT_FALSE(tracker.nextZoomFollowsPointer);  // consumed
    // The next change anchors at the centre again.
    plan = planZoomAnchor(1.5, 2, tracker, fitted, viewport);
    EXPECT_EQ(plan->target, QPointF(400, 300));
    // A pointer outside the stage pins the fraction to its edge; a new side
    // within 1 point of the viewport's gives the middle anchor.
    tracker.pointer = QPointF(10, 590);
    tracker.nextZoomFollowsPointer = true;
    plan = planZoomAnchor(1, 1.25, tracker, {640, 480}, viewport);
    EXPECT_DOUBLE_EQ(plan->fx, 0);
    EXPECT_DOUBLE_EQ(plan->fy, 1);
    EXPECT_DOUBLE_EQ(plan->unitAnchor.x(), 0.5);  // 640 × 1.25 = 800
}

}  // namespace
}  // namespace veltrana

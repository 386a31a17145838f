// Where the overlay puts the cut-out, the card and the callouts, on an
// overlay of 1200 × 800 with a card 304 wide and a margin of 14.
#include "UI/Tour/TourPlacement.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using Step = InteractiveTourStep;

// Runs spotlight, corner radius and card centre as plain geometry, with no widgets. The computed
// spotlight is handed on to cardCenter(), so a wrong cut-out can show up in the card's place too.
TEST(TourPlacement, SpotlightsRadiiAndCardCentres) {
    struct Case {
        const char* name;
        Step step;
        std::optional<QRect> anchor;
        bool permissionMissing;
        QSizeF overlay;
        std::optional<QRectF> spotlight;
        double radius;
        QPointF card;
    };
    const QSizeF big(1200, 800);
    // With half a card being 152 × 107, the toolDock card has its centre at 692 - 18 - 107 = 567,
    // so 18 stay free above the cut-out. Beside the canvas the same sum gives 898 + 18 + 152 =
    // 1068, which the right margin cuts to 1200 - 14 - 152 = 1034. On 300 × 200 both margins
    // cannot hold, and the centre is 14 + 152 = 166 and 14 + 107 = 121.
    const Case cases[] = {
        {"sidebar",
         Step::sidebar,
         QRect(0, 52, 270, 748),
         false,
         big,
         QRectF(4, 50, 268, 746),
         10,
         {442, 304}},
        {"stepHeader",
         Step::stepHeader,
         QRect(270, 52, 622, 90),
         false,
         big,
         QRectF(266, 48, 630, 98),
         12,
         {581, 271}},
        {"canvas: the right-most place",
         Step::canvas,
         QRect(270, 142, 622, 540),
         false,
         big,
         QRectF(264, 136, 634, 552),
         12,
         {1034, 412}},
        {"toolDock",
         Step::toolDock,
         QRect(420, 700, 320, 44),
         false,
         big,
         QRectF(412, 692, 336, 60),
         24,
         {580, 567}},
        {"inspector",
         Step::inspector,
         QRect(892, 52, 308, 748),
         false,
         big,
         QRectF(890, 50, 306, 746),
         10,
         {720, 320}},
        {"toolbarOverview granted",
         Step::toolbarOverview,
         QRect(0, 0, 100, 100),
         false,
         big,
         std::nullopt,
         0,
         {600, 235}},
        {"toolbarOverview missing",
         Step::toolbarOverview,
         std::nullopt,
         true,
         big,
         std::nullopt,
         0,
         {600, 262}},
        {"canvas without anchor", Step::canvas, std::nullopt, false, big, std::nullopt, 12, {600, 235}},
        {"a permission only matters on the last step",
         Step::canvas,
         std::nullopt,
         true,
         big,
         std::nullopt,
         12,
         {600, 235}},
        {"300 x 200: left and top margins win",
         Step::toolbarOverview,
         std::nullopt,
         false,
         QSizeF(300, 200),
         std::nullopt,
         0,
         {166, 121}},
        {"wholly outside: grown, not clipped",
         Step::toolDock,
         QRect(1300, 900, 50, 50),
         false,
         big,
         QRectF(1292, 892, 66, 66),
         24,
         {1034, 679}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto spot = tour::spotlightRect(c.step, c.anchor, c.overlay);
        EXPECT_EQ(spot, c.spotlight);
        EXPECT_EQ(tour::spotlightCornerRadius(c.step), c.radius);
        // The missing permission lowers the centre from 235 to 262, and on the last step alone.
        EXPECT_EQ(tour::cardCenter(c.step, spot, c.overlay, c.permissionMissing), c.card);
    }
}

TEST(TourPlacement, Callouts) {
    struct Case {
        std::optional<QRect> sidebar;
        double width;
        double left;
    };
    // A sidebar 270 wide gives 270 + 8 = 278. One of 100 would give 108 and is raised to 220, an
    // overlay of 600 brings 278 down to 252, and without a sidebar the callout starts at 292.
    const Case cases[] = {
        {QRect(0, 52, 270, 748), 1200, 278},
        {std::nullopt, 1200, 292},
        {QRect(0, 52, 270, 748), 600, 252},
        {QRect(0, 52, 100, 748), 1200, 220},
    };
    for (const Case& c : cases) EXPECT_EQ(tour::leftCalloutX(c.sidebar, c.width), c.left);
    // Below the toolbar, never above 58.
    EXPECT_EQ(tour::calloutTop(0), 58);
    // 52 + 6 just meets the lower bound of 58, while 88 + 6 = 94 lies beyond it.
    EXPECT_EQ(tour::calloutTop(52), 58);
    EXPECT_EQ(tour::calloutTop(88), 94);
}

TEST(TourPlacement, ATallerCardMovesBackInsideAndKeepsItsSize) {
    struct Case {
        const char* name;
        QPointF center;
        QSizeF card, overlay;
        QRectF placed;
    };
    // The bottom case starts at 679 - 150 = 529 and would end at 829, beyond 800 - 14 = 786, so it
    // moves up to 486. In the last case 300 does not fit between the margins of an overlay 200
    // high, so the top stays at 121 - 150 = -29.
    const Case cases[] = {
        {"within the assumed height: unchanged",
         {580, 567},
         {304, 214},
         {1200, 800},
         QRectF(428, 460, 304, 214)},
        {"over the bottom margin", {580, 679}, {304, 300}, {1200, 800}, QRectF(428, 486, 304, 300)},
        {"over the top margin", {600, 121}, {304, 300}, {1200, 800}, QRectF(448, 14, 304, 300)},
        {"over the right margin", {1100, 400}, {304, 200}, {1200, 800}, QRectF(882, 300, 304, 200)},
        {"an overlay too low keeps the place", {166, 121}, {304, 300}, {300, 200}, QRectF(14, -29, 304, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tour::keepCardInside(c.center, c.card, c.overlay), c.placed);
    }
}

}  // namespace
}  // namespace veltrana

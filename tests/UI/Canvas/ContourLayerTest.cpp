// The contour over the image: the resize and move rules, and the layer on
// the stage driven with real mouse events over the harness and a real
// project folder.
#include "CanvasWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "UI/Canvas/ContourLayer.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Canvas/StepCanvasView.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::CanvasWindow;
using test::closeTo;

std::string describe(const NormalizedRect& r) {
    return std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + " × " +
           std::to_string(r.height);
}

// Deltas are fractions of the image, like the rectangles. A handle moves only its own sides:
// "right beyond the image" also passes dy 0.3, yet the height stays 0.1.
TEST(ResizeRules, HandlesStopAtTheBorderAndAtTheSmallestSide) {
    struct Case {
        const char* name;
        NormalizedRect origin;
        ResizeHandle handle;
        double dx, dy;
        NormalizedRect expected;
    };
    // The side opposite the handle is the fixed one. For "left past the right edge" the right edge
    // stays at 0.4 + 0.2 = 0.6, so with the smallest width 0.018 x ends at 0.582. For topLeft the
    // corner (0.6, 0.4) stays while x and y stop at 0, which gives 0.6 × 0.4.
    const Case cases[] = {
        {"right dragged far left",
         {0.4, 0.4, 0.2, 0.1},
         ResizeHandle::right,
         -0.5,
         0,
         {0.4, 0.4, 0.018, 0.1}},
        {"right beyond the image", {0.4, 0.4, 0.2, 0.1}, ResizeHandle::right, 0.9, 0.3, {0.4, 0.4, 0.6, 0.1}},
        {"topLeft past the corner",
         {0.4, 0.3, 0.2, 0.1},
         ResizeHandle::topLeft,
         -0.9,
         -0.9,
         {0, 0, 0.6, 0.4}},
        {"a narrow side grows when touched",
         {0.4, 0.4, 0.01, 0.1},
         ResizeHandle::right,
         0,
         0,
         {0.4, 0.4, 0.018, 0.1}},
        {"bottom follows", {0.4, 0.4, 0.2, 0.1}, ResizeHandle::bottom, 0.3, 0.05, {0.4, 0.4, 0.2, 0.15}},
        {"left past the right edge",
         {0.4, 0.4, 0.2, 0.1},
         ResizeHandle::left,
         0.5,
         0,
         {0.582, 0.4, 0.018, 0.1}},
    };
    for (const Case& c : cases) {
        const NormalizedRect r = canvas::resizedRect(c.origin, c.handle, c.dx, c.dy);
        EXPECT_TRUE(closeTo(r, c.expected)) << c.name << ": " << describe(r);
    }
    // A move keeps the size and stops at the border.
    EXPECT_TRUE(closeTo(canvas::movedRect({0.7, 0.4, 0.2, 0.1}, 0.5, 0), {0.8, 0.4, 0.2, 0.1}));
    // Each axis stops on its own: x would be 0.1 - 0.3 = -0.2 and is held at 0, while y still
    // moves to 0.05.
    EXPECT_TRUE(closeTo(canvas::movedRect({0.1, 0.1, 0.2, 0.1}, -0.3, -0.05), {0, 0.05, 0.2, 0.1}));
    // Four corners under 40 points a side, all eight from 40 × 40.
    EXPECT_EQ(canvas::handlesFor(QRectF(0, 0, 39, 200)),
              (std::vector<ResizeHandle>{ResizeHandle::topLeft, ResizeHandle::topRight,
                                         ResizeHandle::bottomLeft, ResizeHandle::bottomRight}));
    // The 39 × 200 box above shows that one short side is enough to lose the edge handles; a side
    // of exactly 40 keeps them.
    EXPECT_EQ(canvas::handlesFor(QRectF(0, 0, 40, 40)).size(), 8U);
    // The middle of the bottom edge: x = 10 + 40 / 2, y = 20 + 60.
    EXPECT_EQ(canvas::handlePoint(ResizeHandle::bottom, QRectF(10, 20, 40, 60)), QPointF(30, 80));
}

// A window whose first step shows a fitted contour around the button.
struct ContourWindow : CanvasWindow {
    // The right edge is at 0.775 + 0.145 = 0.92, which leaves 0.08 to the border; there is far
    // more room to the left and above.
    static constexpr NormalizedRect kContour{0.775, 0.795, 0.145, 0.07};
    ContourWindow() : CanvasWindow(2) {
        h.state().updateStep(selected().id, false, false, [](TutorialStep& step) {
            step.annotation.showHighlightRing = true;
            step.annotation.highlightShape = HighlightShape::smartContour;
            step.annotation.detectedElementRect = kContour;
        });
    }
    ContourLayer& layer() { return test::layerOf<ContourLayer>(*view); }
    // Reads the selected step, and only the first one is given a rectangle here. A test that
    // changes the selection has to read steps[0] itself.
    NormalizedRect contour() { return *selected().annotation.detectedElementRect; }
    // Worked out anew on each call, so it follows a moved contour; tests that drag keep the
    // starting point in a variable.
    QPoint boxCentre() { return layer().boxRect()->center().toPoint(); }
};

// Selecting and deselecting leave the undo history alone, and so does a press that moves too
// little to count as a drag.
TEST(ContourLayer, ClickSelectsAndDeselectsAndAShortDragIsAClick) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    const auto undo = w.h.state().undoHistory().undoCount();
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.boxCentre());
    EXPECT_TRUE(w.h.state().isContourSelected());
    EXPECT_EQ(w.layer().visibleHandles().size(), 8U);
    // Two points of movement: still a click, which deselects.
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.boxCentre());
    QTest::mouseMove(w.view->stage(), w.boxCentre() + QPoint(2, 0));
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.boxCentre() + QPoint(2, 0));
    EXPECT_FALSE(w.h.state().isContourSelected());
    EXPECT_TRUE(closeTo(w.contour(), ContourWindow::kContour));
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo);
}

// The drag asks for far more than the free 0.08, so x stops at 1 - 0.145 = 0.855. All five mouse
// moves together make a single undo step, and one undo brings the first rectangle back.
TEST(ContourLayer, AMoveAgainstTheRightBorderKeepsTheWidthInOneUndoStep) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    const auto undo = w.h.state().undoHistory().undoCount();
    const QPoint from = w.boxCentre();
    const int far = w.view->stage()->width();
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 5; ++i) QTest::mouseMove(w.view->stage(), from + QPoint(far * i / 5, 0));
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from + QPoint(far, 0));
    const NormalizedRect moved = w.contour();
    EXPECT_NEAR(moved.width, ContourWindow::kContour.width, 1e-9);
    EXPECT_NEAR(moved.x + moved.width, 1.0, 1e-9);
    EXPECT_NEAR(moved.y, ContourWindow::kContour.y, 1e-9);
    EXPECT_TRUE(w.h.state().isContourSelected());
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    EXPECT_FALSE(w.layer().dragOrigin());
    // The release leaves no settle debounce pending in the render cache.
    EXPECT_TRUE(w.h.state().renderCache().settleDebounceIDs().empty());
    w.h.advance(2);
    // Compares with the reloaded manifest, so the move has to be saved and not just held in
    // memory.
    EXPECT_TRUE(closeTo(*w.h.reloadManifest().steps[0].annotation.detectedElementRect, moved));
    w.h.state().undo();
    EXPECT_TRUE(closeTo(w.contour(), ContourWindow::kContour));
}

// Unlike a click on the box, a press on a handle adds an undo step even when the rectangle stays
// the same.
TEST(ContourLayer, AHandlePressedWithoutMovingIsOneUndoStep) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.h.state().selectContour();
    const QRectF outline = *w.layer().outline();
    // Rounding can put the press up to half a pixel beside the true corner on each axis. The
    // unchanged contour below shows that a resize counts from the press point and does not jump to
    // the pointer.
    const QPoint corner = canvas::handlePoint(ResizeHandle::bottomRight, outline).toPoint();
    const auto undo = w.h.state().undoHistory().undoCount();
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    EXPECT_TRUE(w.h.state().isContourSelected());
    EXPECT_TRUE(closeTo(w.contour(), ContourWindow::kContour, 1e-6));
    // Dragged: the corner follows, the opposite corner stays.
    const QSizeF size = w.view->stage()->content().stageSize;
    // The same corner can be used again because the click before left the contour where it was.
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, corner);
    QTest::mouseMove(w.view->stage(), corner + QPoint(20, 10));
    QTest::mouseMove(w.view->stage(), corner + QPoint(40, 20));
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(40, 20));
    const NormalizedRect resized = w.contour();
    EXPECT_NEAR(resized.x, ContourWindow::kContour.x, 1e-9);
    // Offsets count from the press and are not added up: moves to 20 and then 40 widen by 40
    // pixels, which on a stage 1000 wide is 0.04.
    EXPECT_NEAR(resized.width, ContourWindow::kContour.width + 40 / size.width(), 1e-6);
    EXPECT_NEAR(resized.height, ContourWindow::kContour.height + 20 / size.height(), 1e-6);
    // One step from the still click, one from the drag.
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 2);
}

TEST(ContourLayer, ArrowToolShowsNoHandlesOnHoverButAPressMovesTheContour) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::drawArrow);
    QTest::mouseMove(w.view->stage(), w.boxCentre());
    // Without a confirmed hover the empty handle list below would prove nothing, as the contour is
    // not selected either.
    ASSERT_TRUE(test::waitUntil([&] { return w.layer().isHovering(); }, 2000));
    EXPECT_TRUE(w.layer().visibleHandles().empty());
    w.view->selectTool(CanvasInteractionMode::select);
    // No mouse move in between: the hover lasts through the change of tool, and the tool alone
    // decides whether handles show.
    EXPECT_EQ(w.layer().visibleHandles().size(), 8U);
    w.view->selectTool(CanvasInteractionMode::drawArrow);
    const QPoint from = w.boxCentre();
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w.view->stage(), from - QPoint(30, 30));
    QTest::mouseMove(w.view->stage(), from - QPoint(60, 60));
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from - QPoint(60, 60));
    // The contour takes the press before the arrow tool can draw. On a stage 1000 wide, 60 pixels
    // are 0.06, well over the 0.02 asked for.
    EXPECT_TRUE(w.selected().arrows.empty());
    EXPECT_LT(w.contour().x, ContourWindow::kContour.x - 0.02);
    EXPECT_NEAR(w.contour().width, ContourWindow::kContour.width, 1e-9);
}

// Changing the step in mid-drag ends the drag: the first step keeps the rectangle it had reached,
// and later moves and the release change neither step.
TEST(ContourLayer, ADragBelongsToTheStepItBeganOn) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    // A copy, so that a stray change to the second step would show in the comparison at the end.
    const TutorialStep second = w.h.state().document().steps[1];
    const QPoint from = w.boxCentre();
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w.view->stage(), from - QPoint(20, 0));
    const NormalizedRect atSwitch = w.h.state().document().steps[0].annotation.detectedElementRect.value();
    w.h.state().selectNextStep();
    EXPECT_FALSE(w.layer().dragOrigin());
    QTest::mouseMove(w.view->stage(), from - QPoint(60, 0));
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, from - QPoint(60, 0));
    EXPECT_EQ(w.h.state().document().steps[1], second);
    EXPECT_TRUE(closeTo(*w.h.state().document().steps[0].annotation.detectedElementRect, atSwitch));
}

// An outline needs both the ring shown and the smart contour shape. It is read straight after each
// change, with no events processed in between.
TEST(ContourLayer, NoLayerForACircleOrAHiddenRing) {
    ContourWindow w;
    ASSERT_TRUE(w.waitForImage());
    EXPECT_TRUE(w.layer().outline());
    w.h.state().useCircleHighlight(w.selected().id, false, false);
    EXPECT_FALSE(w.layer().outline());
    w.h.state().useSmartContourHighlight(w.selected().id, false, false);
    EXPECT_TRUE(w.layer().outline());
    w.h.state().hideStepHighlight(w.selected().id, false, false);
    EXPECT_FALSE(w.layer().outline());
}

// Saves eight pictures, two appearances by two languages by two zooms, for looking at; nothing
// here compares pixels.
TEST(ContourLayer, Artifacts) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Set before the window is built and, being declared first, undone only after the
            // window is gone.
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            ContourWindow w;
            ASSERT_TRUE(w.waitForImage());
            w.h.state().selectContour();
            for (const double zoom : {1.0, 2.0}) {
                w.h.state().setCanvasZoomScale(zoom);
                // Lets the new zoom reach the layout before positions are mapped.
                QApplication::processEvents();
                if (zoom > 1) {
                    // ensureVisible() takes coordinates of the scrolled widget, not of the stage.
                    // The box centre is at about 0.85, 0.83 of the image, so it could lie outside
                    // the view at 200 %.
                    const QPoint centre = w.view->stage()->mapTo(w.view->scrollArea()->widget(),
                                                                 w.layer().boxRect()->center().toPoint());
                    w.view->scrollArea()->ensureVisible(centre.x(), centre.y(), 200, 150);
                }
                // The scrolled position has to settle before the grab.
                QApplication::processEvents();
                test::saveArtifact(w.view->grab().toImage(), "ui-canvas-contour",
                                   QStringLiteral("selected-%1-%2").arg(zoom > 1 ? "200" : "100", suffix));
            }
        }
}

}  // namespace
}  // namespace veltrana

// The stage's base gesture with real mouse events over the harness, a real
// project folder and the real contour detector on painted screenshots (a
// blue "Continue" button at 1120, 720, 200 × 56 of 1440 × 900).
#include "CanvasWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "UI/Canvas/StageBaseGesture.h"
#include "UI/Canvas/StepCanvasView.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace veltrana {
namespace {

using test::CanvasWindow;
using test::closeTo;

// Plays whole press, move and release sequences on the stage and checks what each leaves in the
// document, the undo history, the selection, the render cache's pending settles and the gesture's
// own drag state. The gesture tests build a window, wait for its image and pick a tool before
// pressing, with stagePoint turning normalized positions into stage pixels. State is read while
// the button is still held as well as after the release, because highlights are written live and
// boxes only at the end. Tests about persistence also advance the harness and reload the manifest,
// so they compare what was saved and not what is in memory.
const StageBaseGesture& base(CanvasWindow& w) {
    return test::layerOf<StageBaseGesture>(*w.view);
}

// The painted button in the 0..1 coordinates the document stores: x = 1120 / 1440 ≈ 0.778, y = 720
// / 900 = 0.8. The centre below adds half the size in pixels first: 1120 + 100 and 720 + 28.
const NormalizedRect kButton{1120.0 / 1440, 720.0 / 900, 200.0 / 1440, 56.0 / 900};
const NormalizedPoint kButtonCentre{1220.0 / 1440, 748.0 / 900};

// Looks a step up by index, not by selection, so step 0 stays readable after the selection has
// moved on. It returns a reference, so a test that compares before and after has to take a copy
// first.
const TutorialStep& stepAt(CanvasWindow& w, std::size_t i) {
    return w.h.state().document().steps[i];
}

void press(CanvasWindow& w, QPoint at) {
    QTest::mousePress(w.view->stage(), Qt::LeftButton, Qt::NoModifier, at);
}
void move(CanvasWindow& w, QPoint at) {
    QTest::mouseMove(w.view->stage(), at);
}
void release(CanvasWindow& w, QPoint at) {
    QTest::mouseRelease(w.view->stage(), Qt::LeftButton, Qt::NoModifier, at);
}
// The moves are evenly spaced and the last lands exactly on the end point: 0 to 100 in four steps
// gives 25, 50, 75, 100. The release therefore adds no further travel of its own.
void drag(CanvasWindow& w, QPoint from, QPoint to, int steps = 4) {
    press(w, from);
    for (int i = 1; i <= steps; ++i) move(w, from + (to - from) * i / steps);
    release(w, to);
}

TEST(StageGeometry, RectBetweenAndTheSmallestRedaction) {
    struct Case {
        NormalizedPoint a, b;
        NormalizedRect expected;
    };
    // The first two spans give the same box from opposite corners, and equal corners give an empty
    // box. The last one pins how overshoot is handled: x moves from -0.2 to 0 but the width stays
    // the full span of 0.5, while the height of 0.9 is cut to the 0.5 left below y = 0.5.
    const Case spans[] = {
        {{0.2, 0.3}, {0.5, 0.4}, {0.2, 0.3, 0.3, 0.1}},
        {{0.5, 0.4}, {0.2, 0.3}, {0.2, 0.3, 0.3, 0.1}},
        {{0.7, 0.1}, {0.7, 0.1}, {0.7, 0.1, 0, 0}},
        {{-0.2, 0.5}, {0.3, 1.4}, {0, 0.5, 0.5, 0.5}},
    };
    for (const Case& c : spans) {
        const NormalizedRect r = canvas::rectBetween(c.a, c.b);
        EXPECT_TRUE(closeTo(r, c.expected, 1e-12)) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
    // A box needs both 0.015 of the width and 0.012 of the height. The first two cases miss one
    // side narrowly while the other is ample, so a test on area or on one side alone would fail
    // here. The last two sit at the limit, drawn in both directions.
    const NormalizedPoint origin{0.5, 0.3};
    EXPECT_FALSE(canvas::redactionToAdd(origin, {0.5149, 0.8}));
    EXPECT_FALSE(canvas::redactionToAdd(origin, {0.9, 0.3119}));
    EXPECT_TRUE(canvas::redactionToAdd(origin, {0.515, 0.312}));
    EXPECT_TRUE(canvas::redactionToAdd({0.515, 0.312}, origin));
}

TEST(StageGesture, ClickInSelectClearsTheSelectionOnly) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    const QUuid box = QUuid::createUuid();
    w.h.state().updateStep(w.selected().id, false, false, [&](TutorialStep& step) {
        RedactionRegion region;
        region.id = box;
        region.rect = {0.1, 0.1, 0.1, 0.1};
        step.redactions.push_back(region);
    });
    // Gives the click something to clear. The box spans 0.1 to 0.2 on both axes, so the click at
    // 0.6, 0.4 lands on the bare stage and not on the box.
    w.h.state().selectRedaction(box);
    // Copied, and the undo count read, only after the box was added and selected, so that the
    // comparison covers the click alone.
    const TutorialDocument before = w.h.state().document();
    const auto undo = w.h.state().undoHistory().undoCount();
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.stagePoint(0.6, 0.4));
    EXPECT_FALSE(w.h.state().selectedRedactionID());
    EXPECT_EQ(w.h.state().document().steps, before.steps);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo);
    EXPECT_FALSE(base(w).isActive());
}

TEST(StageGesture, TextToolAddsANoteInEditModeAtTheReleasePoint) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::addTextNote);
    // Press and release are far apart so that the note's position shows which of the two was used.
    drag(w, w.stagePoint(0.3, 0.3), w.stagePoint(0.5, 0.6));
    ASSERT_EQ(w.selected().notes.size(), 1U);
    const TextNoteAnnotation& note = w.selected().notes[0];
    // Stage points are whole pixels, so a position read back can differ slightly from the one
    // asked for; the tolerance covers that.
    EXPECT_NEAR(note.position.x, 0.5, 0.002);
    EXPECT_NEAR(note.position.y, 0.6, 0.002);
    EXPECT_EQ(w.h.state().editingTextNoteID(), note.id);
    EXPECT_EQ(w.h.state().selectedTextNoteID(), note.id);
    EXPECT_EQ(w.h.state().canvasMode(), CanvasInteractionMode::select);
}

TEST(StageGesture, HighlightClickIsOneUndoStepWrittenTwice) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::setHighlight);
    // Collects the click point at each document change, so a stray point in between shows up even
    // when the final one is right.
    std::vector<std::optional<NormalizedPoint>> written;
    QObject::connect(&w.h.state(), &AppState::documentChanged,
                     [&] { written.push_back(stepAt(w, 0).clickPoint); });
    const auto undo = w.h.state().undoHistory().undoCount();
    const QPoint at = w.stagePoint(kButtonCentre.x, kButtonCentre.y);
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, at);
    // Written live at the press, then again at the release (which the
    // document keeps as one change when the point did not move).
    ASSERT_FALSE(written.empty());
    for (const auto& point : written) EXPECT_EQ(point, written.front());
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    ASSERT_TRUE(stepAt(w, 0).annotation.detectedElementRect);
    EXPECT_TRUE(closeTo(*stepAt(w, 0).annotation.detectedElementRect, kButton, 0.02));
    // The release settled what the drag left pending.
    EXPECT_TRUE(w.h.state().renderCache().settleDebounceIDs().empty());
    // One undo brings the step back.
    w.h.state().undo();
    // After the undo the step may have no detected rectangle or a different one; both are fine as
    // long as it is not the button's. The first operand also guards the dereference.
    EXPECT_FALSE(stepAt(w, 0).annotation.detectedElementRect &&
                 closeTo(*stepAt(w, 0).annotation.detectedElementRect, kButton, 0.02));
}

TEST(StageGesture, HighlightDragFitsTheContourWhileItMoves) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::setHighlight);
    const auto undo = w.h.state().undoHistory().undoCount();
    // Starts well away from the button, so the contour found later must come from the moves and
    // not from the press.
    const QPoint start = w.stagePoint(0.5, 0.35);
    const QPoint onButton = w.stagePoint(kButtonCentre.x, kButtonCentre.y);
    press(w, start);
    for (int i = 1; i <= 6; ++i) move(w, start + (onButton - start) * i / 6);
    // Still held: the contour already sits on the button.
    ASSERT_TRUE(base(w).isActive());
    ASSERT_TRUE(stepAt(w, 0).annotation.detectedElementRect);
    EXPECT_TRUE(closeTo(*stepAt(w, 0).annotation.detectedElementRect, kButton, 0.02));
    // A settle is pending while the button is held and gone after the release. Checking both sides
    // proves that the release cleared it, not that none was ever scheduled.
    EXPECT_FALSE(w.h.state().renderCache().settleDebounceIDs().empty());
    release(w, onButton);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    EXPECT_TRUE(w.h.state().renderCache().settleDebounceIDs().empty());
    EXPECT_FALSE(base(w).dragStart());
    w.h.advance(2);
    const TutorialDocument saved = w.h.reloadManifest();
    ASSERT_TRUE(saved.steps[0].clickPoint);
    EXPECT_NEAR(saved.steps[0].clickPoint->x, kButtonCentre.x, 0.003);
}

TEST(StageGesture, RedactionDrawnEitherWayAddsOneBoxAndShowsTheInspector) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    // Hidden first, so that the inspector showing afterwards can only come from the drawn box.
    w.h.state().setShowInspector(false);
    w.view->selectTool(CanvasInteractionMode::drawRedaction);
    const QPoint a = w.stagePoint(0.2, 0.25);
    const QPoint b = w.stagePoint(0.45, 0.4);
    const auto undo = w.h.state().undoHistory().undoCount();
    drag(w, b, a);
    ASSERT_EQ(w.selected().redactions.size(), 1U);
    // Taken by value: the second box is appended to the same list, which may move its elements.
    const NormalizedRect backwards = w.selected().redactions[0].rect;
    EXPECT_TRUE(w.h.state().showInspector());
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    EXPECT_EQ(w.h.state().selectedRedactionID(), w.selected().redactions[0].id);
    EXPECT_FALSE(base(w).dragStart() || base(w).dragCurrent());
    // Forwards, below the first box (a press on a box moves that box).
    drag(w, w.stagePoint(0.2, 0.55), w.stagePoint(0.45, 0.7));
    ASSERT_EQ(w.selected().redactions.size(), 2U);
    const NormalizedRect forwards = w.selected().redactions[1].rect;
    // The expected box borrows its y from the box under test, so this compares only x, width and
    // height. Both drags span 0.25 by 0.15; the y itself is checked on the next line.
    EXPECT_TRUE(closeTo(forwards, {backwards.x, forwards.y, backwards.width, backwards.height}, 1e-9));
    EXPECT_NEAR(forwards.y, 0.55, 0.002);
    EXPECT_NEAR(backwards.x, 0.2, 0.002);
    EXPECT_NEAR(backwards.width, 0.25, 0.003);
    EXPECT_EQ(w.selected().redactions[1].category, RedactionCategory::manual);
    w.h.advance(2);
    EXPECT_EQ(w.h.reloadManifest().steps[0].redactions.size(), 2U);
}

TEST(StageGesture, SmallBoxesShortArrowsAndDragsLeavingTheImage) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    const QSizeF size = w.view->stage()->content().stageSize;
    // Truncates, so the drag stays under the limit after conversion: on a side of 1000 pixels,
    // 0.0149 becomes 14 pixels, or 0.014. Rounding up could reach 0.015 and add a box.
    const auto pixels = [&](double normalized, double side) { return static_cast<int>(normalized * side); };
    w.view->selectTool(CanvasInteractionMode::drawRedaction);
    const QPoint origin = w.stagePoint(0.3, 0.3);
    // Just under the width, then just under the height: nothing.
    drag(w, origin, origin + QPoint(pixels(0.0149, size.width()), pixels(0.5, size.height())));
    drag(w, origin, origin + QPoint(pixels(0.5, size.width()), pixels(0.0119, size.height())));
    EXPECT_TRUE(w.selected().redactions.empty());
    // Leaving the image at the bottom right: the box ends at the edges.
    drag(w, w.stagePoint(0.9, 0.85),
         QPoint(static_cast<int>(size.width()) + 60, static_cast<int>(size.height()) + 60));
    ASSERT_EQ(w.selected().redactions.size(), 1U);
    const NormalizedRect edge = w.selected().redactions[0].rect;
    EXPECT_DOUBLE_EQ(edge.x + edge.width, 1.0);
    EXPECT_DOUBLE_EQ(edge.y + edge.height, 1.0);

    // Arrows: a short one adds nothing, one leaving at the left ends at x = 0.
    w.view->selectTool(CanvasInteractionMode::drawArrow);
    drag(w, w.stagePoint(0.5, 0.5), w.stagePoint(0.51, 0.505));
    EXPECT_TRUE(w.selected().arrows.empty());
    drag(w, w.stagePoint(0.5, 0.5), QPoint(-80, w.stagePoint(0.5, 0.5).y()));
    ASSERT_EQ(w.selected().arrows.size(), 1U);
    EXPECT_DOUBLE_EQ(w.selected().arrows[0].end.x, 0.0);

    // Begun in select, ended in the redaction tool: no start point, nothing added.
    w.view->selectTool(CanvasInteractionMode::select);
    press(w, w.stagePoint(0.1, 0.1));
    move(w, w.stagePoint(0.2, 0.2));
    // Changes the mode in the state while the button is down. The remaining path would be large
    // enough for a box, so the count staying at 1, the edge box from above, shows that the press
    // decides.
    w.h.state().setCanvasMode(CanvasInteractionMode::drawRedaction);
    move(w, w.stagePoint(0.3, 0.3));
    release(w, w.stagePoint(0.4, 0.4));
    EXPECT_EQ(w.selected().redactions.size(), 1U);
    w.h.advance(2);
    const TutorialDocument saved = w.h.reloadManifest();
    EXPECT_EQ(saved.steps[0].redactions.size(), 1U);
    EXPECT_EQ(saved.steps[0].arrows.size(), 1U);
}

TEST(StageGesture, ADragBelongsToTheStepItBeganOn) {
    CanvasWindow w(3);
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::setHighlight);
    const TutorialStep secondBefore = stepAt(w, 1);
    const auto undo = w.h.state().undoHistory().undoCount();
    press(w, w.stagePoint(0.3, 0.3));
    move(w, w.stagePoint(0.35, 0.35));
    // The point written live before the step changes. It has to survive the later moves, which
    // arrive with the button still down but belong to no gesture.
    const std::optional<NormalizedPoint> firstPoint = stepAt(w, 0).clickPoint;
    w.h.state().selectNextStep();
    EXPECT_FALSE(base(w).isActive());
    move(w, w.stagePoint(0.6, 0.6));
    move(w, w.stagePoint(0.7, 0.7));
    release(w, w.stagePoint(0.7, 0.7));
    EXPECT_EQ(stepAt(w, 1), secondBefore);
    EXPECT_EQ(stepAt(w, 0).clickPoint, firstPoint);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    // The next gesture on step 2 records its own undo step.
    ASSERT_TRUE(w.waitForImage());
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.stagePoint(0.4, 0.4));
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 2);
    ASSERT_TRUE(stepAt(w, 1).clickPoint);
    EXPECT_NEAR(stepAt(w, 1).clickPoint->x, 0.4, 0.003);
    // Undoes only the click on step 2; step 1 keeps the point from its interrupted drag, which
    // shows that the two were not merged into one undo step.
    w.h.state().undo();
    EXPECT_EQ(stepAt(w, 1).clickPoint, secondBefore.clickPoint);
    EXPECT_EQ(stepAt(w, 0).clickPoint, firstPoint);
}

TEST(StageGesture, ADeactivatedWindowEndsTheDrag) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    for (const CanvasInteractionMode mode :
         {CanvasInteractionMode::setHighlight, CanvasInteractionMode::drawRedaction}) {
        SCOPED_TRACE(static_cast<int>(mode));
        w.view->selectTool(mode);
        // Needed in each round, because the previous one ended with another window active. Without
        // it there would be no activation to lose.
        w.window->activateWindow();
        QApplication::setActiveWindow(w.window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        const TutorialStep before = w.selected();
        press(w, w.stagePoint(0.2, 0.2));
        move(w, w.stagePoint(0.3, 0.3));
        // A highlight keeps what was written up to the loss of activation, whereas a box is
        // dropped: the redactions are compared with the state before the press.
        const std::optional<NormalizedPoint> pointAtLoss = w.selected().clickPoint;
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_FALSE(base(w).isActive());
        EXPECT_FALSE(base(w).dragStart());
        move(w, w.stagePoint(0.6, 0.6));
        release(w, w.stagePoint(0.6, 0.6));
        EXPECT_EQ(w.selected().clickPoint, pointAtLoss);
        EXPECT_EQ(w.selected().redactions, before.redactions);
        EXPECT_TRUE(w.h.state().renderCache().settleDebounceIDs().empty());
    }
}

TEST(StageGesture, StageIsNamedByItsStep) {
    // Declared before the window, so the language is set when the window is built and outlives it.
    test::UiLookScope look(false, CopyLanguage::zhHans);
    CanvasWindow w(3);
    ASSERT_TRUE(w.waitForImage());
    EXPECT_EQ(w.view->stage()->accessibleName(), QStringLiteral("第 1 步截图"));
    w.h.state().selectNextStep();
    ASSERT_TRUE(w.waitForImage());
    EXPECT_EQ(w.view->stage()->accessibleName(), QStringLiteral("第 2 步截图"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.view->stage());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->rect().size(), w.view->stage()->size());
}

TEST(StageGesture, PreviewsRepaintOnlyTheirBounds) {
    CanvasWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::drawRedaction);
    // Flushes the repaint from choosing the tool. The first preview is flushed the same way before
    // the filter goes in, so the region recorded belongs to a single move.
    QApplication::processEvents();
    StepCanvasStage* stage = w.view->stage();
    struct PaintWatch : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds up the exposed regions and returns false, so the stage still paints normally.
            if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
    press(w, w.stagePoint(0.2, 0.2));
    move(w, w.stagePoint(0.25, 0.25));
    QApplication::processEvents();
    stage->installEventFilter(&watch);
    move(w, w.stagePoint(0.3, 0.3));
    QApplication::processEvents();
    stage->removeEventFilter(&watch);
    const QRect painted = watch.region.boundingRect();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_TRUE(painted.contains(QRect(w.stagePoint(0.2, 0.2), w.stagePoint(0.3, 0.3))));
    // The preview is about a tenth of the stage wide, so a quarter leaves room for its border and
    // still fails if the whole stage is repainted.
    EXPECT_LT(painted.width(), stage->width() / 4);
    release(w, w.stagePoint(0.3, 0.3));
}

TEST(StageGesture, Artifacts) {
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            CanvasWindow w(2, QSize(1440, 900), QSize(1100, 700));
            ASSERT_TRUE(w.waitForImage());
            // Grabs the view while the button is held, since the rubber band and the arrow preview
            // belong to the drag. Nothing is compared: two pictures for each of the four looks are
            // saved for viewing.
            const auto save = [&](const char* name) {
                QApplication::processEvents();
                test::saveArtifact(w.view->grab().toImage(), "ui-canvas-gestures",
                                   QStringLiteral("%1-%2").arg(name, suffix));
            };
            w.view->selectTool(CanvasInteractionMode::drawRedaction);
            press(w, w.stagePoint(0.3, 0.2));
            move(w, w.stagePoint(0.45, 0.3));
            move(w, w.stagePoint(0.6, 0.42));
            save("rubber-band");
            release(w, w.stagePoint(0.6, 0.42));
            w.view->selectTool(CanvasInteractionMode::drawArrow);
            press(w, w.stagePoint(0.4, 0.6));
            move(w, w.stagePoint(0.6, 0.7));
            move(w, w.stagePoint(0.78, 0.8));
            save("arrow-preview");
            release(w, w.stagePoint(0.78, 0.8));
        }
}

}  // namespace
}  // namespace veltrana

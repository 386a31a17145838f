// The redaction boxes and note bubbles over the image: their widget-free
// rules, and the layers on the stage driven with real mouse and key events
// over the harness and a real project folder, with what a screen reader sees.
#include "CanvasWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "UI/Canvas/ContourLayer.h"
#include "UI/Canvas/NoteLayer.h"
#include "UI/Canvas/OverlayRules.h"
#include "UI/Canvas/RedactionLayer.h"
#include "UI/Canvas/ResizeHandles.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Common/UiText.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

using test::CanvasWindow;
using test::layerOf;

// ---- Rules without widgets

TEST(OverlayRules, DeleteButtonsHitAreasAndNotePlaces) {
    const QSizeF stage(800, 500);
    struct Case {
        const char* name;
        QRectF outline;
        QPointF expected;
    };
    // The centre lies 15 right of and 15 above the outline's top-right corner, (300, 100) giving
    // (315, 85), and is then kept 10 inside the stage. In the corner case 815 becomes 790 and 3 -
    // 15 = -12 becomes 10.
    const Case cases[] = {
        {"beside the top-right corner", QRectF(100, 100, 200, 50), QPointF(315, 85)},
        {"touching the right edge", QRectF(700, 100, 100, 50), QPointF(790, 85)},
        {"touching the top edge", QRectF(100, 0, 200, 50), QPointF(315, 10)},
        {"in the top-right corner", QRectF(600, 3, 200, 50), QPointF(790, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::redactionDeleteCentre(c.outline, stage), c.expected) << c.name;
    // A box under 16 by 14 grows around its own centre: the centre is 102.5, so the left edge is
    // 102.5 - 8 = 94.5 and the top 102.5 - 7 = 95.5. A box that is already larger keeps its
    // rectangle.
    EXPECT_EQ(canvas::redactionHitRect(QRectF(100, 100, 5, 5)), QRectF(94.5, 95.5, 16, 14));
    EXPECT_EQ(canvas::redactionHitRect(QRectF(100, 100, 50, 30)), QRectF(100, 100, 50, 30));
    // A note's badge sits 9 out from the corner on both axes: 110 + 9 = 119 and 20 - 9 = 11. No
    // stage size is passed, so this centre isn't held inside the stage.
    EXPECT_EQ(canvas::noteDeleteCentre(QRectF(10, 20, 100, 30)), QPointF(119, 11));

    // The limits apply to the result and not to the movement: 0.02 + 0.001 is still below 0.04 and
    // is raised to it. The larger move gives 3.5 and -2.5, which end at 0.96 and 0.04.
    const NormalizedPoint edge = canvas::movedNotePosition({0.02, 0.5}, 0.001, 0);
    EXPECT_DOUBLE_EQ(edge.x, 0.04);
    const NormalizedPoint far = canvas::movedNotePosition({0.5, 0.5}, 3, -3);
    EXPECT_DOUBLE_EQ(far.x, 0.96);
    EXPECT_DOUBLE_EQ(far.y, 0.04);
}

TEST(OverlayRules, BubbleSizesFollowTheExportedNoteWithFloors) {
    // A font size of 6.5 at scale 0.5 means 13 at full scale, so scale 0.3 would give 3.9. That is
    // below the floor of 5, and once a floor applies the metrics no longer report themselves as
    // proportional.
    const canvas::NoteBubbleMetrics half = canvas::noteBubbleMetrics(QSizeF(400, 300), 0.5, 1);
    EXPECT_DOUBLE_EQ(half.fontSize, 6.5);
    EXPECT_TRUE(half.proportional);
    const canvas::NoteBubbleMetrics small = canvas::noteBubbleMetrics(QSizeF(400, 300), 0.3, 1);
    EXPECT_DOUBLE_EQ(small.fontSize, 5);  // 3.9 raised
    EXPECT_FALSE(small.proportional);
    EXPECT_DOUBLE_EQ(small.dotDiameter, 3);
    EXPECT_GE(small.maxTextWidth, 60);
    // The editor's width limits.
    EXPECT_DOUBLE_EQ(canvas::noteEditorMinimumWidth(half), std::min(110.0, half.maxTextWidth));

    struct Style {
        TextNoteStyle style;
        QColor fill, dot, text;
    };
    const Style styles[] = {
        {TextNoteStyle::darkPill, QColor::fromRgbF(0.11F, 0.13F, 0.18F, 0.94F),
         QColor::fromRgbF(0.95F, 0.26F, 0.21F), Qt::white},
        {TextNoteStyle::coralTag, QColor::fromRgbF(0.94F, 0.24F, 0.2F, 0.96F), Qt::white, Qt::white},
        {TextNoteStyle::lightCard, QColor::fromRgbF(1, 1, 1, 0.97F), QColor::fromRgbF(0.95F, 0.26F, 0.21F),
         QColor::fromRgbF(0.1F, 0.12F, 0.16F)},
    };
    for (const Style& s : styles) {
        const canvas::NoteBubbleColors c = canvas::noteBubbleColors(s.style);
        // The comparison uses rgba(), which packs each channel into 8 bits, so tiny differences
        // between the float fractions don't matter.
        EXPECT_EQ(c.fill.rgba(), s.fill.rgba()) << rawValue(s.style).toStdString();
        EXPECT_EQ(c.dot.rgba(), s.dot.rgba()) << rawValue(s.style).toStdString();
        EXPECT_EQ(c.text.rgba(), s.text.rgba()) << rawValue(s.style).toStdString();
    }
    const QColor accent(0, 122, 255);
    // With both flags off the style picks the border: a faint black on the light card, a faint
    // white on the dark pill. With both on, the accent colour is used as it is; with only the
    // second on, it is the accent at about 0.6 opacity.
    EXPECT_EQ(canvas::noteBorderColor(TextNoteStyle::lightCard, false, false, accent).rgba(),
              QColor::fromRgbF(0, 0, 0, 0.16F).rgba());
    EXPECT_EQ(canvas::noteBorderColor(TextNoteStyle::darkPill, false, false, accent).rgba(),
              QColor::fromRgbF(1, 1, 1, 0.24F).rgba());
    EXPECT_EQ(canvas::noteBorderColor(TextNoteStyle::lightCard, true, true, accent), accent);
    EXPECT_NEAR(canvas::noteBorderColor(TextNoteStyle::coralTag, false, true, accent).alphaF(), 0.6, 0.01);
}

// ---- Fixtures

RedactionRegion region(const QUuid& id, NormalizedRect rect) {
    // The region is enabled, which the layer needs in order to show it.
    return RedactionRegion{id, rect, RedactionCategory::manual, RedactionStyle::pixelate, true, std::nullopt};
}

// A window whose first step holds boxes A and B (overlapping), a disabled
// region and a box of 5 × 5 points.
struct BoxWindow : CanvasWindow {
    QUuid a = QUuid::createUuid();
    QUuid b = QUuid::createUuid();
    QUuid disabled = QUuid::createUuid();
    QUuid tiny = QUuid::createUuid();
    // A spans 0.2 to 0.4 across and 0.2 to 0.3 down, and B starts at (0.3, 0.25), which is exactly
    // A's centre. Tests that want A alone therefore press 20 pixels to the left of its centre.
    static constexpr NormalizedRect kA{0.2, 0.2, 0.2, 0.1};
    static constexpr NormalizedRect kB{0.3, 0.25, 0.2, 0.1};

    BoxWindow() : CanvasWindow(2) {}
    // After the image is shown (the tiny box is sized in stage points).
    bool ready() {
        // The stage size is read only once the image is there, because the small box's normalized
        // size is computed from it. False means the image did not appear, and callers must stop
        // there.
        if (!waitForImage()) return false;
        const QSizeF stage = view->stage()->content().stageSize;
        h.state().updateStep(selected().id, false, false, [&](TutorialStep& step) {
            // The whole list is replaced, and the disabled region stands between A and B on
            // purpose: a layer has to skip it and carry on with the ones behind it.
            step.redactions = {
                RedactionRegion{a, kA, RedactionCategory::manual, RedactionStyle::pixelate, true,
                                std::nullopt},
                RedactionRegion{disabled,
                                {0.6, 0.6, 0.1, 0.1},
                                RedactionCategory::email,
                                RedactionStyle::blur,
                                false,
                                std::nullopt},
                RedactionRegion{b, kB, RedactionCategory::manual, RedactionStyle::solidBlock, true,
                                std::nullopt},
                RedactionRegion{tiny,
                                {0.8, 0.7, 5 / stage.width(), 5 / stage.height()},
                                RedactionCategory::manual,
                                RedactionStyle::pixelate,
                                true,
                                std::nullopt},
            };
        });
        return true;
    }
    RedactionLayer& layer() { return layerOf<RedactionLayer>(*view); }
    // Reads the rectangle from the selected step and not from the layer, so a test sees what was
    // really stored. It is returned by value and stays usable for comparison after later edits.
    NormalizedRect rectOf(const QUuid& id) {
        for (const RedactionRegion& region : selected().redactions)
            if (region.id == id) return region.rect;
        throw std::runtime_error("no such region");
    }
    // The id must belong to a region the layer shows, since the optional is read directly. A
    // disabled or deleted region has no such centre.
    QPoint centreOf(const QUuid& id) { return layer().hitRect(id)->center().toPoint(); }
};

// The pointer goes in even steps and the last one lands exactly on the end point, so the release
// adds no movement of its own. With 5 steps over 100 pixels it stops at 20, 40, 60, 80 and 100.
void drag(QWidget* widget, QPoint from, QPoint to, int steps = 5) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(widget, from + (to - from) * i / steps);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// ---- Redaction boxes

TEST(RedactionLayer, EnabledRegionsOnlyWithSmallBoxesHitOver16By14) {
    BoxWindow w;
    ASSERT_TRUE(w.ready());
    // The ids are compared as a list, so this checks the order of the step's regions as well as
    // which ones are shown.
    std::vector<QUuid> shown;
    for (const RedactionRegion& region : w.layer().shownRegions()) shown.push_back(region.id);
    EXPECT_EQ(shown, (std::vector<QUuid>{w.a, w.b, w.tiny}));
    EXPECT_FALSE(w.layer().outline(w.disabled));
    // A click on the disabled region selects nothing.
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.stagePoint(0.65, 0.65));
    EXPECT_FALSE(w.h.state().selectedRedactionID());

    // The 5 × 5 box answers 7 points beside its centre, not 9.
    const QPointF centre = w.layer().outline(w.tiny)->center();
    // The hit area is 14 high, so it reaches 7 above and below the centre: 9 down misses. The next
    // click, 7 across and 6 down, is outside the 5 × 5 box itself but within the 8 and 7 the area
    // allows.
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, (centre + QPointF(0, 9)).toPoint());
    EXPECT_FALSE(w.h.state().selectedRedactionID());
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, (centre + QPointF(7, 6)).toPoint());
    EXPECT_EQ(w.h.state().selectedRedactionID(), w.tiny);
    // A box this small shows four handles, while the larger A shows all eight when it is selected
    // further down.
    EXPECT_EQ(w.layer().visibleHandles(w.tiny).size(), 4U);
    EXPECT_FALSE(w.layer().deleteButtonCentre(w.a));
    // A click toggles.
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.a) - QPoint(20, 0));
    EXPECT_EQ(w.h.state().selectedRedactionID(), w.a);
    EXPECT_EQ(w.layer().visibleHandles(w.a).size(), 8U);
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.centreOf(w.a) - QPoint(20, 0));
    EXPECT_FALSE(w.h.state().selectedRedactionID());
}

TEST(RedactionLayer, LeavingABoxKeepsTheHoverOfTheBoxEnteredSince) {
    BoxWindow w;
    ASSERT_TRUE(w.ready());
    QWidget* stage = w.view->stage();
    // The outlines are copied before the pointer moves, so every position below is measured from
    // the same two rectangles.
    const QRectF a = *w.layer().outline(w.a);
    const QRectF b = *w.layer().outline(w.b);
    QTest::mouseMove(stage, QPointF(a.left() + 5, a.center().y()).toPoint());  // A only
    EXPECT_EQ(w.layer().hoveredRegionID(), w.a);
    QTest::mouseMove(stage, QPointF(b.left() + 5, b.top() + 5).toPoint());  // A and B: B entered
    EXPECT_EQ(w.layer().hoveredRegionID(), w.b);
    // The pointer leaves A while it is still over B. Handling that leave must clear the hover only
    // if it still belongs to A; clearing it regardless would drop B's hover here.
    QTest::mouseMove(stage, QPointF(a.right() + 10, b.bottom() - 5).toPoint());  // B only: A left
    EXPECT_EQ(w.layer().hoveredRegionID(), w.b);
    // B is still under the pointer, but A is the box entered last, so the hover goes to A. It
    // follows the order of entering and not the order in the list.
    QTest::mouseMove(stage, QPointF(b.left() + 5, b.top() + 5).toPoint());  // A entered again
    EXPECT_EQ(w.layer().hoveredRegionID(), w.a);
    QTest::mouseMove(stage, w.stagePoint(0.05, 0.9));
    EXPECT_FALSE(w.layer().hoveredRegionID());
}

TEST(RedactionLayer, DragsMoveAndResizeInOneUndoStepEachAndReachTheManifest) {
    BoxWindow w;
    ASSERT_TRUE(w.ready());
    QWidget* stage = w.view->stage();
    const QSizeF size = w.view->stage()->content().stageSize;
    // Counts are compared with this baseline, because preparing the window may already have
    // recorded steps.
    const auto undo = w.h.state().undoHistory().undoCount();

    // A move past the right border keeps the size and stops there.
    const QPoint from = w.centreOf(w.a) - QPoint(20, 0);
    // The pointer travels a full stage width, far more than the box has room for. A is 0.2 wide,
    // so it stops at x = 0.8 with its size unchanged, while the 10 pixels downwards are applied in
    // full.
    drag(stage, from, from + QPoint(stage->width(), 10));
    NormalizedRect moved = w.rectOf(w.a);
    EXPECT_NEAR(moved.width, BoxWindow::kA.width, 1e-9);
    EXPECT_NEAR(moved.height, BoxWindow::kA.height, 1e-9);
    EXPECT_NEAR(moved.x + moved.width, 1.0, 1e-9);
    EXPECT_NEAR(moved.y, BoxWindow::kA.y + 10 / size.height(), 1e-6);
    EXPECT_EQ(w.h.state().selectedRedactionID(), w.a);
    // Five pointer moves make one undo step, since the drag counts as a single edit. The checks
    // that follow make sure the release leaves no drag origin and no pending settle entry behind.
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    EXPECT_FALSE(w.layer().dragOrigin());
    EXPECT_TRUE(w.h.state().renderCache().settleDebounceIDs().empty());

    // The bottom-right handle of the selected (ungrown) box.
    const QRectF d = *w.layer().outline(w.a);
    // The box now touches the stage's right border, so its corner lies on the very edge. One pixel
    // inwards keeps the press on the stage and still on the handle.
    const QPoint corner = canvas::handlePoint(ResizeHandle::bottomRight, d).toPoint() - QPoint(1, 1);
    drag(stage, corner, corner + QPoint(-40, 30));
    const NormalizedRect resized = w.rectOf(w.a);
    EXPECT_NEAR(resized.x, moved.x, 1e-9);
    // The tolerance is wider than for the move because the handle's position was rounded to whole
    // pixels before the press.
    EXPECT_NEAR(resized.width, moved.width - 40 / size.width(), 2e-3);
    EXPECT_NEAR(resized.height, moved.height + 30 / size.height(), 2e-3);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 2);

    // Saving is debounced, so time has to move on before the manifest is read again.
    w.h.advance(2);
    const TutorialDocument disk = w.h.reloadManifest();
    // Without this flag the loop would pass silently if the region were absent from the saved
    // manifest.
    bool found = false;
    for (const RedactionRegion& region : disk.steps[0].redactions)
        if (region.id == w.a) {
            found = true;
            EXPECT_NEAR(region.rect.width, resized.width, 1e-9);
            EXPECT_NEAR(region.rect.x, resized.x, 1e-9);
        }
    EXPECT_TRUE(found);
    // The first undo takes back the resize and the second the move, which brings A back to kA.
    w.h.state().undo();
    w.h.state().undo();
    const NormalizedRect back = w.rectOf(w.a);
    EXPECT_NEAR(back.x, BoxWindow::kA.x, 1e-9);
    EXPECT_NEAR(back.width, BoxWindow::kA.width, 1e-9);
}

TEST(RedactionLayer, TheDeleteButtonRemovesTheRegion) {
    BoxWindow w;
    ASSERT_TRUE(w.ready());
    w.h.state().selectRedaction(w.a);
    const QPointF badge = *w.layer().deleteButtonCentre(w.a);
    // The click lands 4 pixels off the centre in both directions, so it shows that the badge
    // answers over an area and not just at one point.
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, (badge + QPointF(4, 4)).toPoint());
    for (const RedactionRegion& region : w.selected().redactions) EXPECT_NE(region.id, w.a);
    EXPECT_FALSE(w.h.state().selectedRedactionID());
    EXPECT_FALSE(w.layer().outline(w.a));
    // The deletion is one undo step, and the layer has to pick the region up again from the
    // restored step.
    w.h.state().undo();
    EXPECT_TRUE(w.layer().outline(w.a));
}

// ---- Note bubbles

struct NoteWindow : CanvasWindow {
    QUuid note = QUuid::createUuid();
    // Unlike the small box, a note needs no stage size, so it can be added before the image is
    // shown. The position is written straight into the step without the margin limits, which lets
    // a test start a note outside them.
    explicit NoteWindow(NormalizedPoint at = {0.5, 0.5}, QString text = QStringLiteral("Click Save"))
        : CanvasWindow(2) {
        h.state().updateStep(selected().id, false, false, [&](TutorialStep& step) {
            step.notes.push_back(TextNoteAnnotation{note, at, text, TextNoteStyle::darkPill, 1.0});
        });
    }
    NoteLayer& layer() { return layerOf<NoteLayer>(*view); }
    // The result points into the step's own note list and must not be kept across an edit, undo or
    // deletion, so tests look the note up again each time. Null means the selected step has no
    // such note.
    const TextNoteAnnotation* find(const QUuid& id) {
        for (const TextNoteAnnotation& n : selected().notes)
            if (n.id == id) return &n;
        return nullptr;
    }
    QPoint bubbleCentre() { return layer().bubble(note)->box.center().toPoint(); }
    // A point of the bubble outside its text field.
    QPoint bubbleDot() { return layer().bubble(note)->dot.center().toPoint(); }
};

TEST(NoteLayer, DragsStayWithinTheMarginsAndTheEditedNoteStays) {
    NoteWindow w({0.02, 0.5});
    ASSERT_TRUE(w.waitForImage());
    const auto undo = w.h.state().undoHistory().undoCount();
    const QPoint from = w.bubbleDot();
    // The note starts at 0.02, beyond the margin, and even a short drag with a single move has to
    // bring it back to at least 0.04. The drag also selects the note.
    drag(w.view->stage(), from, from + QPoint(4, 0), 1);
    EXPECT_GE(w.find(w.note)->position.x, 0.04);
    EXPECT_EQ(w.h.state().selectedTextNoteID(), w.note);
    EXPECT_EQ(w.h.state().undoHistory().undoCount(), undo + 1);
    // The pointer goes far past the left and bottom limits at once, so each axis has to stop on
    // its own: x at 0.04 and y at 0.96.
    drag(w.view->stage(), w.bubbleDot(), w.bubbleDot() + QPoint(-400, 3000));
    EXPECT_DOUBLE_EQ(w.find(w.note)->position.x, 0.04);
    EXPECT_DOUBLE_EQ(w.find(w.note)->position.y, 0.96);

    // The note being edited does not move.
    w.h.state().selectTextNote(w.note, true);
    const NormalizedPoint before = w.find(w.note)->position;
    drag(w.view->stage(), w.bubbleDot(), w.bubbleDot() + QPoint(60, -60));
    EXPECT_EQ(w.find(w.note)->position, before);
}

TEST(NoteLayer, ANewNoteOpensEditingWithTheCaretAndReturnOnEmptyRemovesIt) {
    NoteWindow w;
    ASSERT_TRUE(w.waitForImage());
    w.view->selectTool(CanvasInteractionMode::addTextNote);
    QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.stagePoint(0.3, 0.3));
    ASSERT_EQ(w.selected().notes.size(), 2U);
    // A new note goes to the end of the list, behind the one the fixture added, so back() is the
    // one just placed.
    const QUuid added = w.selected().notes.back().id;
    EXPECT_EQ(w.h.state().editingTextNoteID(), added);
    EXPECT_EQ(w.layer().focusedNoteID(), added);
    NoteEditor* editor = w.layer().editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // Keyboard focus arrives through the event loop, so it is waited for instead of checked at
    // once.
    EXPECT_TRUE(test::waitUntil([&] { return editor->hasFocus(); }, 2000));
    EXPECT_EQ(editor->placeholderText(), uiText("输入说明文字，回车完成…"));
    EXPECT_TRUE(w.layer().bubble(added)->box.contains(QRectF(editor->geometry())));
    EXPECT_FALSE(w.layer().deleteButtonCentre(added));  // no delete badge while editing
    // Return ends the editing, and a note left without text is removed with it. The one note that
    // remains is the fixture's.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.selected().notes.size(), 1U);
    EXPECT_FALSE(w.h.state().editingTextNoteID());
    EXPECT_FALSE(w.layer().editor());
}

TEST(NoteLayer, ADoubleClickAlwaysEndsSelectedAndEditing) {
    // A double click brings an ordinary press and release with it, which on their own could change
    // the selection. Both starting states are run so that neither changes the outcome.
    for (const bool selectedFirst : {false, true}) {
        SCOPED_TRACE(selectedFirst ? "selected" : "unselected");
        NoteWindow w;
        ASSERT_TRUE(w.waitForImage());
        if (selectedFirst) w.h.state().selectTextNote(w.note, false);
        EXPECT_EQ(w.layer().deleteButtonCentre(w.note).has_value(), selectedFirst);
        QTest::mouseDClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.bubbleDot());
        EXPECT_EQ(w.h.state().selectedTextNoteID(), w.note);
        EXPECT_EQ(w.h.state().editingTextNoteID(), w.note);
        ASSERT_TRUE(w.layer().editor());
        EXPECT_EQ(w.layer().editor()->toPlainText(), QStringLiteral("Click Save"));
        // "Click Save" has 10 characters, so position 10 puts the caret behind the last one and
        // typing continues the text.
        EXPECT_EQ(w.layer().editor()->textCursor().position(), 10);
        // A single click on the bubble outside the field ends editing, selected.
        QTest::mouseClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.bubbleDot());
        EXPECT_EQ(w.h.state().selectedTextNoteID(), w.note);
        EXPECT_FALSE(w.h.state().editingTextNoteID());
        EXPECT_TRUE(w.layer().deleteButtonCentre(w.note));
    }
}

TEST(NoteLayer, AnEmptyNoteShowsItsHintAndTheThumbnailShowsNoBubbles) {
    NoteWindow w({0.5, 0.5}, QString());
    ASSERT_TRUE(w.waitForImage());
    const auto bubble = w.layer().bubble(w.note);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->placeholder);
    ASSERT_EQ(bubble->lines.size(), 1U);
    EXPECT_EQ(bubble->lines[0].text, uiText("双击输入文字"));

    // A thumbnail standing in for the canvas image: boxes and contour stay.
    w.h.state().updateStep(w.selected().id, false, false, [](TutorialStep& step) {
        step.redactions.push_back(region(QUuid::createUuid(), {0.1, 0.1, 0.2, 0.1}));
        step.annotation.showHighlightRing = true;
        step.annotation.highlightShape = HighlightShape::smartContour;
        step.annotation.detectedElementRect = NormalizedRect{0.6, 0.6, 0.1, 0.05};
    });
    // The stage's current content is copied and only the thumbnail flag is changed, so whatever
    // disappears does so because of that flag.
    StageContent thumbnail = w.view->stage()->content();
    thumbnail.isShowingThumbnail = true;
    w.view->stage()->setContent(thumbnail);
    EXPECT_TRUE(w.layer().shownNotes().empty());
    EXPECT_EQ(layerOf<RedactionLayer>(*w.view).shownRegions().size(), 1U);
    EXPECT_TRUE(layerOf<ContourLayer>(*w.view).outline());
}

// ---- Typing mends

TEST(NoteLayer, TypedTextIsOneUndoStepAfterTheNotesCreation) {
    NoteWindow w;
    ASSERT_TRUE(w.waitForImage());
    // The note is added through the state instead of a click, and its editor is open as soon as
    // the call returns.
    w.h.state().addTextNote({0.3, 0.3});
    const QUuid added = w.selected().notes.back().id;
    NoteEditor* editor = w.layer().editor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("Hi"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(w.find(added));
    EXPECT_EQ(w.find(added)->text, QStringLiteral("Hi"));
    // On disk after the save debounce.
    const auto onDisk = [&] {
        // Each try moves time on by 2 and reads the manifest afresh, so the wait also covers a
        // save that takes longer than one round. A failure prints the state's last error message.
        w.h.advance(2);
        const TutorialDocument saved = w.h.reloadManifest();
        for (const TextNoteAnnotation& n : saved.steps[0].notes)
            if (n.text == QStringLiteral("Hi")) return true;
        return false;
    };
    EXPECT_TRUE(test::waitUntil(onDisk, 5000))
        << w.h.state().lastErrorMessage().value_or(QString()).toStdString();
    // Both keystrokes come back in one undo, which leaves the empty note; the second undo removes
    // the note itself. Typing must not be merged into the creation, or one undo would take both.
    w.h.state().undo();
    ASSERT_TRUE(w.find(added));
    EXPECT_EQ(w.find(added)->text, QString());
    w.h.state().undo();
    EXPECT_FALSE(w.find(added));
}

TEST(NoteLayer, TheFieldWritesOnlyToTheStepAndNoteItWasOpenedFor) {
    NoteWindow w;
    ASSERT_TRUE(w.waitForImage());
    const QUuid original = w.selected().id;
    w.h.state().selectTextNote(w.note, true);
    // QPointer turns null when the editor is deleted, so the later assertion can tell whether the
    // field still exists after the selection has changed.
    QPointer<NoteEditor> editor = w.layer().editor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("!"));
    // The step is duplicated (its notes keep their ids) and the duplicate selected.
    w.h.state().duplicateStep(original);
    const auto& steps = w.h.state().document().steps;
    ASSERT_EQ(steps.size(), 3U);
    // The duplicate is placed directly behind the original, at index 1.
    const QUuid copy = steps[1].id;
    w.h.state().setSelectedStepID(copy);
    ASSERT_EQ(w.h.state().selectedStepID(), copy);
    // A keystroke that still reaches the field (it goes with the next turn of
    // the event loop) writes to the original.
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("?"));
    // The step is looked up by id on each call, because its index can change when steps are added.
    // The fixture's note is the only one in either step, so notes[0] is it.
    const auto textOf = [&](const QUuid& stepID) {
        return w.h.state().document().steps[*w.h.state().stepIndex(stepID)].notes[0].text;
    };
    // The copy was made after "!" and before "?", so it has only the first. Both steps hold a note
    // with the same id, so the field has to remember its step too; going by the selected step
    // would put "?" into the copy.
    EXPECT_EQ(textOf(copy), QStringLiteral("Click Save!"));
    EXPECT_EQ(textOf(original), QStringLiteral("Click Save!?"));
}

TEST(NoteLayer, ALineBreakInTheTextSurvivesAnInPlaceEdit) {
    NoteWindow w({0.5, 0.5}, QStringLiteral("first\nsecond"));
    ASSERT_TRUE(w.waitForImage());
    EXPECT_EQ(w.layer().bubble(w.note)->lines.size(), 2U);
    QTest::mouseDClick(w.view->stage(), Qt::LeftButton, Qt::NoModifier, w.bubbleDot());
    NoteEditor* editor = w.layer().editor();
    ASSERT_TRUE(editor);
    // A refresh while the field has the focus leaves the typing alone.
    QTest::keyClicks(editor, QStringLiteral(" line"));
    // This changes something unrelated to the note, only to make the canvas refresh. Writing the
    // stored text back into the focused field at that moment could lose typing or move the caret.
    w.h.state().setShowStepBadge(w.selected().id, false, false, false);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("first\nsecond line"));
    // Return finishes the edit and adds no line break, while the break already in the text stays.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.find(w.note)->text, QStringLiteral("first\nsecond line"));
}

// ---- A screen reader's view of the stage

QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name) {
    // Only direct children are searched and the first match wins; null children are skipped. A
    // null result means no such child, which the tests also use to check that something has gone.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name) return child;
    }
    return nullptr;
}

TEST(StageAccessibility, ContourBoxesBubblesAndDeleteButtonsAreChildrenOfTheStage) {
    NoteWindow w({0.7, 0.3}, QStringLiteral("Press here"));
    ASSERT_TRUE(w.waitForImage());
    const QUuid box = QUuid::createUuid();
    w.h.state().updateStep(w.selected().id, false, false, [&](TutorialStep& step) {
        step.redactions.push_back(region(box, {0.1, 0.1, 0.2, 0.1}));
        step.annotation.showHighlightRing = true;
        step.annotation.highlightShape = HighlightShape::smartContour;
        step.annotation.detectedElementRect = NormalizedRect{0.6, 0.6, 0.1, 0.05};
    });
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(w.view->stage());
    ASSERT_TRUE(stage);
    QAccessibleInterface* contour = childNamed(stage, uiText("按钮轮廓"));
    QAccessibleInterface* boxChild = childNamed(stage, uiText("打码框 %1", {QStringLiteral("1")}));
    QAccessibleInterface* bubble = childNamed(stage, QStringLiteral("Press here"));
    ASSERT_TRUE(contour && boxChild && bubble);
    // The position among the children matters as well as their presence, since a screen reader
    // steps through them in this order: the contour first, then the box.
    EXPECT_EQ(stage->indexOfChild(boxChild), stage->indexOfChild(contour) + 1);
    EXPECT_EQ(boxChild->parent(), stage);
    const QRect boxOnScreen = boxChild->rect();
    // The box covers 0.1 to 0.3 across and 0.1 to 0.2 down. QRect counts its bottom-right point as
    // part of the rectangle, so one pixel is taken off, and the checks allow 2 pixels for
    // rounding.
    const QRect expected(w.view->stage()->mapToGlobal(w.stagePoint(0.1, 0.1)),
                         w.view->stage()->mapToGlobal(w.stagePoint(0.3, 0.2)) - QPoint(1, 1));
    EXPECT_LE((boxOnScreen.topLeft() - expected.topLeft()).manhattanLength(), 2);
    EXPECT_LE(std::abs(boxOnScreen.width() - expected.width()), 2);
    EXPECT_EQ(stage->childAt(boxOnScreen.center().x(), boxOnScreen.center().y()), boxChild);

    // Pressing the box selects it; its delete button appears and deletes.
    ASSERT_TRUE(boxChild->actionInterface());
    // The press goes through the accessibility interface without a mouse event, so a user of a
    // screen reader has to reach the same selection this way.
    boxChild->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.h.state().selectedRedactionID(), box);
    // The delete button is a child of the stage only while its box is selected, so it can't be
    // looked up before the press.
    QAccessibleInterface* remove = childNamed(stage, uiText("删除此打码框（Delete）"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->text(QAccessible::Description), uiText("删除此打码框（Delete）"));
    remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w.selected().redactions.empty());
    EXPECT_FALSE(childNamed(stage, uiText("打码框 %1", {QStringLiteral("1")})));

    w.h.state().selectTextNote(w.note, false);
    EXPECT_TRUE(childNamed(stage, uiText("删除此文字气泡（Delete）")));
    // The bubble is looked up again because the stage's children have changed since the first
    // lookup, and the earlier pointer should not be relied on.
    bubble = childNamed(stage, QStringLiteral("Press here"));
    ASSERT_TRUE(bubble);
    bubble->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.h.state().editingTextNoteID(), w.note);
    // Editing takes the delete button out of the children again, just as the badge disappears from
    // the canvas.
    EXPECT_FALSE(childNamed(stage, uiText("删除此文字气泡（Delete）")));
}

// ---- Looks

// ---- Repaints

// What the window shows now (its backing store, painted piece by piece)
// against a fresh paint of the whole stage.
int stalePixels(CanvasWindow& w) {
    // Lets pending repaints reach the window first; otherwise a paint that was merely late would
    // count as stale.
    QTest::qWait(50);
    QWidget* stage = w.view->stage();
    const QRect area(stage->mapTo(w.window.get(), QPoint(0, 0)), stage->size());
    // This reads the pixels the window is showing, while grab() below has the widgets paint the
    // area anew. An area that a layer forgot to update differs between the two.
    const QImage shown = w.window->screen()
                             ->grabWindow(w.window->winId())
                             .toImage()
                             .copy(area)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = w.window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // Pixels can only be compared at equal size. The -1 makes a caller's check for 0 fail instead
    // of letting the loop read outside an image.
    if (shown.size() != fresh.size()) return -1;
    int stale = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            // The three channel differences are added, and up to 6 is accepted: 2 + 2 + 2 passes,
            // 3 + 2 + 2 counts as stale. That leaves room for slight colour rounding.
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) >
                6)
                ++stale;
        }
    if (stale > 0) {
        test::saveArtifact(shown, "ui-canvas-overlays", QStringLiteral("stale-shown"));
        test::saveArtifact(fresh, "ui-canvas-overlays", QStringLiteral("stale-fresh"));
    }
    return stale;
}

TEST(StageRepaint, DragsDeletesAndUndoLeaveNoStalePixels) {
    BoxWindow w;
    ASSERT_TRUE(w.ready());
    const QUuid note = QUuid::createUuid();
    w.h.state().updateStep(w.selected().id, false, false, [&](TutorialStep& step) {
        step.notes.push_back(
            TextNoteAnnotation{note, {0.5, 0.6}, QStringLiteral("Click Save"), TextNoteStyle::coralTag, 1.0});
    });
    // The start has to be clean, or a later count could not be put down to the drag or deletion
    // before it.
    ASSERT_EQ(stalePixels(w), 0) << "before any change";
    QWidget* stage = w.view->stage();
    const QPoint dot = layerOf<NoteLayer>(*w.view).bubble(note)->dot.center().toPoint();
    // Checked while the pointer still holds them, before any new image.
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, dot);
    // The moves come in eight parts, so the bubble passes through several places and each one it
    // leaves has to be repainted. The button stays down while the pixels are compared.
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(stage, dot + QPoint(-150, 90) * i / 8);
    EXPECT_EQ(stalePixels(w), 0) << "during a note drag";
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, dot + QPoint(-150, 90));
    const QPoint box = w.centreOf(w.a) - QPoint(20, 0);
    QTest::mousePress(stage, Qt::LeftButton, Qt::NoModifier, box);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(stage, box + QPoint(160, 120) * i / 8);
    EXPECT_EQ(stalePixels(w), 0) << "during a box drag";
    QTest::mouseRelease(stage, Qt::LeftButton, Qt::NoModifier, box + QPoint(160, 120));
    // The drag has left A selected, so its badge exists, and it is asked for only now because it
    // has moved with the box.
    const QPoint badge = w.layer().deleteButtonCentre(w.a)->toPoint();
    QTest::mouseClick(stage, Qt::LeftButton, Qt::NoModifier, badge);
    ASSERT_FALSE(w.layer().outline(w.a));
    EXPECT_EQ(stalePixels(w), 0) << "after a delete";
    // The two undos bring A back and then return it to where it was before the drag. The note's
    // move came earlier and stays.
    w.h.state().undo();
    w.h.state().undo();
    EXPECT_EQ(stalePixels(w), 0) << "after two undos";
}

TEST(OverlayLayers, Artifacts) {
    // Four passes, one for each mix of theme and language, save two pictures each. The pictures
    // are meant to be looked at; the code asserts only that the window and the editor are ready.
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Declared before the window so that the look is in place while the window is built
            // and is released only after the window is gone.
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            BoxWindow w;
            ASSERT_TRUE(w.ready());
            const QUuid dark1 = QUuid::createUuid();
            const QUuid coral = QUuid::createUuid();
            const QUuid light = QUuid::createUuid();
            const QUuid empty = QUuid::createUuid();
            w.h.state().updateStep(w.selected().id, false, false, [&](TutorialStep& step) {
                // The notes cover all three styles, a wrapped text, a line break, a larger font
                // scale and an empty note with its hint.
                step.notes = {
                    TextNoteAnnotation{
                        dark1, {0.3, 0.6}, QStringLiteral("点击「保存」按钮"), TextNoteStyle::darkPill, 1},
                    TextNoteAnnotation{coral,
                                       {0.62, 0.45},
                                       QStringLiteral("Coral tag with a longer text that wraps"),
                                       TextNoteStyle::coralTag,
                                       1.2},
                    TextNoteAnnotation{light,
                                       {0.7, 0.8},
                                       QStringLiteral("Light card\nsecond line"),
                                       TextNoteStyle::lightCard,
                                       1},
                    TextNoteAnnotation{empty, {0.2, 0.85}, QString(), TextNoteStyle::darkPill, 1},
                };
            });
            w.h.state().selectRedaction(w.a);
            // A is selected and the pointer rests on the small box, so one picture shows a
            // selected and a hovered box together.
            QTest::mouseMove(w.view->stage(), w.centreOf(w.tiny));
            QApplication::processEvents();
            test::saveArtifact(w.view->grab().toImage(), "ui-canvas-overlays",
                               QStringLiteral("boxes-and-notes-%1").arg(suffix));
            w.h.state().selectTextNote(coral, true);
            NoteEditor* editor = layerOf<NoteLayer>(*w.view).editor();
            ASSERT_TRUE(editor);
            // The typed text makes the second picture show a field in use, with the bubble sized
            // around it.
            QTest::keyClicks(editor, QStringLiteral(" now"));
            QApplication::processEvents();
            test::saveArtifact(w.view->grab().toImage(), "ui-canvas-overlays",
                               QStringLiteral("editing-%1").arg(suffix));
        }
}

}  // namespace
}  // namespace veltrana

// The inspector as a user meets it: which panel and header each selection
// gives, which panels survive a change, what every control writes (undo
// entries, the manifest on disk), the value labels and the data texts.
#include "InspectorFixture.h"

#include "App/StepRenderCache.h"
#include "Models/Labels.h"
#include "UI/Common/HoverButtonStyles.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrana {
namespace {

using test::InspectorFixture;
using Option = StepInspectorView::HighlightModeOption;

// Turns a missing label into an empty string, so a header without one fails as a text comparison
// instead of crashing the test.
QString text(QLabel* label) {
    return label ? label->text() : QString();
}

// Drives one inspector through a table of selections and tools. The header follows the context and
// the panel follows context and step together, which the two text-only rows show: the highlight
// tool gives the contour header above the text-only card.
TEST(StepInspector, HeaderAndPanelFollowTheContext) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // A text-only step after the demo's three.
    f.state().modifyDocument([](TutorialDocument& document) {
        // A step without a screenshot. It lands at index 3 and needs an id of its own, because
        // steps are selected by id.
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.title = QStringLiteral("Words only");
        document.steps.push_back(step);
    });
    f.show();
    // Both ids are taken from step 1 before the table is built and are captured by value, so the
    // rows do not depend on later reads of the document.
    const QUuid redaction = f.step(1).redactions.front().id;
    const QUuid note = f.step(1).notes.front().id;

    struct Case {
        const char* what;
        std::function<void(InspectorFixture&)> arrange;
        // When this is false the remaining expectations of the row are not read: the test checks
        // the empty pane and the hidden header, then goes on.
        bool showsStep;
        QString title, subtitle, symbol;
        bool back, reset;
        QString panel;
    };
    // Returns a function for the table that picks step 0 and then the tool. The tool is captured
    // by value because the function runs long after this call has ended.
    const auto mode = [](CanvasInteractionMode m) {
        return [m](InspectorFixture& f) {
            f.select(0);
            f.state().setCanvasMode(m);
        };
    };
    // An unknown step id must behave like no selection. The back button is expected wherever the
    // header is not the step's own, and the reset button only for the step's own header on a step
    // with a screenshot, so the text-only step under the select tool has neither.
    const Case cases[] = {
        {"nothing selected", [](InspectorFixture& f) { f.state().setSelectedStepID(std::nullopt); }, false,
         "", "", "", false, false, ""},
        {"unknown id", [](InspectorFixture& f) { f.state().setSelectedStepID(QUuid::createUuid()); }, false,
         "", "", "", false, false, ""},
        {"select tool", mode(CanvasInteractionMode::select), true, "本步设置", "点击截图元素可切换专属设置",
         "slider.horizontal.3", false, true, "stepOverviewPanel"},
        {"arrow tool", mode(CanvasInteractionMode::drawArrow), true, "箭头标注", "在截图上按住拖拽拉出箭头",
         "arrow.up.right", true, false, "arrowsPanel"},
        {"highlight tool", mode(CanvasInteractionMode::setHighlight), true, "点击高亮与轮廓",
         "可拖动截图上 8 个圆点调大小", "viewfinder", true, false, "contourPanel"},
        {"selected contour",
         [](InspectorFixture& f) {
             f.select(0);
             f.state().selectContour();
         },
         true, "点击高亮与轮廓", "可拖动截图上 8 个圆点调大小", "viewfinder", true, false, "contourPanel"},
        {"redaction tool", mode(CanvasInteractionMode::drawRedaction), true, "隐私打码", "在截图拖拽框选打码",
         "eye.slash", true, false, "redactionPanel"},
        {"selected region",
         [redaction](InspectorFixture& f) {
             f.select(1);
             f.state().selectRedaction(redaction);
         },
         true, "隐私打码", "支持按文字或固定坐标全篇遮挡", "eye.slash", true, false, "redactionPanel"},
        {"selected note",
         [note](InspectorFixture& f) {
             f.select(1);
             f.state().selectTextNote(note, false);
         },
         true, "文字气泡", "双击气泡可原地修改，拖拽可移动", "text.bubble", true, false, "textNotePanel"},
        {"text-only step under the highlight tool",
         [](InspectorFixture& f) {
             f.select(3);
             f.state().setCanvasMode(CanvasInteractionMode::setHighlight);
         },
         true, "点击高亮与轮廓", "可拖动截图上 8 个圆点调大小", "viewfinder", true, false,
         "textOnlyStepCard"},
        {"text-only step, select tool",
         [](InspectorFixture& f) {
             f.select(3);
             f.state().setCanvasMode(CanvasInteractionMode::select);
         },
         true, "本步设置", "点击截图元素可切换专属设置", "slider.horizontal.3", false, false,
         "textOnlyStepCard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one inspector. Without this a note or region selected by an earlier row
        // could still decide the context of the next.
        f.state().clearAnnotationSelection(true);
        c.arrange(f);
        QApplication::processEvents();
        // This stops the test instead of noting a failure, since the checks below read a header
        // and a panel that exist only while a step is shown.
        ASSERT_EQ(f.view->isShowingStep(), c.showsStep);
        if (!c.showsStep) {
            EXPECT_TRUE(f.view->findChild<QWidget*>("inspectorEmptyPane")->isVisible());
            EXPECT_FALSE(f.view->findChild<QWidget*>("inspectorHeader")->isVisible());
            continue;
        }
        EXPECT_EQ(text(f.view->headerTitle()), c.title);
        EXPECT_EQ(text(f.view->headerSubtitle()), c.subtitle);
        EXPECT_EQ(f.view->headerSymbol(), c.symbol);
        EXPECT_EQ(f.view->backButton()->isVisible(), c.back);
        EXPECT_EQ(f.view->resetButton()->isVisible(), c.reset);
        ASSERT_NE(f.view->panel(), nullptr);
        EXPECT_EQ(f.view->panel()->objectName(), c.panel);
    }

    // A note id the step lacks: the overview under the note's header.
    EXPECT_EQ(StepInspectorView::panelFor(f.step(0), InspectorContext::textNote(QUuid::createUuid())),
              StepInspectorView::PanelKind::stepOverview);
    // The counterpart with a note the step does have. Together the two calls show that the panel
    // depends on the step's content and not on the context alone, so a stale note id cannot open
    // an empty note panel.
    EXPECT_EQ(StepInspectorView::panelFor(f.step(1), InspectorContext::textNote(note)),
              StepInspectorView::PanelKind::textNote);

    // Back: "本步设置" and the select tool again.
    f.select(0);
    f.state().setCanvasMode(CanvasInteractionMode::drawArrow);
    QApplication::processEvents();
    QTest::mouseClick(f.view->backButton(), Qt::LeftButton);
    // Going back has to change the tool as well: with the arrow tool still active the context
    // would remain the arrows.
    EXPECT_EQ(f.state().canvasMode(), CanvasInteractionMode::select);
    EXPECT_EQ(text(f.view->headerTitle()), "本步设置");
    EXPECT_EQ(f.view->panel()->objectName(), "stepOverviewPanel");
    EXPECT_EQ(f.view->backButton()->accessibleName(), "返回本步设置");

    // "重置" restores the step's defaults as one undo step.
    f.prepare(0, [](TutorialStep& s) { s.annotation.showStepBadge = false; });
    // Taken after the preparation, so that one more entry can come only from the reset.
    const auto undo = f.undoCount();
    QTest::mouseClick(f.view->resetButton(), Qt::LeftButton);
    EXPECT_TRUE(f.step(0).annotation.showStepBadge);
    EXPECT_EQ(f.undoCount(), undo + 1);
}

// Compares panel pointers to tell a refreshed panel from a new one. Stepping through the guide
// must keep the panel, while going from one note to another must replace it.
TEST(StepInspector, PanelsAreKeptWithinAContextAndReplacedAcrossIt) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // Gives step 1 a second note to switch to and a zoom of 3.0, which differs from the 2.2 of
    // step 0. An unrefreshed label would be noticed when the step changes.
    f.prepare(1, [](TutorialStep& s) {
        s.notes.push_back(TextNoteAnnotation{QUuid::createUuid(), {0.5, 0.5}, QStringLiteral("second")});
        s.annotation.zoomScale = 3.0;
    });
    f.show();

    // Two steps in one context: the same panel, new values.
    InspectorPanel* first = f.view->panel();
    ASSERT_NE(f.overview(), nullptr);
    EXPECT_EQ(f.overview()->zoomSlider()->valueLabel()->text(), "2.2x");
    // The source info opened on one step stays open on the next.
    QTest::mouseClick(f.overview()->sourceInfoToggle(), Qt::LeftButton);
    // The open state is held by the view, not by the panel. That is why it can survive the
    // replacement of the overview further down.
    EXPECT_TRUE(f.view->showMetadata());
    f.select(1);
    EXPECT_EQ(f.view->panel(), first);
    EXPECT_EQ(f.overview()->zoomSlider()->valueLabel()->text(), "3.0x");
    EXPECT_TRUE(f.overview()->sourceInfo()->isVisible());

    // Two notes: a new panel each; the old one's picture fades out over 0.14 s.
    f.state().selectTextNote(f.step(1).notes[0].id, false);
    InspectorPanel* noteA = f.view->panel();
    EXPECT_NE(noteA, first);
    EXPECT_TRUE(f.view->isCrossFading());
    // A guarded pointer, which turns null when the panel is destroyed. The plain pointer beside it
    // may be compared but no longer used after the switch.
    QPointer<InspectorPanel> watchA = noteA;
    f.state().selectTextNote(f.step(1).notes[1].id, false);
    EXPECT_NE(f.view->panel(), noteA);
    // Qt does not carry out a deferred deletion in an ordinary round of event processing started
    // from here, so it is requested explicitly. Without this line the old panel could still exist
    // at the check although it was already given up.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watchA.isNull()) << "the old panel is gone";
    QTRY_VERIFY_WITH_TIMEOUT(!f.view->isCrossFading(), 2000);

    // Back to the overview: a fresh panel, the source info still open.
    f.state().clearAnnotationSelection(true);
    // The overview is looked up again because the earlier one was replaced when the first note was
    // selected.
    ASSERT_NE(f.overview(), nullptr);
    EXPECT_TRUE(f.overview()->sourceInfo()->isVisible());
    EXPECT_EQ(f.overview()->sourceInfoToggle()->accessibleDescription(), "已展开");
    QTest::mouseClick(f.overview()->sourceInfoToggle(), Qt::LeftButton);
    // Closing is checked on both sides, the state in the view and the visible part in the panel,
    // since the next overview is built from the first.
    EXPECT_FALSE(f.view->showMetadata());
    EXPECT_FALSE(f.overview()->sourceInfo()->isVisible());
}

TEST(StepInspector, HighlightPickerAndButtonsWrite) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // Step 0 without either rectangle, on the classic ring.
    f.prepare(0, [](TutorialStep& s) {
        // Both sources of a contour are removed, the detected rectangle and the one recorded with
        // the click. With either left the step would have a rectangle and the first click would
        // not need a detection.
        s.annotation.detectedElementRect.reset();
        s.clickContext.elementRect.reset();
        s.annotation.highlightShape = HighlightShape::circle;
    });
    f.show();
    auto* picker = f.overview()->picker();
    EXPECT_EQ(picker->shownOption(), int(Option::circle));
    EXPECT_TRUE(f.overview()->ringSlider()->isVisible());

    // "按钮轮廓" without rectangles: the shape switches and the detection finds the demo's button.
    auto undo = f.undoCount();
    QTest::mouseClick(picker->segment(int(Option::contour)), Qt::LeftButton);
    EXPECT_EQ(f.step(0).annotation.highlightShape, HighlightShape::smartContour);
    EXPECT_EQ(f.undoCount(), undo + 1);
    // The flag is already up when the click returns, so the wait that follows cannot end before
    // the detection has begun.
    EXPECT_TRUE(f.state().isProcessingStep());
    QTRY_VERIFY_WITH_TIMEOUT(!f.state().isProcessingStep(), 30000);
    EXPECT_TRUE(f.step(0).annotation.detectedElementRect.has_value()) << "a rectangle arrived";
    // The rectangle arrives after the click's own save, so the manifest is compared again to see
    // that the late result was stored too.
    EXPECT_EQ(f.saved().steps[0].annotation.detectedElementRect, f.step(0).annotation.detectedElementRect);
    EXPECT_TRUE(f.overview()->isVisible());

    // With a rectangle: only the shape switches.
    QTest::mouseClick(picker->segment(int(Option::circle)), Qt::LeftButton);
    // Choosing the circle leaves the detected rectangle in place. The next click on the contour
    // therefore finds one and starts no detection, which the idle flag confirms.
    EXPECT_EQ(f.step(0).annotation.highlightShape, HighlightShape::circle);
    undo = f.undoCount();
    QTest::mouseClick(picker->segment(int(Option::contour)), Qt::LeftButton);
    EXPECT_EQ(f.step(0).annotation.highlightShape, HighlightShape::smartContour);
    EXPECT_FALSE(f.state().isProcessingStep());
    EXPECT_EQ(f.undoCount(), undo + 1);

    // The segment already chosen writes nothing.
    const QDateTime stamp = f.state().document().updatedAt;
    QTest::mouseClick(picker->segment(int(Option::contour)), Qt::LeftButton);
    // The timestamp catches a write that adds no undo entry, the count catches an entry; together
    // they show that the click changed nothing.
    EXPECT_EQ(f.state().document().updatedAt, stamp);
    EXPECT_EQ(f.undoCount(), undo + 1);
    EXPECT_EQ(picker->shownOption(), int(Option::contour));

    // "经典红圈" from the contour panel clears the contour selection; the
    // overview follows (the select tool is active).
    f.state().selectContour();
    // Null here would mean that selecting the contour did not bring up its panel, and the click
    // below would go through a null pointer.
    ASSERT_NE(f.contour(), nullptr);
    QTest::mouseClick(f.contour()->picker()->segment(int(Option::circle)), Qt::LeftButton);
    EXPECT_FALSE(f.state().isContourSelected());
    EXPECT_EQ(f.step(0).annotation.highlightShape, HighlightShape::circle);
    ASSERT_NE(f.overview(), nullptr);

    // "隐藏": the picker alone in the highlight section.
    QTest::mouseClick(f.overview()->picker()->segment(int(Option::hidden)), Qt::LeftButton);
    EXPECT_FALSE(f.step(0).annotation.showHighlightRing);
    // Hiding the highlight must remove both sets of controls, the ring's slider and the contour's
    // buttons, whichever shape the step still stores.
    EXPECT_FALSE(f.overview()->ringSlider()->isVisible());
    EXPECT_FALSE(f.overview()->findChild<QWidget*>("contourButtons")->isVisible());
    EXPECT_FALSE(f.saved().steps[0].annotation.showHighlightRing);

    // The contour panel under the highlight tool, with and without a fitted contour.
    f.prepare(0, [](TutorialStep& s) {
        s.annotation.showHighlightRing = true;
        s.annotation.highlightShape = HighlightShape::smartContour;
    });
    f.state().setCanvasMode(CanvasInteractionMode::setHighlight);
    ContourPanel* panel = f.contour();
    ASSERT_NE(panel, nullptr);
    // The rectangle found earlier is still there, so the panel opens in its fitted state:
    // cancelling is offered, drawing by hand is not, and detection is no longer the main action.
    EXPECT_TRUE(panel->cancelButton()->isVisible());
    EXPECT_FALSE(panel->manualButton()->isVisible());
    EXPECT_FALSE(panel->detectButton()->buttonStyle().prominent);
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(f.contour(), panel) << "the highlight tool keeps the panel";
    EXPECT_FALSE(StepInspectorView::hasFittedContour(f.step(0)));
    // Cancelling turns the three buttons around within the same panel: by hand appears, and
    // detection becomes prominent as the suggested next step.
    EXPECT_TRUE(panel->manualButton()->isVisible());
    EXPECT_TRUE(panel->detectButton()->buttonStyle().prominent);
    EXPECT_EQ(panel->hint()->text(), "点击截图上的任意按钮即可自动贴合外轮廓。");
    // The flag is set by hand with no detection running, so the disabled state can be checked
    // without a race against a result. Adding a contour by hand needs no detection and stays
    // possible.
    f.state().setIsProcessingStep(true);
    EXPECT_FALSE(panel->detectButton()->isEnabled());
    EXPECT_TRUE(panel->manualButton()->isEnabled());
    f.state().setIsProcessingStep(false);
    QTest::mouseClick(panel->manualButton(), Qt::LeftButton);
    EXPECT_TRUE(f.state().isContourSelected());
    // The manual contour counts as a contour at once and is selected, which is why the hint
    // changes from clicking a button to dragging the eight handles.
    EXPECT_TRUE(StepInspectorView::contourFlag(f.step(0)));
    EXPECT_EQ(panel->hint()->text(), "拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。");
}

// Checks both directions: a click writes once to the document and to disk, while a change coming
// from the document moves the toggle without being mistaken for a click.
TEST(StepInspector, TogglesWriteOneUndoStepAndRefreshesWriteNothing) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.show();
    auto* badge = f.overview()->badgeToggle();
    auto* zoomToggle = f.overview()->zoomToggle();
    EXPECT_TRUE(badge->isChecked());
    const auto undo = f.undoCount();
    QTest::mouseClick(badge, Qt::LeftButton);
    EXPECT_FALSE(f.step(0).annotation.showStepBadge);
    EXPECT_EQ(f.undoCount(), undo + 1);
    QTest::mouseClick(zoomToggle, Qt::LeftButton);
    EXPECT_FALSE(f.step(0).annotation.showZoomCallout);
    EXPECT_FALSE(f.overview()->zoomSlider()->isVisible()) << "the zoom slider goes with the callout";
    EXPECT_EQ(f.undoCount(), undo + 2);
    // One reading of the manifest taken after both clicks, so it also shows that the second save
    // kept the first change.
    const TutorialDocument saved = f.saved();
    EXPECT_FALSE(saved.steps[0].annotation.showStepBadge);
    EXPECT_FALSE(saved.steps[0].annotation.showZoomCallout);

    // Undo: the toggles follow without writing anything back.
    f.state().undo();
    QApplication::processEvents();
    // The timestamp is taken after the undo has been fully processed. The second round of events
    // below gives a delayed write-back the chance to run before the two values are compared.
    const QDateTime stamp = f.state().document().updatedAt;
    const auto afterUndo = f.undoCount();
    EXPECT_TRUE(zoomToggle->isChecked());
    // Undo takes back the latest change alone: the callout returns, while the badge switched off
    // before it stays off.
    EXPECT_FALSE(badge->isChecked());
    EXPECT_TRUE(f.overview()->zoomSlider()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(f.state().document().updatedAt, stamp);
    EXPECT_EQ(f.undoCount(), afterUndo);

    // A toggle writes only to the step it shows while that step is selected.
    f.state().setSelectedStepID(std::nullopt);
    // The selection passes through none on its way to step 1, so the inspector shows its empty
    // pane in between. The toggle is then fetched again, as the earlier pointer may belong to a
    // former panel.
    f.state().setSelectedStepID(f.stepID(1));
    QTest::mouseClick(f.overview()->badgeToggle(), Qt::LeftButton);
    EXPECT_FALSE(f.step(1).annotation.showStepBadge);
    // This was already false, so the line shows that the click did not flip step 0 back on.
    EXPECT_FALSE(f.step(0).annotation.showStepBadge) << "step 0 as undo left it";
}

// A drag writes each position to the document but postpones the costly canvas renders, and the
// release settles them. None of the slider writes adds an undo entry, so the count from the start
// must still hold at the very end.
TEST(StepInspector, SliderDragsWriteLiveWithoutUndoAndSettleOnRelease) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.show();
    InspectorSlider* zoom = f.overview()->zoomSlider();
    QSlider* slider = zoom->slider();
    const auto undo = f.undoCount();

    // 20 moves: no undo entry, the last value on disk, the canvas settled at release.
    QPoint at = InspectorFixture::handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    // Twenty moves of 4 pixels, 80 in all, sent one by one so that the slider goes through
    // intermediate values as in a real drag.
    for (int i = 0; i < 20; ++i) {
        at += QPoint(4, 0);
        QTest::mouseMove(slider, at);
    }
    // Read before the release, which proves that the value is written during the drag. It started
    // from 2.2, so more than 2.3 means the handle really was caught.
    const double dragged = f.step(0).annotation.zoomScale;
    EXPECT_GT(dragged, 2.3);
    EXPECT_FALSE(f.state().renderCache().settleDebounceIDs().empty()) << "the drag's renders wait";
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    EXPECT_TRUE(f.state().renderCache().settleDebounceIDs().empty()) << "released: settled at once";
    EXPECT_EQ(f.undoCount(), undo);
    EXPECT_EQ(zoom->valueLabel()->text(), StepInspectorView::zoomLabel(dragged));
    // Allows for the last digits when the number is written as text and read back.
    EXPECT_DOUBLE_EQ(f.saved().steps[0].annotation.zoomScale, dragged);

    // Press and release without a move settles what is pending.
    f.state().setZoomScale(f.stepID(0), false, true, 2.0);
    // Makes sure something is waiting, otherwise the empty list after the release would prove
    // nothing. The value set above moved the handle, so its centre has to be found again.
    ASSERT_FALSE(f.state().renderCache().settleDebounceIDs().empty());
    at = InspectorFixture::handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    EXPECT_TRUE(f.state().renderCache().settleDebounceIDs().empty());

    // A selection that moves during a drag: the new step keeps its value.
    const double second = f.step(1).annotation.zoomScale;
    at = InspectorFixture::handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseMove(slider, at + QPoint(10, 0));
    const double first = f.step(0).annotation.zoomScale;
    // The step changes with the button still down. The six moves after it, from 20 to 70 pixels,
    // must reach neither step: step 1 keeps its own zoom and step 0 the value of the 10 pixel
    // move.
    f.select(1);
    for (int i = 2; i < 8; ++i) QTest::mouseMove(slider, at + QPoint(10 * i, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at + QPoint(70, 0));
    EXPECT_DOUBLE_EQ(f.step(1).annotation.zoomScale, second);
    EXPECT_DOUBLE_EQ(f.step(0).annotation.zoomScale, first);
    EXPECT_EQ(f.undoCount(), undo);
}

TEST(StepInspector, ValueLabels) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The label is the ratio times 1000, rounded half away from zero: 0.0325 gives 32.5 and so
    // 33%, and the negative gives -33%. Values without a usable whole number become a dash. 9.3e15
    // gives 9.3e18, just above the 64-bit signed limit of about 9.22e18.
    const std::pair<double, const char*> rings[] = {
        {0.018, "18%"}, {0.065, "65%"}, {0.0325, "33%"}, {-0.0325, "-33%"}, {0.01, "10%"},
        {nan, "—"},     {inf, "—"},     {1e300, "—"},    {9.3e15, "—"},
    };
    for (const auto& [value, label] : rings) EXPECT_EQ(StepInspectorView::ringLabel(value), label) << value;
    // The zoom is shown with one decimal, and with the same dash for values that are not finite.
    const std::pair<double, const char*> zooms[] = {
        {1.6, "1.6x"}, {3.2, "3.2x"}, {2.2, "2.2x"}, {nan, "—"}, {-inf, "—"},
    };
    for (const auto& [value, label] : zooms) EXPECT_EQ(StepInspectorView::zoomLabel(value), label) << value;

    // A stored ring outside the slider's range: handle at the end, the stored
    // value in the label, nothing written.
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.prepare(0, [](TutorialStep& s) {
        s.annotation.highlightShape = HighlightShape::circle;
        s.annotation.ringRadiusRatio = 0.01;
    });
    // Taken before the window is shown, so a write made while the panel is being built would be
    // noticed.
    const QDateTime stamp = f.state().document().updatedAt;
    f.show();
    InspectorSlider* ring = f.overview()->ringSlider();
    EXPECT_EQ(ring->valueLabel()->text(), "10%");
    // Qt limits a slider's value to its range, so the handle can only stand at the end. Were that
    // position written back, opening the panel would raise the stored 0.01 to the slider's lowest
    // ratio without the user touching anything.
    EXPECT_EQ(ring->slider()->value(), ring->slider()->minimum());
    EXPECT_EQ(f.state().document().updatedAt, stamp);
    EXPECT_DOUBLE_EQ(f.step(0).annotation.ringRadiusRatio, 0.01);
}

TEST(StepInspector, SummaryCountsEnabledRegionsAndRowsJump) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    // Makes regions that differ in nothing but their id and the enabled flag, so the counts and
    // the jump can depend on that flag alone.
    const auto region = [](bool enabled) {
        RedactionRegion r;
        r.id = QUuid::createUuid();
        r.rect = {0.1, 0.1, 0.1, 0.1};
        r.isEnabled = enabled;
        return r;
    };
    f.prepare(0, [&](TutorialStep& s) { s.redactions = {region(false), region(false)}; });
    f.prepare(2, [&](TutorialStep& s) {
        // The disabled region comes first on purpose. The count must be 3 and not 4, and the jump
        // has to skip index 0 and select index 1.
        s.redactions = {region(false), region(true), region(true), region(true)};
    });
    f.show();
    EXPECT_FALSE(f.overview()->summary()->isVisible()) << "only disabled regions";
    f.select(2);
    ASSERT_TRUE(f.overview()->summary()->isVisible());
    EXPECT_EQ(f.overview()->redactionRow()->count(), 3);
    EXPECT_FALSE(f.overview()->noteRow()->isVisible());
    QTest::mouseClick(f.overview()->redactionRow(), Qt::LeftButton);
    EXPECT_EQ(f.state().selectedRedactionID(), f.step(2).redactions[1].id) << "the first enabled region";
    EXPECT_EQ(f.view->panel()->objectName(), "redactionPanel");

    // Step 1 of the demo: one region, one note, one arrow.
    f.state().clearAnnotationSelection(true);
    f.select(1);
    EXPECT_EQ(f.overview()->noteRow()->count(), 1);
    EXPECT_EQ(f.overview()->arrowRow()->count(), 1);
    QTest::mouseClick(f.overview()->noteRow(), Qt::LeftButton);
    EXPECT_EQ(f.state().selectedTextNoteID(), f.step(1).notes[0].id);
    // The row selects the note without opening it for editing on the canvas.
    EXPECT_FALSE(f.state().editingTextNoteID().has_value());
    f.state().clearAnnotationSelection(true);
    QTest::mouseClick(f.overview()->arrowRow(), Qt::LeftButton);
    EXPECT_EQ(f.state().canvasMode(), CanvasInteractionMode::drawArrow);
    // Leaves the arrow tool, because the summary rows used next belong to the overview, which is
    // not shown while that tool is active.
    f.state().clearAnnotationSelection(true);
    // All regions disabled by the time of the click: the redaction tool.
    auto* row = f.overview()->redactionRow();
    f.prepare(1, [](TutorialStep& s) {
        for (auto& r : s.redactions) r.isEnabled = false;
    });
    // With nothing enabled to count the row would be hidden, and a hidden widget cannot be clicked
    // properly. Showing it by hand recreates a click that arrives just after the regions were
    // disabled, so the handler has to fall back to the tool instead of selecting a region.
    f.overview()->redactionRow()->setVisible(true);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(f.state().canvasMode(), CanvasInteractionMode::drawRedaction);
}

TEST(StepInspector, RewriteButtonAndSourceInfoShowDataLiterally) {
    const test::UiLookScope look(false, CopyLanguage::zhHans);
    InspectorFixture f;
    f.prepare(0, [](TutorialStep& s) {
        // The window and element titles contain markup on purpose. Such titles come from other
        // programs, so they must be shown as characters and never interpreted.
        s.clickContext.appName = QStringLiteral("Files");
        s.clickContext.windowTitle = QStringLiteral("<b>x</b>");
        s.clickContext.elementTitle = QStringLiteral("<img src=\"/etc/passwd\">");
    });
    f.prepare(1, [](TutorialStep& s) {
        s.clickContext.elementTitle.reset();
        s.clickContext.elementDescription.reset();
    });
    f.show();
    f.view->setShowMetadata(true);
    // Collects the values in the order of the labels and checks on the way that each is set to
    // plain text. The overview is looked up at every call, so the function can be used again after
    // the step changes.
    const auto values = [&] {
        QStringList shown;
        for (QLabel* label : f.overview()->sourceInfo()->findChildren<QLabel*>("sourceValue")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            shown << label->text();
        }
        return shown;
    };
    EXPECT_EQ(values(),
              QStringList({"Files", "<b>x</b>", "点击", "<img src=\"/etc/passwd\">", "1280 × 800"}));
    const auto labels = f.overview()->sourceInfo()->findChildren<QLabel*>("sourceValue");
    // A label can be told to show plain text, a tooltip cannot, so the same title is escaped here.
    // Index 1 is the window title, after the application name.
    EXPECT_EQ(labels[1]->toolTip(), "&lt;b&gt;x&lt;/b&gt;");
    // The demo's window title equals its application name: no window row;
    // no element title or description: no control row.
    f.select(1);
    // Application, action and screenshot size remain, as against five values on step 0.
    EXPECT_EQ(values().size(), 3);

    auto* rewrite = f.overview()->rewriteButton();
    EXPECT_EQ(rewrite->text(), "按「" + displayName(f.state().document().tone) + "」润色本步文案");
    // Sets the flag directly, so the button is tested without any rewriting being started, and it
    // must become usable again when the flag falls.
    f.state().setIsPolishingCopy(true);
    EXPECT_FALSE(rewrite->isEnabled());
    f.state().setIsPolishingCopy(false);
    EXPECT_TRUE(rewrite->isEnabled());
}

}  // namespace
}  // namespace veltrana

// The step canvas over a real application state, store and render cache:
// what the viewport shows, the caption bar, the chrome and the zoom, typing
// in the caption fields, and the looks in both palettes and two languages.
#include "AppStateHarness.h"
#include "CanvasFixtures.h"
#include "CanvasWindow.h"
#include "TestSupport.h"
#include "UiLook.h"

#include "App/StepRenderCache.h"
#include "App/TourAnchorRegistry.h"
#include "UI/Canvas/CanvasCards.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/NoteLayer.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Canvas/StepCaptionBar.h"
#include "UI/Common/HoverButtonStyles.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veltrana {
namespace {

using test::AppStateHarness;
using Content = StepCanvasView::Content;

// No animation waits in these tests, and the interface in Chinese.
struct InstantChrome {
    // `look` is built before this body runs and torn down after the destructor's body, so the
    // palette and language are set for as long as the animation time is zero.
    InstantChrome() { setChromeAnimationMilliseconds(0); }
    // Writes a fixed 200 back, not the value found at the start. Two of these alive at once would
    // therefore lose the zero duration as soon as the inner one ends.
    ~InstantChrome() { setChromeAnimationMilliseconds(200); }
    // The first argument picks the palette: false is light, true is dark. The Chinese literals in
    // the tests below rely on the language set here.
    test::UiLookScope look{false, CopyLanguage::zhHans};
};

// The view works on the harness's own state, so the harness has to outlive it. The tests declare
// `h` before `view`, and locals are destroyed in reverse order.
std::unique_ptr<StepCanvasView> showCanvas(AppStateHarness& h, QSize size = QSize(1000, 760)) {
    auto view = std::make_unique<StepCanvasView>(h.state());
    // The size is set before show(), so the first layout is already made for the size the test
    // asked for.
    view->resize(size);
    view->show();
    view->setFocus();  // no caption field takes the first focus
    // Lets the pending show, resize and layout events run, so callers can read visibility and
    // geometry straight away.
    QApplication::processEvents();
    return view;
}

// Focus tests need this first: a widget's hasFocus() is true only in the active window. The
// assertion returns from this helper alone, so after a failure the calling test still goes on.
void activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Needs a selected step, because the optional index is dereferenced unchecked. The result refers
// into the state's document, so tests that need the step beyond the next change copy it.
const TutorialStep& selected(AppStateHarness& h) {
    return h.state().document().steps[*h.state().selectedStepIndex()];
}

// The image point (normalized) under the viewport's centre.
QPointF imagePointAtViewportCentre(StepCanvasView& view) {
    // The frame is in viewport coordinates, so scrolling moves its left edge below zero. With a
    // viewport 1000 wide and a frame from -500 with width 2000, the centre 500 gives (500 + 500) /
    // 2000 = 0.5. A centre beside the stage gives a value outside 0 to 1.
    const QRectF frame = view.zoomAnchor.stageFrame;
    const QPointF centre(view.viewport()->width() / 2.0, view.viewport()->height() / 2.0);
    return {(centre.x() - frame.left()) / frame.width(), (centre.y() - frame.top()) / frame.height()};
}

// How far apart two image points lie on the stage as it is now, in points.
QPointF onStage(StepCanvasView& view, QPointF a, QPointF b) {
    // The stage size is read at the time of the call, so a test comparing points across a zoom
    // calls this after the zoom. Points 0.001 apart on a stage 1600 wide are 1.6 points apart
    // here.
    const QSizeF stage = view.stage()->content().stageSize;
    return {std::abs(a.x() - b.x()) * stage.width(), std::abs(a.y() - b.y()) * stage.height()};
}

TEST(StepCanvasView, WithoutSelectionOnlyThePlaceholder) {
    InstantChrome instant;
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    // The loaded document has two steps, so the placeholder comes from the missing selection and
    // not from an empty document.
    h.state().setSelectedStepID(std::nullopt);
    auto view = showCanvas(h);
    EXPECT_EQ(view->content(), Content::placeholder);
    EXPECT_FALSE(view->captionBar()->isVisible());
    EXPECT_TRUE(view->placeholder()->isVisible());
    EXPECT_EQ(view->placeholder()->text(), QStringLiteral("请在左侧选择一个步骤"));
    EXPECT_FALSE(view->toolDock()->isVisible());
    // A selected id that is not in the document is no selection either.
    h.state().setSelectedStepID(QUuid::createUuid());
    // Checked with no event processing after the write: the view has to react to the selection
    // inside the setter's own signal.
    EXPECT_EQ(view->content(), Content::placeholder);
    EXPECT_FALSE(view->captionBar()->isVisible());
}

TEST(StepCanvasView, TextOnlyCardShowsTheStepsTextsOrTheirFallbacks) {
    InstantChrome instant;
    AppStateHarness h;
    TutorialDocument document = AppStateHarness::documentWithSteps(1);
    // A step without an image file name is what makes the view choose the text-only card. The
    // title is emptied as well, to bring out the fallback text.
    document.steps[0].imageFileName.clear();
    document.steps[0].title.clear();
    h.loadDocument(document);
    auto view = showCanvas(h);
    ASSERT_EQ(view->content(), Content::textOnlyCard);
    EXPECT_TRUE(view->captionBar()->isVisible());
    EXPECT_FALSE(view->scrollArea()->isVisible());
    EXPECT_FALSE(view->toolDock()->isVisible());
    auto* title = view->textOnlyCard()->findChild<QLabel*>(QStringLiteral("textOnlyCardTitle"));
    auto* detail = view->textOnlyCard()->findChild<QLabel*>(QStringLiteral("textOnlyCardDetail"));
    EXPECT_EQ(title->text(), QStringLiteral("未命名说明步骤"));
    // The detail is compared through its accessible name, which holds the plain text. The label's
    // text() holds the escaped form, as the markup case below shows.
    EXPECT_EQ(detail->accessibleName(), QStringLiteral("可直接在上方输入框编写本步的说明内容或前置提示。"));
    const QUuid id = document.steps[0].id;
    // A title of spaces is shown as it is; a detail with markup stays text.
    h.state().setStepTitle(id, false, false, QStringLiteral("   "));
    h.state().setStepDetail(id, false, false, QStringLiteral("<b>Open</b> the menu"));
    EXPECT_EQ(title->text(), QStringLiteral("   "));
    EXPECT_EQ(detail->accessibleName(), QStringLiteral("<b>Open</b> the menu"));
    // The angle brackets must reach the label escaped; otherwise QLabel could take the detail for
    // rich text and draw a bold word instead of the tags.
    EXPECT_TRUE(detail->text().contains(QStringLiteral("&lt;b&gt;Open&lt;/b&gt;")));
    // Typing in the caption's title changes the card.
    activate(*view);
    QLineEdit* field = view->captionBar()->titleField();
    field->setFocus();
    // The field still holds the three spaces from above. Selecting them makes the first key
    // replace them, so the result is "Intro" and not spaces followed by it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Intro"));
    EXPECT_EQ(title->text(), QStringLiteral("Intro"));
    EXPECT_EQ(selected(h).title, QStringLiteral("Intro"));
}

TEST(StepCanvasView, LoadingCardThenThumbnailThenCanvasImageAtOneStageSize) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 3, QSize(1440, 900));
    // The third step is selected so that the number in the loading text can be told from a
    // constant or from the first step's.
    h.state().setSelectedStepID(h.state().document().steps[2].id);
    auto view = showCanvas(h);
    // Nothing cached yet: the loading card with the step's own number.
    ASSERT_EQ(view->content(), Content::loadingCard);
    EXPECT_EQ(view->loadingCard()->text(), QStringLiteral("正在加载第 3 步高清截图…"));
    EXPECT_FALSE(view->toolDock()->isVisible());
    // The thumbnail stands in, laid out from the stored pixel size.
    const TutorialStep step = selected(h);
    // The image comes from the store and is shrunk to a third, 1440 / 480 = 900 / 300 = 3, so the
    // thumbnail has the proportions of the real screenshot.
    const QImage screenshot = h.state().documentStore()->loadImage(step.imageFileName);
    h.state().renderCache().storeThumbnail(screenshot.scaled(480, 300), step);
    ASSERT_EQ(view->content(), Content::stage);
    EXPECT_TRUE(view->stage()->content().isShowingThumbnail);
    EXPECT_TRUE(view->toolDock()->isVisible());
    const QSizeF thumbnailStage = view->stage()->content().stageSize;
    // The thumbnail is 480 wide, yet the stage reports 1440 x 900. Were the layout taken from the
    // thumbnail's own pixels, the stage could change size when the canvas image arrives.
    EXPECT_EQ(view->stage()->content().pixelSize, QSizeF(1440, 900));
    // The canvas image replaces it at the same size.
    ASSERT_TRUE(test::waitForCanvasImage(h));
    EXPECT_FALSE(view->stage()->content().isShowingThumbnail);
    EXPECT_EQ(view->stage()->content().stageSize, thumbnailStage);
    // The widget itself is compared as well as the content. Its size is in whole points, hence the
    // rounding by toSize().
    EXPECT_EQ(view->stage()->size(), thumbnailStage.toSize());
    EXPECT_EQ(view->stage()->content().image.width(), 1440);
}

TEST(StepCanvasView, UnreadableScreenshotGetsAStaticCardUntilAnImageArrives) {
    InstantChrome instant;
    AppStateHarness h;
    h.openProjectFolder();
    h.loadDocument(AppStateHarness::documentWithSteps(2));  // images named, never written
    auto view = showCanvas(h);
    // The failure is known only after the load has been tried, so the first card is the loading
    // one and the unreadable card has to be waited for.
    EXPECT_EQ(view->content(), Content::loadingCard);
    ASSERT_TRUE(test::waitUntil([&] { return view->content() == Content::unreadableCard; }, 20000));
    EXPECT_EQ(view->loadingCard()->text(), QStringLiteral("第 1 步的截图无法读取（文件缺失或已损坏）"));
    // One card widget serves both states, so the text and this flag tell them apart, not a
    // different widget.
    EXPECT_TRUE(view->loadingCard()->isUnreadable());
    // A later image still replaces it.
    const TutorialStep step = selected(h);
    h.state().renderCache().storeThumbnail(test::paintedScreenshot(QSize(480, 360), "1"), step);
    EXPECT_EQ(view->content(), Content::stage);
    // The next step starts loading again, not unreadable.
    h.state().selectNextStep();
    // The second step's file is missing too, but its card starts as loading: the failure belongs
    // to the step it was found for and must not carry over with the widget.
    EXPECT_EQ(view->content(), Content::loadingCard);
    EXPECT_EQ(view->loadingCard()->text(), QStringLiteral("正在加载第 2 步高清截图…"));
}

TEST(StepCanvasView, CounterAndNavigationButtons) {
    InstantChrome instant;
    // Each row gives the document's length, the selected index from zero, the counter text
    // expected, and whether each navigation button should be enabled.
    struct Case {
        int steps;
        int selectedIndex;
        const char* counter;
        bool previous, next;
    };
    const Case cases[] = {
        {5, 0, "1 / 5", false, true},
        {5, 2, "3 / 5", true, true},
        {5, 4, "5 / 5", true, false},
        {1, 0, "1 / 1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // Every case gets a harness and a view of its own, so the click at the end of one case
        // can't change the selection the next one starts from.
        AppStateHarness h;
        const TutorialDocument document = AppStateHarness::documentWithSteps(c.steps);
        h.loadDocument(document);
        h.state().setSelectedStepID(document.steps[c.selectedIndex].id);
        auto view = showCanvas(h);
        auto* counter = view->captionBar()->findChild<QLabel*>(QStringLiteral("stepCounterLabel"));
        auto* previous =
            view->captionBar()->findChild<QAbstractButton*>(QStringLiteral("stepPreviousButton"));
        auto* next = view->captionBar()->findChild<QAbstractButton*>(QStringLiteral("stepNextButton"));
        EXPECT_EQ(counter->text(), QString::fromUtf8(c.counter));
        EXPECT_EQ(previous->isEnabled(), c.previous);
        EXPECT_EQ(next->isEnabled(), c.next);
        EXPECT_EQ(previous->accessibleName(), QStringLiteral("上一步（Alt+↑）"));
        EXPECT_EQ(next->accessibleName(), QStringLiteral("下一步（Alt+↓）"));
        // Only an enabled button is clicked. For the row {5, 2} the click moves the index from 2
        // to 3, and the counter, which counts from one, reads 2 + 2 = "4 / 5".
        if (c.next) {
            QTest::mouseClick(next, Qt::LeftButton);
            // Two optionals are compared, so a selection that got lost fails the check instead of
            // being dereferenced.
            EXPECT_EQ(h.state().selectedStepIndex(), std::optional<std::size_t>(c.selectedIndex + 1));
            EXPECT_EQ(counter->text(), QStringLiteral("%1 / %2").arg(c.selectedIndex + 2).arg(c.steps));
        }
    }
}

TEST(StepCanvasView, ZoomButtonsFollowTheLimits) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 1, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    ToolDock* dock = view->toolDock();
    // The rows sit at and next to both limits, 0.5 and 4. At 3.98 less than a full step is left,
    // yet zooming in must stay enabled, since only the limit itself turns it off.
    struct Case {
        double zoom;
        bool out, in;
        const char* label;
    };
    const Case cases[] = {{0.5, false, true, "50%"},
                          {0.75, true, true, "75%"},
                          {3.98, true, true, "398%"},
                          {4, true, false, "400%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        h.state().setCanvasZoomScale(c.zoom);
        EXPECT_EQ(dock->zoomOutButton()->isEnabled(), c.out);
        EXPECT_EQ(dock->zoomInButton()->isEnabled(), c.in);
        EXPECT_EQ(dock->zoomLabelButton()->text(), QString::fromUtf8(c.label));
    }
    // From 3.98 a click ends on the limit 4 rather than passing it. The step back is then 0.25
    // from the limit, 4 - 0.25 = 3.75, and does not return to 3.98.
    h.state().setCanvasZoomScale(3.98);
    QTest::mouseClick(dock->zoomInButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(h.state().canvasZoomScale(), 4.0);
    QTest::mouseClick(dock->zoomOutButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(h.state().canvasZoomScale(), 3.75);
    // Scroll bars only above 1.02.
    EXPECT_EQ(view->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    h.state().setCanvasZoomScale(1.02);
    // 1.02 itself still counts as fitting. The bars were allowed at 3.75 just before, so this also
    // shows the policy being taken back when the zoom shrinks.
    EXPECT_EQ(view->scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(StepCanvasView, ZoomLabelResetsToFit) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 1, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    auto* label = view->toolDock()->zoomLabelButton();
    // The spy is attached after the canvas has settled, so the count below holds only what the
    // click causes.
    QSignalSpy spy(&h.state(), &AppState::canvasZoomScaleChanged);
    EXPECT_EQ(label->text(), QStringLiteral("适应"));
    QTest::mouseClick(label, Qt::LeftButton);
    // At scale 1 the label is already at its target, so the click must announce no change.
    EXPECT_EQ(spy.count(), 0);
    h.state().setCanvasZoomScale(2.5);
    EXPECT_EQ(label->text(), QStringLiteral("250%"));
    QTest::mouseClick(label, Qt::LeftButton);
    // Compared exactly: the reset has to write 1.0 itself, not step towards it, or the label would
    // show a percentage instead of the word for fit.
    EXPECT_EQ(h.state().canvasZoomScale(), 1.0);
    EXPECT_EQ(label->text(), QStringLiteral("适应"));
    EXPECT_EQ(view->zoomLabel(), QStringLiteral("适应"));
}

TEST(StepCanvasView, ButtonZoomKeepsTheImagePointAtTheViewportCentre) {
    InstantChrome instant;
    // Both sizes have the same proportions, with the second one doubled, so the anchor is tried
    // with more image pixels per stage point as well.
    for (const QSize size : {QSize(1440, 900), QSize(2880, 1800)}) {
        SCOPED_TRACE(size.width());
        AppStateHarness h;
        test::loadScreenshotSteps(h, 1, size);
        auto view = showCanvas(h);
        ASSERT_TRUE(test::waitForCanvasImage(h));
        ToolDock* dock = view->toolDock();
        // Zoom in from fit, then scroll somewhere off-centre and go on.
        for (int i = 0; i < 6; ++i) {
            // Taken anew before each click, so every zoom step is judged by itself and small
            // rounding errors of earlier steps don't add up.
            const QPointF before = imagePointAtViewportCentre(*view);
            QTest::mouseClick(dock->zoomInButton(), Qt::LeftButton);
            const QPointF distance = onStage(*view, imagePointAtViewportCentre(*view), before);
            // One point of tolerance, because scroll bars hold whole numbers and can't place the
            // image point exactly.
            EXPECT_LE(distance.x(), 1.0) << i;
            EXPECT_LE(distance.y(), 1.0) << i;
            // After the third click the view is scrolled to a quarter across and three quarters
            // down. The last three clicks then start off-centre, where a zoom that merely centred
            // the image again would fail.
            if (i == 2) {
                view->scrollArea()->horizontalScrollBar()->setValue(
                    view->scrollArea()->horizontalScrollBar()->maximum() / 4);
                view->scrollArea()->verticalScrollBar()->setValue(
                    view->scrollArea()->verticalScrollBar()->maximum() * 3 / 4);
            }
        }
        for (int i = 0; i < 4; ++i) {
            const QPointF before = imagePointAtViewportCentre(*view);
            QTest::mouseClick(dock->zoomOutButton(), Qt::LeftButton);
            const QPointF distance = onStage(*view, imagePointAtViewportCentre(*view), before);
            // Zooming out may pin the scroll position to its range; within it the point stays.
            const QScrollBar* hbar = view->scrollArea()->horizontalScrollBar();
            // At either end of the range the scroll bar can't follow the anchor any further. With
            // no range at all, value and maximum are both 0 and the check is skipped too.
            if (hbar->value() > 0 && hbar->value() < hbar->maximum()) {
                EXPECT_LE(distance.x(), 1.0) << i;
            }
        }
    }
}

TEST(StepCanvasView, ChoosingTools) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 1, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    ToolDock* dock = view->toolDock();
    QSignalSpy modes(&h.state(), &AppState::canvasModeChanged);
    // The active tool again: nothing is written.
    QTest::mouseClick(dock->toolButton(CanvasInteractionMode::select), Qt::LeftButton);
    // The select tool is active from the start, so the click on it must not emit a mode change.
    // The single change counted further down relies on this zero.
    EXPECT_EQ(modes.count(), 0);
    EXPECT_FALSE(view->modeHint()->isVisible());
    EXPECT_TRUE(
        dock->toolButton(CanvasInteractionMode::select)
            ->toolTip()
            .endsWith(QStringLiteral("点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置")));
    EXPECT_EQ(dock->toolButton(CanvasInteractionMode::drawArrow)->text(), QStringLiteral("箭头"));

    // drawArrow while typing a title: the edit ends first, then the tool changes.
    activate(*view);
    QLineEdit* field = view->captionBar()->titleField();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("!"));
    ASSERT_TRUE(field->hasFocus());
    // Measured while no hint is shown. The hint takes 42 - 16 = 26 points from the top of the
    // band, and a stage centred in what remains moves by half of that, 13.
    const double topBefore = view->stage()->geometry().top();
    QTest::mouseClick(dock->toolButton(CanvasInteractionMode::drawArrow), Qt::LeftButton);
    // The click has to take the focus out of the title field as well as change the tool, since
    // losing focus is what ends the typing session.
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(h.state().canvasMode(), CanvasInteractionMode::drawArrow);
    EXPECT_EQ(modes.count(), 1);
    EXPECT_TRUE(view->modeHint()->isVisible());
    EXPECT_EQ(view->modeHint()->text(), QStringLiteral("在截图上按住拖拽拉出高亮箭头"));
    EXPECT_TRUE(view->modeHint()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The capsule lies behind the tool (the tools sit in their group inside the dock).
    const auto inDock = [&](CanvasInteractionMode mode) {
        // The tool's own geometry is relative to its group, while the accent rectangle is in the
        // dock's coordinates, so the origin is mapped up to the dock before comparing.
        QWidget* tool = dock->toolButton(mode);
        return QRectF(QRect(tool->mapTo(dock, QPoint(0, 0)), tool->size()));
    };
    EXPECT_EQ(dock->accentRect(), inDock(CanvasInteractionMode::drawArrow));
    // A drawing tool moves the stage down to make room for the hint (16 → 42, centred in a smaller band).
    EXPECT_NEAR(view->stage()->geometry().top() - topBefore, 13, 1);
    // The typed character survives the change of tool: ending the edit keeps the text and does not
    // take it back.
    EXPECT_EQ(selected(h).title, QStringLiteral("Step 1!"));

    // Another writer of the tool moves hint and capsule the same way.
    h.state().setCanvasMode(CanvasInteractionMode::drawRedaction);
    EXPECT_EQ(view->modeHint()->text(), QStringLiteral("在截图上按住拖拽框选打码区域"));
    EXPECT_EQ(dock->accentRect(), inDock(CanvasInteractionMode::drawRedaction));
    QTest::mouseClick(dock->toolButton(CanvasInteractionMode::select), Qt::LeftButton);
    EXPECT_EQ(h.state().canvasMode(), CanvasInteractionMode::select);
    EXPECT_FALSE(view->modeHint()->isVisible());

    // The tools are a radio group: the current tool is checked and is the
    // group's one Tab stop; an arrow chooses the neighbour, at the ends nothing.
    const struct {
        Qt::Key key;
        CanvasInteractionMode mode;
    } arrows[] = {{Qt::Key_Right, CanvasInteractionMode::setHighlight},
                  {Qt::Key_Down, CanvasInteractionMode::drawRedaction},
                  {Qt::Key_Left, CanvasInteractionMode::setHighlight},
                  {Qt::Key_Up, CanvasInteractionMode::select},
                  {Qt::Key_Left, CanvasInteractionMode::select}};
    // The arrow keys act on the tool that has the focus, so the walk needs a starting point: the
    // select tool, which is the current one here.
    dock->toolButton(CanvasInteractionMode::select)->setFocus(Qt::TabFocusReason);
    for (const auto& arrow : arrows) {
        // Sent to whichever widget has the focus, so each key depends on the one before having
        // moved it. The walk is select, setHighlight, drawRedaction, setHighlight, select, and the
        // last Left stays on select.
        QTest::keyClick(QApplication::focusWidget(), arrow.key);
        EXPECT_EQ(h.state().canvasMode(), arrow.mode) << arrow.key;
        EXPECT_EQ(QApplication::focusWidget(), dock->toolButton(arrow.mode));
        for (const CanvasInteractionMode mode : kCanvasTools) {
            const CapsuleToolButtonBody* tool = dock->toolButton(mode);
            EXPECT_EQ(tool->isChecked(), mode == arrow.mode);
            // The unchecked tools must not have strong focus, or Tab would stop at each tool
            // instead of once for the group.
            EXPECT_EQ(tool->focusPolicy() == Qt::StrongFocus, mode == arrow.mode);
        }
    }
    // A write from elsewhere (the menu's Ctrl+4) moves the check too.
    h.state().setCanvasMode(CanvasInteractionMode::drawArrow);
    EXPECT_TRUE(dock->toolButton(CanvasInteractionMode::drawArrow)->isChecked());
    EXPECT_FALSE(dock->toolButton(CanvasInteractionMode::select)->isChecked());
}

TEST(StepCanvasView, SelectingTheSelectToolEndsABlankNoteEdit) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 1, QSize(1440, 900));
    auto view = showCanvas(h);
    // Adding a note opens it for editing at once, as the next check confirms, and nothing is
    // typed, so it is still blank when the tool is clicked.
    h.state().addTextNote({0.5, 0.5});
    ASSERT_TRUE(h.state().editingTextNoteID());
    // The state and the note layer each keep the id of the note being edited. They have to agree
    // both while the edit runs and after it ends.
    EXPECT_EQ(test::layerOf<NoteLayer>(*view).focusedNoteID(), h.state().editingTextNoteID());
    QTest::mouseClick(view->toolDock()->toolButton(CanvasInteractionMode::select), Qt::LeftButton);
    EXPECT_FALSE(h.state().editingTextNoteID());
    // A note left blank is removed from the step, not kept as an empty one.
    EXPECT_TRUE(selected(h).notes.empty());
    EXPECT_FALSE(test::layerOf<NoteLayer>(*view).focusedNoteID());
}

TEST(StepCanvasView, SelectionChangeClearsAnnotationsAndStartsAtTheTopLeft) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 2, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    h.state().setCanvasMode(CanvasInteractionMode::drawRedaction);
    // Zooming keeps the middle of the image in view, so at scale 3 the scroll bar has already left
    // zero without any scrolling by the test.
    h.state().setCanvasZoomScale(3);
    QScrollBar* hbar = view->scrollArea()->horizontalScrollBar();
    QScrollBar* vbar = view->scrollArea()->verticalScrollBar();
    // Asserted so that the zero after the step change means a reset and not a bar that had never
    // moved.
    ASSERT_GT(hbar->value(), 0);
    h.state().selectContour();
    h.state().selectNextStep();
    EXPECT_EQ(hbar->value(), 0);
    EXPECT_EQ(vbar->value(), 0);
    EXPECT_FALSE(h.state().isContourSelected());
    EXPECT_EQ(h.state().canvasMode(), CanvasInteractionMode::drawRedaction);  // the tool stays
    // The neighbour is prefetched once the selected step settled.
    ASSERT_TRUE(test::waitForCanvasImage(h));
}

// The next step's display image is made ahead at the stage's size, so
// moving to it shows those very pixels; zooming in and back out again makes
// nothing anew either.
TEST(StepCanvasView, MovingToANeighbourShowsItsDisplayImageMadeAhead) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 3, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    const StepRenderCache& cache = h.state().renderCache();
    // A copy, since the step is used for cache lookups across the waits and the change of
    // selection below.
    const TutorialStep next = h.state().document().steps[1];
    // Looks into the live cache on each call, so it can be polled. It gives nothing both when the
    // step has no entry yet and when the entry has no scaled image.
    const auto prepared = [&]() -> std::optional<DisplayImage> {
        const auto found = cache.displayImageCache().find(next.id);
        if (found == cache.displayImageCache().end() || !found->second.scaled) return std::nullopt;
        return found->second.scaled;
    };
    // Waits for the canvas to settle as well as for the scaled image, so that the loading of the
    // step is over before its pixels are identified.
    ASSERT_TRUE(test::waitUntil([&] { return prepared().has_value() && cache.isCanvasSettled(next); }));
    // QImage's cache key identifies the pixel data itself. Equal keys mean the same image was
    // handed on, where equal pixels could also come from making it a second time.
    const qint64 preparedKey = prepared()->image.cacheKey();
    const QSizeF stageBefore = view->stage()->content().stageSize;

    h.state().selectNextStep();
    const StageContent& shown = view->stage()->content();
    EXPECT_EQ(shown.step.id, next.id);
    EXPECT_EQ(shown.stageSize, stageBefore);
    EXPECT_EQ(shown.display.image.cacheKey(), preparedKey);
    // The 1 stands for one device pixel per point: the image made ahead has to match the stage's
    // size exactly to be drawn without scaling.
    EXPECT_EQ(shown.display.image.size(), StageImageLayer::deviceSize(shown.stageSize, 1));

    h.state().setCanvasZoomScale(2);
    const qint64 wholeKey = view->stage()->content().display.image.cacheKey();
    EXPECT_FALSE(view->stage()->content().display.rounded);
    h.state().setCanvasZoomScale(3);
    // Between scale 2 and 3 the same image is drawn at another size, so its key must not change.
    EXPECT_EQ(view->stage()->content().display.image.cacheKey(), wholeKey);
    h.state().setCanvasZoomScale(1);
    EXPECT_EQ(view->stage()->content().display.image.cacheKey(), preparedKey);
    // repaint() paints at once, so an image that painting would have to make is counted before the
    // next line reads the counter.
    view->stage()->repaint();
    EXPECT_EQ(view->stage()->imageLayer().madeDisplayImages(), 0);
}

TEST(StepCanvasView, TourAnchorsFollowTheRegions) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 1, QSize(1440, 900));
    auto view = showCanvas(h);
    ASSERT_TRUE(test::waitForCanvasImage(h));
    TourAnchorRegistry& anchors = h.state().tourAnchors();
    QCoreApplication::processEvents();  // the stage shown with the image reports in the next turn
    EXPECT_EQ(anchors.probe(InteractiveTourStep::stepHeader), view->captionBar());
    EXPECT_EQ(anchors.probe(InteractiveTourStep::canvas), view->stage());
    EXPECT_EQ(anchors.probe(InteractiveTourStep::toolDock), view->toolDock());
    // Taking the selection away hides the caption bar and the dock, and a hidden region must stop
    // being offered as an anchor.
    h.state().setSelectedStepID(std::nullopt);
    QCoreApplication::processEvents();  // the probes report in the next turn
    EXPECT_EQ(anchors.probe(InteractiveTourStep::stepHeader), nullptr);
    EXPECT_EQ(anchors.probe(InteractiveTourStep::toolDock), nullptr);
}

// ---- Typing in the caption fields

TEST(StepCaptionTyping, EachKeystrokeWritesAndOneUndoTakesTheSessionBack) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 2, QSize(1440, 900));
    auto view = showCanvas(h);
    activate(*view);
    QLineEdit* field = view->captionBar()->titleField();
    field->setFocus();
    field->selectAll();
    // Collects the title at every document change. Comparing the whole list below rules out both a
    // skipped keystroke and an extra notification.
    QStringList seen;
    const QMetaObject::Connection watch = QObject::connect(
        &h.state(), &AppState::documentChanged, [&] { seen << h.state().document().steps[0].title; });
    QTest::keyClicks(field, QStringLiteral("abc"));
    // Disconnected here so that later edits and undos don't add to the list.
    QObject::disconnect(watch);
    EXPECT_EQ(seen, (QStringList{"a", "ab", "abc"}));
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    EXPECT_EQ(field->cursorPosition(), 3);  // the refreshes never reset the field being typed in
    // Moves the harness's clock on before the manifest is read back, so the text is checked on
    // disk too and not only in memory.
    h.advance(2.0);
    EXPECT_EQ(h.reloadManifest().steps[0].title, QStringLiteral("abc"));
    // Return ends the session; the next keystrokes are a session of their own.
    QTest::keyClick(field, Qt::Key_Return);
    // Return has ended the session, so the field is focused again, and End puts the cursor behind
    // "abc" to append rather than replace.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("d"));
    EXPECT_EQ(selected(h).title, QStringLiteral("abcd"));
    // An undo from elsewhere (the toolbar) while the field is still typed in
    // shows in the field, and the next keystroke is a session of its own.
    h.state().undo();
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    QTest::keyClicks(field, QStringLiteral("e"));
    EXPECT_EQ(selected(h).title, QStringLiteral("abce"));
    // Takes back only "e". Had it joined an earlier session, the title would not be "abc" here.
    // The second undo then removes all three letters of the first session in one go.
    h.state().undo();
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    h.state().undo();
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("Step 1"));
    EXPECT_EQ(field->text(), QStringLiteral("Step 1"));
}

TEST(StepCaptionTyping, SelectionChangeBetweenKeystrokesChangesOnlyTheFirstStep) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 2, QSize(1440, 900));
    auto view = showCanvas(h);
    activate(*view);
    QLineEdit* detail = view->captionBar()->detailField();
    detail->setFocus();
    QTest::keyClicks(detail, QStringLiteral("x"));
    h.state().selectNextStep();
    // The field is shared by the steps, so it has to give up the focus and load the new step's
    // detail when the selection moves.
    EXPECT_FALSE(detail->hasFocus());
    EXPECT_EQ(detail->text(), QString());
    // A keystroke now lands in the field of the second step only once it is focused again.
    QTest::keyClicks(detail, QStringLiteral("y"));
    EXPECT_EQ(h.state().document().steps[0].detail, QStringLiteral("x"));
    EXPECT_EQ(h.state().document().steps[1].detail, QStringLiteral("y"));
    // One undo step per session and step: the second step's, then the first's.
    h.state().undo();
    // The first undo takes back "y" and leaves "x": typing on two steps never merges into one undo
    // step, even though it went through the same field.
    EXPECT_EQ(h.state().document().steps[1].detail, QString());
    EXPECT_EQ(h.state().document().steps[0].detail, QStringLiteral("x"));
}

TEST(StepCaptionTyping, SelectionChangeDuringAPreeditLeavesTheNextStepAlone) {
    InstantChrome instant;
    AppStateHarness h;
    test::loadScreenshotSteps(h, 2, QSize(1440, 900));
    auto view = showCanvas(h);
    activate(*view);
    QLineEdit* field = view->captionBar()->titleField();
    field->setFocus();
    // An input method's preedit is text still being composed: the field draws it, but it isn't
    // part of text() yet, so nothing may be written to a step.
    QInputMethodEvent preedit(QStringLiteral("zhong"), {});
    QApplication::sendEvent(field, &preedit);
    h.state().selectNextStep();
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("Step 1"));
    EXPECT_EQ(h.state().document().steps[1].title, QStringLiteral("Step 2"));
    // The unfinished composition is dropped with the change of step; none of it may stay in the
    // field or reach the second step's title.
    EXPECT_EQ(field->text(), QStringLiteral("Step 2"));
    field->setFocus();
    QInputMethodEvent commit;
    // A commit delivers finished text, which is written to the step selected now. The first step
    // must stay as it was.
    commit.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("Step 1"));
    EXPECT_TRUE(h.state().document().steps[1].title.contains(QStringLiteral("中")));
}

// ---- Looks

TEST(StepCanvasView, Artifacts) {
    InstantChrome instant;
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Lies inside the scope held by `instant`, and replaces its light Chinese look for one
            // round of the loop.
            const test::UiLookScope look(dark, language);
            // Palette and language go into the file name, so the four rounds don't overwrite each
            // other's pictures.
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light", rawValue(language));
            const auto save = [&](StepCanvasView& view, const char* name) {
                // Lets outstanding layout and paint events run first, so the picture shows the
                // state the test has just set.
                QApplication::processEvents();
                test::saveArtifact(view.grab().toImage(), "ui-canvas",
                                   QStringLiteral("%1-%2").arg(name, suffix));
            };
            {
                AppStateHarness h;
                h.loadDocument(AppStateHarness::documentWithSteps(2));
                h.state().setSelectedStepID(std::nullopt);
                auto view = showCanvas(h, QSize(900, 620));
                save(*view, "placeholder");
            }
            {
                AppStateHarness h;
                TutorialDocument document = AppStateHarness::documentWithSteps(3);
                document.steps[1].imageFileName.clear();
                document.steps[1].title = QStringLiteral("Before you start");
                document.steps[1].detail = QStringLiteral(
                    "Sign in with an administrator account.\nKeep the invoice number at hand.");
                h.loadDocument(document);
                h.state().setSelectedStepID(document.steps[1].id);
                auto view = showCanvas(h, QSize(900, 620));
                save(*view, "text-only");
            }
            {
                AppStateHarness h;
                test::loadScreenshotSteps(h, 3, QSize(1440, 900));
                auto view = showCanvas(h, QSize(900, 620));
                // Taken before the wait for the canvas image, while the loading card is still up.
                save(*view, "loading");
                ASSERT_TRUE(test::waitForCanvasImage(h));
                save(*view, "image-select");
                view->selectTool(CanvasInteractionMode::drawArrow);
                save(*view, "image-arrow");
                h.state().setCanvasMode(CanvasInteractionMode::select);
                // The zoom comes before the scrolling: a scroll bar clamps its value to the
                // current range, and at fit there is no room for 300 and 200.
                h.state().setCanvasZoomScale(2.0);
                view->scrollArea()->horizontalScrollBar()->setValue(300);
                view->scrollArea()->verticalScrollBar()->setValue(200);
                save(*view, "zoom-200-scrolled");
            }
            {
                AppStateHarness h;
                h.openProjectFolder();
                h.loadDocument(AppStateHarness::documentWithSteps(2));
                auto view = showCanvas(h, QSize(900, 620));
                ASSERT_TRUE(
                    test::waitUntil([&] { return view->content() == Content::unreadableCard; }, 20000));
                save(*view, "unreadable");
            }
            {
                AppStateHarness h;
                test::loadScreenshotSteps(h, 5, QSize(2880, 1800));
                // The last of five steps, so the picture shows the navigation at its end along
                // with a screenshot of twice the usual size.
                h.state().setSelectedStepID(h.state().document().steps[4].id);
                auto view = showCanvas(h, QSize(1100, 720));
                ASSERT_TRUE(test::waitForCanvasImage(h));
                save(*view, "retina-step5");
            }
        }
}

}  // namespace
}  // namespace veltrana

// The tour overlay over a stand-in editor window (TourFixture): what it
// draws, where, which clicks and keys it takes, and how the tour moves on.
#include "App/PermissionManager.h"
#include "Platform/Settings/SettingsStore.h"
#include "TestSupport.h"
#include "TourFixture.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UiLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using Step = InteractiveTourStep;
using Stage = InteractiveTourStage;
using test::TourWindow;

// Puts the window on `stage` directly, without opening the tour, and returns once the overlay
// rests in its final place. Observing is turned on first, so layout reports from then on can ask
// for revisions. The first settle() lets the queued reports run, finishAnimations() jumps to the
// end of what they started, and the second settle() runs what that queued in turn.
void showStage(TourWindow& w, Stage stage) {
    w.anchors().setObserving(true);
    w.state().setTourStage(stage);
    TourWindow::settle();
    w.overlay->finishAnimations();
    TourWindow::settle();
}

// Compares the channels one by one, so a difference in one is not evened out by another; alpha is
// ignored.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Black laid over a colour with opacity `by` leaves each channel at (1 - by) of its value: 200
// under 0.58 becomes 84.
QRgb dimmed(QRgb c, double by) {
    const auto f = [by](int v) { return static_cast<int>(std::lround(v * (1 - by))); };
    return qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
}

QString rgbText(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A point of the window away from the cut-out and the card (and its shadow).
std::optional<QPoint> openGround(const TourWindow& w) {
    // Grown by 50 on each side so that the card's shadow cannot darken the sampled pixel.
    const QRectF card = w.overlay->targetCardRect().adjusted(-50, -50, 50, 50);
    // With no cut-out the empty rectangle grows to (-16, -16) to (16, 16), so the candidate (8, 8)
    // is refused then as well.
    const QRectF spot = w.overlay->targetSpotlight().value_or(QRectF()).adjusted(-16, -16, 16, 16);
    const QSize size = w.window->size();
    // The first free candidate wins. A cut-out reaching down the left edge rejects (8, 792) in a
    // 1200 × 800 window and sends the search on to (1192, 792).
    for (const QPoint p :
         {QPoint(8, size.height() - 8), QPoint(size.width() - 8, size.height() - 8), QPoint(8, 8),
          QPoint(size.width() - 8, 8), QPoint(size.width() / 2, size.height() - 8)})
        if (!card.contains(p) && !spot.contains(p)) return p;
    // With all five candidates covered there is no pixel to judge the dimming by; the caller
    // asserts on this.
    return std::nullopt;
}

// The region's rectangle grown by `padding` and kept 4 inside the window.
QRectF expectedSpot(const TourWindow& w, const QWidget* region, double padding) {
    // For an inspector at (892, 52) of 308 × 748 and a padding of 2, growing gives the right and
    // bottom edges 1202 and 802. Clipping to 1196 and 796 leaves (890, 50) with 306 × 746. The
    // region is mapped to the window first because it may sit deep inside the splitter.
    const QSizeF size = QSizeF(w.window->size());
    return QRectF(QRectF(region->mapTo(w.window, QPoint(0, 0)), QSizeF(region->size())))
        .adjusted(-padding, -padding, padding, padding)
        .intersected(QRectF(QPointF(4, 4), size - QSizeF(8, 8)));
}

bool cardShowsText(const QWidget* card, const QString& text) {
    // The search goes through nested children too, and the label's whole text must match. Hidden
    // labels are passed over, since a card may keep a label that the present step does not show.
    for (const QLabel* label : card->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) return true;
    return false;
}

// Every stage in light and dark, Chinese and English, saved; the pixels of
// each spotlight: the window itself inside the cut-out, the window under
// black at 0.58 outside, the accent on the cut-out's edge.
TEST(InteractiveTourOverlay, StagesDrawnAndSaved) {
    struct Look {
        const char* name;
        Stage stage;
        // Whether the window is built with the permissions granted; the last step is drawn both
        // ways because a missing one adds a warning to its card.
        bool granted;
    };
    const Look looks[] = {
        {"prompt", Stage::prompt(), false},
        {"1-sidebar", Stage::spotlight(Step::sidebar), true},
        {"2-stepHeader", Stage::spotlight(Step::stepHeader), true},
        {"3-canvas", Stage::spotlight(Step::canvas), true},
        {"4-toolDock", Stage::spotlight(Step::toolDock), true},
        {"5-inspector", Stage::spotlight(Step::inspector), true},
        {"6-toolbarOverview", Stage::spotlight(Step::toolbarOverview), true},
        {"6-toolbarOverview-permission", Stage::spotlight(Step::toolbarOverview), false},
    };
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Declared ahead of the window, so it is destroyed after it and the look holds for the
            // window's whole life.
            const test::UiLookScope scope(dark, language);
            for (const Look& look : looks) {
                SCOPED_TRACE(std::string(look.name) + (dark ? " dark " : " light ") +
                             rawValue(language).toStdString());
                TourWindow w(look.granted);
                // The reference for the pixel checks. It has to be taken before the stage is
                // shown, because grab() includes the overlay.
                const QImage plain = w.grab();
                showStage(w, look.stage);
                const QImage shown = w.grab();
                // Saved ahead of the checks, so the picture is there to look at even when an
                // assertion below ends the test.
                test::saveArtifact(
                    shown, "ui-tour",
                    QStringLiteral("%1-%2-%3")
                        .arg(QString::fromLatin1(look.name), dark ? "dark" : "light", rawValue(language)));
                EXPECT_TRUE(w.overlay->isVisible());
                // The prompt dims less than the steps: a channel of 200 comes out as 108 under
                // 0.46 and as 84 under 0.58.
                const double dimming = look.stage.isPrompt() ? 0.46 : 0.58;
                const std::optional<QPoint> ground = openGround(w);
                ASSERT_TRUE(ground);
                // The tolerance of 3 leaves room for rounding in the blending, yet keeps the two
                // dimmings apart on a light ground.
                EXPECT_TRUE(near(shown.pixel(*ground), dimmed(plain.pixel(*ground), dimming), 3))
                    << rgbText(shown.pixel(*ground)).toStdString() << " for "
                    << rgbText(plain.pixel(*ground)).toStdString();

                const std::optional<Step> step = look.stage.step();
                const std::optional<QRectF> spot = w.overlay->targetSpotlight();
                // The prompt has no step and the last step lights no region, so neither has a
                // cut-out; the other five steps must have one.
                EXPECT_EQ(spot.has_value(), step && step != Step::toolbarOverview);
                if (!spot) continue;
                const QRectF card = w.overlay->targetCardRect();
                // Inside the cut-out, away from its ring and from the card.
                int checked = 0;
                // Three places, because the card may lie over part of the cut-out. The one at 0.8
                // of the height stays 10 away from the lower edge only if the cut-out is about 50
                // high or more.
                for (const QPointF f : {QPointF(0.5, 0.5), QPointF(0.25, 0.5), QPointF(0.5, 0.8)}) {
                    const QPoint p(static_cast<int>(spot->x() + f.x() * spot->width()),
                                   static_cast<int>(spot->y() + f.y() * spot->height()));
                    // Away from the card's shadow and the ring's glow.
                    if (card.adjusted(-40, -30, 40, 40).contains(p) ||
                        !spot->adjusted(10, 10, -10, -10).contains(p))
                        continue;
                    ++checked;
                    // Exact equality, unlike the dimmed ground: nothing may tint the lit region,
                    // not even slightly.
                    EXPECT_EQ(shown.pixel(p), plain.pixel(p)) << p.x() << "," << p.y();
                }
                // Without this the loop could skip all three points and the stage would pass with
                // nothing compared.
                EXPECT_GT(checked, 0);
                // One pixel in from the left edge at half height, which is on the ring and clear
                // of the rounded corners.
                const QPoint edge(static_cast<int>(spot->left() + 1), static_cast<int>(spot->center().y()));
                const QRgb accent = semanticColor(SemanticColor::Accent, w.overlay->palette()).rgb();
                // A tolerance of 40 also accepts an accent that is partly blended with the pixels
                // around the ring.
                EXPECT_TRUE(near(shown.pixel(edge), accent, 40))
                    << rgbText(shown.pixel(edge)).toStdString() << " vs accent "
                    << rgbText(accent).toStdString();
            }
        }
}

// Moves, resizes and hides the lit region and compares the cut-out each time with one computed
// from the widget's real geometry, so the test does not depend on the pixel sizes the fixture
// starts with.
TEST(InteractiveTourOverlay, TheCutOutFollowsTheRegions) {
    TourWindow w(true);
    showStage(w, Stage::spotlight(Step::inspector));
    const QRectF before = *w.overlay->targetSpotlight();
    EXPECT_EQ(before, expectedSpot(w, w.inspector, 2));

    // A splitter drag: every probe moves in one turn, one revision follows.
    const int revision = w.anchors().layoutRevision();
    // The three sizes add up to the window's width of 1200. The inspector is the last pane, so
    // widening it moves its left edge to the left, which the comparison with `before` confirms.
    w.splitter->setSizes({230, 612, 358});
    TourWindow::settle();
    // Several probed regions change here, so exactly one more revision shows that their reports
    // are gathered into one.
    EXPECT_EQ(w.anchors().layoutRevision(), revision + 1);
    const QRectF after = *w.overlay->targetSpotlight();
    EXPECT_EQ(after, expectedSpot(w, w.inspector, 2));
    EXPECT_LT(after.left(), before.left());

    // A window resize: the overlay follows at once and asks for a revision.
    const int beforeResize = w.anchors().layoutRevision();
    w.window->resize(1300, 820);
    TourWindow::settle();
    EXPECT_EQ(w.overlay->size(), QSize(1300, 820));
    // At least one, not exactly one: a resize may need more than one round of layout before it
    // comes to rest.
    EXPECT_GE(w.anchors().layoutRevision(), beforeResize + 1);
    EXPECT_EQ(w.overlay->targetSpotlight(), expectedSpot(w, w.inspector, 2));

    // The region hidden while it is lit: no cut-out, the card centred near
    // the top.
    w.inspector->hide();
    TourWindow::settle();
    EXPECT_EQ(w.overlay->targetSpotlight(), std::nullopt);
    // 650 is half of the new width of 1300. The step is still the inspector's, but without a
    // region the card has nothing to stand beside and falls back to this place.
    EXPECT_EQ(w.overlay->targetCardRect().center(), QPointF(650, 235));
    w.inspector->show();
    TourWindow::settle();
    // The stage was not set again, so the cut-out has to return from the region's being shown
    // alone.
    EXPECT_TRUE(w.overlay->targetSpotlight());
}

// Aims real window clicks at a button beneath the overlay. Each case has a window of its own, so
// no stage or click count carries over.
TEST(InteractiveTourOverlay, ClicksReachTheEditorOnlyWhileInactive) {
    struct Case {
        const char* name;
        // Empty means that no stage is set at all, which leaves the tour as it is in a new window.
        std::optional<Stage> stage;
        bool sidebarButton;  // else the toolbar's
        bool fires;
    };
    const Case cases[] = {
        {"inactive", std::nullopt, true, true},
        {"prompt", Stage::prompt(), true, false},
        {"inside the sidebar's cut-out", Stage::spotlight(Step::sidebar), true, false},
        {"outside the cut-out", Stage::spotlight(Step::canvas), false, false},
        {"the last step", Stage::spotlight(Step::toolbarOverview), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TourWindow w(true);
        if (c.stage) showStage(w, *c.stage);
        QPushButton* target = c.sidebarButton ? w.sidebarButton : w.toolbarButton;
        QSignalSpy clicks(target, &QPushButton::clicked);
        // In window coordinates, because clickInWindow() looks for the top-most widget at a point
        // of the window; a click sent straight to the button would bypass the overlay.
        const QPoint at = target->mapTo(w.window, target->rect().center());
        // Makes sure the case tests what its name says: the button lies in the lit region, and
        // still the click must not reach it.
        if (c.stage && c.stage->step() == Step::sidebar) {
            ASSERT_TRUE(w.overlay->targetSpotlight()->contains(at));
        }
        test::clickInWindow(w.window, at);
        EXPECT_EQ(clicks.count(), c.fires ? 1 : 0);
    }
    // Ended: the next click goes through at once, while the overlay fades.
    TourWindow w(true);
    showStage(w, Stage::spotlight(Step::canvas));
    // No settle() and no finishAnimations() before the click: the overlay has to let the mouse
    // through as soon as the tour ends, not when its fade is over.
    w.state().dismissInteractiveTour();
    QSignalSpy clicks(w.toolbarButton, &QPushButton::clicked);
    test::clickInWindow(w.window, w.toolbarButton->mapTo(w.window, QPoint(10, 10)));
    EXPECT_EQ(clicks.count(), 1);
    // The overlay is hidden at the end of the fade, so visibility is checked after the animations
    // are brought to their end.
    w.overlay->finishAnimations();
    EXPECT_FALSE(w.overlay->isVisible());
}

TEST(InteractiveTourOverlay, ReturnWalksTheTourEscapeEndsItAndNoKeyReachesTheEditor) {
    const QString seenKey = QString::fromLatin1(kHasSeenInteractiveTourKey);
    // The focused widget is looked up anew for each key, so the key goes where a user's would. The
    // assertion inside ends the lambda, not the whole test.
    const auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, key);
        TourWindow::settle();
    };
    {
        TourWindow w(true);
        // The canvas must hold the focus before the tour opens, since that is where the focus is
        // expected back at the end.
        ASSERT_TRUE(w.stage->hasFocus());
        w.state().openInteractiveTour();
        TourWindow::settle();
        // The focus on the card's first button ("跳过演示", on either card).
        EXPECT_EQ(QApplication::focusWidget(), w.overlay->button(uiText("跳过演示")));
        // Neither key has a job on the prompt. They must be swallowed, neither reaching the canvas
        // nor moving the tour.
        press(Qt::Key_Delete);
        press(Qt::Key_Right);
        EXPECT_EQ(w.stage->keys, 0) << "keys reached the canvas beneath";
        EXPECT_EQ(w.state().tourStage(), Stage::prompt());

        press(Qt::Key_Return);
        // Each round checks the stage, tries to take the focus away and then presses Return to go
        // one step on. The Return of the last round ends the tour, which the checks after the loop
        // rely on.
        for (const Step step : allTourSteps()) {
            SCOPED_TRACE(rawValue(step));
            EXPECT_EQ(w.state().tourStage(), Stage::spotlight(step));
            w.stage->setFocus();  // the focus comes straight back
            TourWindow::settle();
            EXPECT_EQ(QApplication::focusWidget(), w.overlay->button(uiText("跳过演示")));
            press(Qt::Key_Return);
        }
        EXPECT_EQ(w.state().tourStage(), Stage::inactive());
        EXPECT_EQ(w.state().tourAnchors().isObserving(), false);
        // Walking to the end records the tour as seen, just as leaving it with Escape does further
        // down.
        EXPECT_EQ(w.h->settings().boolValue(seenKey), true);
        EXPECT_EQ(w.stage->keys, 0);
        EXPECT_EQ(QApplication::focusWidget(), w.stage) << "the focus goes back";
        // The counter goes up again once the tour is over, which proves that the zeros before came
        // from blocked keys and not from a sink that does not count.
        press(Qt::Key_Delete);
        EXPECT_EQ(w.stage->keys, 1);
    }
    // Escape has to work from both cards, the welcome card and a step's card, and must record the
    // tour as seen either way.
    for (const Stage from : {Stage::prompt(), Stage::spotlight(Step::toolDock)}) {
        TourWindow w(true);
        showStage(w, from);
        press(Qt::Key_Escape);
        EXPECT_EQ(w.state().tourStage(), Stage::inactive());
        EXPECT_EQ(w.h->settings().boolValue(seenKey), true);
    }
}

// Tab goes round the shown card's buttons only, each showing its focus; Space
// presses the focused one, Return still takes the card's default action and
// Escape ends the tour, giving the focus back.
TEST(InteractiveTourOverlay, TabGoesRoundTheCardsButtons) {
    // The language is fixed because the buttons are looked up by their Chinese labels.
    const test::UiLookScope scope(false, CopyLanguage::zhHans);
    TourWindow w(true);
    // The second step is the first with all three buttons; the sidebar step has nothing to go back
    // to.
    showStage(w, Stage::spotlight(Step::stepHeader));
    QAbstractButton* skip = w.overlay->button(QStringLiteral("跳过演示"));
    QAbstractButton* back = w.overlay->button(QStringLiteral("上一步"));
    QAbstractButton* forward = w.overlay->button(QStringLiteral("下一步"));
    ASSERT_TRUE(skip && back && forward);
    ASSERT_EQ(QApplication::focusWidget(), skip);
    // Sends the key to whatever has the focus and returns the widget that has it afterwards, so
    // each call continues from the one before.
    const auto tab = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        TourWindow::settle();
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(Qt::Key_Tab), back) << "reading order: left to right";
    EXPECT_TRUE(showsFocusRing(back));
    EXPECT_EQ(tab(Qt::Key_Tab), forward);
    EXPECT_EQ(tab(Qt::Key_Tab), skip) << "round, never to the editor beneath";
    // Backwards from the first button, so the round must close in this direction too.
    EXPECT_EQ(tab(Qt::Key_Backtab), forward);
    EXPECT_EQ(tab(Qt::Key_Backtab), back);

    // "上一步" goes on the first step: its focus goes on to a named button of the card.
    QTest::keyClick(back, Qt::Key_Space);
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::spotlight(Step::sidebar));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(w.overlay->isAncestorOf(focus) && isTabStop(focus));

    // Sent to whichever button took the focus. Return goes a step forward regardless of that
    // button's own action.
    QTest::keyClick(focus, Qt::Key_Return);
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::spotlight(Step::stepHeader)) << "Return: the default action";
    // The inner call moves the focus first, so Escape is pressed on the next button rather than on
    // the one just used.
    QTest::keyClick(tab(Qt::Key_Tab), Qt::Key_Escape);
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::inactive());
    EXPECT_EQ(w.stage->keys, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.stage) << "the focus goes back";
}

// From the prompt to the end the focus is on a named button of the shown
// card, and then back on the control the tour came from; one that went
// meanwhile hands it to the window's first control, never to its frame.
TEST(InteractiveTourOverlay, TheFocusIsOnANamedButtonFromTheStartToTheEndOfTheTour) {
    const test::UiLookScope scope(false, CopyLanguage::zhHans);
    for (const bool cameFromGoes : {false, true}) {
        SCOPED_TRACE(cameFromGoes ? "the control it came from went" : "the control it came from shows");
        TourWindow w(true);
        // Gives the tour a control to return to that is not the canvas, focused as if by the Tab
        // key.
        w.toolbarButton->setFocus(Qt::TabFocusReason);
        w.state().openInteractiveTour();
        TourWindow::settle();
        QAbstractButton* skip = w.overlay->button(QStringLiteral("跳过演示"));
        QAbstractButton* start = w.overlay->button(QStringLiteral("进入交互演示"));
        ASSERT_TRUE(skip && start);
        EXPECT_EQ(QApplication::focusWidget(), skip);
        QTest::keyClick(skip, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), start) << "reading order: left to right";

        // Starts the tour by pressing the button itself, which swaps the welcome card for a step's
        // card; the focused button goes with the old card, so the focus has to be placed again.
        QTest::keyClick(start, Qt::Key_Space);
        TourWindow::settle();
        ASSERT_EQ(w.state().tourStage(), Stage::spotlight(allTourSteps().front()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus, w.overlay->button(QStringLiteral("跳过演示")));
        EXPECT_TRUE(isTabStop(focus) && showsFocusRing(focus));

        // Hiding the toolbar takes its button out of view while the tour still remembers it. The
        // focus must then go to the sidebar's button, the first control left in the window.
        if (cameFromGoes) w.toolbar->hide();
        QTest::keyClick(focus, Qt::Key_Escape);
        TourWindow::settle();
        ASSERT_EQ(w.state().tourStage(), Stage::inactive());
        focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        if (cameFromGoes)
            EXPECT_EQ(focus, w.sidebarButton);
        else
            EXPECT_EQ(focus, w.toolbarButton);
    }
}

// Built with a permission missing, which the last step needs for its warning and its button to the
// settings.
TEST(InteractiveTourOverlay, CardButtons) {
    const test::UiLookScope scope(false, CopyLanguage::zhHans);
    TourWindow w(false);
    showStage(w, Stage::spotlight(Step::sidebar));
    // The pointer is used across several steps, so the test also relies on the step card staying
    // the same widget while its content changes.
    QWidget* card = w.overlay->stepCard();
    EXPECT_EQ(w.overlay->button(QStringLiteral("上一步")), nullptr);
    ASSERT_TRUE(w.overlay->button(QStringLiteral("下一步")));
    EXPECT_EQ(card->accessibleName(), tourStepTitle(Step::sidebar));
    EXPECT_TRUE(cardShowsText(card, QStringLiteral("Alt+↑ / Alt+↓ 切换步骤")));

    // Two clicks with no settle() between them: the second lookup must already find the button
    // ready for the next step, taking the tour from the sidebar over the step header to the
    // canvas.
    w.overlay->button(QStringLiteral("下一步"))->click();
    w.overlay->button(QStringLiteral("下一步"))->click();
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::spotlight(Step::canvas));
    EXPECT_TRUE(cardShowsText(card, QStringLiteral("3 / 6")));
    w.overlay->button(QStringLiteral("上一步"))->click();
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::spotlight(Step::stepHeader));
    EXPECT_FALSE(cardShowsText(card, QStringLiteral("Alt+↑ / Alt+↓ 切换步骤"))) << "stepHeader has no hint";

    showStage(w, Stage::spotlight(Step::toolbarOverview));
    // On the last step the forward button gives way to one with another label, so a lookup by the
    // old label finds nothing.
    EXPECT_EQ(w.overlay->button(QStringLiteral("下一步")), nullptr);
    EXPECT_TRUE(w.overlay->button(QStringLiteral("开始使用")));
    EXPECT_FALSE(w.overlay->leftCalloutRect().isEmpty());
    // The toolbar is 52 high, and 52 + 6 gives 58, which is also the least a callout's top may be.
    EXPECT_EQ(w.overlay->leftCalloutRect().top(), 58);
    // Taken from the sidebar's real width: 270 would give 278.
    EXPECT_EQ(w.overlay->leftCalloutRect().left(), w.sidebar->width() + 8);
    EXPECT_EQ(w.overlay->rightCalloutRect().right(), 1200 - 14);
    QAbstractButton* setUp = w.overlay->button(QStringLiteral("去配置权限"));
    ASSERT_TRUE(setUp) << "the warning shows while a permission is missing";
    // This button does two things at once: it ends the tour, recorded as seen, and opens the
    // permission sheet.
    setUp->click();
    TourWindow::settle();
    EXPECT_EQ(w.state().tourStage(), Stage::inactive());
    EXPECT_TRUE(w.state().showPermissionSheet());
    EXPECT_EQ(w.h->settings().boolValue(QString::fromLatin1(kHasSeenInteractiveTourKey)), true);

    // The welcome prompt's notice follows the permissions.
    TourWindow prompt(false);
    // A second window, because the first one's tour has been dismissed and its permission sheet is
    // open.
    showStage(prompt, Stage::prompt());
    EXPECT_TRUE(cardShowsText(prompt.overlay->welcomeCard(),
                              QStringLiteral("本机录制权限尚未开启，演示结束后可一键前往配置。")));
    ASSERT_TRUE(prompt.overlay->button(QStringLiteral("进入交互演示")));
    prompt.overlay->button(QStringLiteral("进入交互演示"))->click();
    TourWindow::settle();
    EXPECT_EQ(prompt.state().tourStage(), Stage::spotlight(Step::sidebar));
}

// Long translations with the permission warning, in the smallest editor
// window: every card, and each of its buttons, stays inside.
TEST(InteractiveTourOverlay, LongCardsStayInsideTheWindow) {
    for (const CopyLanguage language : {CopyLanguage::de, CopyLanguage::fr, CopyLanguage::en}) {
        const test::UiLookScope scope(false, language);
        // Permissions are missing here too, so that the last card carries its warning and is at
        // its fullest.
        TourWindow w(false, QSize(1120, 680));
        // One window serves all steps, so each card is also measured after having held another
        // step's content.
        for (const Step step : allTourSteps()) {
            SCOPED_TRACE(rawValue(language).toStdString() + " step " + std::to_string(rawValue(step)));
            showStage(w, Stage::spotlight(step));
            const QRect card = w.overlay->stepCard()->geometry();
            // A margin of 14 on every side leaves 1092 × 652 for the card.
            EXPECT_TRUE(QRect(14, 14, 1120 - 28, 680 - 28).contains(card))
                << card.x() << "," << card.y() << " " << card.width() << "x" << card.height();
            for (QAbstractButton* b : w.overlay->stepCard()->findChildren<QAbstractButton*>()) {
                // Buttons the step does not use stay in the card hidden, and their geometry says
                // nothing about the layout.
                if (!b->isVisible()) continue;
                // Whole, inside its box, its card and the window.
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()))
                    << b->text().toStdString();
                // A button may sit in a box within the card. Its own geometry is relative to that
                // box, so it is mapped to the card for the second containment check.
                const QRect inCard(b->mapTo(w.overlay->stepCard(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(QRect(QPoint(0, 0), b->parentWidget()->size()).contains(b->geometry()))
                    << b->text().toStdString();
                EXPECT_TRUE(w.overlay->stepCard()->rect().contains(inCard)) << b->text().toStdString();
            }
            if (step == Step::toolbarOverview) {
                // The last step shows two callouts besides the card, and a card made taller by
                // long text must not run into them.
                EXPECT_FALSE(QRectF(card).intersects(w.overlay->leftCalloutRect()));
                EXPECT_FALSE(QRectF(card).intersects(w.overlay->rightCalloutRect()));
            }
            if (step == Step::toolbarOverview) {
                // Shows that the card just measured was the one with the warning. The label is
                // looked up through uiText() because the language is not Chinese here.
                EXPECT_TRUE(w.overlay->button(uiText("去配置权限")));
                test::saveArtifact(w.grab(), "ui-tour",
                                   QStringLiteral("long-permission-%1").arg(rawValue(language)));
            }
        }
    }
}

}  // namespace
}  // namespace veltrana

// The recording HUD offscreen over a real application state: the status
// line's rules, the dot and the pause button per recording state, the step
// count and the undo rule, a long or hostile title, the buttons' operations,
// the capture pulse on the fake clock, the controller's one window and its
// place, a finish pressed from inside the HUD, and the artifacts.
#include "HudFixture.h"
#include "UiLook.h"

#include "Models/Localization.h"
#include "Platform/Application/QtApplicationShell.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Hud/FloatingHUDPanel.h"
#include "UI/Hud/FloatingHUDPanelController.h"
#include "UI/Hud/FloatingHUDView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;

// The literals hold Chinese text and symbols stored as UTF-8. Read as Latin-1, each byte would
// become a character of its own and no comparison with the interface would match.
QString zh(const char* text) {
    return QString::fromUtf8(text);
}

// The name screen readers are given.
QString accessibleName(QWidget* widget) {
    // A widget without an accessible interface yields an empty name, so a comparison with the
    // expected text fails instead of dereferencing null.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Fixes the interface language for a whole test. The destructor clears the override and does not
// restore an earlier one, so these scopes do not nest. Tests declare it first, so that harness and
// views are built and destroyed while it still holds.
struct ChineseScope {
    ChineseScope() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    ~ChineseScope() { setInterfaceLanguageOverride(std::nullopt); }
};

// A shown view laid out at its fixed size.
struct ShownView {
    // The view follows this state for as long as it lives, so the harness has to be declared
    // before the ShownView and be destroyed after it.
    explicit ShownView(AppState& state) : view(state) {
        view.show();
        QApplication::processEvents();
    }
    FloatingHUDView view;
};

// Each case also sets the inputs that should lose: the paused case is processing and has a
// feedback text as well. That proves the order paused, processing, feedback, then the default
// hint. The setters run after the view is shown, so its refresh on a change is tested too, not
// just its first text.
TEST(FloatingHUDView, StatusLineRulesInOrder) {
    const ChineseScope chinese;
    struct Case {
        const char* what;
        bool paused;
        bool processing;
        std::optional<QString> feedback;
        QString expected;
    };
    const Case cases[] = {
        {"paused while processing", true, true, zh("✓ 打开设置"), zh("已暂停记录 · 点击播放继续")},
        {"processing with a feedback text", false, true, zh("✓ 打开设置"), zh("正在本地截取并扫描隐私信息…")},
        {"a feedback text", false, false, zh("已撤销上一步"), zh("已撤销上一步")},
        {"none", false, false, std::nullopt, zh("正常点击任意软件即可自动生成步骤")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case keeps the pause or the feedback of one case from deciding
        // the next.
        AppStateHarness h(test::hudRecordingOptions());
        ASSERT_TRUE(test::startHudRecording(h));
        ShownView shown(h.state());
        if (c.paused) h.state().togglePause();
        h.state().setIsProcessingStep(c.processing);
        h.state().setLastCapturedFeedback(c.feedback);
        // The label's text is the full line, while displayedStatusText() is what is drawn after
        // any cut. Both being equal shows that these fixed sentences need no ellipsis.
        EXPECT_EQ(shown.view.statusLabel()->text(), c.expected);
        EXPECT_EQ(shown.view.displayedStatusText(), c.expected) << "fits on the line";
    }
}

TEST(FloatingHUDView, RecordingAndPausedLooks) {
    const ChineseScope chinese;
    AppStateHarness h(test::hudRecordingOptions());
    ASSERT_TRUE(test::startHudRecording(h));
    ShownView shown(h.state());
    struct Case {
        RecordingState state;
        SemanticColor dot;
        const char* symbol;
        QString tooltip;
    };
    // The first look comes back as the third case, so that resuming has to undo everything that
    // pausing changed. The symbol shows what a click will do, not the current state: a recording
    // shows the pause sign.
    const Case cases[] = {
        {RecordingState::recording, SemanticColor::Red, "pause.fill", zh("暂停记录（Ctrl+Shift+P）")},
        {RecordingState::paused, SemanticColor::Orange, "play.fill", zh("继续记录（Ctrl+Shift+P）")},
        {RecordingState::recording, SemanticColor::Red, "pause.fill", zh("暂停记录（Ctrl+Shift+P）")},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // startHudRecording already leaves the state of the first case. One click then leads to
        // each later case: recording, paused, recording.
        if (!first) shown.view.pauseButton()->click();  // the button toggles the state
        first = false;
        ASSERT_EQ(h.state().recordingState(), c.state);
        EXPECT_EQ(shown.view.dotColor(), semanticColor(c.dot, shown.view.palette()));
        EXPECT_EQ(shown.view.pauseSymbol(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(shown.view.pauseButton()->toolTip(), c.tooltip);
        EXPECT_EQ(accessibleName(shown.view.pauseButton()), c.tooltip);
        EXPECT_TRUE(shown.view.pauseButton()->isEnabled());
    }
}

// One view lives through two recordings. The count is that of the document's steps, while the undo
// button asks whether the last step belongs to the running recording, so the two can disagree: "2
// 步" with the undo disabled.
TEST(FloatingHUDView, NoStepsThenTheUndoRuleFollowsThisRecordingsSteps) {
    const ChineseScope chinese;
    AppStateHarness h(test::hudRecordingOptions());
    ASSERT_TRUE(test::startHudRecording(h));
    ShownView shown(h.state());
    FloatingHUDView& v = shown.view;
    EXPECT_EQ(v.countLabel()->text(), zh("0 步"));
    EXPECT_FALSE(v.undoButton()->isEnabled());
    EXPECT_TRUE(v.pauseButton()->isEnabled());
    EXPECT_TRUE(v.finishButton()->isEnabled());
    EXPECT_EQ(accessibleName(v.undoButton()), zh("撤销上一步"));
    EXPECT_EQ(accessibleName(v.finishButton()), zh("完成 Ctrl+Shift+R"));
    // The first recording has to end before the document is loaded, so that the two loaded steps
    // belong to no recording when the next one starts.
    h.state().stopRecording();

    // Two steps from before this recording: nothing to take back.
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    ASSERT_TRUE(test::startHudRecording(h));
    EXPECT_EQ(v.countLabel()->text(), zh("2 步"));
    EXPECT_FALSE(v.undoButton()->isEnabled()) << "the last step is not this recording's";

    ASSERT_TRUE(test::captureClick(h));
    EXPECT_EQ(v.countLabel()->text(), zh("3 步"));
    EXPECT_TRUE(v.undoButton()->isEnabled()) << "after a captured step";

    // The count goes from 3 back to 2. Steps remain, but the last one is again older than this
    // recording, so the button has to switch itself off after its own click.
    v.undoButton()->click();
    EXPECT_EQ(h.state().document().steps.size(), 2u);
    EXPECT_EQ(v.countLabel()->text(), zh("2 步"));
    EXPECT_EQ(v.statusLabel()->text(), zh("已撤销上一步"));
    EXPECT_FALSE(v.undoButton()->isEnabled()) << "back at a step from before";

    // Paused with a step of its own: the undo still acts.
    ASSERT_TRUE(test::captureClick(h));
    v.pauseButton()->click();
    EXPECT_TRUE(v.undoButton()->isEnabled());
    v.finishButton()->click();
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_FALSE(v.undoButton()->isEnabled()) << "no recording, nothing to take back";
}

// The finish text differs in length between languages, so each one is checked against the same
// overlong title: the status line has to give way, never the button.
TEST(FloatingHUDView, ALongTitleIsCutOnOneLineAndTheFinishTextStaysWhole) {
    for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en, CopyLanguage::de}) {
        SCOPED_TRACE(rawValue(language).toStdString());
        setInterfaceLanguageOverride(language);
        AppStateHarness h(test::hudRecordingOptions());
        ASSERT_TRUE(test::startHudRecording(h));
        ShownView shown(h.state());
        const QString title = QString(300, QLatin1Char('W'));
        h.state().setLastCapturedFeedback(zh("✓ ") + title);
        // The line set is 302 characters long. How many fit depends on the font, so the test asks
        // only for the ellipsis and for a length well below the whole.
        const QString drawn = shown.view.displayedStatusText();
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        EXPECT_LT(drawn.size(), 100);
        EXPECT_FALSE(drawn.contains(QLatin1Char('\n')));
        EXPECT_EQ(shown.view.statusLabel()->text(), zh("✓ ") + title) << "read whole by screen readers";
        QAbstractButton* finish = shown.view.finishButton();
        EXPECT_GE(finish->width(), finish->sizeHint().width());
        // QRect::right() is left + width - 1, the last pixel inside. In a view 560 wide the button
        // may therefore reach x = 544 at most, which keeps the margin at the right end.
        EXPECT_LE(finish->geometry().right(), shown.view.width() - 16);
        EXPECT_GE(finish->geometry().left(), shown.view.statusLabel()->geometry().right());
        setInterfaceLanguageOverride(std::nullopt);
    }
}

TEST(FloatingHUDView, MarkupBreaksAndDirectionOverridesFromATitleAreShownAsWritten) {
    const ChineseScope chinese;
    AppStateHarness h(test::hudRecordingOptions());
    ASSERT_TRUE(test::startHudRecording(h));
    ShownView shown(h.state());
    // A step titled by another program: the recording composes the line.
    AppState& s = h.state();
    // The text goes in through the setter, past the code that composes titles, so this tests what
    // the view does by itself. The line break and the tab each become one space, hence the two
    // spaces before "z" below; tags and direction marks stay as characters.
    const QString hostile =
        QStringLiteral("<img src=\"file:///etc/passwd\"><a href=\"x\">b</a>\n\tz\u202Eabc");
    const QString composed = QStringLiteral("✓ \u2068") + hostile + QChar(0x2069);
    s.setLastCapturedFeedback(composed);
    QLabel* label = shown.view.statusLabel();
    // With QLabel's automatic format the tags could be taken for rich text, and the label would
    // then try to show the image and the link.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    const QString expected =
        QStringLiteral("✓ \u2068<img src=\"file:///etc/passwd\"><a href=\"x\">b</a>  z\u202Eabc\u2069");
    EXPECT_EQ(label->text(), expected);

    // The override stays inside the isolated title: "✓" is drawn first on
    // the left, and the count's label is untouched by it.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    // The base direction is set explicitly, so that the marks in the text cannot choose it. The
    // very wide line keeps the whole text on one line, where any index can be asked for its
    // position.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    // Index 0 is the tick, 1 the space, 2 the opening isolate and 3 the first character of the
    // title. The tick at x = 0 and index 3 to the right of index 1 show that the override did not
    // turn the line around.
    EXPECT_EQ(line.cursorToX(0), 0.0);
    EXPECT_LT(line.cursorToX(1), line.cursorToX(3));
    EXPECT_EQ(shown.view.countLabel()->text(), zh("0 步"));
}

TEST(FloatingHUDView, TheRecordingIsolatesTheTitleItComposes) {
    const ChineseScope chinese;
    AppStateHarness::Options options = test::hudRecordingOptions();
    options.inspect = [](const std::vector<ModifierKey>&, QPointF) {
        AccessibilitySnapshot snapshot;
        snapshot.context.appName = QStringLiteral("Probe");
        // The title brings its own U+2069, which would close the isolate early and leave the
        // U+202E after it free to reorder the rest of the line.
        snapshot.context.elementTitle = QStringLiteral("Save\u2069\u202Eevil");
        snapshot.context.elementRole = QStringLiteral("AXButton");
        return snapshot;
    };
    AppStateHarness h(options);
    ASSERT_TRUE(test::startHudRecording(h));
    ASSERT_TRUE(test::captureClick(h));
    const QString feedback = h.state().lastCapturedFeedback().value_or(QString());
    ASSERT_TRUE(feedback.startsWith(QStringLiteral("✓ \u2068"))) << feedback.toStdString();
    const qsizetype end = feedback.indexOf(QChar(0x2069));
    ASSERT_GT(end, 0);
    EXPECT_EQ(feedback.count(QChar(0x2069)), 1) << "the title's own pop mark is dropped";
    EXPECT_EQ(feedback.count(QChar(0x2068)), 1);
}

// Real mouse events are used because a disabled button ignores them. A step is captured first so
// that the undo is enabled, and the finish comes last because it ends the recording. The unhide
// count of 1 covers the whole test, so pausing and resuming must not bring the window back.
TEST(FloatingHUDView, EachButtonCallsItsOperation) {
    const ChineseScope chinese;
    AppStateHarness h(test::hudRecordingOptions());
    ASSERT_TRUE(test::startHudRecording(h));
    ShownView shown(h.state());
    ASSERT_TRUE(test::captureClick(h));
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    QTest::mouseClick(shown.view.undoButton(), Qt::LeftButton);
    EXPECT_TRUE(h.state().document().steps.empty());
    QTest::mouseClick(shown.view.pauseButton(), Qt::LeftButton);
    EXPECT_EQ(h.state().recordingState(), RecordingState::paused);
    QTest::mouseClick(shown.view.pauseButton(), Qt::LeftButton);
    EXPECT_EQ(h.state().recordingState(), RecordingState::recording);
    QTest::mouseClick(shown.view.finishButton(), Qt::LeftButton);
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_EQ(h.shell().unhideCount(), 1) << "the finish brought the main window back";
}

// Two times are driven by hand: the harness clock, which fires the resets, and the animation
// driver, which moves the drawn scale. pulseScale() is the target and displayedPulseScale() the
// value drawn. Pulses at 0 and 0.10 s reset at 0.16 and 0.26 s; the return takes 0.18 s, so rest
// comes at 0.44 s.
TEST(FloatingHUDView, EveryPulseRisesAndHasItsOwnReset) {
    AppStateHarness h;
    test::ManualAnimationDriver driver;
    driver.install();
    {
        ShownView shown(h.state());
        FloatingHUDView& v = shown.view;
        EXPECT_EQ(v.displayedPulseScale(), 1.0) << "no pulse at first show";
        EXPECT_EQ(v.pendingPulseResets(), 0);

        // Moves both clocks in 10 ms steps; the highest scale drawn.
        const auto run = [&](int milliseconds) {
            double highest = v.displayedPulseScale();
            for (int t = 0; t < milliseconds; t += 10) {
                // The order matters: the clock first fires a due reset, the event loop then starts
                // its animation, and only then does the driver move it by the same 10 ms.
                h.advance(0.01);
                QCoreApplication::processEvents();  // animations start on the next turn
                driver.step(10);
                highest = std::max(highest, v.displayedPulseScale());
            }
            return highest;
        };

        h.state().setLastCapturePulseID(QUuid::createUuid());
        EXPECT_EQ(v.pulseScale(), FloatingHUDView::kPulseScale);
        EXPECT_EQ(v.pendingPulseResets(), 1);
        run(100);
        h.state().setLastCapturePulseID(QUuid::createUuid());  // 0.1 s later
        EXPECT_EQ(v.pulseScale(), FloatingHUDView::kPulseScale);
        EXPECT_EQ(v.pendingPulseResets(), 2);
        EXPECT_NEAR(run(50), FloatingHUDView::kPulseScale, 0.01) << "at 0.15 s";
        run(20);  // 0.17 s: the first reset has started
        // At 0.17 s the first reset has run although the second pulse is only 0.07 s old. A new
        // pulse does not cancel or postpone an earlier reset.
        EXPECT_EQ(v.pendingPulseResets(), 1);
        EXPECT_EQ(v.pulseScale(), 1.0);
        EXPECT_LT(v.displayedPulseScale(), FloatingHUDView::kPulseScale);
        run(100);  // 0.27 s: the second reset has started
        EXPECT_EQ(v.pendingPulseResets(), 0);
        run(170);  // 0.44 s = 0.1 + 0.16 + 0.18
        EXPECT_NEAR(v.displayedPulseScale(), 1.0, 1e-9);
        EXPECT_NEAR(run(200), 1.0, 1e-9) << "stays at rest";

        // A view made after a pulse does not play it.
        h.state().setLastCapturePulseID(QUuid::createUuid());
        // This pulse reached the first view, whose reset is still pending when the scope ends. The
        // new view has to take the id it finds as already played.
        ShownView later(h.state());
        EXPECT_EQ(later.view.displayedPulseScale(), 1.0);
        EXPECT_EQ(later.view.pendingPulseResets(), 0);
    }
    // The views are gone; their pending resets went with them.
    h.state().setLastCapturePulseID(QUuid::createUuid());
    // One second is well past the 0.16 s delay, so a reset that outlived its view would run here
    // on a deleted object.
    h.advance(1);
    driver.uninstall();
}

TEST(FloatingHUDPanelController, ShowTwiceKeepsOneWindowWhereItIsAndHideShowStartsAgain) {
    const ChineseScope chinese;
    AppStateHarness h;
    FloatingHUDPanelController controller;
    EXPECT_FALSE(controller.hasPanel());
    EXPECT_FALSE(controller.visibleFrame());

    controller.show(h.state());
    ASSERT_TRUE(controller.hasPanel());
    FloatingHUDPanel* first = controller.panel();
    const QPoint home = FloatingHUDPanel::defaultPosition();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's centre and bottom lie one pixel short of the arithmetic ones, hence each + 1. For an
    // area of 1920 x 1080 at the origin: 959 + 1 - 280 = 680 and 1079 + 1 - 32 - 56 = 992.
    EXPECT_EQ(home, QPoint(area.center().x() + 1 - 280, area.bottom() + 1 - 32 - 56));
    EXPECT_EQ(controller.visibleFrame(), QRect(home, QSize(560, 56)));
    EXPECT_EQ(first->parentWidget(), nullptr);
    const Qt::WindowFlags flags = first->windowFlags();
    // Window types share bits, so testFlag(Qt::Tool) would also accept a splash screen. Only the
    // masked comparison proves the type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    for (const Qt::WindowType flag :
         {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(first->windowHandle()->objectName().startsWith(QStringLiteral("recording-hud")));

    // The shell hides every window of ours but this one.
    {
        QWidget other;
        other.show();
        QtApplicationShell shell(QtApplicationShell::Options{.handleTerminationSignals = false});
        shell.hideApplication();
        EXPECT_FALSE(other.isVisible());
        EXPECT_TRUE(first->isVisible());
        shell.unhideApplication();
        EXPECT_TRUE(other.isVisible());
    }

    // Dragged away, then shown again: the same window, where it was.
    first->move(home + QPoint(-100, -200));
    controller.show(h.state());
    EXPECT_EQ(controller.panel(), first);
    EXPECT_EQ(controller.visibleFrame(), QRect(home + QPoint(-100, -200), QSize(560, 56)));
    int panels = 0;
    // Looks through all top-level widgets because a second window left behind by show() would not
    // appear in controller.panel().
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FloatingHUDPanel*>(w) && w->isVisible()) ++panels;
    EXPECT_EQ(panels, 1);

    controller.hide();
    EXPECT_FALSE(controller.hasPanel());
    EXPECT_FALSE(controller.visibleFrame());
    EXPECT_FALSE(first->isVisible()) << "hidden at once";
    QPointer<FloatingHUDPanel> discarded(first);
    // No event loop runs in the test, so deferred deletions are delivered by hand. Until then the
    // hidden panel still exists, which is why isVisible() could be asked after hide().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(discarded.isNull()) << "deleted later";

    controller.show(h.state());
    ASSERT_TRUE(controller.hasPanel());
    EXPECT_EQ(controller.visibleFrame(), QRect(home, QSize(560, 56))) << "a new window at the default place";
}

TEST(FloatingHUDPanelController, FinishFromTheHudsOwnButtonDiscardsItSafely) {
    const ChineseScope chinese;
    AppStateHarness::Options options = test::hudRecordingOptions();
    // Ownership passes to the harness with the returned pointer; this one only observes. The
    // lambda captures it by reference, so it is declared before the harness.
    FloatingHUDPanelController* controller = nullptr;
    options.makeHud = [&controller] {
        auto made = std::make_unique<FloatingHUDPanelController>();
        controller = made.get();
        return made;
    };
    AppStateHarness h(options);
    ASSERT_TRUE(test::startHudRecording(h));
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->hasPanel());
    // The ignore test reads the HUD's frame, grown by 6.
    const QRect frame = *controller->visibleFrame();
    // With a left edge at 680 the grown frame begins at 674: 675 is ignored, and 672 in the check
    // below is not.
    EXPECT_TRUE(h.state().shouldIgnoreCapturePoint(QPointF(frame.left() - 5, frame.top() - 5)));
    EXPECT_FALSE(h.state().shouldIgnoreCapturePoint(QPointF(frame.left() - 8, frame.center().y())));

    ASSERT_TRUE(test::captureClick(h));
    QPointer<FloatingHUDPanel> panel(controller->panel());
    // A pulse waits for its reset while the finish discards the HUD.
    ASSERT_EQ(panel->view()->pendingPulseResets(), 1);
    // The finish runs inside the button's own mouse handler. The panel may be hidden and let go
    // there but not deleted, since the handler still has to return through it; the deletion waits
    // for the deferred event sent below.
    QTest::mouseClick(panel->view()->finishButton(), Qt::LeftButton);
    EXPECT_EQ(h.state().recordingState(), RecordingState::idle);
    EXPECT_FALSE(controller->hasPanel());
    EXPECT_FALSE(h.state().shouldIgnoreCapturePoint(QPointF(frame.center())));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
    h.advance(1);  // the discarded view's reset never runs

    // The next recording builds a new HUD.
    ASSERT_TRUE(test::startHudRecording(h));
    EXPECT_TRUE(controller->hasPanel());
    h.state().stopRecording();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Equal digits keep the count's label from changing width as steps are added, say from 11 to 12.
// The font is taken from the label itself, since the view may set its own.
TEST(FloatingHUDView, CountDigitsShareOneWidth) {
    AppStateHarness h;
    ShownView shown(h.state());
    const QFontMetrics metrics(shown.view.countLabel()->font());
    const int width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), width) << digit;
}

TEST(FloatingHUDView, Artifacts) {
    struct Look {
        const char* name;
        // The functions return void because gtest's fatal assertions need that. A failed one
        // leaves only the function, not the test around it.
        std::function<void(AppStateHarness&)> set;
    };
    const Look looks[] = {
        {"recording", [](AppStateHarness& h) { ASSERT_TRUE(test::captureClick(h)); }},
        {"paused", [](AppStateHarness& h) { h.state().togglePause(); }},
        {"processing", [](AppStateHarness& h) { h.state().setIsProcessingStep(true); }},
        {"long-title",
         [](AppStateHarness& h) {
             h.state().setLastCapturedFeedback(
                 QStringLiteral("✓ \u2068") +
                 QString::fromUtf8("点击「保存并发布到团队共享空间」按钮").repeated(8) + QChar(0x2069));
         }},
    };
    // Two schemes, two languages and four looks give 16 images. They are saved for viewing and not
    // compared with anything.
    for (const bool dark : {false, true})
        for (const CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en})
            for (const Look& look : looks) {
                const test::UiLookScope scope(dark, language);
                AppStateHarness h(test::hudRecordingOptions());
                ASSERT_TRUE(test::startHudRecording(h));
                // The state is set before the view exists, so each picture also depends on the
                // view reading the current state when it is built.
                look.set(h);
                QWidget backdrop;
                backdrop.setAutoFillBackground(true);
                QPalette behind = backdrop.palette();
                behind.setColor(QPalette::Window, dark ? QColor(0x40, 0x50, 0x60) : QColor(0xc8, 0xd8, 0xe8));
                backdrop.setPalette(behind);
                // The view's 560 x 56 plus a border of 20 on each side, matching the move to (20,
                // 20).
                backdrop.resize(600, 96);
                auto* view = new FloatingHUDView(h.state(), &backdrop);
                // A child inherits its parent's palette, so without this the view would be drawn
                // with the backdrop's window colour.
                view->setPalette(QApplication::palette());
                view->move(20, 20);
                backdrop.show();
                QApplication::processEvents();
                test::saveArtifact(
                    backdrop.grab().toImage(), "ui-hud",
                    QStringLiteral("%1-%2-%3").arg(look.name, dark ? "dark" : "light", rawValue(language)));
            }
}

}  // namespace
}  // namespace veltrana

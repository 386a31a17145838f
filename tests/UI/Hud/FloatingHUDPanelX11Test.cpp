// The recording HUD's window on the X display under a real window manager
// (openbox), in this process over a headless application state: what the
// manager is told and does (no decorations; above, sticky, out of the task
// bar and pager; no input; no transient hint; every desktop; its place in the
// work area), clicks that never take the activation from another program, a
// background drag, the HUD on another desktop and with the main window
// minimised or hidden, the capsule's corners without a compositor, and a
// tooltip of ours over another program left out of a screenshot.
#include "HudFixture.h"
#include "HudX11Probe.h"

#include "CaptureEngine/ScreenFrameGrabber.h"
#include "Platform/Application/ApplicationShell.h"
#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"
#include "UI/Hud/FloatingHUDPanel.h"
#include "UI/Hud/FloatingHUDPanelController.h"
#include "UI/Hud/FloatingHUDView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include "ColourWindow.h"

namespace veltrana {
namespace {

namespace x = test::hudx11;
using test::AppStateHarness;

bool onDisplay() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// Keeps the Qt event loop turning while waiting for the window manager.
bool settle(const std::function<bool()>& condition, int timeoutMs = 30000) {
    return test::waitUntil(condition, timeoutMs);
}

// A recording over a fake capture with the real HUD window.
struct RecordingWithHud {
    RecordingWithHud() : harness(options()) {}
    AppStateHarness::Options options() {
        AppStateHarness::Options o = test::hudRecordingOptions();
        o.makeHud = [this] {
            auto made = std::make_unique<FloatingHUDPanelController>();
            controller = made.get();
            return made;
        };
        return o;
    }
    // Starts the recording and waits until the manager shows the HUD.
    bool start() {
        if (!test::startHudRecording(harness) || !controller->hasPanel()) return false;
        return settle([&] {
            return x::isViewable(window()) && x::netWmState(window()).contains("_NET_WM_STATE_ABOVE");
        });
    }
    FloatingHUDPanel& panel() { return *controller->panel(); }
    unsigned long window() { return controller->panel()->winId(); }
    // The centre of a widget of the HUD in root coordinates, from where the
    // X server has the window (Qt may learn of a move by the manager later).
    QPoint centreOf(QWidget* widget) {
        return x::geometryOnScreen(window()).topLeft() +
               widget->mapTo(widget->window(), widget->rect().center());
    }
    ~RecordingWithHud() {
        if (harness.state().recordingState() != RecordingState::idle) harness.state().stopRecording();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FloatingHUDPanelController* controller = nullptr;
    AppStateHarness harness;
};

bool clickAt(QPoint point) {
    return x::xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())}) &&
           x::xdotool({"click", "1"});
}

// Whether a mouse press has reached any widget since it was made.
struct PressSeen : QObject {
    PressSeen() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) seen = true;
        return false;
    }
    bool seen = false;
};

struct XConnection {
    XConnection() : display(XOpenDisplay(nullptr)) {}
    ~XConnection() {
        if (display != nullptr) XCloseDisplay(display);
    }
    Display* display;
};

TEST(FloatingHUDPanelX11, TheWindowManagerKeepsAFloatingUndecoratedHudAtItsPlace) {
    if (!onDisplay()) GTEST_SKIP() << "needs the X display";
    // The main window of the application, shown first.
    QWidget main;
    main.setObjectName(QString::fromLatin1(kMainEditorWindowName));
    main.resize(500, 300);
    main.show();
    ASSERT_TRUE(settle([&] { return x::isViewable(main.winId()); }));

    RecordingWithHud r;
    ASSERT_TRUE(r.start()) << x::netWmState(r.window()).join(' ').toStdString();
    const unsigned long hud = r.window();
    const QStringList states = x::netWmState(hud);
    for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                              "_NET_WM_STATE_SKIP_PAGER"}) {
        // A manager without the sticky state (openbox) keeps it on every
        // desktop by _NET_WM_DESKTOP alone (checked below).
        if (!x::supported(state)) continue;
        EXPECT_TRUE(states.contains(QString::fromLatin1(state)))
            << state << " in " << states.join(' ').toStdString();
    }
    EXPECT_EQ(x::frameExtents(hud), (QList<long>{0, 0, 0, 0})) << "no decorations";
    EXPECT_EQ(x::inputHint(hud), std::optional<bool>(false));
    const auto transient = x::transientFor(hud);
    EXPECT_FALSE(transient && *transient == main.winId()) << "transient for the main window";
    EXPECT_FALSE(transient) << "no transient hint at all";
    EXPECT_EQ(x::desktop(hud), std::optional<unsigned long>(0xFFFFFFFFUL));

    const QRect area = x::workArea();
    const QRect expected(area.x() + area.width() / 2 - 280, area.y() + area.height() - 32 - 56, 560, 56);
    EXPECT_EQ(x::geometryOnScreen(hud), expected);
    EXPECT_EQ(r.controller->visibleFrame(), std::optional<QRect>(expected));
}

TEST(FloatingHUDPanelX11, ClicksKeepTheOtherProgramActiveAndABackgroundDragMovesTheHud) {
    if (!onDisplay()) GTEST_SKIP() << "needs the X display";
    XConnection x11;
    ASSERT_NE(x11.display, nullptr);
    test::ColourWindow foreign(x11.display, QRect(100, 100, 600, 400), 0x33AA55, 1, "foreign-app");
    ASSERT_TRUE(x::xdotool({"windowactivate", "--sync", QString::number(foreign.id())}));
    ASSERT_TRUE(settle([&] { return x::activeWindow() == foreign.id(); }));

    RecordingWithHud r;
    ASSERT_TRUE(r.start());
    AppState& s = r.harness.state();
    ASSERT_TRUE(test::captureClick(r.harness));
    FloatingHUDView& view = *r.panel().view();
    ASSERT_TRUE(view.undoButton()->isEnabled());
    const unsigned long foreignId = foreign.id();

    struct Press {
        const char* what;
        QAbstractButton* button;
        std::function<bool()> done;
    };
    const Press presses[] = {
        {"undo", view.undoButton(), [&] { return s.document().steps.empty(); }},
        {"pause", view.pauseButton(), [&] { return s.recordingState() == RecordingState::paused; }},
        {"resume", view.pauseButton(), [&] { return s.recordingState() == RecordingState::recording; }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        ASSERT_TRUE(clickAt(r.centreOf(press.button)));
        EXPECT_TRUE(settle(press.done));
        QThread::msleep(200);
        QCoreApplication::processEvents();
        EXPECT_EQ(x::activeWindow(), foreignId);
    }

    // A drag from the background (beside the state dot) moves the window.
    const QRect before = x::geometryOnScreen(r.window());
    const QPoint grip = before.topLeft() + QPoint(16, 28);
    ASSERT_TRUE(x::xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y())}));
    {
        // The HUD hands the move to the manager from where the pointer is
        // when it handles the press: the pointer stays until it has.
        PressSeen press;
        ASSERT_TRUE(x::xdotool({"mousedown", "1"}));
        ASSERT_TRUE(settle([&] { return press.seen; }));
    }
    QPoint to = grip;
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(30);
        to = grip + QPoint(-12 * i, -15 * i);
        x::xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
    }
    // The manager follows the pointer once it has taken the move over, which
    // may be after the last step on a loaded machine: the pointer keeps
    // stirring at the end until the window has followed it.
    int stir = 0;
    QElapsedTimer sinceStir;
    sinceStir.start();
    EXPECT_TRUE(settle([&] {
        // Moved with the pointer (the manager may lag a step behind under load).
        const QPoint moved = x::geometryOnScreen(r.window()).topLeft() - before.topLeft();
        if (moved.x() <= -96 && moved.y() <= -120) return true;
        if (sinceStir.elapsed() < 200) return false;
        sinceStir.restart();
        const QPoint at = to + QPoint(0, ++stir % 2);
        x::xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        return false;
    })) << "at "
        << x::geometryOnScreen(r.window()).x() << "," << x::geometryOnScreen(r.window()).y()
        << ", believed at " << r.panel().windowHandle()->position().x() << ","
        << r.panel().windowHandle()->position().y();
    ASSERT_TRUE(x::xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())}));
    ASSERT_TRUE(x::xdotool({"mouseup", "1"}));
    // The frame the recording ignores follows the drag.
    EXPECT_TRUE(settle([&] { return r.controller->visibleFrame() == x::geometryOnScreen(r.window()); }));
    EXPECT_EQ(x::activeWindow(), foreignId);

    ASSERT_TRUE(clickAt(r.centreOf(view.finishButton())));
    EXPECT_TRUE(settle([&] { return s.recordingState() == RecordingState::idle; }));
    EXPECT_FALSE(r.controller->hasPanel());
}

TEST(FloatingHUDPanelX11, StaysOnScreenOnAnotherDesktopAndWithoutTheMainWindow) {
    if (!onDisplay()) GTEST_SKIP() << "needs the X display";
    QWidget main;
    main.setObjectName(QString::fromLatin1(kMainEditorWindowName));
    main.resize(500, 300);
    main.show();
    ASSERT_TRUE(settle([&] { return x::isViewable(main.winId()); }));
    RecordingWithHud r;
    ASSERT_TRUE(r.start());

    main.showMinimized();
    ASSERT_TRUE(settle([&] { return !x::isViewable(main.winId()); }));
    QTest::qWait(300);
    EXPECT_TRUE(x::isViewable(r.window())) << "minimised with the main window";

    main.showNormal();
    ASSERT_TRUE(settle([&] { return x::isViewable(main.winId()); }));
    main.hide();
    QTest::qWait(300);
    EXPECT_TRUE(x::isViewable(r.window())) << "hidden with the main window";

    ASSERT_TRUE(x::xdotool({"set_num_desktops", "2"}));
    ASSERT_TRUE(x::xdotool({"set_desktop", "1"}));
    QTest::qWait(500);
    EXPECT_TRUE(x::isViewable(r.window())) << "left behind on the first desktop";
    x::xdotool({"set_desktop", "0"});
    x::xdotool({"set_num_desktops", "1"});
    QTest::qWait(1200);  // the manager's desktop popup goes away
}

TEST(FloatingHUDPanelX11, CornersShowWhatLiesBeneathAndOurTooltipStaysOutOfScreenshots) {
    if (!onDisplay()) GTEST_SKIP() << "needs the X display";
    XConnection x11;
    ASSERT_NE(x11.display, nullptr);
    const QRgb beneath = qRgb(0xCC, 0x22, 0x22);
    // Below the middle of the screen, where the manager's desktop popup shows.
    const QRect foreignFrame(300, 560, 1000, 420);
    test::ColourWindow foreign(x11.display, foreignFrame, 0xCC2222, 1, "foreign-app");
    ASSERT_TRUE(settle([&] { return x::isViewable(foreign.id()); }));

    RecordingWithHud r;
    ASSERT_TRUE(r.start());
    ASSERT_FALSE(r.panel().isTranslucent()) << "the test display has no compositor";
    QTest::qWait(400);  // painted
    const QRect hud = x::geometryOnScreen(r.window());
    ASSERT_TRUE(foreignFrame.contains(hud));
    EXPECT_EQ(x::rootPixel(hud.topLeft() + QPoint(1, 1)), beneath) << "a corner outside the capsule";
    EXPECT_EQ(x::rootPixel(QPoint(hud.right() - 1, hud.bottom() - 1)), beneath);
    EXPECT_NE(x::rootPixel(QPoint(hud.center().x(), hud.top() + 4)), beneath) << "the capsule itself";

    // A tooltip of ours over the other program.
    const QPoint tipAt(500, 650);
    QToolTip::showText(tipAt, QStringLiteral("Tooltip of the HUD, long enough to see"));
    ASSERT_TRUE(settle([] { return QToolTip::isVisible(); }));
    QTest::qWait(400);
    bool tipOnScreen = false;
    for (int dx = 0; dx < 60 && !tipOnScreen; dx += 4)
        for (int dy = 0; dy < 40 && !tipOnScreen; dy += 4)
            tipOnScreen = x::rootPixel(tipAt + QPoint(dx, dy)) != beneath;
    ASSERT_TRUE(tipOnScreen) << "the tooltip was not drawn";

    ScreenFrameGrabber grabber(sharedX11ScreenCaptureSource());
    const GrabbedFrame frame = grabber.grabFrame(QPointF(700, 700), static_cast<qint64>(getpid()), true);
    test::saveArtifact(frame.image, "ui-hud-x11", "screenshot-under-hud-and-tooltip");
    const double scale = frame.image.width() / frame.captureGlobalRect.width();
    const QRectF covered = frame.captureGlobalRect.intersected(QRectF(foreignFrame));
    const double expected = covered.width() * covered.height() * scale * scale;
    EXPECT_GE(test::countPixelsOfColour(frame.image, beneath), expected * 0.995)
        << "the HUD or its tooltip is in the screenshot";
    QToolTip::hideText();
}

}  // namespace
}  // namespace veltrana

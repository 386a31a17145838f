// A whole recording against the real X server: clicks injected through XTest
// reach the real click monitor, screen grabber and inspector, and come back
// as payloads on the main thread.
#include "CaptureEngine/CaptureCoordinator.h"
#include "MachineCapture.h"
#include "Platform/Windows/X11WindowList.h"
#include "TestSupport.h"
#include "XTestInjector.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include "ColourWindow.h"

namespace veltrana {
namespace {

using test::XTestInjector;

constexpr QRgb kProbeColour = 0x22AA44;
constexpr QRgb kOwnColour = 0x2244EE;

TEST(X11Capture, AClickInAnotherApplicationBecomesAPayload) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    test::DisplayInputLock lock;
    XTestInjector injector;
    ASSERT_TRUE(injector.available());
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(connection);

    // Another application: an 800 × 600 window at (100, 100).
    QProcess probe;
    probe.start(VELTRANA_COLOUR_WINDOW, {"100", "100", "800", "600", "22AA44", "VeltranaColourProbe"});
    ASSERT_TRUE(probe.waitForStarted(5000));
    X11WindowList windows;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const auto& w : windows.onScreenWindows())
                if (w.ownerPID && *w.ownerPID == probe.processId() && w.frame == QRectF(100, 100, 800, 600))
                    return true;
            return false;
        },
        10000))
        << "the probe window did not appear at (100, 100)";
    // One of our own windows over part of the region.
    test::ColourWindow ours(connection.get(), QRect(150, 150, 200, 120), kOwnColour, long(getpid()),
                            "our-panel");
    QThread::msleep(300);

    CaptureCoordinator coordinator(test::machineCapture());
    std::vector<CapturedStepPayload> payloads;
    int errors = 0;
    int asked = 0;
    const QPointF ignored(700, 650);
    coordinator.startCapture(
        [&](QPointF point) {
            ++asked;
            return point == ignored;
        },
        [&](const CapturedStepPayload& payload) {
            payloads.push_back(payload);
            return QtFuture::makeReadyFuture();
        },
        [&](std::exception_ptr) { ++errors; });

    const auto clickAt = [&](QPointF at) {
        injector.moveTo(int(at.x()), int(at.y()));
        injector.click(1);
        test::waitUntil([] { return false; }, 400);  // distinct clicks, not a double click
    };
    clickAt(QPointF(500, 400));
    clickAt(ignored);
    // A window of ours inside the probe's window, as a tray icon sits inside
    // the tray host's window: never recorded, the veto not even asked.
    std::optional<quint64> probeWindow;
    for (const auto& w : windows.onScreenWindows())
        if (w.ownerPID && *w.ownerPID == probe.processId()) probeWindow = w.windowId;
    ASSERT_TRUE(probeWindow);
    Display* display = connection.get();
    const ::Window icon =
        XCreateSimpleWindow(display, ::Window(*probeWindow), 600, 100, 60, 60, 0, 0, 0xCC2288);
    const long ownPID = long(getpid());
    XChangeProperty(display, icon, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&ownPID), 1);
    XMapWindow(display, icon);
    XSync(display, False);
    QThread::msleep(200);
    clickAt(QPointF(730, 230));
    XDestroyWindow(display, icon);
    XSync(display, False);
    coordinator.stopCapture();
    QFuture<void> idle = coordinator.waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }, 20000));
    probe.kill();
    probe.waitForFinished(5000);

    EXPECT_EQ(errors, 0);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(payloads.size(), 1u) << "the ignored click must leave no trace";
    const CapturedStepPayload& payload = payloads[0];
    test::saveArtifact(payload.image, "capture", "click-in-probe");
    // The probe's window grown by 20 points on every side.
    EXPECT_EQ(payload.image.size(), QSize(840, 640));
    EXPECT_EQ(payload.image.pixel(420, 320) & 0xFFFFFF, kProbeColour);
    EXPECT_EQ(test::countPixelsOfColour(payload.image, kOwnColour), 0)
        << "our own window leaked into the screenshot";
    EXPECT_GE(test::countPixelsOfColour(payload.image, kProbeColour), 800 * 600 * 99 / 100);
    ASSERT_TRUE(payload.clickPoint);
    EXPECT_DOUBLE_EQ(payload.clickPoint->x, 0.5);
    EXPECT_DOUBLE_EQ(payload.clickPoint->y, 0.5);
    EXPECT_EQ(payload.context.appName, "VeltranaColourProbe");
    EXPECT_EQ(payload.context.actionKind, ClickActionKind::leftClick);
}

TEST(X11Capture, ClicksWhileTheMainThreadIsBusyKeepTheirOwnTimes) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    test::DisplayInputLock lock;
    QProcess probe;
    probe.start(VELTRANA_COLOUR_WINDOW, {"100", "100", "800", "600", "22AA44", "VeltranaColourProbe"});
    ASSERT_TRUE(probe.waitForStarted(5000));
    X11WindowList windows;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            for (const auto& w : windows.onScreenWindows())
                if (w.ownerPID && *w.ownerPID == probe.processId()) return true;
            return false;
        },
        10000));

    CaptureCoordinator coordinator(test::machineCapture());
    std::vector<CapturedStepPayload> payloads;
    coordinator.startCapture([](QPointF) { return false; },
                             [&](const CapturedStepPayload& payload) {
                                 payloads.push_back(payload);
                                 return QtFuture::makeReadyFuture();
                             },
                             [](std::exception_ptr) {});
    // Four clicks 250 ms apart at distinct spots, while this thread is blocked
    // for longer than all of them take.
    std::thread user([] {
        XTestInjector injector;
        for (int i = 0; i < 4; ++i) {
            injector.moveTo(300 + 80 * i, 400);
            injector.click(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    user.join();
    test::waitUntil([&] { return payloads.size() >= 4; }, 20000);
    coordinator.stopCapture();
    QFuture<void> idle = coordinator.waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }, 20000));
    probe.kill();
    probe.waitForFinished(5000);
    ASSERT_EQ(payloads.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(payloads[i].clickPoint) << i;
        // The image is the probe's window grown by 20 points (80, 80, 840, 640).
        EXPECT_NEAR(payloads[i].clickPoint->x * 840 + 80, 300 + 80 * i, 1) << i;
        EXPECT_EQ(payloads[i].context.actionKind, ClickActionKind::leftClick) << i;
    }
}

}  // namespace
}  // namespace veltrana

// Real screenshots on the test display: a foreign window with one of our own
// windows over it. Our window must never appear in the image; what lies
// beneath it must.
#include "CaptureEngine/ScreenFrameGrabber.h"
#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"
#include "Platform/Windows/X11WindowList.h"
#include "TestSupport.h"

#include <QColor>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include "ColourWindow.h"


namespace veltrana {
namespace {

using test::ColourWindow;

TEST(X11ScreenGrab, OwnWindowsNeverAppearInTheScreenshot) {
    // Declared first so the windows are destroyed before the connection closes.
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display* display = connection.get();
    ASSERT_NE(display, nullptr) << "needs the test X display";
    std::shared_ptr<ScreenCaptureSource> source = makeX11ScreenCaptureSource();

    const long ownPID = static_cast<long>(getpid());
    ColourWindow foreign(display, QRect(200, 200, 600, 400), 0xCC2222, 1, "foreign-app");
    ColourWindow ours(display, QRect(350, 300, 200, 150), 0x2244EE, ownPID, "our-hud");

    X11WindowList windows;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            int seen = 0;
            for (const auto& w : windows.onScreenWindows())
                if (w.windowId == foreign.id() || w.windowId == ours.id()) ++seen;
            return seen == 2;
        },
        5000));
    QThread::msleep(300);  // let the window manager finish placing and painting

    ScreenFrameGrabber grabber(source);
    // Sanity: without leaving anything out, our window is on screen.
    const GrabbedFrame everything = grabber.grabFrame(QPointF(300, 250), 999999, true);
    test::saveArtifact(everything.image, "screen-grab", "with-own-window");
    EXPECT_GT(test::countPixelsOfColour(everything.image, 0x2244EE), 1000);

    const GrabbedFrame frame = grabber.grabFrame(QPointF(300, 250), ownPID, true);
    test::saveArtifact(frame.image, "screen-grab", "without-own-window");
    EXPECT_EQ(test::countPixelsOfColour(frame.image, 0x2244EE), 0) << "our window leaked into the screenshot";
    // The foreign window is captured whole, including where ours covered it.
    EXPECT_GE(test::countPixelsOfColour(frame.image, 0xCC2222), 600 * 400 * 9 / 10);
    ASSERT_TRUE(frame.normalizedClickPoint);
    EXPECT_GT(frame.image.width(), 600);
}

}  // namespace
}  // namespace veltrana

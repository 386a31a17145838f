// Screen grab and click-to-payload times on a real X display.
// Run under a 1920×1080 (or larger) display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/with-session build-bench/bench/bench_screen_grab
// (scripts/with-session starts the window manager the window list reads).
#include "CaptureEngine/CaptureCoordinator.h"
#include "CaptureEngine/ScreenFrameGrabber.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using namespace veltrana;

Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

// A window of this process over part of the region, so the grab has to leave it out.
Window ownWindow() {
    static Window window = [] {
        Display* d = display();
        XSetWindowAttributes attributes{};
        attributes.background_pixel = 0x2244EE;
        Window w = XCreateWindow(d, DefaultRootWindow(d), 300, 200, 500, 300, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWBackPixel, &attributes);
        const long pid = static_cast<long>(getpid());
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        XMapRaised(d, w);
        XSync(d, False);
        QThread::msleep(300);
        return w;
    }();
    return window;
}

void BM_PlainXGetImage1920x1080(benchmark::State& state) {
    Display* d = display();
    for (auto _ : state) {
        XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, 1920, 1080, AllPlanes, ZPixmap);
        benchmark::DoNotOptimize(image);
        if (image != nullptr) XDestroyImage(image);
    }
}
BENCHMARK(BM_PlainXGetImage1920x1080)->Unit(benchmark::kMillisecond);

void grab(benchmark::State& state, bool withOwnWindow) {
    if (withOwnWindow) ownWindow();
    ScreenFrameGrabber grabber(makeX11ScreenCaptureSource());
    const qint64 own = withOwnWindow ? getpid() : 0;
    for (auto _ : state) {
        // The whole 1920 × 1080 display: no smart region.
        GrabbedFrame frame = grabber.grabFrame(QPointF(960, 540), own, false);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}

void BM_GrabFrame1920x1080(benchmark::State& state) { grab(state, false); }
BENCHMARK(BM_GrabFrame1920x1080)->Unit(benchmark::kMillisecond);

void BM_GrabFrame1920x1080LeavingOutOwnWindow(benchmark::State& state) { grab(state, true); }
BENCHMARK(BM_GrabFrame1920x1080LeavingOutOwnWindow)->Unit(benchmark::kMillisecond);

// From the injected mouse press to the payload on the main thread, through the
// real click monitor, inspector and grabber.
void BM_ClickToPayload(benchmark::State& state) {
    Display* d = display();
    CaptureCoordinator coordinator(0.24);
    int delivered = 0;
    coordinator.startCapture([](QPointF) { return false; },
                             [&](const CapturedStepPayload&) {
                                 ++delivered;
                                 return QtFuture::makeReadyFuture();
                             },
                             [&](std::exception_ptr) { ++delivered; });
    int spot = 0;
    for (auto _ : state) {
        // Distinct spots, far enough apart in time to count as separate clicks.
        const int x = 1200 + 200 * (spot++ % 2);
        XTestFakeMotionEvent(d, -1, x, 700, CurrentTime);
        XFlush(d);
        QThread::msleep(250);
        const int before = delivered;
        const auto start = std::chrono::steady_clock::now();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        QDeadlineTimer deadline(10000);
        while (delivered == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    coordinator.stopCapture();
}
BENCHMARK(BM_ClickToPayload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (display() == nullptr) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

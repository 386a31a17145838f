// Screen grab, click-to-payload and click-to-step times on a real X display.
// Run under a 1920×1080 (or larger) display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/with-session build-bench/bench/bench_screen_grab
// (scripts/with-session starts the window manager the window list reads; the
// GTK dialog's benchmark switches the accessibility bus on).
#include "AppStateHarness.h"

#include "App/AppState.h"
#include "CaptureEngine/CaptureCoordinator.h"
#include "CaptureEngine/ScreenFrameGrabber.h"
#include "MachineCapture.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/ScreenCapture/X11ScreenCaptureSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <unistd.h>

// Xlib last: it defines Status, Bool and None as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// The probe program of the accessibility tests (built with the tests).
#ifndef VELTRANA_ACCESSIBILITY_PROBE
#define VELTRANA_ACCESSIBILITY_PROBE "veltrana_accessibility_probe"
#endif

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

void BM_GrabFrame1920x1080(benchmark::State& state) {
    grab(state, false);
}
BENCHMARK(BM_GrabFrame1920x1080)->Unit(benchmark::kMillisecond);

void BM_GrabFrame1920x1080LeavingOutOwnWindow(benchmark::State& state) {
    grab(state, true);
}
BENCHMARK(BM_GrabFrame1920x1080LeavingOutOwnWindow)->Unit(benchmark::kMillisecond);

// Presses the left button at each point in turn (releasing it at `releaseAt`)
// and times each press to its payload on the main thread, through the real
// click monitor, inspector and grabber. Reports the median and the 95th
// percentile over the iterations.
void clickToPayload(benchmark::State& state, const std::vector<QPoint>& points, QPoint releaseAt) {
    Display* d = display();
    CaptureCoordinator coordinator(test::machineCapture());
    int delivered = 0;
    coordinator.startCapture([](QPointF) { return false; },
                             [&](const CapturedStepPayload&) {
                                 ++delivered;
                                 return QtFuture::makeReadyFuture();
                             },
                             [&](std::exception_ptr) { ++delivered; });
    std::vector<double> latencies;
    std::size_t next = 0;
    for (auto _ : state) {
        // Distinct spots, far enough apart in time to count as separate clicks.
        const QPoint at = points[next++ % points.size()];
        XTestFakeMotionEvent(d, -1, at.x(), at.y(), CurrentTime);
        XFlush(d);
        QThread::msleep(250);
        const int before = delivered;
        const auto start = std::chrono::steady_clock::now();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XFlush(d);
        QDeadlineTimer deadline(10000);
        while (delivered == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto end = std::chrono::steady_clock::now();
        XTestFakeMotionEvent(d, -1, releaseAt.x(), releaseAt.y(), CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        const double seconds = std::chrono::duration<double>(end - start).count();
        latencies.push_back(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    coordinator.stopCapture();
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1, std::size_t(p * latencies.size()))];
    };
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p95_ms"] = percentile(0.95);
    state.counters["max_ms"] = latencies.empty() ? 0.0 : latencies.back();
}

// Another application's plain window (no accessibility): the whole display's
// screenshot and the window-list fallback.
void BM_ClickToPayload(benchmark::State& state) {
    clickToPayload(state, {QPoint(1200, 700), QPoint(1400, 700)}, QPoint(1300, 700));
}
BENCHMARK(BM_ClickToPayload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A GTK 3 dialog (zenity): its buttons through AT-SPI, the dialog's region.
void BM_ClickToPayloadGtkDialog(benchmark::State& state) {
    AccessibilityBusStatus::setEnabled(true);
    QProcess zenity;
    zenity.start(QStringLiteral("zenity"),
                 {QStringLiteral("--question"), QStringLiteral("--title=Bench Dialog"),
                  QStringLiteral("--text=Keep the changes?"), QStringLiteral("--ok-label=Yes"),
                  QStringLiteral("--cancel-label=No")});
    if (!zenity.waitForStarted(10000)) {
        state.SkipWithError("zenity did not start");
        return;
    }
    // Where its buttons are, as its accessibility tree reports them.
    std::vector<QPoint> buttons;
    QRect first;
    QDeadlineTimer ready(20000);
    while (buttons.size() < 2 && !ready.hasExpired()) {
        buttons.clear();
        QProcess lister;
        lister.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(VELTRANA_ATSPI_CONTROLS), QString::number(zenity.processId())});
        lister.waitForFinished(15000);
        for (const QString& line : QString::fromUtf8(lister.readAllStandardOutput()).split(u'\n')) {
            const QStringList parts = line.split(u'\t');
            if (parts.size() != 3 || parts[0] != QStringLiteral("push button")) continue;
            const QStringList n = parts[2].split(u' ');
            const QRect rect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
            if (buttons.empty()) first = rect;
            buttons.push_back(rect.center());
        }
        if (buttons.size() < 2) QThread::msleep(200);
    }
    if (buttons.size() < 2) {
        state.SkipWithError("the dialog's buttons were not found");
        return;
    }
    QThread::msleep(500);
    // Released above the buttons: nothing is activated.
    clickToPayload(state, buttons, QPoint(first.center().x(), first.top() - 12));
    zenity.kill();
    zenity.waitForFinished(5000);
}
BENCHMARK(BM_ClickToPayloadGtkDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The whole road of a click while recording: from the injected press to the
// step appended to the document, through the real click monitor, inspector,
// grabber, text scanner (auto-redaction on), contour detector, templates and
// screenshot write into a project folder, on a sparse screen (the probe's
// button, a password field and one line of text). Reports the median and the
// 95th percentile, and the medians of the parts: payload (press to the step
// handler), scan, contour fit and template texts (these three run at once)
// and the write with the editor's smaller copy.
void BM_ClickToStep(benchmark::State& state) {
    AccessibilityBusStatus::setEnabled(true);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VELTRANA_ACCESSIBILITY_PROBE),
                {QStringLiteral("record"), QStringLiteral("400"), QStringLiteral("250")});
    QRect save, contact;
    QDeadlineTimer ready(20000);
    bool isReady = false;
    while (!isReady && !ready.hasExpired() && probe.state() != QProcess::NotRunning) {
        probe.waitForReadyRead(100);
        while (probe.canReadLine()) {
            const QStringList parts = QString::fromUtf8(probe.readLine()).trimmed().split(u' ');
            if (parts.size() == 1 && parts[0] == QLatin1String("ready")) isReady = true;
            if (parts.size() != 5) continue;
            const QRect rect(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
            if (parts[0] == QLatin1String("save")) save = rect;
            if (parts[0] == QLatin1String("contact")) contact = rect;
        }
    }
    if (!isReady || save.isEmpty() || contact.isEmpty()) {
        state.SkipWithError("the probe did not start");
        return;
    }
    QThread::msleep(500);

    test::AppStateHarness::Options options;
    options.realCapture = true;
    options.permissionsGranted = true;
    test::AppStateHarness harness(options);
    AppState& app = harness.state();
    harness.openProjectFolder();
    app.setHideMainWindowWhileRecording(false);
    app.setAutoPrivacyRedactionEnabled(true);
    app.modifyDocument([](TutorialDocument& document) { document.language = CopyLanguage::en; });
    AppState::CapturedStepTimings last;
    app.capturedStepTimingsObserver = [&](const AppState::CapturedStepTimings& timings) { last = timings; };
    app.toggleRecording();
    const auto waitFor = [](int msecs, const auto& done) {
        QDeadlineTimer deadline(msecs);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    if (!waitFor(20000, [&] { return app.recordingState() == RecordingState::recording; })) {
        state.SkipWithError("the recording did not start");
        return;
    }
    // The recogniser's warm-up has finished by a user's first click.
    waitFor(3000, [] { return false; });

    Display* d = display();
    const std::vector<QPoint> points{save.center(), QPoint(contact.left() + 20, contact.center().y())};
    std::vector<double> totals, payloads, scans, contours, templates, writes;
    std::size_t next = 0;
    for (auto _ : state) {
        const QPoint at = points[next++ % points.size()];
        XTestFakeMotionEvent(d, -1, at.x(), at.y(), CurrentTime);
        XFlush(d);
        waitFor(300, [] { return false; });
        const std::size_t before = app.document().steps.size();
        const auto start = std::chrono::steady_clock::now();
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        if (!waitFor(20000, [&] { return app.document().steps.size() > before; })) {
            state.SkipWithError("a click did not become a step");
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        totals.push_back(seconds * 1000);
        payloads.push_back((seconds - last.total) * 1000);
        scans.push_back(last.scan * 1000);
        contours.push_back(last.contour * 1000);
        templates.push_back(last.templates * 1000);
        writes.push_back(last.write * 1000);
        // The step's renders and the handler's end stay outside the measured time.
        waitFor(20000, [&] { return !app.isProcessingStep(); });
        waitFor(400, [] { return false; });
    }
    app.toggleRecording();
    probe.kill();
    probe.waitForFinished(5000);
    const auto percentile = [](std::vector<double> values, double p) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, std::size_t(p * static_cast<double>(values.size())))];
    };
    state.counters["p50_ms"] = percentile(totals, 0.50);
    state.counters["p95_ms"] = percentile(totals, 0.95);
    state.counters["payload_p50_ms"] = percentile(payloads, 0.50);
    state.counters["scan_p50_ms"] = percentile(scans, 0.50);
    state.counters["contour_p50_ms"] = percentile(contours, 0.50);
    state.counters["templates_p50_ms"] = percentile(templates, 0.50);
    state.counters["write_p50_ms"] = percentile(writes, 0.50);
}
BENCHMARK(BM_ClickToStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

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

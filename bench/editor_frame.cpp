// The editor window offscreen at the size of a full-HD and of a 4K screen,
// with screenshots of that screen: from the key (the menu's shortcut typed
// into the window) to the frame handed to the window, for a step switch
// between two steps whose canvas images are cached (Alt+Down, Alt+Up) and
// for one zoom step (Ctrl+=, Ctrl+-) between 1 and 1.25 and across the
// whole range up to 4. Beside them, as the floor, one plain copy of the
// visible image into a window-sized buffer. Each case reports the median
// and 95th percentile of the wall time (p50_ms, p95_ms) and of the CPU time
// of all the process's threads (p50_cpu_ms, p95_cpu_ms), the latter less
// dependent on the machine's load; the goals are 16 ms at 1920 × 1080 and
// 33 ms at 3840 × 2160.
#include "AppStateHarness.h"
#include "LargeProject.h"

#include "App/StepRenderCache.h"
#include "App/UpdaterController.h"
#include "Platform/Desktop/FakeUrlOpener.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/StepCanvasView.h"
#include "UI/Menus/EditorMenuBar.h"
#include "UI/Window/MainEditorView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <time.h>

#include <algorithm>
#include <vector>

namespace {

using namespace veltrana;

// Counts the frames the window hands on: a widget window paints its dirty
// widgets and flushes them to the platform window inside its UpdateRequest.
class FrameCounter final : public QObject {
public:
    explicit FrameCounter(QWidget* window) : window_(window) { window->installEventFilter(this); }
    int frames() const { return frames_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::UpdateRequest || inside_)
            return QObject::eventFilter(watched, event);
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);
        inside_ = false;
        ++frames_;
        return true;
    }

private:
    QWidget* window_;
    bool inside_ = false;
    int frames_ = 0;
};

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall and CPU milliseconds of each sample.
struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;
};

struct Scene {
    explicit Scene(QSize screen) {
        TutorialDocument document = test::largeDocument(3, screen);
        harness.openProjectFolder();
        harness.loadDocument(document);
        for (std::size_t i = 0; i < document.steps.size(); ++i)
            harness.state().documentStore()->writeImage(test::largeProjectScreenshot(static_cast<int>(i), screen),
                                                        document.steps[i].imageFileName);
        window = new MainEditorView(harness.state());
        installEditorMenus(*window, harness.state(), updater, std::make_shared<FakeUrlOpener>());
        window->resize(screen);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qFatal("the editor window did not become active");
        canvas = window->findChild<StepCanvasView*>();
        if (!canvas) qFatal("no canvas in the editor window");
        for (const TutorialStep& step : document.steps) {
            harness.state().setSelectedStepID(step.id);
            settle(step.id);
        }
        harness.state().setSelectedStepID(document.steps[0].id);
        settle(document.steps[0].id);
        canvas->setFocus(Qt::OtherFocusReason);
        frames = std::make_unique<FrameCounter>(window);
        QApplication::processEvents();
    }
    ~Scene() {
        frames.reset();
        delete window.data();
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
    }

    void settle(const QUuid& id) {
        QElapsedTimer timer;
        timer.start();
        StepRenderCache& cache = harness.state().renderCache();
        while (timer.elapsed() < 60000) {
            const auto index = harness.state().stepIndex(id);
            if (index && cache.isCanvasSettled(harness.state().document().steps[*index]) &&
                cache.settleQueue().empty() && cache.inFlightSettleIDs().empty())
                break;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
    }

    // Types `keys` into the window, then runs the event loop until a frame
    // with the stage painted anew has been handed on; wall ms, and the
    // process's CPU ms into `samples`.
    double untilFrame(QKeyCombination keys, Samples& samples) {
        const int painted = canvas->stage()->paintCount();
        const double cpu = processCpuMs();
        QElapsedTimer timer;
        timer.start();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        for (;;) {
            const int before = frames->frames();
            while (frames->frames() == before && timer.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents);
            if (canvas->stage()->paintCount() != painted || timer.elapsed() >= 5000) break;
        }
        const double wall = timer.nsecsElapsed() / 1e6;
        samples.wall.push_back(wall);
        samples.cpu.push_back(processCpuMs() - cpu);
        return wall;
    }

    test::AppStateHarness harness;
    UpdaterController updater{false};
    QPointer<MainEditorView> window;
    StepCanvasView* canvas = nullptr;
    std::unique_ptr<FrameCounter> frames;
};

void percentiles(benchmark::State& state, std::vector<double> values, const char* p50, const char* p95) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return;
    state.counters[p50] = values[values.size() / 2];
    state.counters[p95] = values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

void report(benchmark::State& state, const Samples& samples) {
    percentiles(state, samples.wall, "p50_ms", "p95_ms");
    percentiles(state, samples.cpu, "p50_cpu_ms", "p95_cpu_ms");
}

QSize screenOf(const benchmark::State& state) {
    return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Types the key `keyFor` gives for each iteration and times it to its frame.
template <typename KeyFor>
void typingCase(benchmark::State& state, KeyFor keyFor) {
    setChromeAnimationMilliseconds(0);
    Scene scene(screenOf(state));
    Samples samples;
    std::size_t i = 0;
    for (auto _ : state) state.SetIterationTime(scene.untilFrame(keyFor(i++), samples) / 1000);
    if (scene.canvas->content() != StepCanvasView::Content::stage ||
        scene.canvas->stage()->content().isShowingThumbnail)
        state.SkipWithError("the canvas image is not on the stage");
    report(state, samples);
}

void BM_StepSwitchCached(benchmark::State& state) {
    typingCase(state, [](std::size_t i) { return i % 2 == 0 ? (Qt::ALT | Qt::Key_Down) : (Qt::ALT | Qt::Key_Up); });
}

// Between 1 and 1.25, where the stage is about as large as the window.
void BM_ZoomStepNearFit(benchmark::State& state) {
    typingCase(state,
               [](std::size_t i) { return i % 2 == 0 ? (Qt::CTRL | Qt::Key_Equal) : (Qt::CTRL | Qt::Key_Minus); });
}

// Up from 1 to 4 and down again, one step of 0.25 per key.
void BM_ZoomStepWholeRange(benchmark::State& state) {
    typingCase(state,
               [](std::size_t i) { return i % 24 < 12 ? (Qt::CTRL | Qt::Key_Equal) : (Qt::CTRL | Qt::Key_Minus); });
}

// The floor: the visible part of the image, already at its displayed size,
// copied once into a buffer of the window's size.
void BM_FloorOneCopyOfTheVisibleImage(benchmark::State& state) {
    const QSize screen = screenOf(state);
    const QImage visible = test::largeProjectScreenshot(0, screen).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    Samples samples;
    for (auto _ : state) {
        const double cpu = processCpuMs();
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), visible);
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        samples.wall.push_back(ms);
        samples.cpu.push_back(processCpuMs() - cpu);
        state.SetIterationTime(ms / 1000);
    }
    report(state, samples);
}

void screens(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({3840, 2160});
}

BENCHMARK(BM_FloorOneCopyOfTheVisibleImage)->Apply(screens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_StepSwitchCached)->Apply(screens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ZoomStepNearFit)->Apply(screens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ZoomStepWholeRange)->Apply(screens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(96);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

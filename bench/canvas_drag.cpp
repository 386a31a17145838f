// The step canvas, offscreen on the raster engine: a highlight drag on the
// stage of a 2880 × 1800 step (a painted window with a "Continue" button) in
// a 50-step document. Each of at least 200 pointer moves across the button is
// timed from its delivery to the stage to the end of the stage's next paint,
// which shows the new preview (the click point written as a live edit, the
// contour fitted by the detector, the canvas preview drawn). Beside it, in the
// same run: a bare repaint of the stage, and one setHighlightPoint alone.
// A note drag runs on the same step holding 20 redaction boxes and 10 notes:
// each move, from its delivery to the end of the stage's next paint, which
// shows the bubble at its new place (the note moved as a live edit).
// Each case reports its median and 95th percentile (p50_ms, p95_ms); the goal
// is one frame, 16.7 ms.
#include "AppStateHarness.h"
#include "CanvasFixtures.h"

#include "App/StepRenderCache.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/NoteLayer.h"
#include "UI/Canvas/StepCanvasView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace veltrana;

constexpr int kMoves = 240;

struct Scene {
    explicit Scene(bool annotated = false) {
        setChromeAnimationMilliseconds(0);
        TutorialDocument document = test::AppStateHarness::documentWithSteps(50);
        for (TutorialStep& step : document.steps) {
            step.imagePixelWidth = 2880;
            step.imagePixelHeight = 1800;
        }
        if (annotated) {
            TutorialStep& first = document.steps[0];
            for (int i = 0; i < 20; ++i)
                first.redactions.push_back(
                    RedactionRegion{QUuid::createUuid(),
                                    {0.04 + 0.045 * i, 0.05 + 0.02 * (i % 5), 0.04, 0.03},
                                    RedactionCategory::manual,
                                    RedactionStyle::pixelate,
                                    true,
                                    std::nullopt});
            for (int i = 0; i < 10; ++i)
                first.notes.push_back(
                    TextNoteAnnotation{QUuid::createUuid(),
                                       {0.1 + 0.08 * i, 0.35 + 0.05 * (i % 3)},
                                       QStringLiteral("Note %1: click the button").arg(i + 1),
                                       static_cast<TextNoteStyle>(i % 3),
                                       1.0});
        }
        harness.openProjectFolder();
        harness.loadDocument(document);
        harness.state().documentStore()->writeImage(
            test::paintedScreenshot(QSize(2880, 1800), QStringLiteral("Step 1")),
            document.steps[0].imageFileName);
        view = std::make_unique<StepCanvasView>(harness.state());
        view->resize(1100, 760);
        view->show();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 &&
               !harness.state().renderCache().isCanvasSettled(harness.state().document().steps[0]))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        harness.state().setCanvasMode(annotated ? CanvasInteractionMode::select
                                                : CanvasInteractionMode::setHighlight);
        QApplication::processEvents();
    }

    QPointF stagePoint(double x, double y) const {
        const QSizeF size = view->stage()->content().stageSize;
        return {x * size.width(), y * size.height()};
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        StepCanvasStage* stage = view->stage();
        QMouseEvent event(type, at, at, stage->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(stage, &event);
    }

    // Runs `change`, then the event loop until the stage has painted; wall ms.
    double untilPainted(const std::function<void()>& change) {
        const int before = view->stage()->paintCount();
        QElapsedTimer timer;
        timer.start();
        change();
        while (view->stage()->paintCount() == before && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents);
        return timer.nsecsElapsed() / 1e6;
    }

    // The i-th point of a path that sweeps back and forth across the button.
    QPointF pathPoint(int i) const {
        const double phase = (i % 60) / 59.0;
        const double sweep = phase < 0.5 ? phase * 2 : 2 - phase * 2;
        return stagePoint(0.70 + 0.25 * sweep, 0.80 + 0.06 * std::sin(i * 0.3));
    }

    test::AppStateHarness harness;
    std::unique_ptr<StepCanvasView> view;
};

void report(benchmark::State& state, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    state.counters["p50_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

void BM_HighlightDragMoveToPaint(benchmark::State& state) {
    Scene scene;
    std::vector<double> samples;
    bool fitted = false;
    for (auto _ : state) {
        scene.send(QEvent::MouseButtonPress, scene.pathPoint(0), Qt::LeftButton);
        QApplication::processEvents();
        for (int i = 1; i <= kMoves; ++i) {
            const QPointF at = scene.pathPoint(i);
            const double ms = scene.untilPainted([&] { scene.send(QEvent::MouseMove, at, Qt::LeftButton); });
            samples.push_back(ms);
            fitted = fitted || scene.harness.state().document().steps[0].annotation.detectedElementRect;
        }
        scene.send(QEvent::MouseButtonRelease, scene.pathPoint(kMoves), Qt::NoButton);
        QApplication::processEvents();
        state.SetIterationTime(0.001);
    }
    if (!fitted) state.SkipWithError("no contour fitted during the drag");
    report(state, samples);
}

void BM_NoteDragMoveToPaint(benchmark::State& state) {
    Scene scene(true);
    const TextNoteAnnotation dragged = scene.harness.state().document().steps[0].notes[4];
    NoteLayer* notes = nullptr;
    for (const auto& layer : scene.view->stage()->layers())
        if (auto* found = dynamic_cast<NoteLayer*>(layer.get())) notes = found;
    const auto bubble = notes ? notes->bubble(dragged.id) : std::nullopt;
    if (!bubble) {
        state.SkipWithError("no bubble for the note");
        return;
    }
    const QPointF from = bubble->dot.center();
    std::vector<double> samples;
    for (auto _ : state) {
        scene.send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        QApplication::processEvents();
        QPointF last = from;
        for (int i = 1; i <= kMoves; ++i) {
            const double phase = (i % 60) / 59.0;
            const double sweep = phase < 0.5 ? phase * 2 : 2 - phase * 2;
            const QPointF at = from + QPointF(300 * sweep, 40 + 40 * std::sin(i * 0.3));
            const double ms = scene.untilPainted([&] { scene.send(QEvent::MouseMove, at, Qt::LeftButton); });
            samples.push_back(ms);
            last = at;
        }
        scene.send(QEvent::MouseButtonRelease, last, Qt::NoButton);
        QApplication::processEvents();
        state.SetIterationTime(0.001);
    }
    if (scene.harness.state().document().steps[0].notes[4].position == dragged.position)
        state.SkipWithError("the note did not move");
    report(state, samples);
}

void BM_BareStageRepaint(benchmark::State& state) {
    Scene scene;
    std::vector<double> samples;
    for (auto _ : state) {
        const double ms = scene.untilPainted([&] { scene.view->stage()->update(); });
        state.SetIterationTime(ms / 1000);
        samples.push_back(ms);
    }
    report(state, samples);
}

void BM_SetHighlightPointAlone(benchmark::State& state) {
    Scene scene;
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        const QPointF at = scene.pathPoint(++i);
        const QSizeF size = scene.view->stage()->content().stageSize;
        const NormalizedPoint p{at.x() / size.width(), at.y() / size.height()};
        QElapsedTimer timer;
        timer.start();
        scene.harness.state().setHighlightPoint(false, false, true, p);
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        samples.push_back(ms);
        QApplication::processEvents();
    }
    report(state, samples);
}

BENCHMARK(BM_HighlightDragMoveToPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NoteDragMoveToPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareStageRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_SetHighlightPointAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

// The render cache after a committed highlight change of the selected step:
// wall time from the change to the published preview (what the canvas shows
// first) and to the published full-resolution canvas, for a 2880 × 1800 step
// (preview from its 1440-pixel copy, full canvas from the background worker)
// and a 1440 × 900 step (its canvas drawn at full size at once), beside one
// full render of the same step in the same run.
#include "App/DownscaledImage.h"
#include "App/FakeTimerSource.h"
#include "App/StepRenderCache.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThreadPool>
#include <QUuid>

#include <chrono>
#include <optional>

namespace {

using namespace veltrana;
using Clock = std::chrono::steady_clock;

QImage screenshot(int width, int height) {
    auto surface = DrawingSurface::create(width, height);
    surface->setFillColor({0.95, 0.95, 0.96, 1});
    surface->fillRect(QRectF(0, 0, width, height));
    surface->setFillColor({0.2, 0.4, 0.9, 1});
    surface->fillRect(QRectF(0, height - height / 22.0, width, height / 22.0));
    const double scale = width / 2880.0;
    for (int i = 0; i < 30; ++i) {
        surface->drawText(QStringLiteral("Row %1: Quarterly report · 账户设置 · Preferences").arg(i),
                          {30 * scale, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
                          QPointF((60 + (i % 3) * 40) * scale, height - (140 + i * 52) * scale));
    }
    return surface->makeImage()->convertToFormat(QImage::Format_RGB32);  // as the grabber delivers
}

// A step like a real one: contour, callout, badge, three arrows, two notes and a redaction.
TutorialStep benchStep(int width, int height) {
    TutorialStep step;
    step.id = QUuid::createUuid();
    step.index = 12;
    step.imageFileName = QStringLiteral("step.png");
    step.imagePixelWidth = width;
    step.imagePixelHeight = height;
    step.clickPoint = NormalizedPoint{0.47, 0.5};
    step.annotation.detectedElementRect = NormalizedRect{0.45, 0.48, 0.083, 0.036};
    step.arrows = {{QUuid::createUuid(), {0.15, 0.85}, {0.35, 0.62}},
                   {QUuid::createUuid(), {0.85, 0.85}, {0.62, 0.62}},
                   {QUuid::createUuid(), {0.2, 0.2}, {0.38, 0.4}}};
    TextNoteAnnotation first;
    first.id = QUuid::createUuid();
    first.position = {0.2, 0.1};
    first.text = QStringLiteral("第一步：打开设置");
    first.style = TextNoteStyle::coralTag;
    TextNoteAnnotation second;
    second.id = QUuid::createUuid();
    second.position = {0.78, 0.4};
    second.text = QStringLiteral("Then press Continue to save your changes");
    second.style = TextNoteStyle::lightCard;
    step.notes = {first, second};
    RedactionRegion region;
    region.id = QUuid::createUuid();
    region.rect = {0.05, 0.3, 0.3, 0.08};
    step.redactions = {region};
    return step;
}

// A cache with one selected step whose raw (and interactive raw) is held and settled.
struct Scene {
    explicit Scene(int width, int height) : step(benchStep(width, height)) {
        cache.setEnvironment(StepRenderCache::Environment{
            .liveStep = [this](const QUuid&) -> std::optional<TutorialStep> { return step; },
            .store = []() -> std::optional<DocumentStore> { return std::nullopt; },
            .selectedStepID = [this]() -> std::optional<QUuid> { return step.id; },
        });
        const QImage raw = screenshot(width, height);
        cache.storeRawImage(raw, step.id,
                            std::max(width, height) > StepRenderCache::kInteractiveLimit
                                ? downscaledImage(raw, StepRenderCache::kInteractiveLimit)
                                : std::nullopt);
        cache.stepDidChange(step, false);
        settle();
        QObject::connect(&cache, &StepRenderCache::canvasImagesChanged, [this] {
            const auto now = Clock::now();
            if (!previewAt) previewAt = now;
            if (!fullCanvasAt && !cache.interactiveCanvasPreviewIDs().contains(step.id)) fullCanvasAt = now;
        });
    }

    void settle() {
        while (!cache.isCanvasSettled(step) || cache.hasSettleWorker()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    struct Times {
        double preview;     // to the first canvas published
        double fullCanvas;  // to the full-resolution canvas published
        double blocked;     // stepDidChange's own time on the GUI thread
    };

    // Moves the click point (a committed highlight change) and waits until
    // everything (final image and thumbnail too) is settled.
    Times change() {
        flip = !flip;
        step.clickPoint = NormalizedPoint{flip ? 0.52 : 0.47, 0.5};
        previewAt.reset();
        fullCanvasAt.reset();
        const auto start = Clock::now();
        cache.stepDidChange(step, false);
        const auto returned = Clock::now();
        settle();
        const auto settled = Clock::now();
        auto seconds = [&](Clock::time_point end) {
            return std::chrono::duration<double>(end - start).count();
        };
        return {seconds(previewAt.value_or(settled)), seconds(fullCanvasAt.value_or(settled)),
                seconds(returned)};
    }

    TutorialStep step;
    StepRenderCache cache{std::make_shared<FakeTimerSource>()};
    std::optional<Clock::time_point> previewAt;
    std::optional<Clock::time_point> fullCanvasAt;
    bool flip = false;
};

int sideOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// Counter blocked_ms: how long stepDidChange itself held the GUI thread.
void BM_HighlightChangeToPreview(benchmark::State& state) {
    Scene scene(sideOf(state), sideOf(state) * 5 / 8);
    double blocked = 0;
    for (auto _ : state) {
        const auto times = scene.change();
        state.SetIterationTime(times.preview);
        blocked += times.blocked;
    }
    state.counters["blocked_ms"] = benchmark::Counter(blocked * 1000, benchmark::Counter::kAvgIterations);
}

void BM_HighlightChangeToFullResolutionCanvas(benchmark::State& state) {
    Scene scene(sideOf(state), sideOf(state) * 5 / 8);
    for (auto _ : state) state.SetIterationTime(scene.change().fullCanvas);
}

// One full render (notes included) of the same step from its redacted base.
void BM_FullRender(benchmark::State& state) {
    const TutorialStep step = benchStep(sideOf(state), sideOf(state) * 5 / 8);
    const AnnotatedImageRenderer renderer;
    const QImage base = renderer.redactionRenderer().renderRedactions(
        step.redactions, screenshot(sideOf(state), sideOf(state) * 5 / 8));
    for (auto _ : state) {
        QImage out = renderer.render(base, step, true);
        benchmark::DoNotOptimize(out.constBits());
    }
}

// The background part of the 2880 path alone: canvas and final image drawn
// from the cached redacted base, the final image reduced to a thumbnail.
void BM_SettleCompute(benchmark::State& state) {
    const TutorialStep step = benchStep(sideOf(state), sideOf(state) * 5 / 8);
    const AnnotatedImageRenderer renderer;
    StepRenderCache::SettleInputs inputs;
    inputs.step = step;
    inputs.raw = screenshot(sideOf(state), sideOf(state) * 5 / 8);
    inputs.cachedBase = renderer.redactionRenderer().renderRedactions(step.redactions, *inputs.raw);
    inputs.needsCanvas = true;
    inputs.needsFull = true;
    for (auto _ : state) {
        auto output = StepRenderCache::renderSettleOutput(inputs, renderer);
        benchmark::DoNotOptimize(output->canvas->constBits());
    }
}

BENCHMARK(BM_HighlightChangeToPreview)->Arg(2880)->Arg(1440)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighlightChangeToFullResolutionCanvas)
    ->Arg(2880)
    ->Arg(1440)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The renderer draws on a pool thread while the caller waits: wall time is what counts.
BENCHMARK(BM_FullRender)->Arg(2880)->Arg(1440)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettleCompute)->Arg(2880)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QGuiApplication>(argc, argv);
}

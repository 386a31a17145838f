// Resident memory of the editor over a long tutorial: a 120-step project of
// 2880 × 1800 screenshots opened in the editor window (sidebar, canvas,
// inspector; 1920 × 1080, offscreen), then every step visited in turn, each
// until its canvas image and its neighbours' speculative settles are done,
// and then every step again going back to the first. Reported in MiB:
//
//   start_MiB     resident after the project opened and its thumbnails came
//   forward_MiB   resident after the last step was visited
//   back_MiB      resident after going back to the first step
//   thumbs_MiB    the thumbnails' pixels (outside the full-resolution budget)
//   held_MiB      the distinct images the render cache holds at the end
//   charged_MiB   what the budget charges at the end (limit 800 MiB)
//   limit_MiB     start + (800 MiB + thumbnails) × 1.15, the goal for
//                 forward and back
//
// One iteration; run it alone (`--benchmark_filter`), as the allocator's
// state carries over between cases in one process.
#include "AppStateHarness.h"
#include "LargeProject.h"

#include "App/StepRenderCache.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Window/MainEditorView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

#include <unistd.h>

#include <set>

namespace {

using namespace veltrana;

constexpr int kSteps = 120;
constexpr QSize kScreenshot(2880, 1800);
constexpr double kMiB = 1024.0 * 1024.0;

double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

// Runs the event loop until `done` holds (at most a minute).
template <typename Done>
void runUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool settleIdle(const StepRenderCache& cache) {
    return cache.settleQueue().empty() && cache.inFlightSettleIDs().empty() && !cache.hasSettleWorker();
}

void visit(AppState& state, std::size_t index) {
    const TutorialStep step = state.document().steps[index];
    state.setSelectedStepID(step.id);
    const StepRenderCache& cache = state.renderCache();
    runUntil([&] {
        const auto at = state.stepIndex(step.id);
        const bool shown = step.isTextOnly() || (at && cache.isCanvasSettled(state.document().steps[*at]));
        return shown && settleIdle(cache);
    });
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
}

double imageMiB(const QImage& image) {
    return static_cast<double>(image.sizeInBytes()) / kMiB;
}

// The distinct images the cache holds (shared copies counted once).
double heldMiB(const StepRenderCache& cache) {
    std::set<const uchar*> seen;
    double total = 0;
    auto count = [&](const QImage& image) {
        if (!image.isNull() && seen.insert(image.constBits()).second) total += imageMiB(image);
    };
    for (const auto* map : {&cache.canvasImageCache(), &cache.thumbnailCache(), &cache.renderedImageCache(),
                            &cache.rawImageCache(), &cache.interactiveRawCache()})
        for (const auto& [id, image] : *map) count(image);
    for (const auto* map : {&cache.redactedBaseCache(), &cache.interactiveRedactedBaseCache()})
        for (const auto& [id, base] : *map) count(base.image);
    for (const auto& [id, held] : cache.displayImageCache())
        for (const auto* display : {&held.scaled, &held.whole})
            if (*display) count((*display)->image);
    return total;
}

void BM_VisitEveryStepAndBack2880(benchmark::State& state) {
    setChromeAnimationMilliseconds(0);
    test::AppStateHarness harness;
    const DocumentStore store = test::writeLargeProject(harness.projectsRoot(), kSteps, kScreenshot);
    AppState& app = harness.state();
    app.openProject(store.projectURL());
    const StepRenderCache& cache = app.renderCache();
    runUntil([&] { return !app.isLoadingProject() && app.document().steps.size() == kSteps; });
    QPointer<MainEditorView> window = new MainEditorView(app);
    window->resize(1920, 1080);
    window->show();
    runUntil([&] { return !cache.hasThumbnailWorker() && cache.thumbnailQueue().empty() && settleIdle(cache); });
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();

    double thumbnails = 0;
    for (const auto& [id, image] : cache.thumbnailCache()) thumbnails += imageMiB(image);
    const double start = residentMiB();
    double forward = 0;
    double back = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < app.document().steps.size(); ++i) visit(app, i);
        forward = residentMiB();
        for (std::size_t i = app.document().steps.size(); i-- > 0;) visit(app, i);
        back = residentMiB();
    }
    const double limit = start + (800 + thumbnails) * 1.15;
    state.counters["start_MiB"] = start;
    state.counters["forward_MiB"] = forward;
    state.counters["back_MiB"] = back;
    state.counters["thumbs_MiB"] = thumbnails;
    state.counters["held_MiB"] = heldMiB(cache);
    state.counters["charged_MiB"] = static_cast<double>(cache.fullResRecency().totalCost()) / kMiB;
    state.counters["limit_MiB"] = limit;
    if (std::max(forward, back) > limit) state.SetLabel("over the limit");
    delete window.data();
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
}

BENCHMARK(BM_VisitEveryStepAndBack2880)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

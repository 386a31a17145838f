// The project-loading overlay's show path (the window grabbed, its reduced
// copy blurred, the overlay shown and painted once) on the editor window over
// the demo tutorial, offscreen, at 1280 × 800, 1920 × 1080 and 3840 × 2160;
// beside each, one plain grab of the same window, in the same run. The
// overlay must be on screen within a frame of the request.
#include "AppStateHarness.h"

#include "App/AppState.h"
#include "UI/Window/MainEditorView.h"
#include "UI/Window/ProjectLoadingOverlay.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QThreadPool>

#include <memory>

namespace {

using namespace veltrana;

void settle(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Scene {
    Scene(int width, int height) {
        harness.state().loadDemoTutorial();
        view = std::make_unique<MainEditorView>(harness.state());
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->resize(width, height);
        view->show();
        settle(400);
        QThreadPool::globalInstance()->waitForDone();
        settle(200);
    }
    test::AppStateHarness harness;
    std::unique_ptr<MainEditorView> view;
};

void plainGrab(benchmark::State& state, int width, int height) {
    Scene scene(width, height);
    for (auto _ : state) {
        QPixmap grab = scene.view->grab();
        benchmark::DoNotOptimize(grab);
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(scene.view->width()).arg(scene.view->height()).toStdString());
}

void overlayShow(benchmark::State& state, int width, int height) {
    Scene scene(width, height);
    AppState& app = scene.harness.state();
    ProjectLoadingOverlay* overlay = scene.view->loadingOverlay();
    for (auto _ : state) {
        app.setIsLoadingProject(true);
        overlay->repaint();
        state.PauseTiming();
        app.setIsLoadingProject(false);
        while (overlay->isVisible()) QApplication::processEvents(QEventLoop::AllEvents, 10);
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(scene.view->width()).arg(scene.view->height()).toStdString());
}

// Each size's plain grab right before its show path.
BENCHMARK_CAPTURE(plainGrab, 1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overlayShow, 1280x800, 1280, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainGrab, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overlayShow, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainGrab, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overlayShow, 3840x2160, 3840, 2160)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

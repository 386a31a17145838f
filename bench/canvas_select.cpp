// The step canvas, offscreen: from writing the selected step to the end of
// the stage's next paint, between two settled steps of 2880 × 1800 and of
// 1440 × 900 screenshots, once with their canvas images and once with only
// their thumbnails; and the repaint after a zoom change between 1 and 4.
// Each case reports its median and 95th percentile (p50_ms, p95_ms); the goal
// is one frame, 16.7 ms.
#include "AppStateHarness.h"

#include "App/StepRenderCache.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/StepCanvasView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace {

using namespace veltrana;

// Times how soon the stage shows a newly selected step or zoom factor. A Scene builds a three-step
// document, gives the render cache either image files or bare thumbnails, and shows a
// StepCanvasView on that state. The benchmark loops then change the state through untilPainted,
// which pumps events until the stage's paint count moves. Preparation must be finished before the
// loop starts, or late background work would fall into the samples. The times go both to the
// library, as manual iteration times, and to report for the percentiles.
QImage screenshot(QSize size, int number) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 245));
    QPainter p(&image);
    // Everything below is laid out on a 1440-wide grid; a 2880-wide image gets s = 2, so both
    // sizes show the same picture, the 80-pixel text becoming 160 device pixels high.
    const double s = size.width() / 1440.0;
    p.scale(s, s);
    p.fillRect(QRectF(60, 50, 1320, 800), Qt::white);
    p.fillRect(QRectF(60, 50, 260, 800), QColor(240, 242, 245));
    // The bar widths vary with i: for i = 6, 6 * 37 % 200 = 22 gives a width of 622. The last bar
    // ends at y = 706, above the step text.
    for (int i = 0; i < 14; ++i)
        p.fillRect(QRectF(360, 120 + i * 44, 600 + (i * 37 % 200), 14), QColor(210, 214, 222));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(80);
    p.setFont(font);
    p.setPen(QColor(30, 110, 230));
    p.drawText(QPointF(400, 780), QStringLiteral("Step %1").arg(number));
    return image;
}

// Leaves the first step selected and the view shown. With image files, all three steps have been
// selected and settled in turn, so later selections find their canvas images ready.
struct Scene {
    Scene(QSize size, bool thumbnailsOnly) {
        TutorialDocument document = test::AppStateHarness::documentWithSteps(3);
        for (TutorialStep& step : document.steps) {
            step.imagePixelWidth = size.width();
            step.imagePixelHeight = size.height();
        }
        // The project folder is opened first because the images below are written through the
        // state's document store.
        harness.openProjectFolder();
        harness.loadDocument(document);
        StepRenderCache& cache = harness.state().renderCache();
        for (const TutorialStep& step : document.steps) {
            const QImage image = screenshot(size, static_cast<int>(step.index));
            // Both screenshot sizes are 16:10, so either one scales to exactly 480 × 300; the two
            // thumbnail cases differ in the pixel size recorded in the step, not in the size of
            // the thumbnail.
            if (thumbnailsOnly) {
                // No file: the canvas image never comes, the thumbnail stands in.
                cache.storeThumbnail(image.scaled(480, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                     step);
            } else {
                harness.state().documentStore()->writeImage(image, step.imageFileName);
            }
        }
        view = std::make_unique<StepCanvasView>(harness.state());
        view->resize(1100, 760);
        view->show();
        // Thumbnail-only steps are not waited for: with no file their canvas never settles, and
        // each settle call would run its full 30 seconds.
        if (!thumbnailsOnly) {
            for (const TutorialStep& step : document.steps) {
                harness.state().setSelectedStepID(step.id);
                settle(step.id);
            }
        }
        // The measured loop relies on this selection: it begins with ids[1], so that its first
        // write is already a real change.
        harness.state().setSelectedStepID(document.steps[0].id);
        QApplication::processEvents();
        ids = {document.steps[0].id, document.steps[1].id};
    }

    // Pumps events until the step's canvas is settled, giving up silently after 30 seconds. The
    // pool is then drained and events are processed once more, so that results posted by the last
    // workers are delivered here and not during a measurement.
    void settle(const QUuid& id) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            const auto index = harness.state().stepIndex(id);
            if (index &&
                harness.state().renderCache().isCanvasSettled(harness.state().document().steps[*index]))
                break;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
    }

    // Runs `change`, then the event loop until the stage has painted; wall ms.
    double untilPainted(const std::function<void()>& change) {
        // The count is read before the change, so a paint made inside the change itself also ends
        // the wait. A change that causes no paint returns about 5000 ms as an ordinary sample.
        const int before = view->stage()->paintCount();
        QElapsedTimer timer;
        timer.start();
        change();
        while (view->stage()->paintCount() == before && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents);
        return timer.nsecsElapsed() / 1e6;
    }

    test::AppStateHarness harness;
    // Declared after the harness so that it is destroyed first, while the state it was built on
    // still exists.
    std::unique_ptr<StepCanvasView> view;
    std::vector<QUuid> ids;
};

// Takes the samples by value because it sorts them. For 200 samples the median is element 100 and
// the 95th percentile element 190, counted from zero; with no samples the counters are left out.
void report(benchmark::State& state, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    state.counters["p50_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

void selectionCase(benchmark::State& state, QSize size, bool thumbnailsOnly) {
    // Set before the scene is built, so that chrome animations add no time or extra frames to the
    // wait for a paint.
    setChromeAnimationMilliseconds(0);
    Scene scene(size, thumbnailsOnly);
    std::vector<double> samples;
    // Starting at 1 gives ids[1], ids[0], ids[1] and so on, so each iteration selects the step
    // that is not selected; selecting the same one again could leave untilPainted waiting for its
    // time limit.
    std::size_t i = 1;
    for (auto _ : state) {
        const QUuid id = scene.ids[i++ % 2];
        const double ms = scene.untilPainted([&] { scene.harness.state().setSelectedStepID(id); });
        state.SetIterationTime(ms / 1000);
        samples.push_back(ms);
    }
    // Checked once after the loop: if the view is not showing its stage at the end, the case is
    // reported as an error instead of as a plausible time.
    if (scene.view->content() != StepCanvasView::Content::stage) state.SkipWithError("no image on the stage");
    report(state, samples);
}

void BM_SelectSettled2880(benchmark::State& state) {
    selectionCase(state, QSize(2880, 1800), false);
}
void BM_SelectSettled1440(benchmark::State& state) {
    selectionCase(state, QSize(1440, 900), false);
}
void BM_SelectThumbnailOnly2880(benchmark::State& state) {
    selectionCase(state, QSize(2880, 1800), true);
}
void BM_SelectThumbnailOnly1440(benchmark::State& state) {
    selectionCase(state, QSize(1440, 900), true);
}

void BM_Zoom1To4Repaint2880(benchmark::State& state) {
    setChromeAnimationMilliseconds(0);
    Scene scene(QSize(2880, 1800), false);
    std::vector<double> samples;
    std::size_t i = 0;
    for (auto _ : state) {
        const double zoom = i++ % 2 == 0 ? 4.0 : 1.0;
        const double ms = scene.untilPainted([&] { scene.harness.state().setCanvasZoomScale(zoom); });
        state.SetIterationTime(ms / 1000);
        // Even iterations zoom to 4 and odd ones back to 1. Only the former enter the percentiles,
        // 100 of 200, while the library's own mean covers both directions.
        if (zoom == 4.0) samples.push_back(ms);
    }
    report(state, samples);
}

// The fixed, even iteration count gives each of the two steps 100 selections and keeps the
// percentile indices the same from run to run. UseManualTime makes the library take the time from
// SetIterationTime, which expects seconds.
BENCHMARK(BM_SelectSettled2880)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_SelectSettled1440)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_SelectThumbnailOnly2880)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_SelectThumbnailOnly1440)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Zoom1To4Repaint2880)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

// The canvas is a widget, so the application has to be a QApplication.
int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

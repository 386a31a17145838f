// One live ring-size change (setRingRadiusRatio, as while the inspector's
// slider is dragged) on a 2880 × 1800 step of a 50-step document, through the
// real application state, with the inspector shown offscreen; beside it the
// same edit with no inspector, in the same run. The difference is what the
// inspector's refresh adds to each change of a drag.
#include "AppStateHarness.h"

#include "App/StepRenderCache.h"
#include "UI/Inspector/StepInspectorView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <memory>

namespace {

using namespace veltrana;

constexpr int kWidth = 2880;
constexpr int kHeight = 1800;
constexpr int kSteps = 50;
// A zero-based index into the steps, so it must stay below kSteps; 24 is the 25th of 50.
constexpr int kSelected = 24;

QImage screenshot() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 248));
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 560, kHeight), QColor(232, 234, 238));
    p.setBrush(QColor(40, 110, 230));
    p.setPen(Qt::NoPen);
    // The button the steps' click point falls on: x 2420 lies within 2300 to 2660, and y 1688 is
    // the middle of 1640 to 1736.
    p.drawRoundedRect(QRectF(2300, 1640, 360, 96), 14, 14);
    return image;
}

// Application state with a saved project, one step selected and the pending work finished, so that
// the timed loop starts from rest.
struct Scene {
    Scene() {
        TutorialDocument document = test::AppStateHarness::documentWithSteps(kSteps);
        for (TutorialStep& step : document.steps) {
            step.imagePixelWidth = kWidth;
            step.imagePixelHeight = kHeight;
            step.clickPoint = NormalizedPoint{2420.0 / kWidth, 1688.0 / kHeight};
            step.annotation.highlightShape = HighlightShape::circle;
        }
        harness.loadDocument(document);
        harness.openProjectFolder();
        const DocumentStore store = *harness.state().documentStore();
        const QString first = document.steps.front().imageFileName;
        store.writeImage(screenshot(), first);
        const QString images = store.imagesDirectoryURL() + QLatin1Char('/');
        // One encoded file is copied under the other steps' names, which spares 49 encodes of the
        // same picture. The first name is skipped because it is the source.
        for (const TutorialStep& step : document.steps)
            if (step.imageFileName != first) QFile::copy(images + first, images + step.imageFileName);
        harness.state().setSelectedStepID(document.steps[kSelected].id);
        // Requested before settle(), so that pool work started by the load is over before timing
        // begins.
        harness.state().renderCache().rawImage(harness.state().document().steps[kSelected]);
        settle();
    }
    // Two rounds are run because work finished in the pool can lead to more on the main thread,
    // which may fill the pool again. The events left over are handled last.
    void settle() {
        harness.advance(5);
        QThreadPool::globalInstance()->waitForDone();
        harness.advance(5);
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
    }
    test::AppStateHarness harness;
};

void liveRingChanges(benchmark::State& state, bool withInspector) {
    Scene scene;
    AppState& app = scene.harness.state();
    // Declared after the scene, so the inspector is destroyed before the application state it
    // refers to.
    std::unique_ptr<StepInspectorView> inspector;
    if (withInspector) {
        inspector = std::make_unique<StepInspectorView>(app);
        inspector->resize(308, 900);
        inspector->show();
        // Lets the inspector handle its show and first layout here and not in the first timed
        // change.
        QApplication::processEvents();
    }
    const QUuid id = app.document().steps[kSelected].id;
    const double ratios[2] = {0.030, 0.050};
    std::size_t i = 0;
    // The two ratios alternate, 0.030, 0.050, 0.030 and so on, so each call after the first brings
    // a value different from the last. The loop itself processes no events between calls.
    for (auto _ : state) app.setRingRadiusRatio(id, false, true, ratios[i++ % 2]);
    // Delayed and pool work is finished off outside the timing, while the scene still exists.
    app.renderCache().settlePendingDebounces();
    QThreadPool::globalInstance()->waitForDone();
}

void BM_LiveRingChangeWithInspector(benchmark::State& state) {
    liveRingChanges(state, true);
}
void BM_LiveRingChangeWithoutInspector(benchmark::State& state) {
    liveRingChanges(state, false);
}

// Both run for at least 3 seconds with the same settings, so their times per change can be
// subtracted.
BENCHMARK(BM_LiveRingChangeWithoutInspector)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_LiveRingChangeWithInspector)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

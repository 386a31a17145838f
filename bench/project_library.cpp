// The project library: one preview thumbnail (at most 220 pixels) decoded
// from a 2880 × 1800 screenshot, beside a full load of the same file through
// the project store; and the sheet's time to its first paint over 300 saved
// projects (built, shown and drawn once, offscreen), in the same run.
#include "AppStateHarness.h"
#include "LargeProject.h"

#include "Models/DocumentStore.h"
#include "UI/Library/ProjectLibrarySheetView.h"
#include "UI/Library/ProjectThumbnailLoader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

using namespace veltrana;

// A project holding one 2880 × 1800 screenshot with the look of a desktop.
struct Screenshot {
    // The store is opened on root's path, so root must stay declared before it. That order also
    // removes the directory last.
    Screenshot() : store(QUuid::createUuid(), root.path()) {
        // Ignoring the aspect ratio gives exactly 2880 × 1800 whatever the shape of the source
        // picture.
        QImage image = test::largeProjectScreenshot(0).scaled(2880, 1800, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
        url = store.writeImage(image, QStringLiteral("shot.png"));
    }
    QTemporaryDir root;
    DocumentStore store;
    QString url;
};

void BM_PreviewThumbnail220(benchmark::State& state) {
    Screenshot shot;
    for (auto _ : state) {
        std::optional<QImage> thumbnail = ProjectThumbnailLoader::decode(shot.url);
        // The longer side must be exactly 220: 2880 shrinks to 220 and 1800 to about 138. The
        // empty case is tested first, so the sizes are read from a real image.
        if (!thumbnail || std::max(thumbnail->width(), thumbnail->height()) != 220)
            state.SkipWithError("no 220-pixel thumbnail");
        benchmark::DoNotOptimize(thumbnail);
    }
}

// The comparison for the thumbnail: the same file, but read through the store at full size.
void BM_FullLoadImage(benchmark::State& state) {
    Screenshot shot;
    for (auto _ : state) {
        QImage image = shot.store.loadImage(QStringLiteral("shot.png"));
        benchmark::DoNotOptimize(image);
    }
}

void BM_SheetFirstPaint300Projects(benchmark::State& state) {
    test::AppStateHarness harness;
    QImage preview = test::largeProjectScreenshot(1).scaled(1440, 900);
    for (int i = 0; i < 300; ++i) {
        TutorialDocument document = test::AppStateHarness::documentWithSteps(2);
        document.title = QStringLiteral("Project %1").arg(i);
        // Each project is one second older than the one before, so the 300 have distinct times
        // with project 0 the newest.
        document.updatedAt = document.updatedAt.addSecs(-i);
        const DocumentStore store(document.id, harness.projectsRoot());
        store.saveManifest(document);
        // One preview image serves all projects and is written for the first of the two steps.
        store.writeImage(preview, document.steps.front().imageFileName);
    }
    // The summaries are read from disk before the loop, so the sheet's time does not include
    // loading 300 manifests.
    harness.state().setRecentProjects(harness.library().loadSummaries());
    QWidget window;
    window.resize(1000, 760);
    window.show();
    QImage frame(ProjectLibrarySheetView::kWidth, ProjectLibrarySheetView::kHeight,
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new sheet for each iteration makes every measured paint a first one.
        auto* sheet = new ProjectLibrarySheetView(harness.state(), &window);
        sheet->setWindowModality(Qt::WindowModal);
        sheet->open();
        // Paints into the frame at once, without waiting for the event loop to deliver a paint
        // event.
        sheet->render(&frame);
        // Taking the sheet down is not timed. Waiting for the thumbnail pool and then handling the
        // queued events keeps one iteration's leftovers from slowing the next.
        state.PauseTiming();
        delete sheet;
        ProjectThumbnailLoader::pool()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PreviewThumbnail220)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FullLoadImage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SheetFirstPaint300Projects)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this while the application object is built, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both pools are drained while the application object still exists.
    QThreadPool::globalInstance()->waitForDone();
    ProjectThumbnailLoader::pool()->waitForDone();
    return 0;
}

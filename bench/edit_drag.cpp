// One live change of a drag of the click point (setHighlightPoint while the
// pointer moves) on a 2880 × 1800 step of a 50-step document, through the real
// application state: the pixel fit of the contour, the step edit and the
// render cache's live preview. Beside it, one plain pixel fit at the same point,
// measured in the same run.
#include "AppStateHarness.h"

#include "App/StepRenderCache.h"
#include "Platform/Linux/LinuxServices.h"
#include "RenderEngine/SmartButtonContourDetector.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

namespace {

using namespace veltrana;

constexpr int kWidth = 2880;
constexpr int kHeight = 1800;
constexpr int kSteps = 50;
constexpr int kSelected = 24;

// A settings window: a sidebar, rows of labels and fields, and a row of buttons
// near the bottom right, one of which is clicked.
QImage screenshot() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 248));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 560, kHeight), QColor(232, 234, 238));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(30);
    p.setFont(font);
    for (int i = 0; i < 18; ++i) {
        p.setPen(QColor(30, 32, 36));
        p.drawText(QPoint(60, 120 + i * 84), QStringLiteral("Section %1 · 网络").arg(i + 1));
        p.drawText(QPoint(640, 120 + i * 84), QStringLiteral("Setting number %1").arg(i + 1));
        p.setPen(QPen(QColor(190, 194, 200), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1500, 84 + i * 84, 900, 56), 10, 10);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 230));
    p.drawRoundedRect(QRectF(2300, 1640, 360, 96), 14, 14);
    p.setBrush(QColor(210, 214, 220));
    p.drawRoundedRect(QRectF(1880, 1640, 360, 96), 14, 14);
    p.setPen(Qt::white);
    p.drawText(QRectF(2300, 1640, 360, 96), Qt::AlignCenter, QStringLiteral("Apply"));
    return image;
}

// The click points of the drag: two places on the "Apply" button.
const NormalizedPoint kPoints[2] = {{2420.0 / kWidth, 1688.0 / kHeight}, {2540.0 / kWidth, 1690.0 / kHeight}};

struct Scene {
    Scene() {
        TutorialDocument document = test::AppStateHarness::documentWithSteps(kSteps);
        for (TutorialStep& step : document.steps) {
            step.imagePixelWidth = kWidth;
            step.imagePixelHeight = kHeight;
            step.clickPoint = kPoints[0];
        }
        harness.loadDocument(document);
        harness.openProjectFolder();
        // One PNG, copied under every step's name.
        const DocumentStore store = *harness.state().documentStore();
        const QString first = document.steps.front().imageFileName;
        store.writeImage(image, first);
        const QString images = store.imagesDirectoryURL() + QLatin1Char('/');
        for (const TutorialStep& step : document.steps)
            if (step.imageFileName != first) QFile::copy(images + first, images + step.imageFileName);
        harness.state().setSelectedStepID(document.steps[kSelected].id);
        // The screenshot is in memory and settled, as while the user edits.
        harness.state().renderCache().rawImage(harness.state().document().steps[kSelected]);
        harness.advance(5);
        QThreadPool::globalInstance()->waitForDone();
        harness.advance(5);
        QThreadPool::globalInstance()->waitForDone();
    }
    QImage image = screenshot();
    test::AppStateHarness harness;
};

void BM_LiveDragChange(benchmark::State& state) {
    Scene scene;
    AppState& app = scene.harness.state();
    app.setHighlightPoint(true, false, true, kPoints[1]);  // the drag's first change
    std::size_t i = 0;
    for (auto _ : state) {
        app.setHighlightPoint(false, false, true, kPoints[i++ % 2]);
    }
    if (!app.document().steps[kSelected].annotation.detectedElementRect)
        state.SkipWithError("no contour fitted");
}

void BM_PlainDetect(benchmark::State& state) {
    const QImage image = screenshot();
    const SmartButtonContourDetector detector(LinuxServices::textRecognizer());
    std::size_t i = 0;
    for (auto _ : state) {
        auto rect = detector.detect(image, kPoints[i++ % 2]);
        benchmark::DoNotOptimize(rect);
        if (!rect) state.SkipWithError("no contour fitted");
    }
}

BENCHMARK(BM_LiveDragChange)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PlainDetect)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QGuiApplication>(argc, argv);
}

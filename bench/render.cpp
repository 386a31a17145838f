// Annotated rendering of a 2880 × 1800 step (callout, highlight, badge, three
// arrows, two notes) at full size and as a 480-pixel thumbnail, and one
// contour detection, beside plain copies of the same screenshot.
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Linux/LinuxServices.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "RenderEngine/SmartButtonContourDetector.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QUuid>

namespace {

using namespace veltrana;

// Measures annotated rendering and contour detection on one shared picture. The drawn button, the
// click point and the detected-element rectangle all derive from kButton, so they stay aligned if
// it moves. benchStep places its annotations in normalized coordinates, which lets the same step
// serve the full-size and the thumbnail run. Images, steps, renderer and detector are prepared
// before each loop, and the copy and conversion cases give baselines for reading the render times.
constexpr int W = 2880, H = 1800;
// The clicked button, in pixels (top-left origin).
const QRectF kButton(1300, 880, 240, 64);

const QImage& screenshot() {
    static const QImage image = [] {
        auto surface = DrawingSurface::create(W, H);
        surface->setFillColor({0.95, 0.95, 0.96, 1});
        surface->fillRect(QRectF(0, 0, W, H));
        surface->setFillColor({0.2, 0.4, 0.9, 1});
        // The surface counts y from the bottom, so this band from 1720 to 1800 is the top 80 rows
        // of the finished image.
        surface->fillRect(QRectF(0, H - 80, W, 80));
        for (int i = 0; i < 30; ++i) {
            surface->drawText(QStringLiteral("Row %1: Quarterly report · 账户设置 · Preferences").arg(i),
                              {30, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
                              QPointF(60 + (i % 3) * 40, H - 140 - i * 52));
        }
        surface->setFillColor({0.04, 0.43, 0.94, 1});
        // kButton counts y from the top, so it is flipped here: the button's lower edge lies at
        // 1800 - 880 - 64 = 856 on the surface.
        surface->fillPath(DrawPath::roundedRect(
            QRectF(kButton.x(), H - kButton.y() - kButton.height(), kButton.width(), kButton.height()), 12));
        // The same flip puts the label at y = 1800 - 880 - 48 = 872, which is 16 above the
        // button's lower edge.
        surface->drawText(QStringLiteral("Continue"), {30, FontWeight::semibold, DrawColor::white()},
                          QPointF(kButton.x() + 56, H - kButton.y() - 48));
        // Screenshots arrive as 32-bit RGB from the grabber.
        return surface->makeImage()->convertToFormat(QImage::Format_RGB32);
    }();
    return image;
}

TutorialStep benchStep(HighlightShape shape) {
    TutorialStep step;
    step.index = 12;
    step.imageFileName = QStringLiteral("step.png");
    step.imagePixelWidth = W;
    step.imagePixelHeight = H;
    // The button's centre (1420, 912) becomes about (0.493, 0.507), still measured from the top
    // left. QRectF yields floating-point values, so dividing by the integer W and H does not
    // truncate.
    step.clickPoint = NormalizedPoint{(kButton.center().x()) / W, kButton.center().y() / H};
    step.annotation.highlightShape = shape;
    step.annotation.detectedElementRect =
        NormalizedRect{kButton.x() / W, kButton.y() / H, kButton.width() / W, kButton.height() / H};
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
    return step;
}

void BM_PlainCopy(benchmark::State& state) {
    const QImage& image = screenshot();
    for (auto _ : state) {
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_ThreePlainCopies(benchmark::State& state) {
    const QImage& image = screenshot();
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            // Each copy is freed before the next one is made, so this measures the time of three
            // copies without holding three at once.
            QImage copy = image.copy();
            benchmark::DoNotOptimize(copy.constBits());
        }
    }
}

// The one full pass every render makes: the screenshot into the surface's layout.
void BM_SurfaceConversion(benchmark::State& state) {
    const QImage& image = screenshot();
    for (auto _ : state) {
        // The source is RGB32, so this really rewrites the pixels; converting an image to the
        // format it already has would merely share them.
        QImage bitmap = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

void BM_FullRender(benchmark::State& state) {
    const QImage& image = screenshot();
    // Argument 0 selects the contour and any other value the circle.
    const auto shape = state.range(0) == 0 ? HighlightShape::smartContour : HighlightShape::circle;
    const TutorialStep step = benchStep(shape);
    const AnnotatedImageRenderer renderer;
    for (auto _ : state) {
        QImage out = renderer.render(image, step, true);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetLabel(shape == HighlightShape::circle ? "ring" : "contour");
}

void BM_ThumbnailRender(benchmark::State& state) {
    // 480 × 300 has the same 8:5 ratio as the screenshot, so ignoring the aspect ratio distorts
    // nothing. The step still states 2880 × 1800 as its pixel size, while the image passed to
    // render is a sixth of that.
    const QImage thumbnail = screenshot().scaled(480, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const TutorialStep step = benchStep(HighlightShape::smartContour);
    const AnnotatedImageRenderer renderer;
    for (auto _ : state) {
        QImage out = renderer.render(thumbnail, step, true);
        benchmark::DoNotOptimize(out.constBits());
    }
}

void BM_ContourDetection(benchmark::State& state) {
    const QImage& image = screenshot();
    const SmartButtonContourDetector detector(LinuxServices::textRecognizer());
    const NormalizedPoint click{kButton.center().x() / W, kButton.center().y() / H};
    // Keeps the outcome of the last iteration for the label, which tells whether the reported time
    // belongs to a detection that found a rectangle or to one that came back empty.
    bool found = false;
    for (auto _ : state) {
        const auto rect = detector.detect(image, click);
        found = rect.has_value();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(found ? "found" : "NOT FOUND");
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePlainCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceConversion)->Unit(benchmark::kMillisecond)->UseRealTime();
// The renderer draws on a pool thread while the caller waits: wall time is what counts.
BENCHMARK(BM_FullRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThumbnailRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContourDetection)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, whose constructor chooses the platform plugin;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so anything left over, such as a
    // misspelled flag, ends the program with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Redaction of a 2880 × 1800 screenshot with ten regions in one style, beside
// a plain full-image copy of the same screenshot; and a step with up to 5,000
// full-image boxes (a crafted manifest), whose cost must stay near that of a
// handful of boxes.
#include "Platform/Drawing/DrawingSurface.h"
#include "PrivacyEngine/ImageFilters.h"
#include "PrivacyEngine/RedactionRenderer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QUuid>

#include <vector>

namespace {

using namespace veltrana;

// Times redaction of one synthetic screenshot, which a function-local static draws on first use
// and then hands out by reference. Region lists, the renderer and the scaled thumbnail are built
// before each timed loop, so only the copy, conversion or redaction call is measured. The style
// arrives as a numeric benchmark argument and comes back as the run's label. main creates the
// QGuiApplication before any case runs, because drawing the screenshot's text relies on it.
const QImage& screenshot() {
    static const QImage image = [] {
        constexpr int W = 2880, H = 1800;
        auto surface = DrawingSurface::create(W, H);
        surface->setFillColor({0.95, 0.95, 0.96, 1});
        surface->fillRect(QRectF(0, 0, W, H));
        surface->setFillColor({0.2, 0.4, 0.9, 1});
        surface->fillRect(QRectF(0, H - 80, W, 80));
        for (int i = 0; i < 40; ++i) {
            surface->drawText(
                QStringLiteral("Row %1: jane.doe%1@example.com · +1 415 555 01%1 · 账户余额 ¥%1,204.00")
                    .arg(i),
                {30, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
                QPointF(60 + (i % 3) * 40, H - 140 - i * 40));
        }
        // Screenshots arrive as 32-bit RGB from the grabber.
        return surface->makeImage()->convertToFormat(QImage::Format_RGB32);
    }();
    return image;
}

std::vector<RedactionRegion> tenRegions(RedactionStyle style) {
    std::vector<RedactionRegion> regions;
    // Even i goes to the left column at x = 0.05, odd i to the right at 0.50. The row step of 0.09
    // exceeds the box height, so boxes never overlap; the last one, i = 9, spans y 0.87 to 0.898
    // and stays inside the picture.
    for (int i = 0; i < 10; ++i) {
        RedactionRegion r;
        r.id = QUuid::createUuid();
        // Text-line sized boxes (about 720 × 50 px) spread over the picture.
        r.rect = {0.05 + (i % 2) * 0.45, 0.06 + i * 0.09, 0.25, 0.028};
        r.style = style;
        regions.push_back(r);
    }
    return regions;
}

void BM_PlainCopy(benchmark::State& state) {
    const QImage& image = screenshot();
    for (auto _ : state) {
        // copy() duplicates the pixels; a plain QImage assignment would only share them and time
        // almost nothing.
        QImage copy = image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_ConvertToWorkingFormat(benchmark::State& state) {
    const QImage& image = screenshot();
    for (auto _ : state) {
        QImage copy = ImageFilters::toWorkingFormat(image);
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_Redact(benchmark::State& state) {
    const QImage& image = screenshot();
    // The cast checks nothing, so the values registered with Arg must be valid RedactionStyle
    // values.
    const auto style = static_cast<RedactionStyle>(state.range(0));
    const auto regions = tenRegions(style);
    const RedactionRenderer renderer;
    for (auto _ : state) {
        QImage out = renderer.renderRedactions(regions, image);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetLabel(rawValueUtf8(style).data());
}

void BM_RedactThumbnail(benchmark::State& state) {
    // The sidebar thumbnail: a 360-pixel-wide copy redacted with the native size.
    const QImage thumbnail = screenshot().scaledToWidth(360, Qt::SmoothTransformation);
    const auto style = static_cast<RedactionStyle>(state.range(0));
    const auto regions = tenRegions(style);
    const RedactionRenderer renderer;
    for (auto _ : state) {
        // The thumbnail is 360 × 225, an eighth of the size passed here, so a 720-pixel-wide box
        // covers 90 of its pixels.
        QImage out = renderer.renderRedactions(regions, thumbnail, QSizeF(2880, 1800));
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetLabel(rawValueUtf8(style).data());
}

void BM_RedactManyFullImageBoxes(benchmark::State& state) {
    const QImage& image = screenshot();
    const auto style = static_cast<RedactionStyle>(state.range(1));
    std::vector<RedactionRegion> regions(static_cast<std::size_t>(state.range(0)));
    for (RedactionRegion& r : regions) {
        r.id = QUuid::createUuid();
        // Every box covers the whole picture of 5,184,000 pixels, so painting 5,000 of them one by
        // one would touch about 26 billion.
        r.rect = {0, 0, 1, 1};
        r.style = style;
    }
    const RedactionRenderer renderer;
    for (auto _ : state) {
        QImage out = renderer.renderRedactions(regions, image);
        benchmark::DoNotOptimize(out.constBits());
    }
    state.SetLabel(rawValueUtf8(style).data());
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertToWorkingFormat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Redact)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RedactThumbnail)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// The first list is the box count, range(0), and the second the style, range(1), which gives eight
// runs.
BENCHMARK(BM_RedactManyFullImageBoxes)
    ->ArgsProduct({{1, 10, 100, 5000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

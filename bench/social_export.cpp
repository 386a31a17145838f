// The 3:4 cards of a 100-step tutorial and the long image of a 30-step one,
// from 2880 × 1800 screenshots stored as PNG files and rendered on demand
// (read, redactions burnt in, annotations drawn) through the export action's
// own asset builder; each beside encoding the same finished step images to PNG one
// after another on one thread.
//
// Reported: wall time (real_time), CPU time of the whole process (cpu_time)
// and the peak resident memory during the run (peak_MB).
#include "App/ExportAssets.h"
#include "ExportEngine/ExportImageEncoder.h"
#include "ExportEngine/RenderedStepAsset.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "RenderEngine/AnnotatedImageRenderer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace veltrana;

constexpr int W = 2880, H = 1800;
constexpr int kDistinctScreens = 10;

// Peak resident memory since the last reset, in MB.
double peakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

QImage screenshot(int variant) {
    auto surface = DrawingSurface::create(W, H);
    surface->setFillColor({0.95 - variant * 0.02, 0.95, 0.96, 1});
    surface->fillRect(QRectF(0, 0, W, H));
    surface->setFillColor({0.2, 0.4, 0.9 - variant * 0.03, 1});
    surface->fillRect(QRectF(0, H - 80, W, 80));
    for (int i = 0; i < 30; ++i) {
        surface->drawText(
            QStringLiteral("Row %1: Quarterly report %2 · 账户设置 · Preferences").arg(i).arg(variant),
            {30, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
            QPointF(60 + ((i + variant) % 3) * 40, H - 140 - i * 52));
    }
    surface->setFillColor({0.04, 0.43, 0.94, 1});
    surface->fillPath(DrawPath::roundedRect(QRectF(1300, 856, 240, 64), 12));
    return surface->makeImage()->convertToFormat(QImage::Format_RGB32);
}

TutorialStep benchStep(int position) {
    TutorialStep step;
    step.id = QUuid::createUuid();
    step.index = position + 1;
    step.title = QStringLiteral("点击「继续」保存第 %1 项设置").arg(position + 1);
    step.detail = QStringLiteral("Click Continue in the lower right of the dialog to keep your changes.");
    step.imageFileName = QStringLiteral("S%1.png").arg(position, 3, 10, QChar('0'));
    step.imagePixelWidth = W;
    step.imagePixelHeight = H;
    step.clickPoint = NormalizedPoint{1420.0 / W, 912.0 / H};
    step.annotation.detectedElementRect = NormalizedRect{1300.0 / W, 880.0 / H, 240.0 / W, 64.0 / H};
    step.arrows = {{QUuid::createUuid(), {0.15, 0.85}, {0.35, 0.62}}};
    RedactionRegion secret;
    secret.id = QUuid::createUuid();
    secret.rect = NormalizedRect{0.05, 0.3, 0.25, 0.04};
    step.redactions = {secret};
    TextNoteAnnotation note;
    note.id = QUuid::createUuid();
    note.position = {0.7, 0.3};
    note.text = QStringLiteral("第一步：打开设置");
    step.notes = {note};
    return step;
}

// A project on disk with `count` stored screenshots, and the finished images
// of the distinct screens for the baseline.
struct Project {
    QTemporaryDir folder;
    std::unique_ptr<DocumentStore> store;
    TutorialDocument document;
    std::vector<QImage> finished;  // finished[i % kDistinctScreens] is step i's image

    explicit Project(int count) {
        store = std::make_unique<DocumentStore>(folder.path());
        store->ensureDirectories();
        document.id = QUuid::createUuid();
        document.title = QStringLiteral("季度报告导出指南");
        document.language = CopyLanguage::zhHans;
        const AnnotatedImageRenderer renderer;
        std::vector<QByteArray> pngs;
        for (int v = 0; v < kDistinctScreens; ++v) {
            const QImage screen = screenshot(v);
            pngs.push_back(*ExportImageEncoder::pngData(screen));
            finished.push_back(renderer.renderWithRedactions(screen, benchStep(v), true));
        }
        for (int i = 0; i < count; ++i) {
            TutorialStep step = benchStep(i);
            QFile file(*store->imageURL(step.imageFileName));
            file.open(QIODevice::WriteOnly);
            file.write(pngs[i % kDistinctScreens]);
            document.steps.push_back(step);
        }
    }

    // The assets as the export action builds them with a cold render cache:
    // every step read from its stored PNG and rendered on demand.
    std::vector<RenderedStepAsset> assets() const {
        return buildExportAssets(document.steps, StepRenderCache::ExportImages{}, *store);
    }
};

Project& project(int count) {
    static std::map<int, std::unique_ptr<Project>> projects;
    auto& slot = projects[count];
    if (!slot) slot = std::make_unique<Project>(count);
    return *slot;
}

void runExport(benchmark::State& state, ExportFormat format, int count) {
    Project& p = project(count);
    const std::vector<RenderedStepAsset> assets = p.assets();
    const SocialCardExporter exporter(format);
    resetPeakResident();
    for (auto _ : state) {
        QTemporaryDir out;
        const ExportResult result =
            exporter.exportTutorial(p.document, assets, out.path(), {true, true, SocialTheme::warmEditorial});
        benchmark::DoNotOptimize(result.outputURLs.size());
    }
    state.counters["peak_MB"] = peakResidentMB();
}

void runBaseline(benchmark::State& state, int count) {
    Project& p = project(count);
    resetPeakResident();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            std::optional<QByteArray> png = ExportImageEncoder::pngData(p.finished[i % kDistinctScreens]);
            benchmark::DoNotOptimize(png->size());
        }
    }
    state.counters["peak_MB"] = peakResidentMB();
}

void BM_Cards100_Export(benchmark::State& state) {
    runExport(state, ExportFormat::xiaohongshuCards3x4, 100);
}
void BM_Cards100_BaselineEncode(benchmark::State& state) {
    runBaseline(state, 100);
}
void BM_LongImage30_Export(benchmark::State& state) {
    runExport(state, ExportFormat::xiaohongshuLongImage, 30);
}
void BM_LongImage30_BaselineEncode(benchmark::State& state) {
    runBaseline(state, 30);
}

}  // namespace

BENCHMARK(BM_Cards100_BaselineEncode)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_Cards100_Export)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_LongImage30_BaselineEncode)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);
BENCHMARK(BM_LongImage30_Export)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

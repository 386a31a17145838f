// Export of a 100-step tutorial of 2880 × 1800 screenshots to Markdown, HTML
// and PDF, with the assets built as the export action builds them (PNGs read
// from the project store and rendered on demand: redactions, then
// annotations), beside the baseline: encoding the same 100 finished images to
// PNG one after another on one thread. Each reports wall and process CPU
// time, the peak resident memory during the run and the size of the output.
#include "App/ExportAssets.h"
#include "ExportEngine/ExportImageEncoder.h"
#include "ExportEngine/HTMLExporter.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportEngine/PDFExporter.h"
#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "RenderEngine/AnnotatedImageRenderer.h"

#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>
#include <QtConcurrent>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace veltrana;

// The click point and the detected element in step() are pixel positions divided by W and H, so
// changing the image size moves them relative to the button that screenshot() draws.
constexpr int W = 2880, H = 1800;
constexpr int kSteps = 100;

// A window-like screenshot: bars, rows of text, a button; different per step.
QImage screenshot(int seed) {
    // The background goes down first because later fills and text paint over it.
    auto surface = DrawingSurface::create(W, H);
    surface->setFillColor({0.95, 0.95, 0.96, 1});
    surface->fillRect(QRectF(0, 0, W, H));
    // The seed shifts the bar's colour so that the images differ. For seeds 0 to 99 red runs from
    // 0.2 to 0.695 and blue from 0.9 to 0.504; red would pass 1 above seed 160.
    surface->setFillColor({0.2 + 0.005 * seed, 0.4, 0.9 - 0.004 * seed, 1});
    surface->fillRect(QRectF(0, H - 80, W, 80));
    surface->setFillColor({0.9, 0.91, 0.93, 1});
    surface->fillRect(QRectF(0, 0, 520, H - 80));
    // Rows step down by 52 from H - 140 = 1660 to 152 for the last one, and (i + seed) % 3 indents
    // them by 0, 40 or 80, so the same row sits elsewhere in the next step.
    for (int i = 0; i < 30; ++i) {
        surface->drawText(
            QStringLiteral("Row %1 of step %2: Quarterly report · 账户设置 · Preferences").arg(i).arg(seed),
            {30, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
            QPointF(600 + ((i + seed) % 3) * 40, H - 140 - i * 52));
    }
    surface->setFillColor({0.04, 0.43, 0.94, 1});
    // This is the element that step() marks. The surface counts y from the bottom edge while the
    // step counts it from the top: 1800 - 944 = 856 here is the same edge as 880 + 64 = 944 there.
    surface->fillPath(DrawPath::roundedRect(QRectF(1300, H - 944, 240, 64), 12));
    return surface->makeImage()->convertToFormat(QImage::Format_RGB32);
}

TutorialStep step(int i) {
    TutorialStep s;
    s.id = QUuid::createUuid();
    s.index = i + 1;
    s.title = QStringLiteral("Step %1: press Continue").arg(i + 1);
    s.detail = QStringLiteral("Open the settings and press Continue to save the quarterly report.");
    // The name comes from the fresh id, so no two steps share a file. The fixture writes each
    // screenshot under this name and the benchmarks load it by the same name.
    s.imageFileName = s.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    s.imagePixelWidth = W;
    s.imagePixelHeight = H;
    s.clickContext.appName = QStringLiteral("Reports");
    // The point is the centre of the drawn button: 1300 + 240 / 2 = 1420 across and 880 + 64 / 2 =
    // 912 down from the top.
    s.clickPoint = NormalizedPoint{1420.0 / W, 912.0 / H};
    s.annotation.detectedElementRect = NormalizedRect{1300.0 / W, 880.0 / H, 240.0 / W, 64.0 / H};
    s.arrows = {{QUuid::createUuid(), {0.15, 0.85}, {0.35, 0.62}}};
    RedactionRegion redaction;
    redaction.id = QUuid::createUuid();
    // As fractions of 2880 × 1800 this is a region 576 pixels wide and 72 high, so each step has
    // pixels to redact as well as annotations to draw.
    redaction.rect = NormalizedRect{0.25, 0.1, 0.2, 0.04};
    redaction.category = RedactionCategory::email;
    redaction.style = RedactionStyle::pixelate;
    s.redactions = {redaction};
    return s;
}

// Holds the project that the benchmarks share. The directory is declared before the store, so it
// exists when the store is opened on it and is removed after the store is gone.
struct Fixture {
    QTemporaryDir root;
    std::optional<DocumentStore> store;
    TutorialDocument document;

    Fixture() {
        document.id = QUuid::createUuid();
        document.title = QStringLiteral("Benchmark tutorial");
        document.language = CopyLanguage::en;
        document.metadata.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        document.metadata.deviceArchitecture = QStringLiteral("x86_64");
        for (int i = 0; i < kSteps; ++i) document.steps.push_back(step(i));
        store.emplace(document.id, root.path());
        std::vector<int> indices(kSteps);
        for (int i = 0; i < kSteps; ++i) indices[i] = i;
        // Drawing and encoding 100 screenshots is spread over the thread pool. The tasks just read
        // the finished step list and each writes a file of its own, so they need no lock;
        // blockingMap returns once all are written.
        QtConcurrent::blockingMap(indices, [this](int i) {
            store->writeImage(screenshot(i), document.steps[static_cast<std::size_t>(i)].imageFileName);
        });
    }
};

// Built on the first call and kept until the process exits. main() makes that call before the
// benchmarks run, so the setup falls in no measured time.
Fixture& fixture() {
    static Fixture f;
    return f;
}

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field of statm is the resident size in pages, hence the page size factor: 25600
    // pages of 4096 bytes are 100 MB. If the file cannot be read, the result is 0.
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Samples the resident size every 2 ms while alive.
class PeakMemory {
public:
    // peak_ is initialised from start_, which relies on start_ being declared first. The thread
    // starts in the body, when every member it uses is ready.
    PeakMemory() : start_(residentBytes()), peak_(start_) {
        thread_ = std::thread([this] {
            while (!stop_) {
                const long now = residentBytes();
                long seen = peak_.load();
                // A failed exchange reloads seen, so the loop ends either with now stored or with
                // a peak at least as high already there. The peak can therefore rise but not fall.
                while (now > seen && !peak_.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~PeakMemory() { stop(); }
    // May be called more than once: after the join the thread is no longer joinable, so the
    // destructor's call does nothing. The join also means that the peak no longer changes when
    // report() reads it.
    void stop() {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
        }
    }
    double peakMB() const { return peak_.load() / 1048576.0; }
    // Since the peak begins at the starting size, growth is 0 or more. It leaves out the memory
    // the process already held, such as the fixture.
    double growthMB() const { return (peak_.load() - start_) / 1048576.0; }

private:
    long start_;
    std::atomic<long> peak_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

qint64 sizeOf(const QString& path) {
    QFileInfo info(path);
    // A single file gives its own size; for a directory the files in all its subfolders are added
    // up.
    if (!info.isDir()) return info.size();
    qint64 total = 0;
    for (QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        total += QFileInfo(it.next()).size();
    return total;
}

void report(benchmark::State& state, const PeakMemory& memory, qint64 bytes) {
    state.counters["peak_RSS_MB"] = memory.peakMB();
    state.counters["RSS_growth_MB"] = memory.growthMB();
    state.counters["output_MB"] = bytes / 1048576.0;
}

void BM_EncodeFinishedBaseline(benchmark::State& state) {
    Fixture& f = fixture();
    const AnnotatedImageRenderer renderer;
    for (auto _ : state) {
        PeakMemory memory;
        qint64 bytes = 0;
        for (const TutorialStep& s : f.document.steps) {
            // Loading and rendering are kept out of the time so that it covers the PNG encoding
            // alone. The memory sampler goes on through the pause, so the peak includes the
            // rendering.
            state.PauseTiming();
            const QImage finished =
                renderer.renderWithRedactions(f.store->loadImage(s.imageFileName), s, true);
            state.ResumeTiming();
            bytes += ExportImageEncoder::pngData(finished)->size();
        }
        memory.stop();
        report(state, memory, bytes);
    }
}

template <typename Exporter>
void BM_Export(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        QTemporaryDir out;
        PeakMemory memory;
        // The empty ExportImages means that no finished renders are handed in. Building the assets
        // stays inside the timed part because images may be rendered then or later, when the
        // exporter asks for them.
        const std::vector<RenderedStepAsset> assets =
            buildExportAssets(f.document.steps, StepRenderCache::ExportImages{}, f.store);
        const ExportResult result = Exporter().exportTutorial(f.document, assets, out.path(),
                                                              {false, true, SocialTheme::warmEditorial});
        // Sampling ends before the output is measured, so the directory walk does not count
        // towards the peak.
        memory.stop();
        state.PauseTiming();
        const QString first = result.outputURLs.first();
        // For Markdown the first output is a file whose images lie beside it, so its whole folder
        // is measured. For the other formats the first output is measured as it is.
        report(state, memory,
               sizeOf(result.format == ExportFormat::markdown ? QFileInfo(first).path() : first));
        state.ResumeTiming();
    }
}

// One iteration is one run over all 100 images, done twice to show the spread.
// MeasureProcessCPUTime counts every thread of the process; without it the work of pool threads
// would be missing from the CPU figure.
BENCHMARK(BM_EncodeFinishedBaseline)
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_TEMPLATE(BM_Export, MarkdownExporter)
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_TEMPLATE(BM_Export, HTMLExporter)
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_TEMPLATE(BM_Export, PDFExporter)
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, since Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {
// How many cores this run really had: eight encodes of one finished image on
// eight pool threads, to read beside the exports' wall and CPU times.
void BM_EightEncodesInParallel(benchmark::State& state) {
    Fixture& f = fixture();
    // Rendered once before the loop, so just the encoding is timed.
    const QImage image = AnnotatedImageRenderer().renderWithRedactions(
        f.store->loadImage(f.document.steps[0].imageFileName), f.document.steps[0], true);
    // The eight entries share one pixel buffer through QImage's implicit sharing, so this adds no
    // large copies.
    std::vector<QImage> images(8, image);
    for (auto _ : state) {
        // CPU time divided by wall time gives the cores in use: 8 s of CPU in 2 s of wall time
        // means about four.
        QtConcurrent::blockingMap(images, [](const QImage& i) {
            benchmark::DoNotOptimize(ExportImageEncoder::pngData(i)->size());
        });
    }
}
// BENCHMARK registers during static initialisation, before main() begins, so this one runs with
// the others although it stands below main().
BENCHMARK(BM_EightEncodesInParallel)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
}  // namespace

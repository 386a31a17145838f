// The whole-document sensitive-text scan of the application state over 20
// dense 1600×1000 steps read from a project folder, beside 20 plain
// whole-image Tesseract calls and 20 direct scanner calls on the same images,
// all in one run (one iteration each: every figure is the total for the 20
// screenshots, wall and process CPU time).
//
//   BM_PlainTesseractCalls     one TessBaseAPI over each whole image (OpenMP serialized)
//   BM_DirectScannerCalls      TextScanner::detectSensitiveRegions, one image after the other,
//                              called from a worker while the main thread only runs its timer
//                              (its stall figures are the machine's own scheduling delays)
//   BM_WholeDocumentScan       AppState::scanAllStepsForSensitiveText, screenshots from disk
//
// Stall figures, from a 2 ms timer on the main thread: stall_max_ms is the
// longest gap between two ticks (wall time), stall_cpu_max_ms the most
// processor time the main thread itself used within one gap (its own work,
// without the time it waited for a core), stalls_over_50ms the gaps longer
// than 50 ms.
//
// The screenshots are made of the privacy tests' evaluation set: four of its
// windows per step, cut to fit, so every step is full of text.
#include "AppStateHarness.h"
#include "OcrEvaluationCorpus.h"
#include "Platform/Linux/LinuxServices.h"
#include "PrivacyEngine/TextScanner.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include <tesseract/baseapi.h>

#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

using namespace veltrana;

constexpr const char* kDataPath = "/usr/share/tesseract-ocr/5/tessdata";
constexpr int kSteps = 20;

const std::vector<QImage>& screenshots() {
    static const std::vector<QImage> all = [] {
        const std::vector<corpus::Screenshot> corpus = corpus::evaluationScreenshots();
        std::vector<QImage> images;
        for (int i = 0; i < kSteps; ++i) {
            QImage image(1600, 1000, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            const auto shot = [&](int k) -> const QImage& {
                return corpus[(i * 3 + k) % corpus.size()].image;
            };
            // Left column: two windows stacked; right column: two more, their left parts.
            p.drawImage(0, 0, shot(0));
            p.drawImage(0, shot(0).height(), shot(1));
            p.drawImage(1000, 0, shot(2));
            p.drawImage(1000, shot(2).height(), shot(3));
            p.end();
            images.push_back(image);
        }
        return images;
    }();
    return all;
}

// Watches the main thread's event loop while `loop` runs.
class StallMeter {
public:
    StallMeter() {
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setInterval(2);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        clock_.start();
        lastWall_ = 0;
        lastCpu_ = threadCpuNs();
        ticker_.start();
    }
    // Call after main-thread work done outside the event loop.
    void tick() {
        const qint64 wall = clock_.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        const double gap = double(wall - lastWall_) / 1e6;
        longest = std::max(longest, gap);
        longestCpu = std::max(longestCpu, double(cpu - lastCpu_) / 1e6);
        if (gap > 50) ++over50;
        lastWall_ = wall;
        lastCpu_ = cpu;
    }
    void stop() { ticker_.stop(); }
    void report(benchmark::State& state) const {
        state.counters["stall_max_ms"] = longest;
        state.counters["stall_cpu_max_ms"] = longestCpu;
        state.counters["stalls_over_50ms"] = over50;
    }

    double longest = 0, longestCpu = 0;
    int over50 = 0;

private:
    static qint64 threadCpuNs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    QTimer ticker_;
    QElapsedTimer clock_;
    qint64 lastWall_ = 0, lastCpu_ = 0;
};

TextScanner scanner() {
    return TextScanner(SensitivePatternMatcher(SensitiveDetectionConfig::standard()), LinuxServices::textRecognizer());
}

void BM_PlainTesseractCalls(benchmark::State& state) {
    using SetInt = void (*)(int);
    if (const auto set = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) set(0);
    tesseract::TessBaseAPI api;
    if (api.Init(kDataPath, "chi_sim+eng", tesseract::OEM_LSTM_ONLY) != 0) {
        state.SkipWithError("no language data");
        return;
    }
    std::vector<QImage> grays;
    for (const QImage& image : screenshots())
        grays.push_back(image.convertToFormat(QImage::Format_Grayscale8));
    for (auto _ : state) {
        for (const QImage& gray : grays) {
            api.SetImage(gray.constBits(), gray.width(), gray.height(), 1,
                         static_cast<int>(gray.bytesPerLine()));
            api.SetSourceResolution(144);
            std::unique_ptr<char[]> text(api.GetUTF8Text());
            benchmark::DoNotOptimize(text.get());
            api.Clear();
        }
    }
}

void BM_DirectScannerCalls(benchmark::State& state) {
    const TextScanner s = scanner();
    s.prewarm().waitForFinished();
    std::size_t regions = 0;
    StallMeter meter;
    for (auto _ : state) {
        QEventLoop loop;
        meter.start();
        std::thread worker([&] {
            for (const QImage& image : screenshots()) regions += s.detectSensitiveRegions(image).result().size();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        meter.stop();
    }
    state.counters["regions"] = static_cast<double>(regions);
    meter.report(state);
}

void BM_WholeDocumentScan(benchmark::State& state) {
    scanner().prewarm().waitForFinished();
    test::AppStateHarness h;
    TutorialDocument document = test::AppStateHarness::documentWithSteps(kSteps);
    for (TutorialStep& step : document.steps) {
        step.imagePixelWidth = 1600;
        step.imagePixelHeight = 1000;
    }
    h.loadDocument(document);
    const DocumentStore store = h.openProjectFolder();
    for (int i = 0; i < kSteps; ++i) store.writeImage(screenshots()[i], document.steps[i].imageFileName);

    std::size_t regions = 0;
    StallMeter meter;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&h.state(), &AppState::isBatchRedactingChanged, &loop, [&] {
            if (!h.state().isBatchRedacting()) loop.quit();
        });
        meter.start();
        h.state().scanAllStepsForSensitiveText();
        meter.tick();  // the call itself is main-thread time too
        loop.exec();
        meter.stop();
    }
    for (const TutorialStep& step : h.state().document().steps) regions += step.redactions.size();
    state.counters["regions"] = static_cast<double>(regions);
    meter.report(state);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    screenshots();
    const auto add = [](const char* name, void (*body)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, body)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1);
    };
    add("BM_PlainTesseractCalls", BM_PlainTesseractCalls);
    add("BM_DirectScannerCalls", BM_DirectScannerCalls);
    add("BM_WholeDocumentScan", BM_WholeDocumentScan);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

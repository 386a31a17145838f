// The text scanner over the rendered evaluation set of the privacy tests
// (30 UI-like screenshots: tables, forms, terminals, chat windows and
// developer-tools panes, 13-20 px, light and dark), beside one plain
// whole-image Tesseract call on the same images in the same run. Every
// figure is per screenshot, in wall time and process CPU time.
//
//   BM_PlainTesseractCall            the library's defaults (OpenMP as it sets it)
//   BM_PlainTesseractCallEnglishFirst  the same with English read first, as we do
//   BM_PlainTesseractCallSerialOpenMp  the defaults with OpenMP serialized
//   BM_ColdScanWithoutWarmUp         the first scan of a process, engines made on demand
//   BM_ColdScanAfterRecordingStart   the first scan after the warm-up a recording start triggers
//   BM_WarmScan                      the mean scan once everything is made
//   BM_WarmScanFirstShot             the cold scans' screenshot, scanned warm
#include "OcrEvaluationCorpus.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/TextScanner.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <tesseract/baseapi.h>

#include <dlfcn.h>

#include <memory>

namespace {

using namespace veltrana;

constexpr const char* kDataPath = "/usr/share/tesseract-ocr/5/tessdata";

const std::vector<corpus::Screenshot>& shots() {
    static const std::vector<corpus::Screenshot> all = corpus::evaluationScreenshots();
    return all;
}

int planted() {
    int count = 0;
    for (const auto& shot : shots()) count += static_cast<int>(shot.secrets.size());
    return count;
}

int countMatches(const QStringList& lines) {
    const SensitivePatternMatcher matcher(SensitiveDetectionConfig::standard());
    int count = 0;
    for (const QString& line : lines) count += static_cast<int>(matcher.findMatches(line).size());
    return count;
}

// Serializes every OpenMP region of the process (as the recogniser does for
// its own threads); Tesseract's fixed thread counts ignore omp_set_num_threads.
void serializeOpenMp() {
    using SetInt = void (*)(int);
    if (const auto set = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) set(0);
}

// One TessBaseAPI over each whole image with the library's defaults
// (automatic page segmentation). Runs first, before anything limits OpenMP.
void plainCall(benchmark::State& state, bool serialOpenMp, const char* languages) {
    if (serialOpenMp) serializeOpenMp();
    tesseract::TessBaseAPI api;
    if (api.Init(kDataPath, languages, tesseract::OEM_LSTM_ONLY) != 0) {
        state.SkipWithError("no language data");
        return;
    }
    std::vector<QImage> grays;
    for (const auto& shot : shots()) grays.push_back(shot.image.convertToFormat(QImage::Format_Grayscale8));
    int matches = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const QImage& gray = grays[next++ % grays.size()];
        api.SetImage(gray.constBits(), gray.width(), gray.height(), 1, static_cast<int>(gray.bytesPerLine()));
        api.SetSourceResolution(144);
        std::unique_ptr<char[]> text(api.GetUTF8Text());
        state.PauseTiming();
        matches += countMatches(QString::fromUtf8(text.get()).split(QLatin1Char('\n')));
        state.ResumeTiming();
        api.Clear();
    }
    state.counters["matches"] = matches;
    state.counters["planted"] = planted();
}

void BM_PlainTesseractCall(benchmark::State& state) {
    plainCall(state, false, "chi_sim+eng");
}
// The plain call with our order of languages (English read first).
void BM_PlainTesseractCallEnglishFirst(benchmark::State& state) {
    plainCall(state, false, "eng+chi_sim");
}
void BM_PlainTesseractCallSerialOpenMp(benchmark::State& state) {
    plainCall(state, true, "chi_sim+eng");
}

// The first scan of the process. The data folder is named with a trailing
// slash so that its engines are new ones, not the warmed-up engines the
// next benchmarks use.
void BM_ColdScanWithoutWarmUp(benchmark::State& state) {
    const TextScanner scanner(
        SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
        std::make_shared<TesseractTextRecognizer>(QString::fromLatin1(kDataPath) + "/"));
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.sensitiveRegions(shots().front().image, std::nullopt));
}

// A recording starts: the application asks for the warm-up; the first click
// comes once it is done (it takes well under the time a user needs to
// reach the first click), and its scan is timed.
void BM_ColdScanAfterRecordingStart(benchmark::State& state) {
    const TextScanner scanner(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                              TesseractTextRecognizer::shared());
    QElapsedTimer warmUp;
    for (auto _ : state) {
        state.PauseTiming();
        warmUp.start();
        scanner.prewarm().waitForFinished();
        state.counters["warmup_ms"] = static_cast<double>(warmUp.elapsed());
        state.ResumeTiming();
        benchmark::DoNotOptimize(scanner.sensitiveRegions(shots().front().image, std::nullopt));
    }
}

void BM_WarmScan(benchmark::State& state) {
    const TextScanner scanner(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                              TesseractTextRecognizer::shared());
    scanner.prewarm().waitForFinished();
    std::size_t next = 0, regions = 0;
    for (auto _ : state)
        regions += scanner.sensitiveRegions(shots()[next++ % shots().size()].image, std::nullopt).size();
    state.counters["regions"] = static_cast<double>(regions);
    state.counters["planted"] = planted();
    state.counters["threads"] = TesseractTextRecognizer::workerCount();
}

// The screenshot the cold scans read, scanned once everything is made: the
// like-for-like figure to hold the cold first scan against.
void BM_WarmScanFirstShot(benchmark::State& state) {
    const TextScanner scanner(SensitivePatternMatcher(SensitiveDetectionConfig::standard()),
                              TesseractTextRecognizer::shared());
    scanner.prewarm().waitForFinished();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.sensitiveRegions(shots().front().image, std::nullopt));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Registered here: drawing the screenshots needs the application.
    const auto shotCount = static_cast<benchmark::IterationCount>(shots().size());
    const auto add = [](const char* name, void (*body)(benchmark::State&),
                        benchmark::IterationCount iterations) {
        benchmark::RegisterBenchmark(name, body)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(iterations);
    };
    add("BM_PlainTesseractCall", BM_PlainTesseractCall, shotCount);
    add("BM_PlainTesseractCallEnglishFirst", BM_PlainTesseractCallEnglishFirst, shotCount);
    add("BM_PlainTesseractCallSerialOpenMp", BM_PlainTesseractCallSerialOpenMp, shotCount);
    add("BM_ColdScanWithoutWarmUp", BM_ColdScanWithoutWarmUp, 1);
    add("BM_ColdScanAfterRecordingStart", BM_ColdScanAfterRecordingStart, 1);
    add("BM_WarmScan", BM_WarmScan, shotCount);
    add("BM_WarmScanFirstShot", BM_WarmScanFirstShot, 10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

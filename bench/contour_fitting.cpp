// Whole-document contour fitting over 20 screenshots of 2880×1800 read from a
// project folder (half of them need the text stage), beside its parts in the
// same run: 20 plain image loads and 20 direct detections.
//
//   bench_contour_fitting --benchmark_repetitions=3
#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "Models/DocumentStore.h"
#include "Models/ProjectLibrary.h"
#include "Platform/Application/FakeApplicationShell.h"
#include "Platform/Clipboard/FakeClipboard.h"
#include "Platform/LanguageModel/LanguageModel.h"
#include "Platform/Linux/LinuxServices.h"
#include "Platform/Settings/InMemorySettingsStore.h"
#include "RenderEngine/SmartButtonContourDetector.h"
#include "BenchMain.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace veltrana {
namespace {

// Compares a contour run through the application state with the loading and detecting it is made
// of. One shared Project draws the screenshots, writes them to a temporary folder and keeps the
// document with their click points. BM_LoadImages reads the files, BM_DetectDirect runs the
// detector on images already in memory, and BM_ContourRun lets an AppState do the whole batch
// while the event loop runs. The project is only read by them, so their order does not matter.
constexpr int kSteps = 20;
constexpr int kWidth = 2880;
constexpr int kHeight = 1800;

// Even steps: a filled button (the pixel stage finds it). Odd steps: a plain
// text link (only the text stage finds it).
QImage screenshot(int i, NormalizedPoint& click) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(248, 248, 248));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Some surroundings, so the pictures are not trivially flat.
    p.fillRect(QRect(0, 0, kWidth, 90), QColor(232, 232, 236));
    p.fillRect(QRect(0, 90, 420, kHeight - 90), QColor(240, 240, 243));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // The column repeats every 5 steps and the row every 4, so all 20 steps get a different place.
    // For i = 7 the area starts at (1500, 1180), clear of the header and the sidebar.
    const QRect area(900 + (i % 5) * 300, 400 + (i % 4) * 260, 420, 96);
    if (i % 2 == 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(area), 14, 14);
        p.fillPath(path, QColor(10, 110, 240));
        font.setPixelSize(40);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("Continue %1").arg(i));
    } else {
        font.setPixelSize(44);
        p.setFont(font);
        p.setPen(QColor(20, 20, 20));
        p.drawText(area, Qt::AlignCenter, QStringLiteral("Open Settings %1").arg(i));
    }
    // The click is the centre of the area as a fraction of the image: for i = 7, (1710, 1228)
    // becomes about (0.594, 0.682).
    click = {(area.x() + area.width() / 2.0) / kWidth, (area.y() + area.height() / 2.0) / kHeight};
    return image;
}

// A project folder holding the 20 screenshots and a document naming them.
struct Project {
    // The library's path comes from dir, which therefore has to stay declared before library.
    Project() : library(dir.filePath(QStringLiteral("Projects"))) {
        document.id = QUuid::createUuid();
        document.title = QStringLiteral("Contour bench");
        store = DocumentStore(document.id, library.rootURL());
        for (int i = 0; i < kSteps; ++i) {
            TutorialStep step;
            step.id = QUuid::createUuid();
            // The stored index counts from 1 while screenshot gets i from 0, so the filled buttons
            // are on the steps with odd indices.
            step.index = i + 1;
            step.title = QStringLiteral("Step %1").arg(i + 1);
            step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
            step.imagePixelWidth = kWidth;
            step.imagePixelHeight = kHeight;
            NormalizedPoint click;
            // This call also fills click, so it must come before the click point is stored.
            store->writeImage(screenshot(i, click), step.imageFileName);
            step.clickPoint = click;
            document.steps.push_back(std::move(step));
        }
    }

    // Deletes the folder with its images when the project is destroyed, after the members declared
    // below it.
    QTemporaryDir dir;
    ProjectLibrary library;
    TutorialDocument document;
    // Optional because it is built in the constructor's body, once the document has its id.
    std::optional<DocumentStore> store;
};

// Built on the first call and then shared by all benchmarks and repetitions, so the images are
// drawn and written once. That call needs a running application, since drawing the text uses
// fonts; the benchmarks make it before their timed loops.
Project& project() {
    static Project shared;
    return shared;
}

// The same in-memory settings object serves as the standard settings and as the constructor's
// settings argument. The language model is explicitly a null pointer.
std::unique_ptr<AppState> makeState() {
    auto settings = std::make_shared<InMemorySettingsStore>();
    AppState::Services services;
    services.shell = std::make_shared<FakeApplicationShell>();
    services.clipboard = std::make_shared<FakeClipboard>();
    services.standardSettings = settings;
    services.languageModel = std::shared_ptr<LanguageModel>();
    return std::make_unique<AppState>(project().library, nullptr, false, false, false, false, settings, false,
                                      std::move(services));
}

void BM_LoadImages(benchmark::State& state) {
    const Project& p = project();
    for (auto _ : state) {
        for (const TutorialStep& step : p.document.steps)
            benchmark::DoNotOptimize(p.store->loadImage(step.imageFileName));
    }
}

void BM_DetectDirect(benchmark::State& state) {
    const Project& p = project();
    std::vector<QImage> images;
    for (const TutorialStep& step : p.document.steps)
        images.push_back(p.store->loadImage(step.imageFileName));
    // The images are loaded before the loop, so file reading and decoding stay out of this time.
    // images[i] belongs to steps[i], and the loop below relies on that order.
    const SmartButtonContourDetector detector(LinuxServices::textRecognizer());
    int found = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the hits of the last pass, at most 20, and not
        // a sum over iterations. Calling result() waits for each detection before the next one
        // starts.
        found = 0;
        for (std::size_t i = 0; i < images.size(); ++i)
            found +=
                detector.detectWithTextFallback(images[i], *p.document.steps[i].clickPoint).result() ? 1 : 0;
    }
    state.counters["found"] = found;
}

void BM_ContourRun(benchmark::State& state) {
    const Project& p = project();
    auto app = makeState();
    int fitted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The open project as just opened: nothing in memory yet.
        app->setDocumentStore(p.store);
        // The shared document is const and has no fitted contours, so each iteration starts
        // without the results of the one before.
        app->setDocument(p.document);
        app->renderCache().resetRenderCache();
        state.ResumeTiming();
        // Starts the batch; the loop below then sleeps until events arrive and ends once
        // isBatchRedacting, which also covers this contour run, turns false.
        app->detectContoursInAllSteps();
        while (app->isBatchRedacting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        fitted = 0;
        for (const TutorialStep& step : app->document().steps)
            fitted += step.annotation.detectedElementRect ? 1 : 0;
        // The timer has to be running again when the iteration ends, because the library stops it
        // itself after the last one.
        state.ResumeTiming();
    }
    state.counters["fitted"] = fitted;
}

// Wall time is used because the main thread spends part of the detection cases waiting, and its
// own CPU time would miss work done on other threads.
BENCHMARK(BM_LoadImages)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetectDirect)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrana

// Fonts and images need a QGuiApplication; no widgets are created here.
int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QGuiApplication>(argc, argv);
}

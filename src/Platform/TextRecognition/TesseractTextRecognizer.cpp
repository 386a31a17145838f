/*
 * Turns an image into recognised text lines by passing it through page preparation, layout
 * analysis, parallel reading of the areas and line assembly, then maps the boxes back to the
 * caller's image. All stages after preparation work in the coordinates of the bordered grey page.
 * Warming up is separate and optional: it makes the engines ahead of time, and its record of
 * started warm-ups is shared by all instances.
 */
#include "Platform/TextRecognition/TesseractTextRecognizer.h"

#include "Platform/TextRecognition/OcrPageImage.h"
#include "Platform/TextRecognition/RecognitionThreads.h"
#include "Platform/TextRecognition/TesseractAreaReader.h"
#include "Platform/TextRecognition/TesseractEngine.h"
#include "Platform/TextRecognition/TesseractPageLayout.h"
#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QFutureInterface>

#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace veltrana {

namespace {

constexpr const char *kSystemDataPath = "/usr/share/tesseract-ocr/5/tessdata";

// A variable that is set but empty counts as unset.
QString defaultDataPath() {
  const QByteArray prefix = qgetenv("TESSDATA_PREFIX");
  return prefix.isEmpty() ? QString::fromLatin1(kSystemDataPath)
                          : QString::fromLocal8Bit(prefix);
}

} // namespace

// A negative thread count becomes 0, which means all threads.
TesseractTextRecognizer::TesseractTextRecognizer(QString dataPath, int threads)
    : dataPath_(dataPath.isEmpty() ? defaultDataPath() : std::move(dataPath)),
      threads_(std::max(0, threads)) {}

std::shared_ptr<const TextRecognizer> TesseractTextRecognizer::shared() {
  static const std::shared_ptr<const TextRecognizer> instance =
      std::make_shared<TesseractTextRecognizer>();
  return instance;
}

// Later calls for the same folder get the first call's future, finished or not. The lock is held
// until every job is queued, so two callers cannot both start one.
QFuture<void> TesseractTextRecognizer::prewarm() const {
  // One warm-up per data folder for the life of the process.
  static std::mutex mutex;
  static std::map<std::string, QFuture<void>> started;
  const std::string dataPath = dataPath_.toStdString();
  const std::lock_guard lock(mutex);
  if (const auto found = started.find(dataPath); found != started.end())
    return found->second;

  // Shared by the jobs, so the latch and counters outlive this call, which returns without
  // waiting.
  struct WarmUp {
    explicit WarmUp(int threads) : together(threads), remaining(threads) {}
    std::latch together;
    std::atomic<int> remaining;
    QFutureInterface<void> done;
  };
  // Uses the pool's full size, not threads_: the latch opens only once this many jobs are running
  // at the same time.
  const int threads = workerCount();
  auto warmUp = std::make_shared<WarmUp>(threads);
  warmUp->done.reportStarted();
  QFuture<void> future = warmUp->done.future();
  started.emplace(dataPath, future);
  for (int i = 0; i < threads; ++i) {
    RecognitionThreads::start([warmUp, dataPath]() {
      try {
        TesseractEngine::exercise(TesseractEngine::forThisThread(dataPath));
      } catch (const TextRecognitionError &) {
        // No engine: recognition reports it when it is asked for.
      }
      // Each job holds its thread until all have one, so every thread
      // of the pool makes its engine.
      warmUp->together.arrive_and_wait();
      // fetch_sub returns the value before the subtraction, so only the last job sees 1 and
      // finishes the future.
      if (warmUp->remaining.fetch_sub(1) == 1)
        warmUp->done.reportFinished();
    });
  }
  return future;
}

int TesseractTextRecognizer::workerCount() {
  return RecognitionThreads::count();
}

std::vector<RecognizedTextLine>
TesseractTextRecognizer::recognize(const QImage &image,
                                   RecognitionLevel level) const {
  if (image.isNull() || image.width() < 1 || image.height() < 1)
    throw TextRecognitionError(TextRecognitionError::Kind::invalidImage,
                               "The image is empty");
  const QImage gray = OcrPageImage::prepared(image);
  if (gray.isNull())
    throw TextRecognitionError(TextRecognitionError::Kind::invalidImage,
                               "The image could not be converted");
  const std::string dataPath = dataPath_.toStdString();
  const std::vector<TextArea> areas =
      TesseractPageLayout::textAreas(image, gray, dataPath, threads_);
  const std::vector<TesseractAreaReader::Result> results =
      TesseractAreaReader::readAll(gray, areas, level, dataPath, threads_);

  const QSize imageSize = image.size();
  std::vector<RecognizedTextLine> lines;
  for (const TesseractAreaReader::Result &result : results) {
    // One failed area fails the whole recognition; lines already gathered are dropped.
    if (!result.error.empty())
      throw TextRecognitionError(TextRecognitionError::Kind::recognitionFailed,
                                 result.error);
    for (const std::vector<OcrWord> &engineLine : result.engineLines) {
      // One engine line can yield several lines, as wide column gaps split it.
      for (AssembledLine &line : assembleLines(engineLine, gray)) {
        // Back from the bordered image to the caller's pixels.
        line.box.translate(-OcrPageImage::kBorder, -OcrPageImage::kBorder);
        // Entries without a box stand for inserted spaces.
        for (auto &box : line.positionBoxes)
          if (box)
            box->translate(-OcrPageImage::kBorder, -OcrPageImage::kBorder);
        // Needs the translated boxes, since imageSize has no border. Pads by 1 pixel, then scales
        // with y measured from the bottom: in a 100x50 image, a 30x10 box at (10, 20) becomes x
        // 0.09, y 0.38, width 0.32, height 0.24.
        lines.push_back(toRecognizedLine(line, imageSize, 1));
      }
    }
  }
  return lines;
}

} // namespace veltrana

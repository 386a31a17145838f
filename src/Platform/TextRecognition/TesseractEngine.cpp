#include "Platform/TextRecognition/TesseractEngine.h"

#include "Platform/TextRecognition/TextRecognizer.h"

#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>

#include <dlfcn.h>

#include <atomic>
#include <memory>
#include <vector>

namespace veltrana {

namespace {

// English first: the engine reads a line with the first language and tries
// the next only when that reading is poor. Secrets, keys and addresses are
// Latin text, so most lines are done after one reading; a Chinese line costs
// the English reading on top.
constexpr const char *kLanguages = "eng+chi_sim";

// libtesseract runs its LSTM under OpenMP with thread counts fixed in its own
// code; with our parallel lines that only burns CPU (several times the CPU
// for the same wall time). Those fixed counts ignore omp_set_num_threads, but
// no parallel region starts more threads once the number of active levels is
// 0, which the OpenMP runtime keeps for the whole process. Looked up at run
// time so we need not link the OpenMP runtime ourselves.
void limitOpenMpToOneThread() {
  using SetInt = void (*)(int);
  static const auto setMaxActiveLevels = reinterpret_cast<SetInt>(
      dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
  static const auto setThreads =
      reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (setMaxActiveLevels)
    setMaxActiveLevels(0);
  if (setThreads)
    setThreads(1);
}

struct ThreadEngine {
  std::unique_ptr<tesseract::TessBaseAPI> api;
  std::string dataPath;
};

// Set when the program ends: no engine is made any more.
std::atomic<bool> programEnding{false};

} // namespace

tesseract::TessBaseAPI &
TesseractEngine::forThisThread(const std::string &dataPath) {
  thread_local ThreadEngine engine;
  if (engine.api && engine.dataPath == dataPath)
    return *engine.api;
  engine.api.reset();
  if (programEnding.load())
    throw TextRecognitionError(TextRecognitionError::Kind::engineUnavailable,
                               "The program is ending");
  limitOpenMpToOneThread();
  auto api = std::make_unique<tesseract::TessBaseAPI>();
  std::vector<std::string> names = {"load_system_dawg",  "load_freq_dawg",
                                    "load_punc_dawg",    "load_number_dawg",
                                    "load_unambig_dawg", "load_bigram_dawg",
                                    "debug_file"};
  std::vector<std::string> values = {"0", "0", "0", "0", "0", "0", "/dev/null"};
  if (api->Init(dataPath.c_str(), kLanguages, tesseract::OEM_LSTM_ONLY, nullptr,
                0, &names, &values, false) != 0) {
    throw TextRecognitionError(
        TextRecognitionError::Kind::engineUnavailable,
        "The text-recognition engine could not load its language data (" +
            std::string(kLanguages) + ") from " + dataPath);
  }
  engine.api = std::move(api);
  engine.dataPath = dataPath;
  return *engine.api;
}

void TesseractEngine::stopMakingEngines() { programEnding.store(true); }

void TesseractEngine::setImage(tesseract::TessBaseAPI &api, const QImage &gray,
                               int resolution) {
  api.SetImage(gray.constBits(), gray.width(), gray.height(), 1,
               static_cast<int>(gray.bytesPerLine()));
  api.SetSourceResolution(resolution);
}

// What the engine sets up on its first use: both languages' networks (the
// blocks below read poorly as English) and the scratch memory of a long line.
void TesseractEngine::exercise(tesseract::TessBaseAPI &api) {
  QImage page(900, 120, QImage::Format_Grayscale8);
  page.fill(255);
  for (int lineTop : {20, 70}) {
    for (int i = 0; i < 44; ++i) {
      const int x = 12 + i * 19;
      for (int y = lineTop; y < lineTop + 20; ++y) {
        uchar *row = page.scanLine(y);
        for (int dx = 0; dx < 3 + (i * 5) % 9; ++dx)
          row[x + dx] = 0;
        if (y == lineTop + (i * 7) % 20)
          for (int dx = 0; dx < 14; ++dx)
            row[x + dx] = 0;
      }
    }
  }
  api.SetPageSegMode(tesseract::PSM_AUTO);
  setImage(api, page, kBaseResolution);
  delete api.AnalyseLayout();
  api.Clear();
  const QImage line = page.copy(0, 10, page.width(), 40);
  api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  setImage(api, line, kBaseResolution);
  api.Recognize(nullptr);
  api.Clear();
}

} // namespace veltrana

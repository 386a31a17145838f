#pragma once

#include <QImage>

#include <string>

namespace tesseract {
class TessBaseAPI;
}

namespace veltrana {

// The Tesseract engines of the recognition threads: one per thread and data
// folder, made on first use (about half a second) and kept for the life of
// the thread, reading Simplified Chinese and English with the LSTM engine
// only and dictionaries off.
class TesseractEngine {
public:
  // Screenshots carry no resolution; this one makes the engine's size
  // heuristics fit interface text at 1×.
  static constexpr int kBaseResolution = 144;

  // This thread's engine for `dataPath`, made on first use. Throws
  // TextRecognitionError when it cannot be made (no language data, or the
  // program is ending).
  static tesseract::TessBaseAPI &forThisThread(const std::string &dataPath);

  // From now on no engine is made any more: the program is ending.
  static void stopMakingEngines();

  // Hands the engine an 8-bit grey image at `resolution` dots per inch.
  static void setImage(tesseract::TessBaseAPI &api, const QImage &gray,
                       int resolution);

  // Runs a page analysis and reads a made-up line, so that what the engine
  // sets up on its first use is done before the first real reading.
  static void exercise(tesseract::TessBaseAPI &api);
};

} // namespace veltrana

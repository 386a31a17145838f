#pragma once

#include "Platform/TextRecognition/TextArea.h"
#include "Platform/TextRecognition/TextLineAssembler.h"
#include "Platform/TextRecognition/TextRecognizer.h"

#include <QImage>

#include <string>
#include <vector>

namespace veltrana {

// Reads the text areas of a page with Tesseract, in parallel on the
// recognition threads: each line or block from its own crop, scaled for the
// level (at the accurate level every line is scaled up so that small
// interface text reaches the height the engine reads best), and a long line
// in pieces cut at its widest blank gaps, joined again afterwards.
class TesseractAreaReader {
public:
  // What the engine read in one area: its lines of words, in the page's
  // pixels, or the error that stopped it.
  struct Result {
    std::vector<std::vector<OcrWord>> engineLines;
    std::string error;
  };

  // One result per area of `areas`, read from the prepared page `gray` on
  // at most `threads` recognition threads (0: all).
  static std::vector<Result> readAll(const QImage &gray,
                                     const std::vector<TextArea> &areas,
                                     RecognitionLevel level,
                                     const std::string &dataPath, int threads);

private:
  struct Piece;

  static double readingScale(const TextArea &area, RecognitionLevel level);
  static double readingCost(const TextArea &area, RecognitionLevel level);
  static std::vector<Piece> readingPieces(const QImage &gray,
                                          const std::vector<TextArea> &lines);
  static Result read(const QImage &gray, const TextArea &area,
                     RecognitionLevel level, const std::string &dataPath);
};

} // namespace veltrana

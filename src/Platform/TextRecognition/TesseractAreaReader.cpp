#include "Platform/TextRecognition/TesseractAreaReader.h"

#include "Platform/TextRecognition/RecognitionThreads.h"
#include "Platform/TextRecognition/TesseractEngine.h"
#include "Platform/TextRecognition/TextAreaCrop.h"

#include <tesseract/baseapi.h>
#include <tesseract/publictypes.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>

namespace veltrana {

namespace {

// At the accurate level lines are scaled so their box is about this tall.
constexpr double kAccurateLineHeight = 40.0;
constexpr double kMaxUpscale = 2.0;

} // namespace

// The engine reads a line in one pass that no thread can share, so one long
// line (a terminal command, a wide table row) would keep the others waiting.
// Such a line is read in pieces cut at its widest blank gaps, where a space
// or a column gap stands, and the pieces' words are joined again before the
// line is assembled. Where a line is cut depends on its pixels alone, never
// on how many threads read it: the same image always reads the same.
struct TesseractAreaReader::Piece {
  TextArea area;
  std::size_t line = 0;
};

// The scale a text area is read at. At the accurate level lines are scaled
// to a readable height; a block's text size is not known, so it is read at
// the largest scale.
double TesseractAreaReader::readingScale(const TextArea &area,
                                         RecognitionLevel level) {
  if (level == RecognitionLevel::fast)
    return 1.0;
  return area.isLine
             ? std::clamp(kAccurateLineHeight / std::max(1, area.box.height()),
                          1.0, kMaxUpscale)
             : kMaxUpscale;
}

double TesseractAreaReader::readingCost(const TextArea &area,
                                        RecognitionLevel level) {
  return area.box.width() * readingScale(area, level) *
         (area.isLine ? 1.0 : std::max(1.0, area.box.height() / 30.0));
}

// Reads one layout line or block, scaled for the level.
TesseractAreaReader::Result
TesseractAreaReader::read(const QImage &gray, const TextArea &area,
                          RecognitionLevel level, const std::string &dataPath) {
  Result result;
  TextAreaCrop prepared =
      TextAreaCrop::of(gray, area, level == RecognitionLevel::verbatim);
  QImage &piece = prepared.image;
  const QRect &crop = prepared.crop;
  const double scale = readingScale(area, level);
  if (scale > 1.0) {
    piece = piece.scaled(qRound(piece.width() * scale),
                         qRound(piece.height() * scale), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    if (piece.isNull()) {
      result.error = "Not enough memory to scale a text line";
      return result;
    }
  }
  const double sx = static_cast<double>(piece.width()) / crop.width();
  const double sy = static_cast<double>(piece.height()) / crop.height();

  tesseract::TessBaseAPI &api = TesseractEngine::forThisThread(dataPath);
  api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  TesseractEngine::setImage(api, piece,
                            qRound(TesseractEngine::kBaseResolution * scale));
  if (api.Recognize(nullptr) != 0) {
    api.Clear();
    result.error = "The text-recognition engine failed on the image";
    return result;
  }
  const auto toImage = [&](int left, int top, int right, int bottom) {
    const int x0 = crop.left() + static_cast<int>(std::floor(left / sx));
    const int y0 = crop.top() + static_cast<int>(std::floor(top / sy));
    const int x1 = crop.left() + static_cast<int>(std::ceil(right / sx));
    const int y1 = crop.top() + static_cast<int>(std::ceil(bottom / sy));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
  };
  {
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it && !it->Empty(tesseract::RIL_WORD)) {
      do {
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) ||
            result.engineLines.empty())
          result.engineLines.emplace_back();
        OcrWord word;
        int l = 0, t = 0, r = 0, b = 0;
        it->BoundingBox(tesseract::RIL_WORD, &l, &t, &r, &b);
        word.box = toImage(l, t, r, b);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (it->Baseline(tesseract::RIL_WORD, &x1, &y1, &x2, &y2))
          word.baseline = crop.top() +
                          static_cast<int>(std::lround((y1 + y2) / (2.0 * sy)));
        do {
          std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
          OcrGlyph glyph;
          if (text)
            glyph.text = QString::fromUtf8(text.get());
          if (it->BoundingBox(tesseract::RIL_SYMBOL, &l, &t, &r, &b))
            glyph.box = toImage(l, t, r, b);
          word.glyphs.push_back(std::move(glyph));
          if (it->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL))
            break;
        } while (it->Next(tesseract::RIL_SYMBOL));
        result.engineLines.back().push_back(std::move(word));
      } while (it->Next(tesseract::RIL_WORD));
    }
  }
  api.Clear();
  return result;
}

std::vector<TesseractAreaReader::Piece>
TesseractAreaReader::readingPieces(const QImage &gray,
                                   const std::vector<TextArea> &lines) {
  // Pieces narrower than this many line heights lose too much of the
  // context the engine reads a word in; lines wider than the longest
  // piece are cut.
  constexpr double kMinimumPieceHeights = 12.0;
  constexpr double kLongestPieceHeights = 24.0;
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextArea &area = lines[i];
    const QRect &box = area.box;
    const int height = std::max(1, box.height());
    const int count = area.isLine
                          ? static_cast<int>(std::ceil(
                                box.width() / (kLongestPieceHeights * height)))
                          : 1;
    const int minimumWidth = static_cast<int>(kMinimumPieceHeights * height);
    if (count < 2 || box.width() < 2 * minimumWidth) {
      pieces.push_back({area, i});
      continue;
    }
    const InkColumns ink(gray, box);
    // A cut needs a blank gap at least half a line high: wider than the
    // gaps between the glyphs of a token in any font we meet.
    const int minimumGap = std::max(4, height / 2);
    int start = box.left();
    for (int k = 1; k < count; ++k) {
      const int ideal =
          box.left() +
          static_cast<int>(static_cast<double>(box.width()) * k / count);
      const int reach = box.width() / (3 * count);
      int bestCut = -1, bestGap = 0, bestDistance = 0;
      for (int x = std::max(start + minimumWidth, ideal - reach), run = 0;
           x <=
           std::min(box.right() - minimumWidth, ideal + reach + minimumGap);
           ++x) {
        if (ink.isValid() && ink.inkAt(x) < 0.1) {
          ++run;
          continue;
        }
        if (run >= minimumGap) {
          const int cut = x - (run + 1) / 2;
          const int distance = std::abs(cut - ideal);
          if (run > bestGap || (run == bestGap && distance < bestDistance)) {
            bestCut = cut;
            bestGap = run;
            bestDistance = distance;
          }
        }
        run = 0;
      }
      if (bestCut < 0)
        continue;
      pieces.push_back(
          {{QRect(QPoint(start, box.top()), QPoint(bestCut, box.bottom())),
            true,
            {}},
           i});
      start = bestCut + 1;
    }
    pieces.push_back(
        {{QRect(QPoint(start, box.top()), box.bottomRight()), true, {}}, i});
  }
  return pieces;
}

std::vector<TesseractAreaReader::Result> TesseractAreaReader::readAll(
    const QImage &gray, const std::vector<TextArea> &areas,
    RecognitionLevel level, const std::string &dataPath, int threads) {
  const auto readLine = [&gray, level, dataPath](const TextArea &box) {
    try {
      return read(gray, box, level, dataPath);
    } catch (const TextRecognitionError &error) {
      return Result{{}, error.what()};
    }
  };
  const std::vector<Piece> pieces = readingPieces(gray, areas);
  std::vector<Result> pieceResults(pieces.size());
  // Widest pieces first, so the last ones to finish are short.
  std::vector<std::size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) {
                     return readingCost(pieces[a].area, level) >
                            readingCost(pieces[b].area, level);
                   });
  std::vector<std::function<void()>> jobs;
  jobs.reserve(order.size());
  for (std::size_t index : order)
    jobs.emplace_back([&pieceResults, &readLine, &pieces, index]() {
      pieceResults[index] = readLine(pieces[index].area);
    });
  RecognitionThreads::runAll(jobs, threads);

  // The pieces of a line back together: one engine line of all their
  // words, left to right, when each piece read as one line.
  std::vector<Result> results(areas.size());
  for (std::size_t p = 0; p < pieces.size();) {
    std::size_t end = p + 1;
    while (end < pieces.size() && pieces[end].line == pieces[p].line)
      ++end;
    Result &joined = results[pieces[p].line];
    bool oneLineEach = true;
    for (std::size_t k = p; k < end; ++k)
      oneLineEach = oneLineEach && pieceResults[k].engineLines.size() <= 1;
    for (std::size_t k = p; k < end; ++k) {
      Result &piece = pieceResults[k];
      if (!piece.error.empty() && joined.error.empty())
        joined.error = piece.error;
      for (auto &engineLine : piece.engineLines) {
        if (oneLineEach && !joined.engineLines.empty())
          joined.engineLines.front().insert(
              joined.engineLines.front().end(),
              std::make_move_iterator(engineLine.begin()),
              std::make_move_iterator(engineLine.end()));
        else
          joined.engineLines.push_back(std::move(engineLine));
      }
    }
    p = end;
  }
  return results;
}

} // namespace veltrana

#include "Platform/TextRecognition/TesseractPageLayout.h"

#include "Platform/TextRecognition/OcrPageImage.h"
#include "Platform/TextRecognition/RecognitionThreads.h"
#include "Platform/TextRecognition/TesseractEngine.h"
#include "Platform/TextRecognition/TextAreaCrop.h"
#include "Platform/TextRecognition/TextLineAssembler.h"
#include "Platform/TextRecognition/TextRecognizer.h"

#include <tesseract/baseapi.h>
#include <tesseract/pageiterator.h>
#include <tesseract/publictypes.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace veltrana {

namespace {

bool mayHoldText(tesseract::PolyBlockType type) {
  return type != tesseract::PT_HORZ_LINE && type != tesseract::PT_VERT_LINE &&
         type != tesseract::PT_NOISE;
}

} // namespace

// The text areas of the page, in the engine's reading order.
// localThreshold: binarise by each neighbourhood's own statistics (Sauvola)
// instead of one threshold for the page, so text on a coloured bubble or
// panel is told from that bubble and not from the page around it.
std::vector<TextArea> TesseractPageLayout::analyse(const QImage &gray,
                                                   const std::string &dataPath,
                                                   bool localThreshold) {
  tesseract::TessBaseAPI &api = TesseractEngine::forThisThread(dataPath);
  api.SetPageSegMode(tesseract::PSM_AUTO);
  api.SetVariable("thresholding_method", localThreshold ? "2" : "0");
  // A neighbourhood about as tall as a small bubble (in inches at 144 dpi).
  api.SetVariable("thresholding_window_size", localThreshold ? "0.1" : "0.33");
  TesseractEngine::setImage(api, gray, TesseractEngine::kBaseResolution);
  std::vector<TextArea> lines;
  {
    std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    if (it) {
      do {
        const tesseract::PolyBlockType type = it->BlockType();
        if (!mayHoldText(type))
          continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right,
                            &bottom) &&
            right > left && bottom > top)
          lines.push_back(
              {QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
               PTIsTextType(type),
               {}});
      } while (it->Next(tesseract::RIL_TEXTLINE));
    }
  }
  api.Clear();
  api.SetVariable("thresholding_method", "0");
  return lines;
}

// Joins the pieces of one line that the analysis cut apart (a line on a
// coloured bubble is often cut in pieces): boxes of about one height on one
// row, with a gap narrower than a line's height between them, or a wider
// gap the text runs on through (the analysis can leave out a few glyphs
// between the pieces).
std::vector<TextArea>
TesseractPageLayout::joinedPieces(std::vector<TextArea> lines,
                                  const QImage &gray) {
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < lines.size() && !joined; ++i) {
      for (std::size_t k = 0; k < lines.size() && !joined; ++k) {
        if (i == k || !(lines[i].isLine || lines[k].isLine))
          continue;
        const QRect &a = lines[i].box;
        const QRect &b = lines[k].box;
        if (b.left() < a.left())
          continue;
        const int height = std::min(a.height(), b.height());
        const int overlap =
            std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
        const int gap = b.left() - a.right() - 1;
        const int tallest = std::max(a.height(), b.height());
        if (overlap < 0.6 * height || 2 * tallest > 3 * height)
          continue;
        const auto textRunsOn = [&]() {
          const QRect between(
              QPoint(a.right() + 1, std::max(a.top(), b.top())),
              QPoint(b.left() - 1, std::min(a.bottom(), b.bottom())));
          const InkColumns ink(gray, between);
          return ink.isValid() &&
                 ink.widestGap(between.left(), between.right()) < 0.5 * tallest;
        };
        if (gap < tallest || (gap < 4 * tallest && textRunsOn())) {
          lines[i].box = a.united(b);
          lines[i].isLine = true;
          lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
          joined = true;
        }
      }
    }
  }
  return lines;
}

// The lines of both analyses, without the second's lines that mostly repeat
// one of the first's, in reading order (top to bottom, then left to right).
std::vector<TextArea>
TesseractPageLayout::mergedLines(std::vector<TextArea> lines,
                                 const std::vector<TextArea> &more) {
  const auto area = [](const QRect &r) {
    return static_cast<qint64>(r.width()) * r.height();
  };
  for (const TextArea &candidate : more) {
    // A whole line where the first analyses only found pieces of it
    // replaces the pieces.
    std::vector<std::size_t> pieces;
    bool onlyPieces = candidate.isLine;
    for (std::size_t i = 0; i < lines.size() && onlyPieces; ++i) {
      const QRect common = lines[i].box.intersected(candidate.box);
      if (common.isEmpty())
        continue;
      if (5 * area(common) >= 4 * area(lines[i].box) &&
          lines[i].box.width() < candidate.box.width())
        pieces.push_back(i);
      else
        onlyPieces = false;
    }
    if (onlyPieces && pieces.size() >= 2) {
      for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*it));
      lines.push_back(candidate);
      continue;
    }
    const bool repeated =
        std::any_of(lines.begin(), lines.end(), [&](const TextArea &line) {
          const QRect common = line.box.intersected(candidate.box);
          return !common.isEmpty() &&
                 2 * area(common) >
                     std::min(area(line.box), area(candidate.box));
        });
    if (!repeated)
      lines.push_back(candidate);
  }
  // Rows: by the middle of each box, a box joining the row whose first box
  // spans its middle; then left to right within a row.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TextArea &a, const TextArea &b) {
                     return a.box.center().y() < b.box.center().y();
                   });
  std::vector<TextArea> ordered;
  ordered.reserve(lines.size());
  std::size_t rowStart = 0;
  while (rowStart < lines.size()) {
    const QRect &first = lines[rowStart].box;
    std::size_t rowEnd = rowStart + 1;
    while (rowEnd < lines.size() &&
           lines[rowEnd].box.center().y() <= first.bottom())
      ++rowEnd;
    std::stable_sort(lines.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     lines.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                     [](const TextArea &a, const TextArea &b) {
                       return a.box.left() < b.box.left();
                     });
    ordered.insert(ordered.end(),
                   lines.begin() + static_cast<std::ptrdiff_t>(rowStart),
                   lines.begin() + static_cast<std::ptrdiff_t>(rowEnd));
    rowStart = rowEnd;
  }
  return ordered;
}

// The text lines the engine finds inside a block, in the page's pixels, or
// none. Read one by one, a block's lines are read at their own scale and on
// several threads at once, where the block read whole at the largest scale
// keeps one thread busy for all of them.
std::vector<TextArea>
TesseractPageLayout::linesOfBlock(const QImage &gray, const TextArea &block,
                                  const std::string &dataPath) {
  const TextAreaCrop piece = TextAreaCrop::of(gray, block);
  if (piece.image.isNull())
    return {};
  tesseract::TessBaseAPI &api = TesseractEngine::forThisThread(dataPath);
  api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  TesseractEngine::setImage(api, piece.image, TesseractEngine::kBaseResolution);
  std::vector<TextArea> lines;
  {
    std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    if (it && !it->Empty(tesseract::RIL_TEXTLINE)) {
      do {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right,
                            &bottom) &&
            right > left && bottom > top)
          lines.push_back(
              {QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
                   .translated(piece.crop.topLeft())
                   .intersected(block.box),
               true,
               {}});
      } while (it->Next(tesseract::RIL_TEXTLINE));
    }
  }
  api.Clear();
  return lines;
}

std::vector<TextArea>
TesseractPageLayout::textAreas(const QImage &image, const QImage &gray,
                               const std::string &dataPath, int threads) {
  // The engine's page analysis looks for dark text on a light ground and
  // misses light text on dark panels, so the page is analysed in both
  // polarities at once and the lines found only in the inverted one added.
  QImage inverted = gray.copy();
  inverted.invertPixels();
  struct Layout {
    std::vector<TextArea> lines;
    std::string error;
  };
  // A third analysis of the inverted page with local thresholds finds
  // light text on saturated or mid-tone bubbles and panels, which both
  // global ones take for part of the bubble.
  // A fourth, of the colour-normalised page, finds white text on
  // saturated colours.
  const QImage normalized = OcrPageImage::colourNormalized(image);
  Layout layouts[4];
  const QImage *pages[4] = {&gray, &inverted, &inverted, &normalized};
  std::vector<std::function<void()>> analyses;
  for (int k = 0; k < (normalized.isNull() ? 3 : 4); ++k) {
    analyses.emplace_back([&layouts, &pages, &dataPath, k]() {
      try {
        layouts[k].lines = analyse(*pages[k], dataPath, k == 2);
      } catch (const TextRecognitionError &error) {
        layouts[k].error = error.what();
      }
    });
  }
  RecognitionThreads::runAll(analyses, threads);
  for (const Layout &l : layouts)
    if (!l.error.empty())
      throw TextRecognitionError(TextRecognitionError::Kind::engineUnavailable,
                                 l.error);
  Layout layout;
  layout.lines = joinedPieces(
      mergedLines(mergedLines(mergedLines(layouts[0].lines, layouts[1].lines),
                              layouts[2].lines),
                  layouts[3].lines),
      gray);
  // Nothing the analysis could place (a small crop of a single line, say):
  // read the whole image as one block.
  if (layout.lines.empty())
    layout.lines.push_back({gray.rect(), false, {}});
  // A line the analysis found inside a block is read on its own at its
  // own scale; the block's reading leaves it out instead of reading it a
  // second time at the block's larger scale.
  for (TextArea &block : layout.lines) {
    if (block.isLine)
      continue;
    for (const TextArea &line : layout.lines) {
      if (!line.isLine)
        continue;
      const QRect common = line.box.intersected(block.box);
      if (!common.isEmpty() && 10 * common.width() * common.height() >=
                                   9 * line.box.width() * line.box.height())
        block.readApart.push_back(line.box);
    }
  }
  // Blocks become the lines the engine finds in them (a block where it
  // finds none is read whole).
  {
    std::vector<std::vector<TextArea>> found(layout.lines.size());
    std::vector<std::function<void()>> splits;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      if (layout.lines[i].isLine)
        continue;
      splits.emplace_back([&found, &layout, &gray, &dataPath, i]() {
        try {
          found[i] = linesOfBlock(gray, layout.lines[i], dataPath);
        } catch (const TextRecognitionError &) {
          found[i]
              .clear(); // read whole; its reading reports the engine's fault
        }
      });
    }
    RecognitionThreads::runAll(splits, threads);
    std::vector<TextArea> areas;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      if (found[i].empty())
        areas.push_back(std::move(layout.lines[i]));
      else
        for (TextArea &line : found[i])
          areas.push_back(std::move(line));
    }
    layout.lines = std::move(areas);
  }
  return std::move(layout.lines);
}

} // namespace veltrana

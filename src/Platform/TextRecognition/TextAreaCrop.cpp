#include "Platform/TextRecognition/TextAreaCrop.h"

#include "Platform/TextRecognition/OcrPageImage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace veltrana {

TextAreaCrop TextAreaCrop::of(const QImage &gray, const TextArea &area,
                              bool keepBars) {
  const QRect &lineBox = area.box;
  const int margin = std::clamp(lineBox.height() / 3, 3, OcrPageImage::kBorder);
  const QRect crop = lineBox.adjusted(-margin, -margin, margin, margin)
                         .intersected(gray.rect());
  QImage piece = gray.copy(crop);
  // The analysis often leaves out underscores and the tails of glyphs
  // below the baseline: keep a little more than its box below and around.
  const QRect inner =
      lineBox.adjusted(-2, -lineBox.height() / 10, 2, lineBox.height() / 5)
          .intersected(crop)
          .translated(-crop.topLeft());
  const int background = OcrPageImage::medianOfBorder(piece, inner);
  for (int y = 0; y < piece.height(); ++y) {
    uchar *row = piece.scanLine(y);
    for (int x = 0; x < piece.width(); ++x)
      if (!inner.contains(x, y))
        row[x] = static_cast<uchar>(background);
  }
  for (const QRect &apart : area.readApart) {
    const QRect blank =
        apart.adjusted(-2, -apart.height() / 10, 2, apart.height() / 5)
            .intersected(crop)
            .translated(-crop.topLeft());
    if (blank.isEmpty())
      continue;
    const int lineBackground = OcrPageImage::medianOfBorder(piece, blank);
    for (int y = blank.top(); y <= blank.bottom(); ++y)
      std::fill_n(piece.scanLine(y) + blank.left(), blank.width(),
                  static_cast<uchar>(lineBackground));
  }
  if (area.isLine && !keepBars)
    eraseTextCursors(piece, inner, background);
  if (background < 128)
    piece.invertPixels();
  return {piece, crop};
}

// Paints out a text cursor in a line: a solid bar at most two pixels wide
// that reaches above the line's letters and below their baseline, with
// nothing short attached at its ends. The engine reads one as a glyph ("|",
// "l") or merges it into a neighbour, which breaks the token it stands in
// and the line's pitch. (A "|" glyph and the side of a box drawn tight
// around the text go with it; brackets keep theirs, whose ends have serifs,
// and a "$" its bar, which its strokes cross.)
void TextAreaCrop::eraseTextCursors(QImage &piece, const QRect &inner,
                                    int background) {
  if (inner.width() < 3 || inner.height() < 8)
    return;
  int contrast = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    const uchar *row = piece.constScanLine(y);
    for (int x = inner.left(); x <= inner.right(); ++x)
      contrast = std::max(contrast, std::abs(row[x] - background));
  }
  if (contrast < 48)
    return;
  const int threshold = contrast / 2;
  const auto ink = [&](int x, int y) {
    return inner.contains(x, y) &&
           std::abs(piece.constScanLine(y)[x] - background) >= threshold;
  };
  // Per column: its topmost and bottommost ink, and the longest solid run.
  const int w = inner.width();
  std::vector<int> tops(w, -1), bottoms(w, -1), runTop(w, -1), runBottom(w, -1);
  for (int i = 0; i < w; ++i) {
    const int x = inner.left() + i;
    for (int y = inner.top(), start = -1; y <= inner.bottom() + 1; ++y) {
      if (y <= inner.bottom() && ink(x, y)) {
        if (tops[i] < 0)
          tops[i] = y;
        bottoms[i] = y;
        if (start < 0)
          start = y;
        continue;
      }
      if (start >= 0 &&
          (runTop[i] < 0 || y - start > runBottom[i] - runTop[i] + 1)) {
        runTop[i] = start;
        runBottom[i] = y - 1;
      }
      start = -1;
    }
  }
  // The letters' top and baseline near a column: the medians of the ink
  // tops and bottoms of the columns around it (a line can hold text of
  // several sizes).
  const int reach = 4 * inner.height();
  const auto isBarColumn = [&](int i) {
    if (i < 0 || i >= w || runTop[i] < 0 ||
        2 * (runBottom[i] - runTop[i] + 1) < inner.height())
      return false;
    std::vector<int> columnTops, columnBottoms;
    for (int k = std::max(0, i - reach); k <= std::min(w - 1, i + reach); ++k)
      if (tops[k] >= 0) {
        columnTops.push_back(tops[k]);
        columnBottoms.push_back(bottoms[k]);
      }
    if (columnTops.size() < 8)
      return false;
    const auto median = [](std::vector<int> &v) {
      std::nth_element(v.begin(),
                       v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2),
                       v.end());
      return v[v.size() / 2];
    };
    const int bodyTop = median(columnTops), baseline = median(columnBottoms);
    const int body = std::max(1, baseline - bodyTop + 1);
    return runTop[i] <= bodyTop - std::max(1, body / 8) &&
           runBottom[i] >= baseline + std::max(2, body / 5);
  };
  for (int i = 0; i < w;) {
    if (!isBarColumn(i)) {
      ++i;
      continue;
    }
    int end = i;
    while (end + 1 < w && isBarColumn(end + 1))
      ++end;
    const int left = inner.left() + i, right = inner.left() + end;
    int top = inner.bottom(), bottom = inner.top();
    for (int k = i; k <= end; ++k) {
      top = std::min(top, runTop[k]);
      bottom = std::max(bottom, runBottom[k]);
    }
    // Nothing short attached beside its two ends (a bracket's serifs);
    // a long edge there is the side of a box drawn around the text.
    const auto sideRun = [&](int x, int y, int direction) {
      int length = 0;
      while (ink(x + direction * length, y) && length <= inner.height())
        ++length;
      return length;
    };
    bool attached = false;
    for (int y : {top, top + 1, bottom - 1, bottom}) {
      for (const int length :
           {sideRun(left - 1, y, -1), sideRun(right + 1, y, 1)})
        attached = attached || (length > 0 && length <= inner.height());
    }
    // Nor is it crossed by strokes on both sides (the bar of a "$").
    bool inkLeft = false, inkRight = false;
    for (int y = top; y <= bottom; ++y) {
      inkLeft = inkLeft || ink(left - 1, y);
      inkRight = inkRight || ink(right + 1, y);
    }
    attached = attached || (inkLeft && inkRight);
    if (end - i + 1 <= 2 && !attached) {
      for (int y = top; y <= bottom; ++y) {
        uchar *row = piece.scanLine(y);
        for (int x = left; x <= right; ++x)
          row[x] = static_cast<uchar>(background);
      }
    }
    i = end + 1;
  }
}

} // namespace veltrana

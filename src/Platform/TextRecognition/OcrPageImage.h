#pragma once

#include <QImage>
#include <QRect>

namespace veltrana {

// The page images recognition reads: opaque 8-bit grey, with a blank border
// of the image's edge colour so that text touching its edges is read.
class OcrPageImage {
public:
  // The border put around the whole image, in pixels.
  static constexpr int kBorder = 12;

  // Opaque 8-bit grey copy of `image`, bordered; null when it cannot be made.
  static QImage prepared(const QImage &image);

  // The darkest channel of every pixel, bordered and inverted: white stays
  // white and every saturated colour turns dark, so white text on a blue,
  // green or purple bubble becomes dark text on a light ground whatever
  // the page around the bubble looks like. Null when it cannot be made.
  static QImage colourNormalized(const QImage &image);

  // The median grey of the edge of `r` in `gray` (255 for none).
  static int medianOfBorder(const QImage &gray, const QRect &r);
};

} // namespace veltrana

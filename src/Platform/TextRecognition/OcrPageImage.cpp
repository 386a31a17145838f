#include "Platform/TextRecognition/OcrPageImage.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace veltrana {

namespace {

QImage flattened(const QImage &image) {
  if (!image.hasAlphaChannel())
    return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat;
}

// `gray` with a blank border of its edge colour.
QImage bordered(const QImage &gray) {
  if (gray.isNull())
    return {};
  QImage padded(gray.width() + 2 * OcrPageImage::kBorder,
                gray.height() + 2 * OcrPageImage::kBorder,
                QImage::Format_Grayscale8);
  if (padded.isNull())
    return {};
  padded.fill(
      static_cast<uint>(OcrPageImage::medianOfBorder(gray, gray.rect())));
  for (int y = 0; y < gray.height(); ++y)
    std::copy_n(gray.constScanLine(y), gray.width(),
                padded.scanLine(y + OcrPageImage::kBorder) +
                    OcrPageImage::kBorder);
  return padded;
}

} // namespace

int OcrPageImage::medianOfBorder(const QImage &gray, const QRect &r) {
  std::vector<uchar> values;
  const auto add = [&](int x, int y) {
    values.push_back(gray.constScanLine(y)[x]);
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    add(x, r.top());
    add(x, r.bottom());
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    add(r.left(), y);
    add(r.right(), y);
  }
  if (values.empty())
    return 255;
  std::nth_element(values.begin(), values.begin() + values.size() / 2,
                   values.end());
  return values[values.size() / 2];
}

QImage OcrPageImage::prepared(const QImage &image) {
  return bordered(flattened(image).convertToFormat(QImage::Format_Grayscale8));
}

QImage OcrPageImage::colourNormalized(const QImage &image) {
  const QImage rgb = flattened(image).convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull())
    return {};
  QImage channel(rgb.size(), QImage::Format_Grayscale8);
  if (channel.isNull())
    return {};
  for (int y = 0; y < rgb.height(); ++y) {
    const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    uchar *out = channel.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x)
      out[x] = static_cast<uchar>(
          255 - std::min({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}));
  }
  return bordered(channel);
}

} // namespace veltrana

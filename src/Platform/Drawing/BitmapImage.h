#pragma once

#include <QImage>
#include <QRectF>

#include <cstddef>
#include <optional>

namespace veltrana {

// Helpers for bitmap images. A bitmap image is a QImage of any 32-bit or
// other format Qt reads; images are implicitly shared values and may be
// passed between threads. Image rectangles here are in the image's own
// pixels with the origin at the top-left corner (y down).

// How raw bytes are laid out, four bytes per pixel in memory order.
enum class PixelLayout {
    rgbaPremultiplied,  // red, green, blue, alpha; colour premultiplied by alpha
    rgbSkipLast,        // red, green, blue, a fourth byte that is ignored (opaque)
};

// The smallest rectangle with whole-pixel edges that contains rect (floor of
// the minimum edges, ceiling of the maximum edges). A rectangle with a
// non-finite coordinate gives an empty rectangle.
QRectF integralRect(const QRectF& rect);

// The part of image under rect (top-left origin), rect first expanded to
// whole pixels and then cut to the image. Absent when nothing of the image
// lies under it or the copy cannot be allocated.
std::optional<QImage> cropImage(const QImage& image, const QRectF& rect);

// An image that owns a copy of width × height pixels read from bytes with the
// given row length. Absent for a null pointer, a size below 1 × 1, a row
// shorter than width × 4 bytes, or a failed allocation.
std::optional<QImage> imageFromBytes(const void* bytes, int width, int height, std::size_t bytesPerRow,
                                     PixelLayout layout);

}  // namespace veltrana

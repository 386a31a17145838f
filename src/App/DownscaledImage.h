#pragma once

#include <QImage>

#include <optional>

namespace veltrana {

// `image` reduced so that its longer side is at most `maximum` pixels: each
// side scaled by maximum ÷ longer side, rounded to the nearest integer (halves
// away from zero) and at least 1, drawn with smooth filtering into an 8-bit
// premultiplied RGBA image. The image itself, unchanged, when its longer side
// is already at most `maximum`; nothing when the image is null, the maximum is
// below 1 or the new image cannot be allocated. Usable from any thread.
std::optional<QImage> downscaledImage(const QImage& image, int maximum);

}  // namespace veltrana

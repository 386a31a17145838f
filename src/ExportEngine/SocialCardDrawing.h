#pragma once

// Helpers of the social-card drawing shared by the cards and the long image.

#include "ExportEngine/SocialCardExporter.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <optional>

namespace veltrana::social {

// The image drawn into exactly `drawn` (already fitted), clipped to its
// rounded corners and framed with cardBorder.
void drawImageInFrame(DrawingSurface& surface, const QImage& image, const QRectF& drawn, double cornerRadius,
                      const SocialCardExporter::Palette& palette);

// The image reduced (area-averaged) to the pixel size it is drawn at, so a
// worker does the costly part and the drawing only copies; an image no
// larger than that comes back as it is.
QImage prepareImage(const QImage& image, const QRectF& drawn);

// A finished canvas image, every pixel painted opaque by the background,
// read as RGBX over the same memory: premultiplied and straight colours
// agree there, and it encodes as an RGB PNG without a conversion pass.
// Valid while `picture` lives.
QImage opaqueView(const QImage& picture);

// The PNG encoding of a finished canvas image (see opaqueView).
std::optional<QByteArray> encodeOpaque(const QImage& picture);

}  // namespace veltrana::social

#pragma once

#include <QImage>
#include <QSize>

namespace veltrana {

// The picture the canvas draws for an image shown at `size` device pixels.
// Smaller than the image on both sides: the image smoothly scaled to `size`
// with its corners cut round by `cornerRadius` device pixels (antialiased),
// so a repaint only copies pixels. Otherwise: the image at its own size, not
// rounded (it is drawn scaled through the rounded outline). Either way in the
// screen's premultiplied ARGB32 layout, so drawing converts nothing.
struct DisplayImage {
    QImage image;          // null when the copy could not be allocated
    bool rounded = false;  // scaled to the size asked for, corners cut
    qint64 sourceKey = 0;  // the cacheKey of the image it was made from
    bool opaque = false;   // every pixel opaque, but for the cut corners
};

// Whether an image of `source` pixels shown at `size` is scaled down for it.
bool displayImageIsScaled(QSize source, QSize size);
// The size of the display image of a `source`-pixel image shown at `size`.
QSize displayImageSize(QSize source, QSize size);

// Usable from any thread.
DisplayImage makeDisplayImage(const QImage& image, QSize size, double cornerRadius);

}  // namespace veltrana

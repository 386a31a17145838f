#pragma once

#include "Models/RedactionRegion.h"

#include <QImage>
#include <QRect>
#include <QSizeF>

#include <optional>
#include <vector>

namespace veltrana {

// Burns a step's redaction regions into a screenshot: every enabled region is
// pixelated, blurred or covered by a solid block according to its style, in
// list order, each one reading the picture the regions before it produced.
// The cost stays bounded by the image, not by the count of regions: when
// redacting them one by one would take more than a few passes over the image
// (many large boxes), each style is applied once to the union of its regions
// instead, in the strength of its largest region, blurs first, pixellation
// next and solid blocks last.
//
// Strength follows a size-independent unit (a screenshot whose shorter side
// is 820 pixels, drawn at its own size, has a unit of one pixel), so a scaled
// copy redacted with the screenshot's native pixel size looks like the full
// screenshot redacted. A value without state; safe to call from several
// threads at once.
class RedactionRenderer {
public:
    // The redacted picture, of the input's pixel size. Never fails: the input
    // itself (shared, not copied) when no enabled, non-degenerate region is
    // given; else the redacted image; if that cannot be computed, the
    // fallback (solid blocks); else an opaque black image.
    // nativePixelSize: the full screenshot's pixel size when image is a scaled
    // copy; a size with a side of 0 or less counts as none.
    QImage renderRedactions(const std::vector<RedactionRegion>& regions, const QImage& image,
                            std::optional<QSizeF> nativePixelSize = std::nullopt) const;

    // The strength unit for an image of imageSize: max(r / 820, 1) × (m / r),
    // m the image's shorter side (at least 1), r the native shorter side when
    // a usable native size is given, else m.
    static double unit(QSizeF imageSize, std::optional<QSizeF> nativePixelSize);

    // A region's area on an image of width × height pixels (top-left origin):
    // its rectangle cut to the image and expanded to whole pixels; empty when
    // nothing of it lies on the image.
    static QRect pixelArea(const RedactionRegion& region, int width, int height);

    // Every enabled, non-degenerate region filled with the solid-block colour,
    // whatever its style (no minimum size). An opaque black image when no
    // drawing surface can be made.
    static QImage fallbackRender(const std::vector<RedactionRegion>& regions, const QImage& image);

    // An opaque black image of width × height (1 for a side below 2). When even
    // that cannot be allocated, an opaque black 1 × 1 image.
    static QImage blankImage(int width, int height);

    // The solid-block colour (sRGB) and the pixelation tint (straight alpha).
    static constexpr double kBlockRed = 0.11, kBlockGreen = 0.12, kBlockBlue = 0.15;
    static constexpr double kTintRed = 0.5, kTintGreen = 0.53, kTintBlue = 0.59, kTintAlpha = 0.16;

private:
    // Every style once over the union of its regions (in the working format),
    // k the strength unit. Null when a filter fails.
    static QImage renderUnions(const std::vector<RedactionRegion>& regions, QImage working, double k);
};

}  // namespace veltrana

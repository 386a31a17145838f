#include "PrivacyEngine/RedactionRenderer.h"

#include "Platform/Drawing/BitmapImage.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "PrivacyEngine/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

namespace veltrana {

namespace {

// Reference short side of the strength unit, and the per-style factors.
constexpr double kReferenceSide = 820;
constexpr double kMinimumBlurUnits = 12;
constexpr double kMinimumCellUnits = 10;
constexpr double kCellPerSide = 0.42;
constexpr double kBlurPerSide = 0.55;

bool usable(const RedactionRegion& region) {
    return region.isEnabled && !region.rect.isDegenerate();
}

// Floor and ceiling that treat values a hair from a whole number as that
// number, so 0.7 × 1000 computed as 699.9999999999999 stays 700.
double snappedFloor(double v) {
    const double r = std::round(v);
    return std::abs(v - r) < 1e-7 ? r : std::floor(v);
}
double snappedCeil(double v) {
    const double r = std::round(v);
    return std::abs(v - r) < 1e-7 ? r : std::ceil(v);
}

// The region's rectangle in bottom-left pixel coordinates, cut to the image
// and expanded to whole pixels: left, bottom, right, top edges. Absent when the
// cut is empty.
struct PixelEdges {
    double left, bottom, right, top;
};
std::optional<PixelEdges> regionEdges(const RedactionRegion& region, int width, int height) {
    const NormalizedRect::PixelRect p = region.rect.flippedPixelRect(width, height);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.width) || !std::isfinite(p.height)) {
        return std::nullopt;
    }
    const double left = std::max(0.0, std::min(p.x, p.x + p.width));
    const double right = std::min(static_cast<double>(width), std::max(p.x, p.x + p.width));
    const double bottom = std::max(0.0, std::min(p.y, p.y + p.height));
    const double top = std::min(static_cast<double>(height), std::max(p.y, p.y + p.height));
    if (!(left < right) || !(bottom < top)) return std::nullopt;
    return PixelEdges{snappedFloor(left), snappedFloor(bottom), snappedCeil(right), snappedCeil(top)};
}

}  // namespace

double RedactionRenderer::unit(QSizeF imageSize, std::optional<QSizeF> nativePixelSize) {
    const double shorter = std::min(imageSize.width(), imageSize.height());
    const double m = shorter >= 1 ? shorter : 1;  // NaN gives 1 too
    double r = m;
    if (nativePixelSize && nativePixelSize->width() > 0 && nativePixelSize->height() > 0) {
        r = std::min(nativePixelSize->width(), nativePixelSize->height());
    }
    return std::max(r / kReferenceSide, 1.0) * (m / r);
}

QRect RedactionRenderer::pixelArea(const RedactionRegion& region, int width, int height) {
    const auto edges = regionEdges(region, width, height);
    if (!edges) return {};
    // Bottom-left edges → top-left rows.
    const int left = static_cast<int>(edges->left);
    const int right = static_cast<int>(edges->right);
    const int top = height - static_cast<int>(edges->top);
    const int bottom = height - static_cast<int>(edges->bottom);
    return QRect(left, top, right - left, bottom - top);
}

QImage RedactionRenderer::renderRedactions(const std::vector<RedactionRegion>& regions, const QImage& image,
                                           std::optional<QSizeF> nativePixelSize) const {
    std::vector<RedactionRegion> selected;
    for (const RedactionRegion& region : regions) {
        if (usable(region)) selected.push_back(region);
    }
    if (selected.empty()) return image;

    const int W = image.width();
    const int H = image.height();
    const double k = unit(QSizeF(W, H), nativePixelSize);
    const double minimumRadius = kMinimumBlurUnits * k;
    const double minimumCell = kMinimumCellUnits * k;

    // The working picture: a private copy in the filters' format.
    QImage working = ImageFilters::toWorkingFormat(image);
    if (!working.isNull() && working.constBits() == image.constBits()) working = image.copy();
    if (working.isNull()) return fallbackRender(selected, image);

    for (const RedactionRegion& region : selected) {
        const QRect area = pixelArea(region, W, H);
        if (area.isEmpty() || area.width() < 2 || area.height() < 2) continue;
        const double s = std::min(area.width(), area.height());
        QImage patch;
        switch (region.style) {
            case RedactionStyle::pixelate: {
                const double cell = std::max(minimumCell, kCellPerSide * s);
                const QPointF centre(area.left() + area.width() / 2.0, area.top() + area.height() / 2.0);
                patch = ImageFilters::pixellate(working, area, cell, centre, cell * 0.5);
                if (patch.isNull()) return fallbackRender(selected, image);
                ImageFilters::compositeColourOver(patch, kTintRed, kTintGreen, kTintBlue, kTintAlpha);
                break;
            }
            case RedactionStyle::blur:
                patch = ImageFilters::gaussianBlur(working, area, std::max(minimumRadius, kBlurPerSide * s));
                break;
            case RedactionStyle::solidBlock:
                ImageFilters::fillColour(working, area, kBlockRed, kBlockGreen, kBlockBlue, 1);
                continue;
        }
        if (patch.isNull()) return fallbackRender(selected, image);
        ImageFilters::compositeOver(working, patch, area.topLeft());
    }
    return working;
}

QImage RedactionRenderer::fallbackRender(const std::vector<RedactionRegion>& regions, const QImage& image) {
    const int W = image.width();
    const int H = image.height();
    auto surface = DrawingSurface::create(W, H);
    if (!surface) return blankImage(W, H);
    surface->drawImage(image, QRectF(0, 0, W, H));
    surface->setFillColor({kBlockRed, kBlockGreen, kBlockBlue, 1});
    for (const RedactionRegion& region : regions) {
        if (!usable(region)) continue;
        const auto edges = regionEdges(region, W, H);
        if (!edges) continue;
        surface->fillRect(
            QRectF(edges->left, edges->bottom, edges->right - edges->left, edges->top - edges->bottom));
    }
    auto result = surface->makeImage();
    return result ? *result : blankImage(W, H);
}

QImage RedactionRenderer::blankImage(int width, int height) {
    const int w = width < 2 ? 1 : width;
    const int h = height < 2 ? 1 : height;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::optional<QImage> made;
    if (static_cast<std::size_t>(h) <= std::numeric_limits<std::size_t>::max() / rowBytes) {
        try {
            std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(h), 0);
            for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
            made = imageFromBytes(pixels.data(), w, h, rowBytes, PixelLayout::rgbSkipLast);
        } catch (const std::bad_alloc&) {
        }
    }
    if (made) return *made;
    const std::uint8_t black[4] = {0, 0, 0, 255};
    return *imageFromBytes(black, 1, 1, 4, PixelLayout::rgbSkipLast);
}

}  // namespace veltrana

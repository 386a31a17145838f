#include "PrivacyEngine/RedactionRenderer.h"

#include "Platform/Drawing/BitmapImage.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "PrivacyEngine/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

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

// A region's strength for its style, `side` its shorter side in pixels and
// k the strength unit: the cell of pixellation, else the blur's deviation.
double strengthFor(RedactionStyle style, double side, double k) {
    return style == RedactionStyle::pixelate ? std::max(kMinimumCellUnits * k, kCellPerSide * side)
                                             : std::max(kMinimumBlurUnits * k, kBlurPerSide * side);
}

// The work of redacting regions one by one may be at most this many times
// the image's pixel count; beyond it (hundreds of boxes, each over most of
// the image) every style is applied once, to the union of its regions.
constexpr double kOrderedWorkPerImagePixel = 16;

// The pixels a region's redaction reads and writes, one region at a time:
// the area grown by the reach of the blur behind it (pixellation samples a
// blurred picture too), cut to the image, plus the area written.
double orderedWork(const QRect& area, RedactionStyle style, double radius, int width, int height) {
    const double written = static_cast<double>(area.width()) * area.height();
    if (style == RedactionStyle::solidBlock) return written;
    const int reach = static_cast<int>(std::min(std::ceil(3.5 * radius), 1e6));
    const QRect read = area.adjusted(-reach, -reach, reach, reach).intersected(QRect(0, 0, width, height));
    return written + static_cast<double>(read.width()) * read.height();
}

// Calls run(row, left, right) for every maximal run of pixels (right
// excluded) covered by at least one of `areas`, all inside `bounds`, row by
// row from the top. The work is bounded by the bounds and the count of areas,
// not by their sizes.
template <typename Run>
void forEachCoveredRun(const std::vector<QRect>& areas, const QRect& bounds, Run run) {
    const int width = bounds.width();
    const int height = bounds.height();
    std::vector<std::vector<std::size_t>> starting(height + 1), ending(height + 1);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        starting[areas[i].top() - bounds.top()].push_back(i);
        ending[areas[i].bottom() + 1 - bounds.top()].push_back(i);
    }
    // Per column: how many areas begin minus how many end there, in the row.
    std::vector<int> edges(width + 1, 0);
    const auto add = [&](std::size_t i, int sign) {
        edges[areas[i].left() - bounds.left()] += sign;
        edges[areas[i].right() + 1 - bounds.left()] -= sign;
    };
    for (int y = 0; y < height; ++y) {
        for (const std::size_t i : ending[y]) add(i, -1);
        for (const std::size_t i : starting[y]) add(i, +1);
        int depth = 0;
        int runStart = -1;
        for (int x = 0; x <= width; ++x) {
            depth += edges[x];
            const bool covered = x < width && depth > 0;
            if (covered && runStart < 0) runStart = x;
            if (!covered && runStart >= 0) {
                run(bounds.top() + y, bounds.left() + runStart, bounds.left() + x);
                runStart = -1;
            }
        }
    }
}

// The regions of one style, for redacting their union at once.
struct StyleUnion {
    std::vector<QRect> areas;
    QRect bounds;
    double largestSide = 0;  // the longest of its regions' shorter sides
};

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

    // The working picture: a private copy in the filters' format.
    QImage working = ImageFilters::toWorkingFormat(image);
    if (!working.isNull() && working.constBits() == image.constBits()) working = image.copy();
    if (working.isNull()) return fallbackRender(selected, image);

    double work = 0;
    for (const RedactionRegion& region : selected) {
        const QRect area = pixelArea(region, W, H);
        if (area.width() < 2 || area.height() < 2) continue;
        const double s = std::min(area.width(), area.height());
        const double strength = strengthFor(region.style, s, k);
        const double radius = region.style == RedactionStyle::pixelate ? strength * 0.5 : strength;
        work += orderedWork(area, region.style, radius, W, H);
    }
    if (work > kOrderedWorkPerImagePixel * W * H) {
        QImage united = renderUnions(selected, std::move(working), k);
        return united.isNull() ? fallbackRender(selected, image) : united;
    }

    for (const RedactionRegion& region : selected) {
        const QRect area = pixelArea(region, W, H);
        if (area.isEmpty() || area.width() < 2 || area.height() < 2) continue;
        const double s = std::min(area.width(), area.height());
        QImage patch;
        switch (region.style) {
            case RedactionStyle::pixelate: {
                const double cell = strengthFor(region.style, s, k);
                const QPointF centre(area.left() + area.width() / 2.0, area.top() + area.height() / 2.0);
                patch = ImageFilters::pixellate(working, area, cell, centre, cell * 0.5);
                if (patch.isNull()) return fallbackRender(selected, image);
                ImageFilters::compositeColourOver(patch, kTintRed, kTintGreen, kTintBlue, kTintAlpha);
                break;
            }
            case RedactionStyle::blur:
                patch = ImageFilters::gaussianBlur(working, area, strengthFor(region.style, s, k));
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

QImage RedactionRenderer::renderUnions(const std::vector<RedactionRegion>& regions, QImage working,
                                       double k) {
    const int W = working.width();
    const int H = working.height();
    StyleUnion blur, pixelate, solid;
    for (const RedactionRegion& region : regions) {
        const QRect area = pixelArea(region, W, H);
        if (area.width() < 2 || area.height() < 2) continue;
        StyleUnion& group = region.style == RedactionStyle::blur       ? blur
                            : region.style == RedactionStyle::pixelate ? pixelate
                                                                       : solid;
        group.areas.push_back(area);
        group.bounds = group.bounds.united(area);
        group.largestSide = std::max<double>(group.largestSide, std::min(area.width(), area.height()));
    }
    // Each union in the strength its largest region asks for, the solid
    // blocks last so that they cover whatever else reaches under them.
    if (!blur.areas.empty()) {
        const double radius = strengthFor(RedactionStyle::blur, blur.largestSide, k);
        const QImage patch = ImageFilters::gaussianBlur(working, blur.bounds, radius);
        if (patch.isNull()) return {};
        forEachCoveredRun(blur.areas, blur.bounds, [&](int y, int left, int right) {
            ImageFilters::compositeOver(working, patch, blur.bounds.topLeft(),
                                        QRect(left, y, right - left, 1));
        });
    }
    if (!pixelate.areas.empty()) {
        const double cell = strengthFor(RedactionStyle::pixelate, pixelate.largestSide, k);
        const QRect& bounds = pixelate.bounds;
        const QPointF centre(bounds.left() + bounds.width() / 2.0, bounds.top() + bounds.height() / 2.0);
        QImage patch = ImageFilters::pixellate(working, bounds, cell, centre, cell * 0.5);
        if (patch.isNull()) return {};
        ImageFilters::compositeColourOver(patch, kTintRed, kTintGreen, kTintBlue, kTintAlpha);
        forEachCoveredRun(pixelate.areas, bounds, [&](int y, int left, int right) {
            ImageFilters::compositeOver(working, patch, bounds.topLeft(), QRect(left, y, right - left, 1));
        });
    }
    forEachCoveredRun(solid.areas, solid.bounds, [&](int y, int left, int right) {
        ImageFilters::fillColour(working, QRect(left, y, right - left, 1), kBlockRed, kBlockGreen, kBlockBlue,
                                 1);
    });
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

/*
 * Finds the rectangle of a control around a click, in up to two stages. The pixel stage cuts a
 * window around the click, draws it into a working bitmap, takes the main colours near the click
 * and flood-fills from nearby pixels until a region has the shape of a control. The text stage
 * runs only in the asynchronous call, after the pixel stage has found nothing, and pads the box of
 * the nearest recognized line. Each stage works in coordinates of its own crop and converts the
 * result to fractions of the whole image.
 */
#include "RenderEngine/SmartButtonContourDetector.h"

#include "Platform/Drawing/BitmapImage.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "RenderEngine/ContourColourFill.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace veltrana {

namespace {

// Pixel stage.
constexpr int kMinImageSide = 64;
constexpr double kReferenceSide = 820;
// Halving starts at a shorter side of 1.6 × 820 = 1312 pixels.
constexpr double kHalvingScale = 1.6;
constexpr double kWindowWidthShare = 0.28;
constexpr double kWindowHeightShare = 0.22;
constexpr double kMaxHalfWindowWidth = 280;  // reference pixels
constexpr double kMaxHalfWindowHeight = 140;
constexpr int kMinWindowWidth = 24;
constexpr int kMinWindowHeight = 20;
constexpr double kMinControlWidth = 24;  // reference pixels
constexpr double kMinControlHeight = 18;
constexpr int kSeedRadius = 10;
constexpr int kMaxSeeds = 3;
constexpr int kRingCount = 15;  // rings 0 ... 14
constexpr int kMaxFillsPerPass = 16;
constexpr double kMinCoreFill = 0.45;
constexpr int kClickSlack = 4;  // working pixels a click may lie outside a region's core
constexpr int kLowContrast = 22;
constexpr int kHighContrast = 40;

// Text stage.
constexpr double kTextRegionWidthShare = 0.35;
constexpr double kTextRegionHeightShare = 0.2;
constexpr double kMinTextRegionWidth = 360;
constexpr double kMinTextRegionHeight = 160;
constexpr double kTextBoxGrowth = 0.015;
constexpr double kTextReachX = 0.05;
constexpr double kTextReachY = 0.08;

// A fraction set to 0 when not positive and capped at `cap`.
double clampFraction(double v, double cap) {
    // NaN fails the comparison as well and becomes 0.
    return v > 0 ? std::min(v, cap) : 0.0;
}

// A normalized rectangle from an origin and a size, each kept in the image.
NormalizedRect clampedResult(double x, double y, double width, double height) {
    NormalizedRect rect;
    rect.x = clampFraction(x, 1);
    rect.y = clampFraction(y, 1);
    // The size is limited to what the origin leaves: x 0.9 with width 0.3 ends as width 0.1. The
    // origin must be clamped first.
    rect.width = clampFraction(width, 1 - rect.x);
    rect.height = clampFraction(height, 1 - rect.y);
    return rect;
}

// The pixel of a click coordinate: rounded half away from zero, kept in [0, size − 1].
std::optional<int> clickPixel(double fraction, int size) {
    const double v = std::round(fraction * size);
    // Tested before the cast below, since converting a NaN or infinite value to int is undefined.
    if (!std::isfinite(v)) return std::nullopt;
    if (v <= 0) return 0;
    // A fraction of 1 on 1000 pixels rounds to 1000 and is brought back to 999, the last pixel.
    return static_cast<int>(std::min(v, static_cast<double>(size - 1)));
}

// Colour tolerances to try in order, by the seed's distance from the background. Contrast 22 gives
// 13, 26 gives 15, and from 27 the cap of 16 holds. From 40 on a strict pass comes first, and 28
// is tried only if 16 returned no rectangle.
std::vector<int> tolerancesFor(int contrast) {
    if (contrast < kLowContrast) return {18};
    if (contrast < kHighContrast) return {std::min(16, (6 * contrast) / 10)};
    return {16, 28};
}

}  // namespace

SmartButtonContourDetector::SmartButtonContourDetector(std::shared_ptr<const TextRecognizer> recognizer)
    : recognizer_(std::move(recognizer)) {}

std::optional<NormalizedRect> SmartButtonContourDetector::detect(const QImage& image,
                                                                 const NormalizedPoint& click) const {
    return detectByColourFill(image, click);
}

QFuture<std::optional<NormalizedRect>> SmartButtonContourDetector::detectWithTextFallback(
    const QImage& image, const NormalizedPoint& click) const {
    // The task owns copies of everything it reads, so it runs to its end
    // whatever happens to the caller.
    return QtConcurrent::run(QThreadPool::globalInstance(), [detector = *this, image, click] {
        if (auto rect = detector.detectByColourFill(image, click)) return rect;
        return detector.detectByRecognizedText(image, click);
    });
}

std::optional<NormalizedRect> SmartButtonContourDetector::detectByColourFill(
    const QImage& image, const NormalizedPoint& click) const {
    const int W = image.width();
    const int H = image.height();
    if (image.isNull() || W < kMinImageSide || H < kMinImageSide) return std::nullopt;

    // Image scale against the reference side, raised to 1 for small images. A shorter side of 1640
    // gives 2 and a halved bitmap; 1000 gives about 1.22 and keeps full resolution.
    double e = std::min(W, H) / kReferenceSide;
    int factor = 1;
    InterpolationQuality quality = InterpolationQuality::none;
    if (e < 1) {
        e = 1;
    } else if (e >= kHalvingScale) {
        factor = 2;
        quality = InterpolationQuality::medium;
    }

    const auto cxOpt = clickPixel(click.x, W);
    const auto cyOpt = clickPixel(click.y, H);
    if (!cxOpt || !cyOpt) return std::nullopt;
    const int cx = *cxOpt;
    const int cy = *cyOpt;

    // On a 1920 × 1080 image e is about 1.317, so hx is min(537, 368) = 368 and hy is min(237,
    // 184) = 184.
    const int hx =
        std::min(static_cast<int>(kWindowWidthShare * W), static_cast<int>(kMaxHalfWindowWidth * e));
    const int hy =
        std::min(static_cast<int>(kWindowHeightShare * H), static_cast<int>(kMaxHalfWindowHeight * e));
    // The window is cut at the image edge, not moved inward, so near an edge it is smaller and the
    // click is off its centre.
    const int x0 = std::max(0, cx - hx);
    const int x1 = std::min(W, cx + hx);
    const int y0 = std::max(0, cy - hy);
    const int y1 = std::min(H, cy + hy);
    const int ww = x1 - x0;
    const int wh = y1 - y0;
    // An image 64 pixels wide has hx 17: a click in the middle gets 34 columns, one at the left
    // edge only 17 and no result. The minimum also leaves room for the one-pixel margins of px and
    // py.
    if (ww < kMinWindowWidth || wh < kMinWindowHeight) return std::nullopt;

    const auto window = cropImage(image, QRectF(x0, y0, ww, wh));
    if (!window) return std::nullopt;
    const int ws = ww / factor;
    const int hs = wh / factor;
    const std::size_t bytesPerRow = static_cast<std::size_t>(ws) * 4;
    std::vector<uchar> memory(bytesPerRow * static_cast<std::size_t>(hs), 0);
    {
        // The block ends the surface's life before the grid starts to read the memory it wraps.
        const auto surface = DrawingSurface::wrap(memory.data(), ws, hs, bytesPerRow);
        if (!surface) return std::nullopt;
        surface->setInterpolationQuality(quality);
        surface->drawImage(*window, QRectF(0, 0, ws, hs));
    }
    const PixelGrid grid{memory.data(), ws, hs, bytesPerRow};

    // Taken from the real sizes and not from factor, because halving an odd size drops a pixel:
    // 367 columns become 183, so sx is about 2.005.
    const double sx = static_cast<double>(ww) / ws;
    const double sy = static_cast<double>(wh) / hs;
    // The click in bitmap pixels, kept at least one pixel away from each edge.
    const int px = std::min(ws - 2, std::max(1, static_cast<int>(std::floor((cx - x0) / sx))));
    const int py = std::min(hs - 2, std::max(1, static_cast<int>(std::floor((cy - y0) / sy))));

    const PixelColour background = estimateBackgroundColour(grid);
    // Least control size in bitmap pixels. With e 2 and sx 2 it is 24 columns, which cover 48
    // pixels of the image.
    const int minW = std::max(8, static_cast<int>(std::floor(kMinControlWidth * e / sx)));
    const int minH = std::max(6, static_cast<int>(std::floor(kMinControlHeight * e / sy)));

    const std::vector<PixelColour> seeds = seedColours(grid, px, py, kSeedRadius, kMaxSeeds);
    if (seeds.empty()) return std::nullopt;

    ColourFillPass pass(grid);
    // Seeds come fullest first and the first region that passes is returned, so their order
    // decides between candidates.
    for (const PixelColour& seed : seeds) {
        const int contrast = static_cast<int>(std::floor(std::sqrt(colourDistanceSquared(seed, background))));
        const bool lowContrast = contrast < kLowContrast;
        // With a contrast below 18 the background colour itself matches the seed at tolerance 18.
        // Low-contrast regions must therefore stay clear of all window edges and meet tighter size
        // limits, which are shares of the whole image.
        const int allowedEdgeTouches = lowContrast ? 0 : 1;
        const double maxWidth = lowContrast ? 0.45 : 0.5;
        const double maxHeight = lowContrast ? 0.22 : 0.28;

        for (const int tolerance : tolerancesFor(contrast)) {
            // Marks from another seed or tolerance say nothing about this one, as each accepts
            // different pixels.
            pass.reset();
            int fills = 0;
            bool passOver = false;
            // Square rings grow outward from the click, so start pixels close to it are tried
            // first; ring 14 is the last.
            for (int r = 0; r < kRingCount && !passOver; ++r) {
                for (int row = py - r; row <= py + r && !passOver; ++row) {
                    if (row < 0 || row >= hs) continue;
                    // The first and last rows of a ring are whole; in between only its two ends.
                    const bool edgeRow = row == py - r || row == py + r;
                    // Ring 3 reads seven columns in its first and last row, and only px − 3 and px
                    // + 3 in the rows between.
                    const int step = edgeRow ? 1 : std::max(1, 2 * r);
                    for (int column = px - r; column <= px + r; column += step) {
                        if (column < 0 || column >= ws) continue;
                        // Regions already measured and rejected in this pass are not filled again.
                        // Together with the colour test this also meets what fill expects of its
                        // start pixel.
                        if (pass.isVisited(column, row)) continue;
                        if (colourDistanceSquared(grid.at(column, row), seed) > tolerance * tolerance)
                            continue;

                        ++fills;
                        const FilledRegion region = pass.fill(column, row, seed, tolerance);
                        if (region.overflowed) {
                            // The break leaves only the column loop; the flag stops the row and
                            // ring loops too. The next tolerance or seed is still tried.
                            passOver = true;
                            break;
                        }
                        const PixelBounds& core = region.coreBounds;
                        const int cw = core.width();
                        const int ch = core.height();
                        // The core must be large enough, well filled and close to the click: a
                        // core of 60 × 20 needs at least 540 pixels. A region that fails does not
                        // end the pass, and the search goes on with the next start pixel.
                        const bool shaped =
                            region.edgeTouches <= allowedEdgeTouches && cw >= minW && ch >= minH &&
                            region.corePixelCount >= kMinCoreFill * cw * ch &&
                            px >= core.minColumn - kClickSlack && px <= core.maxColumn + kClickSlack &&
                            py >= core.minRow - kClickSlack && py <= core.maxRow + kClickSlack;
                        if (shaped) {
                            // Back to image fractions: with minColumn 20, sx 2, x0 100 and W 2000
                            // the left edge is 140 / 2000 = 0.07. cw counts both end columns, so
                            // it needs no extra pixel.
                            const NormalizedRect rect =
                                clampedResult((core.minColumn * sx + x0) / W, (core.minRow * sy + y0) / H,
                                              cw * sx / W, ch * sy / H);
                            if (rect.width <= maxWidth && rect.height <= maxHeight) return rect;
                            // Too large for a control: this tolerance is done.
                            passOver = true;
                            break;
                        }
                        // Limits the work on noisy areas, where many small regions would each
                        // start a fill.
                        if (fills >= kMaxFillsPerPass) {
                            passOver = true;
                            break;
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<NormalizedRect> SmartButtonContourDetector::detectByRecognizedText(
    const QImage& image, const NormalizedPoint& click) const {
    if (image.isNull()) return std::nullopt;
    const double W = image.width();
    const double H = image.height();
    const double cx = click.x * W;
    const double cy = click.y * H;
    if (!std::isfinite(cx) || !std::isfinite(cy)) return std::nullopt;

    // A 1920 × 1080 image gives a region of 672 × 216. A width of 300 is below the minimum of 360,
    // so the whole width is used.
    const double rw = std::min(std::max(kTextRegionWidthShare * W, kMinTextRegionWidth), W);
    const double rh = std::min(std::max(kTextRegionHeightShare * H, kMinTextRegionHeight), H);
    // Unlike the pixel window, this region is moved inward at an edge and keeps its full size.
    const QRectF region(std::max(0.0, std::min(W - rw, cx - rw / 2)),
                        std::max(0.0, std::min(H - rh, cy - rh / 2)), rw, rh);
    const QRectF crop = integralRect(region).intersected(QRectF(0, 0, W, H));
    if (crop.isEmpty()) return std::nullopt;
    const auto cropped = cropImage(image, crop);
    if (!cropped) return std::nullopt;

    std::vector<RecognizedTextLine> lines;
    try {
        lines = recognizer_->recognize(*cropped, RecognitionLevel::fast);
    } catch (const std::exception&) {
        return std::nullopt;  // a failed recognition only means no contour
    }
    if (lines.empty()) return std::nullopt;

    // The click as a fraction of the crop, the same scale as the line boxes. It is measured from
    // crop and not from region, because crop is what was recognized.
    const double qx = (cx - crop.x()) / crop.width();
    const double qy = (cy - crop.y()) / crop.height();
    std::optional<NormalizedRect> chosen;
    double chosenDistance = 0;
    for (const RecognizedTextLine& line : lines) {
        const TextBox& b = line.boundingBox;
        const NormalizedRect box =
            NormalizedRect::fromVisionBoundingBox(b.x, b.y, b.width, b.height, kTextBoxGrowth);
        // The reach is a share of the crop: for 672 × 216 about 34 pixels sideways and 17 up or
        // down.
        const bool near = box.x - kTextReachX <= qx && qx <= box.x + box.width + kTextReachX &&
                          box.y - kTextReachY <= qy && qy <= box.y + box.height + kTextReachY;
        if (!near) continue;
        // Measured in crop fractions, so in a wide, low crop a pixel up or down weighs more than
        // one sideways.
        const double distance = std::hypot(qx - (box.x + box.width / 2), qy - (box.y + box.height / 2));
        // Equal distances keep the line read first.
        if (!chosen || distance < chosenDistance) {
            chosen = box;
            chosenDistance = distance;
        }
    }
    if (!chosen) return std::nullopt;

    // From crop fractions to pixels, then to fractions of the whole image.
    const double nx = (crop.x() + chosen->x * crop.width()) / W;
    const double ny = (crop.y() + chosen->y * crop.height()) / H;
    const double nw = chosen->width * crop.width() / W;
    const double nh = chosen->height * crop.height() / H;
    // Both pads follow the height of the line. A height of 0.03 gives 0.0165 and 0.0126; a height
    // of 0.01 falls to the lower limits, 0.008 and 0.006.
    const double padX = std::clamp(0.55 * nh, 0.008, 0.022);
    const double padY = std::clamp(0.42 * nh, 0.006, 0.016);
    // The origin moves out by one pad, so the size grows by two to keep the text centred, unless
    // the image edge cuts it.
    return clampedResult(nx - padX, ny - padY, nw + 2 * padX, nh + 2 * padY);
}

}  // namespace veltrana

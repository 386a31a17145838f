#include "PrivacyEngine/ImageFilters.h"

#include "Platform/Drawing/BoxBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace veltrana {

namespace {

constexpr QImage::Format kWorkingFormat = QImage::Format_RGBA8888_Premultiplied;

// Beyond the image the clamped picture is constant; the blur window reaches at
// most this far past an image edge, which bounds memory for very wide blurs.
constexpr int kMaxOutsideReach = 160;

// Blurs up to this deviation run at full resolution; wider ones on a copy
// reduced so that about kReducedSigma pixels of deviation remain.
constexpr double kDirectBlurLimit = 8;
constexpr double kReducedSigma = 8;

// Rounds to a byte, clamping into 0…255 (NaN gives 0).
inline int toByte(float v) {
    return static_cast<int>(std::min(255.0f, std::max(0.0f, v)) + 0.5f);
}

// Writes premultiplied float pixels as bytes, keeping each colour ≤ alpha.
inline void storePixel(std::uint8_t* out, const float* in) {
    const int a = toByte(in[3]);
    out[0] = static_cast<std::uint8_t>(std::min(toByte(in[0]), a));
    out[1] = static_cast<std::uint8_t>(std::min(toByte(in[1]), a));
    out[2] = static_cast<std::uint8_t>(std::min(toByte(in[2]), a));
    out[3] = static_cast<std::uint8_t>(a);
}

// One box pass of radius r along the rows of a buffer of `rows` rows, each
// holding `lane` floats (rowStride floats apart, the first `lane` used): every
// float of a row is blurred with the same float of the neighbouring rows.
// Rows beyond the ends repeat the end rows. Works on whole rows at once, so
// the inner loops run over contiguous memory and vectorise.
void boxRows(const float* in, float* out, int rows, std::ptrdiff_t rowStride, std::size_t lane, int r,
             std::vector<float>& sumBuffer) {
    const float scale = 1.0f / static_cast<float>(2 * r + 1);
    sumBuffer.assign(lane, 0.0f);
    float* __restrict sum = sumBuffer.data();
    auto row = [&](int y) {
        return in + static_cast<std::ptrdiff_t>(std::clamp(y, 0, rows - 1)) * rowStride;
    };
    for (int y = -r; y <= r; ++y) {
        const float* __restrict p = row(y);
        for (std::size_t i = 0; i < lane; ++i) sum[i] += p[i];
    }
    for (int y = 0; y < rows; ++y) {
        float* __restrict o = out + static_cast<std::ptrdiff_t>(y) * rowStride;
        const float* __restrict leaving = row(y - r);
        const float* __restrict entering = row(y + r + 1);
        for (std::size_t i = 0; i < lane; ++i) {
            o[i] = sum[i] * scale;
            sum[i] += entering[i] - leaving[i];
        }
    }
}

// Per-thread float buffers for the blur, reused between calls so a render of
// many regions does not allocate and fault in fresh pages for each. Buffers
// beyond kKeptFloats are released after the call that needed them.
struct ScratchBuffers {
    static constexpr std::size_t kKeptFloats = std::size_t{8} << 20;  // 32 MB each
    std::unique_ptr<float[]> first;
    std::unique_ptr<float[]> second;
    std::size_t capacity = 0;

    bool reserve(std::size_t floats) {
        if (floats <= capacity) return true;
        first.reset();
        second.reset();
        capacity = 0;
        first.reset(new (std::nothrow) float[floats]);
        second.reset(new (std::nothrow) float[floats]);
        if (!first || !second) {
            first.reset();
            second.reset();
            return false;
        }
        capacity = floats;
        return true;
    }
    void trim() {
        if (capacity <= kKeptFloats) return;
        first.reset();
        second.reset();
        capacity = 0;
    }
};

ScratchBuffers& scratchBuffers() {
    thread_local ScratchBuffers buffers;
    return buffers;
}

}  // namespace

QImage ImageFilters::toWorkingFormat(const QImage& image) {
    if (image.format() == kWorkingFormat) return image;
    return image.convertToFormat(kWorkingFormat);
}

namespace {

// The blur computed at full resolution: three box passes per axis over the
// window around the area.
QImage directBlur(const QImage& source, const QRect& area, double sigma) {
    const int W = source.width();
    const int H = source.height();
    const std::array<int, 3> radii = sigma >= 0.5 ? gaussianBoxRadii(sigma) : std::array<int, 3>{0, 0, 0};
    const int reach = radii[0] + radii[1] + radii[2];

    // Window: the area grown by the blur's reach, but no further past the image
    // than needed (the clamped picture is constant out there).
    const int outside = std::min(reach, kMaxOutsideReach);
    const QRect window = area.adjusted(-reach, -reach, reach, reach)
                             .intersected(QRect(-outside, -outside, W + 2 * outside, H + 2 * outside))
                             .united(area);
    const int ww = window.width();
    const int wh = window.height();
    const int aw = area.width();
    const int ah = area.height();
    const int firstColumn = area.left() - window.left();
    const int firstRow = area.top() - window.top();

    QImage result(area.size(), kWorkingFormat);
    if (result.isNull()) return {};
    // Two window-sized float buffers (the area is inside the window, so they
    // also hold the area's columns), kept per thread between calls.
    ScratchBuffers& scratch = scratchBuffers();
    const std::size_t floats = static_cast<std::size_t>(ww) * wh * 4;
    if (!scratch.reserve(floats)) return {};
    float* const a = scratch.first.get();
    float* const b = scratch.second.get();
    std::vector<float> sums;

    // Read the window from the edge-clamped source, transposed: one buffer row
    // per window column, so the horizontal passes run over whole rows.
    const std::ptrdiff_t columnStride = static_cast<std::ptrdiff_t>(wh) * 4;
    // In blocks of columns, so the scattered writes stay in cache.
    constexpr int kBlock = 32;
    for (int x0 = 0; x0 < ww; x0 += kBlock) {
        const int x1 = std::min(ww, x0 + kBlock);
        for (int y = 0; y < wh; ++y) {
            const std::uint8_t* src = source.constScanLine(std::clamp(window.top() + y, 0, H - 1));
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = src + std::clamp(window.left() + x, 0, W - 1) * 4;
                float* dst = a + x * columnStride + y * 4;
                dst[0] = p[0];
                dst[1] = p[1];
                dst[2] = p[2];
                dst[3] = p[3];
            }
        }
    }
    float* cur = a;
    float* other = b;
    for (int r : radii) {
        if (r < 1) continue;
        boxRows(cur, other, ww, columnStride, static_cast<std::size_t>(wh) * 4, r, sums);
        std::swap(cur, other);
    }

    // Back to rows, keeping only the area's columns, for the vertical passes.
    float* rowsBuffer = other;
    const std::ptrdiff_t rowStride = static_cast<std::ptrdiff_t>(aw) * 4;
    for (int x = 0; x < aw; ++x) {
        const float* column = cur + (firstColumn + x) * columnStride;
        for (int y = 0; y < wh; ++y)
            std::memcpy(rowsBuffer + y * rowStride + x * 4, column + y * 4, 4 * sizeof(float));
    }
    cur = rowsBuffer;
    other = cur == a ? b : a;
    for (int r : radii) {
        if (r < 1) continue;
        boxRows(cur, other, wh, rowStride, static_cast<std::size_t>(aw) * 4, r, sums);
        std::swap(cur, other);
    }

    for (int y = 0; y < ah; ++y) {
        const float* in = cur + (firstRow + y) * rowStride;
        std::uint8_t* out = result.scanLine(y);
        for (int x = 0; x < aw; ++x) storePixel(out + x * 4, in + x * 4);
    }
    scratch.trim();
    return result;
}

// Wide blurs run on a copy reduced by f in each direction (box averages), are
// blurred there with the remaining deviation and scaled back bilinearly. The
// result of a Gaussian this wide is smooth, so this keeps its look while the
// work and memory no longer grow with the radius.
QImage pickSamples(const QImage& blurred, QPoint origin, const std::vector<int>& columns,
                   const std::vector<int>& rows);

// The blurred picture at the pixels (columns[i], rows[j]), all inside area.
QImage reducedBlur(const QImage& source, const QRect& area, const std::vector<int>& columns,
                   const std::vector<int>& rows, double sigma, int f) {
    const int reach = static_cast<int>(std::ceil(3.5 * sigma));
    const QRect window = area.adjusted(-reach, -reach, reach, reach).intersected(source.rect());
    if (window.isEmpty()) return pickSamples(directBlur(source, area, sigma), area.topLeft(), columns, rows);
    const int rw = (window.width() + f - 1) / f;
    const int rh = (window.height() + f - 1) / f;
    QImage reduced(rw, rh, kWorkingFormat);
    if (reduced.isNull()) return {};
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(rw) * 4);
    for (int j = 0; j < rh; ++j) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = window.top() + j * f;
        const int y1 = std::min(y0 + f, window.top() + window.height());
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* src = source.constScanLine(y) + window.left() * 4;
            for (int i = 0, x = 0; i < rw; ++i) {
                std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
                const int end = std::min(x + f, window.width());
                for (; x < end; ++x) {
                    s0 += src[x * 4 + 0];
                    s1 += src[x * 4 + 1];
                    s2 += src[x * 4 + 2];
                    s3 += src[x * 4 + 3];
                }
                std::uint32_t* cell = sums.data() + i * 4;
                cell[0] += s0;
                cell[1] += s1;
                cell[2] += s2;
                cell[3] += s3;
            }
        }
        std::uint8_t* out = reduced.scanLine(j);
        for (int i = 0; i < rw; ++i) {
            const int cw = std::min(f, window.width() - i * f);
            const float count = static_cast<float>(cw * (y1 - y0));
            const float mean[4] = {sums[i * 4 + 0] / count, sums[i * 4 + 1] / count, sums[i * 4 + 2] / count,
                                   sums[i * 4 + 3] / count};
            storePixel(out + i * 4, mean);
        }
    }
    // Averaging over f pixels already spreads by (f² − 1) / 12.
    const double remaining = std::sqrt(std::max(0.0, sigma * sigma - (f * f - 1) / 12.0)) / f;
    // Reduced cells under the area, with one more on each side for interpolation.
    const int c0 = (area.left() - window.left()) / f - 1;
    const int r0 = (area.top() - window.top()) / f - 1;
    const int c1 = (area.left() + area.width() - window.left()) / f + 1;
    const int r1 = (area.top() + area.height() - window.top()) / f + 1;
    const QRect reducedArea(c0, r0, c1 - c0 + 1, r1 - r0 + 1);
    const QImage blurred = directBlur(reduced, reducedArea, remaining);
    if (blurred.isNull()) return {};

    QImage result(static_cast<int>(columns.size()), static_cast<int>(rows.size()), kWorkingFormat);
    if (result.isNull()) return {};
    struct Tap {
        int index;
        float weight;  // of index + 1
    };
    auto taps = [&](const std::vector<int>& pixels, int windowStart, int reducedStart, int limit) {
        std::vector<Tap> list(pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const double u = (pixels[i] + 0.5 - windowStart) / f - 0.5 - reducedStart;
            const double lower = std::floor(u);
            const int index = std::clamp(static_cast<int>(lower), 0, limit - 2);
            list[i] = {index, static_cast<float>(std::clamp(u - index, 0.0, 1.0))};
        }
        return list;
    };
    const std::vector<Tap> xs = taps(columns, window.left(), c0, blurred.width());
    const std::vector<Tap> ys = taps(rows, window.top(), r0, blurred.height());
    for (int y = 0; y < result.height(); ++y) {
        const std::uint8_t* upper = blurred.constScanLine(ys[y].index);
        const std::uint8_t* lowerRow = blurred.constScanLine(ys[y].index + 1);
        const float wy = ys[y].weight;
        std::uint8_t* out = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            const int i = xs[x].index * 4;
            const float wx = xs[x].weight;
            float mixed[4];
            for (int c = 0; c < 4; ++c) {
                const float top = upper[i + c] + (upper[i + 4 + c] - upper[i + c]) * wx;
                const float bottom = lowerRow[i + c] + (lowerRow[i + 4 + c] - lowerRow[i + c]) * wx;
                mixed[c] = top + (bottom - top) * wy;
            }
            storePixel(out + x * 4, mixed);
        }
    }
    return result;
}

// The pixels (columns[i], rows[j]) of an image whose top-left pixel lies at origin.
QImage pickSamples(const QImage& blurred, QPoint origin, const std::vector<int>& columns,
                   const std::vector<int>& rows) {
    if (blurred.isNull()) return {};
    QImage result(static_cast<int>(columns.size()), static_cast<int>(rows.size()), kWorkingFormat);
    if (result.isNull()) return {};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::uint8_t* src = blurred.constScanLine(rows[j] - origin.y());
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(static_cast<int>(j)));
        for (std::size_t i = 0; i < columns.size(); ++i)
            std::memcpy(out + i, src + (columns[i] - origin.x()) * 4, 4);
    }
    return result;
}

// The blurred picture at the pixels (columns[i], rows[j]); both lists ascending.
QImage blurAt(const QImage& source, const std::vector<int>& columns, const std::vector<int>& rows,
              double radius) {
    if (columns.empty() || rows.empty()) return {};
    const QRect bounds(QPoint(columns.front(), rows.front()), QPoint(columns.back(), rows.back()));
    const double sigma = std::isfinite(radius) ? radius : 0;
    if (sigma <= kDirectBlurLimit)
        return pickSamples(directBlur(source, bounds, sigma), bounds.topLeft(), columns, rows);
    const int f = std::max(2, static_cast<int>(std::floor(sigma / kReducedSigma)));
    return reducedBlur(source, bounds, columns, rows, sigma, f);
}

std::vector<int> span(int first, int count) {
    std::vector<int> list(count);
    for (int i = 0; i < count; ++i) list[i] = first + i;
    return list;
}

}  // namespace

QImage ImageFilters::gaussianBlur(const QImage& source, const QRect& area, double radius) {
    if (source.isNull() || source.format() != kWorkingFormat || area.isEmpty()) return {};
    const double sigma = std::isfinite(radius) ? radius : 0;
    if (sigma <= kDirectBlurLimit) return directBlur(source, area, sigma);
    return blurAt(source, span(area.left(), area.width()), span(area.top(), area.height()), sigma);
}

QImage ImageFilters::pixellate(const QImage& source, const QRect& area, double cell, QPointF centre,
                               double blurRadius) {
    if (source.isNull() || source.format() != kWorkingFormat || area.isEmpty() || !(cell > 0) ||
        !std::isfinite(cell) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) {
        return {};
    }
    // For each output column (row): the pixel under the middle of its cell,
    // and that pixel's place in the ascending list of distinct samples.
    struct Samples {
        std::vector<int> pixels;
        std::vector<int> slot;
    };
    auto samples = [&](int first, int count, double anchor) {
        Samples s;
        s.slot.resize(count);
        for (int i = 0; i < count; ++i) {
            const double cellIndex = std::floor((first + i + 0.5 - anchor) / cell);
            const int pixel = static_cast<int>(std::floor(anchor + (cellIndex + 0.5) * cell));
            if (s.pixels.empty() || s.pixels.back() != pixel) s.pixels.push_back(pixel);
            s.slot[i] = static_cast<int>(s.pixels.size()) - 1;
        }
        return s;
    };
    const Samples xs = samples(area.left(), area.width(), centre.x());
    const Samples ys = samples(area.top(), area.height(), centre.y());
    // Only the sampled pixels of the blurred picture are computed.
    const QImage grid = blurAt(source, xs.pixels, ys.pixels, blurRadius);
    if (grid.isNull()) return {};
    QImage result(area.size(), kWorkingFormat);
    if (result.isNull()) return {};
    for (int y = 0; y < area.height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(grid.constScanLine(ys.slot[y]));
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x) out[x] = src[xs.slot[x]];
    }
    return result;
}

void ImageFilters::compositeColourOver(QImage& image, double red, double green, double blue, double alpha) {
    if (image.isNull() || image.format() != kWorkingFormat) return;
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const float colour[4] = {static_cast<float>(std::clamp(red, 0.0, 1.0)) * a * 255.0f,
                             static_cast<float>(std::clamp(green, 0.0, 1.0)) * a * 255.0f,
                             static_cast<float>(std::clamp(blue, 0.0, 1.0)) * a * 255.0f, a * 255.0f};
    const float keep = 1.0f - a;
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            std::uint8_t* p = row + x * 4;
            const float mixed[4] = {colour[0] + p[0] * keep, colour[1] + p[1] * keep, colour[2] + p[2] * keep,
                                    colour[3] + p[3] * keep};
            storePixel(p, mixed);
        }
    }
}

void ImageFilters::fillColour(QImage& image, const QRect& area, double red, double green, double blue,
                              double alpha) {
    if (image.isNull() || image.format() != kWorkingFormat) return;
    const QRect cut = area.intersected(image.rect());
    if (cut.isEmpty()) return;
    const double a = std::clamp(alpha, 0.0, 1.0);
    const float colour[4] = {static_cast<float>(std::clamp(red, 0.0, 1.0) * a * 255),
                             static_cast<float>(std::clamp(green, 0.0, 1.0) * a * 255),
                             static_cast<float>(std::clamp(blue, 0.0, 1.0) * a * 255),
                             static_cast<float>(a * 255)};
    std::uint8_t pixel[4];
    storePixel(pixel, colour);
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (int x = cut.left(); x <= cut.right(); ++x) std::memcpy(row + x * 4, pixel, 4);
    }
}

void ImageFilters::compositeOver(QImage& destination, const QImage& patch, QPoint at) {
    compositeOver(destination, patch, at, QRect(at, patch.size()));
}

void ImageFilters::compositeOver(QImage& destination, const QImage& patch, QPoint at, const QRect& part) {
    if (destination.isNull() || patch.isNull() || destination.format() != kWorkingFormat ||
        patch.format() != kWorkingFormat) {
        return;
    }
    const QRect target = QRect(at, patch.size()).intersected(destination.rect()).intersected(part);
    if (target.isEmpty()) return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        std::uint8_t* dst = destination.scanLine(y) + target.left() * 4;
        const std::uint8_t* src = patch.constScanLine(y - at.y()) + (target.left() - at.x()) * 4;
        for (int x = 0; x < target.width(); ++x, dst += 4, src += 4) {
            const int sa = src[3];
            if (sa == 255) {
                std::memcpy(dst, src, 4);
            } else if (sa != 0 || src[0] || src[1] || src[2]) {
                const float keep = (255 - sa) / 255.0f;
                const float mixed[4] = {src[0] + dst[0] * keep, src[1] + dst[1] * keep,
                                        src[2] + dst[2] * keep, src[3] + dst[3] * keep};
                storePixel(dst, mixed);
            }
        }
    }
}

}  // namespace veltrana

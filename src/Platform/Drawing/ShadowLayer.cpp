#include "Platform/Drawing/ShadowLayer.h"

#include "Platform/Drawing/BoxBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veltrana {

namespace {

// The mask is reduced while the blur on it keeps at least this standard
// deviation (in mask pixels): the scaled-back shadow then differs from a
// full-size one by far less than one level of 255.
constexpr double kMinReducedSigma = 3;
constexpr int kMaxReduction = 4;

// Box averages divide by multiplying: (sum * m + half) >> kDivShift with
// m = 2^kDivShift / divisor, which cannot overflow 32 bits for sums of up
// to 255 × divisor.
constexpr int kDivShift = 22;

std::uint32_t reciprocal(int divisor) {
    return static_cast<std::uint32_t>(std::lround(static_cast<double>(1u << kDivShift) / divisor));
}

// Exact rounding of v / 255 for v up to 255 × 255.
inline std::uint32_t div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

int firstNonZero(const std::uint8_t* row, int from, int to) {
    while (from < to && row[from] == 0) ++from;
    return from;
}

int lastNonZeroEnd(const std::uint8_t* row, int from, int to) {
    while (to > from && row[to - 1] == 0) --to;
    return to;
}

// Source-over of n pixels of a premultiplied colour (four bytes as in
// memory) at the coverages in `alpha` onto premultiplied destination pixels:
// s = colour × alpha / 255, d = s + d × (255 - alpha(s)) / 255.
void blendRow(unsigned char* dst, const std::uint8_t* alpha, int n, const std::uint8_t colour[4]) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(255);
    const __m128i rounding = _mm_set1_epi16(128);
    const __m128i tint = _mm_setr_epi16(colour[0], colour[1], colour[2], colour[3], colour[0], colour[1],
                                        colour[2], colour[3]);
    auto div255x8 = [&](__m128i t) {
        t = _mm_add_epi16(t, rounding);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        std::uint32_t four;
        std::memcpy(&four, alpha + x, 4);
        if (four == 0) continue;
        // Each pixel's coverage in all four of its 16-bit lanes.
        __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);  // a0 a1 a2 a3
        a = _mm_unpacklo_epi16(a, a);                                                    // a0 a0 a1 a1 …
        const __m128i aLow = _mm_unpacklo_epi32(a, a);
        const __m128i aHigh = _mm_unpackhi_epi32(a, a);
        const __m128i sLow = div255x8(_mm_mullo_epi16(aLow, tint));
        const __m128i sHigh = div255x8(_mm_mullo_epi16(aHigh, tint));
        // The source alpha (lane 3 of each pixel) in every lane of its pixel.
        const __m128i keepLow =
            _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, 0xFF), 0xFF));
        const __m128i keepHigh =
            _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, 0xFF), 0xFF));
        __m128i* at = reinterpret_cast<__m128i*>(dst + 4 * static_cast<std::size_t>(x));
        const __m128i d = _mm_loadu_si128(at);
        const __m128i dLow =
            _mm_add_epi16(sLow, div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLow)));
        const __m128i dHigh =
            _mm_add_epi16(sHigh, div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepHigh)));
        _mm_storeu_si128(at, _mm_packus_epi16(dLow, dHigh));
    }
#endif
    for (; x < n; ++x) {
        const std::uint32_t a = alpha[x];
        if (a == 0) continue;
        unsigned char* d = dst + 4 * static_cast<std::size_t>(x);
        const std::uint32_t keep = 255u - div255(a * colour[3]);
        for (int c = 0; c < 4; ++c)
            d[c] = static_cast<unsigned char>(div255(a * colour[c]) + div255(d[c] * keep));
    }
}

}  // namespace

std::optional<ShadowLayer> ShadowLayer::create(const QRectF& deviceBounds, QPointF deviceOffset, double sigma,
                                               QSize surfaceSize) {
    if (!deviceBounds.isValid() || surfaceSize.isEmpty()) return std::nullopt;
    if (!std::isfinite(deviceOffset.x()) || !std::isfinite(deviceOffset.y())) deviceOffset = QPointF();
    // A spread wider than the surface looks the same as one as wide, and
    // keeps the layer's arithmetic in range.
    const double widest = std::max(surfaceSize.width(), surfaceSize.height());
    sigma = std::isfinite(sigma) && sigma > 0 ? std::min(sigma, widest) : 0;
    const double margin = std::ceil(3 * sigma) + 2;
    const QRectF surface(-margin, -margin, surfaceSize.width() + 2 * margin,
                         surfaceSize.height() + 2 * margin);
    const QRectF region =
        deviceBounds.translated(deviceOffset).adjusted(-margin, -margin, margin, margin).intersected(surface);
    if (region.isEmpty()) return std::nullopt;
    ShadowLayer layer;
    layer.layer_ = region.toAlignedRect();
    layer.output_ = layer.layer_.intersected(QRect(QPoint(0, 0), surfaceSize));
    if (layer.layer_.isEmpty() || layer.output_.isEmpty()) return std::nullopt;
    layer.offset_ = deviceOffset;
    while (layer.scale_ < kMaxReduction && sigma / (2 * layer.scale_) >= kMinReducedSigma) layer.scale_ *= 2;
    layer.sigma_ = sigma / layer.scale_;
    const int w = (layer.layer_.width() + layer.scale_ - 1) / layer.scale_;
    const int h = (layer.layer_.height() + layer.scale_ - 1) / layer.scale_;
    layer.stride_ = (w + 3) & ~3;
    layer.memory_.assign(static_cast<std::size_t>(layer.stride_) * h, 0);
    layer.mask_ = QImage(layer.memory_.data(), w, h, layer.stride_, QImage::Format_Alpha8);
    if (layer.mask_.isNull()) return std::nullopt;
    return layer;
}

QTransform ShadowLayer::transform() const {
    QTransform t;
    t.scale(1.0 / scale_, 1.0 / scale_);
    t.translate(offset_.x() - layer_.left(), offset_.y() - layer_.top());
    return t;
}

void ShadowLayer::blur() {
    const int w = mask_.width();
    const int h = mask_.height();
    lo_.assign(h, 0);
    hi_.assign(h, 0);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = memory_.data() + static_cast<std::size_t>(y) * stride_;
        const int first = firstNonZero(row, 0, w);
        if (first == w) continue;
        lo_[y] = first;
        hi_[y] = lastNonZeroEnd(row, first, w);
    }
    if (!(sigma_ > 0.3)) return;
    for (const int radius : gaussianBoxRadii(sigma_)) {
        if (radius < 1) continue;
        horizontalPass(radius);
        verticalPass(radius);
    }
}

// Rows are blurred one after another with a running sum, each over its ink
// widened by the radius; what lies outside a row's span is zero.
void ShadowLayer::horizontalPass(int radius) {
    const int w = mask_.width();
    const int h = mask_.height();
    const std::uint32_t mul = reciprocal(2 * radius + 1);
    constexpr std::uint32_t half = 1u << (kDivShift - 1);
    // The row's ink between 2 × radius + 1 zeros on either side, so the
    // running sum needs no bounds checks: padded[k] holds row[lo + k - pad].
    const int pad = 2 * radius + 1;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(w) + 2 * pad, 0);
    for (int y = 0; y < h; ++y) {
        const int lo = lo_[y];
        const int hi = hi_[y];
        if (lo >= hi) continue;
        std::uint8_t* row = memory_.data() + static_cast<std::size_t>(y) * stride_;
        const int left = std::max(0, lo - radius);
        const int right = std::min(w, hi + radius);
        std::memcpy(padded.data() + pad, row + lo, static_cast<std::size_t>(hi - lo));
        auto in = [&](int x) -> std::uint32_t { return padded[static_cast<std::size_t>(x - lo + pad)]; };
        std::uint32_t sum = 0;
        for (int j = left - radius; j <= left + radius; ++j) sum += in(j);
        for (int i = left; i < right; ++i) {
            row[i] = static_cast<std::uint8_t>((sum * mul + half) >> kDivShift);
            sum = sum + in(i + radius + 1) - in(i - radius);
        }
        std::fill(padded.begin() + pad, padded.begin() + pad + (hi - lo), 0);
        lo_[y] = left;
        hi_[y] = right;
    }
}

// Columns are blurred row by row: a running sum per column gains the row
// entering the window and loses the one leaving it, so memory is read in
// order. The rows leaving are kept in a ring, as the mask is overwritten in
// place.
void ShadowLayer::verticalPass(int radius) {
    const int h = mask_.height();
    int x0 = mask_.width();
    int x1 = 0;
    for (int y = 0; y < h; ++y) {
        if (lo_[y] >= hi_[y]) continue;
        x0 = std::min(x0, lo_[y]);
        x1 = std::max(x1, hi_[y]);
    }
    if (x0 >= x1) return;
    const int w = mask_.width();

    // A row's new span is the union of the spans in its window.
    std::vector<int> newLo(h, 0), newHi(h, 0);
    for (int y = 0; y < h; ++y) {
        int a = x1, b = x0;
        for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k) {
            if (lo_[k] >= hi_[k]) continue;
            a = std::min(a, lo_[k]);
            b = std::max(b, hi_[k]);
        }
        if (a < b) {
            newLo[y] = a;
            newHi[y] = b;
        }
    }

    const int ringRows = radius + 1;
    std::vector<std::uint8_t> ring(static_cast<std::size_t>(ringRows) * w);
    std::vector<int> ringLo(ringRows, 0), ringHi(ringRows, 0);
    std::vector<std::uint32_t> sum(static_cast<std::size_t>(w), 0);
    std::uint32_t* s = sum.data();
    auto rowAt = [&](int y) { return memory_.data() + static_cast<std::size_t>(y) * stride_; };
    auto add = [&](const std::uint8_t* row, int lo, int hi) {
        for (int x = lo; x < hi; ++x) s[x] += row[x];
    };
    for (int k = 0; k <= std::min(radius, h - 1); ++k) add(rowAt(k), lo_[k], hi_[k]);

    const std::uint32_t mul = reciprocal(2 * radius + 1);
    constexpr std::uint32_t half = 1u << (kDivShift - 1);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = rowAt(y);
        const int slot = y % ringRows;
        std::uint8_t* saved = ring.data() + static_cast<std::size_t>(slot) * w;
        ringLo[slot] = lo_[y];
        ringHi[slot] = hi_[y];
        if (lo_[y] < hi_[y])
            std::memcpy(saved + lo_[y], row + lo_[y], static_cast<std::size_t>(hi_[y] - lo_[y]));
        for (int x = newLo[y]; x < newHi[y]; ++x) {
            row[x] = static_cast<std::uint8_t>((s[x] * mul + half) >> kDivShift);
        }
        if (y - radius >= 0) {
            const int leaving = (y - radius) % ringRows;
            const std::uint8_t* old = ring.data() + static_cast<std::size_t>(leaving) * w;
            for (int x = ringLo[leaving]; x < ringHi[leaving]; ++x) s[x] -= old[x];
        }
        if (y + radius + 1 < h) add(rowAt(y + radius + 1), lo_[y + radius + 1], hi_[y + radius + 1]);
    }
    lo_.swap(newLo);
    hi_.swap(newHi);
}

void ShadowLayer::composite(unsigned char* bits, std::size_t bytesPerRow, const QColor& tint) const {
    compositeInto(bits, bytesPerRow, QPoint(0, 0), tint);
}

QImage ShadowLayer::toImage(const QColor& tint) const {
    QImage image(output_.size(), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    compositeInto(image.bits(), static_cast<std::size_t>(image.bytesPerLine()), output_.topLeft(), tint);
    return image;
}

// Scales the mask back bilinearly (mask pixel i covers device columns
// [i × scale, (i + 1) × scale) of the layer) and composites each covered
// pixel source-over as the premultiplied tint times its coverage.
void ShadowLayer::compositeInto(unsigned char* bits, std::size_t bytesPerRow, QPoint origin,
                                const QColor& tint) const {
    const int w = mask_.width();
    const int h = mask_.height();
    if (lo_.size() != static_cast<std::size_t>(h)) return;  // not blurred

    // The tint, premultiplied, as the four bytes of a pixel in memory.
    const double ta = tint.alphaF();
    const std::uint8_t colour[4] = {static_cast<std::uint8_t>(std::lround(tint.redF() * ta * 255)),
                                    static_cast<std::uint8_t>(std::lround(tint.greenF() * ta * 255)),
                                    static_cast<std::uint8_t>(std::lround(tint.blueF() * ta * 255)),
                                    static_cast<std::uint8_t>(std::lround(ta * 255))};

    const int f = scale_;
    const int layerWidth = layer_.width();
    // Mask coordinate of a layer pixel's centre, in 1/256: ((2p + 1) / 2f - 1/2) × 256.
    auto position = [f](int p) { return (2 * p + 1) * 128 / f - 128; };
    // Per layer column, the left mask column it reads (shifted by one, so
    // that column -1 is the zero padding) and the weight of the right one.
    std::vector<int> column(static_cast<std::size_t>(layerWidth));
    std::vector<std::uint32_t> weight(static_cast<std::size_t>(layerWidth));
    for (int lx = 0; lx < layerWidth; ++lx) {
        const int u = position(lx);
        column[lx] = (u >> 8) + 1;  // arithmetic shift: floor
        weight[lx] = static_cast<std::uint32_t>(u & 255);
    }

    // Mask rows scaled to the layer's width, the two most recent kept; each
    // is zero outside [from, to).
    struct Scaled {
        int row = -1;
        int from = 0, to = 0;
        std::vector<std::uint8_t> values;
    };
    Scaled scaled[2];
    for (Scaled& sc : scaled) sc.values.assign(static_cast<std::size_t>(layerWidth), 0);
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(w) + 2, 0);
    auto scaleRow = [&](Scaled& sc, int j) {
        std::fill(sc.values.begin() + sc.from, sc.values.begin() + sc.to, 0);
        sc.row = j;
        sc.from = sc.to = 0;
        if (j < 0 || j >= h || lo_[j] >= hi_[j]) return;
        const int lo = lo_[j];
        const int hi = hi_[j];
        std::fill(padded.begin(), padded.end(), 0);
        std::memcpy(padded.data() + 1 + lo, memory_.data() + static_cast<std::size_t>(j) * stride_ + lo,
                    static_cast<std::size_t>(hi - lo));
        sc.from = std::max(0, lo * f - f / 2);
        sc.to = std::min(layerWidth, hi * f + f / 2);
        for (int lx = sc.from; lx < sc.to; ++lx) {
            const int i = column[lx];
            const std::uint32_t wx = weight[lx];
            sc.values[lx] =
                static_cast<std::uint8_t>((padded[i] * (256 - wx) + padded[i + 1] * wx + 128) >> 8);
        }
    };

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(layerWidth));
    const int left = output_.left() - layer_.left();
    const int right = output_.right() + 1 - layer_.left();
    for (int ly = output_.top() - layer_.top(); ly <= output_.bottom() - layer_.top(); ++ly) {
        const int v = position(ly);
        const int j0 = v >> 8;
        const std::uint32_t wy = static_cast<std::uint32_t>(v & 255);
        if (scaled[0].row != j0) {
            if (scaled[1].row == j0) {
                std::swap(scaled[0], scaled[1]);
            } else {
                scaleRow(scaled[0], j0);
            }
        }
        if (scaled[1].row != j0 + 1) scaleRow(scaled[1], j0 + 1);
        const Scaled& upper = scaled[0];
        const Scaled& lower = scaled[1];
        const bool useLower = wy > 0 && lower.from < lower.to;
        int from = upper.from < upper.to ? upper.from : layerWidth;
        int to = upper.from < upper.to ? upper.to : 0;
        if (useLower) {
            from = std::min(from, lower.from);
            to = std::max(to, lower.to);
        }
        from = std::max(from, left);
        to = std::min(to, right);
        if (from >= to) continue;
        if (useLower) {
            for (int lx = from; lx < to; ++lx) {
                coverage[lx] = static_cast<std::uint8_t>(
                    (upper.values[lx] * (256 - wy) + lower.values[lx] * wy + 128) >> 8);
            }
        } else {
            std::memcpy(coverage.data() + from, upper.values.data() + from,
                        static_cast<std::size_t>(to - from));
        }
        unsigned char* out = bits + static_cast<std::size_t>(layer_.top() + ly - origin.y()) * bytesPerRow +
                             static_cast<std::size_t>(layer_.left() - origin.x() + from) * 4;
        blendRow(out, coverage.data() + from, to - from, colour);
    }
}

}  // namespace veltrana

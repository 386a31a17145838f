/*
 * Searches for a spot for a round callout near a highlight without covering what matters.
 * searchGeometry turns the sizes into limits that the scoring and the final choice both use.
 * scoreCalloutCandidates walks out from the highlight's centre in each direction, clamps the stop
 * inside the margins and adds up penalties; findCalloutPlacement takes the lowest score, or a
 * corner when every direction is rejected. pointToRectDistance decides clearance throughout, and
 * sampleBusyness can supply the busyness term.
 */
#include "RenderEngine/ZoomCalloutPlacement.h"

#include "Platform/Drawing/DrawingSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrana {

namespace {

// The diagonals use 0.7071 exactly, so scores and positions are reproducible.
constexpr double kDiagonal = 0.7071;

constexpr double kTieTolerance = 0.0001;
// The weights share one scale with the base penalties of 0 to 0.62. Being pushed a whole radius by
// clamping costs 0.9, more than any preference between two directions.
constexpr double kClampShiftWeight = 0.9;
constexpr double kBadgeCoverWeight = 1.5;
constexpr double kBadgeCrossingPenalty = 0.45;
constexpr double kBusynessWeight = 0.7;
constexpr double kArrowWeight = 1.2;
constexpr double kArrowRadiusFactor = 1.05;
// The walk asks for the full gap, a clamped position may keep as little as 0.4 of it, and a
// fallback corner 0.2, so each later stage accepts a tighter fit.
constexpr double kRejectGapFactor = 0.4;
constexpr double kCornerGapFactor = 0.2;

constexpr int kBusynessGrid = 26;
constexpr int kBusynessSamples = kBusynessGrid * kBusynessGrid;
constexpr int kBusyLumaDifference = 15;
constexpr double kBusyShareForFullScore = 0.1;

// A QRectF may have a negative width or height; these four helpers order its edges, so the code
// built on them needs no normalized rectangle.
double minX(const QRectF& r) {
    return std::min(r.x(), r.x() + r.width());
}
double maxX(const QRectF& r) {
    return std::max(r.x(), r.x() + r.width());
}
double minY(const QRectF& r) {
    return std::min(r.y(), r.y() + r.height());
}
double maxY(const QRectF& r) {
    return std::max(r.y(), r.y() + r.height());
}

double length(const QPointF& v) {
    return std::hypot(v.x(), v.y());
}

// Minimum edges inside, maximum edges outside.
bool containsHalfOpen(const QRectF& r, const QPointF& p) {
    return p.x() >= minX(r) && p.x() < maxX(r) && p.y() >= minY(r) && p.y() < maxY(r);
}

double intersectionArea(const QRectF& a, const QRectF& b) {
    const double w = std::min(maxX(a), maxX(b)) - std::max(minX(a), minX(b));
    const double h = std::min(maxY(a), maxY(b)) - std::max(minY(a), minY(b));
    return (w > 0 && h > 0) ? w * h : 0.0;
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Limits of one search: callout radius, wanted gap, walk step and longest walk, then the range
// allowed for the centre. lo serves both axes, since the margin is the same on each side.
struct SearchGeometry {
    double r;
    double gap;
    double step;
    double limit;
    double lo;
    double hiX;
    double hiY;
};

// Nothing when the callout can't be placed at all (no radius, or the picture
// can't hold it inside the margins).
std::optional<SearchGeometry> searchGeometry(const QRectF& obstacle, double width, double height,
                                             double diameter, double margin) {
    // NaN makes the range checks below come out false and would pass through them, so non-finite
    // input is turned away first.
    if (!allFinite({obstacle.x(), obstacle.y(), obstacle.width(), obstacle.height(), width, height, diameter,
                    margin})) {
        return std::nullopt;
    }
    SearchGeometry g{};
    g.r = diameter / 2;
    if (g.r <= 0) return std::nullopt;
    // A diameter of 120 with a margin of 20 gives r = 60, gap = max(30, 15) = 30, step = 5 and lo
    // = 80; a width of 800 then gives hiX = 720.
    g.gap = std::max(0.5 * g.r, 0.75 * margin);
    g.step = std::max(g.r / 12, 1.0);
    // Longer than the picture's diagonal, and finite, so the walk ends even when the obstacle is
    // too large to clear.
    g.limit = width + height;
    g.lo = margin + g.r;
    g.hiX = width - margin - g.r;
    g.hiY = height - margin - g.r;
    // Equal bounds are still accepted: the centre then has a single possible value on that axis.
    if (g.hiX < g.lo || g.hiY < g.lo) return std::nullopt;
    return g;
}

}  // namespace

const std::vector<CalloutDirection>& calloutDirections() {
    // The position in this table is the candidate's direction number and also settles near ties,
    // so reordering entries changes results even with the same penalties.
    static const std::vector<CalloutDirection> directions{
        {kDiagonal, kDiagonal, 0},       // up and right
        {kDiagonal, -kDiagonal, 0.12},   // down and right
        {-kDiagonal, -kDiagonal, 0.24},  // down and left
        {-kDiagonal, kDiagonal, 0.32},   // up and left
        {1, 0, 0.42},                    // right
        {-1, 0, 0.5},                    // left
        {0, 1, 0.56},                    // up
        {0, -1, 0.62},                   // down
    };
    return directions;
}

std::vector<CalloutCandidate> scoreCalloutCandidates(const std::vector<QRectF>& extraRects,
                                                     const std::vector<QPointF>& arrowPoints,
                                                     const CalloutBusynessFunction& busyness,
                                                     const QRectF& obstacle, double width, double height,
                                                     double diameter, double margin) {
    std::vector<CalloutCandidate> candidates;
    const auto geometry = searchGeometry(obstacle, width, height, diameter, margin);
    if (!geometry) return candidates;
    const SearchGeometry& g = *geometry;
    const QPointF origin = obstacle.center();
    const double clearance = g.r + g.gap;

    const auto& directions = calloutDirections();
    // One candidate is added per direction, rejected ones included, so the result is either empty
    // or matches the direction table index by index.
    candidates.reserve(directions.size());
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const CalloutDirection& dir = directions[i];
        CalloutCandidate candidate{static_cast<int>(i), origin, origin, false, 0};

        // Walk outwards until the callout clears the highlight by the gap.
        double t = 0;
        QPointF p = origin;
        // For an obstacle 100 wide, r = 60 and gap = 30, the walk to the right needs 90 beyond the
        // edge at 50. In steps of 5 it stops at t = 140.
        while (pointToRectDistance(p, obstacle) < clearance && t < g.limit) {
            t += g.step;
            p = origin + t * QPointF(dir.dx, dir.dy);
        }
        candidate.walked = p;

        const QPointF c(std::min(g.hiX, std::max(g.lo, p.x())), std::min(g.hiY, std::max(g.lo, p.y())));
        candidate.centre = c;
        // Clamping can push the callout back towards the highlight. With r = 60 and gap = 30, a
        // centre closer than 72 is rejected and its score stays 0, so callers must test rejected
        // before comparing scores.
        if (pointToRectDistance(c, obstacle) < g.r + kRejectGapFactor * g.gap) {
            candidate.rejected = true;
            candidates.push_back(candidate);
            continue;
        }

        // Measures how far clamping moved the callout, in radii: 30 pixels at r = 60 adds 0.45.
        double score = dir.basePenalty + kClampShiftWeight * length(c - p) / g.r;

        const QRectF square(c.x() - g.r, c.y() - g.r, diameter, diameter);
        for (const QRectF& rect : extraRects) {
            // Skipping rectangles without area also keeps the division below from dividing by
            // zero.
            if (!(rect.width() > 0 && rect.height() > 0)) continue;
            // The cost is the covered share of the rectangle, taken from the callout's bounding
            // square: fully covered adds 1.5, half covered 0.75.
            score += kBadgeCoverWeight * intersectionArea(square, rect) / (rect.width() * rect.height());
            // The connector from the highlight to the callout should not cross it either.
            for (const double k : {1.0 / 6, 1.0 / 3, 1.0 / 2, 2.0 / 3, 5.0 / 6}) {
                if (containsHalfOpen(rect, origin + k * (c - origin))) {
                    // Charged once per rectangle, however many of the five sample points along the
                    // connector fall inside it.
                    score += kBadgeCrossingPenalty;
                    break;
                }
            }
        }

        // Calling an empty std::function would throw, so the term is left out when none is given.
        // A negative or NaN result adds nothing, and one above 1 counts as 1.
        if (busyness) {
            const double b = busyness(square);
            if (b >= 0) score += kBusynessWeight * std::min(b, 1.0);
        }

        if (!arrowPoints.empty()) {
            const double arrowRadius = kArrowRadiusFactor * g.r;
            const auto near = std::count_if(arrowPoints.begin(), arrowPoints.end(),
                                            [&](const QPointF& a) { return length(a - c) <= arrowRadius; });
            // Uses the share of points near the callout, not their number: 3 of 12 add 0.3.
            score += kArrowWeight * static_cast<double>(near) / static_cast<double>(arrowPoints.size());
        }

        candidate.score = score;
        candidates.push_back(candidate);
    }
    return candidates;
}

std::optional<QPointF> findCalloutPlacement(const std::vector<QRectF>& extraRects,
                                            const std::vector<QPointF>& arrowPoints,
                                            const CalloutBusynessFunction& busyness, const QRectF& obstacle,
                                            double width, double height, double diameter, double margin) {
    const auto geometry = searchGeometry(obstacle, width, height, diameter, margin);
    if (!geometry) return std::nullopt;
    const SearchGeometry& g = *geometry;

    const CalloutCandidate* best = nullptr;
    // best points into this vector, so it must stay alive and unchanged until the centre has been
    // copied out.
    const auto candidates =
        scoreCalloutCandidates(extraRects, arrowPoints, busyness, obstacle, width, height, diameter, margin);
    for (const CalloutCandidate& candidate : candidates) {
        if (candidate.rejected) continue;
        // Near ties go to the earlier direction.
        if (!best || candidate.score < best->score - kTieTolerance) best = &candidate;
    }
    if (best) return best->centre;

    // Every direction was rejected: the farthest corner that keeps clear of the highlight.
    const QPointF origin = obstacle.center();
    const QPointF corners[] = {{g.lo, g.lo}, {g.hiX, g.lo}, {g.lo, g.hiY}, {g.hiX, g.hiY}};
    std::optional<QPointF> chosen;
    double chosenDistance = 0;
    for (const QPointF& corner : corners) {
        // With r = 60 and gap = 30 a corner must be at least 66 from the highlight. If none is,
        // chosen stays empty and the caller gets no position.
        if (pointToRectDistance(corner, obstacle) < g.r + kCornerGapFactor * g.gap) continue;
        const double distance = length(corner - origin);
        // The strict comparison leaves equal distances with the earlier corner, starting at the
        // bottom left.
        if (!chosen || distance > chosenDistance) {
            chosen = corner;
            chosenDistance = distance;
        }
    }
    return chosen;
}

double sampleBusyness(int width, int height, qsizetype bytesPerRow, const uchar* pixels,
                      const QRectF& square) {
    if (!pixels || width <= 0 || height <= 0 || bytesPerRow < qsizetype(width) * 4) return 0;

    // Only the part of the square that lies over the bitmap is sampled, so the score describes
    // visible pixels.
    const double x0 = std::max(minX(square), 0.0);
    const double y0 = std::max(minY(square), 0.0);
    const double iw = std::min(maxX(square), double(width)) - x0;
    const double ih = std::min(maxY(square), double(height)) - y0;
    // Also false for NaN.
    if (!(iw >= 4 && ih >= 4)) return 0;

    // The distance to the compared neighbour grows with the sampled area: 1 pixel for a shorter
    // side of 64, 3 for 200.
    const int k = std::max(1, static_cast<int>(std::round(std::min(iw, ih) / 64)));

    const auto luma = [&](int x, int y) {
        // Drawing row 0 is the last row in memory, hence the flip. The qsizetype casts keep the
        // offset from overflowing int on large bitmaps. The weights sum to 256, so the shift
        // brings the luma back to 0...255.
        const uchar* px = pixels + qsizetype(height - 1 - y) * bytesPerRow + qsizetype(x) * 4;
        return (77 * px[0] + 150 * px[1] + 29 * px[2]) >> 8;
    };

    int busy = 0;
    for (int i = 0; i < kBusynessGrid; ++i) {
        // Samples sit at cell centres: a height of 260 gives cells of 10, and the first sample
        // lies 5 above y0. The clamp keeps the index inside the bitmap.
        const int y = std::clamp(static_cast<int>(y0 + ih * (i + 0.5) / kBusynessGrid), 0, height - 1);
        const int up = std::min(y + k, height - 1);
        for (int j = 0; j < kBusynessGrid; ++j) {
            const int x = std::clamp(static_cast<int>(x0 + iw * (j + 0.5) / kBusynessGrid), 0, width - 1);
            const int right = std::min(x + k, width - 1);
            const int here = luma(x, y);
            if (std::abs(here - luma(right, y)) >= kBusyLumaDifference ||
                std::abs(here - luma(x, up)) >= kBusyLumaDifference) {
                ++busy;
            }
        }
    }
    // Of the 676 samples, 34 busy ones give about 0.5, and 68 already reach the cap of 1.
    return std::min(busy / double(kBusynessSamples) / kBusyShareForFullScore, 1.0);
}

double sampleBusyness(const DrawingSurface& surface, const QRectF& square) {
    return sampleBusyness(surface.width(), surface.height(), static_cast<qsizetype>(surface.bytesPerRow()),
                          surface.bits(), square);
}

double pointToRectDistance(const QPointF& point, const QRectF& rect) {
    const auto gap = [](double p, double lo, double hi) {
        if (p < lo) return lo - p;
        if (p > hi) return p - hi;
        return 0.0;
    };
    // An axis on which the point lies within the rectangle's span contributes 0. A point 30 to the
    // right of and 40 above a corner is 50 away.
    return std::hypot(gap(point.x(), minX(rect), maxX(rect)), gap(point.y(), minY(rect), maxY(rect)));
}

QPointF edgePoint(const QRectF& rect, const QPointF& target, double padding) {
    const QPointF z = rect.center();
    const QPointF v = target - z;
    const double m = length(v);
    // Without a usable length there is no direction, and the division below could be by zero.
    if (m <= 0.001) return z;
    const QPointF e = v / m;
    // An axis along which the ray hardly moves never limits it. Both can't be unbounded at once,
    // because e has length 1.
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    const double tx =
        std::abs(e.x()) > 0.0001 ? (std::abs(rect.width()) / 2 + padding) / std::abs(e.x()) : unbounded;
    const double ty =
        std::abs(e.y()) > 0.0001 ? (std::abs(rect.height()) / 2 + padding) / std::abs(e.y()) : unbounded;
    // The side reached first wins. For a 100 × 40 rectangle with padding 10, a target straight to
    // the right gives 60 from the centre; at 45 degrees ty is about 42 against 85 for tx, so the
    // ray leaves through the top.
    return z + e * std::min(tx, ty);
}

}  // namespace veltrana

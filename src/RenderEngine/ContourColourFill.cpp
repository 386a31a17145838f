/*
 * Finds colours in a small bitmap by counting quantized buckets, then measures the connected
 * region that matches one of them. The two histogram functions keep nothing between calls, while
 * the fill pass remembers visited pixels from one fill to the next until it is reset. During a
 * fill the queue holds both the pixels still to expand and those already taken. The row and column
 * counts gathered on the way decide which sparse edges are cut from the core.
 */
#include "RenderEngine/ContourColourFill.h"

#include <algorithm>
#include <array>

namespace veltrana {

namespace {

constexpr PixelColour kDefaultBackground{245, 245, 245};
constexpr int kTopBottomSamples = 48;
constexpr int kSideSamples = 32;
constexpr double kFillLimitShare = 0.72;
constexpr double kTrimShare = 0.3;

// First index in [lo, hi] whose count reaches threshold, from the low end.
int firstDense(const std::vector<int>& counts, int lo, int hi, int threshold) {
    for (int i = lo; i <= hi; ++i) {
        if (counts[static_cast<std::size_t>(i)] >= threshold) return i;
    }
    // Reached when no count is high enough, so the result stays inside the range.
    return hi;
}

// Last index in [lo, hi] whose count reaches threshold, from the high end; lo when none.
int lastDense(const std::vector<int>& counts, int lo, int hi, int threshold) {
    for (int i = hi; i > lo; --i) {
        if (counts[static_cast<std::size_t>(i)] >= threshold) return i;
    }
    return lo;
}

}  // namespace

PixelColour estimateBackgroundColour(const PixelGrid& grid) {
    if (grid.width < 1 || grid.height < 1) return kDefaultBackground;
    std::array<ColourBucket, ColourBucket::kKeyCount> buckets{};
    const auto add = [&](int c, int r) {
        const PixelColour colour = grid.at(c, r);
        buckets[static_cast<std::size_t>(ColourBucket::key(colour))].add(colour);
    };
    // A width of 100 gives step 2 and 50 sampled columns; below 48 every column is read. The
    // top-left corner is counted by both loops.
    const int columnStep = grid.width >= kTopBottomSamples ? grid.width / kTopBottomSamples : 1;
    for (int c = 0; c < grid.width; c += columnStep) {
        add(c, 0);
        add(c, grid.height - 1);
    }
    const int rowStep = grid.height >= kSideSamples ? grid.height / kSideSamples : 1;
    for (int r = 0; r < grid.height; r += rowStep) {
        add(0, r);
        add(grid.width - 1, r);
    }
    const ColourBucket* best = nullptr;
    for (const ColourBucket& bucket : buckets) {
        if (!best || bucket.count > best->count) best = &bucket;
    }
    if (!best || best->count == 0) return kDefaultBackground;
    return best->mean();
}

std::vector<PixelColour> seedColours(const PixelGrid& grid, int column, int row, int radius, int maxSeeds) {
    const int c0 = std::max(0, column - radius);
    const int c1 = std::min(column + radius, grid.width - 1);
    const int r0 = std::max(0, row - radius);
    const int r1 = std::min(row + radius, grid.height - 1);
    // The clipped square is empty when the centre lies more than radius outside the grid, or the
    // grid has no pixels.
    if (c1 < c0 || r1 < r0 || maxSeeds < 1) return {};

    std::array<ColourBucket, ColourBucket::kKeyCount> buckets{};
    std::vector<int> firstSeen;  // bucket keys in the order they were first met
    int samples = 0;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const PixelColour colour = grid.at(c, r);
            ColourBucket& bucket = buckets[static_cast<std::size_t>(ColourBucket::key(colour))];
            if (bucket.count == 0) firstSeen.push_back(ColourBucket::key(colour));
            bucket.add(colour);
            ++samples;
        }
    }
    // A whole square of radius 10 has 441 pixels, so a bucket needs 22. At 60 samples the share is
    // 3, which meets the fixed minimum without a jump.
    const int leastCount = samples < 60 ? 3 : samples / 20;
    std::vector<int> kept;
    for (const int key : firstSeen) {
        if (buckets[static_cast<std::size_t>(key)].count >= leastCount) kept.push_back(key);
    }
    // The sort must be stable, because kept is still in first-met order and equal counts have to
    // stay that way.
    std::stable_sort(kept.begin(), kept.end(), [&](int a, int b) {
        return buckets[static_cast<std::size_t>(a)].count > buckets[static_cast<std::size_t>(b)].count;
    });
    std::vector<PixelColour> seeds;
    for (std::size_t i = 0; i < kept.size() && static_cast<int>(i) < maxSeeds; ++i) {
        seeds.push_back(buckets[static_cast<std::size_t>(kept[i])].mean());
    }
    return seeds;
}

// Visited map and queue have one entry per pixel. The queue takes its size from visited_, which
// must therefore stay declared before it. Only the grid record is copied, so the pixel bytes must
// outlive the pass.
ColourFillPass::ColourFillPass(const PixelGrid& grid)
    : grid_(grid),
      visited_(static_cast<std::size_t>(std::max(grid.width, 0)) *
               static_cast<std::size_t>(std::max(grid.height, 0))),
      queue_(visited_.size()),
      rowCounts_(static_cast<std::size_t>(std::max(grid.height, 0))),
      columnCounts_(static_cast<std::size_t>(std::max(grid.width, 0))) {}

void ColourFillPass::reset() {
    std::fill(visited_.begin(), visited_.end(), std::uint8_t{0});
}

FilledRegion ColourFillPass::fill(int column, int row, PixelColour seed, int tolerance) {
    const int ws = grid_.width;
    const int hs = grid_.height;
    FilledRegion region;
    // A start outside the grid gives an empty region with corePixelCount 0, not an overflow.
    if (column < 0 || row < 0 || column >= ws || row >= hs) return region;
    const std::size_t limit = static_cast<std::size_t>(kFillLimitShare * ws * hs);
    const int toleranceSquared = tolerance * tolerance;
    std::fill(rowCounts_.begin(), rowCounts_.end(), 0);
    std::fill(columnCounts_.begin(), columnCounts_.end(), 0);

    const auto index = [ws](int c, int r) { return static_cast<std::size_t>(r) * ws + c; };
    std::size_t head = 0;
    std::size_t tail = 0;
    // The start pixel is queued without a colour or visited test; the caller makes both tests
    // first.
    visited_[index(column, row)] = 1;
    queue_[tail++] = static_cast<std::int32_t>(index(column, row));
    PixelBounds bounds{column, row, column, row};

    // Each pixel is compared with the seed, not with its neighbour, so a gradient cannot lead the
    // fill step by step to a distant colour. Marking a pixel when it is queued, not when it is
    // taken out, keeps it from entering twice and the queue within its size.
    const auto visit = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= ws || r >= hs) return;
        const std::size_t i = index(c, r);
        if (visited_[i]) return;
        if (colourDistanceSquared(grid_.at(c, r), seed) > toleranceSquared) return;
        visited_[i] = 1;
        queue_[tail++] = static_cast<std::int32_t>(i);
    };

    while (head < tail) {
        const std::int32_t i = queue_[head++];
        const int c = i % ws;
        const int r = i / ws;
        ++rowCounts_[static_cast<std::size_t>(r)];
        ++columnCounts_[static_cast<std::size_t>(c)];
        visit(c - 1, r);
        visit(c + 1, r);
        visit(c, r - 1);
        visit(c, r + 1);
        bounds.minColumn = std::min(bounds.minColumn, c);
        bounds.maxColumn = std::max(bounds.maxColumn, c);
        bounds.minRow = std::min(bounds.minRow, r);
        bounds.maxRow = std::max(bounds.maxRow, r);
        // On a 100 × 50 grid the limit is 3600. A region of 3601 pixels has emptied the queue at
        // this point and is kept; one more waiting pixel makes it overflow. The pixels reached so
        // far stay marked as visited.
        if (head < tail && head == limit + 1) {
            FilledRegion overflow;
            overflow.overflowed = true;
            return overflow;
        }
    }

    region.bounds = bounds;
    region.edgeTouches = (bounds.minColumn < 2) + (bounds.maxColumn >= ws - 2) + (bounds.minRow < 2) +
                         (bounds.maxRow >= hs - 2);

    // Thin strays (a divider leaving the button sideways) hold few pixels per
    // row or column: trim them off from the outside in.
    const int fullestRow =
        *std::max_element(rowCounts_.begin() + bounds.minRow, rowCounts_.begin() + bounds.maxRow + 1);
    const int fullestColumn = *std::max_element(columnCounts_.begin() + bounds.minColumn,
                                                columnCounts_.begin() + bounds.maxColumn + 1);
    // A fullest row of 45 pixels gives 13. The threshold never exceeds the fullest count, so at
    // least one row and one column qualify.
    const int rowThreshold = static_cast<int>(kTrimShare * fullestRow);
    const int columnThreshold = static_cast<int>(kTrimShare * fullestColumn);
    PixelBounds& core = region.coreBounds;
    core.minRow = firstDense(rowCounts_, bounds.minRow, bounds.maxRow, rowThreshold);
    // Searching down only to core.minRow keeps the core from turning inside out.
    core.maxRow = lastDense(rowCounts_, core.minRow, bounds.maxRow, rowThreshold);
    // The column counts still include pixels of the rows just trimmed, since both trims use the
    // whole fill.
    core.minColumn = firstDense(columnCounts_, bounds.minColumn, bounds.maxColumn, columnThreshold);
    core.maxColumn = lastDense(columnCounts_, core.minColumn, bounds.maxColumn, columnThreshold);

    if (core == bounds) {
        region.corePixelCount = static_cast<int>(tail);
    } else {
        // Entries before tail are never overwritten during a fill, so the queue still lists every
        // pixel of the region.
        int inside = 0;
        for (std::size_t k = 0; k < tail; ++k) {
            const int c = queue_[k] % ws;
            const int r = queue_[k] / ws;
            if (c >= core.minColumn && c <= core.maxColumn && r >= core.minRow && r <= core.maxRow) ++inside;
        }
        region.corePixelCount = inside;
    }
    return region;
}

}  // namespace veltrana

#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixel work of the contour detector: colour histograms of a small
// working bitmap and a flood fill that measures the region it fills.

namespace veltrana {

// An 8-bit colour; the alpha byte of a pixel is ignored.
struct PixelColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const PixelColour&, const PixelColour&) = default;
};

// Squared Euclidean distance over the three channels. A pixel matches a
// colour within tolerance t when this is at most t × t.
inline int colourDistanceSquared(PixelColour a, PixelColour b) {
    const int dr = a.red - b.red;
    const int dg = a.green - b.green;
    const int db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

// One histogram cell: colours quantized to 4 bits per channel (4096 keys).
struct ColourBucket {
    int count = 0;
    int sumRed = 0;
    int sumGreen = 0;
    int sumBlue = 0;

    static constexpr int kKeyCount = 4096;
    static int key(PixelColour c) { return (c.red / 16) * 256 + (c.green / 16) * 16 + (c.blue / 16); }
    void add(PixelColour c) {
        ++count;
        sumRed += c.red;
        sumGreen += c.green;
        sumBlue += c.blue;
    }
    // Channel means, rounded down; call only when count > 0.
    PixelColour mean() const { return {sumRed / count, sumGreen / count, sumBlue / count}; }
};

// Read access to 4-byte pixels in red, green, blue, alpha order, the first row
// at the top. Column c, row r are counted from the top-left corner.
struct PixelGrid {
    const uchar* bytes = nullptr;
    int width = 0;
    int height = 0;
    std::size_t bytesPerRow = 0;

    PixelColour at(int column, int row) const {
        const uchar* p =
            bytes + static_cast<std::size_t>(row) * bytesPerRow + static_cast<std::size_t>(column) * 4;
        return {p[0], p[1], p[2]};
    }
};

// Least and greatest column and row, inclusive.
struct PixelBounds {
    int minColumn = 0;
    int minRow = 0;
    int maxColumn = 0;
    int maxRow = 0;

    int width() const { return maxColumn - minColumn + 1; }
    int height() const { return maxRow - minRow + 1; }
    friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// What one flood fill covered.
struct FilledRegion {
    PixelBounds bounds;
    // bounds without the sparse rows and columns at its edges.
    PixelBounds coreBounds;
    // How many of the four bitmap edges (within 2 pixels) the region reaches.
    int edgeTouches = 0;
    // Region pixels inside coreBounds.
    int corePixelCount = 0;
    // The fill stopped because the region grew too large; every other field is then zero.
    bool overflowed = false;
};

// The colour of the bitmap's border: the mean colour of the fullest bucket of
// a sparse sample of the four edges (ties go to the lowest bucket key);
// (245, 245, 245) with no sample.
PixelColour estimateBackgroundColour(const PixelGrid& grid);

// The dominant colours of the square of the given radius around (column,
// row): the mean colours of the buckets holding at least a twentieth of its
// pixels (at least 3 when it has fewer than 60), fullest first, equal counts
// in the order the buckets were first met row by row; at most maxSeeds.
std::vector<PixelColour> seedColours(const PixelGrid& grid, int column, int row, int radius, int maxSeeds);

// The flood fills of one tolerance pass. One visited map serves every fill of
// the pass, so no pixel is filled twice; the buffers are allocated once.
class ColourFillPass {
public:
    explicit ColourFillPass(const PixelGrid& grid);

    // Forgets every visited pixel.
    void reset();
    bool isVisited(int column, int row) const {
        return visited_[static_cast<std::size_t>(row) * grid_.width + column] != 0;
    }

    // Fills the 4-connected region of pixels matching seed within tolerance
    // from (column, row), breadth first. A region of more than
    // ⌊0.72 × width × height⌋ + 1 pixels overflows.
    FilledRegion fill(int column, int row, PixelColour seed, int tolerance);

private:
    PixelGrid grid_;
    std::vector<std::uint8_t> visited_;
    std::vector<std::int32_t> queue_;
    std::vector<int> rowCounts_;
    std::vector<int> columnCounts_;
};

}  // namespace veltrana

/*
 * Checks normalized points and rectangles on their edge cases: clamping into the unit square,
 * degenerate sizes, conversion from boxes measured from the bottom, scaling to pixels, and
 * equality with hashing. Tables of input and expected output drive the clamping and box tests,
 * with a trace that prints the failing input. Rectangles from those tables are compared within a
 * small tolerance, while points, pixel results and hashes are compared exactly. The tests share no
 * state, so they can run in any order.
 */
#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "NonFiniteValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace veltrana {
namespace {

// The tolerance absorbs rounding in results such as 1 - 0.9, which binary fractions cannot hold
// exactly.
void expectRectNear(const NormalizedRect& actual, const NormalizedRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.width, expected.width, 1e-12);
    EXPECT_NEAR(actual.height, expected.height, 1e-12);
}

bool allFinite(const NormalizedRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

TEST(NormalizedGeometry, PointClamping) {
    const std::vector<std::pair<NormalizedPoint, NormalizedPoint>> cases = {
        {{-0.2, 1.7}, {0, 1}},
        {{0.3, 0.6}, {0.3, 0.6}},
        {{1, 0}, {1, 0}},
        // Non-finite coordinates become finite: NaN to 0, infinities to the nearest bound.
        {{kNaN, 0.5}, {0, 0.5}},
        {{kInf, -kInf}, {1, 0}},
        {{0.5, kNaN}, {0.5, 0}},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << input.x << ", " << input.y);
        EXPECT_EQ(input.clamped(), expected);
    }
    // -0.0 == 0 holds, so an equality check would miss a sign that survived clamping; signbit()
    // shows it.
    const NormalizedPoint negativeZero = NormalizedPoint{-0.0, 0.3}.clamped();
    EXPECT_FALSE(std::signbit(negativeZero.x));
}

TEST(NormalizedGeometry, RectClamping) {
    struct Case {
        NormalizedRect input;
        NormalizedRect expected;
    };
    // The size is cut to what the clamped origin leaves: an x of 0.2 with infinite width gives 1 -
    // 0.2 = 0.8, and an infinite y becomes 1, which leaves height 0.
    const std::vector<Case> cases = {
        {{0.9, 0.5, 0.3, 0.6}, {0.9, 0.5, 1 - 0.9, 0.5}},  // cut at the right and bottom edges, origin kept
        {{-0.1, 0.2, 0.5, -0.3}, {0, 0.2, 0.5, 0}},        // origin raised without shortening the width
        {{1.4, 0.5, 0.2, 0.2}, {1, 0.5, 0, 0.2}},         {{0.1, 0.1, 0.2, 0.2}, {0.1, 0.1, 0.2, 0.2}},
        {{kNaN, 0.2, 1.5, 0.3}, {0, 0.2, 1, 0.3}},        {{0.2, 0.2, kNaN, 0.3}, {0.2, 0.2, 0, 0.3}},
        {{0.2, kInf, kInf, 0.3}, {0.2, 1, 0.8, 0}},       {{-kInf, 0.1, 0.5, -kInf}, {0, 0.1, 0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.input.x << ", " << c.input.y << ", " << c.input.width << ", " << c.input.height);
        const NormalizedRect clamped = c.input.clamped();
        expectRectNear(clamped, c.expected);
        EXPECT_TRUE(allFinite(clamped));
    }
    EXPECT_TRUE(NormalizedRect(-0.1, 0.2, 0.5, -0.3).clamped().isDegenerate());
}

TEST(NormalizedGeometry, Degeneracy) {
    // The limit itself counts as degenerate and the next larger double does not. One short side is
    // enough. NaN compares false with any limit and is not reported.
    EXPECT_TRUE((NormalizedRect{0, 0, 0.0001, 0.5}.isDegenerate()));
    EXPECT_FALSE((NormalizedRect{0, 0, std::nextafter(0.0001, 1.0), 0.5}.isDegenerate()));
    EXPECT_TRUE((NormalizedRect{0, 0, 0.5, 0.0001}.isDegenerate()));
    EXPECT_TRUE((NormalizedRect{0, 0, -1, 0.5}.isDegenerate()));
    EXPECT_FALSE((NormalizedRect{0, 0, kNaN, 0.5}.isDegenerate()));
}

TEST(NormalizedGeometry, VisionBoxes) {
    struct Case {
        NormalizedRect box;
        double margin;
        NormalizedRect expected;
    };
    // The input y runs upwards, so it is flipped: 1 - 0.7 - 0.1 - 0.005 = 0.195, and the width
    // grows by two margins to 0.2 + 0.01 = 0.21. In the second case x = -0.05 rises to 0 while the
    // width stays 0.3, and the height of 0.2 is cut to 1 - 0.85 = 0.15.
    const std::vector<Case> cases = {
        {{0.1, 0.7, 0.2, 0.1}, 0.005, {0.095, 0.195, 0.21, 0.11}},
        {{0, 0, 0.2, 0.1}, 0.05, {0, 0.85, 0.3, 0.15}},
        {{0.85, 0.9, 0.2, 0.1}, 0.015, {0.835, 0, 0.165, 0.13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box.x << ", " << c.box.y);
        expectRectNear(
            NormalizedRect::fromVisionBoundingBox(c.box.x, c.box.y, c.box.width, c.box.height, c.margin),
            c.expected);
    }
    EXPECT_TRUE(allFinite(NormalizedRect::fromVisionBoundingBox(kNaN, 0.1, kInf, 0.1, 0.005)));
}

TEST(NormalizedGeometry, PixelConversions) {
    // These fractions are exact in binary, so plain equality works. Flipping measures y from the
    // other edge: 100 - 0 - 25 = 75.
    const NormalizedRect r{0.25, 0, 0.5, 0.25};
    const auto down = r.pixelRect(200, 100);
    const auto up = r.flippedPixelRect(200, 100);
    EXPECT_EQ((std::vector<double>{down.x, down.y, down.width, down.height}),
              (std::vector<double>{50, 0, 100, 25}));
    EXPECT_EQ((std::vector<double>{up.x, up.y, up.width, up.height}), (std::vector<double>{50, 75, 100, 25}));
    const NormalizedPoint p{0.5, 0.25};
    EXPECT_EQ(p.pixelPoint(1920, 1080).x, 960);
    EXPECT_EQ(p.pixelPoint(1920, 1080).y, 270);
    EXPECT_EQ(p.flippedPixelPoint(1920, 1080).x, 960);
    EXPECT_EQ(p.flippedPixelPoint(1920, 1080).y, 810);
    // Neither rounded nor clamped.
    EXPECT_EQ(NormalizedPoint(-0.5, 1.5).pixelPoint(3, 3).x, -1.5);
}

TEST(NormalizedGeometry, EqualityAndHashing) {
    // Equal values must hash alike, yet 0 and -0.0 differ in their bits, so a hash of the raw
    // bytes would fail here.
    EXPECT_EQ((NormalizedPoint{0, 0.5}), (NormalizedPoint{-0.0, 0.5}));
    EXPECT_EQ(hashValue(NormalizedPoint{0, 0.5}), hashValue(NormalizedPoint{-0.0, 0.5}));
    EXPECT_EQ((NormalizedRect{0, 0, -0.0, 1}), (NormalizedRect{-0.0, 0, 0, 1}));
    EXPECT_EQ(hashValue(NormalizedRect{0, 0, -0.0, 1}), hashValue(NormalizedRect{-0.0, 0, 0, 1}));
    const NormalizedPoint nan{kNaN, 0.5};
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE((NormalizedRect{0, 0, kNaN, 1}) == (NormalizedRect{0, 0, kNaN, 1}));
    // Fields are hashed in order: swapping coordinates changes the hash.
    EXPECT_NE(hashValue(NormalizedPoint{0.1, 0.2}), hashValue(NormalizedPoint{0.2, 0.1}));
}

}  // namespace
}  // namespace veltrana

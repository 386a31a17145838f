/*
 * Renders regions onto generated pictures and compares the pixels with values worked out from the
 * geometry and the expected cell size, blur radius and colours. The picture suits the question:
 * noise shows which pixels changed, ramps show cell borders, a black and white edge shows the blur
 * width, and a uniform colour shows tint and border handling. One shared helper also requires
 * everything outside the region to stay as it was. A table of image sizes feeds both the
 * pixelation and the blur test, so the two styles are held to the same scaling. Saved artifacts
 * are for viewing, and no assertion reads them.
 */
#include "PrivacyEngine/RedactionRenderer.h"

#include "Platform/Drawing/DrawingSurface.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace veltrana {
namespace {

// Each part times 255, rounded: 28.05 gives 28, 30.6 gives 31 and 38.25 gives 38.
constexpr QColor kBlock(28, 31, 38);  // (0.11, 0.12, 0.15) in 8 bits

// Takes fractions of the image, not pixels, so the same region can be used on a picture of any
// size.
RedactionRegion region(double x, double y, double w, double h, RedactionStyle style, bool enabled = true) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = {x, y, w, h};
    r.style = style;
    r.isEnabled = enabled;
    return r;
}

// A region covering exactly the given pixels of a width × height image.
RedactionRegion pixelRegion(QRect px, QSize size, RedactionStyle style) {
    return region(double(px.x()) / size.width(), double(px.y()) / size.height(),
                  double(px.width()) / size.width(), double(px.height()) / size.height(), style);
}

QImage makeImage(QSize size, const std::function<QColor(int, int)>& colour) {
    // A format without alpha, so each pixel is opaque and comparisons come down to the colour
    // alone.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixelColor(x, y, colour(x, y));
    return image;
}

QImage noiseImage(QSize size) {
    // The fixed seed gives the same picture for the same size on every run. Neighbouring pixels of
    // noise hardly ever match, so a blurred or pixelated area stands out almost everywhere.
    QRandomGenerator random(7);
    return makeImage(size, [&](int, int) { return QColor::fromRgb(random.generate() | 0xff000000u); });
}

// Checks every pixel: those inside `area` must satisfy `inside`, the others
// must equal the original.
void expectOnlyAreaChanged(const QImage& original, const QImage& result, QRect area,
                           const std::function<void(QColor, int, int)>& inside) {
    // A fatal failure leaves this helper only, not the calling test. It has to come before the
    // loops, which read both pictures at the same coordinates.
    ASSERT_EQ(result.size(), original.size());
    int outsideChanged = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            // An empty rectangle contains no point, so passing one demands that the whole picture
            // is unchanged.
            if (area.contains(x, y)) {
                inside(result.pixelColor(x, y), x, y);
            } else if (result.pixel(x, y) != original.pixel(x, y)) {
                // Counted and reported once at the end, so a misplaced region gives one failure
                // instead of thousands.
                ++outsideChanged;
            }
        }
    }
    EXPECT_EQ(outsideChanged, 0);
}

TEST(RedactionRenderer, ReturnsTheInputItselfWhenNoRegionApplies) {
    const QImage image = noiseImage({64, 48});
    const RedactionRenderer renderer;
    const std::vector<std::vector<RedactionRegion>> lists = {
        {},
        {region(0.1, 0.1, 0.5, 0.5, RedactionStyle::solidBlock, false)},
        {region(0.1, 0.1, 0.0001, 0.5, RedactionStyle::blur),
         region(0.1, 0.1, 0.5, 0.00005, RedactionStyle::pixelate)},
    };
    for (const auto& list : lists) {
        const QImage out = renderer.renderRedactions(list, image);
        // QImage shares its pixel data between copies until one is written to, so equal pointers
        // prove that nothing was drawn or converted. constBits() is used because bits() would
        // detach the image and make the pointers differ.
        EXPECT_EQ(out.constBits(), image.constBits()) << list.size();  // shared, not copied
    }
}

TEST(RedactionRenderer, SolidBlockIsExactlyTheBlockColourAndNothingElseChanges) {
    const QSize size(300, 200);
    const QImage image = noiseImage(size);
    // Fractional edges expand outwards: x 30.3…90.9 → 30…91, y 0.125·200 = 25 … 25 + 41.2 → 25…67.
    const RedactionRegion r = region(0.101, 0.125, 0.202, 0.206, RedactionStyle::solidBlock);
    // The width is 91 - 30 = 61 and the height 67 - 25 = 42, since the far edges are exclusive.
    const QRect area(30, 25, 61, 42);
    EXPECT_EQ(RedactionRenderer::pixelArea(r, 300, 200), area);
    const QImage out = RedactionRenderer().renderRedactions({r}, image);
    expectOnlyAreaChanged(image, out, area,
                          [](QColor c, int x, int y) { ASSERT_EQ(c, kBlock) << x << "," << y; });
    test::saveArtifact(out, "RedactionRenderer", "solid-block");
}

TEST(RedactionRenderer, DisabledRegionChangesNothingBesideAnEnabledOne) {
    const QSize size(200, 100);
    const QImage image = noiseImage(size);
    // The disabled regions come before and after the enabled one, so skipping one must not end the
    // pass over the list.
    const std::vector<RedactionRegion> regions = {
        region(0.5, 0.0, 0.5, 1.0, RedactionStyle::solidBlock, false),
        pixelRegion({10, 10, 20, 20}, size, RedactionStyle::solidBlock),
        region(0.6, 0.2, 0.3, 0.6, RedactionStyle::blur, false),
    };
    const QImage out = RedactionRenderer().renderRedactions(regions, image);
    expectOnlyAreaChanged(image, out, {10, 10, 20, 20}, [](QColor c, int, int) { EXPECT_EQ(c, kBlock); });
}

TEST(RedactionRenderer, RegionsAreCutToTheImageAndThinOnesSkipped) {
    const QSize size(100, 80);
    const QImage image = noiseImage(size);
    struct Case {
        const char* name;
        RedactionRegion region;
        QRect drawn;  // empty: nothing drawn
    };
    // For the first case x runs from -5 to 15 and is cut to 0…15, while y runs from 72 to 96 and
    // is cut to 72…80. A width of 1.5 pixels from x = 10 expands to 10…12 and is drawn, whereas
    // exactly 1 pixel in either direction is skipped, even for a solid block.
    const std::vector<Case> cases = {
        {"partly outside", region(-0.05, 0.9, 0.2, 0.3, RedactionStyle::solidBlock), QRect(0, 72, 15, 8)},
        {"entirely outside", region(1.2, 0.1, 0.3, 0.3, RedactionStyle::solidBlock), QRect()},
        {"1 pixel wide", region(0.1, 0.1, 0.01, 0.5, RedactionStyle::solidBlock), QRect()},
        {"1.5 pixels from a pixel edge", region(0.1, 0.1, 0.015, 0.5, RedactionStyle::solidBlock),
         QRect(10, 8, 2, 40)},
        {"1 pixel high", region(0.1, 0.5, 0.3, 0.0125, RedactionStyle::blur), QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage out = RedactionRenderer().renderRedactions({c.region}, image);
        expectOnlyAreaChanged(image, out, c.drawn, [](QColor col, int, int) { EXPECT_EQ(col, kBlock); });
    }
}

TEST(RedactionRenderer, FallbackFillsEveryUsableRegionAsABlock) {
    const QSize size(100, 80);
    const QImage image = noiseImage(size);
    // A 1-pixel-wide blur region: skipped by the main path, filled here.
    const std::vector<RedactionRegion> regions = {
        region(0.1, 0.1, 0.01, 0.5, RedactionStyle::blur),
        region(0.5, 0.5, 0.2, 0.2, RedactionStyle::pixelate, false),
        region(0.5, 0.5, 0.0001, 0.2, RedactionStyle::solidBlock),
    };
    // The blur region becomes a block at x 10…11 and y 8…48. The disabled one and the one of width
    // 0.0001 stay undrawn here as well.
    const QImage out = RedactionRenderer::fallbackRender(regions, image);
    expectOnlyAreaChanged(image, out, {10, 8, 1, 40}, [](QColor c, int, int) { EXPECT_EQ(c, kBlock); });
}

TEST(RedactionRenderer, BlankImageIsOpaqueBlackAndAtLeastOnePixel) {
    struct Case {
        int w, h;
        QSize expected;
    };
    // Each side is raised to at least 1 on its own, so -5 × 3 becomes 1 × 3.
    for (const Case& c : {Case{0, 0, {1, 1}}, Case{-5, 3, {1, 3}}, Case{4, 1, {4, 1}}, Case{3, 2, {3, 2}}}) {
        const QImage blank = RedactionRenderer::blankImage(c.w, c.h);
        ASSERT_EQ(blank.size(), c.expected);
        EXPECT_FALSE(blank.hasAlphaChannel());
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x) EXPECT_EQ(blank.pixelColor(x, y), QColor(0, 0, 0, 255));
    }
}

TEST(RedactionRenderer, UnitFollowsTheShortSideAndTheNativeSize) {
    struct Case {
        QSizeF image;
        std::optional<QSizeF> native;
        double unit;
    };
    // The unit is the short side divided by 820, but at least 1: 600 / 820 is below 1 and gives 1.
    // With a native size this is worked out for the native picture and then scaled to the image,
    // so 410 × 250 from 1640 × 1000 gives 1.22 / 4 = 0.305. The minimum therefore applies before
    // the scaling, and a reduced copy may end up below 1.
    const std::vector<Case> cases = {
        {{1640, 1000}, std::nullopt, 1000.0 / 820},
        {{410, 250}, QSizeF(1640, 1000), 1000.0 / 820 / 4},
        {{800, 600}, std::nullopt, 1},
        {{410, 250}, QSizeF(0, 1000), 1},  // a native side of 0 counts as none
        {{0, 0}, std::nullopt, 1},
        {{2880, 1800}, QSizeF(2880, 1800), 1800.0 / 820},
    };
    for (const Case& c : cases) EXPECT_NEAR(RedactionRenderer::unit(c.image, c.native), c.unit, 1e-12);
}

// Sizes and the same region on the full screenshot and on its quarter-size
// copy, both images drawn from one continuous scene.
struct Scale {
    const char* name;
    QSize size;
    // Set only for a reduced copy; without it the image counts as full size.
    std::optional<QSizeF> native;
    QRect area;
    double cell;    // expected pixelation cell
    double radius;  // expected blur radius (standard deviation)
};
const std::vector<Scale> kScales = {
    // k = 1000/820: minimums 12.2 (cell) and 14.6 (radius) beat 0.42·20 and 0.55·20.
    {"full 1640x1000", {1640, 1000}, std::nullopt, {880, 300, 40, 20}, 10 * 1000.0 / 820, 12 * 1000.0 / 820},
    // The quarter copy with its native size: a quarter of both.
    {"quarter 410x250",
     {410, 250},
     QSizeF(1640, 1000),
     {220, 75, 10, 5},
     2.5 * 1000.0 / 820,
     3 * 1000.0 / 820},
    // k = 1: a 100 × 40 region gets 0.42·40 and 0.55·40.
    {"800x600 large region", {800, 600}, std::nullopt, {310, 320, 100, 40}, 16.8, 22},
};

TEST(RedactionRenderer, PixelCellsFollowTheUnitAndAreAnchoredAtTheRegionCentre) {
    for (const Scale& s : kScales) {
        SCOPED_TRACE(s.name);
        // Native pixels per image pixel: 4 for the quarter copy, where the ramps climb by 4 from
        // one pixel to the next.
        const double scale = s.native ? s.native->width() / s.size.width() : 1;
        // Ramps that step once per native pixel: red along x, green along y.
        const QImage image = makeImage(s.size, [&](int x, int y) {
            // The ramps wrap at 256, but not inside the tested areas: for x from 880 to 919 red
            // goes from 112 to 151. Two neighbouring cells therefore never share a colour by
            // wrapping.
            return QColor(int(std::floor((x + 0.5) * scale)) % 256, int(std::floor((y + 0.5) * scale)) % 256,
                          90);
        });
        const QImage out = RedactionRenderer().renderRedactions(
            {pixelRegion(s.area, s.size, RedactionStyle::pixelate)}, image, s.native);
        test::saveArtifact(out.copy(s.area.adjusted(-20, -20, 20, 20)), "RedactionRenderer",
                           QString("pixel-cells-%1x%2").arg(s.size.width()).arg(s.size.height()));
        const double cx = s.area.left() + s.area.width() / 2.0;
        const double cy = s.area.top() + s.area.height() / 2.0;
        // Index of the cell that holds the centre of pixel p, with a cell border running through
        // the anchor. For the full picture the anchor is 900 and the cell 12.2: pixel 899 falls in
        // cell -1, pixels 900 to 911 in cell 0 and pixel 912 in cell 1.
        auto cellOf = [&](int p, double anchor) { return std::floor((p + 0.5 - anchor) / s.cell); };
        int boundaries = 0;
        for (int y = s.area.top(); y <= s.area.bottom(); ++y) {
            // Stops before right(), which is the last column inside the area, because each pixel
            // is compared with its right neighbour.
            for (int x = s.area.left(); x < s.area.right(); ++x) {
                const bool sameCell = cellOf(x, cx) == cellOf(x + 1, cx);
                boundaries += !sameCell;
                // Checks both directions at once: equal colours within a cell and different ones
                // across a border. A wrong cell size or a shifted anchor breaks one of the two.
                EXPECT_EQ(out.pixel(x, y) == out.pixel(x + 1, y), sameCell) << x << "," << y;
            }
        }
        for (int x = s.area.left(); x <= s.area.right(); ++x) {
            for (int y = s.area.top(); y < s.area.bottom(); ++y) {
                const bool sameCell = cellOf(y, cy) == cellOf(y + 1, cy);
                EXPECT_EQ(out.pixel(x, y) == out.pixel(x, y + 1), sameCell) << x << "," << y;
            }
        }
        // Makes sure the area really spans several cells; with none crossed, a single flat colour
        // would pass along x.
        EXPECT_GT(boundaries, 0);
        // The rows above the region must be untouched. Comparing two QImages also compares their
        // formats, hence the conversion.
        EXPECT_EQ(out.copy(0, 0, s.size.width(), s.area.top()),
                  image.copy(0, 0, s.size.width(), s.area.top()).convertToFormat(out.format()));
    }
}

// The inverse of the standard normal distribution, by bisection.
double inverseNormal(double p) {
    // The interval of 16 is halved 80 times, which goes beyond the precision of a double. The
    // distribution function rises steadily, so a value below p at the middle means the answer lies
    // above it, and otherwise the upper end moves down.
    double lo = -8, hi = 8;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(RedactionRenderer, BlurRadiusFollowsTheUnit) {
    for (const Scale& s : kScales) {
        SCOPED_TRACE(s.name);
        // A black/white edge through the region's middle; the blurred profile
        // across it is the Gaussian's distribution function.
        const double edge = s.area.left() + s.area.width() / 2.0;
        const QImage image = makeImage(s.size, [&](int x, int) { return x < edge ? Qt::black : Qt::white; });
        const QImage out = RedactionRenderer().renderRedactions(
            {pixelRegion(s.area, s.size, RedactionStyle::blur)}, image, s.native);
        test::saveArtifact(out.copy(s.area.adjusted(-20, -20, 20, 20)), "RedactionRenderer",
                           QString("blur-edge-%1x%2").arg(s.size.width()).arg(s.size.height()));
        std::vector<double> estimates;
        const int row = s.area.top() + s.area.height() / 2;
        for (int x = s.area.left(); x <= s.area.right(); ++x) {
            const double v = out.pixelColor(x, row).redF();
            // Keeps the pixels that give a steady estimate. Near black or white, one 8-bit step
            // shifts the result a lot, and right at the edge both the distance and the inverse
            // approach zero. The edge falls between two pixels, so the limit of 0.6 drops the two
            // whose centres are 0.5 away.
            if (v > 0.08 && v < 0.92 && std::abs(x + 0.5 - edge) > 0.6) {
                // Distance divided by the number of deviations it stands for. A pixel 14.6 to the
                // right of the edge with a value of 0.841 lies one deviation out, so it gives
                // 14.6.
                estimates.push_back((x + 0.5 - edge) / inverseNormal(v));
            }
        }
        // The smallest area is 10 pixels wide and loses two at the edge, which leaves 8 candidates
        // at most.
        ASSERT_GE(estimates.size(), 4u);
        std::sort(estimates.begin(), estimates.end());
        // The median, so that a few estimates distorted by rounding don't move the result.
        const double sigma = estimates[estimates.size() / 2];
        EXPECT_NEAR(sigma, s.radius, 0.1 * s.radius);
    }
}

TEST(RedactionRenderer, PixelateTintsGreyAndClampsAtTheImageEdges) {
    // A uniform picture stays uniform under blur and pixelation even in a
    // corner region, because pixels beyond the border repeat the edge.
    const QSize size(120, 90);
    const QImage image = makeImage(size, [](int, int) { return QColor(200, 100, 50); });
    const QRect corner(0, 0, 40, 30);
    const QImage pixelated =
        RedactionRenderer().renderRedactions({pixelRegion(corner, size, RedactionStyle::pixelate)}, image);
    // 0.84 × colour + 0.16 × (0.5, 0.53, 0.59).
    expectOnlyAreaChanged(image, pixelated, corner, [](QColor c, int x, int y) {
        // Red is 0.84 · 200 + 0.16 · 127.5 = 188.4, green 84 + 21.6 = 105.6 and blue 42 + 24.1 =
        // 66.1, each rounded. Reading black or transparent pixels beyond the border would darken
        // the corner.
        ASSERT_EQ(c, QColor(188, 106, 66)) << x << "," << y;
    });
    const QImage blurred =
        RedactionRenderer().renderRedactions({pixelRegion(corner, size, RedactionStyle::blur)}, image);
    expectOnlyAreaChanged(image, blurred, corner, [](QColor c, int x, int y) {
        // Blur has no tint, so the uniform colour must come back exactly.
        ASSERT_EQ(c, QColor(200, 100, 50)) << x << "," << y;
    });
}

TEST(RedactionRenderer, LaterRegionsReadWhatEarlierOnesDrew) {
    const QSize size(240, 160);
    const QImage image = noiseImage(size);
    // The first two overlap in a square of 30 × 30 pixels, and the third crosses only the first.
    // Swapping the first two further down therefore changes what is blurred twice and in which
    // order.
    const RedactionRegion first = pixelRegion({40, 40, 80, 60}, size, RedactionStyle::blur);
    const RedactionRegion second = pixelRegion({90, 70, 80, 60}, size, RedactionStyle::blur);
    const RedactionRegion third = pixelRegion({60, 20, 30, 120}, size, RedactionStyle::pixelate);
    const RedactionRenderer renderer;
    const QImage together = renderer.renderRedactions({first, second, third}, image);
    // Feeds each result into the next call. Equality means that a list acts like separate calls in
    // the same order, with nothing carried over between regions except the picture.
    const QImage oneByOne = renderer.renderRedactions(
        {third}, renderer.renderRedactions({second}, renderer.renderRedactions({first}, image)));
    EXPECT_EQ(together, oneByOne);
    // Order matters where they overlap.
    EXPECT_NE(together, renderer.renderRedactions({second, first, third}, image));
    test::saveArtifact(together, "RedactionRenderer", "overlapping");
}

TEST(RedactionRenderer, ManyLargeBoxesAreRedactedOncePerStyleOverTheirUnion) {
    // Hundreds of boxes, each over much of the picture (a crafted manifest):
    // each style is applied once to the union of its boxes, so the result no
    // longer depends on how often a box repeats, and every covered pixel is
    // still redacted while nothing else changes.
    const QSize size(320, 200);
    const QImage image = noiseImage(size);
    const QRect blurred(0, 0, 200, 200), pixelated(180, 20, 140, 120), solid(150, 100, 60, 60);
    const auto boxes = [&](int copies) {
        std::vector<RedactionRegion> regions;
        for (int i = 0; i < copies; ++i) {
            regions.push_back(pixelRegion(blurred, size, RedactionStyle::blur));
            regions.push_back(pixelRegion(pixelated, size, RedactionStyle::pixelate));
            // Smaller boxes inside, which the union takes in.
            regions.push_back(pixelRegion({10 + i % 50, 10, 20, 20}, size, RedactionStyle::blur));
        }
        regions.push_back(pixelRegion(solid, size, RedactionStyle::solidBlock));
        return regions;
    };
    const RedactionRenderer renderer;
    const QImage out = renderer.renderRedactions(boxes(200), image);
    test::saveArtifact(out, "RedactionRenderer", "many-large-boxes");
    // 601 regions against 1201 over the same union. Blurring once per box would soften the picture
    // further with each repeat, and the two results would differ.
    EXPECT_EQ(out, renderer.renderRedactions(boxes(400), image));

    const QImage original = image.convertToFormat(out.format());
    int unchangedInside = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            // Tested first because the solid box overlaps both others, and its pixels must show
            // the block colour there too.
            if (solid.contains(x, y)) {
                ASSERT_EQ(out.pixelColor(x, y), kBlock) << "solid blocks come last, whole";
            } else if (blurred.contains(x, y) || pixelated.contains(x, y)) {
                // A redacted pixel may land on its original colour by chance, so these are counted
                // and held to a small limit rather than failed one by one.
                unchangedInside += out.pixel(x, y) == original.pixel(x, y);
            } else {
                ASSERT_EQ(out.pixel(x, y), original.pixel(x, y));
            }
        }
    }
    EXPECT_LT(unchangedInside, 100) << "of about 60,000 covered pixels of noise";
    // The pixellated part is in cells of one colour.
    EXPECT_EQ(out.pixel(pixelated.right() - 1, pixelated.bottom()), out.pixel(pixelated.right(), pixelated.bottom()));
}

TEST(RedactionRenderer, ConcurrentCallsGiveTheSameResult) {
    const QSize size(600, 400);
    const QImage image = noiseImage(size);
    const std::vector<RedactionRegion> regions = {
        pixelRegion({20, 20, 300, 120}, size, RedactionStyle::blur),  // wide: reduced-resolution blur
        pixelRegion({200, 100, 80, 40}, size, RedactionStyle::pixelate),
        pixelRegion({350, 250, 200, 100}, size, RedactionStyle::blur),
        pixelRegion({100, 300, 60, 30}, size, RedactionStyle::solidBlock),
    };
    // Rendered on this thread before the others start, as the reference for all of them.
    const QImage expected = RedactionRenderer().renderRedactions(regions, image);
    // Sixteen entries for sixteen calls; the values are ignored. Each call makes its own renderer,
    // while the image and the regions are shared and only read.
    const std::vector<int> runs(16);
    const std::vector<QImage> results = QtConcurrent::blockingMapped(
        runs, [&](int) { return RedactionRenderer().renderRedactions(regions, image); });
    for (const QImage& result : results) EXPECT_EQ(result, expected);
}

TEST(RedactionRenderer, RedactsAScreenshotInAllThreeStyles) {
    // A UI-like picture with text lines, redacted in each style, saved for review.
    auto surface = DrawingSurface::create(820, 300);
    surface->setFillColor({0.96, 0.96, 0.97, 1});
    surface->fillRect(QRectF(0, 0, 820, 300));
    const QStringList lines = {"Account: jane.doe@example.com", "Phone: +1 415 555 0134",
                               "API key: sk-live-4f9a8b7c6d5e4f3a2b1c", "卡号 4111 1111 1111 1111"};
    for (int i = 0; i < lines.size(); ++i) {
        // The four lines of text are 60 units apart, as are the regions below, whose tops lie at
        // 30, 90, 150 and 210 pixels.
        surface->drawText(lines[i], {20, FontWeight::semibold, {0.1, 0.12, 0.16, 1}},
                          QPointF(30, 240 - i * 60));
    }
    const QImage screenshot = *surface->makeImage();
    const std::vector<RedactionRegion> regions = {
        region(0.14, 0.10, 0.30, 0.11, RedactionStyle::pixelate),
        region(0.12, 0.30, 0.20, 0.11, RedactionStyle::blur),
        region(0.13, 0.50, 0.38, 0.11, RedactionStyle::solidBlock),
        region(0.085, 0.70, 0.26, 0.11, RedactionStyle::pixelate),
    };
    const QImage out = RedactionRenderer().renderRedactions(regions, screenshot);
    EXPECT_EQ(out.size(), screenshot.size());
    test::saveArtifact(screenshot, "RedactionRenderer", "screenshot-original");
    test::saveArtifact(out, "RedactionRenderer", "screenshot-redacted");
    // 205 × 75 is a quarter of the screenshot in both directions. The regions are fractions and
    // fit it unchanged, and passing the native size makes the unit 0.25 instead of 1, so cells and
    // blur shrink along with the picture.
    const QImage thumbnail = screenshot.scaled(205, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    test::saveArtifact(RedactionRenderer().renderRedactions(regions, thumbnail, QSizeF(820, 300)),
                       "RedactionRenderer", "screenshot-redacted-quarter");
}

}  // namespace
}  // namespace veltrana

/*
 * Checks how a drawing surface's size and an optional native size turn into one scaling unit, and
 * how a text note's layout measures follow from that unit. A table of surfaces feeds one
 * parameterised test, which builds AnnotationMetrics first and passes it to TextNoteLayoutMetrics,
 * so a wrong unit shows up in the note measures too. The remaining tests cover the font scale's
 * limits, the shortcut that takes a bare canvas size, and equality. Each test builds its own
 * values, so they can run in any order.
 */
#include "RenderEngine/AnnotationMetrics.h"
#include "RenderEngine/TextNoteLayoutMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace veltrana {
namespace {

struct MetricsCase {
    const char* name;
    QSizeF canvas;
    // With no value, or with a zero or NaN side, the canvas's shorter side stands in for the
    // native one: 820 × 600 then gives 600 for both.
    std::optional<QSizeF> native;
    // A zero, negative or NaN side makes this 1, so later divisions have a positive divisor: -100
    // × 50 gives 1, not -100.
    double minDimension;
    double nativeMinDimension;
    // The rows fit minDimension / nativeMinDimension * max(1, nativeMinDimension / 820).
    // LargeAtHalf: 1000/2000 * 2000/820 = 1000/820; SmallEnlarged: 800/400 * 1 = 2.
    double unit;
    // The larger of 2.5% of minDimension and 13 units. At 600 with unit 1 that is 15; SmallAtHalf
    // has 5 against 6.5, so the floor wins.
    double fontSize;  // at font scale 1
    // The smaller of 45% of the canvas width and 420 units: 820 gives 369, below 420. It has no
    // lower bound, so a width of -100 gives -45.
    double maxTextWidth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MetricsCase; without it a failing row prints as raw bytes.
void PrintTo(const MetricsCase& c, std::ostream* os) {
    *os << c.name;
}

class AnnotationMetricsTable : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(AnnotationMetricsTable, UnitAndNoteLayoutFollowSurfaceAndNativeSize) {
    const MetricsCase& c = GetParam();
    const AnnotationMetrics metrics(c.canvas, c.native);
    // The canvas size is kept as given, even where the shorter side falls back to 1.
    EXPECT_EQ(metrics.canvasSize(), c.canvas);
    EXPECT_DOUBLE_EQ(metrics.minDimension(), c.minDimension);
    EXPECT_DOUBLE_EQ(metrics.nativeMinDimension(), c.nativeMinDimension);
    EXPECT_NEAR(metrics.unit(), c.unit, 1e-4);
    // The tolerance is four times the unit's, since scaling by 4 also multiplies the rounding in
    // the table's unit.
    EXPECT_NEAR(metrics.scaled(4), 4 * c.unit, 4e-4);

    const TextNoteLayoutMetrics note(metrics, 1.0);
    EXPECT_NEAR(note.fontSize(), c.fontSize, 1e-3);
    EXPECT_NEAR(note.maxTextWidth(), c.maxTextWidth, 0.05);
    // Taking the computed unit rather than the table's rounded one lets the fixed multiples below
    // be compared almost exactly.
    const double u = metrics.unit();
    EXPECT_DOUBLE_EQ(note.horizontalPadding(), 14 * u);
    EXPECT_DOUBLE_EQ(note.verticalPadding(), 9 * u);
    EXPECT_DOUBLE_EQ(note.dotDiameter(), 8 * u);
    EXPECT_DOUBLE_EQ(note.dotAdvance(), 16 * u);
    EXPECT_DOUBLE_EQ(note.maxCornerRadius(), 14 * u);
    EXPECT_DOUBLE_EQ(note.borderWidth(), 1.5 * u);
    EXPECT_DOUBLE_EQ(note.edgeInset(), 12 * u);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, AnnotationMetricsTable,
    ::testing::Values(MetricsCase{"ReferenceWithoutNative", {820, 600}, std::nullopt, 600, 600, 1, 15, 369},
                      MetricsCase{"LargeAtNative",
                                  {2880, 1800},
                                  QSizeF(2880, 1800),
                                  1800,
                                  1800,
                                  1800.0 / 820,
                                  45,
                                  420 * 1800.0 / 820},
                      MetricsCase{"LargeAtHalf",
                                  {1640, 1000},
                                  QSizeF(3280, 2000),
                                  1000,
                                  2000,
                                  1000.0 / 820,
                                  25,
                                  420 * 1000.0 / 820},
                      MetricsCase{"SmallAtHalf", {300, 200}, QSizeF(600, 400), 200, 400, 0.5, 6.5, 135},
                      MetricsCase{"SmallEnlarged", {1200, 800}, QSizeF(600, 400), 800, 400, 2, 26, 540},
                      MetricsCase{"ZeroCanvas", {0, 0}, std::nullopt, 1, 1, 1, 13, 0},
                      MetricsCase{"NegativeCanvas", {-100, 50}, std::nullopt, 1, 1, 1, 13, -45},
                      MetricsCase{
                          "NativeWithZeroSideIgnored", {820, 600}, QSizeF(0, 600), 600, 600, 1, 15, 369},
                      MetricsCase{"NativeWithNaNSideIgnored",
                                  {820, 600},
                                  QSizeF(std::numeric_limits<double>::quiet_NaN(), 600),
                                  600,
                                  600,
                                  1,
                                  15,
                                  369}),
    [](const ::testing::TestParamInfo<MetricsCase>& info) { return std::string(info.param.name); });

TEST(TextNoteLayoutMetrics, OnlyTheFontSizeFollowsTheClampedFontScale) {
    const AnnotationMetrics metrics({820, 600});
    const TextNoteLayoutMetrics base(metrics, 1.0);
    struct {
        double scale;
        double fontSize;
    } const cases[] = {{0.5, 11.25},
                       {0.75, 11.25},
                       {1.2, 18},
                       {1.5, 22.5},
                       {2.0, 22.5},
                       {-3, 11.25},
                       {std::numeric_limits<double>::quiet_NaN(), 11.25},
                       {std::numeric_limits<double>::infinity(), 22.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const TextNoteLayoutMetrics note(metrics, c.scale);
        EXPECT_DOUBLE_EQ(note.fontSize(), c.fontSize);
        // Both objects share the same metrics, so exact equality holds as long as the font scale
        // stays out of these measures.
        EXPECT_EQ(note.horizontalPadding(), base.horizontalPadding());
        EXPECT_EQ(note.maxCornerRadius(), base.maxCornerRadius());
        EXPECT_EQ(note.maxTextWidth(), base.maxTextWidth());
        EXPECT_EQ(note.edgeInset(), base.edgeInset());
    }
}

TEST(TextNoteLayoutMetrics, CanvasSizeFormUsesTheSurfaceAsItsOwnNativeSize) {
    // A 2880 × 1800 surface counts as a native large screenshot, so its unit is 1800/820.
    EXPECT_EQ(TextNoteLayoutMetrics(QSizeF(2880, 1800), 1.2),
              TextNoteLayoutMetrics(AnnotationMetrics({2880, 1800}, QSizeF(2880, 1800)), 1.2));
    // The omitted font scale doesn't matter here, because the inset depends on the unit alone.
    EXPECT_NEAR(TextNoteLayoutMetrics(QSizeF(2880, 1800)).edgeInset(), 12 * 1800.0 / 820, 1e-9);
    // A small screenshot enlarged to the same surface has a larger unit.
    EXPECT_FALSE(TextNoteLayoutMetrics(QSizeF(2880, 1800)) ==
                 TextNoteLayoutMetrics(AnnotationMetrics({2880, 1800}, QSizeF(600, 400)), 1.0));
}

TEST(AnnotationMetrics, EqualityIsExactOverEveryField) {
    EXPECT_EQ(AnnotationMetrics({1640, 1000}, QSizeF(3280, 2000)),
              AnnotationMetrics({1640, 1000}, QSizeF(3280, 2000)));
    // Same canvas, different native size: the native shorter side differs.
    const AnnotationMetrics a({1640, 1000}, QSizeF(3280, 2000));
    const AnnotationMetrics b({1640, 1000}, QSizeF(1640, 1000));
    EXPECT_NE(a.nativeMinDimension(), b.nativeMinDimension());
    // Both units come to 1000/820, so comparing canvas and unit alone would not reliably tell
    // these two apart; the native side must take part.
    EXPECT_FALSE(a == b);
    // Canvas sizes that share a shorter side still differ.
    EXPECT_FALSE(AnnotationMetrics({820, 600}) == AnnotationMetrics({821, 600}));
    // A NaN canvas side is kept, and makes the record unequal even to itself.
    const AnnotationMetrics nan({std::numeric_limits<double>::quiet_NaN(), 10});
    // One NaN side is enough for the fallback to 1; the valid side of 10 isn't used instead.
    EXPECT_EQ(nan.minDimension(), 1);
    EXPECT_FALSE(nan == nan);
    // −0 equals +0.
    EXPECT_EQ(AnnotationMetrics({-0.0, 5}), AnnotationMetrics({0.0, 5}));
}

}  // namespace
}  // namespace veltrana

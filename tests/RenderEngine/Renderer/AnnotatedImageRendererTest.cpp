#include "RenderEngine/AnnotatedImageRenderer.h"

#include "NonFiniteValues.h"
#include "RenderEngine/TextNoteRenderer.h"
#include "RenderEngine/ZoomCalloutPlacement.h"
#include "RendererTestSupport.h"
#include "TestSupport.h"

#include <QImage>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrana {
namespace {

using test::colourAt;
using test::findPixels;
using test::isBlue;
using test::isRed;
using test::isWhitish;

constexpr int kW = 820;
constexpr int kH = 600;
// The click in the middle of the 820 × 600 screenshot, in drawing coordinates.
const QPointF kCentre(410, 300);

QImage renderAndSave(const QImage& image, const TutorialStep& step, bool includeNotes, const QString& name) {
    const QImage out = AnnotatedImageRenderer().render(image, step, includeNotes);
    test::saveArtifact(out, "Renderer", name);
    return out.convertToFormat(QImage::Format_ARGB32);
}

// Distances from `centre` along `direction` (unit vector, drawing coordinates)
// of the first and last red pixel centres between `from` and `to`.
std::pair<double, double> redBand(const QImage& image, QPointF centre, QPointF direction, double from,
                                  double to) {
    double first = -1, last = -1;
    for (double t = from; t <= to; t += 0.25) {
        if (!isRed(colourAt(image, centre + t * direction))) continue;
        if (first < 0) first = t;
        last = t;
    }
    return {first, last};
}

// A red line crossed along `direction` (unit vector, drawing coordinates)
// from `from` to `to` beyond `origin` (a pixel corner), sampled at pixel
// centres, origin + t × direction with t = (k + ½)·√2 on a diagonal and
// k + ½ otherwise, k whole: its centre (mean t weighted by redness, 0 for white and 1 for the
// highlight red) and its width (the summed redness times the spacing).
struct RedLine {
    double centre = 0;
    double width = 0;
};
RedLine redLine(const QImage& image, QPointF origin, QPointF direction, double from, double to) {
    const double phase = 0.5;
    const double spacing = std::abs(direction.x()) > 0 && std::abs(direction.y()) > 0 ? M_SQRT2 : 1.0;
    double weight = 0, moment = 0;
    for (double k = std::floor(from / spacing - phase) - 1; (k + phase) * spacing <= to; k += 1) {
        const double t = (k + phase) * spacing;
        if (t < from) continue;
        const QColor c = colourAt(image, origin + t * direction);
        const double redness = std::clamp((c.red() - c.green()) / 184.0, 0.0, 1.0);
        weight += redness;
        moment += redness * t;
    }
    return {weight > 0 ? moment / weight : -1, weight * spacing};
}

ArrowAnnotation arrow(double x0, double y0, double x1, double y1) {
    return {QUuid::createUuid(), {x0, y0}, {x1, y1}};
}

TextNoteAnnotation note(double x, double y, const QString& text,
                        TextNoteStyle style = TextNoteStyle::darkPill) {
    TextNoteAnnotation n;
    n.id = QUuid::createUuid();
    n.position = {x, y};
    n.text = text;
    n.style = style;
    return n;
}

TEST(AnnotatedImageRenderer, RingLiesAtItsRadiusAroundTheClick) {
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    step.annotation.highlightShape = HighlightShape::circle;
    const QImage out = renderAndSave(test::flatScreenshot(kW, kH), step, true, "ring-820x600");

    // Default ring on 820 × 600 at unit 1: radius 0.032 × 600 = 19.2, line 3.5.
    const double R = 19.2;
    for (const QPointF dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        SCOPED_TRACE(testing::Message() << "direction " << dir.x() << "," << dir.y());
        const auto [inner, outer] = redBand(out, kCentre, dir, 6, 40);
        ASSERT_GT(inner, 0);
        EXPECT_NEAR((inner + outer) / 2, R, 1.0);
        EXPECT_NEAR(outer - inner, 3.5, 1.6);
        // White halo just outside the red line, the glow out to 1.25 R, then the plain screenshot.
        EXPECT_TRUE(isWhitish(colourAt(out, kCentre + 21.5 * dir)));  // a pixel centre 21.5 away
        const QColor glow = colourAt(out, kCentre + 23.5 * dir);
        EXPECT_GT(glow.red() - glow.green(), 20);
        EXPECT_EQ(colourAt(out, kCentre + 27.0 * dir), test::kScreenBackground);
    }
    EXPECT_TRUE(isRed(colourAt(out, kCentre)));  // the centre dot
}

TEST(AnnotatedImageRenderer, BadgeIsARedDiscOfItsSizeUpAndLeftOfTheRing) {
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    step.annotation.highlightShape = HighlightShape::circle;
    step.index = 1;
    const QImage out = renderAndSave(test::flatScreenshot(kW, kH), step, true, "badge-820x600");

    // D = max(28, 1.05 R) = 28; J = R + 0.65 × 14.
    const double J = 19.2 + 0.65 * 14;
    const QPointF badge(kCentre.x() - J, kCentre.y() + J);
    const QColor fill = colourAt(out, badge + QPointF(-8, 0));
    EXPECT_NEAR(fill.red(), 245, 3);
    EXPECT_NEAR(fill.green(), 61, 3);
    EXPECT_NEAR(fill.blue(), 51, 3);

    const auto [left, right] =
        std::pair{redBand(out, badge, {-1, 0}, 6, 20).second, redBand(out, badge, {1, 0}, 6, 20).second};
    // Red to radius 14 less half the 2.5 white rim, on both sides.
    EXPECT_NEAR(left, 12.75, 1.0);
    EXPECT_NEAR(right, 12.75, 1.0);
    EXPECT_TRUE(isWhitish(colourAt(out, badge + QPointF(-14, 0))));
    EXPECT_TRUE(isWhitish(colourAt(out, badge + QPointF(14, 0))));
    // The number is white, in the middle.
    EXPECT_GT(findPixels(out, isWhitish, QRect(int(badge.x()) - 5, kH - int(badge.y()) - 6, 10, 12)).count,
              5);
}

TEST(AnnotatedImageRenderer, BadgeNumberSizeFollowsItsDigitCount) {
    // Glyph heights of 7, 12 and 123 at 0.56, 0.48 and 0.4 of a 61.5-pixel badge (28u);
    // 1000 smaller still, to fit.
    const int W = 2880, H = 1800;
    std::vector<double> heights;
    for (const std::int64_t index : {7, 12, 123, 1000}) {
        auto step = test::makeStep(W, H, NormalizedPoint{0.5, 0.5});
        step.annotation.highlightShape = HighlightShape::circle;
        step.annotation.showZoomCallout = false;
        step.index = index;
        const QImage out = renderAndSave(test::flatScreenshot(W, H), step, true,
                                         QStringLiteral("badge-number-%1").arg(index));
        const auto layout = AnnotatedImageRenderer::layOut(step, W, H, {});
        ASSERT_TRUE(layout.badgeSquare);
        EXPECT_NEAR(layout.badgeSquare->width(), 28 * 1800.0 / 820, 1e-9);
        const QRectF square = *layout.badgeSquare;
        // White glyph pixels well inside the rim (a square of half side 0.6 r around the centre).
        const double half = 0.3 * square.width();
        const QRect inner(int(square.center().x() - half), H - int(square.center().y() + half), int(2 * half),
                          int(2 * half));
        const auto glyphs = findPixels(out, isWhitish, inner);
        ASSERT_GT(glyphs.count, 0);
        heights.push_back(glyphs.bounds.height());
    }
    EXPECT_NEAR(heights[0] / heights[1], 0.56 / 0.48, 0.08);
    EXPECT_NEAR(heights[1] / heights[2], 0.48 / 0.4, 0.08);
    // Four digits at 0.4 would be wider than the disc: they are set smaller.
    EXPECT_LT(heights[3], 0.9 * heights[2]);
}

TEST(AnnotatedImageRenderer, CalloutSitsWherePlacementPutsItAndMagnifiesTheClick) {
    QImage screenshot = test::flatScreenshot(kW, kH);
    test::fillPixels(screenshot, QRect(404, 294, 12, 12), QColor(20, 90, 230));  // centred on the click
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    step.annotation.highlightShape = HighlightShape::circle;
    const QImage out = renderAndSave(screenshot, step, true, "callout-820x600");

    // Placement worked out here from the lengths at unit 1: d 168, margin 24,
    // the ring square of side 2.5 R, the 28-pixel badge up and left of the ring.
    const double R = 19.2, J = R + 0.65 * 14;
    const QRectF obstacle(kCentre.x() - 1.25 * R, kCentre.y() - 1.25 * R, 2.5 * R, 2.5 * R);
    const QRectF badge(kCentre.x() - J - 14, kCentre.y() + J - 14, 28, 28);
    const auto expected = findCalloutPlacement({badge}, {}, {}, obstacle, kW, kH, 168, 24);
    ASSERT_TRUE(expected);
    const QPointF Q = *expected;
    EXPECT_GT(Q.x(), kCentre.x());  // up and to the right on a flat picture
    EXPECT_GT(Q.y(), kCentre.y());

    for (const QPointF dir : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        EXPECT_TRUE(isWhitish(colourAt(out, Q + 82.0 * dir)));  // white rim, 5.4 wide at radius 84
        EXPECT_TRUE(isRed(colourAt(out, Q + 85.5 * dir)));      // red rim at radius 85.5
    }

    // The 12-pixel square at the click shows about 2.2 times larger (the crop is
    // widened to whole pixels: 78 source pixels fill the 168-pixel view), centred.
    const QRect inside(int(Q.x() - 70), kH - int(Q.y() + 70), 140, 140);
    const auto magnified = findPixels(out, isBlue, inside);
    ASSERT_GT(magnified.count, 0);
    EXPECT_NEAR(magnified.bounds.width(), 12 * 168.0 / 78, 2);
    EXPECT_NEAR(magnified.bounds.height(), 12 * 168.0 / 78, 2);
    EXPECT_NEAR(magnified.centroid.x(), Q.x(), 1.5);
    EXPECT_NEAR(magnified.centroid.y(), kH - Q.y(), 1.5);
    // The marker ring around the magnified click, radius max(10, 0.085 d) = 14.28.
    EXPECT_TRUE(isRed(colourAt(out, Q + QPointF(14.28, 0))));

    // A dashed connector from just outside the ring to just outside the callout.
    const QPointF v = Q - kCentre;
    const QPointF e = v / std::hypot(v.x(), v.y());
    const QPointF A = kCentre + (R + 4) * e;
    const QPointF B = Q - 86.0 * e;
    int red = 0, other = 0;
    for (double t = 0.15; t <= 0.85; t += 0.01) {
        (isRed(colourAt(out, A + t * (B - A))) ? red : other)++;
    }
    EXPECT_GT(red, 25);
    EXPECT_GT(other, 5);  // gaps between the dashes
}

TEST(AnnotatedImageRenderer, ContourModeFramesTheGrownElementRectangle) {
    QImage screenshot = test::flatScreenshot(kW, kH);
    test::fillPixels(screenshot, QRect(300, 280, 120, 32), QColor(10, 110, 240));
    auto step = test::makeStep(kW, kH, NormalizedPoint{360.0 / kW, 296.0 / kH});
    step.annotation.detectedElementRect = NormalizedRect{300.0 / kW, 280.0 / kH, 120.0 / kW, 32.0 / kH};
    step.annotation.showZoomCallout = false;
    const QImage out = renderAndSave(screenshot, step, true, "contour-820x600");

    // The button spans drawing y 288 ... 320; grown by 4: x 296 ... 424, y 284 ... 324.
    EXPECT_TRUE(isRed(colourAt(out, {296, 304})));
    EXPECT_TRUE(isRed(colourAt(out, {424, 304})));
    EXPECT_TRUE(isRed(colourAt(out, {360, 284})));
    EXPECT_TRUE(isRed(colourAt(out, {360, 324})));
    // Inside: the button under a faint tint, no ring at radius 19.2 around the click.
    EXPECT_TRUE(isBlue(colourAt(out, {340.8, 304})));
    EXPECT_TRUE(isBlue(colourAt(out, {379.2, 304})));
    // The badge straddles the contour's top-left corner: D 28, centre (296 − 4.9, 324 + 4.9).
    EXPECT_TRUE(isRed(colourAt(out, QPointF(296 - 4.9 - 8, 324 + 4.9))));
}

TEST(AnnotatedImageRenderer, StepWithoutClickPointShowsOnlyArrowsAndNotes) {
    const QImage screenshot = test::flatScreenshot(kW, kH);
    auto step = test::makeStep(kW, kH, std::nullopt);
    step.annotation.detectedElementRect = NormalizedRect{0.3, 0.3, 0.2, 0.1};
    step.arrows = {arrow(0.2, 0.7, 0.45, 0.55),
                   arrow(0.8, 0.8, 0.8 + 10.0 / kW, 0.8)};  // 10 pixels at unit 1: too short to draw
    step.notes = {note(0.7, 0.25, QStringLiteral("Click here")), note(0.2, 0.2, QStringLiteral("  \n\t "))};

    const QImage withNotes = renderAndSave(screenshot, step, true, "no-click-with-notes");
    const QImage withoutNotes = renderAndSave(screenshot, step, false, "no-click-without-notes");
    const QImage plain = screenshot.convertToFormat(QImage::Format_ARGB32);

    // Drawing-coordinate zones that may change: the long arrow with its halo and
    // shadow, and the one visible note's box with its shadow.
    const QRectF arrowZone = QRectF(QPointF(0.2 * kW, 0.3 * kH), QPointF(0.45 * kW, 0.45 * kH))
                                 .normalized()
                                 .adjusted(-30, -30, 30, 30);
    const AnnotationMetrics metrics(QSizeF(kW, kH), QSizeF(kW, kH));
    const QRectF noteZone = layOutTextNote(step.notes[0], metrics).box.adjusted(-30, -30, 30, 30);
    const auto inZones = [&](const QImage& out, bool notesAllowed) {
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const QColor a = plain.pixelColor(x, y), b = out.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) <
                    24) {
                    continue;
                }
                const QPointF p(x + 0.5, kH - y - 0.5);
                if (arrowZone.contains(p) || (notesAllowed && noteZone.contains(p))) continue;
                ADD_FAILURE() << "pixel changed outside the arrow and note at " << x << "," << y;
                return;
            }
        }
    };
    inZones(withNotes, true);
    inZones(withoutNotes, false);

    const auto dark = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 70; };
    EXPECT_GT(findPixels(withNotes, isRed).count, 300);  // the arrow
    EXPECT_GT(findPixels(withNotes, dark).count, 1000);  // the dark pill
    EXPECT_EQ(findPixels(withoutNotes, dark).count, 0);
    EXPECT_GT(findPixels(withoutNotes, isRed).count, 300);
}

TEST(AnnotatedImageRenderer, ArrowHasItsShaftWidthAndHead) {
    auto step = test::makeStep(kW, kH, std::nullopt);
    // Drawing coordinates (100, 100) → (300, 100): w = max(4.5, 0.0085 × 600) = 5.1, head 18 long.
    step.arrows = {arrow(100.0 / kW, 500.0 / kH, 300.0 / kW, 500.0 / kH)};
    const QImage out = renderAndSave(test::flatScreenshot(kW, kH), step, true, "arrow");
    const auto redColumn = [&](double x) {
        return findPixels(out, isRed, QRect(int(x), kH - 130, 1, 60)).count;
    };
    EXPECT_NEAR(redColumn(200), 5.1, 1.5);
    // Two pixels ahead of the head's base (x 282) the head is 2 × 0.52 × 18 × 16/18 wide (the red
    // fill covers the inner half of its white edge).
    EXPECT_NEAR(redColumn(284), 2 * 0.52 * 16, 1.5);
    EXPECT_EQ(redColumn(302), 0);
    EXPECT_GT(redColumn(296), 0);
}

TEST(AnnotatedImageRenderer, RendersAreIdenticalAcrossCallsAndThreads) {
    QImage screenshot = test::flatScreenshot(kW, kH);
    test::fillPixels(screenshot, QRect(300, 280, 120, 32), QColor(10, 110, 240));
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.45, 0.49});
    step.index = 12;
    step.annotation.detectedElementRect = NormalizedRect{300.0 / kW, 280.0 / kH, 120.0 / kW, 32.0 / kH};
    step.arrows = {arrow(0.1, 0.9, 0.3, 0.6), arrow(0.9, 0.9, 0.6, 0.6)};
    step.notes = {note(0.2, 0.15, QStringLiteral("第一步：打开设置"), TextNoteStyle::coralTag),
                  note(0.8, 0.4, QStringLiteral("Then press Save"), TextNoteStyle::lightCard)};

    const AnnotatedImageRenderer renderer;
    const QImage first = renderer.render(screenshot, step, true);
    test::saveArtifact(first, "Renderer", "full-step");
    EXPECT_EQ(renderer.render(screenshot, step, true), first);

    std::vector<QFuture<bool>> runs;
    for (int i = 0; i < 6; ++i) {
        runs.push_back(QtConcurrent::run([&] {
            bool same = true;
            for (int k = 0; k < 3; ++k) same = same && renderer.render(screenshot, step, true) == first;
            return same;
        }));
    }
    for (auto& run : runs) EXPECT_TRUE(run.result());
}

TEST(AnnotatedImageRenderer, ThumbnailKeepsTheProportionsOfTheFullRender) {
    const int W = 1640, H = 1200, w = 410, h = 300;
    QImage screenshot = test::flatScreenshot(W, H);
    test::fillPixels(screenshot, QRect(760, 560, 40, 40), QColor(20, 90, 230));
    auto step = test::makeStep(W, H, NormalizedPoint{780.0 / W, 580.0 / H});
    step.annotation.highlightShape = HighlightShape::circle;
    step.arrows = {arrow(0.15, 0.85, 0.4, 0.6)};
    step.notes = {note(0.75, 0.8, QStringLiteral("Save"))};

    const AnnotatedImageRenderer renderer;
    const QImage full = renderer.render(screenshot, step, true);
    const QImage thumb =
        renderer.render(screenshot.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), step, true);
    test::saveArtifact(full, "Renderer", "proportions-full");
    test::saveArtifact(thumb, "Renderer", "proportions-thumbnail");
    ASSERT_EQ(thumb.size(), QSize(w, h));

    // The same picture at a quarter of the size: the full render scaled down
    // and the thumbnail render agree on where the annotations are and how
    // much of the picture they cover.
    const QImage fullSmall = full.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    const QImage thumbArgb = thumb.convertToFormat(QImage::Format_ARGB32);
    const QImage plainSmall = screenshot.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
    const auto a = test::changedPixels(plainSmall, fullSmall, 40);
    const auto b = test::changedPixels(plainSmall, thumbArgb, 40);
    ASSERT_GT(a.count, 0);
    EXPECT_NEAR(double(b.count) / a.count, 1.0, 0.12);
    EXPECT_NEAR(a.bounds.left(), b.bounds.left(), 3);
    EXPECT_NEAR(a.bounds.right(), b.bounds.right(), 3);
    EXPECT_NEAR(a.bounds.top(), b.bounds.top(), 3);
    EXPECT_NEAR(a.bounds.bottom(), b.bounds.bottom(), 3);
    const auto redA = findPixels(fullSmall, isRed);
    const auto redB = findPixels(thumbArgb, isRed);
    EXPECT_NEAR(redA.centroid.x(), redB.centroid.x(), 2);
    EXPECT_NEAR(redA.centroid.y(), redB.centroid.y(), 2);

    // Every length is a quarter: ring radius max(14u, 0.032 M) = 38.4 and 9.6.
    const auto fullLayout = AnnotatedImageRenderer::layOut(step, W, H, {});
    const auto thumbLayout = AnnotatedImageRenderer::layOut(step, w, h, {});
    EXPECT_DOUBLE_EQ(thumbLayout.ringRadius * 4, fullLayout.ringRadius);
    ASSERT_TRUE(fullLayout.callout && thumbLayout.callout);
    EXPECT_DOUBLE_EQ(thumbLayout.callout->diameter * 4, fullLayout.callout->diameter);
    EXPECT_NEAR(thumbLayout.callout->centre.x() * 4, fullLayout.callout->centre.x(), 4);
    EXPECT_NEAR(thumbLayout.callout->centre.y() * 4, fullLayout.callout->centre.y(), 4);
}

// Layout rules that need no pixels to check: which highlight, where the badge
// goes, whether a callout is drawn and how it magnifies.
struct ModeCase {
    const char* name;
    HighlightShape shape;
    std::optional<NormalizedRect> detected;
    std::optional<NormalizedRect> element;
    bool contour;
};

class HighlightMode : public testing::TestWithParam<ModeCase> {};

TEST_P(HighlightMode, PicksRingOrContour) {
    const ModeCase& c = GetParam();
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    step.annotation.highlightShape = c.shape;
    step.annotation.detectedElementRect = c.detected;
    step.clickContext.elementRect = c.element;
    const auto layout = AnnotatedImageRenderer::layOut(step, kW, kH, {});
    EXPECT_EQ(layout.contourRect.has_value(), c.contour);
    if (c.contour) {
        const NormalizedRect& r = c.detected ? *c.detected : *c.element;
        EXPECT_NEAR(layout.contourRect->width(), r.width * kW + 8, 1e-9);
        EXPECT_NEAR(layout.contourRect->left(), r.x * kW - 4, 1e-9);
    }
}

const NormalizedRect kButton{0.4, 0.45, 0.15, 0.05};
INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightMode,
    testing::Values(
        ModeCase{"CircleIgnoresDetectedRect", HighlightShape::circle, kButton, std::nullopt, false},
        ModeCase{"DetectedRect", HighlightShape::smartContour, kButton, std::nullopt, true},
        ModeCase{"ClickContextElementRect", HighlightShape::smartContour, std::nullopt, kButton, true},
        ModeCase{"NoRectangle", HighlightShape::smartContour, std::nullopt, std::nullopt, false},
        // 10 × 40 after growth by 4 on each side: narrower than 16.
        ModeCase{"TooNarrow", HighlightShape::smartContour, NormalizedRect{0.4, 0.4, 2.0 / kW, 32.0 / kH},
                 std::nullopt, false},
        // 20 × 13 after growth: lower than 14.
        ModeCase{"TooLow", HighlightShape::smartContour, NormalizedRect{0.4, 0.4, 12.0 / kW, 5.0 / kH},
                 std::nullopt, false},
        ModeCase{"OutsideThePicture", HighlightShape::smartContour, NormalizedRect{1.5, 0.4, 0.1, 0.1},
                 std::nullopt, false},
        ModeCase{"NotANumber", HighlightShape::smartContour, NormalizedRect{kNaN, 0.4, 0.1, 0.1},
                 std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnotatedImageRendererLayout, RingBadgeMovesOffTheLeftAndTopEdges) {
    struct Case {
        double x, y;
        double dx, dy;  // expected badge offset from the click in J (drawing coordinates)
    };
    const double J = 19.2 + 0.65 * 14;
    for (const Case c :
         {Case{0.5, 0.5, -1, 1}, Case{0.03, 0.5, 1, 1}, Case{0.5, 0.04, -1, -1}, Case{0.03, 0.04, 1, -1}}) {
        auto step = test::makeStep(kW, kH, NormalizedPoint{c.x, c.y});
        step.annotation.highlightShape = HighlightShape::circle;
        const auto layout = AnnotatedImageRenderer::layOut(step, kW, kH, {});
        ASSERT_TRUE(layout.badgeSquare);
        const QPointF click(c.x * kW, (1 - c.y) * kH);
        EXPECT_NEAR(layout.badgeSquare->center().x(), click.x() + c.dx * J, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(layout.badgeSquare->center().y(), click.y() + c.dy * J, 1e-9) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(layout.badgeSquare->width(), 28);
    }
}

TEST(AnnotatedImageRendererLayout, LengthsFollowTheUnit) {
    // A 2880 × 1800 screenshot at its native size: u = 1800 / 820.
    auto big = test::makeStep(2880, 1800, NormalizedPoint{0.5, 0.5});
    big.annotation.highlightShape = HighlightShape::circle;
    const auto layout = AnnotatedImageRenderer::layOut(big, 2880, 1800, {});
    EXPECT_DOUBLE_EQ(layout.ringRadius, 57.6);
    ASSERT_TRUE(layout.badgeSquare && layout.callout);
    EXPECT_NEAR(layout.badgeSquare->width(), 28 * 1800.0 / 820, 1e-9);  // 28u ≈ 61.5 beats 1.05 R = 60.5
    EXPECT_DOUBLE_EQ(layout.callout->diameter, 504);
}

TEST(AnnotatedImageRendererLayout, CalloutNeedsANativeSideOf240AndClampsTheZoom) {
    struct Case {
        int nativeW, nativeH, drawW, drawH;
        double zoomScale;
        bool callout;
        double zoom;
    };
    for (const Case c : {Case{820, 239, 820, 239, 2.2, false, 0}, Case{1500, 1000, 300, 200, 2.2, true, 2.2},
                         Case{820, 600, 820, 600, 5, true, 3.5}, Case{820, 600, 820, 600, 1, true, 1.5},
                         Case{820, 600, 820, 600, kNaN, true, 1.5}}) {
        auto step = test::makeStep(c.nativeW, c.nativeH, NormalizedPoint{0.5, 0.5});
        step.annotation.highlightShape = HighlightShape::circle;
        step.annotation.zoomScale = c.zoomScale;
        const auto layout = AnnotatedImageRenderer::layOut(step, c.drawW, c.drawH, {});
        ASSERT_EQ(layout.callout.has_value(), c.callout) << c.nativeW << "x" << c.nativeH;
        if (!c.callout) continue;
        EXPECT_DOUBLE_EQ(layout.callout->zoom, c.zoom);
        EXPECT_DOUBLE_EQ(layout.callout->sourceSide, layout.callout->diameter / c.zoom);
    }
    // The diameter does not depend on the zoom: 168 on 820 × 600.
    auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    step.annotation.zoomScale = 3;
    EXPECT_DOUBLE_EQ(AnnotatedImageRenderer::layOut(step, kW, kH, {}).callout->diameter, 168);
}

// The hues of the annotations as the design gives them (sRGB 0 ... 1 and
// alpha), never read back from the renderer's own constants.
struct Hue {
    double red, green, blue, alpha;
};
constexpr Hue kHighlightRed{0.96, 0.24, 0.20, 1};
constexpr Hue kArrowRed{0.96, 0.27, 0.21, 1};
constexpr Hue kRingGlow{1.0, 0.23, 0.19, 0.18};
constexpr Hue kContourTint{1.0, 0.25, 0.20, 0.11};

// `hue` over an opaque background, in 8-bit components.
QColor over(const Hue& hue, QColor background) {
    const auto mix = [&](double top, int bottom) { return hue.alpha * top * 255 + (1 - hue.alpha) * bottom; };
    return QColor(int(std::lround(mix(hue.red, background.red()))),
                  int(std::lround(mix(hue.green, background.green()))),
                  int(std::lround(mix(hue.blue, background.blue()))));
}

TEST(AnnotatedImageRenderer, EachHueIsDrawnInItsOwnColour) {
    // A large ring (R 60, line 10.2, white halo to 66.6, glow to 75), a
    // contour of 208 × 128, a badge and an arrow, each probed where nothing
    // else covers it.
    const auto ringStep = [] {
        auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
        step.annotation.highlightShape = HighlightShape::circle;
        step.annotation.ringRadiusRatio = 0.1;
        step.annotation.showZoomCallout = false;
        step.annotation.showStepBadge = false;
        return step;
    };
    const auto contourStep = [] {
        auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
        step.annotation.detectedElementRect = NormalizedRect{310.0 / kW, 240.0 / kH, 200.0 / kW, 120.0 / kH};
        step.annotation.showZoomCallout = false;
        step.annotation.showStepBadge = false;
        return step;
    };
    const auto badgeStep = [] {
        auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
        step.annotation.highlightShape = HighlightShape::circle;
        step.annotation.showZoomCallout = false;
        return step;
    };
    const auto arrowStep = [] {
        auto step = test::makeStep(kW, kH, std::nullopt);
        step.arrows = {arrow(100.0 / kW, 500.0 / kH, 300.0 / kW, 500.0 / kH)};
        return step;
    };
    const QColor background = test::kScreenBackground;
    const double J = 19.2 + 0.65 * 14;  // the default badge's offset from the click
    const struct {
        const char* name;
        TutorialStep step;
        QPointF probe;  // drawing coordinates
        QColor expected;
    } rows[] = {
        {"ring glow", ringStep(), kCentre + QPointF(71, 0), over(kRingGlow, background)},
        {"ring line", ringStep(), kCentre + QPointF(0, 60), over(kHighlightRed, background)},
        {"contour tint", contourStep(), QPointF(410, 300), over(kContourTint, background)},
        {"badge disc", badgeStep(), QPointF(kCentre.x() - J - 8, kCentre.y() + J),
         over(kHighlightRed, background)},
        {"arrow shaft", arrowStep(), QPointF(200.5, 100.5), over(kArrowRed, background)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage out =
            renderAndSave(test::flatScreenshot(kW, kH), row.step, true,
                          QStringLiteral("hue-") + QString::fromUtf8(row.name).replace(' ', '-'));
        const QColor got = colourAt(out, row.probe);
        EXPECT_NEAR(got.red(), row.expected.red(), 2);
        EXPECT_NEAR(got.green(), row.expected.green(), 2);
        EXPECT_NEAR(got.blue(), row.expected.blue(), 2);
    }
}

TEST(AnnotatedImageRenderer, TheBadgeLiesOverTheHighlightAndNotesOverArrows) {
    // The contour badge straddles the contour's top-left corner: inside its
    // disc nothing of the contour shows, so hiding the contour changes nothing there.
    auto step = test::makeStep(kW, kH, NormalizedPoint{360.0 / kW, 296.0 / kH});
    step.annotation.detectedElementRect = NormalizedRect{300.0 / kW, 280.0 / kH, 120.0 / kW, 32.0 / kH};
    step.annotation.showZoomCallout = false;
    const QImage screenshot = test::flatScreenshot(kW, kH);
    const QImage both = renderAndSave(screenshot, step, true, "layers-badge-over-contour");
    auto badgeOnly = step;
    badgeOnly.annotation.showHighlightRing = false;
    const QImage alone = renderAndSave(screenshot, badgeOnly, true, "layers-badge-alone");
    const auto layout = AnnotatedImageRenderer::layOut(step, kW, kH, {});
    ASSERT_TRUE(layout.contourRect && layout.badgeSquare);
    ASSERT_TRUE(layout.badgeSquare->intersects(*layout.contourRect));
    const QPointF badge = layout.badgeSquare->center();
    const double inner = layout.badgeSquare->width() / 2 - 3;  // well inside the white rim
    int compared = 0;
    for (double dy = -inner; dy <= inner; dy += 1) {
        for (double dx = -inner; dx <= inner; dx += 1) {
            if (std::hypot(dx, dy) > inner) continue;
            const QPointF p = badge + QPointF(dx, dy);
            ASSERT_EQ(colourAt(both, p), colourAt(alone, p)) << "at " << p.x() << "," << p.y();
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
    // The contour itself does differ from the plain picture just beside the badge.
    EXPECT_NE(colourAt(both, {layout.contourRect->center().x(), layout.contourRect->bottom()}),
              colourAt(alone, {layout.contourRect->center().x(), layout.contourRect->bottom()}));

    // A dark note over an arrow's shaft: the note's fill, not the arrow's red.
    auto notes = test::makeStep(kW, kH, std::nullopt);
    notes.notes = {note(0.5, 0.5, QStringLiteral("Export"))};
    const AnnotationMetrics metrics(QSizeF(kW, kH), QSizeF(kW, kH));
    const QRectF box = layOutTextNote(notes.notes[0], metrics).box;
    const double x = box.right() - 7;
    notes.arrows = {
        arrow(x / kW, 1 - (box.center().y() - 80) / kH, x / kW, 1 - (box.center().y() + 80) / kH)};
    const QImage out = renderAndSave(screenshot, notes, true, "layers-note-over-arrow");
    const QColor underNote = colourAt(out, {x, box.center().y()});
    EXPECT_LT(underNote.red(), 80);
    EXPECT_TRUE(isRed(colourAt(out, {x, box.center().y() - 40})));  // the arrow outside the note
    EXPECT_TRUE(isRed(colourAt(out, {x, box.center().y() + 40})));
}

TEST(AnnotatedImageRenderer, ContourCornerRadiusAndLineWidth) {
    // Radius: the least of half the height, half the width, 16u and
    // max(6u, 0.28 × height); line: max(3.5u, min(5.5u, 0.0055 M)).
    const struct {
        const char* name;
        int width, height;
        QRectF contour;  // drawing coordinates, after the growth by 4u
        double radius, line;
    } cases[] = {
        {"button", 820, 600, QRectF(296, 284, 128, 40), 11.2, 3.5},
        {"tall panel", 820, 600, QRectF(306, 236, 208, 128), 16, 3.5},
        {"low strip", 820, 600, QRectF(300, 300, 48, 18), 6, 3.5},
        {"large screenshot", 2880, 1800, QRectF(1200, 800, 400, 100), 28, 9.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double u = std::min(c.width, c.height) / 820.0 < 1 ? 1 : std::min(c.width, c.height) / 820.0;
        const double grow = 4 * u;
        const QRectF element = c.contour.adjusted(grow, grow, -grow, -grow);
        auto step = test::makeStep(
            c.width, c.height,
            NormalizedPoint{element.center().x() / c.width, 1 - element.center().y() / c.height});
        step.annotation.detectedElementRect =
            NormalizedRect{element.left() / c.width, 1 - element.bottom() / c.height,
                           element.width() / c.width, element.height() / c.height};
        step.annotation.showZoomCallout = false;
        step.annotation.showStepBadge = false;
        const auto layout = AnnotatedImageRenderer::layOut(step, c.width, c.height, {});
        ASSERT_TRUE(layout.contourRect);
        ASSERT_NEAR(layout.contourRect->left(), c.contour.left(), 1e-6);
        ASSERT_NEAR(layout.contourRect->bottom(), c.contour.bottom(), 1e-6);
        const QImage out =
            renderAndSave(test::flatScreenshot(c.width, c.height), step, true,
                          QStringLiteral("contour-corner-") + QString::fromUtf8(c.name).replace(' ', '-'));

        // The red line across the middle of the top edge, inside the white halo.
        const double halo = (3 * u + c.line) / 2;
        const QPointF top(std::floor(c.contour.center().x()), c.contour.bottom());
        const RedLine across = redLine(out, top, {0, 1}, -halo, halo);
        EXPECT_NEAR(across.centre, 0, 0.1);
        EXPECT_NEAR(across.width, c.line, 0.25);
        // Along the diagonal into the top-left corner, from pixel centre to
        // pixel centre, the line lies radius × (√2 − 1) from the corner point.
        const QPointF corner(c.contour.left(), c.contour.bottom());
        const RedLine diagonal = redLine(out, corner, QPointF(M_SQRT1_2, -M_SQRT1_2),
                                         c.radius * (M_SQRT2 - 1) - halo, c.radius * (M_SQRT2 - 1) + halo);
        EXPECT_NEAR(diagonal.centre, c.radius * (M_SQRT2 - 1), 0.3);
    }
}

TEST(AnnotatedImageRendererLayout, ContourBadgeMovesOffTheLeftAndTopEdges) {
    // 820 × 600: D 28, r 14, overlap 4.9; moved when it would come within 8 of an edge.
    const struct {
        const char* name;
        int width, height;
        QRectF contour;
        QPointF centre;
        double side;
    } cases[] = {
        {"straddles the top-left corner", 820, 600, QRectF(100, 100, 128, 40), {95.1, 144.9}, 28},
        {"just clear of the left edge", 820, 600, QRectF(27, 100, 128, 40), {22.1, 144.9}, 28},
        {"near the left edge", 820, 600, QRectF(20, 100, 128, 40), {34, 144.9}, 28},
        {"near the top edge", 820, 600, QRectF(100, 550, 128, 40), {95.1, 545.1}, 28},
        {"in the top-left corner", 820, 600, QRectF(0, 560, 128, 40), {14, 555.1}, 28},
        // 2880 × 1800: u = 1800 / 820, D = 0.042 × 1800 = 75.6 between 28u and 38u.
        {"large screenshot",
         2880,
         1800,
         QRectF(400, 400, 300, 80),
         {400 - 0.35 * 37.8, 480 + 0.35 * 37.8},
         75.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double M = std::min(c.width, c.height);
        const double u = std::max(1.0, M / 820);
        const QRectF square = AnnotatedImageRenderer::badgeRectForContour(c.contour, c.height, M, u);
        EXPECT_NEAR(square.center().x(), c.centre.x(), 1e-9);
        EXPECT_NEAR(square.center().y(), c.centre.y(), 1e-9);
        EXPECT_NEAR(square.width(), c.side, 1e-9);
        EXPECT_NEAR(square.height(), c.side, 1e-9);
    }
}

TEST(AnnotatedImageRendererLayout, ContourCalloutMagnifiesASpotKeptOnTheControl) {
    // 820 × 600 at zoom 2.2: d 168, source side s = 76.36; on an axis where the
    // contour is longer than 0.92 s the click is kept 0.46 s inside its ends,
    // on a shorter one the contour's middle is used.
    const double s = 168 / 2.2;
    const QRectF wide(256, 284, 308, 40);   // element 300 × 32 grown by 4
    const QRectF narrow(376, 284, 60, 40);  // element 52 × 32 grown by 4
    const struct {
        const char* name;
        QRectF contour;
        double clickX;
        double sourceX;
    } cases[] = {
        {"click near the left end", wide, 262, 256 + 0.46 * s},
        {"click near the right end", wide, 560, 564 - 0.46 * s},
        {"click in the middle span", wide, 400, 400},
        {"contour narrower than the view", narrow, 380, 406},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF element = c.contour.adjusted(4, 4, -4, -4);
        auto step = test::makeStep(kW, kH, NormalizedPoint{c.clickX / kW, 1 - 300.0 / kH});
        step.annotation.detectedElementRect = NormalizedRect{element.left() / kW, 1 - element.bottom() / kH,
                                                             element.width() / kW, element.height() / kH};
        const auto layout = AnnotatedImageRenderer::layOut(step, kW, kH, {});
        ASSERT_TRUE(layout.contourRect && layout.callout);
        EXPECT_NEAR(layout.callout->sourceCentre.x(), c.sourceX, 1e-9);
        // 40 high, shorter than 0.92 s: always the middle height.
        EXPECT_NEAR(layout.callout->sourceCentre.y(), 304, 1e-9);
    }
    // In ring mode the click itself is magnified.
    auto ring = test::makeStep(kW, kH, NormalizedPoint{262.0 / kW, 0.5});
    ring.annotation.highlightShape = HighlightShape::circle;
    const auto layout = AnnotatedImageRenderer::layOut(ring, kW, kH, {});
    ASSERT_TRUE(layout.callout);
    EXPECT_NEAR(layout.callout->sourceCentre.x(), 262, 1e-9);
}

TEST(AnnotatedImageRenderer, NullImageComesBackUnchanged) {
    const auto step = test::makeStep(kW, kH, NormalizedPoint{0.5, 0.5});
    EXPECT_TRUE(AnnotatedImageRenderer().render(QImage(), step, true).isNull());
}

TEST(AnnotatedImageRenderer, RenderWithRedactionsBurnsThemInFirst) {
    auto step = test::makeStep(kW, kH, std::nullopt);
    RedactionRegion region;
    region.rect = {0.1, 0.1, 0.2, 0.1};
    region.style = RedactionStyle::solidBlock;
    step.redactions = {region};
    const QImage out = AnnotatedImageRenderer()
                           .renderWithRedactions(test::flatScreenshot(kW, kH), step, true)
                           .convertToFormat(QImage::Format_ARGB32);
    const QColor block = out.pixelColor(int(0.2 * kW), int(0.15 * kH));
    EXPECT_LT(block.lightness(), 60);
    EXPECT_EQ(out.pixelColor(int(0.6 * kW), int(0.6 * kH)), test::kScreenBackground);
}

}  // namespace
}  // namespace veltrana

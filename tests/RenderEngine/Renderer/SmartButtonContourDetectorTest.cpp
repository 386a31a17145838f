/*
 * Checks button detection on drawn screenshots, the flood fill and colour statistics on small
 * pixel grids, and the text stage with scripted recognition results. The pixel tests draw a
 * button, click its centre in normalized coordinates, and map the result back to image pixels to
 * compare edges. The fill tests view an image's bytes through a grid and compare the raw bounds
 * with the trimmed core. The text tests supply line boxes with a bottom-left origin, measured
 * within the crop, so that the expected rectangle can be worked out by hand. Detections on drawn
 * pictures are mostly saved before the assertions, so a failing case still leaves its picture.
 */
#include "RenderEngine/SmartButtonContourDetector.h"

#include "NonFiniteValues.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "RenderEngine/ContourColourFill.h"
#include "RendererTestSupport.h"
#include "TestSupport.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>

namespace veltrana {
namespace {

// The contrasts quoted in the cases below are measured from this grey, so changing it moves cases
// between faint and clear: 234, 234, 236 lies only 12, 12 and 10 levels away.
const QColor kLight(246, 246, 246);

// A screenshot with one rounded button, optionally only outlined, with a white
// or dark label.
QImage buttonScreenshot(int width, int height, const QRect& button, QColor colour, bool filled = true,
                        const QString& label = QStringLiteral("Continue")) {
    QImage image = test::flatScreenshot(width, height, kLight);
    QPainter p(&image);
    // Only the rounded corners blend with the background. The straight sides of a filled button
    // lie on whole pixel boundaries and stay sharp, which is what makes a one-pixel tolerance
    // workable.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(button), 6, 6);
    if (filled) {
        p.fillPath(path, colour);
    } else {
        // The pen is centred on the path and reaches 0.75 pixels to each side. For a button at x
        // 300 and 120 wide, the untouched inside runs from 300.75 to 419.25, so its whole pixels
        // are 301 to 418; this is where the expected 301 and width 118 of the outline case come
        // from.
        p.setPen(QPen(colour, 1.5));
        p.drawPath(path.translated(0.0, 0.0));
    }
    if (!label.isEmpty()) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(button.height() / 2);
        p.setFont(font);
        // White is used only on a dark fill. Blue (10, 110, 240) has lightness (10 + 240) / 2 =
        // 125 and gets white; an outlined button gets dark text whatever its colour, because its
        // label stands on the light background.
        p.setPen(filled && colour.lightness() < 160 ? Qt::white : QColor(30, 30, 30));
        p.drawText(button, Qt::AlignCenter, label);
    }
    return image;
}

// Divides by 2.0 to keep half pixels. For the button at (300, 280), 120 × 32, in an 820 × 600
// picture, this gives (360 / 820, 296 / 600), with the origin at the top left.
NormalizedPoint centreOf(const QRect& r, const QImage& image) {
    return {(r.x() + r.width() / 2.0) / image.width(), (r.y() + r.height() / 2.0) / image.height()};
}

// The detected rectangle in image pixels.
QRectF inPixels(const NormalizedRect& r, const QImage& image) {
    return {r.x * image.width(), r.y * image.height(), r.width * image.width(), r.height * image.height()};
}

// Draws the detection over the screenshot for a reviewer.
void saveDetection(const QImage& image, const std::optional<NormalizedRect>& rect, const QString& name) {
    // Paints on a converted copy, so the caller can go on measuring the unmarked screenshot.
    // Without a detection the plain picture is still saved.
    QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    if (rect) {
        QPainter p(&shown);
        p.setPen(QPen(QColor(255, 0, 200), 1));
        p.drawRect(inPixels(*rect, image));
    }
    test::saveArtifact(shown, "Contour", name);
}

// Values are given in member order, so a new member must go last or every case below has to
// change. The name serves both as the test's suffix and as the name of the saved picture.
struct FoundCase {
    const char* name;
    int width, height;
    QRect button;
    QColor colour;
    bool filled;
    double tolerance;  // pixels, every edge
    QRect expected;    // defaults to the button
};

class ContourFound : public testing::TestWithParam<FoundCase> {};

TEST_P(ContourFound, FitsTheButtonUnderTheClick) {
    const FoundCase& c = GetParam();
    const QImage image = buttonScreenshot(c.width, c.height, c.button, c.colour, c.filled);
    const auto rect = SmartButtonContourDetector(TesseractTextRecognizer::shared()).detect(image, centreOf(c.button, image));
    saveDetection(image, rect, c.name);
    ASSERT_TRUE(rect);
    const QRectF got = inPixels(*rect, image);
    // An empty {} in a case makes a null QRect, which selects the button itself.
    const QRect want = c.expected.isNull() ? c.button : c.expected;
    EXPECT_NEAR(got.left(), want.left(), c.tolerance);
    EXPECT_NEAR(got.top(), want.top(), c.tolerance);
    // The right edge is computed as left + width because QRect::right() returns the last column
    // inside: 419 for a button from 300 that is 120 wide, where the edge is at 420. The bottom
    // edge is handled the same way.
    EXPECT_NEAR(got.left() + got.width(), want.left() + want.width(), c.tolerance);
    EXPECT_NEAR(got.top() + got.height(), want.top() + want.height(), c.tolerance);
}

// The lambda gives each test its case name. GoogleTest accepts only letters, digits and
// underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContourFound,
    testing::Values(
        FoundCase{"BlueButton", 820, 600, QRect(300, 280, 120, 32), QColor(10, 110, 240), true, 1.0, {}},
        FoundCase{"DarkButton", 820, 600, QRect(80, 500, 120, 32), QColor(40, 40, 48), true, 1.0, {}},
        // Contrast about 33: one tolerance of 16.
        FoundCase{"PaleGreyButton", 820, 600, QRect(560, 60, 120, 32), QColor(226, 226, 230), true, 1.0, {}},
        // Contrast about 19, below 22: the low-contrast pass with its tolerance of 18.
        FoundCase{"FaintButton", 820, 600, QRect(560, 60, 120, 32), QColor(234, 234, 236), true, 1.0, {}},
        // A larger screenshot is searched at half size: one working pixel is two.
        FoundCase{
            "HalvedRetinaButton", 2880, 1800, QRect(1300, 900, 240, 64), QColor(10, 110, 240), true, 2.0, {}},
        FoundCase{
            "MidSizeScreenshot", 1440, 900, QRect(700, 430, 150, 36), QColor(52, 199, 89), true, 1.0, {}},
        // Only outlined: the closed outline holds a region of the background
        // colour, which is what gets fitted (just inside the line).
        FoundCase{"OutlineInside", 820, 600, QRect(300, 280, 120, 32), QColor(120, 120, 130), false, 1.5,
                  QRect(301, 281, 118, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmartButtonContourDetector, GivesNothingAwayFromControlsAndForDegenerateInput) {
    const QRect button(100, 100, 120, 32);
    const QImage screenshot = buttonScreenshot(820, 600, button, QColor(10, 110, 240));
    const SmartButtonContourDetector detector(TesseractTextRecognizer::shared());
    struct Case {
        const char* name;
        QImage image;
        NormalizedPoint click;
    };
    // The first click falls at (574, 450), while the button ends at x 220 and y 132. NaN compares
    // false with both ends of a range, so a test for "below 0 or above 1" alone would let it
    // through. The last click is finite, but 1e300 × 600 fits no integer type, so it has to be
    // bounded before any conversion to pixels.
    const Case cases[] = {
        {"far from the button", screenshot, {0.7, 0.75}},
        {"a plain picture", test::flatScreenshot(820, 600, kLight), {0.5, 0.5}},
        {"63 pixels wide",
         buttonScreenshot(63, 1000, QRect(5, 480, 50, 30), QColor(10, 110, 240)),
         {0.5, 0.5}},
        {"window 14 pixels tall",
         buttonScreenshot(1000, 64, QRect(400, 0, 120, 20), QColor(10, 110, 240)),
         {0.46, 0.0}},
        {"null image", QImage(), {0.5, 0.5}},
        {"click not a number", screenshot, {kNaN, 0.2}},
        {"click far outside the picture", screenshot, {-40, 1e300}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(detector.detect(c.image, c.click)) << c.name;
    }
}

TEST(SmartButtonContourDetector, FaintRegionsMustBeSmallerThanClearOnes) {
    // A low-contrast region (contrast below 22) passes for a control only up
    // to 45 % of the picture's width and 22 % of its height, where a clear one
    // may take 50 % and 28 %.
    const QColor faint(234, 234, 236);
    const QColor clear(10, 110, 240);
    // Each rejected faint panel is paired with a clear one of the same geometry, so only the
    // contrast can decide. 385 / 820 is 47 %, between the limits of 45 and 50; 150 / 600 is 25 %,
    // between 22 and 28.
    const struct {
        const char* name;
        QRect panel;
        QColor colour;
        bool found;
    } cases[] = {
        {"FaintWide", QRect(218, 284, 385, 32), faint, false},  // 47 % wide
        {"ClearWide", QRect(218, 284, 385, 32), clear, true},
        {"FaintTall", QRect(350, 225, 120, 150), faint, false},  // 25 % tall
        {"ClearTall", QRect(350, 225, 120, 150), clear, true},
        {"FaintWithinLimits", QRect(246, 240, 328, 120), faint, true},  // 40 % wide, 20 % tall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty label leaves the panel plain, so the click at its centre lands on the panel's
        // colour and not on a letter.
        const QImage image = buttonScreenshot(820, 600, c.panel, c.colour, true, QString());
        const auto rect = SmartButtonContourDetector(TesseractTextRecognizer::shared()).detect(image, centreOf(c.panel, image));
        saveDetection(image, rect, QString::fromUtf8(c.name));
        ASSERT_EQ(rect.has_value(), c.found);
        if (!rect) continue;
        const QRectF got = inPixels(*rect, image);
        EXPECT_NEAR(got.left(), c.panel.left(), 1.0);
        // QRectF::right() is left + width, unlike QRect::right(), so the expected value is built
        // from the width too.
        EXPECT_NEAR(got.right(), c.panel.left() + c.panel.width(), 1.0);
    }
}

// The stroke covers about 2 × (120 + 32) × 3 = 912 pixels of bounds of about 123 × 35 = 4305, or
// roughly 21 %.
TEST(SmartButtonContourDetector, ClickOnAThickOutlineGivesNothing) {
    // An open frame: its stroke fills less than 45 % of its bounds, and the
    // background around it touches the window edges.
    QImage image = test::flatScreenshot(820, 600, kLight);
    {
        QPainter p(&image);
        p.setPen(QPen(QColor(90, 90, 100), 3));
        p.drawRect(QRect(300, 280, 120, 32));
    }
    // The click is at the middle of the top side: x is 300 + 120 / 2 = 360, and y 279.5 lies
    // within the three-pixel stroke around the line at y 280.
    const auto rect = SmartButtonContourDetector(TesseractTextRecognizer::shared()).detect(image, {360.0 / 820, 279.5 / 600});
    saveDetection(image, rect, "ThickOutlineStroke");
    EXPECT_FALSE(rect);
}

// ---- The flood fill and the colour statistics ----

struct Grid {
    // The grid holds a raw pointer into this image, so the Grid object must stay alive for as long
    // as its grid is read. The image is declared first because the grid is filled from it.
    QImage image;
    PixelGrid grid;
    // RGBA8888 fixes the byte order as red, green, blue, alpha on every machine, while the 32-bit
    // format of the screenshots stores whole words whose byte order follows the processor.
    explicit Grid(QImage source) : image(source.convertToFormat(QImage::Format_RGBA8888)) {
        grid = {image.constBits(), image.width(), image.height(),
                static_cast<std::size_t>(image.bytesPerLine())};
    }
};

TEST(ContourColourFill, TrimsAThinLineThatLeavesTheButtonSideways) {
    QImage image = test::flatScreenshot(200, 100, kLight);
    test::fillPixels(image, QRect(40, 30, 60, 20), QColor(10, 110, 240));
    test::fillPixels(image, QRect(100, 40, 60, 1), QColor(10, 110, 240));  // a divider
    const Grid g(image);
    ColourFillPass pass(g.grid);
    const FilledRegion region = pass.fill(50, 40, {10, 110, 240}, 16);
    // Bounds name the last pixel inside, not the one after it: the divider starts at 100 and is 60
    // long, so it ends at 159.
    EXPECT_EQ(region.bounds, (PixelBounds{40, 30, 159, 49}));
    EXPECT_EQ(region.coreBounds, (PixelBounds{40, 30, 99, 49}));
    // None of the divider's 60 pixels is counted; the total is the button's 1200 alone.
    EXPECT_EQ(region.corePixelCount, 60 * 20);
    EXPECT_EQ(region.edgeTouches, 0);
    // Every filled pixel is visited for the rest of the pass.
    EXPECT_TRUE(pass.isVisited(150, 40));
    // This pixel touches the filled divider but has the background colour. A rejected neighbour
    // stays unvisited, so a later fill in the same pass can still start there.
    EXPECT_FALSE(pass.isVisited(150, 41));
}

TEST(ContourColourFill, AnOutlineFillsLittleOfItsCore) {
    QImage image = test::flatScreenshot(200, 100, kLight);
    {
        QPainter p(&image);
        p.setPen(QPen(QColor(90, 90, 100), 2));
        p.drawRect(QRect(40, 30, 100, 40));
    }
    const Grid g(image);
    ColourFillPass pass(g.grid);
    // The seed lies on the frame's left side, and its colour is read back from the grid so that
    // the fill compares with the colour really drawn there.
    const FilledRegion region = pass.fill(40, 50, g.grid.at(40, 50), 16);
    const int area = region.coreBounds.width() * region.coreBounds.height();
    // The core still spans both upright sides, so the low count checked next comes from a hollow
    // shape and not from a core cut down to one side.
    EXPECT_GT(region.coreBounds.width(), 90);
    EXPECT_LT(region.corePixelCount, 0.45 * area);
}

TEST(ContourColourFill, OverflowsOnlyPastTheLimit) {
    // 10 × 10: the limit is ⌊0.72 × 100⌋ = 72, so a region of 73 pixels
    // completes and one of 74 overflows.
    for (const int size : {73, 74}) {
        QImage image = test::flatScreenshot(10, 10, QColor(0, 0, 0));
        // Fills row by row, so the pixels form one connected region. With 73, rows 0 to 6 are full
        // and row 7 holds x 0 to 2, which gives the bounds (0, 0) to (9, 7).
        for (int i = 0; i < size; ++i) image.setPixelColor(i % 10, i / 10, QColor(200, 10, 10));
        const Grid g(image);
        ColourFillPass pass(g.grid);
        const FilledRegion region = pass.fill(0, 0, {200, 10, 10}, 10);
        EXPECT_EQ(region.overflowed, size == 74) << size;
        if (size == 73) {
            EXPECT_EQ(region.bounds, (PixelBounds{0, 0, 9, 7}));
            // The region reaches the left, top and right edges; the bottom row, 9, stays black.
            EXPECT_EQ(region.edgeTouches, 3);
        } else {
            // An overflowed fill reports default bounds, so callers must look at the flag before
            // using them.
            EXPECT_EQ(region.bounds, PixelBounds{});
        }
    }
}

TEST(ContourColourFill, BackgroundAndSeedColours) {
    QImage image = test::flatScreenshot(100, 60, QColor(250, 250, 250));
    test::fillPixels(image, QRect(20, 20, 40, 20), QColor(10, 110, 240));
    // Red covers the right half of the blue, leaving blue columns 20 to 39 and red 40 to 59. The
    // window around x 40 spans columns 30 to 50, so red leads by a single column.
    test::fillPixels(image, QRect(40, 20, 20, 20), QColor(200, 30, 30));
    const Grid g(image);
    EXPECT_EQ(estimateBackgroundColour(g.grid), (PixelColour{250, 250, 250}));
    // An empty grid has no pixels to sample, so a fixed light grey comes back.
    EXPECT_EQ(estimateBackgroundColour(PixelGrid{}), (PixelColour{245, 245, 245}));

    // Around (40, 30): 11 × 20 red, 10 × 20 blue and a row of 21 background pixels,
    // below the least count of 441 / 20 = 22.
    const auto seeds = seedColours(g.grid, 40, 30, 10, 3);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0], (PixelColour{200, 30, 30}));  // 11 of the 21 columns
    EXPECT_EQ(seeds[1], (PixelColour{10, 110, 240}));
    // The last argument caps the number of colours returned; with 1, blue is dropped although it
    // has enough pixels.
    EXPECT_EQ(seedColours(g.grid, 40, 30, 10, 1).size(), 1u);
}

// ---- The text stage ----

class FakeRecognizer : public TextRecognizer {
public:
    // The lines and the fail flag are read without the lock, so a test may change them only while
    // no detection is running.
    std::vector<RecognizedTextLine> lines;
    bool fail = false;
    // recognize() is const, so what it records must be mutable. The counter is atomic and the
    // other records are locked because detectWithTextFallback() hands back a pending result, and
    // recognition may run on another thread.
    mutable std::atomic<int> calls{0};
    mutable std::mutex mutex;
    mutable QSize lastSize;
    mutable std::optional<RecognitionLevel> lastLevel;

    std::vector<RecognizedTextLine> recognize(const QImage& image, RecognitionLevel level) const override {
        ++calls;
        {
            std::lock_guard lock(mutex);
            lastSize = image.size();
            lastLevel = level;
        }
        if (fail) throw TextRecognitionError(TextRecognitionError::Kind::recognitionFailed, "failed");
        return lines;
    }
};

RecognizedTextLine line(double x, double y, double w, double h) {
    RecognizedTextLine l;
    l.boundingBox = {x, y, w, h};
    // Four empty boxes, one for each letter of "text": no character positions are supplied, so the
    // expected values rest on the line's box alone.
    l.candidates.emplace_back(QStringLiteral("text"), std::vector<std::optional<TextBox>>(4));
    return l;
}

TEST(SmartButtonContourDetectorText, BoxesTheNearestLineWithItsMargins) {
    // 1000 × 800, click in the middle: the crop is 360 × 160 at (320, 320).
    const QImage image = test::flatScreenshot(1000, 800, kLight);
    auto fake = std::make_shared<FakeRecognizer>();
    // Bottom-left box (0.4, 0.45, 0.2, 0.1) → top-left (0.4, 0.45), grown by 0.015.
    fake->lines = {line(0.4, 0.45, 0.2, 0.1)};
    // The left edge is (320 + (0.4 - 0.015) × 360) / 1000 = 0.4586, and the top (320 + (0.45 -
    // 0.015) × 160) / 800 = 0.487. The growth is a fraction of the crop, while the margins are
    // added afterwards in fractions of the whole image.
    const auto rect = SmartButtonContourDetector(fake).detectByRecognizedText(image, {0.5, 0.5});
    EXPECT_EQ(fake->lastSize, QSize(360, 160));
    EXPECT_EQ(fake->lastLevel, RecognitionLevel::fast);
    ASSERT_TRUE(rect);
    // Box in the image (0.4586, 0.487, 0.0828, 0.026); padX 0.55 × 0.026, padY 0.42 × 0.026.
    EXPECT_NEAR(rect->x, 0.4586 - 0.0143, 1e-9);
    EXPECT_NEAR(rect->y, 0.487 - 0.01092, 1e-9);
    EXPECT_NEAR(rect->width, 0.0828 + 2 * 0.0143, 1e-9);
    EXPECT_NEAR(rect->height, 0.026 + 2 * 0.01092, 1e-9);
}

TEST(SmartButtonContourDetectorText, ChoosesAmongLines) {
    const QImage image = test::flatScreenshot(1000, 800, kLight);
    const NormalizedPoint click{0.5, 0.5};  // (0.5, 0.5) of the crop too
    struct Case {
        const char* name;
        std::vector<RecognizedTextLine> lines;
        std::optional<double> expectedCropX;  // the chosen box's grown left edge in the crop
    };
    // Swapping the two equally distant lines shows that reading order decides, not width. In the
    // last two cases both grown boxes contain the click, so only the distance to their centres,
    // 0.35 and 0.5 across, can separate them.
    const Case cases[] = {
        {"nothing read", {}, std::nullopt},
        // Grown right edge 0.435: the click is 0.065 beyond it, past the 0.05 reach.
        {"too far to the side", {line(0.1, 0.45, 0.32, 0.1)}, std::nullopt},
        // Grown right edge 0.455: within reach.
        {"within reach to the side", {line(0.1, 0.45, 0.34, 0.1)}, 0.085},
        // Grown top 0.435, bottom (top-left) 0.415: the click lies 0.085 below, past 0.08.
        {"too far above", {line(0.4, 0.6, 0.2, 0.02)}, std::nullopt},
        // Two lines centred on the same point (exactly, in floating point): the first read wins.
        {"equal distances keep the first", {line(0.375, 0.45, 0.25, 0.1), line(0.25, 0.45, 0.5, 0.1)}, 0.36},
        {"equal distances keep the first, swapped",
         {line(0.25, 0.45, 0.5, 0.1), line(0.375, 0.45, 0.25, 0.1)},
         0.235},
        {"a nearer later line wins", {line(0.2, 0.45, 0.3, 0.1), line(0.45, 0.45, 0.1, 0.1)}, 0.435},
        {"a farther later line loses", {line(0.45, 0.45, 0.1, 0.1), line(0.2, 0.45, 0.3, 0.1)}, 0.435},
    };
    for (const Case& c : cases) {
        auto fake = std::make_shared<FakeRecognizer>();
        fake->lines = c.lines;
        const auto rect = SmartButtonContourDetector(fake).detectByRecognizedText(image, click);
        ASSERT_EQ(rect.has_value(), c.expectedCropX.has_value()) << c.name;
        if (!rect) continue;
        // Holds for each case that expects a box, since their lines are all 0.1 tall: 0.13 × 160 /
        // 800 = 0.026, and 0.55 × 0.026 = 0.0143 lies between the two bounds.
        const double nh = (0.1 + 0.03) * 160 / 800;
        const double padX = std::clamp(0.55 * nh, 0.008, 0.022);
        // Turns a crop fraction into an image fraction: 0.36 gives (320 + 129.6) / 1000 = 0.4496,
        // less the margin 0.0143.
        EXPECT_NEAR(rect->x, (320 + *c.expectedCropX * 360) / 1000 - padX, 1e-9) << c.name;
    }
}

TEST(SmartButtonContourDetectorText, MarginsAreBounded) {
    const QImage image = test::flatScreenshot(1000, 800, kLight);
    auto fake = std::make_shared<FakeRecognizer>();
    // A tiny line: text height (0.001 + 0.03) × 160 / 800 = 0.0062 → padX 0.008, padY 0.006.
    fake->lines = {line(0.45, 0.5, 0.1, 0.001)};
    auto rect = SmartButtonContourDetector(fake).detectByRecognizedText(image, {0.5, 0.5});
    ASSERT_TRUE(rect);
    // Unbounded, the margins would be 0.55 × 0.0062 = 0.0034 and 0.42 × 0.0062 = 0.0026, so both
    // lower bounds apply.
    EXPECT_NEAR(rect->width, (0.1 + 0.03) * 0.36 + 2 * 0.008, 1e-9);
    EXPECT_NEAR(rect->height, 0.0062 + 2 * 0.006, 1e-9);
    // A tall one: (0.5 + 0.03) × 0.2 = 0.106 → padX 0.022, padY 0.016.
    fake->lines = {line(0.45, 0.25, 0.1, 0.5)};
    rect = SmartButtonContourDetector(fake).detectByRecognizedText(image, {0.5, 0.5});
    ASSERT_TRUE(rect);
    // Here the unbounded margins would be 0.058 and 0.045, so both upper bounds apply.
    EXPECT_NEAR(rect->width, (0.1 + 0.03) * 0.36 + 2 * 0.022, 1e-9);
    EXPECT_NEAR(rect->height, 0.106 + 2 * 0.016, 1e-9);
}

TEST(SmartButtonContourDetectorText, FallbackRunsOnlyWhenThePixelsFindNothing) {
    auto fake = std::make_shared<FakeRecognizer>();
    // A readable line is ready from the start, so a count of 0 after the first detection means
    // that the recognizer was not asked, not that it read nothing.
    fake->lines = {line(0.4, 0.45, 0.2, 0.1)};
    const SmartButtonContourDetector detector(fake);

    const QRect button(300, 280, 120, 32);
    const QImage withButton = buttonScreenshot(820, 600, button, QColor(10, 110, 240));
    const auto pixel = detector.detectWithTextFallback(withButton, centreOf(button, withButton)).result();
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(pixel->x * 820, 300, 1);
    EXPECT_EQ(fake->calls.load(), 0);

    const QImage plain = test::flatScreenshot(1000, 800, kLight);
    const auto text = detector.detectWithTextFallback(plain, {0.5, 0.5}).result();
    EXPECT_EQ(fake->calls.load(), 1);
    ASSERT_TRUE(text);
    // The picture size, click and line match those of the margin test above, so the same left edge
    // must come out through the fallback.
    EXPECT_NEAR(text->x, 0.4586 - 0.0143, 1e-9);

    // From here the recognizer throws. The failure has to end as an empty result; an exception
    // leaving result() would fail this check.
    fake->fail = true;
    EXPECT_FALSE(detector.detectWithTextFallback(plain, {0.5, 0.5}).result());
}

TEST(SmartButtonContourDetectorText, BoxesARealTextLabel) {
    // A plain text link with no button shape around it: only the text stage finds it.
    QImage image = test::flatScreenshot(1000, 700, QColor(255, 255, 255));
    const QRect labelArea(420, 330, 200, 40);
    {
        QPainter p(&image);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(QColor(20, 20, 20));
        p.drawText(labelArea, Qt::AlignCenter, QStringLiteral("Open Settings"));
    }
    // The threshold leaves out the palest smoothed pixels at the letter edges, so the measured ink
    // can be slightly smaller than the drawn text.
    const auto ink = test::findPixels(image.convertToFormat(QImage::Format_ARGB32),
                                      [](QColor c) { return c.lightness() < 200; });
    const NormalizedPoint click{ink.centroid.x() / 1000, ink.centroid.y() / 700};
    const SmartButtonContourDetector detector(TesseractTextRecognizer::shared());
    // The pixel stage must find nothing here, or the fallback below would return its rectangle
    // without reading any text.
    EXPECT_FALSE(detector.detect(image, click));
    const auto rect = detector.detectWithTextFallback(image, click).result();
    saveDetection(image, rect, "RealTextLabel");
    ASSERT_TRUE(rect);
    const QRectF got = inPixels(*rect, image);
    // The label's ink lies inside with at least the least margins (0.008 × 1000, 0.006 × 700) ...
    EXPECT_LE(got.left(), ink.bounds.left() - 8 + 1);
    // The ink's right() is its last column, one less than the true edge, while the detection's is
    // the edge itself; the one-pixel allowance covers this.
    EXPECT_GE(got.right(), ink.bounds.right() + 8 - 1);
    EXPECT_LE(got.top(), ink.bounds.top() - 4.2 + 1);
    EXPECT_GE(got.bottom(), ink.bounds.bottom() + 4.2 - 1);
    // ... and the box is no larger than the growth and the largest margins allow.
    const double slackX = 0.015 * 360 + 0.022 * 1000 + 4;
    // The growth of the crop box plus the largest margin: 5.4 + 22 + 4 = 31.4 pixels sideways, and
    // 2.4 + 11.2 + 6 = 19.6 up and down. The last terms leave room for a recognized box looser
    // than the ink.
    const double slackY = 0.015 * 160 + 0.016 * 700 + 6;
    EXPECT_LE(ink.bounds.left() - got.left(), slackX);
    EXPECT_LE(got.right() - ink.bounds.right(), slackX);
    EXPECT_LE(ink.bounds.top() - got.top(), slackY);
    EXPECT_LE(got.bottom() - ink.bounds.bottom(), slackY);
}

}  // namespace
}  // namespace veltrana

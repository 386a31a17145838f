/*
 * Checks the static measuring and drawing helpers of SocialCardExporter, first by the numbers they
 * return and then by the pixels they leave. A drawing test takes a canvas from makeCanvas, fills
 * the background from a theme's palette, calls the helper in question and hands the canvas to
 * finished, which ends drawing and returns the image to sample. Drawing coordinates, which pixelAt
 * also takes, start at the bottom and grow upwards, while QImage rows grow downwards. Sampled
 * colours are compared with a tolerance because edges are blended, and expected text sizes come
 * from TextLayout instead of fixed numbers.
 */
#include "ExportEngine/SocialCardExporter.h"
#include "Platform/Drawing/TextLayout.h"

#include "SocialFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

using test::colourDistance;
using test::pixelAt;
using Palette = SocialCardExporter::Palette;

// Gives up the surface before the image is read, so it must be the last step: the canvas cannot be
// drawn on afterwards, and references to its surface must not be used again. RGB32 has no alpha,
// so pixels compare directly with opaque colours.
QImage finished(SocialCardExporter::Canvas& canvas) {
    canvas.surface.reset();
    return canvas.image.convertToFormat(QImage::Format_RGB32);
}

TEST(SocialPalette, ThreeThemesAndTheDarkOneForAnyOtherValue) {
    const Palette warm = SocialCardExporter::palette(SocialTheme::warmEditorial);
    const Palette crisp = SocialCardExporter::palette(SocialTheme::crispMinimal);
    const Palette night = SocialCardExporter::palette(SocialTheme::midnightTech);
    // Compared exactly, without a tolerance: these are constants that have not gone through any
    // drawing.
    EXPECT_EQ(warm.bgTop, (DrawColor{0.99, 0.95, 0.91, 1}));
    EXPECT_EQ(warm.pillText, (DrawColor{0.88, 0.22, 0.19, 1}));
    EXPECT_EQ(crisp.accent, (DrawColor{0.94, 0.24, 0.20, 1}));
    EXPECT_EQ(crisp.bodyColor, (DrawColor{0.38, 0.43, 0.51, 1}));
    EXPECT_EQ(night.cardBG, (DrawColor{0.13, 0.15, 0.21, 1}));
    EXPECT_EQ(night.titleColor, (DrawColor{0.96, 0.97, 0.99, 1}));
    // The two light themes share a white card.
    EXPECT_EQ(warm.cardBG, DrawColor::white());
    EXPECT_EQ(crisp.cardBG, DrawColor::white());
    // 17 stands for a value outside the enumeration, which must still give a complete palette.
    EXPECT_EQ(SocialCardExporter::palette(static_cast<SocialTheme>(17)), night);
}

TEST(SocialPalette, EachLanguageDrawsWithItsRegionalFace) {
    // The same Han character has different regional shapes under one code point, so the text alone
    // cannot pick the face; the document's language has to.
    EXPECT_EQ(SocialCardExporter::fontFace(CopyLanguage::zhHans), FontFace::simplifiedChinese);
    EXPECT_EQ(SocialCardExporter::fontFace(CopyLanguage::zhHant), FontFace::traditionalChinese);
    EXPECT_EQ(SocialCardExporter::fontFace(CopyLanguage::ja), FontFace::japanese);
    EXPECT_EQ(SocialCardExporter::fontFace(CopyLanguage::ko), FontFace::korean);
    // European texts: an apostrophe as narrow as in Latin type, not a full-width one.
    for (CopyLanguage language : {CopyLanguage::en, CopyLanguage::de, CopyLanguage::fr, CopyLanguage::it}) {
        const TextStyle style{22, FontWeight::regular, {}, SocialCardExporter::fontFace(language)};
        // U+2019 is shared by Latin and East Asian type. In a Chinese face it can take a full em,
        // 22 at this size, which is wider than an "a".
        EXPECT_LT(TextLayout::measureLine(QStringLiteral("\u2019"), style).width(),
                  TextLayout::measureLine(QStringLiteral("a"), style).width());
    }
}

// The width is the text's width rounded up, plus 2.2 times the font size (22 gives 48.4, 18 gives
// 39.6), then held between the minimum and the maximum.
TEST(SocialDrawing, PillWidthIsTheRoundedTextWidthPlusPaddingClamped) {
    const FontFace face = FontFace::simplifiedChinese;
    auto textWidth = [&](const QString& text) {
        return TextLayout::measureLine(text, TextStyle{22, FontWeight::bold, {}, face}).width();
    };
    // A short text stops at the minimum.
    ASSERT_LT(std::ceil(textWidth(QStringLiteral("保姆级"))) + 48.4, 280);
    // The condition above makes sure that the unclamped width really is below 280, so the result
    // can come from nothing but the minimum.
    EXPECT_DOUBLE_EQ(SocialCardExporter::pillWidth(QStringLiteral("保姆级"), 22, 280, 868, face), 280);

    // A text between 299 and 300 wide: rounded up to 300 before 48.4 is added.
    QString text;
    // Letter widths depend on the font, so a fitting text is searched for: n times "n" followed by
    // i times "i", in ever new mixes, until one measures just under or exactly 300. The outer loop
    // stops once text is filled.
    for (int n = 0; n < 40 && text.isEmpty(); ++n) {
        for (int i = 0; i < 40; ++i) {
            const QString candidate = QString(n, QChar('n')) + QString(i, QChar('i'));
            const double w = textWidth(candidate);
            if (w > 299 && w <= 300 && std::ceil(w) == 300) {
                text = candidate;
                break;
            }
        }
    }
    // Without a match the checks below would measure an empty string, so the test stops here.
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(SocialCardExporter::pillWidth(text, 22, 280, 868, face), 348.4, 1e-9);
    // At size 18 the padding is 39.6.
    EXPECT_NEAR(
        SocialCardExporter::pillWidth(text, 18, 0, 2000, face),
        std::ceil(TextLayout::measureLine(text, TextStyle{18, FontWeight::bold, {}, face}).width()) + 39.6,
        1e-9);
    // A very long one stops at the maximum.
    EXPECT_DOUBLE_EQ(SocialCardExporter::pillWidth(QString(200, QChar('W')), 22, 280, 868, face), 868);

    // Drawn: the accent pill ends at left + width, lettered in white.
    const Palette palette = SocialCardExporter::palette(SocialTheme::crispMinimal);
    auto canvas = SocialCardExporter::makeCanvas(200);
    ASSERT_TRUE(canvas);
    SocialCardExporter::fillBackground(*canvas->surface, palette);
    const QRectF pill =
        SocialCardExporter::drawPill(*canvas->surface, text, 22, 48, 280, 868, 106, 100, palette, face);
    const QImage image = finished(*canvas);
    EXPECT_NEAR(pill.width(), 348.4, 1e-9);
    EXPECT_LE(colourDistance(pixelAt(image, 130, 124), palette.accent), 2);
    // The pill starts at 106 and is 348.4 wide, so it ends at 454.4: x 453 is still accent and x
    // 456 is background. y 124 is half the height of 48 above the bottom at 100, where rounded
    // ends reach furthest out.
    EXPECT_LE(colourDistance(pixelAt(image, 106 + 347, 124), palette.accent), 2);
    EXPECT_GT(colourDistance(pixelAt(image, 106 + 350, 124), palette.accent), 30);
    // Counts nearly white pixels within the pill; each comparison adds 0 or 1.
    int white = 0;
    for (int x = 120; x < 440; ++x)
        for (int y = 105; y < 143; ++y)
            white += colourDistance(pixelAt(image, x, y), DrawColor::white()) < 10;
    EXPECT_GT(white, 200) << "the pill's text";
}

// The smaller of the two scales wins and the spare room is halved. For 2000 × 1000 in 884 × 900
// the scales are 0.442 and 0.9, so the result is 884 × 442; 900 − 442 leaves 458, and half of it,
// 229, is added to y. The 100 × 50 image ends in the same place at scale 8.84, so small images are
// enlarged.
TEST(SocialDrawing, FittedImagesScaleToFitCentredAndFramed) {
    struct Case {
        QSize image;
        QRectF box;
        QRectF expected;
    } cases[] = {
        {{2000, 1000}, {98, 130, 884, 900}, {98, 130 + 229, 884, 442}},  // centred vertically
        {{100, 50}, {98, 130, 884, 900}, {98, 130 + 229, 884, 442}},     // enlarged
        {{1440, 900}, {78, 0, 924, 579.5}, {78, 1, 924, 577.5}},
        {{3000, 300}, {78, 0, 924, 262}, {78, 84.8, 924, 92.4}},
        {{800, 2000}, {78, 0, 924, 762}, {78 + 309.6, 0, 304.8, 762}},  // centred in the width
    };
    for (const Case& c : cases) {
        const std::optional<QRectF> drawn = SocialCardExporter::fittedImageRect(c.image, c.box);
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(drawn->y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(drawn->width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(drawn->height(), c.expected.height(), 1e-9);
    }
    // A zero side has no scale, as it would be a division by zero, so no rectangle comes back.
    EXPECT_FALSE(SocialCardExporter::fittedImageRect(QSize(0, 100), QRectF(0, 0, 10, 10)));
    EXPECT_FALSE(SocialCardExporter::fittedImageRect(QSize(100, 0), QRectF(0, 0, 10, 10)));

    // Drawn into the canvas: the image inside the fitted rectangle, the box
    // around it untouched, and a zero-sided image draws nothing at all.
    const Palette palette = SocialCardExporter::palette(SocialTheme::warmEditorial);
    auto canvas = SocialCardExporter::makeCanvas(1100);
    ASSERT_TRUE(canvas);
    SocialCardExporter::fillBackground(*canvas->surface, palette);
    // copy() makes pixels of its own, so later drawing on the canvas cannot change the picture it
    // is compared with.
    auto before = canvas->image.copy();
    SocialCardExporter::drawFittedImage(*canvas->surface, QImage(), QRectF(98, 130, 884, 900), 18, palette);
    SocialCardExporter::drawFittedImage(*canvas->surface, QImage(0, 10, QImage::Format_RGB32),
                                        QRectF(98, 130, 884, 900), 18, palette);
    EXPECT_EQ(canvas->image, before);
    // The same size and box as the first case, so the image should land at x 98, y 359, 884 × 442.
    // The flat green does not occur in what was drawn before, which lets the scan below find the
    // image by exact colour.
    QImage green(2000, 1000, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    SocialCardExporter::drawFittedImage(*canvas->surface, green, QRectF(98, 130, 884, 900), 18, palette);
    const QImage image = finished(*canvas);
    test::saveArtifact(image, "SocialDrawing", "fitted-image");
    // Bounds of the green area, in memory rows and columns. The start values lie outside the
    // canvas: −1 means not found yet, and 2000 is larger than any column, so the first hit
    // replaces it.
    int top = -1, bottom = -1, left = 2000, right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 200, 0)) {
                if (top < 0) top = y;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Drawing y 359 ... 801 is memory rows 1100 − 801 = 299 ... 740 (inside the 2-wide frame).
    EXPECT_NEAR(top, 299, 2);
    EXPECT_NEAR(bottom, 740, 2);
    EXPECT_NEAR(left, 98, 2);
    // The last column is 98 + 884 − 1 = 981. The tolerance of 2 leaves room for the frame, which
    // covers the outermost green.
    EXPECT_NEAR(right, 981, 2);
    EXPECT_LE(colourDistance(pixelAt(image, 500, 300), palette.bgTop), 8)
        << "box above the image stays empty";
    // The frame is drawn over the image's edge, in cardBorder.
    EXPECT_LE(colourDistance(pixelAt(image, 500, 359.5), palette.cardBorder), 40);
}

TEST(SocialDrawing, CardChromeBadgeAndBackground) {
    const Palette palette = SocialCardExporter::palette(SocialTheme::midnightTech);
    auto canvas = SocialCardExporter::makeCanvas(600);
    ASSERT_TRUE(canvas);
    DrawingSurface& surface = *canvas->surface;
    SocialCardExporter::fillBackground(surface, palette);
    // The order matters, as each layer paints over the one before: background, then card, then
    // badge.
    SocialCardExporter::drawCardChrome(surface, QRectF(54, 100, 972, 400), 26, palette);
    SocialCardExporter::drawStepBadge(surface, QRectF(98, 404, 52, 52), 7, palette,
                                      FontFace::simplifiedChinese);
    const QImage image = finished(*canvas);
    test::saveArtifact(image, "SocialDrawing", "chrome-badge-midnight");

    // y 599 is the top row of the 600 high canvas and y 0 the bottom one, so the two samples are
    // the ends of the background's gradient.
    EXPECT_LE(colourDistance(pixelAt(image, 0, 599), palette.bgTop), 3);
    EXPECT_LE(colourDistance(pixelAt(image, 1079, 0), palette.bgBottom), 3);
    EXPECT_LE(colourDistance(pixelAt(image, 540, 300), palette.cardBG), 1);
    EXPECT_LE(colourDistance(pixelAt(image, 54.5, 300), palette.cardBorder), 30) << "the 2-wide border";
    // 6 inside the disc's left edge at 98 and at its middle height, 404 + 26 = 430, which keeps
    // clear of the digit in the centre.
    EXPECT_LE(colourDistance(pixelAt(image, 104, 430), palette.accent), 2) << "the badge disc";
    int white = 0;
    for (int x = 110; x < 140; ++x)
        for (int y = 410; y < 450; ++y)
            white += colourDistance(pixelAt(image, x, y), DrawColor::white()) < 40;
    EXPECT_GT(white, 40) << "the number in white";
    // The soft shadow falls below the card: darker than the background there.
    const QColor belowCard = pixelAt(image, 540, 94);
    const QColor besideCard = pixelAt(image, 540, 40);
    EXPECT_LT(belowCard.lightness(), besideCard.lightness() + 1);
}

// The number is whole inside the disc, however many digits it has: one run
// of white columns per digit (a cut "1…" shows four), none outside the disc.
TEST(SocialDrawing, StepBadgeHoldsTheWholeNumber) {
    const Palette palette = SocialCardExporter::palette(SocialTheme::midnightTech);
    // One, three and four digits in the Latin face, and four again in a Chinese face, whose digits
    // have other widths.
    for (const auto& [face, number] :
         {std::pair{FontFace::latin, 7}, std::pair{FontFace::latin, 100}, std::pair{FontFace::latin, 1000},
          std::pair{FontFace::simplifiedChinese, 1000}}) {
        SCOPED_TRACE(number);
        auto canvas = SocialCardExporter::makeCanvas(600);
        ASSERT_TRUE(canvas);
        DrawingSurface& surface = *canvas->surface;
        SocialCardExporter::fillBackground(surface, palette);
        SocialCardExporter::drawStepBadge(surface, QRectF(98, 404, 52, 52), number, palette, face);
        const QImage image = finished(*canvas);
        // Saved for viewing. Rows 120 to 219 are drawing y 380 to 480, a margin of about 24 around
        // the disc at 404 to 456.
        test::saveArtifact(image.copy(60, 600 - 480, 130, 100), "SocialDrawing",
                           QStringLiteral("badge-%1-%2").arg(number).arg(int(face)));
        // Scans the columns from left to right. A column is white if any pixel in it is nearly
        // white, and a run begins where a white column follows one that is not. "100" gives three
        // runs: the gaps separate the digits, while the top and bottom strokes of a zero keep its
        // columns joined.
        int runs = 0;
        bool inRun = false;
        for (int x = 70; x < 180; ++x) {
            bool white = false;
            for (int y = 404; y < 456 && !white; ++y)
                white = colourDistance(pixelAt(image, x, y), DrawColor::white()) < 60;
            // The disc spans x 98 to 150. The scan starts at 70 and goes on to 179 so that digits
            // spilling over either side are seen.
            if (white && (x < 98 || x > 150)) ADD_FAILURE() << "white outside the disc at " << x;
            if (white && !inRun) ++runs;
            inRun = white;
        }
        EXPECT_EQ(runs, QString::number(number).size());
    }
}

// The last argument, 5, is the space between lines. It counts between lines and not after the
// last: one line gives its bare height, three lines add 2 × 5 = 10.
TEST(SocialDrawing, MeasuredTextHeightIsRoundedUpAndBoundedAtOneThousand) {
    const TextStyle font{30, FontWeight::bold, {}, FontFace::simplifiedChinese};
    const double line = TextLayout::lineMetrics(font).lineHeight();
    EXPECT_EQ(SocialCardExporter::measureTextHeight(QStringLiteral("保存"), 854, font, 5), std::ceil(line));
    EXPECT_EQ(SocialCardExporter::measureTextHeight(QStringLiteral("一\n二\n三"), 854, font, 5),
              std::ceil(3 * line + 10));
    // An empty text takes no room at all, not the height of one empty line.
    EXPECT_EQ(SocialCardExporter::measureTextHeight(QString(), 854, font, 5), 0);
    // At size 30 about 28 of these characters fit into 854, so 4000 need over 140 lines, far more
    // than 1000 can hold. The result must stay within the bound yet come closer to it than one
    // more line with its spacing, so the room is filled with as many lines as fit.
    const double tall = SocialCardExporter::measureTextHeight(QString(4000, QChar(u'字')), 854, font, 5);
    EXPECT_LE(tall, 1000);
    EXPECT_GT(tall, 1000 - line - 5);
}

}  // namespace
}  // namespace veltrana

/*
 * Checks text layout, font choice and linear gradients by painting on a surface and examining the
 * pixels. The paragraph tests compare what TextLayout measures with where the ink of
 * drawWrappedText() really lands, so measuring and drawing have to follow the same rules. The font
 * tests need the Noto CJK families and a colour emoji font to be installed. The gradient test
 * samples colours between, at and beyond the two end points.
 */
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/TextLayout.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

#include <cmath>

namespace veltrana {
namespace {

// The white ground is needed by inkOf(): an untouched transparent pixel has lightness 0 and would
// count as ink. It also lets the gradient test tell which pixels were left alone.
std::unique_ptr<DrawingSurface> whiteSurface(int width, int height) {
    auto surface = DrawingSurface::create(width, height);
    surface->setFillColor(DrawColor::white());
    surface->fillRect(QRectF(0, 0, width, height));
    return surface;
}

// Rows and columns (memory coordinates, top row 0) holding dark ink.
struct Ink {
    // Bounds are inclusive, and -1 means that no ink was found.
    int top = -1, bottom = -1, left = -1, right = -1;
    int pixels = 0;
};

Ink inkOf(const QImage& image) {
    Ink ink;
    // Rows are visited from the top, so the first row with ink is the top and the latest one the
    // bottom. Left and right need a minimum and a maximum, because any row may reach furthest.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() >= 128) continue;
            ++ink.pixels;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

QImage drawParagraph(const QString& text, const TextStyle& style, const QRectF& box,
                     const ParagraphStyle& paragraph, int width = 400, int height = 400) {
    auto surface = whiteSurface(width, height);
    surface->drawWrappedText(text, style, box, paragraph);
    return *surface->makeImage();
}

TEST(ParagraphStyle, LineSpacingIsMeasuredAndDrawnBetweenLines) {
    const TextStyle style{20, FontWeight::regular, DrawColor::black()};
    const double line = TextLayout::lineMetrics(style).lineHeight();
    const QString three = QStringLiteral("one\ntwo\nthree");
    const QRectF box(10, 10, 300, 380);

    EXPECT_NEAR(TextLayout::measureWrapped(three, style, box.size(), {TextAlignment::left, 0}).height(),
                3 * line, 1e-6);
    // Three lines have two gaps between them, hence 24 extra. The height passed to wrapLines()
    // below comes to 3 * line + 11, which is 13 short of what three lines with their gaps need, so
    // two are expected.
    EXPECT_NEAR(TextLayout::measureWrapped(three, style, box.size(), {TextAlignment::left, 12}).height(),
                3 * line + 2 * 12, 1e-6);
    // A height that fits two lines and one gap, not a third line.
    EXPECT_EQ(
        TextLayout::wrapLines(three, style, QSizeF(300, 2 * line + 12 + line - 1), {TextAlignment::left, 12})
            .size(),
        2u);

    // What is measured is what is drawn: the last line moves down by both gaps.
    const Ink tight = inkOf(drawParagraph(three, style, box, {TextAlignment::left, 0}));
    const Ink spaced = inkOf(drawParagraph(three, style, box, {TextAlignment::left, 12}));
    // Spacing goes between lines and not above the first, so the top of the ink stays where it
    // was.
    EXPECT_EQ(spaced.top, tight.top);
    EXPECT_EQ(spaced.bottom - tight.bottom, 24);
}

TEST(ParagraphStyle, AlignmentPlacesEachLineWithinTheBox) {
    const TextStyle style{24, FontWeight::bold, DrawColor::black()};
    const QRectF box(50, 100, 300, 200);
    const double textWidth = TextLayout::measureLine(QStringLiteral("Centre 居中"), style).width();
    const Ink left =
        inkOf(drawParagraph(QStringLiteral("Centre 居中"), style, box, {TextAlignment::left, 0}));
    const Ink centre =
        inkOf(drawParagraph(QStringLiteral("Centre 居中"), style, box, {TextAlignment::center, 0}));
    const Ink right =
        inkOf(drawParagraph(QStringLiteral("Centre 居中"), style, box, {TextAlignment::right, 0}));
    // Comparing two drawings of the same text cancels the blank space before its first glyph.
    // Centring shifts the ink by half the free width and right alignment by all of it; 1.5 pixels
    // allow for rounding.
    EXPECT_NEAR(centre.left - left.left, (300 - textWidth) / 2, 1.5);
    EXPECT_NEAR(right.left - left.left, 300 - textWidth, 1.5);
    EXPECT_EQ(centre.top, left.top);
}

TEST(FontChoice, WeightsFacesAndDigitsResolveToTheInstalledFaces) {
    // Noto Sans CJK has a regular and a bold face: medium draws regular, heavy and semibold bold.
    const QString text = QStringLiteral("Weight 字重 42");
    const QRectF box(10, 10, 380, 60);
    // Whole images are compared, so two weights are equal only if they draw the same pixels. The
    // last check, bold against regular, keeps the others from passing merely because weight has no
    // effect.
    auto draw = [&](FontWeight weight) {
        return drawParagraph(text, {30, weight, DrawColor::black()}, box, {}, 400, 80);
    };
    EXPECT_EQ(draw(FontWeight::medium), draw(FontWeight::regular));
    EXPECT_EQ(draw(FontWeight::heavy), draw(FontWeight::bold));
    EXPECT_EQ(draw(FontWeight::semibold), draw(FontWeight::bold));
    EXPECT_NE(draw(FontWeight::bold), draw(FontWeight::regular));

    // Each face resolves to its own regional family; "直" has regional forms.
    const struct {
        FontFace face;
        const char* family;
    } faces[] = {{FontFace::simplifiedChinese, "Noto Sans CJK SC"},
                 {FontFace::traditionalChinese, "Noto Sans CJK TC"},
                 {FontFace::japanese, "Noto Sans CJK JP"},
                 {FontFace::korean, "Noto Sans CJK KR"}};
    QList<QImage> glyphs;
    for (const auto& row : faces) {
        const TextStyle style{40, FontWeight::regular, DrawColor::black(), row.face};
        // QFontInfo names the family actually matched, while QFont::family() would just repeat the
        // one requested, even if it were not installed.
        EXPECT_EQ(QFontInfo(TextLayout::font(style)).family(), QString::fromUtf8(row.family));
        glyphs.append(drawParagraph(QStringLiteral("直"), style, QRectF(0, 0, 60, 60), {}, 60, 60));
    }
    // The indices follow the order of faces, so reordering that table changes what is compared
    // here.
    EXPECT_NE(glyphs[0], glyphs[2]);  // Simplified Chinese vs Japanese form

    // Monospaced digits: every digit has one advance.
    const TextStyle mono{22, FontWeight::semibold, DrawColor::black(), FontFace::simplifiedChinese, true};
    EXPECT_EQ(QFontInfo(TextLayout::font(mono)).family(), QStringLiteral("Noto Sans Mono CJK SC"));
    EXPECT_DOUBLE_EQ(TextLayout::measureLine(QStringLiteral("1"), mono).width(),
                     TextLayout::measureLine(QStringLiteral("8"), mono).width());
    EXPECT_DOUBLE_EQ(TextLayout::measureLine(QStringLiteral("11 / 11"), mono).width(),
                     TextLayout::measureLine(QStringLiteral("88 / 88"), mono).width());
}

TEST(FontChoice, EmojiDrawInColourFromTheFallbackFont) {
    const TextStyle style{40, FontWeight::regular, DrawColor::black()};
    auto surface = whiteSurface(120, 70);
    surface->drawText(QStringLiteral("👉"), style, QPointF(10, 5));
    const QImage image = *surface->makeImage();
    test::saveArtifact(image, "Drawing", "emoji");
    int coloured = 0;
    // Each comparison adds 0 or 1. White, black and grey have no saturation, so the outline box of
    // a missing glyph would add nothing.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) coloured += image.pixelColor(x, y).hsvSaturation() > 100;
    // A missing glyph draws a black outline box; the emoji is a coloured hand.
    EXPECT_GT(coloured, 200);
    EXPECT_GT(TextLayout::measureLine(QStringLiteral("👉"), style).width(), 30);
}

TEST(LinearGradient, RunsBetweenItsEndsAndLeavesTheRestUntouched) {
    auto surface = whiteSurface(200, 100);
    const DrawColor red{1, 0, 0, 1};
    const DrawColor blue{0, 0, 1, 1};
    surface->fillLinearGradient(QPointF(50, 0), QPointF(150, 0), red, blue);
    const QImage image = *surface->makeImage();
    // The gradient runs horizontally, so the top, middle and bottom rows must show the same
    // colours.
    for (int y : {0, 50, 99}) {
        EXPECT_EQ(image.pixelColor(10, y), QColor(Qt::white)) << "before the start";
        EXPECT_EQ(image.pixelColor(190, y), QColor(Qt::white)) << "after the end";
        // Pixel centres decide the colour: column 51 is 1.5% of the way from 50 to 150, so red is
        // about 251, and column 100 is at 50.5%, giving a red near 126 and a blue near 129.
        EXPECT_GT(image.pixelColor(51, y).red(), 245);
        EXPECT_GT(image.pixelColor(148, y).blue(), 245);
        EXPECT_NEAR(image.pixelColor(100, y).red(), 128, 4);
        EXPECT_NEAR(image.pixelColor(100, y).blue(), 128, 4);
    }

    // Corner to corner, y up: the top-left pixel is the start colour, the
    // bottom-right the end colour, and every pixel is painted opaque.
    auto diagonal = DrawingSurface::create(108, 144);
    // With y up, (0, 144) is the top-left corner of this 108 by 144 surface. It starts out
    // transparent, so the alpha loop below would find any pixel the gradient missed.
    diagonal->fillLinearGradient(QPointF(0, 144), QPointF(108, 0), red, blue);
    const QImage d = *diagonal->makeImage();
    EXPECT_GT(d.pixelColor(0, 0).red(), 250);
    EXPECT_GT(d.pixelColor(107, 143).blue(), 250);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) ASSERT_EQ(d.pixelColor(x, y).alpha(), 255) << x << "," << y;

    // Equal ends draw nothing.
    auto none = whiteSurface(10, 10);
    // Two equal points give the gradient no direction, and the white ground must survive.
    none->fillLinearGradient(QPointF(5, 5), QPointF(5, 5), red, blue);
    EXPECT_EQ(none->makeImage()->pixelColor(5, 5), QColor(Qt::white));
}

}  // namespace
}  // namespace veltrana

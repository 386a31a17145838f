/*
 * Checks text measuring, wrapping and font choice, and judges drawn text by its pixels. The
 * drawing tests go through renderLine(), which sizes a white surface from measureLine() and
 * returns it as an image, and inkPixels(), which reduces that image to a count of dark pixels.
 * Most expectations compare one result with another (bold with regular, size 30 with size 15,
 * wrapped with unwrapped), so they hold no exact glyph widths. The CJK test and the wrapping test
 * also save a picture for a person to look at.
 */
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/TextLayout.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

namespace veltrana {
namespace {

// The size is rounded up and 4 pixels are added, and the text starts at (2, 2), so about 2 pixels
// stay free on each side and glyph edges are not cut off.
QImage renderLine(const QString& text, const TextStyle& style) {
    const QSizeF size = TextLayout::measureLine(text, style);
    auto surface = DrawingSurface::create(static_cast<int>(std::ceil(size.width())) + 4,
                                          static_cast<int>(std::ceil(size.height())) + 4);
    surface->setFillColor(DrawColor::white());
    surface->fillRect(QRectF(0, 0, surface->width(), surface->height()));
    surface->drawText(text, style, QPointF(2, 2));
    return *surface->makeImage();
}

// Assumes dark text on white: the red channel alone decides, and an antialiased edge pixel counts
// when it is darker than mid-grey.
int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).red() < 128;
    return n;
}

TEST(TextLayout, CjkTextRendersRealGlyphsNotPlaceholderBoxes) {
    const TextStyle style{32, FontWeight::semibold, DrawColor::black()};
    const QFont font = TextLayout::font(style.size, style.weight);
    // Passes only where this family is installed, since QFontInfo reports the font actually
    // matched and not the one asked for.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
    const QRawFont raw = QRawFont::fromFont(font);
    for (const QChar ch : QStringLiteral("汉字あ한")) {
        EXPECT_TRUE(raw.supportsCharacter(ch)) << QString(ch).toStdString();
    }

    // A missing glyph draws the same box for every character; real glyphs differ.
    const QImage han = renderLine(QStringLiteral("汉"), style);
    const QImage zi = renderLine(QStringLiteral("字"), style);
    test::saveArtifact(renderLine(QStringLiteral("步骤 1：点击「保存」 ステップ 단계"), style), "TextLayout",
                       "cjk-line");
    // The minimum ink rules out two blank images; the inequality below then rules out one shared
    // box.
    EXPECT_GT(inkPixels(han), 40);
    EXPECT_GT(inkPixels(zi), 40);
    EXPECT_NE(han, zi);
}

TEST(TextLayout, BoldDrawsHeavierThanRegular) {
    const QString text = QStringLiteral("Save 保存");
    const int regular = inkPixels(renderLine(text, {24, FontWeight::regular, DrawColor::black()}));
    const int bold = inkPixels(renderLine(text, {24, FontWeight::bold, DrawColor::black()}));
    // Bold must have over 10% more ink. Multiplying before dividing keeps the integer arithmetic
    // exact enough: 205 gives 2255 / 10 = 225.
    EXPECT_GT(bold, regular * 11 / 10);
}

TEST(TextLayout, MeasuresFractionalSizesInProportion) {
    const TextStyle small{15, FontWeight::semibold, DrawColor::black()};
    const TextStyle large{30, FontWeight::semibold, DrawColor::black()};
    const QSizeF a = TextLayout::measureLine(QStringLiteral("Continue 继续"), small);
    const QSizeF b = TextLayout::measureLine(QStringLiteral("Continue 继续"), large);
    EXPECT_NEAR(b.width(), 2 * a.width(), 0.5);
    EXPECT_NEAR(b.height(), 2 * a.height(), 0.5);
    EXPECT_NEAR(a.height(), TextLayout::lineMetrics(small).lineHeight(), 1e-9);
    // Sizes rounded to whole numbers would make 6.5 measure the same as 6 or 7; the strict
    // comparison catches a fall to 6.
    EXPECT_GT(TextLayout::measureLine(QStringLiteral("W"), {6.5, FontWeight::bold, {}}).width(),
              TextLayout::measureLine(QStringLiteral("W"), {6, FontWeight::bold, {}}).width());
    EXPECT_EQ(TextLayout::measureLine(QString(), small), QSizeF(0, 0));
}

TEST(TextLayout, WrappedMeasureStaysWithinWidthAndHeight) {
    const TextStyle style{15, FontWeight::semibold, DrawColor::black()};
    const double line = TextLayout::lineMetrics(style).lineHeight();
    const QString longText = QStringLiteral(
        "Click the blue Save button in the lower right corner of the dialog to keep your changes, "
        "then close the window and return to the main list of projects 然后关闭窗口回到项目列表");
    const QSizeF wrapped = TextLayout::measureWrapped(longText, style, QSizeF(200, 8 * 15));
    EXPECT_LE(wrapped.width(), 200);
    // The lower bound shows that lines are really filled: breaking after every word would also
    // stay within 200.
    EXPECT_GT(wrapped.width(), 150);
    EXPECT_LE(wrapped.height(), 8 * 15);
    // The height is a whole number of lines, as many as fit. With a line height of 20, for
    // example, 120 would give six lines; with 22, five lines and 110.
    EXPECT_NEAR(wrapped.height(), line * std::floor(8 * 15 / line), 1e-6);

    const QSizeF oneLine = TextLayout::measureWrapped(QStringLiteral("Save"), style, QSizeF(200, 120));
    EXPECT_NEAR(oneLine.width(), TextLayout::measureLine(QStringLiteral("Save"), style).width(), 0.01);
    EXPECT_NEAR(oneLine.height(), line, 1e-9);
    // Explicit line breaks start new lines; a long CJK run breaks between characters.
    EXPECT_NEAR(TextLayout::measureWrapped(QStringLiteral("a\nb"), style, QSizeF(200, 120)).height(),
                2 * line, 1e-9);
    EXPECT_LE(TextLayout::measureWrapped(QStringLiteral("这是一段没有空格的很长很长的中文说明文字"), style,
                                         QSizeF(100, 120))
                  .width(),
              100);
    // No width means no text at all, not one character per line.
    EXPECT_EQ(TextLayout::measureWrapped(longText, style, QSizeF(0, 120)), QSizeF(0, 0));

    auto surface = DrawingSurface::create(220, 140);
    surface->setFillColor(DrawColor::white());
    surface->fillRect(QRectF(0, 0, 220, 140));
    surface->drawWrappedText(longText, style, QRectF(10, 10, 200, 120));
    test::saveArtifact(*surface->makeImage(), "TextLayout", "wrapped");
}

}  // namespace
}  // namespace veltrana

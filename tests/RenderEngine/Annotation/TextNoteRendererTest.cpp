#include "RenderEngine/TextNoteRenderer.h"

#include "Platform/Drawing/DrawPath.h"
#include "Platform/Drawing/DrawingSurface.h"
#include "Platform/Drawing/TextLayout.h"
#include "TestSupport.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace veltrana {
namespace {

TextNoteAnnotation makeNote(double x, double y, const QString& text,
                            TextNoteStyle style = TextNoteStyle::darkPill, double fontScale = 1.0) {
    TextNoteAnnotation note;
    note.position = {x, y};
    note.text = text;
    note.style = style;
    note.fontScale = fontScale;
    return note;
}

// Draws `note` over a white surface the size of the metrics' canvas and saves it.
QImage renderNote(const TextNoteAnnotation& note, const AnnotationMetrics& metrics, const QString& artifact) {
    const auto surface =
        DrawingSurface::create(int(metrics.canvasSize().width()), int(metrics.canvasSize().height()));
    EXPECT_TRUE(surface);
    if (!surface) return {};
    surface->setFillColor(DrawColor::white());
    surface->fillRect(QRectF(0, 0, surface->width(), surface->height()));
    drawTextNote(note, *surface, metrics);
    const auto image = surface->makeImage();
    EXPECT_TRUE(image);
    if (!image) return {};
    test::saveArtifact(*image, "Annotation", artifact);
    return image->convertToFormat(QImage::Format_ARGB32);
}

// The colour at a point in drawing coordinates (y up).
QColor colorAt(const QImage& image, QPointF p) {
    return image.pixelColor(int(std::floor(p.x())), image.height() - 1 - int(std::floor(p.y())));
}

bool isDark(QColor c) {
    return c.red() < 128 && c.green() < 128 && c.blue() < 128;
}

// Rows (top down) and columns of the image with any pixel for which `pick` holds, inside `area`
// given in drawing coordinates.
struct Extent {
    int firstColumn = -1, lastColumn = -1, firstRow = -1, lastRow = -1;
};
template <typename Pick>
Extent extentOf(const QImage& image, const QRectF& area, Pick pick,
                const std::optional<QPainterPath>& within = std::nullopt) {
    Extent e;
    const int x0 = std::max(0, int(area.left()));
    const int x1 = std::min(image.width() - 1, int(std::ceil(area.right())));
    const int top = std::max(0, image.height() - int(std::ceil(area.bottom())));
    const int bottom = std::min(image.height() - 1, image.height() - 1 - int(area.top()));
    for (int row = top; row <= bottom; ++row) {
        for (int x = x0; x <= x1; ++x) {
            if (within && !within->contains(QPointF(x + 0.5, image.height() - row - 0.5))) continue;
            if (!pick(image.pixelColor(x, row))) continue;
            if (e.firstColumn < 0 || x < e.firstColumn) e.firstColumn = x;
            e.lastColumn = std::max(e.lastColumn, x);
            if (e.firstRow < 0) e.firstRow = row;
            e.lastRow = row;
        }
    }
    return e;
}

TEST(TextNoteLayout, OneWordNoteIsCentredOnItsAnchor) {
    const AnnotationMetrics metrics({820, 600}, QSizeF(820, 600));
    const auto g = layOutTextNote(makeNote(0.5, 0.25, QStringLiteral("Save")), metrics);
    EXPECT_EQ(g.layout.fontSize(), 15);
    const QSizeF line = TextLayout::measureLine(QStringLiteral("Save"), g.textStyle);
    EXPECT_EQ(g.textSize.width(), std::ceil(line.width()));
    EXPECT_EQ(g.textSize.height(), std::ceil(line.height()));
    EXPECT_DOUBLE_EQ(g.box.width(), 2 * 14 + 16 + g.textSize.width());
    EXPECT_DOUBLE_EQ(g.box.height(), 2 * 9 + g.textSize.height());
    EXPECT_DOUBLE_EQ(g.box.center().x(), 410);
    EXPECT_DOUBLE_EQ(g.box.center().y(), 450);  // a quarter down from the top, y up
    EXPECT_DOUBLE_EQ(g.cornerRadius, 14);
    // The dot sits at the start of the padding, on the box's vertical middle.
    EXPECT_EQ(g.dot, QRectF(g.box.left() + 14, 450 - 4, 8, 8));
    // The text rectangle starts past the dot's advance and reaches 1 unit past the measured block.
    EXPECT_EQ(g.textRect, QRectF(g.box.left() + 30, g.box.top() + 9 - 1, g.textSize.width() + 2,
                                 g.textSize.height() + 2));
}

TEST(TextNoteLayout, BlankAroundTheTextIsTrimmedAndStylesShareTheLayout) {
    const AnnotationMetrics metrics({820, 600});
    const auto plain = layOutTextNote(makeNote(0.3, 0.3, QStringLiteral("Click here")), metrics);
    for (const TextNoteStyle style : allCases<TextNoteStyle>()) {
        SCOPED_TRACE(rawValue(style).toStdString());
        const auto g =
            layOutTextNote(makeNote(0.3, 0.3, QStringLiteral(" \n\t Click here \r\n  "), style), metrics);
        EXPECT_EQ(g.text, QStringLiteral("Click here"));
        EXPECT_EQ(g.box, plain.box);
        EXPECT_EQ(g.textRect, plain.textRect);
        const DrawColor text =
            style == TextNoteStyle::lightCard ? DrawColor{0.10, 0.12, 0.16, 1} : DrawColor::white();
        EXPECT_EQ(g.textStyle.color, text);
    }
}

TEST(TextNoteLayout, BoxStaysInsideTheInsetsUnlessItCannotFit) {
    // 2880 × 1800 at its native size: unit 1800/820, inset ≈ 26.3.
    const AnnotationMetrics large({2880, 1800}, QSizeF(2880, 1800));
    const double inset = 12 * large.unit();
    struct {
        double x, y;
        bool atLeft, atRight, atTop, atBottom;
    } const cases[] = {
        {0, 0, true, false, true, false},   // top-left corner
        {1, 1, false, true, false, true},   // bottom-right corner
        {-5, 7, true, false, false, true},  // far outside the picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto g = layOutTextNote(makeNote(c.x, c.y, QStringLiteral("Step")), large);
        // QRectF's top() is the smaller y: the lower edge in drawing coordinates.
        EXPECT_EQ(std::abs(g.box.left() - inset) < 1e-9, c.atLeft);
        EXPECT_EQ(std::abs(g.box.right() - (2880 - inset)) < 1e-9, c.atRight);
        EXPECT_EQ(std::abs(g.box.bottom() - (1800 - inset)) < 1e-9, c.atTop);
        EXPECT_EQ(std::abs(g.box.top() - inset) < 1e-9, c.atBottom);
    }

    // A 100 × 200 surface (unit 1, text wrapped at 45) can't hold the note within
    // its insets: the box starts at the left inset and runs over the right edge.
    const AnnotationMetrics narrow({100, 200});
    const auto g = layOutTextNote(makeNote(1, 0.5, QStringLiteral("Preferences")), narrow);
    EXPECT_GT(g.box.width(), 100 - 24);
    EXPECT_DOUBLE_EQ(g.box.left(), 12);
    EXPECT_GT(g.box.right(), 100 - 12);
}

TEST(TextNoteLayout, LongTextWrapsAtTheMaximumWidthAndEightFontSizes) {
    const AnnotationMetrics metrics({820, 600});
    const TextNoteLayoutMetrics layout(metrics);
    ASSERT_EQ(layout.maxTextWidth(), 369);
    const QString sentence =
        QStringLiteral("Open the project settings and choose the export format you need. ");
    const auto two = layOutTextNote(makeNote(0.5, 0.5, sentence + sentence), metrics);
    const double lineHeight = TextLayout::lineMetrics(two.textStyle).lineHeight();
    EXPECT_LE(two.textSize.width(), 369);
    EXPECT_GT(two.textSize.width(), 300);  // full lines, not one word each
    EXPECT_GE(two.textSize.height(), 2 * lineHeight - 1);
    EXPECT_LE(two.box.width(), 2 * 14 + 16 + 369);

    // Far too long: measured no higher than 8 font sizes.
    const auto many = layOutTextNote(makeNote(0.5, 0.5, sentence.repeated(12)), metrics);
    EXPECT_LE(many.textSize.height(), 8 * 15);
    EXPECT_GE(many.textSize.height(), 8 * 15 - lineHeight);

    // Drawn, the text stays inside the box and spans several lines.
    const QImage image = renderNote(makeNote(0.5, 0.5, sentence + sentence), metrics, "note-wrapped");
    // White glyph pixels inside the dark box (its rounded outline, less the border).
    const QPainterPath inside =
        DrawPath::roundedRect(two.box.adjusted(2, 2, -2, -2), two.cornerRadius - 2).painterPath();
    const Extent text = extentOf(
        image, two.box, [](QColor c) { return c.red() > 200 && c.green() > 200; }, inside);
    ASSERT_GE(text.firstColumn, 0);
    EXPECT_GE(text.firstColumn, int(two.textRect.left()) - 1);
    EXPECT_LE(text.lastColumn, int(std::ceil(two.box.right() - 14)) + 1);
    EXPECT_GT(text.lastRow - text.firstRow, lineHeight);
}

TEST(TextNoteDrawing, NoteAtTheTopLeftCornerSitsAtTheInsets) {
    const AnnotationMetrics metrics({820, 600}, QSizeF(820, 600));
    const auto note = makeNote(0, 0, QStringLiteral("Start here"));
    const auto g = layOutTextNote(note, metrics);
    const QImage image = renderNote(note, metrics, "note-top-left");

    // The dark box: columns and rows (top down) it covers, scanned through its middle.
    const Extent row = extentOf(image, QRectF(0, g.box.center().y(), 820, 1), isDark);
    const Extent column = extentOf(image, QRectF(g.box.center().x(), 0, 1, 600), isDark);
    EXPECT_NEAR(row.firstColumn, 12, 1);
    EXPECT_NEAR(row.lastColumn, 12 + g.box.width(), 1);
    EXPECT_NEAR(column.firstRow, 12, 1);
    EXPECT_NEAR(column.lastRow, 12 + g.box.height(), 1);
    // Nothing dark outside the insets; the soft shadow falls below the box, not above it.
    EXPECT_EQ(extentOf(image, QRectF(0, 0, 820, 600), isDark).firstColumn, row.firstColumn);
    EXPECT_GT(colorAt(image, {g.box.center().x(), g.box.bottom() + 3}).red(),
              colorAt(image, {g.box.center().x(), g.box.top() - 3}).red() + 20);
    EXPECT_EQ(colorAt(image, {g.box.right() + 40, g.box.center().y()}), QColor(Qt::white));
}

TEST(TextNoteDrawing, EachStyleDrawsItsFillDotAndTextColours) {
    const AnnotationMetrics metrics({820, 600});
    // The styles' colours as the design gives them (sRGB and alpha), not the
    // renderer's own table.
    struct {
        TextNoteStyle style;
        DrawColor fill;
        DrawColor dot;
        bool darkText;
    } const cases[] = {
        {TextNoteStyle::darkPill, {0.11, 0.13, 0.18, 0.94}, {0.96, 0.27, 0.21, 1}, false},
        {TextNoteStyle::coralTag, {0.94, 0.24, 0.20, 0.96}, {1, 1, 1, 0.95}, false},
        {TextNoteStyle::lightCard, {1, 1, 1, 0.97}, {0.94, 0.24, 0.20, 1}, true},
    };
    for (const auto& c : cases) {
        const QString name = rawValue(c.style);
        SCOPED_TRACE(name.toStdString());
        const auto note = makeNote(0.5, 0.5, QStringLiteral("Export"), c.style);
        const auto g = layOutTextNote(note, metrics);
        const QImage image = renderNote(note, metrics, "note-style-" + name);
        const struct { DrawColor fill, dot; } colors{c.fill, c.dot};

        // Inside the box, right of the text: the fill over the white page and a little shadow.
        const QColor fill = colorAt(image, {g.box.right() - 7, g.box.center().y()});
        const auto expectFill = [&](double component, int actual) {
            const double over = colors.fill.alpha * component + (1 - colors.fill.alpha) * 0.85;
            EXPECT_NEAR(actual, over * 255, 8);
        };
        expectFill(colors.fill.red, fill.red());
        expectFill(colors.fill.green, fill.green());
        expectFill(colors.fill.blue, fill.blue());

        // The dot's centre: the dot colour over that fill.
        const QColor dot = colorAt(image, g.dot.center());
        const double a = colors.dot.alpha;
        EXPECT_NEAR(dot.red(), a * colors.dot.red * 255 + (1 - a) * fill.red(), 3);
        EXPECT_NEAR(dot.green(), a * colors.dot.green * 255 + (1 - a) * fill.green(), 3);
        EXPECT_NEAR(dot.blue(), a * colors.dot.blue * 255 + (1 - a) * fill.blue(), 3);

        // Glyph pixels in the text colour.
        const Extent glyphs = extentOf(image, g.textRect, [&](QColor p) {
            return c.darkText ? (p.red() < 60 && p.green() < 60) : (p.red() > 240 && p.blue() > 240);
        });
        EXPECT_GE(glyphs.firstColumn, 0);
    }
}

TEST(TextNoteDrawing, ChineseTextRendersAsDistinctGlyphs) {
    const AnnotationMetrics metrics({600, 200});
    const QString sample = QStringLiteral("点击“保存”按钮完成设置");
    renderNote(makeNote(0.5, 0.5, sample, TextNoteStyle::lightCard), metrics, "note-chinese");

    // Each character drawn alone: missing glyphs would all come out as the same box.
    const QString characters = QStringLiteral("点保存钮");
    std::vector<QImage> crops;
    for (const QChar ch : characters) {
        const auto note = makeNote(0.5, 0.5, QString(ch), TextNoteStyle::lightCard);
        const auto g = layOutTextNote(note, metrics);
        EXPECT_GT(g.textSize.width(), 0.8 * g.layout.fontSize());  // a full-width advance
        const QImage image = renderNote(note, metrics, QStringLiteral("note-chinese-%1").arg(crops.size()));
        const QRectF r = g.textRect;
        crops.push_back(image.copy(int(r.left()), image.height() - int(std::ceil(r.bottom())), 20, 20));
    }
    const auto inkOf = [](const QImage& img) {
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ink += img.pixelColor(x, y).red() < 128;
        return ink;
    };
    for (std::size_t i = 0; i < crops.size(); ++i) {
        EXPECT_GT(inkOf(crops[i]), 10) << i;
        for (std::size_t j = i + 1; j < crops.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    differing +=
                        std::abs(crops[i].pixelColor(x, y).red() - crops[j].pixelColor(x, y).red()) > 96;
            EXPECT_GT(differing, 15) << i << " vs " << j;
        }
    }
}

TEST(TextNoteDrawing, BlankNoteDrawsNothing) {
    const AnnotationMetrics metrics({200, 100});
    const QImage image = renderNote(makeNote(0.5, 0.5, QStringLiteral(" \n \t ")), metrics, "note-blank");
    QImage white(200, 100, QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

}  // namespace
}  // namespace veltrana

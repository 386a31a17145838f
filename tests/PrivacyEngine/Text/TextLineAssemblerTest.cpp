#include "Platform/TextRecognition/TextLineAssembler.h"

#include <gtest/gtest.h>

#include <QList>

namespace veltrana {
namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A word of equal-width glyphs starting at x, 10 px wide each, on a line at y 100...119.
OcrWord word(const QString& text, int x, int top = 100, int height = 20) {
    OcrWord w;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i)
        w.glyphs.push_back({QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[i]), 1),
                            QRect(x + int(i) * 10, top, 10, height)});
    w.box = QRect(x, top, int(chars.size()) * 10, height);
    return w;
}

TEST(TextLineAssembler, StripsSpacesBetweenCjkGlyphsAndKeepsTheBoxMap) {
    // The engine gives every Han glyph as its own word.
    const auto lines = assembleLines({word(u("邮"), 0), word(u("箱"), 14, 98, 24), word(u("a@b.cn"), 30),
                                      word(u("已"), 96), word(u("启"), 108), word(u("用"), 120)});
    ASSERT_EQ(lines.size(), 1u);
    const AssembledLine& line = lines[0];
    EXPECT_EQ(line.text, u("邮箱 a@b.cn 已启用"));
    ASSERT_EQ(line.positionBoxes.size(), static_cast<std::size_t>(line.text.size()));
    EXPECT_FALSE(line.positionBoxes[2].has_value());  // the space between scripts
    // "a" is at x 30; every glyph spans the whole line's height.
    EXPECT_EQ(*line.positionBoxes[3], QRect(30, 98, 10, 24));
    EXPECT_EQ(*line.positionBoxes[11], QRect(108, 98, 10, 24));
}

TEST(TextLineAssembler, SplitsAtColumnGapsAndLeftwardSteps) {
    const auto lines = assembleLines({word(u("Name"), 0), word(u("Jane"), 50), word(u("Status"), 400),
                                      word(u("on"), 10), word(u(" "), 40)});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, u("Name Jane"));
    EXPECT_EQ(lines[1].text, u("Status"));
    EXPECT_EQ(lines[1].box, QRect(400, 100, 60, 20));
    EXPECT_EQ(lines[2].text, u("on"));
    EXPECT_TRUE(assembleLines({word(u("  "), 0)}).empty());
}

TEST(TextLineAssembler, RecognizedLinesAreNormalizedWithABottomLeftOrigin) {
    const auto lines = assembleLines({word(u("ab"), 100, 50, 20)});
    const RecognizedTextLine line = toRecognizedLine(lines.at(0), QSize(200, 100), 0);
    EXPECT_DOUBLE_EQ(line.boundingBox.x, 0.5);
    EXPECT_DOUBLE_EQ(line.boundingBox.y, 0.3);  // bottom edge at pixel row 70 of 100
    EXPECT_DOUBLE_EQ(line.boundingBox.width, 0.1);
    EXPECT_DOUBLE_EQ(line.boundingBox.height, 0.2);
    const auto second = line.bestCandidate()->boundingBox(1, 2);
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->x, 0.55);
    EXPECT_FALSE(line.bestCandidate()->boundingBox(1, 1));
    EXPECT_FALSE(line.bestCandidate()->boundingBox(1, 3));
}

}  // namespace
}  // namespace veltrana

#include "TestSupport.h"

#include "Platform/TextRecognition/TextLineAssembler.h"

#include <gtest/gtest.h>

#include <QList>

#include <cmath>

namespace veltrana {
namespace {

using test::u;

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

// A grey image with one black box per glyph, and the engine's words over
// it split as given (glyphs keep their true boxes). Italic glyphs are boxes
// sheared forward by `slant` columns a row, the engine's boxes spanning
// their ink.
struct DrawnLine {
    QImage gray;
    std::vector<OcrWord> words;
};

struct DrawnGlyph {
    char32_t c;
    int left, width;
};

DrawnLine drawn(const std::vector<DrawnGlyph>& glyphs, const std::vector<int>& wordSizes, int top = 10,
                int height = 14, double slant = 0) {
    DrawnLine d{QImage(400, 40, QImage::Format_Grayscale8), {}};
    d.gray.fill(255);
    const int lean = static_cast<int>(std::lround(slant * (height - 1)));
    // Outlines, so that most of the line stays background, as with text.
    for (const DrawnGlyph& g : glyphs)
        for (int y = top; y < top + height; ++y) {
            const int shift = static_cast<int>(std::lround(slant * (top + height - 1 - y)));
            for (int x = g.left; x < g.left + g.width; ++x)
                if (y == top || y == top + height - 1 || x == g.left || x == g.left + g.width - 1)
                    d.gray.scanLine(y)[x + shift] = 0;
        }
    std::size_t next = 0;
    for (int size : wordSizes) {
        OcrWord w;
        for (int k = 0; k < size; ++k, ++next) {
            const DrawnGlyph& g = glyphs.at(next);
            w.glyphs.push_back({QString::fromUcs4(&g.c, 1), QRect(g.left, top, g.width + lean, height)});
            w.box = w.box.united(w.glyphs.back().box);
        }
        d.words.push_back(w);
    }
    return d;
}

// Glyphs of a proportional font: narrow ones 3 px (strokes, "1" too), others 7 px, `gap` apart;
// a space is `space` pixels of blank.
std::vector<DrawnGlyph> proportional(const QString& text, int gap, int space, int x = 5) {
    std::vector<DrawnGlyph> glyphs;
    for (const uint c : text.toUcs4()) {
        if (c == ' ') {
            x += space - gap;
            continue;
        }
        const int width = QStringLiteral("ijlr.-I1").contains(QChar(c)) ? 3 : 7;
        glyphs.push_back({c, x, width});
        x += width + gap;
    }
    return glyphs;
}

TEST(TextLineAssembler, SpacesComeFromThePixelsNotFromTheEngineSplit) {
    // Proportional: the engine split "sk-proj-Dz" after "sk-pr" (a 1 px gap)
    // and missed the 5 px space in "Bearer A2cv"; the 6 px space it found stays.
    const auto p = drawn(proportional(u("sk-proj-Dz Bearer A2cv"), 1, 6), {5, 5, 10});
    auto lines = assembleLines(p.words, p.gray);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, u("sk-proj-Dz Bearer A2cv"));
    ASSERT_EQ(lines[0].positionBoxes.size(), 22u);
    EXPECT_EQ(lines[0].positionBoxes[5]->left(), p.words[1].glyphs[0].box.left());  // "o" keeps its box
    EXPECT_FALSE(lines[0].positionBoxes[17].has_value());                           // the space put back
    EXPECT_GT(lines[0].spaceGap, 1);
    EXPECT_LE(lines[0].spaceGap, 5);
    // Without the image the engine's split stands.
    EXPECT_EQ(assembleLines(p.words).at(0).text, u("sk-pr oj-Dz BearerA2cv"));

    // Monospaced, 10 px cells: letters 8 px of ink, the dot 2 px, so the
    // dot leaves 5 px of blank on each side, and a space 12 px.
    std::vector<DrawnGlyph> mono;
    const QString text = u("lucas.yang@x.io ok");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') continue;
        const bool dot = c == u'.';
        mono.push_back({c.unicode(), 5 + 10 * int(i) + (dot ? 4 : 1), dot ? 2 : 8});
    }
    const auto m = drawn(mono, {6, 9, 2});  // engine: "lucas." "yang@x.io" "ok"
    lines = assembleLines(m.words, m.gray);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, u("lucas.yang@x.io ok"));
}

// Monospaced glyphs in 10 px cells from x 5 (letters 8 px of ink, "." 2 px);
// a space is an empty cell. Descenders reach 5 px below the baseline.
std::vector<DrawnGlyph> monospaced(const QString& text) {
    std::vector<DrawnGlyph> glyphs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') continue;
        const bool dot = c == u'.';
        glyphs.push_back({c.unicode(), 5 + 10 * int(i) + (dot ? 4 : 1), dot ? 2 : 8});
    }
    return glyphs;
}

TEST(TextLineAssembler, UnderscoresTheEngineDroppedArePutBackFromThePixels) {
    // "sk_live_51 gj": the engine read the first "_" but dropped the second
    // and gave its cell to the "5"; "g" and "j" hang below the baseline.
    const QString text = u("sk_live_51 gj");
    std::vector<DrawnGlyph> glyphs;
    for (const DrawnGlyph& g : monospaced(text))
        if (g.c != U'_') glyphs.push_back(g);
    auto d = drawn(glyphs, {6, 4});  // "sklive" "51gj" (underscores drawn below)
    const int baseline = 23;         // rows 10...23 hold the glyphs
    const auto bar = [&](int cell) {
        for (int y = baseline + 2; y <= baseline + 3; ++y)
            for (int x = 5 + 10 * cell; x < 5 + 10 * cell + 10; ++x) d.gray.scanLine(y)[x] = 0;
    };
    bar(2);
    bar(7);
    for (int cell : {11, 12})  // descenders under their glyphs
        for (int y = baseline; y <= baseline + 5; ++y) d.gray.scanLine(y)[5 + 10 * cell + 4] = 0;
    // The engine: "sk_live" with its "_" boxed, then "51gj" whose "5" swallowed the bar.
    std::vector<OcrWord> words(2);
    for (int i = 0; i < 2; ++i) words[0].glyphs.push_back(d.words[0].glyphs[i]);
    words[0].glyphs.push_back({u("_"), QRect(25, 10, 10, 16)});
    for (int i = 2; i < 6; ++i) words[0].glyphs.push_back(d.words[0].glyphs[i]);
    words[1].glyphs = d.words[1].glyphs;
    words[1].glyphs[0].box.setLeft(75);
    for (OcrWord& w : words) {
        for (const OcrGlyph& g : w.glyphs) w.box = w.box.united(g.box);
        w.baseline = baseline;
    }
    const auto lines = assembleLines(words, d.gray);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.toStdString(), "sk_live_51 gj");
    ASSERT_EQ(lines[0].positionBoxes.size(), 13u);
    // The put-back "_" has its own cell, and the "5" its own again.
    EXPECT_EQ(lines[0].positionBoxes[7]->left(), 75);
    EXPECT_EQ(lines[0].positionBoxes[8]->left(), 85);
    EXPECT_GE(lines[0].box.bottom(), baseline + 3);
    // Without a baseline nothing is guessed.
    for (OcrWord& w : words) w.baseline = -1;
    EXPECT_FALSE(assembleLines(words, d.gray).at(0).text.contains(u("live_")));
}

TEST(TextLineAssembler, AGlyphBoxReachingOverItsNeighboursIsCutBack) {
    // Monospaced "wang.fang@example.cn", split by the engine after each
    // ".": its box of the last "." spans the "cn" after it, which would
    // read as a space before the dot.
    const QString text = u("wang.fang@example.cn");
    auto d = drawn(monospaced(text), {5, 13, 2});
    OcrGlyph& dot = d.words[1].glyphs[12];
    ASSERT_EQ(dot.text, u("."));
    dot.box.setRight(dot.box.left() + 24);
    d.words[1].box = d.words[1].box.united(dot.box);
    EXPECT_EQ(assembleLines(d.words, d.gray).at(0).text.toStdString(), text.toStdString());
}

TEST(TextLineAssembler, OneWidthDigitsAroundDashesDoNotMakeALineMonospaced) {
    // A proportional font: letters and digits in 10 px cells (8 px of
    // ink), "-" and ":" in 7 px cells, a 5 px space. Every pair in a word
    // is within the monospaced tolerance of the pitch, but the narrow
    // glyphs sit closer on average, and the space is no whole cell.
    std::vector<DrawnGlyph> glyphs;
    int x = 5;
    const auto add = [&](char32_t c, int advance, int ink) {
        glyphs.push_back({c, x + (advance - ink) / 2, ink});
        x += advance;
    };
    for (const char32_t c : std::u32string(U"no: 4111-1111-1111")) {
        if (c == U' ')
            x += 5;
        else if (c == U'-' || c == U':')
            add(c, 7, 3);
        else
            add(c, 10, 8);
    }
    const auto d = drawn(glyphs, {3, 14});
    EXPECT_EQ(assembleLines(d.words, d.gray).at(0).text.toStdString(), "no: 4111-1111-1111");
}

TEST(TextLineAssembler, AMonospacedValueAfterProportionalTextKeepsItsDotsAndTheSpaceBeforeIt) {
    // A proportional label, a 6 px space, then an address in 10 px cells,
    // which the engine split at its last dot (5 px of blank on each side of
    // the dot, wider than the label's own space would need).
    std::vector<DrawnGlyph> glyphs = proportional(u("write to"), 1, 6);
    const int start = glyphs.back().left + glyphs.back().width + 6;
    for (DrawnGlyph g : monospaced(u("ops+alerts@acme-corp.com"))) {
        g.left += start - 5;
        glyphs.push_back(g);
    }
    const auto d = drawn(glyphs, {5, 2, 20, 1, 3});
    EXPECT_EQ(assembleLines(d.words, d.gray).at(0).text.toStdString(), "write to ops+alerts@acme-corp.com");
}

TEST(TextLineAssembler, AWordRunIntoAMonospacedLineIsPartedWhereItLeavesTheCells) {
    // A proportional "or", 7 px of blank, then an address in 10 px cells, all
    // one engine word: the "r" stands a quarter cell off the grid, across a
    // blank wider than a letter's sides. Dashes a whole cell apart, with wide
    // blank sides of their own, stay together.
    std::vector<DrawnGlyph> glyphs = proportional(u("or"), 1, 6);
    for (DrawnGlyph g : monospaced(u("dev.team@x.io --dry"))) {
        g.left += 17;
        if (g.c == U'-') {
            g.left += 2;
            g.width = 4;
        }
        glyphs.push_back(g);
    }
    const auto d = drawn(glyphs, {15, 5});
    EXPECT_EQ(assembleLines(d.words, d.gray).at(0).text.toStdString(), "or dev.team@x.io --dry");
}

TEST(TextLineAssembler, AMonospacedValueKeepsItsGridPastGlyphsOffTheirCellsAndGlyphsTheEngineDropped) {
    // A proportional label, then a key in 10 px cells and a word after it.
    // The "r" has its ink at the right of its cell (2 px off the middle, 6 px
    // of blank before it); the engine dropped the "x" (its ink stays) and
    // boxed "9Lm" in one pile at the left of the "9".
    std::vector<DrawnGlyph> glyphs = proportional(u("key"), 1, 6);
    const int start = glyphs.back().left + glyphs.back().width + 7;
    for (DrawnGlyph g : monospaced(u("AIzaSyDdr8Kx9Lm2Qv ok"))) {
        g.left += start - 5;
        if (g.c == U'r') {
            g.left += 4;
            g.width = 4;
        }
        glyphs.push_back(g);
    }
    auto d = drawn(glyphs, {3, 18, 2});
    std::vector<OcrGlyph>& key = d.words[1].glyphs;
    key.erase(key.begin() + 11);  // the "x"
    for (int i : {11, 12, 13}) key[static_cast<std::size_t>(i)].box = QRect(key[11].box.left(), 10, 2, 14);
    const auto lines = assembleLines(d.words, d.gray);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.toStdString(), "key AIzaSyDdr8K9Lm2Qv ok");
}

TEST(TextLineAssembler, AWordBoxLeavingOutItsFirstGlyphsMakesNoColumnGap) {
    // Two engine words of one monospaced token; the second word's box begins
    // three cells after its first glyph, as if a column gap stood there. The
    // ink runs on, so the line stays whole; moved 40 px away, it splits.
    for (const int shift : {0, 40}) {
        std::vector<DrawnGlyph> glyphs = monospaced(u("aWF0IjoxNjg4ODQ5MjA3"));
        for (std::size_t i = 10; i < glyphs.size(); ++i) glyphs[i].left += shift;
        auto d = drawn(glyphs, {10, 10});
        d.words[1].box.setLeft(d.words[1].box.left() + 30);
        const auto lines = assembleLines(d.words, d.gray);
        ASSERT_EQ(lines.size(), shift == 0 ? 1u : 2u) << shift;
        if (shift == 0) {
            EXPECT_EQ(lines[0].text.toStdString(), "aWF0IjoxNjg4ODQ5MjA3");
        }
    }
}

TEST(TextLineAssembler, TwoOverlappingStrokesAreOneGlyphOnlyWhereTheyTakeOneUprightMonospacedCell) {
    // The engine's stroke glyphs ("l", "I", "1") whose boxes overlap by a
    // third of the narrower one: one stroke read twice, or two letters.
    struct Case {
        const char* what;
        DrawnLine line;
        std::string read;
    };
    const auto readTwice = [](DrawnLine d, std::size_t glyph, const QString& first, int firstShift,
                              int secondShift) {
        std::vector<OcrGlyph>& glyphs = d.words[0].glyphs;
        const QRect box = glyphs[glyph].box;
        glyphs[glyph].box.translate(secondShift, 0);
        glyphs.insert(glyphs.begin() + static_cast<std::ptrdiff_t>(glyph),
                      {first, box.translated(firstShift, 0)});
        return d;
    };
    // Upright proportional strokes whose boxes the engine drew 2 px wider
    // on both sides.
    auto widened = drawn(proportional(u("call all ill"), 1, 6), {4, 3, 3});
    for (OcrWord& w : widened.words)
        for (OcrGlyph& g : w.glyphs)
            if (g.text == u("l")) g.box.adjust(-2, 0, 2, 0);
    // Letters of an italic font 7 px wide with strokes half as wide: the
    // glyphs of "baseball" fall on a grid of 8 px cells, its "ll" in one.
    const auto italic = [](const QString& text, const std::vector<int>& words) {
        return drawn(proportional(text, 1, 10), words, 10, 14, 0.25);
    };
    const std::vector<Case> cases = {
        {"the serifed I of a monospaced key read as lI, the l boxed 3 px left over most of it",
         readTwice(drawn(monospaced(u("AIzaSyDdr8Kx9Lm2Qv")), {18}), 1, u("l"), -3, 0), "AIzaSyDdr8Kx9Lm2Qv"},
        {"an I read as 1I, the I boxed 5 px right: the two boxes stand off the cell's middle",
         readTwice(drawn(monospaced(u("eyJzdWIiOiIxMjM0")), {16}), 10, u("1"), 0, 5), "eyJzdWIiOiIxMjM0"},
        {"upright proportional strokes, no grid", widened, "call all ill"},
        {"italic strokes of a proportional font", italic(u("all Ill 11"), {3, 3, 2}), "all Ill 11"},
        {"italic strokes in one cell of a grid", italic(u("baseballcase"), {12}), "baseballcase"},
    };
    for (const Case& c : cases) {
        const auto lines = assembleLines(c.line.words, c.line.gray);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].text.toStdString(), c.read) << c.what;
    }
}

TEST(TextLineAssembler, AGlyphBoxStretchedByACursorDoesNotStretchTheLine) {
    // The engine took a text cursor beside the "s" into its box: 8 px
    // above and below the line's other glyphs.
    OcrWord w = word(u("alice.sample"), 0);
    w.glyphs[6].box = QRect(60, 92, 10, 36);
    w.box = w.box.united(w.glyphs[6].box);
    const auto lines = assembleLines({w});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].box, QRect(0, 100, 120, 20));
    EXPECT_EQ(*lines[0].positionBoxes[6], QRect(60, 100, 10, 20));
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

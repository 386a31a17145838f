#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace veltrana {

namespace {

constexpr double kColumnGapInLineHeights = 1.5;

char32_t firstCodePoint(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? 0 : ucs4.front();
}

char32_t lastCodePoint(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? 0 : ucs4.back();
}

QString wordText(const OcrWord& word) {
    QString text;
    for (const OcrGlyph& glyph : word.glyphs) text += glyph.text;
    return text;
}

int medianHeight(const std::vector<OcrWord>& words) {
    std::vector<int> heights;
    for (const OcrWord& w : words) heights.push_back(w.box.height());
    if (heights.empty()) return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

AssembledLine buildLine(const std::vector<const OcrWord*>& words) {
    AssembledLine line;
    for (const OcrWord* w : words) line.box = line.box.united(w->box);
    const int top = line.box.top();
    const int height = line.box.height();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const OcrWord& word = *words[i];
        if (i > 0) {
            const bool bothCjk =
                isCjkCharacter(lastCodePoint(line.text)) && isCjkCharacter(firstCodePoint(wordText(word)));
            if (!bothCjk) {
                line.text += QLatin1Char(' ');
                line.positionBoxes.emplace_back(std::nullopt);
            }
        }
        for (const OcrGlyph& glyph : word.glyphs) {
            // The engine sometimes gives a glyph no usable box: fall back to its word.
            const QRect source = glyph.box.isValid() && glyph.box.width() > 0 ? glyph.box : word.box;
            const QRect box(source.left(), top, source.width(), height);
            for (qsizetype k = 0; k < glyph.text.size(); ++k) {
                line.text += glyph.text.at(k);
                line.positionBoxes.emplace_back(box);
            }
        }
    }
    return line;
}

}  // namespace

bool isCjkCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, kana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

std::vector<AssembledLine> assembleLines(const std::vector<OcrWord>& input) {
    std::vector<OcrWord> words;
    for (const OcrWord& w : input) {
        OcrWord cleaned{w.box, {}};
        for (const OcrGlyph& g : w.glyphs) {
            const QString text = g.text.trimmed();
            if (!text.isEmpty()) cleaned.glyphs.push_back({text, g.box});
        }
        if (!cleaned.glyphs.empty() && w.box.isValid()) words.push_back(std::move(cleaned));
    }
    std::vector<AssembledLine> lines;
    if (words.empty()) return lines;
    const double maxGap = kColumnGapInLineHeights * std::max(1, medianHeight(words));
    std::vector<const OcrWord*> current;
    for (const OcrWord& word : words) {
        if (!current.empty()) {
            const QRect& previous = current.back()->box;
            const int gap = word.box.left() - (previous.right() + 1);
            if (gap > maxGap || word.box.left() < previous.left()) {
                lines.push_back(buildLine(current));
                current.clear();
            }
        }
        current.push_back(&word);
    }
    lines.push_back(buildLine(current));
    return lines;
}

RecognizedTextLine toRecognizedLine(const AssembledLine& line, QSize imageSize, int padding) {
    const double w = std::max(1, imageSize.width());
    const double h = std::max(1, imageSize.height());
    const auto normalize = [&](const QRect& r) {
        const QRect padded =
            r.adjusted(-padding, -padding, padding, padding).intersected(QRect(QPoint(0, 0), imageSize));
        const double bottom = padded.top() + padded.height();
        return TextBox{padded.left() / w, 1.0 - bottom / h, padded.width() / w, padded.height() / h};
    };
    std::vector<std::optional<TextBox>> boxes;
    boxes.reserve(line.positionBoxes.size());
    for (const auto& box : line.positionBoxes)
        boxes.push_back(box ? std::optional(normalize(*box)) : std::nullopt);
    RecognizedTextLine result;
    result.boundingBox = normalize(line.box);
    result.candidates.emplace_back(line.text, std::move(boxes));
    return result;
}

}  // namespace veltrana

#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <cmath>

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

int medianHeight(const std::vector<OcrWord>& words) {
    std::vector<int> heights;
    for (const OcrWord& w : words) heights.push_back(w.box.height());
    if (heights.empty()) return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

struct PlacedGlyph {
    QString text;
    QRect box;
    std::size_t word;
};

double centreX(const QRect& r) {
    return r.left() + r.width() / 2.0;
}

template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Whether a space parts glyph i from glyph i + 1, for every i, and the
// narrowest gap that counts as one.
struct SpaceDecision {
    std::vector<bool> space;
    int spaceGap = 0;
};

constexpr double kMonoPitchTolerance = 0.15;
constexpr double kMonoShare = 0.8;
constexpr double kMonoNarrowShare = 0.7;
constexpr double kMonoSpacePitches = 1.5;
// In proportional text a space is at least this share of the line's height
// and this many typical glyph gaps wide; the engine's own split only tips
// the balance between those two bounds.
constexpr double kSpaceHeightShare = 0.08;
constexpr double kSpaceGlyphGaps = 1.6;
constexpr double kSureSpace = 1.1;

SpaceDecision decideSpaces(const std::vector<PlacedGlyph>& glyphs, const QRect& lineBox, const QImage& gray) {
    SpaceDecision decision;
    const std::size_t n = glyphs.size();
    decision.space.assign(n > 0 ? n - 1 : 0, false);
    if (n < 2) return decision;
    if (gray.isNull()) {
        for (std::size_t i = 0; i + 1 < n; ++i) decision.space[i] = glyphs[i].word != glyphs[i + 1].word;
        return decision;
    }
    const int height = std::max(1, lineBox.height());
    const InkColumns ink(gray, lineBox.adjusted(-height, 0, height, 0));
    std::vector<double> gaps(n - 1);
    std::vector<double> pitches(n - 1);
    std::vector<double> glyphGaps;
    std::vector<double> wordPitches;
    std::vector<double> narrowPitches;
    const auto isNarrow = [&](std::size_t i) {
        return glyphs[i].text.size() == 1 &&
               QStringLiteral("iljIJtfr.,:;'!|()[]-").contains(glyphs[i].text.at(0));
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = centreX(glyphs[i].box), b = centreX(glyphs[i + 1].box);
        pitches[i] = b - a;
        gaps[i] = b > a ? ink.widestGap(static_cast<int>(std::round(a)), static_cast<int>(std::round(b))) : 0;
        if (glyphs[i].word == glyphs[i + 1].word) {
            glyphGaps.push_back(gaps[i]);
            wordPitches.push_back(pitches[i]);
            if (isNarrow(i) || isNarrow(i + 1)) narrowPitches.push_back(pitches[i]);
        }
    }
    // A monospaced line: (nearly) every glyph in a word one pitch from the
    // next, including glyphs that are narrow in proportional fonts (digits
    // alone prove nothing: most proportional fonts give them one width).
    const double pitch = median(wordPitches);
    const auto isOnPitch = [&](double p) {
        return std::abs(p - pitch) <= std::max(1.5, kMonoPitchTolerance * pitch);
    };
    const auto onPitch = std::count_if(wordPitches.begin(), wordPitches.end(), isOnPitch);
    const auto narrowOnPitch = std::count_if(narrowPitches.begin(), narrowPitches.end(), isOnPitch);
    const bool monospaced = wordPitches.size() >= 5 && pitch > 0 && !narrowPitches.empty() &&
                            onPitch >= kMonoShare * static_cast<double>(wordPitches.size()) &&
                            narrowOnPitch >= kMonoNarrowShare * static_cast<double>(narrowPitches.size());
    if (monospaced) {
        decision.spaceGap = static_cast<int>(std::ceil(0.5 * pitch));
        for (std::size_t i = 0; i + 1 < n; ++i) decision.space[i] = pitches[i] >= kMonoSpacePitches * pitch;
        return decision;
    }
    const double typicalGap = std::max(0.5, median(glyphGaps));
    const double low = std::max({1.5, kSpaceGlyphGaps * typicalGap, typicalGap + kSpaceHeightShare * height});
    const double high = kSureSpace * low;
    decision.spaceGap = static_cast<int>(std::ceil(low));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool engineSpace = glyphs[i].word != glyphs[i + 1].word;
        decision.space[i] = gaps[i] >= (engineSpace ? low : high);
    }
    return decision;
}

AssembledLine buildLine(const std::vector<const OcrWord*>& words, const QImage& gray) {
    AssembledLine line;
    for (const OcrWord* w : words) line.box = line.box.united(w->box);
    const int top = line.box.top();
    const int height = line.box.height();
    std::vector<PlacedGlyph> glyphs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const OcrGlyph& glyph : words[i]->glyphs) {
            // The engine sometimes gives a glyph no usable box: fall back to its word.
            const QRect source = glyph.box.isValid() && glyph.box.width() > 0 ? glyph.box : words[i]->box;
            glyphs.push_back({glyph.text, source, i});
        }
    }
    const SpaceDecision spaces = decideSpaces(glyphs, line.box, gray);
    line.spaceGap = spaces.spaceGap;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        if (i > 0 && spaces.space[i - 1] &&
            !(isCjkCharacter(lastCodePoint(line.text)) && isCjkCharacter(firstCodePoint(glyph.text)))) {
            line.text += QLatin1Char(' ');
            line.positionBoxes.emplace_back(std::nullopt);
        }
        const QRect box(glyph.box.left(), top, glyph.box.width(), height);
        for (qsizetype k = 0; k < glyph.text.size(); ++k) {
            line.text += glyph.text.at(k);
            line.positionBoxes.emplace_back(box);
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

std::vector<AssembledLine> assembleLines(const std::vector<OcrWord>& input, const QImage& gray) {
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
                lines.push_back(buildLine(current, gray));
                current.clear();
            }
        }
        current.push_back(&word);
    }
    lines.push_back(buildLine(current, gray));
    return lines;
}

InkColumns::InkColumns(const QImage& gray, const QRect& band, const QRect& sample) {
    if (gray.isNull() || gray.format() != QImage::Format_Grayscale8) return;
    band_ = band.intersected(gray.rect());
    if (band_.isEmpty()) return;
    const QRect sampled = sample.isEmpty() ? band_ : sample.intersected(gray.rect());
    if (sampled.isEmpty()) {
        band_ = {};
        return;
    }
    // The background is the band's most common grey; a column's ink is how
    // far its most distinct pixel stands out from it, against the band's
    // strongest contrast (antialiased edges count in part).
    int histogram[256] = {};
    for (int y = sampled.top(); y <= sampled.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = sampled.left(); x <= sampled.right(); ++x) ++histogram[row[x]];
    }
    const int background =
        static_cast<int>(std::max_element(std::begin(histogram), std::end(histogram)) - histogram);
    int contrast = 0;
    for (int v = 0; v < 256; ++v)
        if (histogram[v] > 0) contrast = std::max(contrast, std::abs(v - background));
    std::vector<int> strongest(static_cast<std::size_t>(band_.width()), 0);
    for (int y = band_.top(); y <= band_.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = band_.left(); x <= band_.right(); ++x) {
            int& v = strongest[static_cast<std::size_t>(x - band_.left())];
            v = std::max(v, std::abs(row[x] - background));
        }
    }
    // Below a fifth of the contrast (or faint noise) is blank, above four
    // fifths is solid ink, and in between a share of both.
    const double low = std::max(12.0, 0.2 * contrast), high = std::max(low + 1, 0.8 * contrast);
    ink_.resize(strongest.size());
    for (std::size_t i = 0; i < strongest.size(); ++i)
        ink_[i] = static_cast<float>(std::clamp((strongest[i] - low) / (high - low), 0.0, 1.0));
}

bool InkColumns::hasInk(int x) const {
    return inkAt(x) >= 0.5;
}

double InkColumns::inkAt(int x) const {
    if (!isValid() || x < band_.left() || x > band_.right()) return 0;
    return ink_[static_cast<std::size_t>(x - band_.left())];
}

double InkColumns::widestGap(int from, int to) const {
    if (!isValid()) return 0;
    from = std::max(from, band_.left());
    to = std::min(to, band_.right());
    // Runs of columns less than half inked, each column worth its blank share.
    double widest = 0, run = 0;
    for (int x = from; x <= to; ++x) {
        const double ink = inkAt(x);
        run = ink < 0.5 ? run + (1.0 - ink) : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

std::pair<int, int> InkColumns::token(int from, int to, int maxGap) const {
    if (!isValid()) return {from, to};
    int first = -1, last = -1;
    for (int x = std::max(from, band_.left()); x <= std::min(to, band_.right()); ++x) {
        if (!hasInk(x)) continue;
        if (first < 0) first = x;
        last = x;
    }
    if (first < 0) return {from, to};
    // Outwards from the ink inside the range, through gaps narrower than maxGap.
    for (int x = last + 1, blank = 0; x <= band_.right(); ++x) {
        if (hasInk(x)) {
            last = x;
            blank = 0;
        } else if (++blank >= maxGap) {
            break;
        }
    }
    for (int x = first - 1, blank = 0; x >= band_.left(); --x) {
        if (hasInk(x)) {
            first = x;
            blank = 0;
        } else if (++blank >= maxGap) {
            break;
        }
    }
    return {std::min(first, from), std::max(last, to)};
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
    result.spaceGap = line.spaceGap / w;
    result.candidates.emplace_back(line.text, std::move(boxes));
    return result;
}

}  // namespace veltrana

#include "Platform/TextRecognition/TextLineAssembler.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr double kInsertedSpaceHeightShare = 0.11;
constexpr double kAirySpaceHeightShare = 0.14;
constexpr double kMonoNarrowMeanTolerance = 0.1;
constexpr double kWholeCellTolerance = 0.3;
constexpr double kMaxCellsAcrossSpace = 6;
constexpr double kOffGridStep = 1.15;
constexpr double kOffGridGap = 0.55;

// Glyphs with wide blank sides in proportional fonts (or read in place of
// one: "l" and "I" for a "1").
bool isAiryGlyph(const PlacedGlyph& g) {
    return g.text.size() == 1 && QStringLiteral("1ilI|.,:;'!").contains(g.text.at(0));
}

// Glyphs far wider than the others in proportional fonts.
bool isWideGlyph(const PlacedGlyph& g) {
    return g.text.size() == 1 && QStringLiteral("mwMW@%").contains(g.text.at(0));
}

bool isNarrowGlyph(const PlacedGlyph& g) {
    return g.text.size() == 1 && QStringLiteral("iljIJtfr.,:;'!|()[]-").contains(g.text.at(0));
}

// Whether the engine's glyphs lie on a fixed pitch: (nearly) every glyph in a
// word one pitch from the next, including glyphs that are narrow in
// proportional fonts (digits alone prove nothing: most proportional fonts
// give them one width), and glyphs on both sides of a space whole pitches
// apart. Judged on the boxes as the engine gave them.
bool isMonospaced(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<double> wordPitches, narrowPitches;
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        if (glyphs[i].word != glyphs[i + 1].word) continue;
        const double p = centreX(glyphs[i + 1].box) - centreX(glyphs[i].box);
        wordPitches.push_back(p);
        if (isNarrowGlyph(glyphs[i]) || isNarrowGlyph(glyphs[i + 1])) narrowPitches.push_back(p);
    }
    const double pitch = median(wordPitches);
    if (wordPitches.size() < 5 || pitch <= 0 || narrowPitches.empty()) return false;
    const auto isOnPitch = [&](double p) {
        return std::abs(p - pitch) <= std::max(1.5, kMonoPitchTolerance * pitch);
    };
    const auto onPitch = std::count_if(wordPitches.begin(), wordPitches.end(), isOnPitch);
    const auto narrowOnPitch = std::count_if(narrowPitches.begin(), narrowPitches.end(), isOnPitch);
    if (onPitch < kMonoShare * static_cast<double>(wordPitches.size()) ||
        narrowOnPitch < kMonoNarrowShare * static_cast<double>(narrowPitches.size()))
        return false;
    // One narrow pair can fall within the tolerance by chance (a "-"
    // between two of a proportional font's one-width digits, say); on
    // average the narrow glyphs' pitch is the line's only in a monospaced
    // font. A box the engine got wrong, half a cell or more off, is left out.
    double narrowSum = 0;
    int narrowCount = 0;
    for (double p : narrowPitches) {
        if (std::abs(p - pitch) > 0.5 * pitch) continue;
        narrowSum += p;
        ++narrowCount;
    }
    if (narrowCount == 0 || std::abs(narrowSum / narrowCount - pitch) > kMonoNarrowMeanTolerance * pitch)
        return false;
    // A space is a whole cell in a monospaced font; in a proportional one
    // the glyphs around it land between whole pitches.
    int across = 0, whole = 0;
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        if (glyphs[i].word == glyphs[i + 1].word) continue;
        const double cells = (centreX(glyphs[i + 1].box) - centreX(glyphs[i].box)) / pitch;
        if (cells < 1.25 || cells > kMaxCellsAcrossSpace) continue;
        ++across;
        whole += std::abs(cells - std::round(cells)) <= kWholeCellTolerance ? 1 : 0;
    }
    return whole >= kMonoShare * across;
}

// A stretch of a line set in a monospaced font inside text that is not (a
// code span or an address in a proportional sentence, a value in a boxed
// field after its label): glyphs first..last on one grid of cells, one
// pitch apart, or whole pitches apart across a space.
struct MonospacedRun {
    std::size_t first = 0;
    std::size_t last = 0;
    double pitch = 0;
    // The cell of each glyph first..last, counted from the first; -1 for a
    // glyph the engine boxed off the grid between two glyphs on it.
    std::vector<int> cells;

    int cell(std::size_t glyph) const { return cells[glyph - first]; }
};

constexpr std::size_t kMonoRunMinimumSteps = 6;
// How far a glyph's centre may stand from its cell's centre, in pitches:
// the ink of a "j" or an "r" sits off the middle of its cell.
constexpr double kMonoCellTolerance = 0.15;
// How many neighbouring glyphs the engine may box off the grid (squeezed
// together, one box over two glyphs) within a run once the run has shown
// its pitch.
constexpr std::size_t kMonoMaxOffGrid = 8;

bool isDigit(const PlacedGlyph& g) {
    return g.text.size() == 1 && g.text.at(0).isDigit();
}
constexpr double kMonoBoundaryGap = 0.45;
// Within a monospaced stretch a space leaves a blank at least this many
// pitches wide between the glyphs around it (its empty cell and their
// sides); the sides of two glyphs alone (". .", "j.") leave less.
constexpr double kMonoBlankCell = 0.75;

// The monospaced stretches of a line: runs of at least 6 steps of one pitch
// between neighbouring glyphs (spaces of whole pitches allowed), with at
// least two steps on a narrow or a wide glyph, which proportional fonts set
// closer or further apart, and three not between two digits (most
// proportional fonts give digits one width). Each glyph's centre is held to
// the grid fitted to the glyphs before it, not to the step from its
// neighbour, so a glyph whose ink sits off the middle of its cell does not
// end the run, and a few glyphs boxed off the grid are kept when they fill
// the cells before the next glyph back on it. Judged on the boxes as the
// engine gave them, whatever its word split.
std::vector<MonospacedRun> monospacedRuns(const std::vector<PlacedGlyph>& glyphs, int lineHeight) {
    std::vector<MonospacedRun> runs;
    const std::size_t n = glyphs.size();
    const auto centre = [&](std::size_t i) { return centreX(glyphs[i].box); };
    const auto isCjk = [&](std::size_t i) { return isCjkCharacter(firstCodePoint(glyphs[i].text)); };
    std::size_t i = 0;
    while (i + 1 < n) {
        const double seed = centre(i + 1) - centre(i);
        // A cell is narrower than the line is tall and not a sliver.
        if (isCjk(i) || isCjk(i + 1) || seed < 0.3 * lineHeight || seed > 1.0 * lineHeight) {
            ++i;
            continue;
        }
        // The grid: a least-squares line through the centres of the glyphs
        // on it, by cell.
        double sumCell = 0, sumCentre = 0, sumCellCell = 0, sumCellCentre = 0, count = 0;
        const auto addToGrid = [&](int cell, double c) {
            sumCell += cell;
            sumCentre += c;
            sumCellCell += double(cell) * cell;
            sumCellCentre += cell * c;
            ++count;
        };
        double pitch = seed, origin = centre(i);
        const auto fitGrid = [&]() {
            const double spread = count * sumCellCell - sumCell * sumCell;
            if (count < 2 || spread <= 0) return;
            pitch = (count * sumCellCentre - sumCell * sumCentre) / spread;
            origin = (sumCentre - pitch * sumCell) / count;
        };
        // The cell glyph k stands in, or none when it is off the grid.
        const auto cellOf = [&](std::size_t k) -> std::optional<int> {
            const double offset = (centre(k) - origin) / pitch;
            const double cell = std::round(offset);
            if (std::abs(offset - cell) * pitch > std::max(1.5, kMonoCellTolerance * pitch))
                return std::nullopt;
            return static_cast<int>(cell);
        };
        MonospacedRun run{i, i, seed, {0}};
        addToGrid(0, centre(i));
        std::size_t steps = 0, telling = 0, notDigits = 0;
        int lastCell = 0;
        for (std::size_t k = i + 1; k < n && !isCjk(k) && pitch > 0; ++k) {
            const std::optional<int> cell = cellOf(k);
            if (cell && *cell > lastCell && *cell - lastCell <= kMaxCellsAcrossSpace) {
                if (*cell - lastCell == 1 && run.cells.back() >= 0) {
                    ++steps;
                    telling += isNarrowGlyph(glyphs[k - 1]) || isNarrowGlyph(glyphs[k]) ||
                                       isWideGlyph(glyphs[k - 1]) || isWideGlyph(glyphs[k])
                                   ? 1
                                   : 0;
                    notDigits += isDigit(glyphs[k - 1]) && isDigit(glyphs[k]) ? 0 : 1;
                }
                run.cells.push_back(*cell);
                lastCell = *cell;
                addToGrid(*cell, centre(k));
                fitGrid();
                continue;
            }
            // Off the grid: kept, with a few more after it, when they fill
            // the cells before the next glyph back on the grid, one glyph a
            // cell give or take one (a glyph the engine read twice or
            // dropped), in a run long enough to be sure of its grid.
            if (steps < kMonoRunMinimumSteps) break;
            std::size_t back = k + 1;
            while (back < n && back <= k + kMonoMaxOffGrid && !isCjk(back) &&
                   cellOf(back).value_or(lastCell) <= lastCell)
                ++back;
            const std::optional<int> next = back < n && !isCjk(back) ? cellOf(back) : std::nullopt;
            const int between = next ? *next - lastCell - 1 : -1;
            if (!next || *next <= lastCell || std::abs(between - static_cast<int>(back - k)) > 1) break;
            run.cells.insert(run.cells.end(), back - k, -1);
            k = back - 1;
        }
        run.last = i + run.cells.size() - 1;
        if (steps >= kMonoRunMinimumSteps && telling >= 2 && notDigits >= 3) {
            run.pitch = pitch;
            i = run.last;
            runs.push_back(std::move(run));
        } else {
            ++i;
        }
    }
    return runs;
}

SpaceDecision decideSpaces(const std::vector<PlacedGlyph>& glyphs, const QRect& lineBox, const QImage& gray,
                           bool monospaced, const std::vector<MonospacedRun>& runs) {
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
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = centreX(glyphs[i].box), b = centreX(glyphs[i + 1].box);
        pitches[i] = b - a;
        gaps[i] = b > a ? ink.widestGap(static_cast<int>(std::round(a)), static_cast<int>(std::round(b))) : 0;
        if (glyphs[i].word == glyphs[i + 1].word) {
            glyphGaps.push_back(gaps[i]);
            wordPitches.push_back(pitches[i]);
        }
    }
    const double pitch = median(wordPitches);
    // A word in another font before or after monospaced text ("or" before an
    // address): its letter stands more than a pitch from the cell beside it,
    // across a blank wider than a monospaced letter's sides, yet less than
    // the one and a half pitches of a whole empty cell. (Punctuation is no
    // guide: a dash or a dot sits in the middle of its cell, and an
    // underscore's box is found from its bar below its neighbours.)
    const auto isLetterOrDigit = [](const PlacedGlyph& g) {
        return g.text.size() == 1 && g.text.at(0).isLetterOrNumber();
    };
    const auto offGridSpace = [&](std::size_t i) {
        return pitches[i] >= kOffGridStep * pitch && gaps[i] >= kOffGridGap * pitch &&
               isLetterOrDigit(glyphs[i]) && isLetterOrDigit(glyphs[i + 1]);
    };
    if (monospaced && pitch > 0) {
        decision.spaceGap = static_cast<int>(std::ceil(0.5 * pitch));
        for (std::size_t i = 0; i + 1 < n; ++i)
            decision.space[i] = pitches[i] >= kMonoSpacePitches * pitch || offGridSpace(i);
        return decision;
    }
    const double typicalGap = std::max(0.5, median(glyphGaps));
    const double low = std::max({1.5, kSpaceGlyphGaps * typicalGap, typicalGap + kSpaceHeightShare * height});
    // A space the engine did not see needs a gap clearly wider than the
    // glyphs' own: side bearings alone (a "P" beside a round letter) come
    // close to a narrow space, and glyphs set in the middle of a wider cell
    // (a one-width "1", a dot) closer still.
    const auto inserted = [&](std::size_t i) {
        const bool airy = isAiryGlyph(glyphs[i]) || isAiryGlyph(glyphs[i + 1]);
        return std::max(kSureSpace * low,
                        typicalGap + (airy ? kAirySpaceHeightShare : kInsertedSpaceHeightShare) * height);
    };
    decision.spaceGap = static_cast<int>(std::ceil(low));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool engineSpace = glyphs[i].word != glyphs[i + 1].word;
        decision.space[i] = gaps[i] >= (engineSpace ? low : inserted(i));
    }
    // Within a monospaced stretch a space is a whole empty cell, whatever
    // the gap beside a narrow glyph looks like; where such a stretch meets
    // text in another font, a gap of half a cell parts them, wider than a
    // monospaced glyph's own sides.
    for (const MonospacedRun& run : runs) {
        // A space is an empty cell, blank: a glyph the engine dropped (an
        // underscore, say) leaves its cell empty of glyphs but not of ink.
        for (std::size_t i = run.first; i < run.last; ++i) {
            const int a = run.cell(i), b = run.cell(i + 1);
            const bool blank = gaps[i] >= kMonoBlankCell * run.pitch;
            decision.space[i] = a >= 0 && b >= 0 ? b - a >= 2 && blank : blank;
        }
        const double boundary = kMonoBoundaryGap * run.pitch;
        if (run.first > 0)
            decision.space[run.first - 1] = decision.space[run.first - 1] || gaps[run.first - 1] >= boundary;
        if (run.last + 1 < n)
            decision.space[run.last] = decision.space[run.last] || gaps[run.last] >= boundary;
        decision.spaceGap = std::max(decision.spaceGap, static_cast<int>(std::ceil(0.5 * run.pitch)));
    }
    return decision;
}

// The commonest grey in area (the background) and the largest distance of
// any grey there from it.
std::pair<int, int> backgroundAndContrast(const QImage& gray, const QRect& area) {
    int histogram[256] = {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) ++histogram[row[x]];
    }
    const int background =
        static_cast<int>(std::max_element(std::begin(histogram), std::end(histogram)) - histogram);
    int contrast = 0;
    for (int v = 0; v < 256; ++v)
        if (histogram[v] > 0) contrast = std::max(contrast, std::abs(v - background));
    return {background, contrast};
}

// Whether the ink in box leans forward, as italic and oblique strokes do:
// sheared back against such a slant (its upper rows moved left) it stacks
// into fewer columns than sheared the other way by as much. Upright ink
// stacks alike both ways, or better the other way (the flag of a "1", the
// tail of an "l"). sample: where the background is read.
bool leansForward(const QImage& gray, const QRect& box, const QRect& sample) {
    const QRect area = box.intersected(gray.rect());
    const QRect sampled = sample.intersected(gray.rect());
    if (area.isEmpty() || sampled.isEmpty()) return false;
    const auto [background, contrast] = backgroundAndContrast(gray, sampled);
    // Ink as in InkColumns: antialiased edges count in part.
    const double low = std::max(12.0, 0.2 * contrast), high = std::max(low + 1, 0.8 * contrast);
    std::vector<float> ink(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            ink[static_cast<std::size_t>((y - area.top()) * area.width() + (x - area.left()))] =
                static_cast<float>(
                    std::clamp((std::abs(row[x] - background) - low) / (high - low), 0.0, 1.0));
    }
    constexpr int kShearSteps = 7;
    constexpr double kShearStep = 0.05;  // columns a row; at most 0.35, 19 degrees
    constexpr double kMaxShear = kShearSteps * kShearStep;
    const int spread = static_cast<int>(std::ceil(kMaxShear * area.height())) + 1;
    // How closely the ink stacks sheared by `shear` (positive: upper rows
    // left): the sum of its squared column totals, a row's ink shared
    // between the two columns it falls across.
    const auto stacking = [&](double shear) {
        std::vector<double> columns(static_cast<std::size_t>(area.width() + 2 * spread), 0.0);
        for (int y = 0; y < area.height(); ++y) {
            const double shift = shear * (area.height() - 1 - y);
            const int whole = static_cast<int>(std::floor(shift));
            const double part = shift - whole;
            for (int x = 0; x < area.width(); ++x) {
                const double v = ink[static_cast<std::size_t>(y * area.width() + x)];
                const auto column = static_cast<std::size_t>(x - whole + spread);
                columns[column] += v * (1 - part);
                columns[column - 1] += v * part;
            }
        }
        double sum = 0;
        for (double c : columns) sum += c * c;
        return sum;
    };
    double forward = 0, backward = 0;
    for (int step = 1; step <= kShearSteps; ++step) {
        forward = std::max(forward, stacking(step * kShearStep));
        backward = std::max(backward, stacking(-step * kShearStep));
    }
    // Measured on rendered screenshots: upright strokes stack at most 1.01
    // times better forward (1.03 with the glyphs around them), italic ones
    // at least 1.05 times by one measure or the other.
    return forward > 1.04 * backward;
}

// The engine at times reads one upright stroke twice (the serifed "I" of a
// small monospaced font as "lI"): two stroke glyphs of one word whose boxes
// overlap by a third of the narrower one are one glyph, the second as read,
// over both boxes, but only where the evidence shows one glyph: the merged
// glyph takes one cell of a monospaced run, and the pixels show its ink,
// and the ink of the glyphs around it, upright. Anywhere else they are two
// letters: the slanted strokes of an italic "ll", "Il" or "11" overlap as
// much (and an italic font's narrow letters can share the cell of a wider
// one), and in a proportional font nothing tells one glyph's strokes from
// two glyphs'. Without the image nothing shows the ink upright, and the
// strokes stand as read.
void mergeStrokesReadTwice(std::vector<PlacedGlyph>& glyphs, const QRect& lineBox, const QImage& gray) {
    if (gray.isNull() || gray.format() != QImage::Format_Grayscale8) return;
    const auto isStroke = [](const PlacedGlyph& g) {
        return g.text.size() == 1 && QStringLiteral("lI1|").contains(g.text.at(0));
    };
    const auto overlapping = [&](const PlacedGlyph& a, const PlacedGlyph& b) {
        const int overlap = std::min(a.box.right(), b.box.right()) - std::max(a.box.left(), b.box.left()) + 1;
        return isStroke(a) && isStroke(b) && a.word == b.word &&
               3 * overlap >= std::min(a.box.width(), b.box.width());
    };
    // The line as it would read with every such pair merged, and the
    // glyphs each of its glyphs came from (first, count).
    std::vector<PlacedGlyph> merged;
    std::vector<std::pair<std::size_t, std::size_t>> sources;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!merged.empty() && overlapping(merged.back(), glyphs[i])) {
            merged.back() = {glyphs[i].text, merged.back().box.united(glyphs[i].box), glyphs[i].word};
            ++sources.back().second;
            continue;
        }
        merged.push_back(glyphs[i]);
        sources.emplace_back(i, 1);
    }
    if (merged.size() == glyphs.size()) return;
    const int height = std::max(1, lineBox.height());
    const std::vector<MonospacedRun> runs = monospacedRuns(merged, height);
    // One cell of a run: on the grid, or off it (its box grown by the
    // stroke read beside it) between glyphs on it with a cell for each
    // glyph between them. Merged, the two strokes of an "ll" in a
    // monospaced font would stand between two cells and leave one empty.
    const auto takesOneCell = [&](std::size_t m) {
        return std::any_of(runs.begin(), runs.end(), [&](const MonospacedRun& run) {
            if (m < run.first || m > run.last) return false;
            if (run.cell(m) >= 0) return true;
            // A run begins and ends on the grid.
            std::size_t before = m, after = m;
            while (run.cell(before) < 0) --before;
            while (run.cell(after) < 0) ++after;
            return run.cell(after) - run.cell(before) == static_cast<int>(after - before);
        });
    };
    const QRect sample = lineBox.adjusted(-height, 0, height, 0);
    // The strokes' own ink, and the line's from two glyphs before them to
    // two after (small strokes alone can show too little).
    const auto isUpright = [&](std::size_t m) {
        const std::size_t from = m >= 2 ? m - 2 : 0, to = std::min(merged.size() - 1, m + 2);
        const QRect around(QPoint(merged[from].box.left(), lineBox.top()),
                           QPoint(merged[to].box.right(), lineBox.bottom()));
        return !leansForward(gray, merged[m].box, sample) && !leansForward(gray, around, sample);
    };
    std::vector<PlacedGlyph> out;
    out.reserve(glyphs.size());
    for (std::size_t m = 0; m < merged.size(); ++m) {
        const auto [first, count] = sources[m];
        if (count == 1 || (takesOneCell(m) && isUpright(m)))
            out.push_back(merged[m]);
        else
            out.insert(out.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(first),
                       glyphs.begin() + static_cast<std::ptrdiff_t>(first + count));
    }
    glyphs = std::move(out);
}

// The engine's glyph boxes sometimes reach over their neighbour (a "." as
// wide as the ".cn" after it): such a box is cut back to where its
// neighbour starts, so that glyph centres and gaps are measured right.
void trimOverlaps(std::vector<PlacedGlyph>& glyphs) {
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        QRect& a = glyphs[i].box;
        QRect& b = glyphs[i + 1].box;
        if (a.right() > centreX(b) && a.left() < b.left())
            a.setRight(b.left() - 1);
        else if (b.left() < centreX(a) && b.right() > a.right())
            b.setLeft(a.right() + 1);
    }
}

constexpr double kUnderscoreZone = 0.3;        // of the line's height, below the baseline
constexpr double kUnderscoreMinWidth = 0.3;    // of the line's height
constexpr double kUnderscoreMaxWidth = 1.5;    // of the line's height
constexpr double kUnderscoreThickness = 0.15;  // of the line's height

// Puts back underscores the engine dropped. An underscore is a flat, thin
// bar of ink just below the baseline with no ink above it in its columns;
// descenders (g, j, p, q, y) always have their stem or bowl above. A bar
// where the engine read no "_" becomes one, between the glyphs around its
// middle, and a neighbour's box that had swallowed it is cut back.
void restoreUnderscores(std::vector<PlacedGlyph>& glyphs, QRect& lineBox, int baseline, const QImage& gray) {
    if (glyphs.empty() || baseline < 0 || gray.isNull() || gray.format() != QImage::Format_Grayscale8) return;
    const int height = std::max(1, lineBox.height());
    const int zone = std::max(2, static_cast<int>(std::ceil(kUnderscoreZone * height)));
    const QRect band = QRect(QPoint(lineBox.left() - height / 2, std::min(lineBox.top(), baseline - 1)),
                             QPoint(lineBox.right() + height / 2, baseline + zone))
                           .intersected(gray.rect());
    if (band.isEmpty() || baseline >= band.bottom() || baseline <= band.top()) return;
    const auto [background, contrast] = backgroundAndContrast(gray, band);
    const int threshold = std::max(24, static_cast<int>(0.4 * contrast));
    const auto isInk = [&](int x, int y) {
        return std::abs(gray.constScanLine(y)[x] - background) >= threshold;
    };
    const int maxThickness = std::max(2, static_cast<int>(std::lround(kUnderscoreThickness * height)));
    // Per column: the top row of a thin bar below the baseline with no ink
    // above it, or -1.
    std::vector<int> barTop(static_cast<std::size_t>(band.width()), -1);
    std::vector<int> barBottom(barTop.size(), -1);
    for (int x = band.left(); x <= band.right(); ++x) {
        bool above = false;
        for (int y = band.top(); y <= baseline && !above; ++y) above = isInk(x, y);
        if (above) continue;
        int top = -1, bottom = -1;
        for (int y = baseline + 1; y <= band.bottom(); ++y) {
            if (!isInk(x, y)) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        if (top >= 0 && bottom - top + 1 <= maxThickness) {
            barTop[static_cast<std::size_t>(x - band.left())] = top;
            barBottom[static_cast<std::size_t>(x - band.left())] = bottom;
        }
    }
    const double minWidth = std::max(3.0, kUnderscoreMinWidth * height);
    const double maxWidth = kUnderscoreMaxWidth * height;
    for (int x = band.left(); x <= band.right();) {
        const int top = barTop[static_cast<std::size_t>(x - band.left())];
        if (top < 0) {
            ++x;
            continue;
        }
        // A run of bar columns whose tops stay within a pixel: flat.
        int end = x, lowest = top, highest = top,
            bottom = barBottom[static_cast<std::size_t>(x - band.left())];
        while (end + 1 <= band.right()) {
            const int next = barTop[static_cast<std::size_t>(end + 1 - band.left())];
            if (next < 0 || std::max(highest, next) - std::min(lowest, next) > 1) break;
            lowest = std::min(lowest, next);
            highest = std::max(highest, next);
            ++end;
            bottom = std::max(bottom, barBottom[static_cast<std::size_t>(end - band.left())]);
        }
        const QRect bar(QPoint(x, lowest), QPoint(end, bottom));
        x = end + 1;
        if (bar.width() < minWidth || bar.width() > maxWidth) continue;
        const QRect near = bar.adjusted(-bar.width() / 2, 0, bar.width() / 2, 0);
        const bool read = std::any_of(glyphs.begin(), glyphs.end(), [&](const PlacedGlyph& g) {
            return g.text.contains(QLatin1Char('_')) && g.box.left() <= near.right() &&
                   near.left() <= g.box.right();
        });
        if (read) continue;
        const double middle = centreX(bar);
        std::size_t at = 0;
        while (at < glyphs.size() && centreX(glyphs[at].box) < middle) ++at;
        if (at > 0 && glyphs[at - 1].box.right() >= bar.left() && glyphs[at - 1].box.left() < bar.left())
            glyphs[at - 1].box.setRight(bar.left() - 1);
        if (at < glyphs.size() && glyphs[at].box.left() <= bar.right() &&
            glyphs[at].box.right() > bar.right())
            glyphs[at].box.setLeft(bar.right() + 1);
        const std::size_t word = at > 0 ? glyphs[at - 1].word : glyphs[at].word;
        glyphs.insert(
            glyphs.begin() + static_cast<std::ptrdiff_t>(at),
            PlacedGlyph{QStringLiteral("_"), QRect(bar.left(), lineBox.top(), bar.width(), 1), word});
        lineBox = lineBox.united(bar);
    }
}

// The engine's word boxes take in whatever ink touches a word: a text
// cursor drawn beside a glyph, a box the engine placed wrongly. Such a box
// stands far taller than the line's other glyphs; the line's height is
// taken from the others, so boxes over its text stay on its own row.
void fitHeightToGlyphs(QRect& lineBox, const std::vector<PlacedGlyph>& glyphs) {
    std::vector<int> heights;
    for (const PlacedGlyph& g : glyphs) heights.push_back(g.box.height());
    if (heights.size() < 4) return;
    std::sort(heights.begin(), heights.end());
    const int tall = heights[heights.size() * 3 / 4];
    int top = lineBox.bottom() + 1, bottom = lineBox.top() - 1;
    for (const PlacedGlyph& g : glyphs) {
        if (g.box.height() * 10 > tall * 14) continue;
        top = std::min(top, g.box.top());
        bottom = std::max(bottom, g.box.bottom());
    }
    if (top > bottom) return;
    lineBox.setTop(std::max(lineBox.top(), top));
    lineBox.setBottom(std::min(lineBox.bottom(), bottom));
}

int medianBaseline(const std::vector<const OcrWord*>& words) {
    std::vector<int> baselines;
    for (const OcrWord* w : words)
        if (w->baseline >= 0) baselines.push_back(w->baseline);
    return baselines.empty() ? -1 : median(baselines);
}

AssembledLine buildLine(const std::vector<const OcrWord*>& words, const QImage& gray) {
    AssembledLine line;
    for (const OcrWord* w : words) line.box = line.box.united(w->box);
    std::vector<PlacedGlyph> glyphs;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const OcrGlyph& glyph : words[i]->glyphs) {
            // The engine sometimes gives a glyph no usable box: fall back to its word.
            const QRect source = glyph.box.isValid() && glyph.box.width() > 0 ? glyph.box : words[i]->box;
            glyphs.push_back({glyph.text, source, i});
        }
    }
    fitHeightToGlyphs(line.box, glyphs);
    mergeStrokesReadTwice(glyphs, line.box, gray);
    restoreUnderscores(glyphs, line.box, medianBaseline(words), gray);
    // Judged before overlaps are trimmed: trimmed boxes of a small
    // proportional font can look evenly spaced.
    const bool monospaced = isMonospaced(glyphs);
    const std::vector<MonospacedRun> runs =
        monospaced ? std::vector<MonospacedRun>{} : monospacedRuns(glyphs, line.box.height());
    trimOverlaps(glyphs);
    const int top = line.box.top();
    const int height = line.box.height();
    const SpaceDecision spaces = decideSpaces(glyphs, line.box, gray, monospaced, runs);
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
        OcrWord cleaned{w.box, {}, w.baseline};
        for (const OcrGlyph& g : w.glyphs) {
            const QString text = g.text.trimmed();
            if (!text.isEmpty()) cleaned.glyphs.push_back({text, g.box});
        }
        if (!cleaned.glyphs.empty() && w.box.isValid()) words.push_back(std::move(cleaned));
    }
    std::vector<AssembledLine> lines;
    if (words.empty()) return lines;
    const double maxGap = kColumnGapInLineHeights * std::max(1, medianHeight(words));
    // The engine's word boxes can leave out the first glyphs of a word: a
    // column gap is blank in the pixels too.
    const auto inkRunsOn = [&](const QRect& before, const QRect& after) {
        const QRect between(QPoint(before.right() + 1, std::max(before.top(), after.top())),
                            QPoint(after.left() - 1, std::min(before.bottom(), after.bottom())));
        if (between.width() < 1 || between.height() < 1) return false;
        const InkColumns ink(gray, between, before.united(after));
        return ink.isValid() && ink.widestGap(between.left(), between.right()) <= maxGap;
    };
    std::vector<const OcrWord*> current;
    for (const OcrWord& word : words) {
        if (!current.empty()) {
            const QRect& previous = current.back()->box;
            const int gap = word.box.left() - (previous.right() + 1);
            if ((gap > maxGap && !inkRunsOn(previous, word.box)) || word.box.left() < previous.left()) {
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
    const auto [background, contrast] = backgroundAndContrast(gray, sampled);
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

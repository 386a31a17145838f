#pragma once

#include "Platform/TextRecognition/RecognizedTextLine.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace veltrana {

// What the engine reports, in pixels of the image (top-left origin).
struct OcrGlyph {
    QString text;
    QRect box;
};
struct OcrWord {
    QRect box;
    std::vector<OcrGlyph> glyphs;
    // The row the word's glyphs stand on (-1: unknown).
    int baseline = -1;
};

struct AssembledLine {
    QString text;
    std::vector<std::optional<QRect>> positionBoxes;  // per UTF-16 position, pixels, top-left
    QRect box;
    // The narrowest blank gap, in pixels, that counts as a space on this line.
    int spaceGap = 0;
};

// Where the ink lies in a band of rows of a grey image: a pixel is ink when
// it stands out from the band's background (its most common grey), whichever
// the polarity, so light text on a dark or coloured ground counts too.
class InkColumns {
public:
    InkColumns() = default;
    // sample: where the background is read (default: the band).
    InkColumns(const QImage& gray, const QRect& band, const QRect& sample = {});

    bool isValid() const { return !ink_.empty(); }
    int left() const { return band_.left(); }
    int right() const { return band_.right(); }
    // How much of column x is ink, 0 (blank) ... 1 (solid).
    double inkAt(int x) const;
    bool hasInk(int x) const;
    // The widest blank gap within [from, to], in pixels, partly inked
    // columns counting in part (0 when none or outside the band).
    double widestGap(int from, int to) const;
    // The ink run around [from, to] grown outwards through gaps narrower
    // than maxGap: the extent of the visual token; [from, to] itself when
    // it holds no ink.
    std::pair<int, int> token(int from, int to, int maxGap) const;

private:
    QRect band_;
    std::vector<float> ink_;
};

// Han, kana, Hangul, CJK punctuation and full-width forms: scripts written
// without spaces between words.
bool isCjkCharacter(char32_t c);

// Builds our lines from the words of one engine line, in engine order. The
// engine's lines can join unrelated text far apart (a label and a value in
// another column), so a horizontal gap wider than 1.5 line heights (and
// blank in the image, when one is given), or a word that steps back to the
// left, starts a new line.
//
// Spaces come from the pixels, not from the engine's word split: with the
// image (8-bit grey, same pixel space as the boxes), two neighbouring glyphs
// are parted by a space exactly when the blank gap between their ink is wide
// for that line, judged against the line's own glyph gaps and pitch (in a
// monospaced line, against its fixed pitch). So a split the engine made
// inside a token is joined, and a narrow space it dropped is put back.
// Without an image the engine's split stands. Never a space between two CJK
// characters. Every glyph's box spans the line's full height, so the box of a
// character range covers the text as read, not only its ink.
//
// The engine's glyph boxes are first checked against the pixels: a box that
// reaches past the middle of its neighbour is cut back to it, an upright
// stroke the engine read twice in one cell of monospaced text is one glyph
// (italic and proportional strokes stay letters of their own), and an
// underscore the engine dropped (often in monospaced text, its box then
// merged into a neighbour's) is put back where a flat bar of ink lies just
// below the baseline with no ink above it.
std::vector<AssembledLine> assembleLines(const std::vector<OcrWord>& words, const QImage& gray = {});

// The line in the recogniser's space: normalized to imageSize, bottom-left
// origin; glyph boxes are padded by `padding` pixels on every side.
RecognizedTextLine toRecognizedLine(const AssembledLine& line, QSize imageSize, int padding);

}  // namespace veltrana

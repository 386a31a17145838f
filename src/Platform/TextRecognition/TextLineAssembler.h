#pragma once

#include "Platform/TextRecognition/RecognizedTextLine.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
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
};

struct AssembledLine {
    QString text;
    std::vector<std::optional<QRect>> positionBoxes;  // per UTF-16 position, pixels, top-left
    QRect box;
};

// Han, kana, Hangul, CJK punctuation and full-width forms: scripts written
// without spaces between words.
bool isCjkCharacter(char32_t c);

// Builds our lines from the words of one engine line, in engine order. The
// engine's lines can join unrelated text far apart (a label and a value in
// another column), so a horizontal gap wider than 1.5 line heights, or a word
// that steps back to the left, starts a new line. Words are joined by one
// space, except between two CJK characters, where the engine's spaces are
// not part of the text. Every glyph's box spans the line's full height, so
// the box of a character range covers the text as read, not only its ink.
std::vector<AssembledLine> assembleLines(const std::vector<OcrWord>& words);

// The line in the recogniser's space: normalized to imageSize, bottom-left
// origin; glyph boxes are padded by `padding` pixels on every side.
RecognizedTextLine toRecognizedLine(const AssembledLine& line, QSize imageSize, int padding);

}  // namespace veltrana

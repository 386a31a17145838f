#pragma once

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace veltrana {

// A box normalized to the image (0...1 on both axes) with the origin at the
// bottom-left corner, y growing upwards: the recogniser's coordinate space.
struct TextBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    TextBox united(const TextBox& other) const;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// One transcription of a line: its text and, for every UTF-16 position of
// that text, the box of the glyph it came from (none for the spaces put in
// between words).
class TextCandidate {
public:
    TextCandidate(QString text, std::vector<std::optional<TextBox>> positionBoxes);

    const QString& text() const { return text_; }

    // The union of the glyph boxes of [start, end); none when the range is
    // empty, lies outside the text or holds no glyph.
    std::optional<TextBox> boundingBox(qsizetype start, qsizetype end) const;

private:
    QString text_;
    std::vector<std::optional<TextBox>> positionBoxes_;
};

// One recognised line of text, its box and its candidates, best first.
struct RecognizedTextLine {
    TextBox boundingBox;
    std::vector<TextCandidate> candidates;
    // The narrowest blank gap between glyphs that reads as a space on this
    // line, as a share of the image's width (0: unknown).
    double spaceGap = 0;

    const TextCandidate* bestCandidate() const { return candidates.empty() ? nullptr : &candidates.front(); }
};

}  // namespace veltrana

/*
 * Merges per-glyph boxes into one box for a text range, relying on one box slot per UTF-16 unit.
 */
#include "Platform/TextRecognition/RecognizedTextLine.h"

#include <algorithm>

namespace veltrana {

TextBox TextBox::united(const TextBox& other) const {
    // An empty box still has a position, so including it would stretch the union towards that
    // corner.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    const double right = std::max(x + width, other.x + other.width);
    const double top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

TextCandidate::TextCandidate(QString text, std::vector<std::optional<TextBox>> positionBoxes)
    : text_(std::move(text)), positionBoxes_(std::move(positionBoxes)) {
    // Pads with nullopt or drops the surplus, so boundingBox can index every position below
    // text_.size().
    positionBoxes_.resize(static_cast<std::size_t>(text_.size()));
}

std::optional<TextBox> TextCandidate::boundingBox(qsizetype start, qsizetype end) const {
    if (start < 0 || end > text_.size() || start >= end) return std::nullopt;
    std::optional<TextBox> box;
    for (qsizetype i = start; i < end; ++i) {
        const auto& glyph = positionBoxes_[static_cast<std::size_t>(i)];
        if (!glyph) continue;
        // The first glyph seeds the box; x spans 0.1 to 0.3 and 0.5 to 0.6 give 0.1 to 0.6.
        box = box ? box->united(*glyph) : *glyph;
    }
    return box;
}

}  // namespace veltrana

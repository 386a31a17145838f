#pragma once

#include "RenderEngine/AnnotationMetrics.h"

#include <QSizeF>

namespace veltrana {

// Layout lengths of one text note, in surface pixels. Only `fontSize` follows
// the note's font scale; every other length depends on the surface alone.
class TextNoteLayoutMetrics {
public:
    // `fontScale` is the note's own scale, clamped to 0.75...1.5 (NaN → 0.75).
    explicit TextNoteLayoutMetrics(const AnnotationMetrics& metrics, double fontScale = 1.0);
    // The metrics of a surface drawn at its own native size.
    explicit TextNoteLayoutMetrics(QSizeF canvasSize, double fontScale = 1.0);

    // Font size of the note text.
    double fontSize() const { return fontSize_; }
    // Space between the text block (with its dot) and the left and right edges of the box.
    double horizontalPadding() const { return horizontalPadding_; }
    // Space between the text block and the top and bottom edges of the box.
    double verticalPadding() const { return verticalPadding_; }
    // Diameter of the coloured dot.
    double dotDiameter() const { return dotDiameter_; }
    // Advance of the text past the start of the dot.
    double dotAdvance() const { return dotAdvance_; }
    // Largest corner radius of the box.
    double maxCornerRadius() const { return maxCornerRadius_; }
    // Line width of the box border.
    double borderWidth() const { return borderWidth_; }
    // Width at which the text wraps.
    double maxTextWidth() const { return maxTextWidth_; }
    // Least distance of the box from the surface edges.
    double edgeInset() const { return edgeInset_; }

    friend bool operator==(const TextNoteLayoutMetrics& a, const TextNoteLayoutMetrics& b) {
        return a.fontSize_ == b.fontSize_ && a.horizontalPadding_ == b.horizontalPadding_ &&
               a.verticalPadding_ == b.verticalPadding_ && a.dotDiameter_ == b.dotDiameter_ &&
               a.dotAdvance_ == b.dotAdvance_ && a.maxCornerRadius_ == b.maxCornerRadius_ &&
               a.borderWidth_ == b.borderWidth_ && a.maxTextWidth_ == b.maxTextWidth_ &&
               a.edgeInset_ == b.edgeInset_;
    }

private:
    double fontSize_;
    double horizontalPadding_;
    double verticalPadding_;
    double dotDiameter_;
    double dotAdvance_;
    double maxCornerRadius_;
    double borderWidth_;
    double maxTextWidth_;
    double edgeInset_;
};

}  // namespace veltrana

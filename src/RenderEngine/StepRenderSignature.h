#pragma once

#include "Models/ArrowAnnotation.h"
#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "Models/StepAnnotationConfig.h"
#include "Models/TextNoteAnnotation.h"
#include "Models/TutorialStep.h"
#include "RenderEngine/RedactionRenderKey.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltrana {

// Everything an annotated image of a step is drawn from: which screenshot (by
// file name and pixel size), the badge number, the click point, the element
// rectangle, the highlight settings, the redactions as render keys, the arrows
// and, for surfaces that draw them, the notes. Two equal signatures computed
// for the same stored screenshot mean that an image rendered for one is valid
// for the other. The step's identifier, time, texts and the rest of its click
// context do not reach the image and are left out.
//
// Nothing is normalized, rounded or sorted: reordering redactions, arrows or
// notes changes the signature even when the picture would look the same.
class StepRenderSignature {
public:
    // includeNotes: true for full renders, thumbnails and exports, which draw
    // the notes; false for the interactive canvas, which shows them as overlays.
    StepRenderSignature(const TutorialStep& step, bool includeNotes);

    const QString& imageFileName() const { return imageFileName_; }
    std::int64_t imagePixelWidth() const { return imagePixelWidth_; }
    std::int64_t imagePixelHeight() const { return imagePixelHeight_; }
    std::int64_t index() const { return index_; }
    const std::optional<NormalizedPoint>& clickPoint() const { return clickPoint_; }
    const std::optional<NormalizedRect>& elementRect() const { return elementRect_; }
    const StepAnnotationConfig& annotation() const { return annotation_; }
    const std::vector<RedactionRenderKey>& redactions() const { return redactions_; }
    const std::vector<ArrowAnnotation>& arrows() const { return arrows_; }
    // Absent for a signature made without notes (never equal to an empty list).
    const std::optional<std::vector<TextNoteAnnotation>>& notes() const { return notes_; }

    // Field by field in declaration order, stopping at the first difference.
    friend bool operator==(const StepRenderSignature& a, const StepRenderSignature& b);

private:
    QString imageFileName_;
    std::int64_t imagePixelWidth_;
    std::int64_t imagePixelHeight_;
    std::int64_t index_;
    std::optional<NormalizedPoint> clickPoint_;
    std::optional<NormalizedRect> elementRect_;
    StepAnnotationConfig annotation_;
    std::vector<RedactionRenderKey> redactions_;
    std::vector<ArrowAnnotation> arrows_;
    std::optional<std::vector<TextNoteAnnotation>> notes_;
};

}  // namespace veltrana

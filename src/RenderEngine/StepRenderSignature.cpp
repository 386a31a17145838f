/*
 * Copies the drawing inputs of a step into value members and compares two such copies field by
 * field, so a later edit to the step shows only in a signature built after it.
 */
#include "RenderEngine/StepRenderSignature.h"

namespace veltrana {

// A step field that starts to affect the picture has to be copied here and compared in operator==
// as well; otherwise an image drawn before a change to it would still count as valid.
StepRenderSignature::StepRenderSignature(const TutorialStep& step, bool includeNotes)
    : imageFileName_(step.imageFileName),
      imagePixelWidth_(step.imagePixelWidth),
      imagePixelHeight_(step.imagePixelHeight),
      index_(step.index),
      clickPoint_(step.clickPoint),
      elementRect_(step.clickContext.elementRect),
      annotation_(step.annotation),
      redactions_(RedactionRenderKey::makeKeys(step.redactions)),
      arrows_(step.arrows) {
    if (includeNotes) notes_ = step.notes;
}

bool operator==(const StepRenderSignature& a, const StepRenderSignature& b) {
    // std::optional and std::vector compare presence and length first, then
    // element by element with the records' own equality.
    return a.imageFileName_ == b.imageFileName_ && a.imagePixelWidth_ == b.imagePixelWidth_ &&
           a.imagePixelHeight_ == b.imagePixelHeight_ && a.index_ == b.index_ &&
           a.clickPoint_ == b.clickPoint_ && a.elementRect_ == b.elementRect_ &&
           a.annotation_ == b.annotation_ && a.redactions_ == b.redactions_ && a.arrows_ == b.arrows_ &&
           a.notes_ == b.notes_;
}

}  // namespace veltrana

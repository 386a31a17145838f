#include "App/StepTransforms.h"

#include "PrivacyEngine/BatchRedaction.h"

#include <algorithm>
#include <cmath>

namespace veltrana {

void appendTextNote(TutorialStep& step, const TextNoteAnnotation& note) {
    step.notes.push_back(note);
}

void removeTextNote(TutorialStep& step, const QUuid& noteID) {
    std::erase_if(step.notes, [&](const TextNoteAnnotation& note) { return note.id == noteID; });
}

void moveTextNote(TutorialStep& step, const QUuid& noteID, NormalizedPoint position) {
    auto it = std::ranges::find(step.notes, noteID, &TextNoteAnnotation::id);
    if (it != step.notes.end()) it->position = position;
}

void updateTextNote(TutorialStep& step, const QUuid& noteID, std::optional<QString> text,
                    std::optional<TextNoteStyle> style, std::optional<double> fontScale) {
    auto it = std::ranges::find(step.notes, noteID, &TextNoteAnnotation::id);
    if (it == step.notes.end()) return;
    if (text) it->text = std::move(*text);
    if (style) it->style = *style;
    if (fontScale) it->fontScale = *fontScale;
}

void appendRedaction(TutorialStep& step, const RedactionRegion& region) {
    step.redactions.push_back(region);
}

void setRedactionRect(TutorialStep& step, const QUuid& regionID, const NormalizedRect& rect) {
    auto it = std::ranges::find(step.redactions, regionID, &RedactionRegion::id);
    if (it != step.redactions.end()) it->rect = rect;
}

void removeRedaction(TutorialStep& step, const QUuid& regionID) {
    std::erase_if(step.redactions, [&](const RedactionRegion& region) { return region.id == regionID; });
}

void appendArrow(TutorialStep& step, NormalizedPoint start, NormalizedPoint end) {
    step.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), start, end});
}

namespace {

bool finite(const NormalizedPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool finite(const NormalizedRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
template <typename T>
bool finite(const std::optional<T>& value) {
    return !value || finite(*value);
}

}  // namespace

bool hasOnlyFiniteValues(const TutorialStep& step) {
    const auto& a = step.annotation;
    if (!finite(step.clickPoint) || !finite(step.clickContext.elementRect) ||
        !finite(step.clickContext.secureFieldRect) || !finite(a.detectedElementRect) ||
        !std::isfinite(a.ringRadiusRatio) || !std::isfinite(a.zoomScale))
        return false;
    for (const auto& r : step.redactions)
        if (!finite(r.rect)) return false;
    for (const auto& arrow : step.arrows)
        if (!finite(arrow.start) || !finite(arrow.end)) return false;
    for (const auto& note : step.notes)
        if (!finite(note.position) || !std::isfinite(note.fontScale)) return false;
    return true;
}

}  // namespace veltrana

namespace veltrana {

int replaceDetectedRedactions(TutorialStep& step, const std::vector<RedactionRegion>& regions) {
    std::erase_if(step.redactions, [](const RedactionRegion& region) {
        return region.category != RedactionCategory::manual &&
               region.category != RedactionCategory::passwordField;
    });
    return BatchRedactionEngine::mergeRegions(regions, step.redactions);
}

}  // namespace veltrana

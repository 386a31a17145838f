// Edits of one step: the lookup by id, the generic update, the fixed edits,
// canvas annotations, canvas keys and zoom, the highlight point and contour.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"
#include "App/StepTransforms.h"
#include "Models/Localization.h"
#include "PrivacyEngine/TextScanner.h"
#include "RenderEngine/SmartButtonContourDetector.h"

#include <QFuture>

#include <algorithm>
#include <cmath>

namespace veltrana {

namespace {

// A nudge opens a new undo step when the last handled one is this far back.
constexpr double kNudgeCoalescingSeconds = 0.8;
// Canvas positions here are fractions of the image, 0 to 1. These two limits apply to notes moved
// by nudging; duplicateTextNote has its own far limit of 0.92.
constexpr double kNudgedNoteMin = 0.04;
constexpr double kNudgedNoteMax = 0.96;
// From 1.0, two steps out reach the lower limit of 0.5 and twelve steps in reach the upper limit
// of 4.0.
constexpr double kZoomStep = 0.25;
constexpr double kZoomMin = 0.5;
constexpr double kZoomMax = 4.0;
constexpr double kSmallestBoxSide = 0.0001;
constexpr double kShortestArrow = 0.025;
constexpr double kContourSideMin = 0.015;
// Because a side is at most 0.96, 1.0 - side is at least 0.04, so clampContourAxis can always find
// an origin inside the image.
constexpr double kContourSideMax = 0.96;

bool finite(NormalizedPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// One axis of a contour box: side within the contour limits (NaN: the
// smallest), origin inside the image, side cut at the far edge.
std::pair<double, double> clampContourAxis(double origin, double side) {
    // NaN needs its own case because std::clamp compares false on it and would hand it back
    // unchanged. An infinite side does get clamped, to 0.96 or 0.015.
    side = std::isnan(side) ? kContourSideMin : std::clamp(side, kContourSideMin, kContourSideMax);
    origin = std::isfinite(origin) ? origin : 0.0;
    // A box that sticks out is moved back before it is cut: origin 0.95 with side 0.2 becomes
    // origin 0.8, and the side stays 0.2.
    origin = std::clamp(std::min(std::max(origin, 0.0), 1.0 - side), 0.0, 1.0);
    return {origin, std::min(side, 1.0 - origin)};
}

}  // namespace

// An index holds only until the step list changes, so the asynchronous callbacks below keep the
// step's id and look it up again when their answer arrives. An empty result means the step is
// gone.
std::optional<std::size_t> AppState::stepIndex(const QUuid& stepID) const {
    const auto& steps = document_.steps;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].id == stepID) return i;
    return std::nullopt;
}

// Common path for the undoable step edits below: change a copy, check it, settle undo and redo,
// store the step, tell the render cache, schedule the save. An unknown id ends it without any
// change. The transform runs before the function returns, so callers may capture their locals by
// reference.
void AppState::updateStep(QUuid stepID, bool recordUndo, bool isLiveEdit, const StepTransform& transform) {
    const auto index = stepIndex(stepID);
    if (!index) return;
    // The change is made on a copy first: a result holding NaN or infinity
    // would make every later save fail, so it is refused whole.
    TutorialStep changed = document_.steps[*index];
    transform(changed);
    if (!hasOnlyFiniteValues(changed)) return;
    // This comes after the finite check, so a refused edit leaves undo and redo alone, and before
    // modifyDocument, so the snapshot is taken while the old step is still in place. An edit that
    // records no undo still drops the redo entries.
    if (recordUndo)
        pushUndoSnapshot();
    else
        forgetRedo();
    modifyDocument([&](TutorialDocument& document) {
        // The whole step is replaced, so iterators into its notes or redactions taken before the
        // call must not be used afterwards.
        document.steps[*index] = std::move(changed);
        document.updatedAt = documentTimestampNow();
    });
    renderCache_->stepDidChange(document_.steps[*index], isLiveEdit);
    schedulePersist();
}

void AppState::deleteTextNote(QUuid noteID) {
    deleteAnnotation(noteID, AnnotationSelection::textNote,
                     [noteID](TutorialStep& step) { removeTextNote(step, noteID); });
}

// Drops the selection only if it points at the object being deleted, then applies the transform to
// the selected step as one undoable edit. The id is passed by value, which matters because callers
// pass the content of the very selection field that is reset here.
void AppState::deleteAnnotation(QUuid objectID, AnnotationSelection selection,
                                const StepTransform& transform) {
    switch (selection) {
        case AnnotationSelection::textNote:
            if (selectedTextNoteID_ == objectID) setSelectedTextNoteID(std::nullopt);
            break;
        case AnnotationSelection::redaction:
            if (selectedRedactionID_ == objectID) setSelectedRedactionID(std::nullopt);
            break;
    }
    if (!selectedStepID_) return;
    updateStep(*selectedStepID_, true, false, transform);
}

// ---- Fixed edits ------------------------------------------------------------

void AppState::resetStepAnnotation(QUuid stepID, bool recordUndo, bool isLiveEdit) {
    // Redactions, texts, the click point and the click context survive a reset; only the
    // annotation settings, arrows and notes are replaced or emptied.
    updateStep(stepID, recordUndo, isLiveEdit, [](TutorialStep& step) {
        step.annotation = StepAnnotationConfig{};
        step.arrows.clear();
        step.notes.clear();
    });
}

// Both rectangles have to go. nudgeCanvasSelection falls back to clickContext.elementRect when
// detectedElementRect is empty, so clearing just one would leave a contour to work with.
void AppState::clearStepContour(QUuid stepID, bool recordUndo, bool isLiveEdit) {
    updateStep(stepID, recordUndo, isLiveEdit, [](TutorialStep& step) {
        step.annotation.detectedElementRect.reset();
        step.clickContext.elementRect.reset();
    });
}

// Only the flag changes. Shape and contour rectangle stay stored, so a later setHighlightShape
// brings the highlight back with them.
void AppState::hideStepHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit) {
    updateStep(stepID, recordUndo, isLiveEdit,
               [](TutorialStep& step) { step.annotation.showHighlightRing = false; });
}

void AppState::setStepTitle(QUuid stepID, bool recordUndo, bool isLiveEdit, const QString& text) {
    updateStep(stepID, recordUndo, isLiveEdit, [&](TutorialStep& step) { step.title = text; });
}

void AppState::setStepDetail(QUuid stepID, bool recordUndo, bool isLiveEdit, const QString& text) {
    updateStep(stepID, recordUndo, isLiveEdit, [&](TutorialStep& step) { step.detail = text; });
}

void AppState::setShowStepBadge(QUuid stepID, bool recordUndo, bool isLiveEdit, bool show) {
    updateStep(stepID, recordUndo, isLiveEdit,
               [&](TutorialStep& step) { step.annotation.showStepBadge = show; });
}

void AppState::setShowZoomCallout(QUuid stepID, bool recordUndo, bool isLiveEdit, bool show) {
    updateStep(stepID, recordUndo, isLiveEdit,
               [&](TutorialStep& step) { step.annotation.showZoomCallout = show; });
}

void AppState::setRingRadiusRatio(QUuid stepID, bool recordUndo, bool isLiveEdit, double ratio) {
    updateStep(stepID, recordUndo, isLiveEdit,
               [&](TutorialStep& step) { step.annotation.ringRadiusRatio = ratio; });
}

void AppState::setZoomScale(QUuid stepID, bool recordUndo, bool isLiveEdit, double scale) {
    updateStep(stepID, recordUndo, isLiveEdit,
               [&](TutorialStep& step) { step.annotation.zoomScale = scale; });
}

void AppState::setHighlightShape(QUuid stepID, bool recordUndo, bool isLiveEdit, HighlightShape shape) {
    updateStep(stepID, recordUndo, isLiveEdit, [&](TutorialStep& step) {
        // Choosing a shape also turns the highlight on, so it becomes visible again after
        // hideStepHighlight.
        step.annotation.showHighlightRing = true;
        step.annotation.highlightShape = shape;
    });
}

void AppState::useCircleHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit) {
    setHighlightShape(stepID, recordUndo, isLiveEdit, HighlightShape::circle);
}

// Switches the shape only and starts no detection; the step keeps whatever contour rectangle it
// already has.
void AppState::useSmartContourHighlight(QUuid stepID, bool recordUndo, bool isLiveEdit) {
    setHighlightShape(stepID, recordUndo, isLiveEdit, HighlightShape::smartContour);
}

void AppState::resetSelectedStepAnnotation() {
    if (selectedStepID_) resetStepAnnotation(*selectedStepID_, true, false);
    setStatusBanner(localizedString(StringTable::App, "已重置当前步骤的红圈参数与额外标注"));
}

// ---- Canvas annotations -----------------------------------------------------

void AppState::addManualRedaction(double x, double y, double width, double height) {
    // Written as a negated comparison so that a NaN side is rejected too. An infinite side passes
    // here and is stopped by the finite check below.
    if (!(width > kSmallestBoxSide) || !(height > kSmallestBoxSide)) return;
    const NormalizedRect rect{x, y, width, height};
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height)) return;
    const auto index = selectedStepIndex();
    if (!index) return;
    // A copy, because updateStep replaces the stored step while the image lookup and the callback
    // setup further down still need this one.
    const TutorialStep step = document_.steps[*index];

    RedactionRegion region;
    region.id = QUuid::createUuid();
    region.rect = rect;
    region.category = RedactionCategory::manual;
    region.style = RedactionStyle::pixelate;
    region.isEnabled = true;
    // The region is added and selected at once; the text under it is filled in later, if
    // recognition finds any. Without a raw image the region simply stays without a keyword.
    updateStep(step.id, true, false, [&](TutorialStep& s) { appendRedaction(s, region); });
    setSelectedTextNoteID(std::nullopt);
    setSelectedRedactionID(region.id);

    const std::optional<QImage> image = renderCache_->rawImage(step);
    if (!image) return;
    const OpenDocumentMark mark = openDocumentMark();
    guarded(textScanner_->recognizeText(*image, rect))
        .then(this, [this, mark, stepID = step.id, regionID = region.id](std::optional<QString> text) {
            if (!text || !isStillOpen(mark)) return;
            const auto at = stepIndex(stepID);
            if (!at) return;
            const auto& regions = document_.steps[*at].redactions;
            // The region may have been deleted or undone while recognition was running, in which
            // case the text is dropped.
            if (std::ranges::find(regions, regionID, &RedactionRegion::id) == regions.end()) return;
            // Written past updateStep so that the late keyword makes no undo entry of its own and
            // does not drop redo. The find inside needs no end check because the region was found
            // just above.
            modifyDocument([&](TutorialDocument& document) {
                auto& list = document.steps[*at].redactions;
                std::ranges::find(list, regionID, &RedactionRegion::id)->matchedKeyword = *text;
            });
            schedulePersist();
        });
}

void AppState::deleteRedaction(QUuid redactionID) {
    deleteAnnotation(redactionID, AnnotationSelection::redaction,
                     [redactionID](TutorialStep& step) { removeRedaction(step, redactionID); });
}

void AppState::addArrow(double startX, double startY, double endX, double endY) {
    const NormalizedPoint start{startX, startY};
    const NormalizedPoint end{endX, endY};
    if (!finite(start) || !finite(end)) return;
    // The length is measured in image fractions on both axes. A drag of 0.02 by 0.01 is about
    // 0.022 long and is ignored; 0.02 by 0.02 is about 0.028 and becomes an arrow.
    if (!(std::hypot(endX - startX, endY - startY) >= kShortestArrow)) return;
    setSelectedTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    if (!selectedStepID_) return;
    updateStep(*selectedStepID_, true, false, [&](TutorialStep& step) { appendArrow(step, start, end); });
}

void AppState::duplicateTextNote(QUuid noteID) {
    const auto index = selectedStepIndex();
    if (!index) return;
    const auto& notes = document_.steps[*index].notes;
    const auto it = std::ranges::find(notes, noteID, &TextNoteAnnotation::id);
    if (it == notes.end()) return;
    TextNoteAnnotation copy = *it;
    // Lookup, selection and deletion all go by id, so the copy needs one of its own.
    copy.id = QUuid::createUuid();
    // The copy is shifted so that it does not cover its source. A note at (0.90, 0.50) is copied
    // to (0.92, 0.56), because 0.94 is over the limit.
    copy.position = {std::clamp(copy.position.x + 0.04, 0.0, 0.92),
                     std::clamp(copy.position.y + 0.06, 0.0, 0.92)};
    const QUuid stepID = document_.steps[*index].id;
    updateStep(stepID, true, false, [&](TutorialStep& step) { appendTextNote(step, copy); });
    // updateStep can refuse the edit, so the copy is selected only once it is found in the stored
    // step.
    const auto& after = document_.steps[*index].notes;
    if (std::ranges::find(after, copy.id, &TextNoteAnnotation::id) != after.end())
        setSelectedTextNoteID(copy.id);
}

// ---- Canvas keys and zoom ---------------------------------------------------

bool AppState::deleteCanvasSelection() {
    // Removes one thing per call, in the order note, redaction, contour. The result is false when
    // nothing is selected or the step is text only.
    const auto index = selectedStepIndex();
    if (!index || document_.steps[*index].isTextOnly()) return false;
    if (selectedTextNoteID_) {
        // Copied out first, because deleteAnnotation empties selectedTextNoteID_ and the transform
        // still needs the id after that.
        const QUuid noteID = *selectedTextNoteID_;
        setEditingTextNoteID(std::nullopt);
        deleteAnnotation(noteID, AnnotationSelection::textNote,
                         [noteID](TutorialStep& step) { removeTextNote(step, noteID); });
        return true;
    }
    if (selectedRedactionID_) {
        deleteRedaction(*selectedRedactionID_);
        return true;
    }
    if (isContourSelected_) {
        cancelContour();
        return true;
    }
    return false;
}

// An active mode other than select counts as something to cancel even when nothing is selected.
bool AppState::cancelCanvasSelection() {
    if (canvasMode_ != CanvasInteractionMode::select || selectedTextNoteID_ || selectedRedactionID_ ||
        isContourSelected_) {
        clearAnnotationSelection(true);
        return true;
    }
    return false;
}

// Moves the selected note, redaction or contour, in that order of preference. A selected id that
// is no longer in the step falls through to the next kind. False means that nothing was moved, and
// such a press does not extend the undo group.
bool AppState::nudgeCanvasSelection(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    const auto index = selectedStepIndex();
    if (!index) return false;
    const TutorialStep& step = document_.steps[*index];
    if (step.isTextOnly()) return false;
    // The pause is measured from the last handled press, not from the first of the group: presses
    // at 0, 0.5 and 1.0 seconds share one undo entry although they span more than 0.8.
    const double now = clock_->now();
    // A group of quick presses is one undo entry, but never across another
    // entry or an undo made between two presses.
    const bool snapshot = now - lastCanvasNudgeAt > kNudgeCoalescingSeconds || undoHistory_.canRedo() ||
                          undoHistory_.newestUndoSerial() != nudgeGroupSerial_;
    // Must run after updateStep, since only then does the newest serial belong to the entry this
    // press created. Later presses in the group compare against that serial.
    const auto handled = [&] {
        lastCanvasNudgeAt = now;
        if (snapshot) nudgeGroupSerial_ = undoHistory_.newestUndoSerial();
        return true;
    };
    const QUuid stepID = step.id;

    auto nudgedNoteCoordinate = [](double value, double delta) {
        return std::clamp(std::clamp(value + delta, 0.0, 1.0), kNudgedNoteMin, kNudgedNoteMax);
    };

    if (selectedTextNoteID_) {
        const auto note = std::ranges::find(step.notes, *selectedTextNoteID_, &TextNoteAnnotation::id);
        if (note != step.notes.end()) {
            const QUuid noteID = note->id;
            const NormalizedPoint position{nudgedNoteCoordinate(note->position.x, dx),
                                           nudgedNoteCoordinate(note->position.y, dy)};
            updateStep(stepID, snapshot, true, [&](TutorialStep& s) { moveTextNote(s, noteID, position); });
            return handled();
        }
    }
    if (selectedRedactionID_) {
        const auto region = std::ranges::find(step.redactions, *selectedRedactionID_, &RedactionRegion::id);
        if (region != step.redactions.end()) {
            // The box stops at an edge and keeps its size.
            auto axis = [](double origin, double side, double delta) {
                side = std::max(side, 0.0);
                // Origin 0.7 with side 0.25 moved by 0.1 stops at 0.75 and keeps 0.25.
                origin = std::clamp(std::min(std::max(origin + delta, 0.0), 1.0 - side), 0.0, 1.0);
                return std::pair{origin, std::min(side, 1.0 - origin)};
            };
            const auto [x, width] = axis(region->rect.x, region->rect.width, dx);
            const auto [y, height] = axis(region->rect.y, region->rect.height, dy);
            const QUuid regionID = region->id;
            const NormalizedRect rect{x, y, width, height};
            updateStep(stepID, snapshot, true, [&](TutorialStep& s) { setRedactionRect(s, regionID, rect); });
            return handled();
        }
    }
    if (isContourSelected_ && step.annotation.showHighlightRing &&
        step.annotation.highlightShape == HighlightShape::smartContour) {
        // A step without a contour of its own starts from the rectangle in its click context.
        // setContourRect stores the result in detectedElementRect, so the next nudge continues
        // from there.
        const auto current = step.annotation.detectedElementRect ? step.annotation.detectedElementRect
                                                                 : step.clickContext.elementRect;
        if (!current) return false;
        // A contour pushed against the far edge gets narrower.
        auto axis = [](double origin, double side, double delta) {
            // Origin 0.7 with side 0.25 moved by 0.1 goes to 0.8 and the side shrinks to 0.2.
            // setContourRect then enforces the smallest side: origin 0.99 with side 0.01 ends as
            // 0.985 with 0.015.
            origin = std::clamp(origin + delta, 0.0, 1.0);
            return std::pair{origin, std::min(std::max(side, 0.0), 1.0 - origin)};
        };
        const auto [x, width] = axis(current->x, current->width, dx);
        const auto [y, height] = axis(current->y, current->height, dy);
        setContourRect(snapshot, true, NormalizedRect{x, y, width, height});
        return handled();
    }
    return false;
}

void AppState::zoomInCanvas() {
    // A scale that is not finite counts as 1.0, because clamping would let NaN through.
    const double current = std::isfinite(canvasZoomScale_) ? canvasZoomScale_ : 1.0;
    setCanvasZoomScale(std::clamp(current + kZoomStep, kZoomMin, kZoomMax));
}

void AppState::zoomOutCanvas() {
    const double current = std::isfinite(canvasZoomScale_) ? canvasZoomScale_ : 1.0;
    setCanvasZoomScale(std::clamp(current - kZoomStep, kZoomMin, kZoomMax));
}

// ---- Highlight point and contour ---------------------------------------------

void AppState::setHighlightPoint(bool recordUndo, bool allowAsyncDetection, bool isLiveEdit,
                                 NormalizedPoint point) {
    if (!finite(point)) return;
    const auto index = selectedStepIndex();
    if (!index) return;
    const TutorialStep snapshotStep = document_.steps[*index];
    const bool smart = snapshotStep.annotation.highlightShape == HighlightShape::smartContour;

    std::optional<NormalizedRect> detected;
    // The direct detection runs first so that the point and its contour can be stored in one edit.
    // The slower text fallback below is requested only if this finds nothing and the caller allows
    // it.
    if (smart) {
        if (const auto image = renderCache_->rawImage(snapshotStep))
            detected = contourDetector_->detect(*image, point);
    }
    if (selectedStepID_) {
        // An empty result is stored as well: the old contour belonged to the old point and must
        // not remain beside the new one.
        updateStep(*selectedStepID_, recordUndo, isLiveEdit, [&](TutorialStep& step) {
            step.clickPoint = point;
            if (step.annotation.highlightShape == HighlightShape::smartContour)
                step.annotation.detectedElementRect = detected;
        });
    }

    if (detected || !allowAsyncDetection || !smart) return;
    const auto image = renderCache_->rawImage(snapshotStep);
    if (!image) return;
    const OpenDocumentMark mark = openDocumentMark();
    guarded(contourDetector_->detectWithTextFallback(*image, point))
        .then(this, [this, mark, stepID = snapshotStep.id, point](std::optional<NormalizedRect> rect) {
            if (!rect || !isStillOpen(mark)) return;
            const auto at = stepIndex(stepID);
            // An answer fits only the point it was asked for. If the point has been moved or
            // removed since, the comparison fails and the answer is dropped.
            if (!at || document_.steps[*at].clickPoint != point) return;
            // The late contour completes the edit already made above, so it gets no undo entry.
            // Bypassing updateStep means the render cache and the save have to be handled here.
            modifyDocument([&](TutorialDocument& document) {
                document.steps[*at].annotation.detectedElementRect = *rect;
            });
            renderCache_->stepDidChange(document_.steps[*at], false);
            schedulePersist();
        });
}

// Stores the box within its limits and moves the click point to its centre, so x 0.9 with width
// 0.2 gives a box from 0.8 to 1.0 and a point at 0.9. Moving the point also makes detections still
// pending for the old one fail their comparison.
void AppState::setContourRect(bool recordUndo, bool isLiveEdit, NormalizedRect rect) {
    if (!selectedStepID_) return;
    const auto [x, width] = clampContourAxis(rect.x, rect.width);
    const auto [y, height] = clampContourAxis(rect.y, rect.height);
    const NormalizedRect clamped{x, y, width, height};
    const NormalizedPoint centre{std::clamp(x + width / 2, 0.0, 1.0), std::clamp(y + height / 2, 0.0, 1.0)};
    updateStep(*selectedStepID_, recordUndo, isLiveEdit, [&](TutorialStep& step) {
        step.annotation.showHighlightRing = true;
        step.annotation.highlightShape = HighlightShape::smartContour;
        step.annotation.detectedElementRect = clamped;
        step.clickPoint = centre;
    });
}

void AppState::createEditableContour() {
    const auto index = selectedStepIndex();
    if (!index) return;
    const auto& clickPoint = document_.steps[*index].clickPoint;
    // The starting box is 0.16 by 0.065, centred on the click point, or on the image when there is
    // none (0.42 is 0.5 - 0.08). Near the far edge it gets narrower: a click at x 0.95 gives x
    // 0.87 and width 0.13.
    const double x = std::clamp(clickPoint ? clickPoint->x - 0.08 : 0.42, 0.0, 1.0);
    const double y = std::clamp(clickPoint ? clickPoint->y - 0.0325 : 0.4675, 0.0, 1.0);
    setContourRect(true, false, NormalizedRect{x, y, std::min(0.16, 1.0 - x), std::min(0.065, 1.0 - y)});
    // Canvas keys look at notes and redactions before the contour, so both selections must be
    // empty for a nudge or delete to reach the new box.
    setSelectedTextNoteID(std::nullopt);
    setSelectedRedactionID(std::nullopt);
    setIsContourSelected(true);
    setStatusBanner(localizedString(StringTable::App, "已创建可编辑轮廓框，可直接拖动四角或四边调整大小"));
}

// Removes the contour rectangles as an undoable edit, whereas hideHighlight keeps them and only
// switches the highlight off.
void AppState::cancelContour() {
    setIsContourSelected(false);
    if (selectedStepID_) clearStepContour(*selectedStepID_, true, false);
    setStatusBanner(localizedString(StringTable::App, "已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）"));
}

void AppState::hideHighlight() {
    setIsContourSelected(false);
    if (selectedStepID_) hideStepHighlight(*selectedStepID_, true, false);
    setStatusBanner(
        localizedString(StringTable::App, "已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）"));
}

void AppState::detectContourForSelectedStep() {
    const auto index = selectedStepIndex();
    if (!index) return;
    const TutorialStep& step = document_.steps[*index];
    if (!step.clickPoint) return;
    const auto image = renderCache_->rawImage(step);
    if (!image) return;
    const OpenDocumentMark mark = openDocumentMark();
    const QUuid stepID = step.id;
    const NormalizedPoint point = *step.clickPoint;
    // Set only after the early returns, because from here on just the callback resets it. Both
    // ways out of the callback must do so.
    setIsProcessingStep(true);
    guarded(contourDetector_->detectWithTextFallback(*image, point))
        .then(this, [this, mark, stepID, point](std::optional<NormalizedRect> rect) {
            const auto at = stepIndex(stepID);
            // A result for a step that is gone, a document that was replaced or
            // opened again, or a click point that moved meanwhile no longer fits.
            if (!isStillOpen(mark) || !at || document_.steps[*at].clickPoint != point) {
                setIsProcessingStep(false);
                return;
            }
            // The snapshot is taken when the result arrives, not when it is requested. A dropped
            // result therefore leaves no undo entry, and edits made while waiting are not undone
            // along with this one.
            pushUndoSnapshot();
            modifyDocument([&](TutorialDocument& document) {
                auto& annotation = document.steps[*at].annotation;
                annotation.highlightShape = HighlightShape::smartContour;
                annotation.detectedElementRect = rect;
            });
            renderCache_->stepDidChange(document_.steps[*at], false);
            schedulePersist();
            setStatusBanner(
                localizedString(StringTable::App, rect ? "已智能识别并贴合按钮外框"
                                                       : "该点击处未检测到独立按钮边界，已保持红圈标注"));
            setIsProcessingStep(false);
        });
}

}  // namespace veltrana

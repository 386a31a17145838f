#include "App/Runs/ContourFittingRun.h"

#include "Models/Localization.h"
#include "RenderEngine/SmartButtonContourDetector.h"

#include <QFuture>

namespace veltrana {

namespace {

// The fields the run reads and writes: a step whose values differ from its
// candidate copy was edited by the user meanwhile and keeps that edit.
bool sameContourFields(const TutorialStep& live, const TutorialStep& candidate) {
    return live.clickPoint == candidate.clickPoint &&
           live.annotation.highlightShape == candidate.annotation.highlightShape &&
           live.annotation.detectedElementRect == candidate.annotation.detectedElementRect &&
           live.clickContext.elementRect == candidate.clickContext.elementRect;
}

AppState::BatchStepApply fitContour(TutorialStep candidate, std::optional<NormalizedRect> rect) {
    return [candidate = std::move(candidate), rect](TutorialStep& step) {
        // Counted while the step still shows the fitted rectangle.
        const auto recount = [rect](const TutorialStep& live) -> std::int64_t {
            return rect && live.annotation.highlightShape == HighlightShape::smartContour &&
                           live.annotation.detectedElementRect == rect
                       ? 1
                       : 0;
        };
        if (!sameContourFields(step, candidate)) return AppState::BatchStepOutcome{false, {}};
        // The highlight's visibility stays as the user set it.
        const bool changed = step.annotation.highlightShape != HighlightShape::smartContour ||
                             step.annotation.detectedElementRect != rect;
        step.annotation.highlightShape = HighlightShape::smartContour;
        step.annotation.detectedElementRect = rect;
        return AppState::BatchStepOutcome{changed, recount};
    };
}

}  // namespace

AppState::BatchRun ContourFittingRun::make(AppState& state, std::vector<TutorialStep> candidates) {
    AppState::BatchRun run;
    run.steps = std::move(candidates);
    run.progressText = [](std::int64_t position, std::int64_t count) {
        return localizedString(StringTable::App, "正在识别按钮轮廓 %1 / %2 步…",
                               {QString::number(position), QString::number(count)});
    };
    // The detector is shared by value with the pool: it keeps no state.
    run.work = [detector = state.contourDetector()](
                   const TutorialStep& candidate, const QImage& image) -> QFuture<AppState::BatchStepApply> {
        // The frame of the clicked element recorded at capture time is used as it is.
        if (candidate.clickContext.elementRect)
            return QtFuture::makeReadyFuture(fitContour(candidate, candidate.clickContext.elementRect));
        return detector.detectWithTextFallback(image, *candidate.clickPoint)
            .then(QtFuture::Launch::Sync,
                  [candidate](std::optional<NormalizedRect> rect) { return fitContour(candidate, rect); });
    };
    run.finish = [&state](const AppState::BatchRunTotals& totals) {
        state.setStatusBanner(
            localizedCountString(StringTable::App, "全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框",
                                 static_cast<int>(totals.steps),
                                 {QString::number(totals.counted), QString::number(totals.steps)}));
    };
    return run;
}

}  // namespace veltrana

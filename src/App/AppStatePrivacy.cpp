// Privacy edits: the start of the document-wide runs (Runs/DocumentWideRun,
// Runs/DocumentScanRun), the selected-step scan, and the synchronous sync,
// restyle and clean-up of the redaction regions.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/Runs/DocumentScanRun.h"
#include "App/Runs/DocumentWideRun.h"
#include "App/StepRenderCache.h"
#include "App/StepTransforms.h"
#include "Models/Labels.h"
#include "Models/Localization.h"
#include "Models/UnicodeText.h"
#include "PrivacyEngine/TextScanner.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace veltrana {

namespace {

QString number(std::int64_t value) {
    return QString::number(value);
}

// Rethrowing is the only way to learn the type behind an exception_ptr, so the choice of text
// happens in the catch clauses. Only an unavailable engine and an invalid image have texts of
// their own. A failed recognition leaves the switch, any other exception is swallowed by the last
// catch, and both end at the general text below, so nothing thrown by the failure leaves this
// function.
QString recognitionFailureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TextRecognitionError& error) {
        switch (error.kind()) {
            case TextRecognitionError::Kind::engineUnavailable:
                return localizedString(StringTable::App,
                                       "文字识别引擎不可用，请确认已安装中文与英文识别数据");
            case TextRecognitionError::Kind::invalidImage:
                return localizedString(StringTable::App, "这一步的截图无法用于文字识别");
            case TextRecognitionError::Kind::recognitionFailed:
                break;
        }
    } catch (...) {
    }
    return localizedString(StringTable::App, "文字识别失败，请稍后重试");
}

}  // namespace

// ---- The document-wide run -------------------------------------------------------

std::vector<TutorialStep> AppState::screenshotSteps() const {
    // The steps are copied in document order, so the list stays as it was when the document is
    // edited later.
    std::vector<TutorialStep> steps;
    for (const TutorialStep& step : document_.steps)
        if (!step.imageFileName.isEmpty()) steps.push_back(step);
    return steps;
}

// Returns false, with the flag untouched, when a run is already under way or there is no step to
// work on.
bool AppState::startBatchRun(BatchRun run) {
    if (isBatchRedacting_ || run.steps.empty()) return false;
    // Raised here, not when the first step starts: two calls in one turn of
    // the event loop must not both start.
    setIsBatchRedacting(true);
    const auto started = std::make_shared<DocumentWideRun>(runHost(), std::move(run));
    // Stored before start(), so that a run ending inside start() is already the one
    // documentWideRunEnded compares with. The local pointer keeps the object alive until start()
    // returns, even if the member is reset meanwhile.
    documentWideRun_ = started;
    started->start();
    return true;
}

// Compares identity, so a late call from an earlier run cannot drop the run that has taken its
// place.
void AppState::documentWideRunEnded(const DocumentWideRun& run) {
    if (documentWideRun_.get() == &run) documentWideRun_.reset();
}

// ---- Scans and text redaction ------------------------------------------------------

void AppState::scanAllStepsForSensitiveText() {
    // Tested before the run is built; startBatchRun tests again for its other callers.
    if (isBatchRedacting_) return;
    startBatchRun(DocumentScanRun::sensitiveText(*this));
}

void AppState::redactTextInAllSteps(const QString& text, RedactionStyle style) {
    const QString keyword = text.trimmed();
    // Counted after trimming and in graphemes, not UTF-16 units: " a " leaves one and is ignored
    // without a message, "ab" leaves two and goes on.
    if (graphemeCount(keyword) < 2) return;
    if (isBatchRedacting_) return;
    startBatchRun(DocumentScanRun::keyword(*this, keyword, style));
}

// Empty means the step no longer exists; 0 means it exists but no region was added. The
// selected-step scan relies on the difference: it stays silent for the first and reports "nothing
// found" for the second.
std::optional<int> AppState::addDetectedRedactions(QUuid stepID, bool recordUndo, bool isLiveEdit,
                                                   const std::vector<RedactionRegion>& regions) {
    if (!stepIndex(stepID)) return std::nullopt;
    int added = 0;
    updateStep(stepID, recordUndo, isLiveEdit,
               [&](TutorialStep& step) { added = replaceDetectedRedactions(step, regions); });
    return added;
}

void AppState::scanSelectedStepForSensitiveText() {
    const auto index = selectedStepIndex();
    if (!index) return;
    // A copy, as the document may change while the scan runs; the callback takes only the id and
    // looks the step up again.
    const TutorialStep step = document_.steps[*index];
    const std::optional<QImage> image = renderCache_->rawImage(step);
    if (!image) return;
    // Raised only once there is an image to scan, so the early returns above never leave it set.
    setIsProcessingStep(true);
    const OpenDocumentMark mark = openDocumentMark();
    guarded(textScanner_->detectSensitiveRegions(*image))
        .whenFinished(this, [this, mark, stepID = step.id](QFuture<std::vector<RedactionRegion>> found) {
            // Cleared before any of the returns below, so a replaced document, a cancelled scan or
            // a failure cannot leave the flag up.
            setIsProcessingStep(false);
            // Regions and errors alike are dropped when another document has been opened since the
            // scan began.
            if (!isStillOpen(mark)) return;
            std::vector<RedactionRegion> regions;
            try {
                found.waitForFinished();  // rethrows the recogniser's error
                if (found.isCanceled() || found.resultCount() == 0) return;
                regions = found.result();
            } catch (...) {
                setLastErrorMessage(recognitionFailureMessage(std::current_exception()));
                return;
            }
            // Recorded for undo and not a live edit.
            const std::optional<int> added = addDetectedRedactions(stepID, true, false, regions);
            if (!added) return;  // the step was deleted meanwhile
            setStatusBanner(*added > 0
                                ? localizedCountString(StringTable::App, "当前步已自动打码 %1 处敏感信息",
                                                       *added, {number(*added)})
                                : localizedString(StringTable::App, "当前步未发现邮箱 / 手机号 / API Key"));
        });
}

// ---- Sync, restyle and clean-up ------------------------------------------------------

void AppState::syncRedactionToOtherSteps(const RedactionRegion& region, BatchRedactionScope scope) {
    const auto index = selectedStepIndex();
    if (!index) return;
    // Must be a copy: propagateRedactions edits document.steps, the very list this step comes
    // from.
    const TutorialStep source = document_.steps[*index];
    // Taken before the change, so that undo brings back the steps without the new regions.
    pushUndoSnapshot();
    BatchRedactionSummary summary;
    modifyDocument([&](TutorialDocument& document) {
        summary = BatchRedactionEngine::propagateRedactions({region}, source, scope, document.steps);
        document.updatedAt = documentTimestampNow();
    });
    // Follows the edit, because the cache has to be given the steps as they now are.
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
    const QString scopeText =
        scope == BatchRedactionScope::allSteps
            ? localizedString(StringTable::App, "全部步骤")
            : localizedString(StringTable::App, "「%1」步骤", {source.clickContext.appName});
    // The choice rests on the regions added, while the text names the number of steps affected.
    if (summary.addedRegions > 0) {
        setStatusBanner(localizedString(StringTable::App, "已将该打码同步到 %1 个%2（可 Ctrl+Z 撤销）",
                                        {number(summary.affectedSteps), scopeText}));
    } else {
        setStatusBanner(
            localizedString(StringTable::App, "其他%1已包含该打码区域，无需重复添加", {scopeText}));
    }
}

void AppState::setAllRedactionStyles(RedactionStyle style) {
    pushUndoSnapshot();
    // The style is applied to a copy, so when no region changes the document, its time stamp, the
    // render cache and the saved file are all left alone.
    std::vector<TutorialStep> steps = document_.steps;
    const int changed = BatchRedactionEngine::applyStyleToAll(style, steps);
    if (changed == 0) {
        setStatusBanner(localizedString(StringTable::App, "全篇打码已是「%1」样式", {displayName(style)}));
        return;
    }
    modifyDocument([&](TutorialDocument& document) {
        document.steps = std::move(steps);
        document.updatedAt = documentTimestampNow();
    });
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
    // The count is passed twice: as an int for choosing the wording, and as the digits that fill
    // %1.
    setStatusBanner(localizedCountString(StringTable::App, "已将全篇 %1 处打码统一切换为「%2」",
                                         static_cast<int>(changed), {number(changed), displayName(style)}));
}

void AppState::clearAutomaticRedactions() {
    pushUndoSnapshot();
    int removed = 0;
    modifyDocument([&](TutorialDocument& document) {
        // Edits the steps in place and hands the count out by reference for the banner below,
        // which tells a clean-up from a document that had nothing to remove.
        removed = BatchRedactionEngine::removeDetectedRedactions(document.steps);
        document.updatedAt = documentTimestampNow();
    });
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
    setStatusBanner(
        removed > 0 ? localizedString(StringTable::App,
                                      "已批量清除全篇 %1 处自动打码（保留手动与密码框打码，可 Ctrl+Z 撤销）",
                                      {number(removed)})
                    : localizedString(StringTable::App, "当前没有可清理的自动打码记录"));
}

}  // namespace veltrana

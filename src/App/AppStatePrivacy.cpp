// Privacy edits: the document-wide run over the screenshot steps (shared with
// the other batch edits), the whole-document sensitive-text scan, the text
// redaction in all steps, the selected-step scan, and the synchronous sync,
// restyle and clean-up of the redaction regions.
#include "App/AppState.h"

#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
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

// The run's per-step result: merge the found regions into a step. Each found
// region gets its identifier once, so the live step and its states in the
// undo history hold the same region; the summary counts those still there.
AppState::BatchStepApply mergeFound(std::vector<RedactionRegion> regions) {
    std::vector<QUuid> ids;
    for (RedactionRegion& region : regions) {
        region.id = QUuid::createUuid();
        ids.push_back(region.id);
    }
    return [regions = std::move(regions), ids = std::move(ids)](TutorialStep& step) {
        bool changed = false;
        for (const RedactionRegion& region : regions) {
            const bool held = std::ranges::any_of(
                step.redactions, [&](const RedactionRegion& r) { return r.id == region.id; });
            if (held || BatchRedactionEngine::mergeRegions({region}, step.redactions) == 0) continue;
            step.redactions.back().id = region.id;
            changed = true;
        }
        const auto recount = [ids](const TutorialStep& live) {
            return static_cast<std::int64_t>(std::ranges::count_if(
                live.redactions,
                [&](const RedactionRegion& r) { return std::ranges::find(ids, r.id) != ids.end(); }));
        };
        return AppState::BatchStepOutcome{changed, recount};
    };
}

// Screenshots that were not read or whose recognition failed are named: a
// privacy check that skipped them must not read as a clean result.
void warnOfUncheckedSteps(AppState& state, const AppState::BatchRunTotals& totals) {
    if (totals.unchecked == 0) return;
    state.setLastErrorMessage(
        localizedCountString(StringTable::App, "有 %1 个步骤的截图未能完成文字识别，这些步骤未经检查",
                             static_cast<int>(totals.unchecked), {number(totals.unchecked)}));
}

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

struct AppState::BatchRunState {
    BatchRun run;
    OpenDocumentMark mark;
    std::shared_ptr<RunEntry> entry;
    std::size_t position = 0;
    BatchRunTotals totals;
    // What each step that received a result counts, read at the end.
    std::vector<std::pair<QUuid, std::function<std::int64_t(const TutorialStep&)>>> counters;

    const TutorialStep& step() const { return run.steps[position]; }
};

std::vector<TutorialStep> AppState::screenshotSteps() const {
    std::vector<TutorialStep> steps;
    for (const TutorialStep& step : document_.steps)
        if (!step.imageFileName.isEmpty()) steps.push_back(step);
    return steps;
}

bool AppState::startBatchRun(BatchRun run) {
    if (isBatchRedacting_ || run.steps.empty()) return false;
    // Raised here, not when the first step starts: two calls in one turn of
    // the event loop must not both start.
    setIsBatchRedacting(true);
    auto state = std::make_shared<BatchRunState>();
    state->entry = openRunEntry();
    state->totals.steps = static_cast<std::int64_t>(run.steps.size());
    state->run = std::move(run);
    state->mark = openDocumentMark();
    continueBatchRun(state);
    return true;
}

void AppState::endBatchRun() {
    setIsBatchRedacting(false);
    setBatchRedactionProgress(std::nullopt);
}

void AppState::continueBatchRun(const std::shared_ptr<BatchRunState>& run) {
    if (run->position == run->run.steps.size()) {
        modifyDocument([](TutorialDocument& document) { document.updatedAt = documentTimestampNow(); });
        schedulePersist();
        // The summary tells what the document holds now: results the user
        // removed or undid meanwhile are not counted.
        for (const auto& [stepID, recount] : run->counters) {
            const auto index = stepIndex(stepID);
            const std::int64_t counted = index && recount ? recount(document_.steps[*index]) : 0;
            if (counted <= 0) continue;
            ++run->totals.affectedSteps;
            run->totals.counted += counted;
        }
        if (run->run.finish) run->run.finish(run->totals);
        endBatchRun();
        return;
    }
    setBatchRedactionProgress(
        run->run.progressText(static_cast<std::int64_t>(run->position) + 1, run->totals.steps));
    whenFinished(this, renderCache_->rawImageAsync(run->step()),
                 [this, run](QFuture<std::optional<QImage>> loaded) {
                     if (!isStillOpen(run->mark)) return endBatchRun();
                     std::optional<QImage> image;
                     if (!loaded.isCanceled() && loaded.resultCount() > 0) image = loaded.result();
                     QFuture<BatchStepApply> result;
                     try {
                         if (image) result = run->run.work(run->step(), *image);
                     } catch (...) {
                         image.reset();
                     }
                     if (!image) {
                         ++run->totals.unchecked;
                         ++run->position;
                         return continueBatchRun(run);
                     }
                     whenFinished(this, std::move(result), [this, run](QFuture<BatchStepApply> finished) {
                         if (!isStillOpen(run->mark)) return endBatchRun();
                         applyBatchStep(run, std::move(finished));
                         ++run->position;
                         continueBatchRun(run);
                     });
                 });
}

void AppState::applyBatchStep(const std::shared_ptr<BatchRunState>& run, QFuture<BatchStepApply> result) {
    BatchStepApply apply;
    try {
        if (!result.isCanceled() && result.resultCount() > 0) apply = result.result();
    } catch (...) {
    }
    if (!apply) {
        ++run->totals.unchecked;
        return;
    }
    std::function<std::int64_t(const TutorialStep&)> recount;
    const std::optional<bool> live =
        applyRunResult(*run->entry, run->step().id, [&](TutorialStep& step, bool isLive) {
            BatchStepOutcome outcome = apply(step);
            if (isLive) recount = std::move(outcome.recount);
            return outcome.changed;
        });
    if (!live) return;  // deleted meanwhile: neither checked nor unchecked
    ++run->totals.checked;
    if (recount) run->counters.emplace_back(run->step().id, std::move(recount));
}

// ---- Scans and text redaction ------------------------------------------------------

void AppState::scanAllStepsForSensitiveText() {
    if (isBatchRedacting_) return;
    BatchRun run;
    run.steps = screenshotSteps();
    run.progressText = [](std::int64_t position, std::int64_t count) {
        return localizedString(StringTable::App, "正在识别内置敏感词 %1 / %2 步…",
                               {number(position), number(count)});
    };
    run.work = [scanner = *textScanner_](const TutorialStep&, const QImage& image) {
        return scanner.detectSensitiveRegions(image).then(&mergeFound);
    };
    run.finish = [this](const BatchRunTotals& totals) {
        if (totals.counted > 0) {
            // Two counts: each is its own counted text, so both take their
            // plural form, and the sentence around them places the two.
            const QString where =
                localizedCountString(StringTable::App, "在 %1 个步骤中",
                                     static_cast<int>(totals.affectedSteps), {number(totals.affectedSteps)});
            const QString what =
                localizedCountString(StringTable::App, "%1 处敏感信息", static_cast<int>(totals.counted),
                                     {number(totals.counted)});
            setStatusBanner(
                localizedString(StringTable::App, "已%1自动打码 %2（可 Ctrl+Z 撤销）", {where, what}));
        } else {
            setStatusBanner(localizedCountString(StringTable::App,
                                                 "全篇 %1 步未发现新的邮箱 / 手机号 / API Key",
                                                 static_cast<int>(totals.checked), {number(totals.checked)}));
        }
        warnOfUncheckedSteps(*this, totals);
    };
    startBatchRun(std::move(run));
}

void AppState::redactTextInAllSteps(const QString& text, RedactionStyle style) {
    const QString keyword = text.trimmed();
    if (graphemeCount(keyword) < 2) return;
    if (isBatchRedacting_) return;
    BatchRun run;
    run.steps = screenshotSteps();
    run.progressText = [keyword](std::int64_t position, std::int64_t count) {
        return localizedString(StringTable::App, "全篇搜索「%1」%2 / %3 步…",
                               {keyword, number(position), number(count)});
    };
    run.work = [scanner = *textScanner_, keyword, style](const TutorialStep&, const QImage& image) {
        return scanner.detectKeywordRegions(image, {keyword}, style).then(&mergeFound);
    };
    run.finish = [this, keyword](const BatchRunTotals& totals) {
        if (totals.counted > 0) {
            setStatusBanner(localizedCountString(
                StringTable::App, "已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）",
                static_cast<int>(totals.affectedSteps),
                {number(totals.affectedSteps), keyword, number(totals.counted)}));
        } else {
            setStatusBanner(localizedString(StringTable::App, "其他步骤未发现文字「%1」", {keyword}));
        }
        warnOfUncheckedSteps(*this, totals);
    };
    startBatchRun(std::move(run));
}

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
    const TutorialStep step = document_.steps[*index];
    const std::optional<QImage> image = renderCache_->rawImage(step);
    if (!image) return;
    setIsProcessingStep(true);
    const OpenDocumentMark mark = openDocumentMark();
    whenFinished(
        this, textScanner_->detectSensitiveRegions(*image),
        [this, mark, stepID = step.id](QFuture<std::vector<RedactionRegion>> found) {
            setIsProcessingStep(false);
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
    const TutorialStep source = document_.steps[*index];
    pushUndoSnapshot();
    BatchRedactionSummary summary;
    modifyDocument([&](TutorialDocument& document) {
        summary = BatchRedactionEngine::propagateRedactions({region}, source, scope, document.steps);
        document.updatedAt = documentTimestampNow();
    });
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
    const QString scopeText =
        scope == BatchRedactionScope::allSteps
            ? localizedString(StringTable::App, "全部步骤")
            : localizedString(StringTable::App, "「%1」步骤", {source.clickContext.appName});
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
    setStatusBanner(localizedCountString(StringTable::App, "已将全篇 %1 处打码统一切换为「%2」",
                                         static_cast<int>(changed), {number(changed), displayName(style)}));
}

void AppState::clearAutomaticRedactions() {
    pushUndoSnapshot();
    int removed = 0;
    modifyDocument([&](TutorialDocument& document) {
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

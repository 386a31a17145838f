#include "App/Runs/DocumentScanRun.h"

#include "Models/Localization.h"
#include "PrivacyEngine/TextScanner.h"

#include <algorithm>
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

}  // namespace

AppState::BatchRun DocumentScanRun::sensitiveText(AppState& state) {
    AppState::BatchRun run;
    run.steps = state.screenshotSteps();
    run.progressText = [](std::int64_t position, std::int64_t count) {
        return localizedString(StringTable::App, "正在识别内置敏感词 %1 / %2 步…",
                               {number(position), number(count)});
    };
    run.work = [scanner = state.textScanner()](const TutorialStep&, const QImage& image) {
        return scanner.detectSensitiveRegions(image).then(&mergeFound);
    };
    run.finish = [&state](const AppState::BatchRunTotals& totals) {
        if (totals.counted > 0) {
            // Two counts: each is its own counted text, so both take their
            // plural form, and the sentence around them places the two.
            const QString where =
                localizedCountString(StringTable::App, "在 %1 个步骤中",
                                     static_cast<int>(totals.affectedSteps), {number(totals.affectedSteps)});
            const QString what =
                localizedCountString(StringTable::App, "%1 处敏感信息", static_cast<int>(totals.counted),
                                     {number(totals.counted)});
            state.setStatusBanner(
                localizedString(StringTable::App, "已%1自动打码 %2（可 Ctrl+Z 撤销）", {where, what}));
        } else {
            state.setStatusBanner(
                localizedCountString(StringTable::App, "全篇 %1 步未发现新的邮箱 / 手机号 / API Key",
                                     static_cast<int>(totals.checked), {number(totals.checked)}));
        }
        warnOfUncheckedSteps(state, totals);
    };
    return run;
}

AppState::BatchRun DocumentScanRun::keyword(AppState& state, const QString& keyword, RedactionStyle style) {
    AppState::BatchRun run;
    run.steps = state.screenshotSteps();
    run.progressText = [keyword](std::int64_t position, std::int64_t count) {
        return localizedString(StringTable::App, "全篇搜索「%1」%2 / %3 步…",
                               {keyword, number(position), number(count)});
    };
    run.work = [scanner = state.textScanner(), keyword, style](const TutorialStep&, const QImage& image) {
        return scanner.detectKeywordRegions(image, {keyword}, style).then(&mergeFound);
    };
    run.finish = [&state, keyword](const AppState::BatchRunTotals& totals) {
        if (totals.counted > 0) {
            state.setStatusBanner(localizedCountString(
                StringTable::App, "已在 %1 个步骤中自动打码「%2」（共 %3 处 · Ctrl+Z 可撤销）",
                static_cast<int>(totals.affectedSteps),
                {number(totals.affectedSteps), keyword, number(totals.counted)}));
        } else {
            state.setStatusBanner(localizedString(StringTable::App, "其他步骤未发现文字「%1」", {keyword}));
        }
        warnOfUncheckedSteps(state, totals);
    };
    return run;
}

}  // namespace veltrana

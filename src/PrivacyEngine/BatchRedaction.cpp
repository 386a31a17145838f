#include "PrivacyEngine/BatchRedaction.h"

#include <algorithm>
#include <cmath>

namespace veltrana::BatchRedactionEngine {

namespace {

bool usableTemplate(const RedactionRegion& region) {
    return region.isEnabled && !region.rect.isDegenerate();
}

bool isDuplicate(const NormalizedRect& a, const NormalizedRect& b) {
    return std::abs(a.x - b.x) <= kDuplicateTolerance && std::abs(a.y - b.y) <= kDuplicateTolerance &&
           std::abs(a.width - b.width) <= kDuplicateTolerance &&
           std::abs(a.height - b.height) <= kDuplicateTolerance;
}

}  // namespace

int mergeRegions(const std::vector<RedactionRegion>& newRegions, std::vector<RedactionRegion>& target) {
    int added = 0;
    for (const RedactionRegion& region : newRegions) {
        if (!usableTemplate(region)) continue;
        const bool duplicate = std::any_of(
            target.begin(), target.end(),
            [&](const RedactionRegion& existing) { return isDuplicate(existing.rect, region.rect); });
        if (duplicate) continue;
        RedactionRegion copy = region;
        copy.id = QUuid::createUuid();
        copy.isEnabled = true;
        target.push_back(std::move(copy));
        ++added;
    }
    return added;
}

BatchRedactionSummary propagateRedactions(const std::vector<RedactionRegion>& templates,
                                          const TutorialStep& source, BatchRedactionScope scope,
                                          std::vector<TutorialStep>& steps) {
    std::vector<RedactionRegion> kept;
    std::copy_if(templates.begin(), templates.end(), std::back_inserter(kept), usableTemplate);
    BatchRedactionSummary summary;
    if (kept.empty() || steps.empty()) return summary;
    for (TutorialStep& step : steps) {
        if (step.imageFileName.isEmpty()) continue;
        if (step.id == source.id) continue;
        if (scope == BatchRedactionScope::sameApplication &&
            step.clickContext.appName != source.clickContext.appName) {
            continue;
        }
        const int added = mergeRegions(kept, step.redactions);
        if (added > 0) {
            ++summary.affectedSteps;
            summary.addedRegions += added;
        }
    }
    return summary;
}

int applyStyleToAll(RedactionStyle style, std::vector<TutorialStep>& steps) {
    int changed = 0;
    for (TutorialStep& step : steps) {
        for (RedactionRegion& region : step.redactions) {
            if (region.style != style) {
                region.style = style;
                ++changed;
            }
        }
    }
    return changed;
}

int removeDetectedRedactions(std::vector<TutorialStep>& steps) {
    int removed = 0;
    for (TutorialStep& step : steps) {
        const auto before = step.redactions.size();
        std::erase_if(step.redactions, [](const RedactionRegion& region) {
            return region.category != RedactionCategory::passwordField &&
                   region.category != RedactionCategory::manual;
        });
        removed += static_cast<int>(before - step.redactions.size());
    }
    return removed;
}

}  // namespace veltrana::BatchRedactionEngine

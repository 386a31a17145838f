#pragma once

#include "Models/Enums.h"
#include "Models/RedactionRegion.h"
#include "Models/TutorialStep.h"

#include <vector>

namespace veltrana {

// Which steps receive propagated regions: every step with a screenshot except
// the source, or only those recorded in the source step's application.
// String values equal the case names (rawValue / enumFromRawValue / allCases).
enum class BatchRedactionScope { allSteps, sameApplication };
template <>
struct EnumTable<BatchRedactionScope> {
    static constexpr std::array<std::pair<BatchRedactionScope, std::string_view>, 2> entries{
        {{BatchRedactionScope::allSteps, "allSteps"},
         {BatchRedactionScope::sameApplication, "sameApplication"}}};
};

// The result of a propagation.
struct BatchRedactionSummary {
    int affectedSteps = 0;  // steps that received at least one region
    int addedRegions = 0;   // regions added over all steps

    friend bool operator==(const BatchRedactionSummary&, const BatchRedactionSummary&) = default;
};

// Document-wide operations on the redaction regions of a tutorial's steps.
// Plain functions over the lists passed in; they change only `redactions`
// (or a region's `style`), give added regions new identifiers and never fail.
namespace BatchRedactionEngine {

// Two regions whose rectangles differ by at most this much in x, y, width and
// height (each, inclusive) count as duplicates.
inline constexpr double kDuplicateTolerance = 0.014;

// Appends a copy (new id, enabled) of every usable new region (enabled, not
// degenerate) that has no duplicate in target, including copies appended
// earlier in the same call. Returns the number appended.
int mergeRegions(const std::vector<RedactionRegion>& newRegions, std::vector<RedactionRegion>& target);

// Merges the usable templates into every step with a screenshot other than the
// source (by id); with sameApplication only into steps whose click context's
// appName equals the source's exactly.
BatchRedactionSummary propagateRedactions(const std::vector<RedactionRegion>& templates,
                                          const TutorialStep& source, BatchRedactionScope scope,
                                          std::vector<TutorialStep>& steps);

// Sets every region of every step to style; returns how many changed.
int applyStyleToAll(RedactionStyle style, std::vector<TutorialStep>& steps);

// Removes every region that is neither passwordField nor manual, keeping the
// order of the rest; returns how many were removed.
int removeDetectedRedactions(std::vector<TutorialStep>& steps);

}  // namespace BatchRedactionEngine

}  // namespace veltrana

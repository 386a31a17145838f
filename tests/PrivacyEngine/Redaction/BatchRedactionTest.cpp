/*
 * Checks how redaction regions are merged, spread to other tutorial steps, restyled and removed in
 * bulk. Two helpers build steps and regions in memory, and each operation edits the vector it is
 * handed and returns a count or a summary. The tests check the vector as well as the number, since
 * a right count could still hide a change to the wrong step. The merge tests pin down which
 * regions are unusable or near duplicates, and the propagation tests then expect the same rules
 * for every target step.
 */
#include "PrivacyEngine/BatchRedaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrana {
namespace {

// The defaults give a region that a merge accepts, so a test spells out only the property it is
// about. The id is fresh on each call, so two regions built from the same arguments still have
// different ids.
RedactionRegion makeRegion(NormalizedRect rect, RedactionCategory category = RedactionCategory::manual,
                           RedactionStyle style = RedactionStyle::pixelate, bool enabled = true) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = rect;
    r.category = category;
    r.style = style;
    r.isEnabled = enabled;
    return r;
}

// An empty image name stands for a step without a screenshot. The application name is what the
// sameApplication scope compares.
TutorialStep makeStep(const QString& app, const QString& image = QStringLiteral("step.png")) {
    TutorialStep s;
    s.id = QUuid::createUuid();
    s.imageFileName = image;
    s.clickContext.appName = app;
    return s;
}

// x, y, width and height as fractions of the image, so 0.25 is a quarter of its width.
const NormalizedRect kRect{0.2, 0.3, 0.25, 0.05};

TEST(BatchRedactionScope, StringValuesAndOrder) {
    EXPECT_EQ(allCases<BatchRedactionScope>(),
              (std::vector{BatchRedactionScope::allSteps, BatchRedactionScope::sameApplication}));
    EXPECT_EQ(rawValue(BatchRedactionScope::sameApplication), QStringLiteral("sameApplication"));
    EXPECT_EQ(enumFromRawValue<BatchRedactionScope>(QStringLiteral("allSteps")),
              BatchRedactionScope::allSteps);
    // Raw values are matched with letter case: "allSteps" is found above, "AllSteps" gives no
    // value.
    EXPECT_FALSE(enumFromRawValue<BatchRedactionScope>(QStringLiteral("AllSteps")));
}

TEST(BatchRedaction, MergeSkipsUnusableAndNearDuplicateRegions) {
    struct Case {
        const char* name;
        NormalizedRect existing;
        RedactionRegion incoming;
        int added;
    };
    // The first four cases place the tolerance between 0.0139 and 0.015 per field, and exceeding
    // it in a single field is enough to make a region new. The last two keep the existing region
    // far away, so only the disabled state or the tiny width can be the reason for adding nothing.
    const std::vector<Case> cases = {
        {"identical", kRect, makeRegion(kRect), 0},
        {"0.0139 off in every field", kRect, makeRegion({0.2139, 0.2861, 0.2639, 0.0361}), 0},
        {"0.015 off in x", kRect, makeRegion({0.215, 0.3, 0.25, 0.05}), 1},
        {"0.015 off in height", kRect, makeRegion({0.2, 0.3, 0.25, 0.065}), 1},
        {"disabled",
         {0.7, 0.7, 0.1, 0.1},
         makeRegion(kRect, RedactionCategory::email, RedactionStyle::blur, false),
         0},
        {"width 0.0001", {0.7, 0.7, 0.1, 0.1}, makeRegion({0.2, 0.3, 0.0001, 0.05}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The existing region is disabled and of another category: it still counts.
        std::vector<RedactionRegion> target = {
            makeRegion(c.existing, RedactionCategory::phone, RedactionStyle::solidBlock, false)};
        EXPECT_EQ(BatchRedactionEngine::mergeRegions({c.incoming}, target), c.added);
        EXPECT_EQ(target.size(), 1u + c.added);
    }
}

TEST(BatchRedaction, MergedCopiesGetNewIdsAndAreEnabled) {
    RedactionRegion first = makeRegion(kRect, RedactionCategory::apiKey, RedactionStyle::solidBlock);
    first.matchedKeyword = QStringLiteral("••••F456");
    // Differs from the first in category and style too, so the comparison at the end would show it
    // if this one had been kept instead.
    const RedactionRegion near = makeRegion({0.21, 0.31, 0.25, 0.05});
    std::vector<RedactionRegion> target;
    // The second lies within the tolerance of the first, appended in the same call.
    EXPECT_EQ(BatchRedactionEngine::mergeRegions({first, near}, target), 1);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_NE(target[0].id, first.id);
    EXPECT_FALSE(target[0].id.isNull());
    // The new id is random and can't be predicted, so it is taken from the result before the
    // regions are compared.
    RedactionRegion expected = first;
    expected.id = target[0].id;
    EXPECT_EQ(target[0], expected);
}

TEST(BatchRedaction, PropagationReachesTheScopedStepsWithScreenshotsOnly) {
    const TutorialStep source = makeStep(QStringLiteral("Safari"));
    std::vector<TutorialStep> steps = {
        source,
        makeStep(QStringLiteral("Safari")),
        makeStep(QStringLiteral("safari")),  // differs in letter case only
        makeStep(QStringLiteral("Notes")),
        makeStep(QStringLiteral("Safari"), QString()),  // text-only step
        makeStep(QStringLiteral("Safari")),
    };
    // Each field is 0.01 off the template, within the tolerance, so this step gains nothing and is
    // not counted although its application matches.
    steps[5].redactions.push_back(makeRegion({0.21, 0.29, 0.24, 0.06}));  // already covered
    // Lies far from the template, so a merge into the source's own entry would add a region and be
    // noticed. It also makes this entry differ from `source` while both keep the same id.
    steps[0].redactions.push_back(makeRegion({0.6, 0.6, 0.1, 0.1}));

    const std::vector<RedactionRegion> templates = {makeRegion(kRect, RedactionCategory::email)};
    auto copy = steps;
    // Only step 1 is left: 0 is the source, 2 and 3 have other application names, 4 has no
    // screenshot and 5 is covered. With a single template, regions added and steps changed are the
    // same number.
    EXPECT_EQ(BatchRedactionEngine::propagateRedactions(templates, source,
                                                        BatchRedactionScope::sameApplication, copy),
              (BatchRedactionSummary{1, 1}));
    EXPECT_EQ(copy[1].redactions.size(), 1u);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(copy[i].redactions, steps[i].redactions) << i;
    EXPECT_EQ(copy[5].redactions.size(), 1u);

    copy = steps;
    // Without the application filter, steps 1, 2 and 3 take one region each.
    EXPECT_EQ(
        BatchRedactionEngine::propagateRedactions(templates, source, BatchRedactionScope::allSteps, copy),
        (BatchRedactionSummary{3, 3}));
    EXPECT_EQ(copy[0].redactions, steps[0].redactions);  // never the source itself
    EXPECT_TRUE(copy[4].redactions.empty());
}

TEST(BatchRedaction, PropagationOfNothingUsableChangesNothing) {
    const TutorialStep source = makeStep(QStringLiteral("Safari"));
    std::vector<TutorialStep> steps = {source, makeStep(QStringLiteral("Safari"))};
    const std::vector<std::vector<RedactionRegion>> templateLists = {
        {},
        {makeRegion(kRect, RedactionCategory::manual, RedactionStyle::blur, false)},
        {makeRegion({0.2, 0.3, 0.0001, 0.05})},
    };
    for (const auto& templates : templateLists) {
        auto copy = steps;
        EXPECT_EQ(
            BatchRedactionEngine::propagateRedactions(templates, source, BatchRedactionScope::allSteps, copy),
            (BatchRedactionSummary{0, 0}));
        EXPECT_EQ(copy, steps);
    }
    std::vector<TutorialStep> textOnly = {source, makeStep(QStringLiteral("Safari"), QString())};
    // The template is usable here, but neither step can take it: one is the source, the other has
    // no screenshot.
    EXPECT_EQ(BatchRedactionEngine::propagateRedactions({makeRegion(kRect)}, source,
                                                        BatchRedactionScope::allSteps, textOnly),
              (BatchRedactionSummary{0, 0}));
}

TEST(BatchRedaction, ApplyStyleToAllCountsOnlyChangedRegions) {
    std::vector<TutorialStep> steps = {makeStep("A"), makeStep("B", QString())};
    steps[0].redactions = {makeRegion(kRect, RedactionCategory::email, RedactionStyle::blur),
                           makeRegion(kRect, RedactionCategory::phone, RedactionStyle::pixelate, false),
                           makeRegion(kRect, RedactionCategory::apiKey, RedactionStyle::pixelate)};
    steps[1].redactions = {makeRegion(kRect, RedactionCategory::manual, RedactionStyle::blur),
                           makeRegion(kRect, RedactionCategory::manual, RedactionStyle::pixelate)};
    // Two changes in the first step, the disabled region included, and one in the second, which
    // has no screenshot. The regions that are already blurred don't count.
    EXPECT_EQ(BatchRedactionEngine::applyStyleToAll(RedactionStyle::blur, steps), 3);
    for (const auto& step : steps)
        for (const auto& r : step.redactions) EXPECT_EQ(r.style, RedactionStyle::blur);
    EXPECT_EQ(BatchRedactionEngine::applyStyleToAll(RedactionStyle::blur, steps), 0);
}

TEST(BatchRedaction, RemoveDetectedKeepsManualAndPasswordFieldsInOrder) {
    std::vector<TutorialStep> steps = {makeStep("A"), makeStep("B")};
    steps[0].redactions = {
        makeRegion(kRect, RedactionCategory::manual), makeRegion(kRect, RedactionCategory::email),
        makeRegion(kRect, RedactionCategory::passwordField), makeRegion(kRect, RedactionCategory::phone)};
    steps[1].redactions = {makeRegion(kRect, RedactionCategory::cardOrID, RedactionStyle::solidBlock, false)};
    const auto manual = steps[0].redactions[0];
    const auto password = steps[0].redactions[2];
    // Email and phone go from the first step and the disabled card region from the second, which
    // makes 3. The two regions to be kept were copied beforehand, because the call edits the lists
    // in place.
    EXPECT_EQ(BatchRedactionEngine::removeDetectedRedactions(steps), 3);
    EXPECT_EQ(steps[0].redactions, (std::vector{manual, password}));
    EXPECT_TRUE(steps[1].redactions.empty());
}

}  // namespace
}  // namespace veltrana

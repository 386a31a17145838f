/*
 * Pins down which parts of a TutorialStep take part in comparing two StepRenderSignature values
 * and which can change unnoticed. The parameterised cases start from one filled step, alter a
 * copy, and compare signatures built from both, once with notes (second constructor argument true)
 * and once without. The remaining tests look at the accessors and at RedactionRenderKey, the
 * per-region part of a signature, including NaN, negative zero and disabled regions.
 */
#include "RenderEngine/StepRenderSignature.h"
#include "NonFiniteValues.h"

#include <QDateTime>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

// The id is random, so two calls with the same arguments still differ in it; a test that needs
// equal regions has to copy one.
RedactionRegion region(double x, RedactionStyle style, bool enabled) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = {x, 0.2, 0.1, 0.05};
    r.category = RedactionCategory::email;
    r.style = style;
    r.isEnabled = enabled;
    r.matchedKeyword = QStringLiteral("jane@example.com");
    return r;
}

// Sets the click point, both element rectangles and two redactions, arrows and notes, because the
// changes below dereference those optionals and index or swap entries 0 and 1. Ids are random, so
// two calls do not give the same step.
TutorialStep richStep() {
    TutorialStep step;
    step.id = QUuid::createUuid();
    step.index = 3;
    step.timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    step.title = QStringLiteral("Click Save");
    step.detail = QStringLiteral("Saves the file");
    step.imageFileName = QStringLiteral("step-3.png");
    step.imagePixelWidth = 1440;
    step.imagePixelHeight = 900;
    step.clickPoint = NormalizedPoint{0.4, 0.6};
    step.clickContext.appName = QStringLiteral("Editor");
    step.clickContext.windowTitle = QStringLiteral("Untitled");
    step.clickContext.elementRect = NormalizedRect{0.35, 0.58, 0.1, 0.04};
    step.annotation.detectedElementRect = NormalizedRect{0.36, 0.585, 0.09, 0.03};
    step.redactions = {region(0.1, RedactionStyle::blur, true), region(0.5, RedactionStyle::pixelate, false)};
    step.arrows = {{QUuid::createUuid(), {0.1, 0.1}, {0.3, 0.3}},
                   {QUuid::createUuid(), {0.9, 0.1}, {0.7, 0.3}}};
    TextNoteAnnotation a;
    a.id = QUuid::createUuid();
    a.position = {0.2, 0.8};
    a.text = QStringLiteral("Here");
    // b shares its text with a and differs in id and position, so reordering the notes changes the
    // list although both read "Here".
    TextNoteAnnotation b = a;
    b.id = QUuid::createUuid();
    b.position = {0.6, 0.2};
    step.notes = {a, b};
    return step;
}

struct Change {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::function<void(TutorialStep&)> apply;
    // Expected inequality for signatures built with notes; false demands that they stay equal.
    bool changesWithNotes;
    bool changesWithoutNotes;
};

class SignatureChange : public testing::TestWithParam<Change> {};

TEST_P(SignatureChange, ChangesTheSignatureOnlyWhenItReachesTheImage) {
    const TutorialStep before = richStep();
    // A copy keeps the random ids, so the applied change is the one difference between the two
    // steps.
    TutorialStep after = before;
    GetParam().apply(after);
    // Comparing two bools checks both directions: the Title row fails if the signature notices the
    // edit, the Index row if it misses it.
    EXPECT_EQ(StepRenderSignature(before, true) != StepRenderSignature(after, true),
              GetParam().changesWithNotes);
    EXPECT_EQ(StepRenderSignature(before, false) != StepRenderSignature(after, false),
              GetParam().changesWithoutNotes);
}

// The rows form three groups: descriptive edits such as title, timestamp or redaction keyword
// expect false, false; geometry, style and switches expect true, true; note edits expect true,
// false. There is no tolerance and no filtering by visibility: moving the click point from 0.4 to
// 0.401 counts, and so does adding a disabled region. Order counts too, for redactions, arrows and
// notes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignatureChange,
    testing::Values(
        Change{"Title", [](TutorialStep& s) { s.title = QStringLiteral("Other"); }, false, false},
        Change{"Detail", [](TutorialStep& s) { s.detail.clear(); }, false, false},
        Change{"Timestamp", [](TutorialStep& s) { s.timestamp = s.timestamp.addSecs(5); }, false, false},
        Change{"Identifier", [](TutorialStep& s) { s.id = QUuid::createUuid(); }, false, false},
        Change{"WindowTitle", [](TutorialStep& s) { s.clickContext.windowTitle.reset(); }, false, false},
        Change{"ElementRole",
               [](TutorialStep& s) { s.clickContext.elementRole = QStringLiteral("AXButton"); }, false,
               false},
        Change{"RedactionKeyword",
               [](TutorialStep& s) { s.redactions[0].matchedKeyword = QStringLiteral("x"); }, false, false},
        Change{"RedactionCategory",
               [](TutorialStep& s) { s.redactions[0].category = RedactionCategory::phone; }, false, false},
        Change{"RedactionIdentifier", [](TutorialStep& s) { s.redactions[1].id = QUuid::createUuid(); },
               false, false},
        Change{"Index", [](TutorialStep& s) { s.index = 4; }, true, true},
        Change{"ImageFileName", [](TutorialStep& s) { s.imageFileName = QStringLiteral("step-9.png"); }, true,
               true},
        Change{"PixelWidth", [](TutorialStep& s) { s.imagePixelWidth = 2880; }, true, true},
        Change{"PixelHeight", [](TutorialStep& s) { s.imagePixelHeight = 1800; }, true, true},
        Change{"ClickPointMoved", [](TutorialStep& s) { s.clickPoint->x += 0.001; }, true, true},
        Change{"ClickPointRemoved", [](TutorialStep& s) { s.clickPoint.reset(); }, true, true},
        Change{"ElementRectRemoved", [](TutorialStep& s) { s.clickContext.elementRect.reset(); }, true, true},
        Change{"ElementRectMoved", [](TutorialStep& s) { s.clickContext.elementRect->y = 0.1; }, true, true},
        Change{"DetectedRect", [](TutorialStep& s) { s.annotation.detectedElementRect.reset(); }, true, true},
        Change{"ZoomScale", [](TutorialStep& s) { s.annotation.zoomScale = 3; }, true, true},
        Change{"BadgeHidden", [](TutorialStep& s) { s.annotation.showStepBadge = false; }, true, true},
        Change{"HighlightHidden", [](TutorialStep& s) { s.annotation.showHighlightRing = false; }, true,
               true},
        Change{"HighlightShape",
               [](TutorialStep& s) { s.annotation.highlightShape = HighlightShape::circle; }, true, true},
        Change{"CalloutHidden", [](TutorialStep& s) { s.annotation.showZoomCallout = false; }, true, true},
        Change{"RingRadiusRatio", [](TutorialStep& s) { s.annotation.ringRadiusRatio = 0.05; }, true, true},
        Change{"RedactionToggled", [](TutorialStep& s) { s.redactions[1].isEnabled = true; }, true, true},
        Change{"RedactionStyle", [](TutorialStep& s) { s.redactions[0].style = RedactionStyle::solidBlock; },
               true, true},
        Change{"RedactionMoved", [](TutorialStep& s) { s.redactions[0].rect.width = 0.2; }, true, true},
        Change{"RedactionsReordered", [](TutorialStep& s) { std::swap(s.redactions[0], s.redactions[1]); },
               true, true},
        Change{"RedactionAdded",
               [](TutorialStep& s) { s.redactions.push_back(region(0.7, RedactionStyle::blur, false)); },
               true, true},
        Change{"ArrowMoved", [](TutorialStep& s) { s.arrows[0].end.x = 0.31; }, true, true},
        Change{"ArrowsReordered", [](TutorialStep& s) { std::swap(s.arrows[0], s.arrows[1]); }, true, true},
        Change{"NoteMoved", [](TutorialStep& s) { s.notes[0].position.x = 0.25; }, true, false},
        Change{"NoteText", [](TutorialStep& s) { s.notes[1].text = QStringLiteral("There"); }, true, false},
        Change{"NotesReordered", [](TutorialStep& s) { std::swap(s.notes[0], s.notes[1]); }, true, false},
        Change{"NoteRemoved", [](TutorialStep& s) { s.notes.pop_back(); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepRenderSignature, WithAndWithoutNotesNeverMatch) {
    TutorialStep step = richStep();
    // With no notes left, what still separates the two signatures is an empty list against an
    // absent one.
    step.notes.clear();
    EXPECT_TRUE(StepRenderSignature(step, true).notes().has_value());
    EXPECT_TRUE(StepRenderSignature(step, true).notes()->empty());
    EXPECT_FALSE(StepRenderSignature(step, false).notes().has_value());
    EXPECT_NE(StepRenderSignature(step, true), StepRenderSignature(step, false));
}

TEST(StepRenderSignature, StepsWithoutRedactionsHaveEqualEmptyKeyLists) {
    TutorialStep a = richStep();
    a.redactions.clear();
    TutorialStep b = a;
    // The id is the sole difference, so equality here shows that two distinct steps can share a
    // signature.
    b.id = QUuid::createUuid();
    EXPECT_TRUE(StepRenderSignature(a, true).redactions().empty());
    EXPECT_EQ(StepRenderSignature(a, true), StepRenderSignature(b, true));
}

TEST(StepRenderSignature, TakesEveryFieldFromTheStep) {
    const TutorialStep step = richStep();
    const StepRenderSignature s(step, true);
    EXPECT_EQ(s.imageFileName(), step.imageFileName);
    EXPECT_EQ(s.imagePixelWidth(), 1440);
    EXPECT_EQ(s.imagePixelHeight(), 900);
    EXPECT_EQ(s.index(), 3);
    EXPECT_EQ(s.clickPoint(), step.clickPoint);
    EXPECT_EQ(s.elementRect(), step.clickContext.elementRect);
    EXPECT_EQ(s.annotation(), step.annotation);
    // ASSERT stops the test if the size is wrong, since the checks below index entry 1, the
    // disabled region.
    ASSERT_EQ(s.redactions().size(), 2u);
    EXPECT_EQ(s.redactions()[1].rect(), step.redactions[1].rect);
    EXPECT_EQ(s.redactions()[1].style(), RedactionStyle::pixelate);
    EXPECT_FALSE(s.redactions()[1].isEnabled());
    EXPECT_EQ(s.arrows(), step.arrows);
    EXPECT_EQ(s.notes(), step.notes);
}

TEST(RedactionRenderKey, NotANumberNeverEqualsItself) {
    RedactionRegion r = region(0.1, RedactionStyle::blur, true);
    // NaN compares unequal to everything, itself included, so one NaN coordinate makes even an
    // exact copy of the key unequal.
    r.rect.height = kNaN;
    const RedactionRenderKey key(r);
    const RedactionRenderKey copy = key;
    EXPECT_FALSE(key == copy);

    TutorialStep step = richStep();
    step.redactions = {r};
    // Both signatures come from the same step, yet the one NaN key makes them differ, so code
    // comparing signatures of such a step sees a change every time.
    EXPECT_NE(StepRenderSignature(step, false), StepRenderSignature(step, false));
}

TEST(RedactionRenderKey, NegativeZeroEqualsZero) {
    RedactionRegion a = region(0.0, RedactionStyle::blur, true);
    RedactionRegion b = a;
    // 0.0 and -0.0 have different bits but are equal under ==, so keys must be compared as
    // numbers, not as memory.
    b.rect.x = -0.0;
    EXPECT_EQ(RedactionRenderKey(a), RedactionRenderKey(b));
}

TEST(RedactionRenderKey, MakeKeysKeepsOrderAndDisabledRegions) {
    // The disabled region comes first, so dropping it would change the size and shift the other
    // key to index 0.
    const std::vector<RedactionRegion> regions{region(0.1, RedactionStyle::blur, false),
                                               region(0.2, RedactionStyle::solidBlock, true)};
    const auto keys = RedactionRenderKey::makeKeys(regions);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], RedactionRenderKey(regions[0]));
    EXPECT_EQ(keys[1].rect().x, 0.2);
    EXPECT_TRUE(RedactionRenderKey::makeKeys({}).empty());
}

}  // namespace
}  // namespace veltrana

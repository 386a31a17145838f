/*
 * Checks that equality and hashing of the document records agree, from the document down to its
 * steps, redactions, arrows and notes. A table of named changes is applied one by one to fresh
 * copies of the same fixture document, and each must alter both equality and hash. The other tests
 * cover what such a change does not show: order within a list of equal length, signed zeros, NaN,
 * and time stamps written in different zones.
 */
#include "DocumentFixtures.h"

#include "Models/TutorialDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace veltrana {
namespace {

using testing::fullDocument;
using testing::utc;
using Change = std::pair<const char*, std::function<void(TutorialDocument&)>>;

// Returns a reference, as cc() does, so a change made through it lands in the document itself.
// Both need at least one step, as neither checks the list.
TutorialStep& s0(TutorialDocument& d) {
    return d.steps[0];
}
ClickContext& cc(TutorialDocument& d) {
    return d.steps[0].clickContext;
}

// One change per field of every record: each must make the documents
// unequal and change the hash (every field takes part in both).
std::vector<Change> singleFieldChanges() {
    // A change proves something only if its new value differs from the one in fullDocument(), so
    // editing the fixture may mean editing this table. The entries also rely on its shape: a first
    // step with at least two redactions, two modifiers, an arrow and a note, and with values in
    // the optionals reached through the arrow operator.
    return {
        {"document.id", [](auto& d) { d.id = QUuid::createUuid(); }},
        {"document.title", [](auto& d) { d.title += "!"; }},
        {"document.subtitle", [](auto& d) { d.subtitle = "other"; }},
        {"document.createdAt", [](auto& d) { d.createdAt = d.createdAt.addMSecs(1); }},
        {"document.updatedAt", [](auto& d) { d.updatedAt = d.updatedAt.addSecs(1); }},
        {"document.tone", [](auto& d) { d.tone = CopyTone::sop; }},
        {"document.language", [](auto& d) { d.language = CopyLanguage::ko; }},
        {"metadata.osVersion", [](auto& d) { d.metadata.osVersion = "Debian 13"; }},
        {"metadata.appVersion", [](auto& d) { d.metadata.appVersion = "0.2"; }},
        {"metadata.deviceArchitecture", [](auto& d) { d.metadata.deviceArchitecture = "arm64"; }},
        {"document.steps order", [](auto& d) { std::swap(d.steps[0], d.steps[1]); }},
        {"step.id", [](auto& d) { s0(d).id = QUuid::createUuid(); }},
        {"step.index", [](auto& d) { s0(d).index = 7; }},
        {"step.timestamp", [](auto& d) { s0(d).timestamp = s0(d).timestamp.addMSecs(1); }},
        {"step.title", [](auto& d) { s0(d).title = "x"; }},
        {"step.detail", [](auto& d) { s0(d).detail = ""; }},
        {"step.imageFileName", [](auto& d) { s0(d).imageFileName = "other.png"; }},
        {"step.imagePixelWidth", [](auto& d) { s0(d).imagePixelWidth = 1; }},
        {"step.imagePixelHeight", [](auto& d) { s0(d).imagePixelHeight = 1; }},
        {"step.clickPoint absent", [](auto& d) { s0(d).clickPoint.reset(); }},
        {"step.clickPoint.y", [](auto& d) { s0(d).clickPoint->y = 0.5; }},
        {"context.appName", [](auto& d) { cc(d).appName = "Other"; }},
        {"context.appBundleIdentifier", [](auto& d) { cc(d).appBundleIdentifier = "org.example"; }},
        {"context.windowTitle", [](auto& d) { cc(d).windowTitle = "Other"; }},
        {"context.windowTitle empty, not absent",
         [](auto& d) { d.steps[1].clickContext.windowTitle = QString(); }},
        {"context.elementRole", [](auto& d) { cc(d).elementRole.reset(); }},
        {"context.elementSubrole", [](auto& d) { cc(d).elementSubrole = "AXOther"; }},
        {"context.elementTitle", [](auto& d) { cc(d).elementTitle = "Open"; }},
        {"context.elementDescription", [](auto& d) { cc(d).elementDescription.reset(); }},
        {"context.isSecureField", [](auto& d) { cc(d).isSecureField = false; }},
        {"context.secureFieldRect", [](auto& d) { cc(d).secureFieldRect->width = 0.4; }},
        {"context.elementRect", [](auto& d) { cc(d).elementRect.reset(); }},
        {"context.modifiers order", [](auto& d) { std::swap(cc(d).modifiers[0], cc(d).modifiers[1]); }},
        {"context.modifiers length", [](auto& d) { cc(d).modifiers.pop_back(); }},
        {"context.actionKind", [](auto& d) { cc(d).actionKind = ClickActionKind::rightClick; }},
        {"annotation.showHighlightRing", [](auto& d) { s0(d).annotation.showHighlightRing = true; }},
        {"annotation.highlightShape",
         [](auto& d) { s0(d).annotation.highlightShape = HighlightShape::smartContour; }},
        {"annotation.detectedElementRect",
         [](auto& d) { s0(d).annotation.detectedElementRect->height = 0.2; }},
        {"annotation.showStepBadge", [](auto& d) { s0(d).annotation.showStepBadge = true; }},
        {"annotation.showZoomCallout", [](auto& d) { s0(d).annotation.showZoomCallout = true; }},
        {"annotation.ringRadiusRatio", [](auto& d) { s0(d).annotation.ringRadiusRatio = 0.032; }},
        {"annotation.zoomScale", [](auto& d) { s0(d).annotation.zoomScale = 2.2; }},
        {"redaction.id", [](auto& d) { s0(d).redactions[0].id = QUuid::createUuid(); }},
        {"redaction.rect", [](auto& d) { s0(d).redactions[0].rect.x = 0.11; }},
        {"redaction.category",
         [](auto& d) { s0(d).redactions[0].category = RedactionCategory::secretToken; }},
        {"redaction.style", [](auto& d) { s0(d).redactions[0].style = RedactionStyle::pixelate; }},
        {"redaction.isEnabled", [](auto& d) { s0(d).redactions[0].isEnabled = true; }},
        {"redaction.matchedKeyword", [](auto& d) { s0(d).redactions[1].matchedKeyword = ""; }},
        {"redactions order", [](auto& d) { std::swap(s0(d).redactions[0], s0(d).redactions[1]); }},
        {"arrow.id", [](auto& d) { s0(d).arrows[0].id = QUuid::createUuid(); }},
        {"arrow.start", [](auto& d) { s0(d).arrows[0].start.x = 0.3; }},
        {"arrow.end", [](auto& d) { s0(d).arrows[0].end.y = 0.3; }},
        {"arrows length", [](auto& d) { s0(d).arrows.clear(); }},
        {"note.id", [](auto& d) { s0(d).notes[0].id = QUuid::createUuid(); }},
        {"note.position", [](auto& d) { s0(d).notes[0].position.y = 0.1; }},
        {"note.text", [](auto& d) { s0(d).notes[0].text = "other"; }},
        {"note.style", [](auto& d) { s0(d).notes[0].style = TextNoteStyle::coralTag; }},
        {"note.fontScale", [](auto& d) { s0(d).notes[0].fontScale = 1.0; }},
        {"notes order",
         [](auto& d) {
             // The copy gets a new id and ends up in front of the original note. The list also
             // grows by one here; order at equal length is left to
             // NotesInAnotherOrderMakeDifferentSteps.
             TextNoteAnnotation second = s0(d).notes[0];
             second.id = QUuid::createUuid();
             s0(d).notes.push_back(second);
             std::swap(s0(d).notes[0], s0(d).notes[1]);
         }},
    };
}

TEST(RecordEquality, EveryFieldTakesPart) {
    const TutorialDocument base = fullDocument();
    // Two separate calls must give equal documents first. If the fixture made new ids on each
    // call, every change below would seem to be noticed whether or not its field was compared.
    ASSERT_EQ(base, fullDocument());
    ASSERT_EQ(hashValue(base), hashValue(fullDocument()));
    for (const auto& [name, change] : singleFieldChanges()) {
        SCOPED_TRACE(name);
        // A new copy for each entry keeps changes from adding up, so a failure belongs to the one
        // change named in the trace.
        TutorialDocument changed = fullDocument();
        change(changed);
        EXPECT_NE(changed, base);
        // Stricter than hashing in general, where unequal values may share a hash; it shows that
        // the field feeds the hash at all.
        EXPECT_NE(hashValue(changed), hashValue(base));
    }
}

TEST(RecordEquality, NotesInAnotherOrderMakeDifferentSteps) {
    TutorialStep a = fullDocument().steps[0];
    TextNoteAnnotation other = a.notes[0];
    other.id = QUuid::createUuid();
    other.text = "second";
    a.notes.push_back(other);
    // Both steps now hold the same two notes, ids included, and the swap leaves only their places
    // different. A hash that just summed its elements would be the same for both.
    TutorialStep b = a;
    std::swap(b.notes[0], b.notes[1]);
    EXPECT_NE(a, b);
    EXPECT_NE(hashValue(a), hashValue(b));
}

TEST(RecordEquality, NegativeZeroEqualsZeroAndHashesAlike) {
    TutorialDocument a = fullDocument();
    TutorialDocument b = fullDocument();
    // The zeros sit at different depths: in a nested record, in an optional point, and in records
    // inside lists. Each level has to treat them alike for the document hashes to match.
    a.steps[0].annotation.ringRadiusRatio = 0.0;
    b.steps[0].annotation.ringRadiusRatio = -0.0;
    a.steps[0].clickPoint = NormalizedPoint{0.0, 0.5};
    b.steps[0].clickPoint = NormalizedPoint{-0.0, 0.5};
    a.steps[0].redactions[0].rect.height = 0.0;
    b.steps[0].redactions[0].rect.height = -0.0;
    a.steps[0].notes[0].fontScale = 0.0;
    b.steps[0].notes[0].fontScale = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(hashValue(a), hashValue(b));
}

TEST(RecordEquality, NaNEqualsNothing) {
    TutorialDocument doc = fullDocument();
    doc.steps[1].annotation.zoomScale = std::numeric_limits<double>::quiet_NaN();
    // The copy holds the same NaN, and a step is also compared with itself below, so a comparison
    // that returned true early for the same address would fail.
    const TutorialDocument copy = doc;
    EXPECT_FALSE(doc == copy);
    EXPECT_FALSE(doc.steps[1] == doc.steps[1]);
    // NaN makes only the records that contain it unequal; the untouched step still equals its
    // copy.
    EXPECT_EQ(doc.steps[0], copy.steps[0]);
}

TEST(RecordEquality, TimeStampsCompareAsInstants) {
    TutorialDocument a = fullDocument();
    TutorialDocument b = fullDocument();
    // The offset is 3600 * 9 = 32400 seconds, or nine hours, which changes the local time shown
    // but not the instant. The hash must therefore depend on the instant too.
    b.createdAt = a.createdAt.toOffsetFromUtc(3600 * 9);  // same instant written in another zone
    EXPECT_EQ(a, b);
    EXPECT_EQ(hashValue(a), hashValue(b));
    b.createdAt = b.createdAt.addMSecs(1);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace veltrana

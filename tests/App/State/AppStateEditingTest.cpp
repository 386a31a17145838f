// Step edits, canvas annotations, canvas keys and zoom, and the contour edits
// of the application state: undo, saving and what bad input gets.
#include "AppStateHarness.h"

#include "App/StepTransforms.h"
#include "Models/Localization.h"
#include "NonFiniteValues.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Fixture with three saved steps, the third without an image, for commands that need a screenshot.
// Tests read the state through the small accessors and call settle() when their preparation should
// not count as an edit or a pending save.
class Editing : public ::testing::Test {
public:
    Editing() {
        // Set before anything else, because the banner texts are compared in Chinese. The
        // destructor removes the override again.
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        TutorialDocument document = AppStateHarness::documentWithSteps(3);
        document.steps[2].imageFileName.clear();  // a text-only step
        h.loadDocument(document);
        h.openProjectFolder();
        // Lets the saves from loading and opening run, so a test begins with none pending.
        h.advance(5);
    }
    ~Editing() override { setInterfaceLanguageOverride(std::nullopt); }

    AppState& s() { return h.state(); }
    // A reference into the live document: copy the step when a test needs its state from before an
    // edit.
    const TutorialStep& step(std::size_t i = 0) { return s().document().steps[i]; }
    QUuid id(std::size_t i = 0) { return step(i).id; }
    std::int64_t undoCount() { return s().undoHistory().undoCount(); }
    bool savePending() { return s().persistenceController().hasPendingPersist(); }

    // Adds the note without an undo step, so a case that prepares with it still counts only the
    // edit under test. The change does leave a save pending; settle() clears that.
    QUuid addNote(NormalizedPoint at) {
        TextNoteAnnotation note{QUuid::createUuid(), at, QStringLiteral("note"), TextNoteStyle::darkPill,
                                1.0};
        s().updateStep(id(), false, false, [&](TutorialStep& st) { appendTextNote(st, note); });
        return note.id;
    }
    // Like addNote, records no undo step. Fields other than the identifier and rectangle keep
    // their defaults.
    QUuid addRegion(NormalizedRect rect) {
        RedactionRegion region;
        region.id = QUuid::createUuid();
        region.rect = rect;
        s().updateStep(id(), false, false, [&](TutorialStep& st) { appendRedaction(st, region); });
        return region.id;
    }
    // Forgets the history and lets the pending save run.
    void settle() {
        // The history is emptied directly, not undone, so the document keeps its present content
        // as the new starting point.
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
        h.advance(5);
    }

    AppStateHarness h;
};

// Every edit: how many undo steps it records (one notification each), that it
// saves, and that the saved manifest holds the change.
TEST_F(Editing, EditsRecordUndoAndSave) {
    // `changed` must be false for the step before the edit and true after it, because the same
    // check is used again, negated, after undo.
    struct Case {
        const char* name;
        int undoSteps;
        std::function<void(Editing&)> edit;
        std::function<bool(const TutorialStep&)> changed;
    };
    // Each edit runs on a freshly loaded document. The sliders and typed text ask for no undo
    // step, hence 0. Values are compared exactly: a zoom scale of 9.0 and the detail " x " must be
    // stored as given, neither limited nor trimmed.
    const std::vector<Case> cases = {
        {"badge", 1, [](Editing& e) { e.s().setShowStepBadge(e.id(), true, false, false); },
         [](const TutorialStep& st) { return !st.annotation.showStepBadge; }},
        {"callout", 1, [](Editing& e) { e.s().setShowZoomCallout(e.id(), true, false, false); },
         [](const TutorialStep& st) { return !st.annotation.showZoomCallout; }},
        {"circle after hide", 1,
         [](Editing& e) {
             // Hiding first, without undo, makes both halves of the check matter: the circle
             // command has to show the ring again as well as change its shape.
             e.s().hideStepHighlight(e.id(), false, false);
             e.s().useCircleHighlight(e.id(), true, false);
         },
         [](const TutorialStep& st) {
             return st.annotation.showHighlightRing && st.annotation.highlightShape == HighlightShape::circle;
         }},
        {"cancel contour", 1,
         [](Editing& e) {
             e.s().setContourRect(false, false, {0.2, 0.2, 0.1, 0.1});
             // A contour can come from the detected rectangle or from the one in the click
             // context. Both are filled here because cancelling has to clear both; with one left,
             // a contour would remain.
             e.s().modifyDocument([](TutorialDocument& d) {
                 d.steps[0].clickContext.elementRect = {{0, 0, 1, 1}};
             });
             e.s().cancelContour();
         },
         [](const TutorialStep& st) {
             return !st.annotation.detectedElementRect && !st.clickContext.elementRect;
         }},
        {"hide", 1, [](Editing& e) { e.s().hideHighlight(); },
         [](const TutorialStep& st) { return !st.annotation.showHighlightRing; }},
        {"ring slider", 0, [](Editing& e) { e.s().setRingRadiusRatio(e.id(), false, true, 0.05); },
         [](const TutorialStep& st) { return st.annotation.ringRadiusRatio == 0.05; }},
        {"zoom slider", 0, [](Editing& e) { e.s().setZoomScale(e.id(), false, true, 9.0); },
         [](const TutorialStep& st) { return st.annotation.zoomScale == 9.0; }},
        {"empty title", 0, [](Editing& e) { e.s().setStepTitle(e.id(), false, false, QString()); },
         [](const TutorialStep& st) { return st.title.isEmpty(); }},
        {"detail", 0, [](Editing& e) { e.s().setStepDetail(e.id(), false, false, QStringLiteral(" x ")); },
         [](const TutorialStep& st) { return st.detail == QStringLiteral(" x "); }},
        {"manual box", 1, [](Editing& e) { e.s().addManualRedaction(0.1, 0.1, 0.2, 0.05); },
         [](const TutorialStep& st) {
             return st.redactions.size() == 1 && st.redactions[0].category == RedactionCategory::manual &&
                    st.redactions[0].style == RedactionStyle::pixelate;
         }},
        {"arrow", 1, [](Editing& e) { e.s().addArrow(0.5, 0.5, 0.5, 0.53); },
         [](const TutorialStep& st) { return st.arrows.size() == 1; }},
        {"duplicate note", 1,
         [](Editing& e) {
             // The note is added without undo, so the snapshot taken by duplicating already holds
             // one note, and undo goes back to one, not to none.
             e.s().duplicateTextNote(e.addNote({0.9, 0.2}));
         },
         [](const TutorialStep& st) { return st.notes.size() == 2; }},
        {"delete note", 1,
         [](Editing& e) {
             e.s().deleteTextNote(e.addNote({0.5, 0.5}));
         },
         [](const TutorialStep& st) { return st.notes.empty(); }},
        {"delete box", 1,
         [](Editing& e) {
             e.s().deleteRedaction(e.addRegion({0.1, 0.1, 0.1, 0.1}));
         },
         [](const TutorialStep& st) { return st.redactions.empty(); }},
        {"editable contour", 1, [](Editing& e) { e.s().createEditableContour(); },
         [](const TutorialStep& st) { return st.annotation.detectedElementRect.has_value(); }},
        {"note text typed", 0,
         [](Editing& e) {
             const QUuid note = e.addNote({0.5, 0.5});
             e.s().updateStep(e.id(), false, false, [&](TutorialStep& st) {
                 // An empty string is a value and clears the text, while std::nullopt leaves style
                 // and scale alone. The note must stay even when its text is empty.
                 updateTextNote(st, note, QString(), std::nullopt, std::nullopt);
             });
         },
         [](const TutorialStep& st) { return st.notes.size() == 1 && st.notes[0].text.isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        settle();
        // Created after settle(), so the notification for emptying the history isn't counted.
        QSignalSpy undoSpy(&s(), &AppState::undoHistoryChanged);
        c.edit(*this);
        EXPECT_EQ(undoCount(), c.undoSteps);
        EXPECT_EQ(undoSpy.count(), c.undoSteps) << "one notification per snapshot";
        EXPECT_TRUE(c.changed(step()));
        EXPECT_TRUE(savePending());
        h.advance(5);
        EXPECT_FALSE(savePending());
        // Whole steps are compared, so a field that is lost or rounded on its way through the file
        // fails here too.
        EXPECT_EQ(h.reloadManifest().steps[0], step());
        // Edits with 0 undo steps left nothing in the emptied history to take back.
        if (c.undoSteps > 0) {
            s().undo();
            EXPECT_FALSE(c.changed(step())) << "undo takes the edit back";
        }
    }
}

// Refused edits change nothing, stamp nothing, record nothing, save nothing
// and notify nothing.
TEST_F(Editing, BadInputChangesNothing) {
    const QUuid unknown = QUuid::createUuid();
    const QUuid note = addNote({0.5, 0.5});
    // The note exists only for the cases below; its save must be done before they check that none
    // is pending.
    settle();
    struct Case {
        const char* name;
        std::function<void(Editing&)> edit;
    };
    // Some cases sit just below a limit. The arrow from (0.5, 0.5) to (0.51, 0.51) is about 0.014
    // long and is refused, while the earlier one of length 0.03 is accepted. A box 0.00005 wide is
    // refused although its height of 0.2 is fine.
    const std::vector<Case> cases = {
        {"unknown step", [&](Editing& e) { e.s().setShowStepBadge(unknown, true, false, false); }},
        {"unknown step reset", [&](Editing& e) { e.s().resetStepAnnotation(unknown, true, false); }},
        {"NaN ratio", [](Editing& e) { e.s().setRingRadiusRatio(e.id(), false, true, kNaN); }},
        {"infinite zoom scale", [](Editing& e) { e.s().setZoomScale(e.id(), false, true, -kInf); }},
        {"NaN font scale",
         [&](Editing& e) {
             // The bad number is inside the edit function, where updateStep can't see it among its
             // arguments. An undo step is asked for, and still none may be recorded when the step
             // stays as it was.
             e.s().updateStep(e.id(), true, false, [&](TutorialStep& st) {
                 updateTextNote(st, note, std::nullopt, std::nullopt, kNaN);
             });
         }},
        {"note dragged to infinity",
         [&](Editing& e) {
             // One bad coordinate refuses the whole move; the valid 0.5 must not be applied on its
             // own.
             e.s().updateStep(e.id(), true, true, [&](TutorialStep& st) {
                 moveTextNote(st, note, {kInf, 0.5});
             });
         }},
        {"NaN click point",
         [](Editing& e) {
             e.s().setHighlightPoint(true, true, true, {kNaN, 0.5});
         }},
        {"infinite box", [](Editing& e) { e.s().addManualRedaction(0.1, 0.1, kInf, 0.1); }},
        {"NaN box", [](Editing& e) { e.s().addManualRedaction(kNaN, 0.1, 0.1, 0.1); }},
        {"tiny box", [](Editing& e) { e.s().addManualRedaction(0.1, 0.1, 0.00005, 0.2); }},
        {"NaN arrow end", [](Editing& e) { e.s().addArrow(0.1, 0.1, kNaN, 0.9); }},
        {"short arrow", [](Editing& e) { e.s().addArrow(0.5, 0.5, 0.51, 0.51); }},
        {"unknown note duplicated", [&](Editing& e) { e.s().duplicateTextNote(unknown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TutorialDocument before = s().document();
        // Fresh spies for each case. Comparing documents would miss a notification sent without a
        // change, which would still make listeners do work.
        QSignalSpy documentSpy(&s(), &AppState::documentChanged);
        QSignalSpy undoSpy(&s(), &AppState::undoHistoryChanged);
        c.edit(*this);
        EXPECT_EQ(s().document(), before);
        // The history isn't emptied between cases, so a step recorded by one of them would fail
        // the later ones as well.
        EXPECT_EQ(undoCount(), 0);
        EXPECT_EQ(documentSpy.count(), 0);
        EXPECT_EQ(undoSpy.count(), 0);
        EXPECT_FALSE(savePending());
    }
}

// With no step selected the commands change nothing, but reset, cancel and
// hide still show their banners.
TEST_F(Editing, CommandsWithoutASelection) {
    // Set while a step is still selected, so the check at the end shows that the flag doesn't
    // outlive the missing selection.
    s().setIsContourSelected(true);
    s().setSelectedStepID(std::nullopt);
    const TutorialDocument before = s().document();
    // A null `banner` means that the command must show none.
    struct Case {
        std::function<void()> edit;
        const char* banner;
    };
    const std::vector<Case> cases = {
        {[&] { s().resetSelectedStepAnnotation(); }, "已重置当前步骤的红圈参数与额外标注"},
        {[&] { s().cancelContour(); }, "已取消当前步骤的按钮轮廓框（可按 Ctrl+Z 撤销）"},
        {[&] { s().hideHighlight(); }, "已隐藏当前步骤的高亮红框与红圈（可随时在右侧重新开启）"},
        {[&] { s().createEditableContour(); }, nullptr},
        {[&] {
             s().setContourRect(true, false, {0.1, 0.1, 0.2, 0.2});
         },
         nullptr},
        {[&] { s().detectContourForSelectedStep(); }, nullptr},
        {[&] { s().addArrow(0.1, 0.1, 0.5, 0.5); }, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared before each command, or the previous banner would be taken for this one's.
        s().setStatusBanner(std::nullopt);
        c.edit();
        EXPECT_EQ(s().document(), before);
        EXPECT_FALSE(savePending());
        EXPECT_EQ(s().statusBanner(), c.banner ? std::optional(QString::fromUtf8(c.banner)) : std::nullopt);
    }
    EXPECT_FALSE(s().isContourSelected());
    // Detection was among the commands: without a step it must not leave the state marked as
    // processing.
    EXPECT_FALSE(s().isProcessingStep());
}

TEST_F(Editing, ResetKeepsRedactionsAndDropsArrowsAndNotes) {
    s().selectRedaction(addRegion({0.1, 0.1, 0.1, 0.1}));
    addRegion({0.3, 0.1, 0.1, 0.1});
    addNote({0.5, 0.5});
    s().addArrow(0.1, 0.1, 0.5, 0.5);
    s().setZoomScale(id(), false, true, 3.0);
    s().useCircleHighlight(id(), false, false);
    // Adding the arrow recorded an undo step. Emptying the history here means the single step
    // counted below is the reset's.
    settle();
    const TutorialStep before = step();

    s().resetSelectedStepAnnotation();
    // Everything in the annotation returns to its defaults, including the zoom scale and circle
    // shape set above, while both redactions stay so that hidden content isn't uncovered.
    EXPECT_EQ(step().annotation, StepAnnotationConfig{});
    EXPECT_TRUE(step().arrows.empty());
    EXPECT_TRUE(step().notes.empty());
    EXPECT_EQ(step().redactions, before.redactions);
    EXPECT_EQ(undoCount(), 1);
    s().undo();
    // One undo restores the whole step: annotation, arrow and note together.
    EXPECT_EQ(step(), before);
}

TEST_F(Editing, ContourRectangles) {
    struct Case {
        NormalizedRect in;
        NormalizedRect out;
    };
    // Sizes are held between 0.015 and 0.96 first, then the box is shifted inside the image. Width
    // 0.25 at x 0.9 moves to 1 − 0.25 = 0.75; width 1.2 becomes 0.96 and x 0.04. A NaN size
    // becomes the smallest and an infinite one the largest; a position that isn't finite becomes
    // 0.
    const std::vector<Case> cases = {
        {{0.9, 0.5, 0.25, 0.01}, {0.75, 0.5, 0.25, 0.015}},
        {{0.5, 0.5, 1.2, 0.1}, {0.04, 0.5, 0.96, 0.1}},
        {{0.5, 0.5, kNaN, kInf}, {0.5, 0.04, 0.015, 0.96}},
        {{kNaN, -kInf, 0.2, 0.2}, {0, 0, 0.2, 0.2}},
    };
    // Leaves the step with a hidden ring and a circle shape, so the first case proves that setting
    // a contour shows the highlight again and switches it to the contour shape.
    s().hideStepHighlight(id(), false, false);
    s().useCircleHighlight(id(), false, false);
    s().hideStepHighlight(id(), false, false);
    for (const Case& c : cases) {
        s().setContourRect(false, true, c.in);
        const NormalizedRect r = *step().annotation.detectedElementRect;
        EXPECT_NEAR(r.x, c.out.x, 1e-9);
        EXPECT_NEAR(r.y, c.out.y, 1e-9);
        EXPECT_NEAR(r.width, c.out.width, 1e-9);
        EXPECT_NEAR(r.height, c.out.height, 1e-9);
        // The click point follows the centre of the corrected box, not of the input. In the first
        // case it is 0.75 + 0.125 = 0.875 across and 0.5 + 0.0075 = 0.5075 down.
        EXPECT_NEAR(step().clickPoint->x, c.out.x + c.out.width / 2, 1e-9);
        EXPECT_NEAR(step().clickPoint->y, c.out.y + c.out.height / 2, 1e-9);
        EXPECT_TRUE(step().annotation.showHighlightRing);
        EXPECT_EQ(step().annotation.highlightShape, HighlightShape::smartContour);
    }
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Editing, EditableContour) {
    struct Case {
        std::optional<NormalizedPoint> click;
        NormalizedRect box;
        NormalizedPoint centre;
    };
    // The new box is 0.16 × 0.065 around the click point, or around the image's centre without
    // one. At 0.96 it would span 0.88 to 1.04, so it is cut at 1: width 0.12, centre 0.94. Unlike
    // setContourRect, it is trimmed here, not shifted.
    const std::vector<Case> cases = {
        {NormalizedPoint{0.96, 0.5}, {0.88, 0.4675, 0.12, 0.065}, {0.94, 0.5}},
        {std::nullopt, {0.42, 0.4675, 0.16, 0.065}, {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        s().modifyDocument([&](TutorialDocument& d) { d.steps[0].clickPoint = c.click; });
        // Selects a box first, so the checks below show the selection passing from the box to the
        // contour. In the second round the contour of the first is still there and gets replaced.
        s().selectRedaction(addRegion({0.1, 0.1, 0.1, 0.1}));
        s().createEditableContour();
        const NormalizedRect r = *step().annotation.detectedElementRect;
        EXPECT_NEAR(r.x, c.box.x, 1e-9);
        EXPECT_NEAR(r.y, c.box.y, 1e-9);
        EXPECT_NEAR(r.width, c.box.width, 1e-9);
        EXPECT_NEAR(r.height, c.box.height, 1e-9);
        EXPECT_NEAR(step().clickPoint->x, c.centre.x, 1e-9);
        EXPECT_NEAR(step().clickPoint->y, c.centre.y, 1e-9);
        EXPECT_TRUE(s().isContourSelected());
        EXPECT_EQ(s().selectedRedactionID(), std::nullopt);
        EXPECT_EQ(s().statusBanner(), QStringLiteral("已创建可编辑轮廓框，可直接拖动四角或四边调整大小"));
    }
}

TEST_F(Editing, DuplicatedNoteMovesDownRightWithinTheImage) {
    const QUuid note = addNote({0.9, 0.2});
    s().updateStep(id(), false, false, [&](TutorialStep& st) {
        // Moves style and scale away from the values addNote gives, so the copy can't match just
        // by having defaults. The text is left alone.
        updateTextNote(st, note, std::nullopt, TextNoteStyle::lightCard, 1.25);
    });
    s().duplicateTextNote(note);
    ASSERT_EQ(step().notes.size(), 2u);
    const TextNoteAnnotation& copy = step().notes[1];
    EXPECT_NE(copy.id, note);
    // From (0.9, 0.2) the copy lands 0.02 further right and 0.06 further down, so it doesn't lie
    // exactly on the original.
    EXPECT_NEAR(copy.position.x, 0.92, 1e-12);
    EXPECT_NEAR(copy.position.y, 0.26, 1e-12);
    EXPECT_EQ(copy.text, QStringLiteral("note"));
    EXPECT_EQ(copy.style, TextNoteStyle::lightCard);
    EXPECT_EQ(copy.fontScale, 1.25);
    EXPECT_EQ(s().selectedTextNoteID(), copy.id);
}

TEST_F(Editing, DeletingKeepsAnotherSelectionAndTouchesOnlyTheSelectedStep) {
    const QUuid kept = addRegion({0.1, 0.1, 0.1, 0.1});
    const QUuid gone = addRegion({0.3, 0.1, 0.1, 0.1});
    const QUuid note = addNote({0.5, 0.5});
    // A duplicated step shares its note's identifier.
    s().modifyDocument([&](TutorialDocument& d) { d.steps[1].notes = d.steps[0].notes; });
    s().selectRedaction(kept);
    s().deleteRedaction(gone);
    // Deleting a box that isn't selected must not clear the selection of another.
    EXPECT_EQ(s().selectedRedactionID(), kept);
    s().deleteTextNote(note);
    EXPECT_TRUE(step(0).notes.empty());
    EXPECT_EQ(step(1).notes.size(), 1u);
}

TEST_F(Editing, NudgesOfARunAreOneUndoStep) {
    const QUuid note = addNote({0.5, 0.5});
    s().selectTextNote(note, false);
    settle();
    // Ten nudges of 0.002 add up to 0.02, so 0.5 becomes 0.52. They are 0.1 apart on the harness
    // clock, close enough to share one undo step.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(s().nudgeCanvasSelection(0.002, 0));
        h.advance(0.1);
    }
    EXPECT_NEAR(step().notes[0].position.x, 0.52, 1e-9);
    EXPECT_EQ(undoCount(), 1);
    // With the 0.1 from the end of the loop, 1.0 has passed since the last nudge, so the next one
    // starts a new run and a second undo step.
    h.advance(0.9);
    EXPECT_TRUE(s().nudgeCanvasSelection(0, -0.01));
    EXPECT_EQ(undoCount(), 2);
    h.advance(5);
    EXPECT_EQ(h.reloadManifest().steps[0].notes[0].position, step().notes[0].position);

    // Not handled: the clock of the last nudge stays.
    const double last = s().lastCanvasNudgeAt;
    s().selectTextNote(std::nullopt, false);
    EXPECT_FALSE(s().nudgeCanvasSelection(0.01, 0)) << "nothing selected";
    s().setSelectedStepID(id(2));
    s().setIsContourSelected(true);
    EXPECT_FALSE(s().nudgeCanvasSelection(0.01, 0)) << "text-only step";
    EXPECT_EQ(s().lastCanvasNudgeAt, last);
    EXPECT_EQ(undoCount(), 2);
}

TEST_F(Editing, NudgesAtTheRightEdge) {
    // A note stops at 0.96.
    s().selectTextNote(addNote({0.955, 0.5}), false);
    // 0.955 + 0.01 would be 0.965, so the note stops at 0.96. The key still counts as handled.
    EXPECT_TRUE(s().nudgeCanvasSelection(0.01, 0));
    EXPECT_NEAR(step().notes[0].position.x, 0.96, 1e-12);

    // A box keeps its size and stops.
    s().selectRedaction(addRegion({0.9, 0.1, 0.1, 0.05}));
    // The box already touches the edge: 0.902 + 0.1 would pass 1, so it goes back to 0.9. The
    // result is true even though nothing moved.
    EXPECT_TRUE(s().nudgeCanvasSelection(0.002, 0));
    const NormalizedRect box = step().redactions[0].rect;
    EXPECT_NEAR(box.x, 0.9, 1e-9);
    EXPECT_NEAR(box.width, 0.1, 1e-9);

    // A contour narrows; drawn as a circle it is not nudged.
    s().modifyDocument([](TutorialDocument& d) {
        // Here the contour exists only in the click context. The nudge writes the moved rectangle
        // to detectedElementRect, which is read below.
        d.steps[0].clickContext.elementRect = {{0.9, 0.1, 0.1, 0.05}};
    });
    s().selectContour();
    EXPECT_TRUE(s().nudgeCanvasSelection(0.002, 0));
    const NormalizedRect contour = *step().annotation.detectedElementRect;
    // The left edge moves to 0.902 and the right one stays at 1, which leaves 1 − 0.902 = 0.098
    // for the width.
    EXPECT_NEAR(contour.x, 0.902, 1e-9);
    EXPECT_NEAR(contour.y, 0.1, 1e-9);
    EXPECT_NEAR(contour.width, 0.098, 1e-9);
    EXPECT_NEAR(contour.height, 0.05, 1e-9);
    s().useCircleHighlight(id(), false, false);
    EXPECT_FALSE(s().nudgeCanvasSelection(0.002, 0));
}

TEST_F(Editing, DeleteAndEscapeKeys) {
    // Delete of a note being edited: editing ends, the note goes, one undo step.
    const QUuid note = addNote({0.5, 0.5});
    // The second argument starts text editing, so the deletion has to end the editing as well;
    // otherwise editingTextNoteID would name a note that is gone.
    s().selectTextNote(note, true);
    settle();
    EXPECT_TRUE(s().deleteCanvasSelection());
    EXPECT_TRUE(step().notes.empty());
    EXPECT_EQ(s().editingTextNoteID(), std::nullopt);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_FALSE(s().deleteCanvasSelection()) << "nothing selected";

    s().selectRedaction(addRegion({0.1, 0.1, 0.1, 0.1}));
    EXPECT_TRUE(s().deleteCanvasSelection());
    EXPECT_TRUE(step().redactions.empty());

    s().setContourRect(false, false, {0.2, 0.2, 0.1, 0.1});
    s().selectContour();
    EXPECT_TRUE(s().deleteCanvasSelection());
    EXPECT_FALSE(step().annotation.detectedElementRect);
    EXPECT_FALSE(s().isContourSelected());

    s().setSelectedStepID(id(2));
    // The flag is forced on for a step without an image. It isn't enough by itself: the key is
    // reported as not handled.
    s().setIsContourSelected(true);
    EXPECT_FALSE(s().deleteCanvasSelection()) << "text-only step";

    s().setSelectedStepID(id(0));
    s().clearAnnotationSelection(true);
    // With nothing selected and no drawing mode active there is nothing to cancel, and false tells
    // the caller that the key wasn't used.
    EXPECT_FALSE(s().cancelCanvasSelection());
    s().setCanvasMode(CanvasInteractionMode::drawArrow);
    // Escape leaves a drawing mode for the select mode; below, it drops a selection. Both count as
    // handled.
    EXPECT_TRUE(s().cancelCanvasSelection());
    EXPECT_EQ(s().canvasMode(), CanvasInteractionMode::select);
    s().selectRedaction(step().redactions.empty() ? addRegion({0.1, 0.1, 0.1, 0.1})
                                                  : step().redactions[0].id);
    EXPECT_TRUE(s().cancelCanvasSelection());
    EXPECT_EQ(s().selectedRedactionID(), std::nullopt);
}

TEST_F(Editing, ZoomSteps) {
    struct Case {
        double from;
        bool in;
        double to;
    };
    // One step is 0.25, held between 0.5 and 4.0: 3.9 + 0.25 = 4.15 gives 4.0, and 0.6 − 0.25 =
    // 0.35 gives 0.5. A scale that isn't finite counts as 1.0, so zooming from NaN gives 1.25 or
    // 0.75.
    const std::vector<Case> cases = {
        {3.9, true, 4.0},   {4.0, true, 4.0},    {0.6, false, 0.5},
        {kNaN, true, 1.25}, {kNaN, false, 0.75}, {kInf, true, 1.25},
    };
    for (const Case& c : cases) {
        s().setCanvasZoomScale(c.from);
        c.in ? s().zoomInCanvas() : s().zoomOutCanvas();
        EXPECT_NEAR(s().canvasZoomScale(), c.to, 1e-12) << c.from;
        // The zoom belongs to the view, not to the document, so it neither asks for a save nor
        // adds an undo step.
        EXPECT_FALSE(savePending());
        EXPECT_EQ(undoCount(), 0);
    }
}

}  // namespace
}  // namespace veltrana

// Canvas selection, notes, undo and redo, and the document header.
#include "AppStateHarness.h"

#include "App/StepTransforms.h"
#include "Models/Localization.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Every test here gets its own harness holding a three-step document, edits it through the calls
// of the state, and reads the result back from the same state. The interface language is pinned to
// Chinese because banner texts are compared literally. That override outlives the harness, so the
// destructor must take it back, or later tests in the process would run in Chinese.
class Selection : public ::testing::Test {
protected:
    // The member h is built before this body runs, so the state itself starts under the language
    // in force before the override. What the tests trigger afterwards, such as the undo banner, is
    // worded in Chinese.
    Selection() {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        h.loadDocument(AppStateHarness::documentWithSteps(3));
    }
    ~Selection() override { setInterfaceLanguageOverride(std::nullopt); }

    AppState& s() { return h.state(); }
    // The reference points into the steps of the current document, and the index is not checked.
    // Undo, insert and erase can move or replace the steps, so the tests call this again after an
    // edit instead of holding on to the result.
    const TutorialStep& step(std::size_t i) { return s().document().steps[i]; }

    // One undoable edit of the first step's title.
    void editFirstStep(const QString& title) {
        // The first flag asks for an undo entry. With true, 51 calls fill the history past its
        // limit; FinishingEditing passes false and sees no entry added for the text it types.
        s().updateStep(step(0).id, true, false, [&](TutorialStep& st) { st.title = title; });
    }

    AppStateHarness h;
};

// Note, redaction and contour share one selection: choosing one drops the other two. The two ids
// are random and belong to nothing in the document, so selecting does not check that the object
// exists.
TEST_F(Selection, SelectingOneKindClearsTheOthers) {
    const QUuid note = QUuid::createUuid(), box = QUuid::createUuid();
    int resigned = 0;
    // Counts how often a selection ends text editing. Redaction, contour and a note selected
    // without editing bring it to 3; a note opened for editing does not count, since it would lose
    // the focus it has just been given.
    h.shell().setResignTextEditingHook([&] { ++resigned; });

    s().selectTextNote(note, true);
    EXPECT_EQ(s().selectedTextNoteID(), note);
    EXPECT_EQ(s().editingTextNoteID(), note);
    EXPECT_EQ(resigned, 0) << "editing a note leaves the text editing alone";

    s().selectRedaction(box);
    EXPECT_EQ(resigned, 1);
    EXPECT_EQ(s().selectedRedactionID(), box);
    EXPECT_EQ(s().selectedTextNoteID(), std::nullopt);
    EXPECT_EQ(s().editingTextNoteID(), std::nullopt);

    s().selectContour();
    EXPECT_TRUE(s().isContourSelected());
    EXPECT_EQ(s().selectedRedactionID(), std::nullopt);

    s().selectTextNote(note, false);
    EXPECT_EQ(resigned, 3);
    EXPECT_FALSE(s().isContourSelected());
    EXPECT_EQ(s().selectedTextNoteID(), note);
    EXPECT_EQ(s().editingTextNoteID(), std::nullopt);

    // Selecting no redaction is still a selection change, so it clears the selected note as well
    // and works as a plain deselect.
    s().selectRedaction(std::nullopt);
    EXPECT_EQ(s().selectedRedactionID(), std::nullopt);
    EXPECT_EQ(s().selectedTextNoteID(), std::nullopt);
}

// A fresh note has no text, and finishing its editing would delete it. Choosing another object
// must not take that path, so the blank note is still there.
TEST_F(Selection, SelectingAnotherObjectKeepsABlankNote) {
    s().addTextNote({0.5, 0.5});
    s().selectContour();
    EXPECT_EQ(step(0).notes.size(), 1u);
}

TEST_F(Selection, AddTextNoteKeepsTheNoteInsideAndStartsEditingIt) {
    s().setCanvasMode(CanvasInteractionMode::addTextNote);
    // The contour is selected and the mode changed beforehand, so that the checks below prove
    // adding a note resets both instead of finding them at their defaults.
    s().setIsContourSelected(true);
    const QDateTime before = s().document().updatedAt;
    h.clock().advance(0);

    s().addTextNote({0.01, 0.99});

    ASSERT_EQ(step(0).notes.size(), 1u);
    const TextNoteAnnotation& note = step(0).notes[0];
    // Each coordinate is held between 0.08 and 0.92: 0.01 is raised to 0.08 and 0.99 is lowered to
    // 0.92.
    EXPECT_EQ(note.position, (NormalizedPoint{0.08, 0.92}));
    EXPECT_TRUE(note.text.isEmpty());
    EXPECT_EQ(note.style, TextNoteStyle::darkPill);
    EXPECT_EQ(note.fontScale, 1.0);
    EXPECT_EQ(s().selectedTextNoteID(), note.id);
    EXPECT_EQ(s().editingTextNoteID(), note.id);
    EXPECT_FALSE(s().isContourSelected());
    EXPECT_EQ(s().canvasMode(), CanvasInteractionMode::select);
    EXPECT_EQ(s().undoHistory().undoCount(), 1);
    // The edit may fall on the same time as the earlier stamp, so the stamp is only required not
    // to go backwards.
    EXPECT_GE(s().document().updatedAt, before);
    EXPECT_TRUE(s().persistenceController().hasPendingPersist());

    // Points inside stay; a NaN lands on the edge instead of in the document.
    s().addTextNote({0.5, std::numeric_limits<double>::quiet_NaN()});
    // Comparisons with NaN are false, so a careless clamp would let it through. Here it becomes
    // the lower bound 0.08 while the valid 0.5 is kept. The second note is appended, so the first
    // stays at index 0.
    EXPECT_EQ(step(0).notes[1].position, (NormalizedPoint{0.5, 0.08}));
}

// With no step selected there is nowhere to put the note, yet an id is still selected and opened
// for editing and the mode returns to select. Since the document did not change, no undo entry may
// appear.
TEST_F(Selection, AddTextNoteWithoutAStepOnlySelects) {
    s().setSelectedStepID(std::nullopt);
    s().setCanvasMode(CanvasInteractionMode::addTextNote);
    s().addTextNote({0.5, 0.5});
    for (const auto& st : s().document().steps) EXPECT_TRUE(st.notes.empty());
    EXPECT_TRUE(s().selectedTextNoteID().has_value());
    EXPECT_EQ(s().editingTextNoteID(), s().selectedTextNoteID());
    EXPECT_EQ(s().canvasMode(), CanvasInteractionMode::select);
    EXPECT_FALSE(s().undoHistory().canUndo());
}

TEST_F(Selection, FinishingEditing) {
    struct Case {
        const char* name;
        QString text;
        // Expected outcome: a note with nothing but white space counts as blank and is removed,
        // while a single letter is enough to keep it.
        bool deleted;
    };
    const Case cases[] = {
        {"left empty", QString(), true},
        {"blanks and line breaks", QStringLiteral("  \n "), true},
        {"one letter between blanks", QStringLiteral(" a "), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading starts the undo history afresh, so the counts below hold for each case on its
        // own.
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        s().addTextNote({0.5, 0.5});
        // The id has to be read now, because finishing resets the editing id to nothing.
        const QUuid id = *s().editingTextNoteID();
        // The text is set without an undo entry, so that the count below covers just the adding of
        // the note and its possible deletion.
        s().updateStep(step(0).id, false, false, [&](TutorialStep& st) { st.notes[0].text = c.text; });

        s().finishEditingTextNote();

        EXPECT_EQ(s().editingTextNoteID(), std::nullopt);
        EXPECT_EQ(step(0).notes.empty(), c.deleted);
        // Adding the note is entry 1. Removing a blank one is an edit of its own and makes entry
        // 2, which is why a single undo brings back the note and not the state before it was
        // added.
        EXPECT_EQ(s().undoHistory().undoCount(), c.deleted ? 2 : 1);
        if (c.deleted) {
            EXPECT_EQ(s().selectedTextNoteID(), std::nullopt) << "the deleted note is no longer selected";
            s().undo();
            ASSERT_EQ(step(0).notes.size(), 1u) << "undo brings the note back";
            EXPECT_EQ(step(0).notes[0].id, id);
        } else {
            EXPECT_EQ(step(0).notes[0].text, c.text) << "not trimmed";
            EXPECT_EQ(s().selectedTextNoteID(), id);
        }
    }
    // Nothing being edited: nothing happens.
    const auto history = s().undoHistory().undoCount();
    // The last case has already ended editing, so this second call must neither remove a note nor
    // record an entry.
    s().finishEditingTextNote();
    EXPECT_EQ(s().undoHistory().undoCount(), history);
}

// The note is looked up in the selected step. With the second step selected, the blank note of the
// first is not found and survives, but the editing state must still end.
TEST_F(Selection, FinishingANoteOfAnotherStepOnlyEndsEditing) {
    s().addTextNote({0.5, 0.5});
    s().setSelectedStepID(step(1).id);
    s().finishEditingTextNote();
    EXPECT_EQ(step(0).notes.size(), 1u);
    EXPECT_EQ(s().editingTextNoteID(), std::nullopt);
}

// Undo and redo bring back the steps, while title, subtitle and tone stay as they are at that
// moment.
TEST_F(Selection, UndoAndRedoKeepTheHeader) {
    editFirstStep(QStringLiteral("edited"));
    // These header edits come after the snapshot taken by the step edit. Restoring that snapshot
    // whole would bring the old header back.
    s().setDocumentTitle(QStringLiteral("New title"));
    s().setDocumentSubtitle(QStringLiteral("New subtitle"));
    s().setDocumentTone(CopyTone::bugReport);

    s().undo();
    EXPECT_EQ(step(0).title, QStringLiteral("Step 1"));
    EXPECT_EQ(s().document().title, QStringLiteral("New title"));
    EXPECT_EQ(s().document().subtitle, QStringLiteral("New subtitle"));
    EXPECT_EQ(s().document().tone, CopyTone::bugReport);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("已撤销上一步编辑"));

    // The title changes once more between undo and redo, to show that redo also takes the header
    // from the current document: it must read "Newer title", not the "New title" in force when
    // undo was called.
    s().setDocumentTitle(QStringLiteral("Newer title"));
    s().redo();
    EXPECT_EQ(step(0).title, QStringLiteral("edited"));
    EXPECT_EQ(s().document().title, QStringLiteral("Newer title"));
    EXPECT_EQ(s().document().tone, CopyTone::bugReport);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("已重做编辑"));
    EXPECT_TRUE(s().persistenceController().hasPendingPersist());
}

// The history keeps 50 entries. The 51st edit pushes out the oldest one, the state before "edit
// 1", so undoing everything ends at "edit 1" and not at the title the document was loaded with.
TEST_F(Selection, HistoryLimitsAndRedoRules) {
    for (int i = 1; i <= 51; ++i) editFirstStep(QStringLiteral("edit %1").arg(i));
    EXPECT_EQ(s().undoHistory().undoCount(), 50);
    int undone = 0;
    while (s().undoHistory().canUndo()) {
        s().undo();
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(step(0).title, QStringLiteral("edit 1")) << "the first edit can no longer be undone";

    // An empty stack: no banner, no change, no save.
    s().setStatusBanner(std::nullopt);
    // Lets the save requested by the undos above run, so that a pending save seen below could come
    // only from the undo on the empty stack.
    h.advance(1.0);
    const TutorialDocument before = s().document();
    s().undo();
    EXPECT_EQ(s().statusBanner(), std::nullopt);
    EXPECT_EQ(s().document(), before);
    EXPECT_FALSE(s().persistenceController().hasPendingPersist());

    // A new edit after an undo empties redo.
    s().redo();
    // One of the 50 undone edits has been redone, which leaves 49 to redo, so the new edit really
    // has something to discard.
    EXPECT_TRUE(s().undoHistory().canRedo());
    editFirstStep(QStringLiteral("branch"));
    EXPECT_FALSE(s().undoHistory().canRedo());
    s().setStatusBanner(std::nullopt);
    s().redo();
    EXPECT_EQ(s().statusBanner(), std::nullopt);
    EXPECT_EQ(step(0).title, QStringLiteral("branch"));
}

TEST_F(Selection, UndoRepairsTheStepSelection) {
    // A duplicated step is selected, then the duplicate is undone.
    s().pushUndoSnapshot();
    // A copy by value, because inserting into the vector below may move the step it was taken
    // from.
    TutorialStep copy = step(1);
    // The duplicate needs an id of its own, or the selection could not tell it from the original.
    copy.id = QUuid::createUuid();
    // modifyDocument records no undo entry itself, so the snapshot has to be pushed by hand, and
    // before the change, since it is the state undo returns to.
    s().modifyDocument([&](TutorialDocument& d) { d.steps.insert(d.steps.begin() + 2, copy); });
    s().setSelectedStepID(copy.id);
    s().undo();
    EXPECT_EQ(s().document().steps.size(), 3u);
    // The selected id is gone from the restored document. The selection falls back to the first
    // step, not to the one the duplicate was made from.
    EXPECT_EQ(s().selectedStepID(), step(0).id) << "the first step";

    // The selected step is deleted (its neighbour takes its place), then restored.
    const QUuid deleted = step(1).id, neighbour = step(2).id;
    s().setSelectedStepID(deleted);
    s().pushUndoSnapshot();
    s().modifyDocument([&](TutorialDocument& d) { d.steps.erase(d.steps.begin() + 1); });
    s().setSelectedStepID(neighbour);
    s().undo();
    EXPECT_EQ(step(1).id, deleted);
    // The neighbour still exists after the undo, so it stays selected although its index went from
    // 1 back to 2. A selection is repaired only when its step is missing.
    EXPECT_EQ(s().selectedStepID(), neighbour);

    // Undo back to a document without steps selects nothing.
    const TutorialDocument full = s().document();
    // The steps are cleared and that empty document is put in the history before the full one
    // returns, so that undo leads to a document with no step to fall back to.
    s().modifyDocument([](TutorialDocument& d) { d.steps.clear(); });
    s().pushUndoSnapshot();
    s().setDocument(full);
    s().undo();
    EXPECT_TRUE(s().document().steps.empty());
    EXPECT_EQ(s().selectedStepID(), std::nullopt);
}

TEST_F(Selection, HeaderSettersChangeOnlyWhatDiffers) {
    // Any save still waiting from the set-up runs now, so the pending check below speaks for the
    // setters alone.
    h.advance(1.0);
    QSignalSpy document(&s(), &AppState::documentChanged);
    const QDateTime stamped = s().document().updatedAt;

    s().setDocumentTitle(s().document().title);
    s().setDocumentSubtitle(s().document().subtitle);
    s().setDocumentTone(s().document().tone);
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(s().document().updatedAt, stamped);
    EXPECT_FALSE(s().persistenceController().hasPendingPersist());

    // No placeholder title takes the place of an empty one, and the change is saved like any
    // other.
    s().setDocumentTitle(QString());  // an empty title is stored as it is
    EXPECT_EQ(s().document().title, QString());
    EXPECT_TRUE(s().persistenceController().hasPendingPersist());
    s().setDocumentSubtitle(QStringLiteral(" two\nlines "));
    EXPECT_EQ(s().document().subtitle, QStringLiteral(" two\nlines "));
    s().setDocumentTone(CopyTone::xiaohongshu);
    EXPECT_EQ(s().document().tone, CopyTone::xiaohongshu);
    EXPECT_EQ(s().undoHistory().undoCount(), 0) << "header edits record no undo step";
    EXPECT_EQ(s().statusBanner(), std::nullopt);
}

// The random id matches no step. Asking for an undo entry must then record nothing, or an undo
// would appear to do nothing.
TEST_F(Selection, AnEditOfAMissingStepDoesNothing) {
    h.advance(1.0);
    const TutorialDocument before = s().document();
    s().updateStep(QUuid::createUuid(), true, false,
                   [](TutorialStep& st) { st.title = QStringLiteral("x"); });
    EXPECT_EQ(s().document(), before);
    EXPECT_FALSE(s().undoHistory().canUndo());
    EXPECT_FALSE(s().persistenceController().hasPendingPersist());
}

TEST_F(Selection, DeletingANoteKeepsOtherSelectionsAndStepsApart) {
    // The same note id on two steps (a duplicated step keeps its notes' ids).
    TextNoteAnnotation shared{
        QUuid::createUuid(), {0.5, 0.5}, QStringLiteral("n"), TextNoteStyle::darkPill, 1.0};
    TextNoteAnnotation other{
        QUuid::createUuid(), {0.2, 0.2}, QStringLiteral("o"), TextNoteStyle::darkPill, 1.0};
    s().modifyDocument([&](TutorialDocument& d) {
        d.steps[0].notes = {shared, other};
        d.steps[1].notes = {shared};
    });
    s().setSelectedTextNoteID(other.id);
    s().deleteTextNote(shared.id);
    EXPECT_EQ(step(0).notes, std::vector<TextNoteAnnotation>{other});
    EXPECT_EQ(step(1).notes.size(), 1u) << "only the selected step changes";
    EXPECT_EQ(s().selectedTextNoteID(), other.id) << "another selected note stays selected";
    s().deleteTextNote(other.id);
    EXPECT_EQ(s().selectedTextNoteID(), std::nullopt);
    // One entry for each deletion; the notes put in through modifyDocument added none.
    EXPECT_EQ(s().undoHistory().undoCount(), 2);
}

}  // namespace
}  // namespace veltrana

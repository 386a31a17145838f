// The shared queries and helpers of the application state.
#include "AppStateHarness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Each note gets its own id, so notes with the same text remain distinct.
TextNoteAnnotation note(const QString& text) {
    TextNoteAnnotation n;
    n.id = QUuid::createUuid();
    n.position = {0.5, 0.5};
    n.text = text;
    return n;
}

// A region with a new id, ready to be placed in a step; the tests refer to it by that id only.
RedactionRegion redaction() {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.rect = {0.1, 0.1, 0.2, 0.1};
    r.category = RedactionCategory::manual;
    r.style = RedactionStyle::pixelate;
    r.isEnabled = true;
    return r;
}

// Two steps; the first has a note and a redaction.
struct SelectionFixture {
    // The members are initialised in this order, before the constructor body adds the annotations
    // to the document.
    AppStateHarness h;
    // This is the fixture's own copy. It serves to look up ids; later edits to the state do not
    // show up in it.
    TutorialDocument document = AppStateHarness::documentWithSteps(2);
    TextNoteAnnotation firstNote = note(QStringLiteral("hello"));
    RedactionRegion firstRedaction = redaction();

    // The note and the redaction go in before loading, so they are part of the loaded document and
    // not edits made to the state.
    SelectionFixture() {
        document.steps[0].notes.push_back(firstNote);
        document.steps[0].redactions.push_back(firstRedaction);
        h.loadDocument(document);
    }
    AppState& state() { return h.state(); }
};

// Both queries are worked out from the stored ids and the document at each call, so they follow a
// change of the selected step without any further write.
TEST(AppStateHelpers, SelectedStepIndexAndRedaction) {
    SelectionFixture f;
    AppState& s = f.state();
    // Loading has already selected the first step; the test does not do so itself.
    EXPECT_EQ(s.selectedStepIndex(), 0u);
    s.setSelectedRedactionID(f.firstRedaction.id);
    ASSERT_TRUE(s.selectedRedaction());
    EXPECT_EQ(s.selectedRedaction()->id, f.firstRedaction.id);

    // The redaction id stays stored, but it is looked up among the redactions of the selected
    // step, and the second step has none.
    s.setSelectedStepID(f.document.steps[1].id);
    EXPECT_EQ(s.selectedStepIndex(), 1u);
    EXPECT_EQ(s.selectedRedaction(), std::nullopt) << "the second step has no such redaction";

    s.setSelectedStepID(QUuid::createUuid());  // not in the document, and not repaired here
    EXPECT_EQ(s.selectedStepIndex(), std::nullopt);
    // The unknown id is kept as it was written, so a set selectedStepID does not imply that
    // selectedStepIndex has a value.
    EXPECT_TRUE(s.selectedStepID().has_value());
    s.setSelectedStepID(std::nullopt);
    EXPECT_EQ(s.selectedStepIndex(), std::nullopt);
    EXPECT_EQ(s.selectedRedaction(), std::nullopt);
}

// Several selections can be set at once while the inspector shows one context. The rows set
// competing inputs together to pin down which of them wins.
TEST(AppStateHelpers, InspectorContextFollowsItsRulesInOrder) {
    using Mode = CanvasInteractionMode;
    // A foreign id is one that no annotation in the document carries; it tells apart the rules
    // that look an id up from those that only ask whether one is set.
    struct Case {
        const char* name;
        bool selectStep;
        enum { none, theNote, foreignNote } textNote;
        enum { noRedaction, ownRedaction, foreignRedaction } redactionSelection;
        bool contour;
        Mode mode;
        InspectorContext::Kind expected;
    };
    using K = InspectorContext::Kind;
    // The second row sets everything at once and the note wins. A note counts only if it is found
    // in the selected step: without a step, or with a foreign id, the arrow tool decides. A
    // redaction id is enough even when foreign. The redaction tool beats a selected contour, and
    // the text tool alone leaves the step overview.
    const Case cases[] = {
        {"nothing selected", true, Case::none, Case::noRedaction, false, Mode::select, K::stepOverview},
        {"note of the step", true, Case::theNote, Case::ownRedaction, true, Mode::drawArrow, K::textNote},
        {"note but no step", false, Case::theNote, Case::noRedaction, false, Mode::drawArrow, K::arrows},
        {"foreign note, arrow tool", true, Case::foreignNote, Case::noRedaction, false, Mode::drawArrow,
         K::arrows},
        {"foreign redaction", true, Case::none, Case::foreignRedaction, false, Mode::select, K::redaction},
        {"contour under the redaction tool", true, Case::none, Case::noRedaction, true, Mode::drawRedaction,
         K::redaction},
        {"contour", true, Case::none, Case::noRedaction, true, Mode::select, K::contour},
        {"highlight tool", true, Case::none, Case::noRedaction, false, Mode::setHighlight, K::contour},
        {"text tool", false, Case::none, Case::noRedaction, false, Mode::addTextNote, K::stepOverview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionFixture f;
        AppState& s = f.state();
        // The fixture comes with its first step selected, so only the opposite case needs a write.
        if (!c.selectStep) s.setSelectedStepID(std::nullopt);
        if (c.textNote == Case::theNote) s.setSelectedTextNoteID(f.firstNote.id);
        if (c.textNote == Case::foreignNote) s.setSelectedTextNoteID(QUuid::createUuid());
        if (c.redactionSelection == Case::ownRedaction) s.setSelectedRedactionID(f.firstRedaction.id);
        if (c.redactionSelection == Case::foreignRedaction) s.setSelectedRedactionID(QUuid::createUuid());
        s.setIsContourSelected(c.contour);
        s.setCanvasMode(c.mode);
        const InspectorContext context = s.inspectorContext();
        EXPECT_EQ(context.kind, c.expected);
        // The kind does not say which note is meant, so here the whole context, including the id,
        // is compared.
        if (c.expected == K::textNote) {
            EXPECT_EQ(context, InspectorContext::textNote(f.firstNote.id));
        }
    }
    // Two contexts of the same kind with different ids must be unequal, or a switch from one note
    // to another would look like no change.
    EXPECT_NE(InspectorContext::textNote(QUuid::createUuid()),
              InspectorContext::textNote(QUuid::createUuid()));
    EXPECT_NE(hashValue(InspectorContext::contour()), hashValue(InspectorContext::redaction()));
}

// Each blocker is set alone on a fresh state, so each must be sufficient by itself.
TEST(AppStateHelpers, ModalUIBlocksCommands) {
    const std::vector<std::pair<const char*, std::function<void(AppState&)>>> blockers = {
        {"permission sheet", [](AppState& s) { s.setShowPermissionSheet(true); }},
        {"export sheet", [](AppState& s) { s.setShowExportSheet(true); }},
        {"library sheet", [](AppState& s) { s.setShowProjectLibrarySheet(true); }},
        {"feedback sheet", [](AppState& s) { s.setShowFeedbackSheet(true); }},
        {"language alert", [](AppState& s) { s.setShowLanguageRestartAlert(true); }},
        {"tour prompt", [](AppState& s) { s.setTourStage(InteractiveTourStage::prompt()); }},
        {"tour spotlight",
         [](AppState& s) { s.setTourStage(InteractiveTourStage::spotlight(InteractiveTourStep::toolDock)); }},
        {"project load", [](AppState& s) { s.setIsLoadingProject(true); }},
    };
    {
        AppStateHarness h;
        // The baseline: without it, a query that returned true all the time would pass the loop
        // below.
        EXPECT_FALSE(h.state().isModalUIBlockingCommands());
        // Busy flags of other kinds do not block.
        h.state().setIsExporting(true);
        h.state().setIsBatchRedacting(true);
        h.state().setRecordingState(RecordingState::recording);
        EXPECT_FALSE(h.state().isModalUIBlockingCommands());
    }
    for (const auto& [name, block] : blockers) {
        AppStateHarness h;
        block(h.state());
        EXPECT_TRUE(h.state().isModalUIBlockingCommands()) << name;
    }
}

// The second push finds the document equal to the newest snapshot and adds none, so a single undo
// is enough to get past it. The signal follows the write and not the growth of the stack, hence 2
// signals for 1 snapshot.
TEST(AppStateHelpers, PushingTheSameDocumentTwiceRecordsOneSnapshot) {
    SelectionFixture f;
    AppState& s = f.state();
    QSignalSpy spy(&s, &AppState::undoHistoryChanged);
    s.pushUndoSnapshot();
    s.pushUndoSnapshot();
    EXPECT_EQ(s.undoHistory().undoCount(), 1);
    EXPECT_EQ(spy.count(), 2) << "every write of the history notifies";
    EXPECT_EQ(s.undoHistory().undoStack().back(), s.document());
}

// Clearing the selection can also delete a note. That takes two conditions together, a text
// without visible characters and a note that is being edited; it then counts as a document edit
// that can be undone.
TEST(AppStateHelpers, ClearAnnotationSelection) {
    struct Case {
        const char* name;
        QString noteText;
        bool editing;
        bool resetTool;
        bool noteDeleted;
    };
    // Blank covers spaces, tabs, line breaks and the ideographic space U+3000. " a " has one
    // visible character and is kept with its spaces; the last row is blank but only selected, so
    // it is kept too.
    const Case cases[] = {
        {"blank note being edited", QStringLiteral(" \n\t \u3000"), true, true, true},
        {"empty note being edited", QString(), true, false, true},
        {"one visible character", QStringLiteral(" a "), true, true, false},
        {"blank note only selected", QStringLiteral("  "), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        TutorialDocument document = AppStateHarness::documentWithSteps(1);
        const TextNoteAnnotation edited = note(c.noteText);
        document.steps[0].notes.push_back(edited);
        h.loadDocument(document);
        AppState& s = h.state();
        // Counts how often the shell is asked to end text editing; each call of
        // clearAnnotationSelection must do so once, whether or not a note is being edited.
        int resigned = 0;
        h.shell().setResignTextEditingHook([&] { ++resigned; });
        s.setSelectedTextNoteID(edited.id);
        if (c.editing) s.setEditingTextNoteID(edited.id);
        // Any id will do here, since the test only checks that the selection is cleared.
        s.setSelectedRedactionID(QUuid::createUuid());
        s.setIsContourSelected(true);
        // A tool other than select, so that a kept tool can be told from a reset one.
        s.setCanvasMode(CanvasInteractionMode::drawArrow);

        s.clearAnnotationSelection(c.resetTool);

        EXPECT_EQ(resigned, 1);
        EXPECT_EQ(s.document().steps[0].notes.empty(), c.noteDeleted);
        // Deleting the note takes exactly one snapshot. Clearing the selection alone must leave
        // the history empty, or undo would have steps without a visible effect.
        EXPECT_EQ(s.undoHistory().undoCount(), c.noteDeleted ? 1 : 0);
        if (!c.noteDeleted) {
            EXPECT_EQ(s.document().steps[0].notes[0].text, c.noteText) << "text untouched";
        }
        EXPECT_EQ(s.selectedTextNoteID(), std::nullopt);
        EXPECT_EQ(s.editingTextNoteID(), std::nullopt);
        EXPECT_EQ(s.selectedRedactionID(), std::nullopt);
        EXPECT_FALSE(s.isContourSelected());
        EXPECT_EQ(s.canvasMode(),
                  c.resetTool ? CanvasInteractionMode::select : CanvasInteractionMode::drawArrow);
        // The restored note must equal the original in full, its id and blank text included.
        if (c.noteDeleted) {
            s.undo();
            EXPECT_EQ(s.document().steps[0].notes, std::vector<TextNoteAnnotation>{edited})
                << "one undo step";
        }
    }
}

// Preparing neighbours ahead of time concerns the steps directly before and after the selected
// one; at either end, only the one that exists.
TEST(AppStateHelpers, PrefetchPreparesTheNeighboursNextFirst) {
    struct Case {
        const char* name;
        int steps;
        std::optional<int> selected;
        std::vector<int> prepared;
    };
    // The numbers in prepared are step indices in the expected order. With four steps and index 1
    // selected these are 2, then 0; with index 2 of three there is no next step, so only 1
    // remains.
    const Case cases[] = {
        {"first of three", 3, 0, {1}},
        {"last of three", 3, 2, {1}},
        {"middle of four", 4, 1, {2, 0}},
        {"only step", 1, 0, {}},
        {"nothing selected", 3, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        const TutorialDocument document = AppStateHarness::documentWithSteps(c.steps);
        h.loadDocument(document);
        h.writeStepImages(QImage(64, 48, QImage::Format_RGB32));
        // Loading selects the first step, so the case without a selection has to clear it
        // explicitly.
        h.state().setSelectedStepID(c.selected ? std::optional(document.steps[*c.selected].id)
                                               : std::nullopt);

        h.state().prefetchNeighbourSteps();

        const StepRenderCache& cache = h.state().renderCache();
        std::vector<QUuid> expected;
        for (int i : c.prepared) expected.push_back(document.steps[i].id);
        // A comparison of sets shows which steps were requested but not in which order; the order
        // is checked separately below.
        EXPECT_EQ(cache.speculativeSettleIDs(), StepRenderCache::IDSet(expected.begin(), expected.end()));
        // In the order handed over: the step after the selected one first.
        std::vector<QUuid> order;
        for (const QUuid& id : cache.settleQueue())
            if (cache.speculativeSettleIDs().contains(id)) order.push_back(id);
        // A job that has started is no longer waiting in the queue, so jobs in flight are put
        // ahead of the queued ones. If step 2 is running and step 0 waits, the order becomes 2, 0.
        for (const QUuid& id : cache.inFlightSettleIDs()) order.insert(order.begin(), id);
        // Order has a meaning only with two neighbours; the assertion inside keeps front() from
        // being called on an empty vector.
        if (expected.size() == 2) {
            ASSERT_FALSE(order.empty());
            EXPECT_EQ(order.front(), expected.front());
        }
    }
}

// The environment is fetched once and then queried after each change, which shows that its
// functions read the state when called and do not keep values from an earlier time.
TEST(AppStateHelpers, TheRenderCacheReadsTheLiveState) {
    AppStateHarness h;
    TutorialDocument document = AppStateHarness::documentWithSteps(3);
    h.loadDocument(document);
    const auto& environment = h.state().renderCache().environment();
    ASSERT_TRUE(environment);
    // No project folder is open yet, so there is no store; the same environment must return one
    // after the folder has been opened.
    EXPECT_EQ(environment->store(), std::nullopt);
    const DocumentStore store = h.openProjectFolder();
    EXPECT_EQ(environment->store(), store);
    EXPECT_EQ(environment->selectedStepID(), document.steps[0].id);

    // A moved and edited step is found by its id.
    const QUuid moved = document.steps[2].id;
    // The swap puts the step at index 0, so a lookup by its old index 2 would now find a different
    // step.
    h.state().modifyDocument([](TutorialDocument& d) { std::swap(d.steps[0], d.steps[2]); });
    h.state().updateStep(moved, false, false, [](TutorialStep& st) { st.title = QStringLiteral("moved"); });
    const auto live = environment->liveStep(moved);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->title, QStringLiteral("moved"));
    // An id that belongs to no step gives none, as it would for a step that has been removed in
    // the meantime.
    EXPECT_EQ(environment->liveStep(QUuid::createUuid()), std::nullopt);
}

// The canvas has to be ready when updateStep returns. The test runs no event loop between the edit
// and the check, so a drawing that was merely queued would not be enough.
TEST(AppStateHelpers, AnEditOfTheSelectedStepRedrawsItsCanvas) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    QImage screenshot(320, 200, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; filling it gives the drawing defined input.
    screenshot.fill(Qt::white);
    h.writeStepImages(screenshot);
    const TutorialStep& first = h.state().document().steps[0];
    // The canvas must be absent before the edit, otherwise its presence afterwards would prove
    // nothing.
    EXPECT_EQ(h.state().renderCache().canvasImage(first), std::nullopt);
    ASSERT_TRUE(h.state().renderCache().rawImage(first)) << "the screenshot on show is in memory";

    h.state().updateStep(first.id, true, false,
                         [](TutorialStep& st) { st.annotation.showStepBadge = false; });

    // The step is fetched again, so that the query uses its edited content and does not depend on
    // a reference taken before the edit.
    const auto canvas = h.state().renderCache().canvasImage(h.state().document().steps[0]);
    ASSERT_TRUE(canvas) << "the selected step's canvas is drawn before the edit returns";
    EXPECT_EQ(canvas->size(), screenshot.size());
}

// A window can be restored, raised or newly presented, depending on its state; in all cases the
// application is unhidden and activated.
TEST(AppStateHelpers, ShowMainWindow) {
    struct Case {
        const char* name;
        bool hasWindow;
        bool visible;
        bool minimized;
        bool presenterInstalled;
        bool expectPresented;
    };
    // An editor that is neither visible nor minimized counts as closed, so the third row expects a
    // new one although a window with that name exists.
    const Case cases[] = {
        {"minimized editor is restored", true, false, true, true, false},
        {"visible editor is raised", true, true, false, true, false},
        {"closed editor: a new one is opened", true, false, false, true, true},
        {"no editor, no presenter: only activates", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        AppState& s = h.state();
        // The recording window is present in each case and must not be taken for the editor; in
        // the last row it is the only window. Added first, it also puts the editor at index 1.
        h.shell().addWindow(QStringLiteral("recording-hud"));
        if (c.hasWindow) h.shell().addWindow(QStringLiteral("main-editor-1"), c.visible, c.minimized);
        // Hidden beforehand, so that the check below shows showMainWindow itself brings the
        // application back.
        h.shell().hideApplication();
        int presented = 0;
        // Left unassigned in the last row: the call must then get by without a presenter and still
        // activate the application.
        if (c.presenterInstalled) s.presentMainWindow = [&] { ++presented; };

        s.showMainWindow();

        EXPECT_FALSE(h.shell().isApplicationHidden());
        EXPECT_EQ(presented, c.expectPresented ? 1 : 0);
        EXPECT_GE(h.shell().activateCount(), 1);
        // The closed editor is left out, since there the presenter is responsible and the old
        // window need not change.
        if (c.hasWindow && (c.visible || c.minimized)) {
            const auto& window = h.shell().windows()[1];
            EXPECT_FALSE(window.minimized);
            EXPECT_TRUE(window.visible);
            EXPECT_TRUE(window.active);
        }
    }
}

}  // namespace
}  // namespace veltrana

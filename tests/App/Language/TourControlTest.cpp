// The interactive tour's stages as the state drives them, and the feedback
// sheet ending a tour.
#include "AppStateHarness.h"
#include "LanguageSettingsKeys.h"

#include "App/TourAnchorRegistry.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::kSeenTourKey;

// Raises all four sheets, so that afterwards it shows which ones an action closed.
void openEverySheet(AppState& s) {
    s.setShowPermissionSheet(true);
    s.setShowExportSheet(true);
    s.setShowProjectLibrarySheet(true);
    s.setShowFeedbackSheet(true);
}

// Gathers the four flags so that one comparison covers them. The braces in the table below follow
// this order: permission, export, library, feedback.
struct Sheets {
    bool permission, exporting, library, feedback;
    bool operator==(const Sheets&) const = default;
};

Sheets sheets(const AppState& s) {
    return {s.showPermissionSheet(), s.showExportSheet(), s.showProjectLibrarySheet(), s.showFeedbackSheet()};
}

// Runs each way into or out of the tour from the same start: prompt showing, sheets open, a
// tutorial with two steps.
TEST(TourControl, Stages) {
    const InteractiveTourStage first = InteractiveTourStage::spotlight(InteractiveTourStep::sidebar);
    struct Case {
        const char* name;
        std::function<void(AppState&)> act;
        InteractiveTourStage stage;
        bool observing;
        // False means that the seen key is absent from the settings, not that it is stored as
        // false.
        bool seenWritten;
        Sheets sheetsAfter;
        bool textEditingResigned;
    };
    // Showing the prompt does not yet count as having seen the tour; entering the first spotlight
    // or dismissing does. Entering the tour closes all sheets, dismissing leaves them alone, and
    // feedback ends the tour and leaves its own sheet as the one open.
    const Case cases[] = {
        {"open",
         [](AppState& s) { s.openInteractiveTour(); },
         InteractiveTourStage::prompt(),
         true,
         false,
         {false, false, false, false},
         true},
        {"open without the prompt",
         [](AppState& s) { s.openInteractiveTour(false); },
         first,
         true,
         true,
         {false, false, false, false},
         true},
        {"start",
         [](AppState& s) { s.startInteractiveTour(); },
         first,
         true,
         true,
         {false, false, false, false},
         true},
        {"dismiss",
         [](AppState& s) { s.dismissInteractiveTour(); },
         InteractiveTourStage::inactive(),
         false,
         true,
         {true, true, true, true},
         false},
        {"feedback",
         [](AppState& s) { s.openFeedbackSheet(); },
         InteractiveTourStage::inactive(),
         false,
         false,
         {false, false, false, true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness::Options options;
        options.promptTour = true;  // a first launch: the prompt is up
        AppStateHarness h(options);
        // With steps present, starting the tour keeps this tutorial and does not load the demo.
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        int resigned = 0;
        h.shell().setResignTextEditingHook([&] { ++resigned; });
        AppState& s = h.state();
        openEverySheet(s);
        // Lowered first, so that the raised feedback sheet found afterwards comes from the call.
        // `std::string` makes this compare the text and not the pointers.
        if (c.name == std::string("feedback")) s.setShowFeedbackSheet(false);

        c.act(s);

        EXPECT_EQ(s.tourStage(), c.stage);
        EXPECT_EQ(s.tourAnchors().isObserving(), c.observing);
        EXPECT_EQ(s.userDefaults().boolValue(kSeenTourKey), c.seenWritten ? std::optional(true) : std::nullopt);
        EXPECT_EQ(sheets(s), c.sheetsAfter);
        // Whether text editing was ended matters here, not how many times.
        EXPECT_EQ(resigned > 0, c.textEditingResigned);
    }
}

TEST(TourControl, StartOnAnEmptyTutorialLoadsTheDemoAndResetsTheEditor) {
    AppStateHarness h;
    AppState& s = h.state();
    // Each setting is moved away from the value expected later, for example the zoom from 1.0 to
    // 2.5, so a reset that was left out would show.
    s.setCanvasMode(CanvasInteractionMode::drawArrow);
    s.setShowInspector(false);
    s.setCanvasZoomScale(2.5);
    s.setIsContourSelected(true);
    s.setStatusBanner(QStringLiteral("old"));
    // The tutorial is recognised by its id: a different one afterwards means it was replaced, not
    // merely given steps.
    const QUuid blankID = s.document().id;
    // The new measurement happens on a later turn of the event loop, so the test keeps this number
    // and waits for exactly one more.
    const int revision = s.tourAnchors().layoutRevision();

    s.startInteractiveTour();

    EXPECT_NE(s.document().id, blankID);
    EXPECT_EQ(s.document().steps.size(), 3u) << "the demo tutorial";
    EXPECT_EQ(s.tourStage(), InteractiveTourStage::spotlight(InteractiveTourStep::sidebar));
    EXPECT_EQ(s.userDefaults().boolValue(kSeenTourKey), true);
    EXPECT_EQ(s.canvasMode(), CanvasInteractionMode::select);
    EXPECT_FALSE(s.isContourSelected());
    EXPECT_FALSE(s.selectedRedactionID());
    EXPECT_FALSE(s.selectedTextNoteID());
    EXPECT_TRUE(s.showInspector());
    EXPECT_EQ(s.canvasZoomScale(), 1.0);
    EXPECT_FALSE(s.statusBanner()) << "the demo's banner is cleared too";
    EXPECT_TRUE(s.tourAnchors().isObserving());
    // The anchors are measured again on the next turn.
    EXPECT_TRUE(test::waitUntil([&] { return s.tourAnchors().layoutRevision() == revision + 1; }));
}

TEST(TourControl, StartWithStepsKeepsTheTutorial) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(2));
    AppState& s = h.state();
    const TutorialDocument before = s.document();
    const QUuid firstStep = before.steps.front().id;
    // The last step is selected because a tour that reset the selection to the first step would
    // otherwise go unnoticed.
    s.setSelectedStepID(before.steps.back().id);
    // A random id that belongs to no redaction is enough, since the test just needs a selection to
    // be cleared.
    s.setSelectedRedactionID(QUuid::createUuid());
    s.setCanvasZoomScale(0.5);

    s.startInteractiveTour();

    EXPECT_EQ(s.document(), before);
    EXPECT_EQ(s.selectedStepID(), before.steps.back().id) << "the step selection stays";
    EXPECT_NE(s.selectedStepID(), firstStep);
    EXPECT_FALSE(s.selectedRedactionID());
    EXPECT_EQ(s.canvasZoomScale(), 1.0);
    EXPECT_TRUE(s.undoHistory().undoStack().empty()) << "the tour records no undo step";
}

// The tutorial is empty here too, but a recording is writing into it, so the demo must not take
// its place.
TEST(TourControl, StartDuringARecordingKeepsTheRecordedTutorial) {
    AppStateHarness h;
    AppState& s = h.state();
    s.setRecordingState(RecordingState::recording);
    const QUuid recordingDocument = s.document().id;
    s.startInteractiveTour();
    EXPECT_EQ(s.document().id, recordingDocument);
    EXPECT_TRUE(s.document().steps.empty());
}

TEST(TourControl, FeedbackDuringTheFirstLaunchPromptLeavesThePromptForTheNextStart) {
    AppStateHarness::Options options;
    options.promptTour = true;
    AppStateHarness first(options);
    ASSERT_EQ(first.state().tourStage(), InteractiveTourStage::prompt());
    first.state().openFeedbackSheet();
    EXPECT_EQ(first.state().tourStage(), InteractiveTourStage::inactive());
    EXPECT_TRUE(first.inMemorySettings()->writes().empty()) << "the seen flag is not written";

    // The next start on the same settings offers the prompt again.
    const auto domain = first.settings().persistentDomain(first.settings().defaultDomain());
    // Replays the saved settings into the new harness before its state starts, which acts out a
    // second launch. The domain may be absent, as the first run wrote nothing.
    options.beforeStart = [&](SettingsStore& s) {
        if (domain)
            for (const auto& [key, value] : domain->items()) s.setValue(QString::fromStdString(key), value);
    };
    AppStateHarness next(options);
    EXPECT_EQ(next.state().tourStage(), InteractiveTourStage::prompt());

    // During a started tour the flag is already written: no prompt afterwards.
    next.state().startInteractiveTour();
    next.state().openFeedbackSheet();
    const auto seen = next.settings().persistentDomain(next.settings().defaultDomain());
    // `promptTour` is still set for the third start, so it is the stored flag that keeps the
    // prompt away.
    options.beforeStart = [&](SettingsStore& s) {
        for (const auto& [key, value] : seen->items()) s.setValue(QString::fromStdString(key), value);
    };
    AppStateHarness third(options);
    EXPECT_EQ(third.state().tourStage(), InteractiveTourStage::inactive());
}

// The tour's start asks for one revision and the direct call for another before the event loop
// runs, so both have to merge into one.
TEST(TourControl, TwoRevisionRequestsInOneTurnGiveOneRevision) {
    AppStateHarness h;
    h.loadDocument(AppStateHarness::documentWithSteps(1));
    TourAnchorRegistry& anchors = h.state().tourAnchors();
    QSignalSpy revisions(&anchors, &TourAnchorRegistry::layoutRevisionChanged);
    h.state().startInteractiveTour();
    anchors.scheduleRevision();
    EXPECT_TRUE(test::waitUntil([&] { return revisions.count() >= 1; }));
    // Gives a stray second revision the chance to arrive; the wait above ends as soon as the first
    // one is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_FALSE(anchors.revisionScheduled());
}

}  // namespace
}  // namespace veltrana

// The undo history against work that goes on in the background: the
// document-wide scans and the whole rewrite while the user edits, undoes,
// redoes, switches projects or quits; recordings with undos and edits between
// their clicks; live edits and nudges after an undo; recording starts while a
// project opens. What is checked each time: the document, the manifest on
// disk after the save's debounce, the banner's counts and what the next undo
// and redo give.
#include "AppStateHarness.h"
#include "RecordingTestSupport.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"

#include "IntelligenceEngine/StepCopyGenerator.h"
#include "Models/Localization.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <deque>
#include <mutex>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ScriptedTextRecognizer;

// The responder tells a full screenshot from a crop by this size alone, so a crop that came out at
// 400 by 300 would be read as the e-mail line.
constexpr QSize kShot{400, 300};
// The expected vectors in the case tables have one entry per step, so a change here means changing
// them too. It is also the denominator in the contour banner.
constexpr int kSteps = 4;
// Holds both an e-mail address for the sensitive-text scan and the word "anna" for the text
// redaction, so either run finds one region per step.
const QString kEmail = QStringLiteral("Contact: anna.berg@example.com");

// Which steps hold a redaction region.
std::vector<int> regionCounts(const TutorialDocument& document) {
    // These are real counts, not flags: a result applied twice to one step gives 2 and fails
    // against the expected 1.
    std::vector<int> counts;
    for (const TutorialStep& step : document.steps)
        counts.push_back(static_cast<int>(step.redactions.size()));
    return counts;
}

// Which steps show a fitted contour.
std::vector<int> contourCounts(const TutorialDocument& document) {
    // The shape and the rectangle must both be there. A step switched to smartContour without a
    // detected rectangle counts as 0, and so does a rectangle left behind on a circle.
    std::vector<int> counts;
    for (const TutorialStep& step : document.steps)
        counts.push_back(step.annotation.highlightShape == HighlightShape::smartContour &&
                                 step.annotation.detectedElementRect
                             ? 1
                             : 0);
    return counts;
}

// ---- Document-wide scans ---------------------------------------------------------------

enum class RunKind { scan, textRedaction, contourFitting };
// Shared by the scan and the rewrite tests, which each handle only some of the values. A switch
// with a failing or empty default covers the rest.
enum class UserAction { nothing, edit, undo, redo, undoThenEdit, projectSwitch, quit };

// Four screenshot steps, each reading one e-mail address and clicked at its
// centre, where a crop of the screenshot reads a button's label (plain
// screenshots: the contour is found by the text fallback). The recogniser
// answers one step at a time as the test allows.
class ScanHistory : public ::testing::Test {
public:
    // The options are built while the fixture is still being constructed. They read the
    // recogniser, which therefore has to exist before the harness.
    ScanHistory() : h(options()) {
        // The banner is compared with fixed Chinese texts, so the language is pinned here and
        // given back in the destructor.
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        // Image size picks the answer. The "OK" box covers 0.4 to 0.6 on both axes and so lies
        // around the centre of the crop, where the click is.
        recognizer->setResponder([](const QImage& image, RecognitionLevel) {
            std::vector<RecognizedTextLine> lines;
            if (image.size() == kShot)
                lines.push_back(ScriptedTextRecognizer::line(kEmail, TextBox{0.1, 0.7, 0.8, 0.1}));
            else
                lines.push_back(
                    ScriptedTextRecognizer::line(QStringLiteral("OK"), TextBox{0.4, 0.4, 0.2, 0.2}));
            return lines;
        });
        // This local copy is loaded into the app and then used again below for the image file
        // names, so the files match what the loaded steps refer to.
        TutorialDocument document = AppStateHarness::documentWithSteps(kSteps);
        for (TutorialStep& step : document.steps) {
            step.clickPoint = NormalizedPoint{0.5, 0.5};
            // Starting from a circle makes contourCounts report 0 for a step until a run has
            // fitted its contour.
            step.annotation.highlightShape = HighlightShape::circle;
        }
        h.loadDocument(document);
        const DocumentStore store = h.openProjectFolder();
        for (std::size_t i = 0; i < document.steps.size(); ++i) {
            QImage image(kShot, QImage::Format_RGB32);
            // The hues are 0, 60, 120 and 180, so the four screenshots differ from one another.
            image.fill(QColor::fromHsv(int(i) * 60, 200, 200));
            store.writeImage(image, document.steps[i].imageFileName);
        }
        // The starting document is written and its debounce passes before a test begins. Clearing
        // the history afterwards makes this state the bottom that undo can reach.
        s().persistDocument();
        h.advance(5);
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    }
    // Runs before the members are destroyed: recognitions that a stopped test left held are let go
    // while the harness still exists.
    ~ScanHistory() override {
        recognizer->release();
        setInterfaceLanguageOverride(std::nullopt);
    }

    AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.textRecognizer = recognizer;
        o.observeLifecycle = true;  // a quit goes through the save-on-quit check
        return o;
    }
    AppState& s() { return h.state(); }
    QUuid firstStep() { return s().document().steps[0].id; }
    bool firstBadge() { return s().document().steps[0].annotation.showStepBadge; }

    // Begins a run that cannot get an answer yet. The limit is a running total of calls, not a
    // number of further ones, so it starts from the calls that earlier runs in the same test have
    // made. Limit and hold are set before the run is asked for; otherwise the first step could be
    // answered before the test acts.
    void start(RunKind kind) {
        base = recognizer->calls();
        recognizer->allowCalls(base);
        recognizer->hold();
        switch (kind) {
            case RunKind::scan:
                s().scanAllStepsForSensitiveText();
                break;
            case RunKind::textRedaction:
                s().redactTextInAllSteps(QStringLiteral("anna"), RedactionStyle::blur);
                break;
            case RunKind::contourFitting:
                s().detectContoursInAllSteps();
                break;
        }
        // The waits below take a lowered flag to mean that the run is over, so the flag has to be
        // up as soon as the request returns.
        ASSERT_TRUE(s().isBatchRedacting());
    }
    // Lets the first `results` steps answer and waits until they are applied
    // (the next step's recognition has begun, or the run ended).
    void letResults(int results) {
        // With base 8 and two results the limit becomes 10, and the wait ends when an 11th call is
        // counted: step 3 is being read, so step 2 has been applied. With zero results it waits
        // only for step 1 to be asked.
        recognizer->allowCalls(base + results);
        ASSERT_TRUE(test::waitUntil(
            [&] { return recognizer->calls() > base + results || !s().isBatchRedacting(); }, 20000));
    }
    // Lifts the limit for good, which is why start has to hold the recogniser again for the next
    // run.
    void finishRun() {
        recognizer->release();
        ASSERT_TRUE(test::waitUntil([&] { return !s().isBatchRedacting(); }, 20000));
    }
    // The run's results per step.
    static std::vector<int> results(RunKind kind, const TutorialDocument& document) {
        // Redactions and contours lie in different parts of a step, so the run's kind picks the
        // counter. This lets one case table serve all three kinds.
        return kind == RunKind::contourFitting ? contourCounts(document) : regionCounts(document);
    }
    // Builds the expected summary. For contours only the second count is used, set against the
    // total: 2 fitted gives "2 / 4".
    QString banner(RunKind kind, int steps, int regions) {
        if (kind == RunKind::contourFitting)
            return QStringLiteral("全篇按钮轮廓识别完成：共贴合 %1 / %2 个步骤的按钮外框")
                .arg(regions)
                .arg(kSteps);
        if (kind == RunKind::scan)
            return QStringLiteral("已在 %1 个步骤中自动打码 %2 处敏感信息（可 Ctrl+Z 撤销）")
                .arg(steps)
                .arg(regions);
        return QStringLiteral("已在 %1 个步骤中自动打码「anna」（共 %2 处 · Ctrl+Z 可撤销）")
            .arg(steps)
            .arg(regions);
    }

    // Declared before the harness because members are constructed in this order and the harness
    // options take the pointer. Swapping them would hand over a pointer that is not constructed
    // yet.
    std::shared_ptr<ScriptedTextRecognizer> recognizer = std::make_shared<ScriptedTextRecognizer>();
    int base = 0;  // the recogniser's calls before the current run
    AppStateHarness h;
};

// One row of the table: a run, a user action at a chosen moment, and the state expected at the
// end, after one more undo and after a redo.
struct ScanCase {
    const char* name;
    RunKind kind;
    UserAction action;
    // Zero is a moment of its own: the run is under way but has changed nothing, so an undo then
    // finds no entry of the run.
    int resultsBefore;  // results applied when the user acts; -1: after the run ended
    // Compared only when the user acts during the run. A row with -1 checks the banner instead and
    // then goes on to the undo.
    std::vector<int> atEnd;
    // Passed as both the step count and the region count, since each step yields one result.
    int bannerSteps;  // the summary's counts (what the document holds)
    bool badgeAtEnd;
    // The next undo: the regions and the badge it gives; then a redo.
    std::vector<int> afterUndo;
    // Tells which entry the undo took: true again means that the badge edit was undone, while
    // false means that the edit lies deeper in the history than what was just undone.
    bool badgeAfterUndo;
    std::vector<int> afterRedo;
};

// The cases follow one rule: results that arrive late join the run's entry while it is still in
// the history, even below a newer edit, and otherwise form a new entry on top.
TEST_F(ScanHistory, UndoRedoAndEditsDuringARunKeepEveryReportedResult) {
    const std::vector<int> all{1, 1, 1, 1}, none{0, 0, 0, 0}, lastTwo{0, 0, 1, 1};
    // Two rows show the difference. "Edit mid-run" has the run's entry below the badge edit:
    // results 3 and 4 join it, so the next undo brings back only the badge and keeps four regions.
    // "Undo then edit mid-run" has lost that entry: results 3 and 4 land on top of the edit, so
    // the next undo removes them and the badge stays off.
    const ScanCase cases[] = {
        {"no edit", RunKind::scan, UserAction::nothing, 2, all, 4, true, none, true, all},
        {"edit before the first result", RunKind::scan, UserAction::edit, 0, all, 4, false, all, true, all},
        {"edit mid-run", RunKind::scan, UserAction::edit, 2, all, 4, false, all, true, all},
        {"edit mid-run, text redaction", RunKind::textRedaction, UserAction::edit, 2, all, 4, false, all,
         true, all},
        {"edit after the run", RunKind::scan, UserAction::edit, -1, all, 4, false, all, true, all},
        // Undoing the run's own entry mid-run: what came after gets an entry of its own.
        {"undo mid-run", RunKind::scan, UserAction::undo, 2, lastTwo, 2, true, none, true, lastTwo},
        {"undo before the first result", RunKind::scan, UserAction::undo, 0, all, 4, true, none, true, all},
        {"undo then redo mid-run", RunKind::scan, UserAction::redo, 2, all, 4, true, none, true, all},
        {"undo then edit mid-run", RunKind::scan, UserAction::undoThenEdit, 2, lastTwo, 2, false, none, false,
         lastTwo},
        {"undo after the run", RunKind::scan, UserAction::undo, -1, none, 4, true, none, true, all},
        // The contour fitting is the same kind of run, with one fitted contour per step.
        {"contours, no edit", RunKind::contourFitting, UserAction::nothing, 2, all, 4, true, none, true, all},
        {"contours, edit mid-run", RunKind::contourFitting, UserAction::edit, 2, all, 4, false, all, true,
         all},
        {"contours, undo mid-run", RunKind::contourFitting, UserAction::undo, 2, lastTwo, 2, true, none, true,
         lastTwo},
        {"contours, undo then redo mid-run", RunKind::contourFitting, UserAction::redo, 2, all, 4, true, none,
         true, all},
        {"contours, undo after the run", RunKind::contourFitting, UserAction::undo, -1, none, 4, true, none,
         true, all},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each starts by putting back what a run or the edit can
        // change. The history is cleared after this, so that undo cannot lead into the case
        // before.
        s().modifyDocument([](TutorialDocument& document) {
            for (TutorialStep& step : document.steps) {
                step.redactions.clear();
                step.annotation.showStepBadge = true;
                step.annotation.highlightShape = HighlightShape::circle;
                step.annotation.detectedElementRect.reset();
            }
        });
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });

        start(c.kind);
        if (c.resultsBefore >= 0) letResults(c.resultsBefore);
        // After this the recogniser is no longer held and the run has reported its summary, so the
        // action meets a finished entry.
        if (c.resultsBefore < 0) finishRun();
        switch (c.action) {
            case UserAction::nothing:
                break;
            case UserAction::edit:
                // The badge was switched on by the reset above, so this call turns it off. That
                // makes a change which cannot be mistaken for a result of the run.
                s().setShowStepBadge(firstStep(), true, false, false);
                break;
            case UserAction::undo:
                s().undo();
                break;
            case UserAction::redo:
                // Undo and redo straight after each other put the run's entry back in place, so
                // the results still to come join it and one later undo removes all four.
                s().undo();
                s().redo();
                break;
            case UserAction::undoThenEdit:
                s().undo();
                s().setShowStepBadge(firstStep(), true, false, false);
                break;
            default:
                // Ends the test if a row asks for a project switch or a quit, which have a test of
                // their own below.
                FAIL();
        }
        if (c.resultsBefore >= 0) {
            finishRun();
            EXPECT_EQ(results(c.kind, s().document()), c.atEnd);
            EXPECT_EQ(firstBadge(), c.badgeAtEnd);
            // The summary counts what the document holds at the end, not what the run found: after
            // an undo of the first two results it says 2, although four steps were read.
            EXPECT_EQ(s().statusBanner(), banner(c.kind, c.bannerSteps, c.bannerSteps));
            // The clock has to move past the save's debounce before the manifest is read again;
            // until then the file may still show an older state.
            h.advance(5);
            EXPECT_EQ(results(c.kind, h.reloadManifest()), c.atEnd) << "saved as shown";
        } else {
            // An undo after the run replaces the summary with its own message, while a badge edit
            // leaves the summary standing.
            EXPECT_EQ(s().statusBanner(), c.action == UserAction::undo
                                              ? QStringLiteral("已撤销上一步编辑")
                                              : banner(c.kind, c.bannerSteps, c.bannerSteps));
        }
        // In the row "undo after the run" this is the second undo. Nothing is left to take back,
        // so the regions stay at zero and the redo below still restores all four.
        s().undo();
        EXPECT_EQ(results(c.kind, s().document()), c.afterUndo);
        EXPECT_EQ(firstBadge(), c.badgeAfterUndo);
        h.advance(5);
        EXPECT_EQ(results(c.kind, h.reloadManifest()), c.afterUndo);
        // The redo has to give the complete entry, including results that joined it after it was
        // first made.
        s().redo();
        EXPECT_EQ(results(c.kind, s().document()), c.afterRedo);
    }
}

TEST_F(ScanHistory, UndoingTheRunAndThenTheEditBeforeItRemovesTheRunWhole) {
    // The edit, then every undo step down to the document before the run.
    start(RunKind::scan);
    // Two results lie before the edit and two come after it, so the run's entry has to grow
    // underneath the badge entry.
    letResults(2);
    s().setShowStepBadge(firstStep(), true, false, false);
    finishRun();
    s().undo();  // the badge
    // Removes four regions at once. Had the last two been stored with the badge entry or in one of
    // their own, some would be left here or another undo would remain.
    s().undo();  // the run
    EXPECT_EQ(regionCounts(s().document()), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(firstBadge());
    EXPECT_FALSE(s().undoHistory().canUndo());
}

// Checks the save that a quit or a switch makes by itself, and then where the rest of the run
// goes.
TEST_F(ScanHistory, ResultsAppliedBeforeAProjectSwitchOrAQuitAreOnDisk) {
    // The quit first: it is not carried out here, and the same project stays open.
    for (const UserAction action : {UserAction::quit, UserAction::projectSwitch}) {
        SCOPED_TRACE(action == UserAction::quit ? "quit" : "project switch");
        s().modifyDocument([](TutorialDocument& document) {
            for (TutorialStep& step : document.steps) step.redactions.clear();
        });
        s().persistDocument();
        // Kept as a copy because the app moves to another store when the project changes, while
        // the old folder still has to be read afterwards.
        const DocumentStore store = *s().documentStore();
        start(RunKind::scan);
        letResults(2);
        if (action == UserAction::quit)
            EXPECT_TRUE(h.requestQuit());
        else
            s().newBlankTutorial();
        // The clock has not moved since the results came in, so the debounced save cannot have
        // written them. They are on disk only if the quit or the switch saved at once.
        EXPECT_EQ(regionCounts(store.loadManifest()), (std::vector<int>{1, 1, 0, 0}));
        // The recogniser is let go in both cases, so after a switch the old run gets its chance to
        // write two more results into a project that is no longer open.
        finishRun();
        h.advance(5);
        EXPECT_EQ(regionCounts(store.loadManifest()),
                  (action == UserAction::quit ? std::vector<int>{1, 1, 1, 1} : std::vector<int>{1, 1, 0, 0}))
            << "a run goes on only in the project it started in";
    }
}

// ---- Whole rewrite ---------------------------------------------------------------------

// Answers each request when the test says so, with "NEW <step number>".
class HeldCopyGenerator final : public StepCopyGenerator {
public:
    // Returns a future that stays unfinished until the test calls answerNext. The step number is
    // kept with it, since the answer is made from that number.
    QFuture<GeneratedStepCopy> generate(const ClickContext&, std::int64_t stepNumber, CopyTone,
                                        CopyLanguage) const override {
        // A QPromise can be moved but not copied. The shared pointer lets the queue and answerNext
        // hold the same one, and keeps it alive, as destroying an unfinished promise would cancel
        // its future.
        auto promise = std::make_shared<QPromise<GeneratedStepCopy>>();
        promise->start();
        std::lock_guard lock(mutex_);
        pending_.push_back({promise, stepNumber});
        return promise->future();
    }
    // Answers the oldest request first and returns false when none is waiting, which is what ends
    // the loop in the fixture's destructor.
    bool answerNext() {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return false;
        // Copies the pair out of the queue, so the promise is still held after the entry is
        // popped.
        auto [promise, number] = pending_.front();
        pending_.pop_front();
        promise->addResult(GeneratedStepCopy{QStringLiteral("NEW %1").arg(number), QString(),
                                             CopyEngineKind::offlineTemplate});
        // Only now does the future count as finished; the result has to be added before this.
        promise->finish();
        return true;
    }
    int pending() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(pending_.size());
    }

private:
    // generate is const in the interface and still has to queue its request, so the lock and the
    // queue are mutable.
    mutable std::mutex mutex_;
    mutable std::deque<std::pair<std::shared_ptr<QPromise<GeneratedStepCopy>>, std::int64_t>> pending_;
};

class RewriteHistory : public ::testing::Test {
public:
    // As in the scan fixture, the starting state is saved and the history emptied, so undo entries
    // come from the test alone.
    RewriteHistory() : h(options()) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        h.loadDocument(AppStateHarness::documentWithSteps(3));
        h.openProjectFolder();
        s().persistDocument();
        h.advance(5);
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    }
    ~RewriteHistory() override {
        // Answers the requests a stopped test left waiting, so they are not still open when the
        // harness goes away.
        while (generator->answerNext()) {
        }
        setInterfaceLanguageOverride(std::nullopt);
    }
    AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.customCopyGenerator = generator;
        return o;
    }
    AppState& s() { return h.state(); }
    QStringList titles(const TutorialDocument& document) {
        QStringList list;
        for (const TutorialStep& step : document.steps) list << step.title;
        return list;
    }
    QStringList titles() { return titles(s().document()); }
    // Answers the held request and waits until the next one is asked (or the run ended).
    void answer(const QFuture<void>& run) {
        // Relies on the rewrite asking for one step at a time. If the run has already ended with
        // nothing waiting, the next check fails instead of blocking.
        ASSERT_TRUE(test::waitUntil([&] { return generator->pending() == 1 || run.isFinished(); }));
        ASSERT_TRUE(generator->answerNext());
        // Waiting for the next request shows that this answer has been dealt with, so an undo that
        // follows acts on an applied title. For the last step there is no next request and the end
        // of the run stops the wait.
        ASSERT_TRUE(test::waitUntil([&] { return generator->pending() == 1 || run.isFinished(); }));
    }

    // Comes before the harness for the same reason as the recogniser above: the options read it
    // during construction.
    std::shared_ptr<HeldCopyGenerator> generator = std::make_shared<HeldCopyGenerator>();
    AppStateHarness h;
};

TEST_F(RewriteHistory, TheOriginalTextsStayReachableWhateverIsUndoneMidRun) {
    struct Case {
        const char* name;
        UserAction action;
        QStringList atEnd;
        QStringList afterUndo;
        // Shows how deep the history goes. Where one undo already gave the originals, a second one
        // must change nothing.
        QStringList afterSecondUndo;
    };
    const QStringList originals{"Step 1", "Step 2", "Step 3"};
    const QStringList rewritten{"NEW 1", "NEW 2", "NEW 3"};
    // In the row "undo", NEW 1 is applied and taken back, then answers 2 and 3 arrive. The titles
    // end as Step 1, NEW 2, NEW 3, and step 1 is not rewritten again.
    const Case cases[] = {
        {"no edit", UserAction::nothing, rewritten, originals, originals},
        // The run's entry undone after the first answer: the later answers form
        // their own entry, one undo gives the originals back.
        {"undo", UserAction::undo, {"Step 1", "NEW 2", "NEW 3"}, originals, originals},
        {"undo then redo", UserAction::redo, rewritten, originals, originals},
        // An edit of step 3 mid-run: undoing it keeps the later answers.
        {"edit", UserAction::edit, rewritten, rewritten, originals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A document loaded anew gives each case the original titles and a manifest of its own.
        h.loadDocument(AppStateHarness::documentWithSteps(3));
        h.openProjectFolder();
        const QFuture<void> run = s().regenerateAllStepCopy();
        answer(run);  // step 1
        switch (c.action) {
            case UserAction::undo:
                s().undo();
                EXPECT_EQ(titles(), originals);
                break;
            case UserAction::redo:
                s().undo();
                s().redo();
                break;
            case UserAction::edit:
                // Step 3 is edited before its own answer arrives. The answer must still reach it,
                // and undoing the badge must not bring the title "Step 3" back.
                s().setShowStepBadge(s().document().steps[2].id, true, false, false);
                break;
            default:
                break;
        }
        // Three steps need three answers: one before the user's action and two after it.
        answer(run);
        answer(run);
        ASSERT_TRUE(test::waitUntil([&] { return run.isFinished(); }));
        EXPECT_EQ(titles(), c.atEnd);
        h.advance(5);
        EXPECT_EQ(titles(h.reloadManifest()), c.atEnd);
        s().undo();
        EXPECT_EQ(titles(), c.afterUndo);
        s().undo();
        EXPECT_EQ(titles(), c.afterSecondUndo);
        // Two redos match the two undos. Only the row "edit" has two entries; in the others the
        // second redo finds nothing and must leave the titles alone.
        s().redo();
        s().redo();
        EXPECT_EQ(titles(), c.atEnd) << "redo gives the run's end again";
    }
}

// ---- Recordings ----------------------------------------------------------------------

class RecordingHistory : public test::RecordingTest {
public:
    RecordingHistory() : h(options()) {
        TutorialDocument document = AppStateHarness::documentWithSteps(1);
        // No image file is written for this step, so it must not name one.
        document.steps[0].imageFileName.clear();
        document.steps[0].title = QStringLiteral("T");
        h.loadDocument(document);
        h.openProjectFolder();
        s().persistDocument();
        h.advance(5);
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
        // Recording starts only after the history is cleared, so the first entry a test sees is
        // one made by the recording.
        startRecording(h);
    }
    static AppStateHarness::Options options() {
        AppStateHarness::Options o = recordingOptions();
        o.observeLifecycle = true;  // a quit goes through the save-on-quit check
        return o;
    }
    AppState& s() { return h.state(); }
    // Records one click into step titled `title`.
    void record(const QString& title) {
        handle(h, payload());
        // Sets the title through modifyDocument because the cases below expect one undo to remove
        // a click together with its title. A rename through setStepTitle is an undo step of its
        // own, as the rename case shows.
        s().modifyDocument([&](TutorialDocument& document) { document.steps.back().title = title; });
    }
    static QStringList titles(const TutorialDocument& document) {
        QStringList list;
        for (const TutorialStep& step : document.steps) list << step.title;
        return list;
    }
    QStringList titles() { return titles(s().document()); }

    AppStateHarness h;
};

TEST_F(RecordingHistory, AnUndoNeverRemovesWhatCameBeforeIt) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument and uses its public members. Through a reference to the
        // base class, a test body could not reach protected ones.
        std::function<void(RecordingHistory&)> between;  // between recording A and B
        QStringList beforeUndo;
        QStringList afterUndo;
        QStringList afterSecondUndo;
    };
    // Clicks in a row share one entry, so a single undo removes A and B. A rename between them
    // closes that entry: T, A2, B goes back to T, A2 and then to T, A. After an undo between them,
    // B starts a new entry, and the step T below it stays.
    const Case cases[] = {
        {"nothing between", [](RecordingHistory&) {}, {"T", "A", "B"}, {"T"}, {"T"}},
        {"undo between", [](RecordingHistory& t) { t.s().undo(); }, {"T", "B"}, {"T"}, {"T"}},
        {"rename between",
         [](RecordingHistory& t) { t.s().setStepTitle(t.s().document().steps[1].id, true, false, "A2"); },
         {"T", "A2", "B"},
         {"T", "A2"},
         {"T", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cuts the document back to the first step, T, which was there before the recording.
        s().modifyDocument([](TutorialDocument& document) { document.steps.resize(1); });
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
        s().stopRecording();
        // Stopping and starting again gives each case its own recording, so its clicks cannot join
        // the group of the case before.
        startRecording(h);

        record("A");
        c.between(*this);
        record("B");
        EXPECT_EQ(titles(), c.beforeUndo);
        s().undo();
        EXPECT_EQ(titles(), c.afterUndo);
        h.advance(5);
        // Only the number of steps on disk is compared here; the titles were checked in memory
        // just above.
        EXPECT_EQ(h.reloadManifest().steps.size(), static_cast<std::size_t>(c.afterUndo.size()));
        s().undo();
        EXPECT_EQ(titles(), c.afterSecondUndo) << "the step made before the recording stays";
    }
}

TEST_F(RecordingHistory, AProjectSwitchOrAQuitMidRecordingKeepsEveryRecordedStepOnDisk) {
    TutorialDocument other = AppStateHarness::documentWithSteps(2);
    const DocumentStore otherStore(other.id, h.library().rootURL());
    // A second project with two steps is written to the library without being opened, so that the
    // last case has something to open.
    otherStore.saveManifest(other);

    enum class Action { quit, newTutorial, openProject };
    for (const Action action : {Action::quit, Action::newTutorial, Action::openProject}) {
        SCOPED_TRACE(action == Action::quit          ? "quit"
                     : action == Action::newTutorial ? "new tutorial"
                                                     : "open");
        // The first pass uses the recording started by the fixture. Each action leaves the
        // recorder idle, so the later passes build a new tutorial T and record into that.
        if (s().recordingState() == RecordingState::idle) {
            TutorialDocument document = AppStateHarness::documentWithSteps(1);
            document.steps[0].imageFileName.clear();
            document.steps[0].title = QStringLiteral("T");
            h.loadDocument(document);
            h.openProjectFolder();
            s().persistDocument();
            startRecording(h);
        }
        // Store and document id are taken before the action, since afterwards the app may be on
        // another document.
        const DocumentStore store = *s().documentStore();
        const QUuid recordedDocument = s().document().id;
        record("A");

        switch (action) {
            case Action::quit:
                // Not carried out here: the recording goes on in the same project.
                EXPECT_TRUE(h.requestQuit());
                // Read without moving the clock, so step A is on disk because the quit saved it
                // and not because the debounce ran out.
                EXPECT_EQ(titles(store.loadManifest()), (QStringList{"T", "A"}));
                // A and B lie on either side of the quit's save and must still form one entry, so
                // the undo below leaves only T.
                record("B");
                s().undo();
                EXPECT_EQ(titles(), (QStringList{"T"})) << "the quit's save is no undo boundary";
                h.advance(5);
                EXPECT_EQ(titles(store.loadManifest()), (QStringList{"T"}));
                // Leaves the recorder idle, which makes the next pass set up a new tutorial.
                s().stopRecording();
                break;
            case Action::newTutorial:
            case Action::openProject:
                if (action == Action::newTutorial) {
                    s().newBlankTutorial();
                } else {
                    s().openProject(otherStore.projectURL());
                    // Opening runs in the background. The checks below are about the opened
                    // document, so they have to wait for it.
                    ASSERT_TRUE(test::waitUntil([&] { return !s().isLoadingProject(); }));
                }
                EXPECT_EQ(s().recordingState(), RecordingState::idle)
                    << "the recording ended with its tutorial";
                EXPECT_EQ(titles(store.loadManifest()), (QStringList{"T", "A"}));
                // A click still on its way to the old tutorial reaches neither.
                const std::size_t open = s().document().steps.size();
                // Carries the id of the recorded tutorial, which no longer matches the open one,
                // so the click has to be dropped.
                const QFuture<void> late = s().handleCapturedStep(payload(), recordedDocument);
                ASSERT_TRUE(test::waitUntil([&] { return late.isFinished(); }));
                EXPECT_EQ(s().document().steps.size(), open);
                // The debounce passes after this undo, so a save sent to the old folder by mistake
                // would show up in its manifest.
                s().undo();
                h.advance(5);
                EXPECT_EQ(titles(store.loadManifest()), (QStringList{"T", "A"}))
                    << "an undo in the next tutorial leaves the recorded one alone";
                break;
        }
    }
}

// ---- Live edits and nudges ----------------------------------------------------------------

class LiveEditHistory : public ::testing::Test {
public:
    LiveEditHistory() {
        h.loadDocument(AppStateHarness::documentWithSteps(1));
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    }
    AppState& s() { return h.state(); }
    // Looks the step up anew on each call, so it shows the document as it stands after an undo or
    // a redo.
    const TutorialStep& step() { return s().document().steps[0]; }
    AppStateHarness h;
};

TEST_F(LiveEditHistory, AnEditAfterAnUndoClearsRedoAndANudgeGroupNeverSpansTheUndo) {
    // A slider after an undo: a redo cannot throw its value away.
    s().setShowStepBadge(step().id, true, false, false);
    s().undo();
    // The undo just before made a redo available. This edit has to discard it, so the redo below
    // does nothing and the value stays at 0.05.
    s().setRingRadiusRatio(step().id, false, true, 0.05);
    EXPECT_FALSE(s().undoHistory().canRedo());
    s().redo();
    EXPECT_DOUBLE_EQ(step().annotation.ringRadiusRatio, 0.05);

    // A nudge 0.6 s after an undo starts its own group.
    TextNoteAnnotation note;
    note.id = QUuid::createUuid();
    note.position = NormalizedPoint{0.5, 0.5};
    note.text = QStringLiteral("n");
    // Places the note directly and clears the history afterwards, so the undo count checked below
    // counts nudges only.
    s().modifyDocument([&](TutorialDocument& document) { document.steps[0].notes = {note}; });
    s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    // Nudges move the current selection, so the note has to be selected first.
    s().selectTextNote(note.id, false);
    ASSERT_TRUE(s().nudgeCanvasSelection(0.01, 0));
    h.advance(0.2);
    s().undo();
    EXPECT_DOUBLE_EQ(step().notes[0].position.x, 0.5);
    // The second nudge comes 0.6 s after the first and 0.4 s after the undo. It starts from the
    // restored 0.5 and ends at 0.52, not at 0.53.
    h.advance(0.4);
    ASSERT_TRUE(s().nudgeCanvasSelection(0.02, 0));
    EXPECT_NEAR(step().notes[0].position.x, 0.52, 1e-9);
    // One entry: the undone nudge is gone from the undo side and the new one stands alone.
    EXPECT_EQ(s().undoHistory().undoCount(), 1);
    s().undo();
    EXPECT_DOUBLE_EQ(step().notes[0].position.x, 0.5);
    // Must give 0.52, the second nudge's position. An answer of 0.51 would mean that the undone
    // nudge had survived as the redo.
    s().redo();
    EXPECT_NEAR(step().notes[0].position.x, 0.52, 1e-9) << "redo gives the new position";

    // Another entry between two quick nudges also ends the group.
    s().setShowStepBadge(step().id, true, false, false);
    h.advance(0.1);
    // Counted after the badge edit, so the one extra entry can only be the nudge's own.
    const std::int64_t before = s().undoHistory().undoCount();
    ASSERT_TRUE(s().nudgeCanvasSelection(0.01, 0));
    EXPECT_EQ(s().undoHistory().undoCount(), before + 1);
}

// ---- A recording and a project being opened -----------------------------------------------

class RecordingWhileOpening : public test::RecordingTest {
protected:
    RecordingWhileOpening() : h(recordingOptions()) {
        TutorialDocument other = AppStateHarness::documentWithSteps(2);
        // The store needs the harness library's folder, so it is created in the constructor body,
        // once the harness exists; the optional holds its place until then.
        otherStore.emplace(other.id, h.library().rootURL());
        otherStore->saveManifest(other);
    }
    AppState& s() { return h.state(); }
    AppStateHarness h;
    std::optional<DocumentStore> otherStore;
};

TEST_F(RecordingWhileOpening, AStartNeverOutlivesTheDocumentItWouldRecordInto) {
    // Asked while the read is under way: refused, and the user is told.
    s().openProject(otherStore->projectURL());
    // Without this check the refusal below would prove nothing, because the read might already be
    // over.
    ASSERT_TRUE(s().isLoadingProject());
    s().toggleRecording();
    EXPECT_EQ(s().recordingState(), RecordingState::idle);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("正在打开工程，打开完成后再开始录制"));
    ASSERT_TRUE(test::waitUntil([&] { return !s().isLoadingProject(); }));

    // Asked just before the open: the start either was refused, or it
    // records into the document that is open now.
    s().newBlankTutorial();
    s().toggleRecording();
    s().openProject(otherStore->projectURL());
    // The start and the open both run in the background and may finish in either order, so both
    // have to settle before the result is judged.
    ASSERT_TRUE(test::waitUntil([&] { return !s().isLoadingProject() && !s().isStartingRecording(); }));
    // Either outcome is accepted: a refused start leaves the recorder idle and there is nothing
    // more to check.
    if (s().recordingState() != RecordingState::idle) {
        handle(h, payload());
        // The opened project has two steps, so the click makes three. Had it gone to the blank
        // tutorial, the count would still be two.
        EXPECT_EQ(s().document().steps.size(), 3u) << "the click reaches the open document";
    }
}

}  // namespace
}  // namespace veltrana

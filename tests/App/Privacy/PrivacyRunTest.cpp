// The scans and the document-wide run with a scripted recogniser: steps that
// could not be checked, steps deleted or documents replaced while a
// recognition is held, refused starts, and the undo, save and bad-input rules
// of every scan.
#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"

#include "Models/Localization.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ScriptedTextRecognizer;

// The size also tells a whole screenshot from a crop in the responder below.
constexpr QSize kShot{400, 300};
const TextBox kLineBox{0.1, 0.7, 0.8, 0.1};

// Each screenshot is one flat colour, and the scripted recogniser answers by
// that colour: a line of text, or a failure. Crops (re-reads) read nothing.
QColor shade(std::size_t i) {
    // Hues 40 degrees apart: step 0 gets 0, step 3 gets 120, and step 9 would get 360 % 360 = 0
    // again. At most nine steps can therefore have readings of their own.
    return QColor::fromHsv(int(i) * 40 % 360, 200, 200);
}

class PrivacyRun : public ::testing::Test {
public:
    // What the screenshot of step i reads.
    struct Reading {
        QString text;
        // Wins over text: the responder throws before it looks at the line.
        bool fails = false;
    };

    PrivacyRun() : h(options()) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        // The first pixel identifies the step, because each screenshot is one colour and PNG keeps
        // it exactly. A colour with no entry in readings gives an empty result, not an error.
        recognizer->setResponder([this](const QImage& image, RecognitionLevel) {
            std::vector<RecognizedTextLine> lines;
            if (image.size() != kShot) return lines;
            Reading reading;
            {
                // Covers readings and seen, which the test body also touches, and ends before the
                // throw or the line is made from the local copy.
                std::lock_guard lock(readingsMutex);
                seen.push_back(image.pixel(0, 0));
                const auto found = readings.find(image.pixel(0, 0));
                if (found != readings.end()) reading = found->second;
            }
            if (reading.fails)
                throw TextRecognitionError(TextRecognitionError::Kind::recognitionFailed, "scripted");
            if (!reading.text.isEmpty())
                lines.push_back(ScriptedTextRecognizer::line(reading.text, kLineBox));
            return lines;
        });
        load(4, {3});
    }
    ~PrivacyRun() override {
        // Runs before the members are destroyed. A test that stops early while the recogniser is
        // held would otherwise leave a recognition waiting as the harness goes down.
        recognizer->release();
        setInterfaceLanguageOverride(std::nullopt);
    }

    // Called from the initialiser of h, so it may use only members declared before h; recognizer
    // is one.
    AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.textRecognizer = recognizer;
        return o;
    }

    // `count` steps, those in `textOnly` without a screenshot; every screenshot
    // written; nothing pending, an empty history.
    void load(int count, std::vector<std::size_t> textOnly) {
        // Can be called again in the same test to start a new round. It replaces the document and
        // its files but not readings or seen, nor the recogniser's call count.
        TutorialDocument document = AppStateHarness::documentWithSteps(count);
        for (std::size_t i : textOnly) document.steps[i].imageFileName.clear();
        h.loadDocument(document);
        const DocumentStore store = h.openProjectFolder();
        for (std::size_t i = 0; i < document.steps.size(); ++i) {
            if (document.steps[i].imageFileName.isEmpty()) continue;
            QImage image(kShot, QImage::Format_RGB32);
            image.fill(shade(i));
            store.writeImage(image, document.steps[i].imageFileName);
        }
        s().persistDocument();  // a manifest on disk, as for any saved project
        h.advance(5);
        // Last, so that nothing done while loading is counted as an undo step.
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    }
    void reads(std::size_t i, Reading reading) {
        std::lock_guard lock(readingsMutex);
        readings[shade(i).rgb()] = std::move(reading);
    }
    void corruptScreenshot(std::size_t i) {
        QFile file(s().documentStore()->imagesDirectoryURL() + "/" + s().document().steps[i].imageFileName);
        // The file stays where it is but holds no picture, so reading it fails when the scan gets
        // to the step.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a png");
    }

    AppState& s() { return h.state(); }
    const std::vector<RedactionRegion>& regions(std::size_t i) { return s().document().steps[i].redactions; }
    std::int64_t undoCount() { return s().undoHistory().undoCount(); }
    bool savePending() { return s().persistenceController().hasPendingPersist(); }
    void waitForRun() {
        ASSERT_TRUE(test::waitUntil([&] { return !s().isBatchRedacting(); }, 20000));
    }
    // calls() keeps counting over the whole test, so a test with several rounds passes its earlier
    // count plus one.
    void waitForCalls(int n) {
        ASSERT_TRUE(test::waitUntil([&] { return recognizer->calls() >= n; }, 20000));
    }

    // Has to stay above h, whose options take this pointer: in another order options() would copy
    // a pointer that is not constructed yet.
    std::shared_ptr<ScriptedTextRecognizer> recognizer = std::make_shared<ScriptedTextRecognizer>();
    std::mutex readingsMutex;
    std::map<QRgb, Reading> readings;
    std::vector<QRgb> seen;  // the screenshots read, in order
    AppStateHarness h;
};

// Holds one address, so a step that reads this line gets one region.
const QString kEmail = "Contact: anna.berg@example.com";

// ---- Steps that were not checked ---------------------------------------------------

struct UncheckedCase {
    const char* name;
    bool stepOneHasSecret;
    std::function<void(AppState&)> start;
    QString banner;
};

// Four steps, four outcomes: step 1 is read, step 2 makes the recogniser fail, step 3 has a broken
// file and step 4 has no picture. Steps 2 and 3 give the 2 in the error message; step 4 is not
// reported, and the banner counts only step 1 as checked.
TEST_F(PrivacyRun, StepsNotReadOrNotRecognisedAreNamedAndNotCountedAsClean) {
    const UncheckedCase cases[] = {
        {"scan, one secret", true, [](AppState& s) { s.scanAllStepsForSensitiveText(); },
         "已在 1 个步骤中自动打码 1 处敏感信息（可 Ctrl+Z 撤销）"},
        {"scan, nothing found: only the checked step counts", false,
         [](AppState& s) { s.scanAllStepsForSensitiveText(); }, "全篇 1 步未发现新的邮箱 / 手机号 / API Key"},
        {"text redaction", false, [](AppState& s) { s.redactTextInAllSteps("anna", RedactionStyle::blur); },
         "其他步骤未发现文字「anna」"},
    };
    for (const UncheckedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh document and an empty history, without which undoCount() would
        // grow from case to case.
        load(4, {3});
        reads(0, {c.stepOneHasSecret ? kEmail : "Nothing to see"});
        reads(1, {"", true});
        corruptScreenshot(2);
        s().setLastErrorMessage(std::nullopt);
        c.start(s());
        waitForRun();
        EXPECT_EQ(s().statusBanner(), c.banner);
        EXPECT_EQ(s().lastErrorMessage(), QString("有 2 个步骤的截图未能完成文字识别，这些步骤未经检查"));
        EXPECT_EQ(regions(0).size(), c.stepOneHasSecret ? 1u : 0u);
        // The undo step and the save come even when nothing was found.
        EXPECT_EQ(undoCount(), 1);
        EXPECT_TRUE(savePending());
    }
}

// ---- Results that arrive late ------------------------------------------------------------

TEST_F(PrivacyRun, StepDeletedWhileItsRecognitionIsHeldGetsNothingAndIsNotCounted) {
    reads(0, {kEmail});
    reads(1, {kEmail});
    reads(2, {kEmail});
    // Held before the start, so the first recognition stops inside the recogniser and the deletion
    // surely falls between request and result.
    recognizer->hold();
    s().scanAllStepsForSensitiveText();
    waitForCalls(1);
    const QUuid deleted = s().document().steps[0].id;
    s().modifyDocument([](TutorialDocument& d) { d.steps.erase(d.steps.begin()); });
    recognizer->release();
    waitForRun();

    for (const TutorialStep& step : s().document().steps) EXPECT_NE(step.id, deleted);
    // After the deletion, indexes 0 and 1 are the former steps 2 and 3. One region each shows that
    // the late result was not put on the step that moved into the freed place.
    EXPECT_EQ(regions(0).size(), 1u);
    EXPECT_EQ(regions(1).size(), 1u);
    EXPECT_EQ(s().statusBanner(), QString("已在 2 个步骤中自动打码 2 处敏感信息（可 Ctrl+Z 撤销）"));
    EXPECT_FALSE(s().lastErrorMessage());
}

TEST_F(PrivacyRun, ARunWhoseDocumentWasReplacedStopsAtItsNextAwait) {
    struct Case {
        const char* name;
        std::function<void(PrivacyRun&)> replace;
    };
    const Case cases[] = {
        // The copy keeps the steps' ids: only the document tells them apart.
        {"a duplicate of the project opened",
         [](PrivacyRun& t) {
             const DocumentStore copy = t.h.library().duplicateProject(t.s().documentStore()->projectURL());
             t.s().openProject(copy.projectURL());
             // Opening goes on after the call, so the replacement is complete only once loading
             // has ended. The next line confirms that the copy is open, not the original.
             ASSERT_TRUE(test::waitUntil([&] { return !t.s().isLoadingProject(); }));
             ASSERT_EQ(t.s().documentStore()->projectURL(), copy.projectURL());
         }},
        {"the same project opened again",
         [](PrivacyRun& t) {
             t.s().openProject(t.s().documentStore()->projectURL());
             ASSERT_TRUE(test::waitUntil([&] { return !t.s().isLoadingProject(); }));
             // Makes sure the project really opened; after a failed opening the case would prove
             // nothing.
             ASSERT_FALSE(t.s().lastErrorMessage());
         }},
        {"a new tutorial", [](PrivacyRun& t) { t.s().newBlankTutorial(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(3, {});
        // Every step has something to find, so a run that carried on would change the document.
        for (std::size_t i = 0; i < 3; ++i) reads(i, {kEmail});
        const int callsBefore = recognizer->calls();
        {
            std::lock_guard lock(readingsMutex);
            seen.clear();
        }
        recognizer->hold();
        s().scanAllStepsForSensitiveText();
        waitForCalls(callsBefore + 1);
        c.replace(*this);
        h.advance(5);  // whatever the replacement saved
        // Copied once the replacement is complete; whatever differs later came from the old run.
        const TutorialDocument replaced = s().document();
        s().setStatusBanner(std::nullopt);
        recognizer->release();
        waitForRun();

        EXPECT_FALSE(s().batchRedactionProgress());
        // The reopened projects have steps with the same ids, so a result matched by id alone
        // would land in them.
        EXPECT_EQ(s().document(), replaced);
        EXPECT_FALSE(s().statusBanner());
        EXPECT_FALSE(savePending());
        // The new document starts with an empty history, and the old run must not add to it.
        EXPECT_EQ(undoCount(), 0);
        std::lock_guard lock(readingsMutex);
        EXPECT_EQ(seen.size(), 1u);  // no further screenshot was read
    }
}

TEST_F(PrivacyRun, ASecondStartDuringARunIsRefused) {
    reads(0, {kEmail});
    // Holding keeps the first run alive for all the refused starts below.
    recognizer->hold();
    // Two calls in one turn of the event loop: one run.
    s().scanAllStepsForSensitiveText();
    s().scanAllStepsForSensitiveText();
    EXPECT_TRUE(s().isBatchRedacting());
    waitForCalls(1);
    s().redactTextInAllSteps("anna", RedactionStyle::blur);
    // The same refusal at the entry that takes a ready-made job. Had it been accepted, the
    // progress would read "other" and not the first run's text.
    EXPECT_FALSE(s().startBatchRun({s().screenshotSteps(),
                                    [](auto, auto) { return QString("other"); },
                                    [](const TutorialStep&, const QImage&) {
                                        return QtFuture::makeReadyFuture(AppState::BatchStepApply());
                                    },
                                    {}}));
    EXPECT_EQ(s().batchRedactionProgress(), QString("正在识别内置敏感词 1 / 3 步…"));
    // Already 1 while the first recognition is still held: the undo step is recorded when the run
    // starts, not with its result. The later check shows that the end adds no other.
    EXPECT_EQ(undoCount(), 1);
    recognizer->release();
    waitForRun();
    EXPECT_EQ(undoCount(), 1);
    EXPECT_EQ(regions(0).size(), 1u);
}

// ---- Undo, save and bad input of the scans --------------------------------------------------

struct ScanCase {
    const char* name;
    std::function<void(PrivacyRun&)> setup;
    std::function<void(AppState&)> start;
    // 0 means that the start was refused before the recogniser was asked, which the loop checks as
    // well.
    std::int64_t undoSteps;
    bool saved;
    QString banner;  // empty: none
};

TEST_F(PrivacyRun, UndoSaveAndBadInputOfTheScans) {
    const auto none = [](PrivacyRun&) {};
    const auto allTextOnly = [](PrivacyRun& t) { t.load(2, {0, 1}); };
    // The text search needs at least two letters, counted after trimming and folding accents: "ab"
    // runs, while a lone "a", an "a" among blanks and an "e" with a combining accent do not,
    // though the last two are longer as strings. "Café menu, café hours" holds the word twice and
    // gives two regions from one line.
    const ScanCase cases[] = {
        {"scan finding something", [](PrivacyRun& t) { t.reads(1, {kEmail}); },
         [](AppState& s) { s.scanAllStepsForSensitiveText(); }, 1, true,
         "已在 1 个步骤中自动打码 1 处敏感信息（可 Ctrl+Z 撤销）"},
        {"scan finding nothing", none, [](AppState& s) { s.scanAllStepsForSensitiveText(); }, 1, true,
         "全篇 3 步未发现新的邮箱 / 手机号 / API Key"},
        {"scan without a screenshot step", allTextOnly, [](AppState& s) { s.scanAllStepsForSensitiveText(); },
         0, false, ""},
        {"text redaction finding nothing", none,
         [](AppState& s) { s.redactTextInAllSteps("ab", RedactionStyle::pixelate); }, 1, true,
         "其他步骤未发现文字「ab」"},
        {"text redaction finding twice on one step",
         [](PrivacyRun& t) { t.reads(2, {"Café menu, café hours"}); },
         [](AppState& s) { s.redactTextInAllSteps("cafe", RedactionStyle::pixelate); }, 1, true,
         "已在 1 个步骤中自动打码「cafe」（共 2 处 · Ctrl+Z 可撤销）"},
        {"one letter", none, [](AppState& s) { s.redactTextInAllSteps("a", RedactionStyle::pixelate); }, 0,
         false, ""},
        {"one letter between blanks", none,
         [](AppState& s) { s.redactTextInAllSteps(" \n a \t", RedactionStyle::pixelate); }, 0, false, ""},
        {"one letter with a combining accent", none,
         [](AppState& s) { s.redactTextInAllSteps("e\u0301", RedactionStyle::pixelate); }, 0, false, ""},
        {"text redaction without a screenshot step", allTextOnly,
         [](AppState& s) { s.redactTextInAllSteps("ab", RedactionStyle::pixelate); }, 0, false, ""},
        {"selected step finding something", [](PrivacyRun& t) { t.reads(0, {kEmail}); },
         [](AppState& s) { s.scanSelectedStepForSensitiveText(); }, 1, true, "当前步已自动打码 1 处敏感信息"},
        {"selected step finding nothing", none, [](AppState& s) { s.scanSelectedStepForSensitiveText(); }, 1,
         true, "当前步未发现邮箱 / 手机号 / API Key"},
        {"no selected step", [](PrivacyRun& t) { t.s().setSelectedStepID(std::nullopt); },
         [](AppState& s) { s.scanSelectedStepForSensitiveText(); }, 0, false, ""},
        {"selected step without a screenshot",
         [](PrivacyRun& t) { t.s().setSelectedStepID(t.s().document().steps[3].id); },
         [](AppState& s) { s.scanSelectedStepForSensitiveText(); }, 0, false, ""},
        {"selected step whose screenshot is unreadable", [](PrivacyRun& t) { t.corruptScreenshot(0); },
         [](AppState& s) { s.scanSelectedStepForSensitiveText(); }, 0, false, ""},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        load(4, {3});
        {
            std::lock_guard lock(readingsMutex);
            // readings outlives load(), so the answers of the previous case are removed by hand.
            readings.clear();
        }
        c.setup(*this);
        s().setStatusBanner(std::nullopt);
        const int callsBefore = recognizer->calls();
        c.start(s());
        EXPECT_FALSE(savePending());  // saved once, at the end
        // A case starts either a document run or a scan of one step. Both waits are made for each
        // case; the one that does not apply ends at once.
        waitForRun();
        ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
        EXPECT_EQ(undoCount(), c.undoSteps);
        EXPECT_EQ(savePending(), c.saved);
        EXPECT_EQ(s().statusBanner().value_or(QString()), c.banner);
        if (c.undoSteps == 0) {
            // An unreadable screenshot is refused here as well: the picture is loaded before
            // recognition is asked for.
            EXPECT_EQ(recognizer->calls(), callsBefore);
        }
    }
}

TEST_F(PrivacyRun, SelectedStepRecognitionErrorsGetTheirOwnMessageAndNoUndoStep) {
    using Kind = TextRecognitionError::Kind;
    const std::pair<Kind, QString> cases[] = {
        {Kind::engineUnavailable, "文字识别引擎不可用，请确认已安装中文与英文识别数据"},
        {Kind::invalidImage, "这一步的截图无法用于文字识别"},
        {Kind::recognitionFailed, "文字识别失败，请稍后重试"},
    };
    for (const auto& [kind, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        // The failure stays set until it is replaced, so the last one, recognitionFailed, also
        // answers the German round after the loop.
        recognizer->setFailure(kind);
        s().setLastErrorMessage(std::nullopt);
        s().scanSelectedStepForSensitiveText();
        EXPECT_TRUE(s().isProcessingStep());
        ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
        EXPECT_EQ(s().lastErrorMessage(), message);
        // Unlike a document run, which records its undo step at the start, the scan of one step
        // records nothing when recognition fails. So the count stays 0 through the loop without a
        // reload.
        EXPECT_EQ(undoCount(), 0);
        EXPECT_FALSE(savePending());
    }
    // Another interface language: never the engine's own English.
    setInterfaceLanguageOverride(CopyLanguage::de);
    s().scanSelectedStepForSensitiveText();
    ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
    EXPECT_EQ(s().lastErrorMessage(),
              QString("Die Texterkennung ist fehlgeschlagen; bitte versuchen Sie es erneut"));
}

TEST_F(PrivacyRun, SelectedStepResultForADeletedStepOrAReplacedDocumentIsDropped) {
    // Set once for both rounds: load() leaves readings alone, and index 0 has the same colour each
    // time.
    reads(0, {kEmail});
    const std::function<void(PrivacyRun&)> meanwhile[] = {
        [](PrivacyRun& t) {
            // The first step is the one being scanned; its successor takes index 0 and must not
            // get the result.
            t.s().modifyDocument([](TutorialDocument& d) { d.steps.erase(d.steps.begin()); });
        },
        [](PrivacyRun& t) { t.s().newBlankTutorial(); },
    };
    for (const auto& change : meanwhile) {
        load(4, {3});
        const int callsBefore = recognizer->calls();
        recognizer->hold();
        s().scanSelectedStepForSensitiveText();
        waitForCalls(callsBefore + 1);
        change(*this);
        // Lets the change's own save run, so that a pending save at the end could only come from
        // the late result.
        h.advance(5);
        const TutorialDocument after = s().document();
        s().setStatusBanner(std::nullopt);
        recognizer->release();
        ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
        EXPECT_EQ(s().document(), after);
        EXPECT_FALSE(s().statusBanner());
        EXPECT_FALSE(savePending());
    }
}

// The manual and password-field regions stay, in order; a disabled automatic
// region is replaced by the new finding, enabled.
TEST_F(PrivacyRun, SelectedStepScanReplacesOnlyTheAutomaticRegions) {
    reads(0, {kEmail});
    s().scanSelectedStepForSensitiveText();
    ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
    ASSERT_EQ(regions(0).size(), 1u);
    const RedactionRegion found = regions(0)[0];

    RedactionRegion manual = found;
    manual.id = QUuid::createUuid();
    manual.category = RedactionCategory::manual;
    // Moved away from the found line; a box over it would keep the finding from being added, as
    // the last part of this test shows.
    manual.rect.y = 0.05;
    RedactionRegion password = manual;
    password.id = QUuid::createUuid();
    password.category = RedactionCategory::passwordField;
    password.rect.y = 0.5;
    s().updateStep(s().document().steps[0].id, true, false, [&](TutorialStep& step) {
        // Done before the insert, while index 0 is still the e-mail region. The list then reads
        // manual, disabled e-mail, password field.
        step.redactions[0].isEnabled = false;
        step.redactions.insert(step.redactions.begin(), manual);
        step.redactions.push_back(password);
    });
    s().scanSelectedStepForSensitiveText();
    ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
    ASSERT_EQ(regions(0).size(), 3u);
    // The two kept regions close up in their old order, and the new finding goes to the end.
    EXPECT_EQ(regions(0)[0].id, manual.id);
    EXPECT_EQ(regions(0)[1].id, password.id);
    EXPECT_EQ(regions(0)[2].category, RedactionCategory::email);
    // A new id with the same rect: the old region was replaced by a second finding of the same
    // line, not switched on again.
    EXPECT_NE(regions(0)[2].id, found.id);
    EXPECT_TRUE(regions(0)[2].isEnabled);
    EXPECT_EQ(regions(0)[2].rect, found.rect);

    // Found again where a manual box now lies: not added, and not counted.
    reads(0, {kEmail});
    // Index 0 is the manual box, which now lies exactly on the e-mail line.
    s().updateStep(s().document().steps[0].id, true, false,
                   [&](TutorialStep& step) { step.redactions[0].rect = found.rect; });
    s().scanSelectedStepForSensitiveText();
    ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
    // The old automatic region goes and the finding is dropped in favour of the manual box, so 3
    // becomes 2. The banner counts what was added, not what was recognised.
    EXPECT_EQ(regions(0).size(), 2u);
    EXPECT_EQ(s().statusBanner(), QString("当前步未发现邮箱 / 手机号 / API Key"));
}

// ---- Counts in the result messages ----------------------------------------------------

// A run's message counts steps and redactions: each count takes its own
// plural form, whatever the other one is.
TEST_F(PrivacyRun, EachCountInAResultMessageTakesItsOwnPluralForm) {
    struct Case {
        CopyLanguage language;
        // The list's length is the number of steps with text. {2, 2, 1} stands for three steps
        // with 5 addresses together, of which the selected first step has 2.
        std::vector<int> addresses;  // per step read, each address found once
        QString scan;                // the whole-document scan
        QString keyword;             // the text search for "anna"
        QString selected;            // the scan of the first step alone
    };
    // The sets cross the two counts: 1 item in 1 step, 3 in 1, 2 in 2 and 5 in 3. The second set
    // catches a message that takes the step's form from the item count. Chinese uses one form
    // throughout, so only its numbers change.
    const Case cases[] = {
        {CopyLanguage::en,
         {1},
         "Redacted 1 sensitive item in 1 step (Ctrl+Z to undo)",
         "Redacted “anna” in 1 step (1 in total · Ctrl+Z to undo)",
         "Redacted 1 sensitive item in this step"},
        {CopyLanguage::en,
         {3},
         "Redacted 3 sensitive items in 1 step (Ctrl+Z to undo)",
         "Redacted “anna” in 1 step (3 in total · Ctrl+Z to undo)",
         "Redacted 3 sensitive items in this step"},
        {CopyLanguage::en,
         {1, 1},
         "Redacted 2 sensitive items in 2 steps (Ctrl+Z to undo)",
         "Redacted “anna” in 2 steps (2 in total · Ctrl+Z to undo)",
         "Redacted 1 sensitive item in this step"},
        {CopyLanguage::en,
         {2, 2, 1},
         "Redacted 5 sensitive items in 3 steps (Ctrl+Z to undo)",
         "Redacted “anna” in 3 steps (5 in total · Ctrl+Z to undo)",
         "Redacted 2 sensitive items in this step"},
        {CopyLanguage::de,
         {1},
         "1 sensible Angabe in 1 Schritt automatisch unkenntlich gemacht (Strg+Z zum Rückgängigmachen)",
         "„anna“ in 1 Schritt automatisch unkenntlich gemacht (insgesamt 1 · Strg+Z zum Rückgängigmachen)",
         "1 sensible Angabe in diesem Schritt automatisch unkenntlich gemacht"},
        {CopyLanguage::de,
         {3},
         "3 sensible Angaben in 1 Schritt automatisch unkenntlich gemacht (Strg+Z zum Rückgängigmachen)",
         "„anna“ in 1 Schritt automatisch unkenntlich gemacht (insgesamt 3 · Strg+Z zum Rückgängigmachen)",
         "3 sensible Angaben in diesem Schritt automatisch unkenntlich gemacht"},
        {CopyLanguage::de,
         {1, 1},
         "2 sensible Angaben in 2 Schritten automatisch unkenntlich gemacht (Strg+Z zum Rückgängigmachen)",
         "„anna“ in 2 Schritten automatisch unkenntlich gemacht (insgesamt 2 · Strg+Z zum Rückgängigmachen)",
         "1 sensible Angabe in diesem Schritt automatisch unkenntlich gemacht"},
        {CopyLanguage::de,
         {2, 2, 1},
         "5 sensible Angaben in 3 Schritten automatisch unkenntlich gemacht (Strg+Z zum Rückgängigmachen)",
         "„anna“ in 3 Schritten automatisch unkenntlich gemacht (insgesamt 5 · Strg+Z zum Rückgängigmachen)",
         "2 sensible Angaben in diesem Schritt automatisch unkenntlich gemacht"},
        {CopyLanguage::fr,
         {1},
         "Masquage automatique de 1 information sensible dans 1 étape (Ctrl+Z pour annuler)",
         "« anna » masqué automatiquement dans 1 étape (1 au total · Ctrl+Z pour annuler)",
         "1 information sensible masquée automatiquement dans cette étape"},
        {CopyLanguage::fr,
         {3},
         "Masquage automatique de 3 informations sensibles dans 1 étape (Ctrl+Z pour annuler)",
         "« anna » masqué automatiquement dans 1 étape (3 au total · Ctrl+Z pour annuler)",
         "3 informations sensibles masquées automatiquement dans cette étape"},
        {CopyLanguage::fr,
         {1, 1},
         "Masquage automatique de 2 informations sensibles dans 2 étapes (Ctrl+Z pour annuler)",
         "« anna » masqué automatiquement dans 2 étapes (2 au total · Ctrl+Z pour annuler)",
         "1 information sensible masquée automatiquement dans cette étape"},
        {CopyLanguage::fr,
         {2, 2, 1},
         "Masquage automatique de 5 informations sensibles dans 3 étapes (Ctrl+Z pour annuler)",
         "« anna » masqué automatiquement dans 3 étapes (5 au total · Ctrl+Z pour annuler)",
         "2 informations sensibles masquées automatiquement dans cette étape"},
        {CopyLanguage::zhHans,
         {1},
         "已在 1 个步骤中自动打码 1 处敏感信息（可 Ctrl+Z 撤销）",
         "已在 1 个步骤中自动打码「anna」（共 1 处 · Ctrl+Z 可撤销）",
         "当前步已自动打码 1 处敏感信息"},
        {CopyLanguage::zhHans,
         {3},
         "已在 1 个步骤中自动打码 3 处敏感信息（可 Ctrl+Z 撤销）",
         "已在 1 个步骤中自动打码「anna」（共 3 处 · Ctrl+Z 可撤销）",
         "当前步已自动打码 3 处敏感信息"},
        {CopyLanguage::zhHans,
         {1, 1},
         "已在 2 个步骤中自动打码 2 处敏感信息（可 Ctrl+Z 撤销）",
         "已在 2 个步骤中自动打码「anna」（共 2 处 · Ctrl+Z 可撤销）",
         "当前步已自动打码 1 处敏感信息"},
        {CopyLanguage::zhHans,
         {2, 2, 1},
         "已在 3 个步骤中自动打码 5 处敏感信息（可 Ctrl+Z 撤销）",
         "已在 3 个步骤中自动打码「anna」（共 5 处 · Ctrl+Z 可撤销）",
         "当前步已自动打码 2 处敏感信息"},
    };
    // Each address contains "anna" once, so the text search finds as many places as the scan finds
    // addresses, and one set of numbers serves both.
    const QStringList addresses = {"anna@example.com", "anna@example.org", "anna@example.net"};
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString() + " " + c.scan.toStdString());
        setInterfaceLanguageOverride(c.language);
        const std::function<void()> runs[] = {
            [&] { s().scanAllStepsForSensitiveText(); },
            [&] { s().redactTextInAllSteps("anna", RedactionStyle::blur); },
            [&] { s().scanSelectedStepForSensitiveText(); },
        };
        const QString banners[] = {c.scan, c.keyword, c.selected};
        for (int r = 0; r < 3; ++r) {
            // Reloaded before each run, as regions from the previous one would already cover the
            // addresses and nothing would be added or counted.
            load(4, {3});
            {
                std::lock_guard lock(readingsMutex);
                readings.clear();
            }
            // A count of 2 puts the first two addresses in one line; steps beyond the list have no
            // entry and read nothing.
            for (std::size_t i = 0; i < c.addresses.size(); ++i)
                reads(i, {"Mail " + addresses.mid(0, c.addresses[i]).join(", ")});
            runs[r]();
            waitForRun();
            ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }));
            EXPECT_EQ(s().statusBanner().value_or(QString()), banners[r]);
        }
    }
}

}  // namespace
}  // namespace veltrana

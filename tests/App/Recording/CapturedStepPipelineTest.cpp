// The pipeline that turns one captured click into a step: the double-click
// merge, the step's redactions, contour and zoom callout, the screenshot and
// its smaller copy, selection, naming, the HUD line, the checks after each
// wait, failed writes, and the one undo step of a recording.
#include "RecordingTestSupport.h"

#include "App/StepRenderCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrana::test {
namespace {

using Pipeline = RecordingTest;

// Whether a double click rewrites the previous step, by what came before it.
TEST_F(Pipeline, DoubleClickMergeTable) {
    // Each row sends one click and then a double click gapMs later. The rows pin the merge rule:
    // the previous step must be a left click in the same application, and the gap may be 1200 ms
    // but not 1300 ms.
    struct Case {
        const char* name;
        ClickActionKind previous;
        QString secondApp;
        int gapMs;
        bool merged;
    };
    const Case cases[] = {
        {"1.0 s after a click", ClickActionKind::leftClick, "Probe", 1000, true},
        {"1.2 s after a click", ClickActionKind::leftClick, "Probe", 1200, true},
        {"1.3 s after a click", ClickActionKind::leftClick, "Probe", 1300, false},
        {"after a right click", ClickActionKind::rightClick, "Probe", 300, false},
        {"after a double click", ClickActionKind::doubleClick, "Probe", 300, false},
        {"in another application", ClickActionKind::leftClick, "Other", 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h(recordingOptions());
        h.openProjectFolder();
        h.state().setAutoPrivacyRedactionEnabled(false);
        // Sub-second times: the merge must not judge by the whole seconds the document keeps.
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, Qt::UTC);
        CapturedStepPayload click = payload(first);
        click.context.actionKind = c.previous;
        handle(h, click);
        ASSERT_EQ(h.state().document().steps.size(), 1u);
        // A copy, not a reference, because a merge rewrites this step in place.
        const TutorialStep before = h.state().document().steps[0];

        // The first time ends in 0.900 s. Adding 1200 ms gives 2.100 and adding 1300 ms gives
        // 2.200, so in whole seconds both would look 2 s apart, although only the first may merge.
        CapturedStepPayload second = payload(first.addMSecs(c.gapMs));
        second.context.actionKind = ClickActionKind::doubleClick;
        second.context.appName = c.secondApp;
        // A title that differs from the first click's context, so a merge that copied the new
        // context over the old one would show.
        second.context.elementTitle = QStringLiteral("Open");
        handle(h, second);
        const auto& steps = h.state().document().steps;
        ASSERT_EQ(steps.size(), c.merged ? 1u : 2u);
        EXPECT_EQ(steps.back().clickContext.actionKind, ClickActionKind::doubleClick);
        if (c.merged) {
            // New template texts for the old click; nothing else of it changes.
            EXPECT_NE(steps[0].title, before.title);
            EXPECT_EQ(steps[0].clickContext.elementTitle, before.clickContext.elementTitle);
            EXPECT_EQ(steps[0].timestamp, before.timestamp);
            // U+2068 and U+2069 isolate the title's text direction, so a right-to-left title
            // cannot reorder the rest of the line.
            EXPECT_EQ(h.state().lastCapturedFeedback(),
                      QStringLiteral("✓ \u2068") + steps[0].title + QChar(0x2069));
        }
    }
}

// What one new step gets from its payload.
TEST_F(Pipeline, NewStepTable) {
    // A row gives the payload's image size and rectangles, then the expected redaction categories
    // in order, the callout switch and the size of the smaller copy. An empty interactive size
    // means that no copy may be cached.
    struct Case {
        const char* name;
        bool autoRedaction;
        QSize image;
        std::optional<NormalizedRect> secureField;
        std::optional<NormalizedRect> element;
        std::vector<RedactionCategory> redactions;
        bool zoomCallout;
        std::optional<QSize> interactive;
    };
    // Position and size are fractions of the image. The first row uses the same rectangle as its
    // element, and that is 0.3 wide, the width at which a later row loses its callout.
    const NormalizedRect field{0.1, 0.2, 0.3, 0.04};
    const Case cases[] = {
        {"a password block first, auto-redaction off",
         false,
         {800, 600},
         field,
         NormalizedRect{0.1, 0.2, 0.3, 0.04},
         {RedactionCategory::passwordField},
         false,
         std::nullopt},
        {"a 0.25 x 0.05 contour keeps the callout",
         false,
         {800, 600},
         std::nullopt,
         NormalizedRect{0.3, 0.3, 0.25, 0.05},
         {},
         true,
         std::nullopt},
        {"0.3 wide turns it off",
         false,
         {800, 600},
         std::nullopt,
         NormalizedRect{0.3, 0.3, 0.3, 0.05},
         {},
         false,
         std::nullopt},
        {"0.09 high turns it off",
         false,
         {800, 600},
         std::nullopt,
         NormalizedRect{0.3, 0.3, 0.1, 0.09},
         {},
         false,
         std::nullopt},
        {"2880 x 1800 gets a 1440 x 900 copy",
         false,
         {2880, 1800},
         std::nullopt,
         NormalizedRect{0.3, 0.3, 0.1, 0.05},
         {},
         true,
         QSize(1440, 900)},
        {"1440 x 900 gets none",
         false,
         {1440, 900},
         std::nullopt,
         NormalizedRect{0.3, 0.3, 0.1, 0.05},
         {},
         true,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h(recordingOptions());
        const DocumentStore store = h.openProjectFolder();
        h.state().setAutoPrivacyRedactionEnabled(c.autoRedaction);
        // While a recording runs, the selection moves to each new step, which the check on
        // selectedStepID below relies on.
        h.state().setRecordingState(RecordingState::recording);
        CapturedStepPayload p = payload();
        p.image = screen(c.image);
        p.context.secureFieldRect = c.secureField;
        p.context.elementRect = c.element;
        handle(h, p);
        ASSERT_EQ(h.state().document().steps.size(), 1u);
        const TutorialStep& step = h.state().document().steps[0];
        std::vector<RedactionCategory> categories;
        // Collecting the categories lets one comparison cover their number and their order.
        for (const RedactionRegion& region : step.redactions) categories.push_back(region.category);
        EXPECT_EQ(categories, c.redactions);
        if (c.secureField) {
            EXPECT_EQ(step.redactions[0].rect, field);
            // The block comes from the payload's secure field and is added although automatic
            // redaction is off. No text was matched, so it carries no keyword.
            EXPECT_EQ(step.redactions[0].style, RedactionStyle::solidBlock);
            EXPECT_TRUE(step.redactions[0].isEnabled);
            EXPECT_FALSE(step.redactions[0].matchedKeyword);
        }
        // The accessibility frame is the contour; no detector ran.
        EXPECT_EQ(step.annotation.detectedElementRect, c.element);
        // The callout is dropped when the contour is large in either direction: 0.25 x 0.05 keeps
        // it, while a width of 0.3 or a height of 0.09 is enough to lose it.
        EXPECT_EQ(step.annotation.showZoomCallout, c.zoomCallout);
        EXPECT_EQ(step.imagePixelWidth, c.image.width());
        EXPECT_EQ(step.imagePixelHeight, c.image.height());
        EXPECT_EQ(step.imageFileName, step.id.toString(QUuid::WithoutBraces).toUpper() + ".png");
        // Reads the file back from disk to show that the full-size screenshot was written there,
        // not the smaller copy. A missing file would load as a null image and fail the size
        // comparison.
        EXPECT_EQ(QImage(store.projectURL() + "/images/" + step.imageFileName).size(), c.image);
        const auto& interactive = h.state().renderCache().interactiveRawCache();
        const auto found = interactive.find(step.id);
        // The 2880 x 1800 screenshot is halved to 1440 x 900 for the copy. One that already has
        // that size gets no entry, so code using this cache must cope with a missing step.
        if (c.interactive) {
            ASSERT_NE(found, interactive.end());
            EXPECT_EQ(found->second.size(), *c.interactive);
        } else {
            EXPECT_EQ(found, interactive.end());
        }
        EXPECT_EQ(h.state().selectedStepID(), step.id);
        // The redaction suffix appears only when the step has at least one block.
        EXPECT_EQ(h.state().lastCapturedFeedback(),
                  QStringLiteral("✓ \u2068") + step.title + QChar(0x2069) +
                      (step.redactions.empty() ? QString() : zh(" · 已打码 1 处")));
    }
}

TEST_F(Pipeline, ALatePayloadKeepsTheUsersSelection) {
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        AppStateHarness h(recordingOptions());
        // Three steps exist beforehand, so the late one lands at index 3.
        h.loadDocument(AppStateHarness::documentWithSteps(3));
        h.openProjectFolder();
        h.state().setAutoPrivacyRedactionEnabled(false);
        if (selected)
            h.state().setSelectedStepID(h.state().document().steps[1].id);
        else
            h.state().setSelectedStepID(std::nullopt);
        // The recording has already finished: recordingState is idle.
        handle(h, payload());
        ASSERT_EQ(h.state().document().steps.size(), 4u);
        // An existing selection (index 1) survives a payload that arrives after the recording;
        // with nothing selected, the new step is taken.
        EXPECT_EQ(h.state().selectedStepID(), h.state().document().steps[selected ? 1 : 3].id);
    }
}

TEST_F(Pipeline, TheFirstStepNamesAnUntitledTutorialOnce) {
    AppStateHarness h(recordingOptions());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    // The naming applies to untitled documents only, so the test first makes sure that it starts
    // from one.
    ASSERT_TRUE(TutorialDocument::isUntitledTitle(h.state().document().title));
    handle(h, payload());
    EXPECT_EQ(h.state().document().title, zh("Probe 操作图文教程"));
    CapturedStepPayload other = payload();
    other.context.appName = QStringLiteral("Other");
    handle(h, other);
    // The title is no longer an untitled one after the first step, so a step from another
    // application leaves it alone.
    EXPECT_EQ(h.state().document().title, zh("Probe 操作图文教程"));
    const auto& steps = h.state().document().steps;
    ASSERT_EQ(steps.size(), 2u);
    // Step indices count from 1, unlike the positions in the vector.
    EXPECT_EQ(steps[0].index, 1);
    EXPECT_EQ(steps[1].index, 2);
}

TEST_F(Pipeline, AnotherTutorialOpenedMidStepStaysUntouched) {
    AppStateHarness h(recordingOptions());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    const QUuid recording = h.state().document().id;
    // Called directly and not through handle(), so that the step is still in progress when the
    // tutorial is switched. The id passed along names the document the payload belongs to.
    const QFuture<void> done = h.state().handleCapturedStep(payload(), recording);
    EXPECT_TRUE(h.state().isProcessingStep());
    h.state().newBlankTutorial();
    // A full copy taken after the switch; comparing whole documents catches a change to the title
    // or to any other field, not just an added step.
    const TutorialDocument fresh = h.state().document();
    ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
    EXPECT_EQ(h.state().document(), fresh);
    EXPECT_FALSE(h.state().isProcessingStep());
    // A payload of the old recording after the switch changes nothing at all.
    const QFuture<void> late = h.state().handleCapturedStep(payload(), recording);
    // The future is already finished on return: the foreign document id is noticed before the
    // pipeline has anything to wait for.
    EXPECT_TRUE(late.isFinished());
    EXPECT_EQ(h.state().document(), fresh);
}

TEST_F(Pipeline, ABlockedImagesFolderKeepsTheStepInMemoryAndTheNextClickIsRecorded) {
    AppStateHarness h(recordingOptions());
    const DocumentStore store = h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    const QString images = store.projectURL() + "/images";
    ASSERT_TRUE(QDir(images).removeRecursively());
    {
        // A plain file takes the place of the images folder, so no screenshot can be written
        // beneath it. The block closes the file before the step is handled.
        QFile blocker(images);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    handle(h, payload());
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    const QUuid first = h.state().document().steps[0].id;
    EXPECT_EQ(h.state().lastErrorMessage(), zh("第 1 步截图保存到磁盘失败，请检查磁盘空间。"));
    // The step is marked as not written and its screenshot stays in the raw cache, which here
    // holds the image that never reached the disk. Dropping that entry would lose it.
    EXPECT_TRUE(h.state().renderCache().unpersistedImageStepIDs().count(first));
    EXPECT_TRUE(h.state().renderCache().rawImageCache().count(first));

    // Only the blocking file is removed; the test does not make the folder again, so the next
    // write has to create it.
    ASSERT_TRUE(QFile::remove(images));
    handle(h, payload());
    ASSERT_EQ(h.state().document().steps.size(), 2u);
    const TutorialStep& second = h.state().document().steps[1];
    EXPECT_FALSE(h.state().renderCache().unpersistedImageStepIDs().count(second.id));
    EXPECT_TRUE(QFileInfo::exists(images + "/" + second.imageFileName));
}

TEST_F(Pipeline, WithoutAProjectFolderTheStepIsStillAdded) {
    AppStateHarness h(recordingOptions());
    h.state().setAutoPrivacyRedactionEnabled(false);
    // Without openProjectFolder there is no store to write to. The step is kept all the same, and
    // the user gets the same message as for a failed write.
    ASSERT_FALSE(h.state().documentStore());
    handle(h, payload());
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    EXPECT_EQ(h.state().lastErrorMessage(), zh("第 1 步截图保存到磁盘失败，请检查磁盘空间。"));
}

TEST_F(Pipeline, OneUndoTakesBackTheRecordingAndKeepsTheEditBeforeIt) {
    AppStateHarness h(recordingOptions());
    h.loadDocument(AppStateHarness::documentWithSteps(3));
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    const QUuid edited = h.state().document().steps[0].id;
    // An edit made before the recording; it must stay a separate undo step and not be folded into
    // the recording's.
    h.state().setStepTitle(edited, true, false, QStringLiteral("Edited"));
    const TutorialDocument afterEdit = h.state().document();

    startRecording(h);
    handle(h, payload());
    CapturedStepPayload again = payload();
    // A right click is not a candidate for merging, so this payload adds a step of its own and the
    // three steps grow to five.
    again.context.actionKind = ClickActionKind::rightClick;
    handle(h, again);
    ASSERT_EQ(h.state().document().steps.size(), 5u);
    h.state().stopRecording();

    h.state().undo();
    // One undo removes both recorded steps together and stops at the edit.
    EXPECT_EQ(h.state().document().steps, afterEdit.steps);
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("Edited"));
    // The second undo reaches past the recording and takes back the title edit, which shows that
    // the recording did not swallow the earlier history entry.
    h.state().undo();
    EXPECT_EQ(h.state().document().steps[0].title, QStringLiteral("Step 1"));
}

TEST_F(Pipeline, AMergedDoubleClickIsOneUndoStepToo) {
    AppStateHarness h(recordingOptions());
    h.loadDocument(AppStateHarness::documentWithSteps(1));
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    const TutorialDocument before = h.state().document();
    startRecording(h);
    // 500 ms after the existing step and, on the next line, the same application name: both are
    // needed for the double click to merge and not add a step.
    CapturedStepPayload dbl = payload(before.steps[0].timestamp.addMSecs(500));
    dbl.context.appName = before.steps[0].clickContext.appName;
    dbl.context.actionKind = ClickActionKind::doubleClick;
    handle(h, dbl);
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    // Makes sure that the merge really changed the title; otherwise the comparison after the undo
    // would prove nothing.
    ASSERT_NE(h.state().document().steps[0].title, before.steps[0].title);
    // The recording has not been stopped here, so undo must also work while it is still running.
    h.state().undo();
    EXPECT_EQ(h.state().document().steps, before.steps);
}

}  // namespace
}  // namespace veltrana::test

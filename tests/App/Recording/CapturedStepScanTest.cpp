// The automatic sensitive-text scan of captured steps, with a scripted text
// recogniser: detected regions after the password block, the HUD line's
// count, and failed scans counted and named while the steps are still added.
#include "RecordingTestSupport.h"
#include "ScriptedTextRecognizer.h"

namespace veltrana::test {
namespace {

// The recogniser is owned jointly by the fixture and the options passed to the harness, so a test
// can change its script or read its call count while the harness is running.
class Scan : public RecordingTest {
protected:
    AppStateHarness::Options scripted() {
        AppStateHarness::Options options = recordingOptions();
        // Replaces the recogniser that recordingOptions() installed, to which no lines were given.
        options.textRecognizer = recognizer_;
        return options;
    }
    std::shared_ptr<ScriptedTextRecognizer> recognizer_ = std::make_shared<ScriptedTextRecognizer>();
};

TEST_F(Scan, DetectedRegionsFollowThePasswordBlockAndCountInTheHudLine) {
    recognizer_->setLines(
        {ScriptedTextRecognizer::line(QStringLiteral("jane.doe@example.com"), TextBox{0.1, 0.1, 0.4, 0.04})});
    AppStateHarness h(scripted());
    h.openProjectFolder();
    CapturedStepPayload p = payload();
    // The payload brings its own password rectangle, so this redaction does not depend on
    // recognised text.
    p.context.secureFieldRect = NormalizedRect{0.5, 0.5, 0.3, 0.04};
    handle(h, p);
    ASSERT_EQ(h.state().document().steps.size(), 1u);
    const TutorialStep& step = h.state().document().steps[0];
    // Asserted rather than expected, because both elements are indexed below.
    ASSERT_EQ(step.redactions.size(), 2u);
    EXPECT_EQ(step.redactions[0].category, RedactionCategory::passwordField);
    EXPECT_EQ(step.redactions[1].category, RedactionCategory::email);
    EXPECT_EQ(step.redactions[1].style, RedactionStyle::pixelate);
    // The title sits between U+2068 and U+2069, the Unicode isolates that keep its writing
    // direction from affecting the text around it. The 2 counts the password block and the e-mail
    // region together.
    EXPECT_EQ(h.state().lastCapturedFeedback(),
              QStringLiteral("✓ \u2068") + step.title + QChar(0x2069) + zh(" · 已打码 2 处"));
    EXPECT_EQ(h.state().lastErrorMessage(), std::nullopt);
}

TEST_F(Scan, WithAutoRedactionOffNothingIsRecognised) {
    // The same line as in the test above, so an empty redaction list here comes from the setting
    // and not from a screen without text.
    recognizer_->setLines(
        {ScriptedTextRecognizer::line(QStringLiteral("jane.doe@example.com"), TextBox{0.1, 0.1, 0.4, 0.04})});
    AppStateHarness h(scripted());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    handle(h, payload());
    EXPECT_TRUE(h.state().document().steps[0].redactions.empty());
    // Zero calls shows that the scan is skipped altogether, not run with its result thrown away.
    EXPECT_EQ(recognizer_->calls(), 0);
    EXPECT_EQ(h.state().lastCapturedFeedback(),
              QStringLiteral("✓ \u2068") + h.state().document().steps[0].title + QChar(0x2069));
}

TEST_F(Scan, FailedScansAreCountedAndTheStepsStillAdded) {
    recognizer_->setFailure(TextRecognitionError::Kind::recognitionFailed);
    AppStateHarness h(scripted());
    h.openProjectFolder();
    startRecording(h);
    click(h, QPointF(100, 100));
    // waitForSteps also waits until no step is being processed, so the message is read after the
    // scan has ended.
    ASSERT_TRUE(waitForSteps(h, 1));
    EXPECT_EQ(h.state().lastErrorMessage(), zh("有 1 个步骤的截图未能完成文字识别，这些步骤未自动打码"));
    click(h, QPointF(400, 100));
    ASSERT_TRUE(waitForSteps(h, 2));
    EXPECT_EQ(h.state().lastErrorMessage(), zh("有 2 个步骤的截图未能完成文字识别，这些步骤未自动打码"));
    for (const TutorialStep& step : h.state().document().steps) EXPECT_TRUE(step.redactions.empty());

    // The count belongs to one recording: the next one starts from zero.
    h.state().toggleRecording();
    // The failure is lifted while the second recording starts and scripted again once it runs, so
    // the click below is that recording's first failed scan.
    recognizer_->setFailure(std::nullopt);
    startRecording(h);
    recognizer_->setFailure(TextRecognitionError::Kind::recognitionFailed);
    click(h, QPointF(100, 300));
    // The two earlier steps stay in the document, so the wait is for three while the message goes
    // back to 1.
    ASSERT_TRUE(waitForSteps(h, 3));
    EXPECT_EQ(h.state().lastErrorMessage(), zh("有 1 个步骤的截图未能完成文字识别，这些步骤未自动打码"));
}

TEST_F(Scan, TheContourIsFittedWhenTheClickHasNoElementFrame) {
    // A dark button on the plain screen, under the click.
    AppStateHarness h(scripted());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    CapturedStepPayload p = payload();
    // payload() sets an element frame. With it removed, the rectangle checked below has to come
    // from the image.
    p.context.elementRect.reset();
    QImage image = screen();
    // Paints x 340 to 459 and y 280 to 319, a block of 120 × 40 pixels around (400, 300), which is
    // where the payload's click point of 0.5, 0.5 falls on an 800 × 600 image.
    for (int y = 280; y < 320; ++y)
        for (int x = 340; x < 460; ++x) image.setPixel(x, y, qRgb(40, 90, 200));
    p.image = image;
    handle(h, p);
    const auto& rect = h.state().document().steps[0].annotation.detectedElementRect;
    ASSERT_TRUE(rect);
    // Normalized values are scaled back to pixels: an exact fit has x = 340 / 800 = 0.425. The
    // width may be off by twice as much as the left edge, since both of its edges can shift by 6.
    EXPECT_NEAR(rect->x * 800, 340, 6);
    EXPECT_NEAR(rect->width * 800, 120, 12);
    EXPECT_TRUE(h.state().document().steps[0].annotation.showZoomCallout);
}

}  // namespace
}  // namespace veltrana::test

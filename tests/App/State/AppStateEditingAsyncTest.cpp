// Results that arrive after an edit: the text under a new box, the contour
// fitted in the background after a drag, the one-step detection. Each applies
// only to the step, object and click point it started on, in the same
// document; none stamps the document, the first two add no undo step.
#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"

#include "App/StepTransforms.h"
#include "Models/Localization.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "TestSupport.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ScriptedTextRecognizer;

// The painted button of every screenshot here, in 800 × 600 pixels.
const QRect kButton(340, 280, 120, 40);
// In the 800 × 600 screenshot this is pixel (400, 300), the middle of kButton, which covers x 340
// to 460 and y 280 to 320.
const NormalizedPoint kOnButton{0.5, 0.5};
// Pixel (120, 510): plain white, far from the button, so only the text stage can produce a box
// here.
const NormalizedPoint kBlank{0.15, 0.85};

// A white 800 × 600 screenshot with one filled button; `paint` adds more.
QImage screenshot(const std::function<void(QPainter&)>& paint = {}) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without an outline the filled shape ends at kButton's edges, which the rendered test
    // compares within 3 pixels. A `paint` function inherits this state and must set its own pen
    // before drawing text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 200));
    painter.drawRoundedRect(QRectF(kButton), 6, 6);
    if (paint) paint(painter);
    return image;
}

// Scales fractions of the image to pixels, so that a fitted box can be compared with the rectangle
// that was painted.
QRectF inPixels(const NormalizedRect& r, const QImage& image) {
    return {r.x * image.width(), r.y * image.height(), r.width * image.width(), r.height * image.height()};
}

// Shared fixture: it owns the harness and leaves the choice of recogniser to the derived class.
// The expected banners are Chinese, hence the language override, which the destructor takes back
// so that later tests don't inherit it.
class LateResultsBase : public ::testing::Test {
public:
    explicit LateResultsBase(std::shared_ptr<TextRecognizer> recognizer) : h(options(std::move(recognizer))) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        reload();
    }
    ~LateResultsBase() override { setInterfaceLanguageOverride(std::nullopt); }

    // Static because it runs in the constructor's initialiser list, before `h` exists.
    static AppStateHarness::Options options(std::shared_ptr<TextRecognizer> recognizer) {
        AppStateHarness::Options o;
        o.textRecognizer = std::move(recognizer);
        return o;
    }
    AppState& s() { return h.state(); }
    // Refers into the live document, so call it again after an edit instead of keeping the
    // reference. Once the first step is deleted, index 0 is the former second step.
    const TutorialStep& step(std::size_t i = 0) { return s().document().steps[i]; }
    std::int64_t undoCount() { return s().undoHistory().undoCount(); }
    bool savePending() { return s().persistenceController().hasPendingPersist(); }

    // A fresh two-step document with `image` as its screenshots, saved, history empty.
    void reload(const QImage& image = screenshot()) {
        // The images are written only after a project folder is open. The folder is opened just
        // when there is no document store yet, so tests can call this once per round. Advancing
        // the clock lets the pending save run, and clearing the banner lets a test expect none.
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        if (!s().documentStore()) h.openProjectFolder();
        h.writeStepImages(image);
        h.advance(5);
        s().setStatusBanner(std::nullopt);
    }
    // Another document with the same step and box ids (as a duplicated project has).
    void replaceByCopy() {
        // Only the document's own id changes. A late result that was matched by step and box ids
        // alone would still find its target here, which is the case this helper sets up.
        TutorialDocument copy = s().document();
        copy.id = QUuid::createUuid();
        h.loadDocument(copy);
    }
    // The open project opened again from its folder: the same ids, read anew.
    void reopen() {
        // Loading finishes later, so the clock is moved in small steps until the loading flag
        // falls. The document's id is the same afterwards, so comparing ids can't tell the
        // reopened document from the earlier one.
        s().openProject(s().documentStore()->projectURL());
        ASSERT_TRUE(test::waitUntil([&] {
            h.advance(0.05);
            return !s().isLoadingProject();
        }));
        s().setStatusBanner(std::nullopt);
    }

    // Draws the step as the editor shows it, for a reviewer.
    void saveRendered(const QImage& raw, const QString& name) {
        const AnnotatedImageRenderer renderer;
        // Redactions go into the raw pixels first; the annotations are then drawn over the
        // redacted picture.
        const QImage redacted =
            renderer.redactionRenderer().renderRedactions(step().redactions, raw, std::nullopt);
        test::saveArtifact(renderer.render(redacted, step(), true), QStringLiteral("AppStateLateResults"),
                           name);
    }

    AppStateHarness h;
};

// Bases are built in the order they are listed, so holding the recogniser in a first base makes it
// exist before LateResultsBase receives it. As an ordinary member of LateResults it would be built
// too late.
struct ScriptedRecognizerHolder {
    std::shared_ptr<ScriptedTextRecognizer> recognizer = std::make_shared<ScriptedTextRecognizer>();
};

// With a scripted recogniser that reads "Invoice" and can be held.
class LateResults : private ScriptedRecognizerHolder, public LateResultsBase {
public:
    LateResults() : LateResultsBase(recognizer) {
        recognizer->setLines(
            {ScriptedTextRecognizer::line(QStringLiteral("Invoice"), {0.3, 0.35, 0.4, 0.3})});
    }
    // Runs before the base destroys the harness. A test that stopped at a failed ASSERT may still
    // hold a recognition, and this lets it finish.
    ~LateResults() override { recognizer->release(); }

    // Lets the held recognition answer and the main thread take its result.
    void finishRecognition() {
        // The number of calls begun is read before the release; the wait then lasts until as many
        // have finished. With two begun, one finished is not enough.
        const int begun = recognizer->calls();
        recognizer->release();
        ASSERT_TRUE(test::waitUntil([&] { return recognizer->finished() >= begun; }));
        // The result reaches the state through one queued delivery.
        test::waitUntil([] { return false; }, 50);
    }

    using ScriptedRecognizerHolder::recognizer;
};

TEST_F(LateResults, TextUnderANewBoxBecomesItsKeywordWithoutAStampOrUndoStep) {
    // Held before the box is drawn, so the state without an answer can be looked at.
    recognizer->hold();
    s().addManualRedaction(0.1, 0.1, 0.3, 0.1);
    ASSERT_TRUE(recognizer->waitForCalls(1));
    const QDateTime stamped = s().document().updatedAt;
    const auto undoBefore = undoCount();
    // Lets the save caused by drawing the box run now. A save pending after the answer can then
    // only come from the keyword.
    h.advance(5);
    ASSERT_EQ(step().redactions.size(), 1u);
    EXPECT_FALSE(step().redactions[0].matchedKeyword) << "nothing before the answer";
    // The box is 0.3 × 0.1 of the image: 0.3 · 800 = 240 and 0.1 · 600 = 60 pixels. The recogniser
    // gets this piece, not the whole screenshot.
    EXPECT_EQ(recognizer->lastImageSize(), QSize(240, 60)) << "the box's piece of the screenshot";

    finishRecognition();
    EXPECT_EQ(step().redactions[0].matchedKeyword, QStringLiteral("Invoice"));
    EXPECT_EQ(s().document().updatedAt, stamped);
    EXPECT_EQ(undoCount(), undoBefore);
    EXPECT_TRUE(savePending());
    h.advance(5);
    EXPECT_EQ(h.reloadManifest().steps[0].redactions[0].matchedKeyword, QStringLiteral("Invoice"));
}

TEST_F(LateResults, AFailedReadingLeavesTheBoxWithoutKeywordAndNothingToSave) {
    recognizer->setFailure(TextRecognitionError::Kind::engineUnavailable);
    s().addManualRedaction(0.1, 0.1, 0.3, 0.1);
    h.advance(5);
    // Taken after the box was saved, so equality and no pending save together show that the
    // failure left no trace.
    const TutorialDocument before = s().document();
    finishRecognition();
    recognizer->setFailure(std::nullopt);
    EXPECT_EQ(s().document(), before);
    EXPECT_FALSE(savePending());
}

TEST_F(LateResults, TextForAGoneBoxOrStepOrAReplacedDocumentIsDropped) {
    const std::vector<std::pair<const char*, std::function<void(LateResults&)>>> meanwhile = {
        {"undone right after drawing", [](LateResults& t) { t.s().undo(); }},
        {"step deleted",
         [](LateResults& t) {
             t.s().modifyDocument([](TutorialDocument& d) { d.steps.erase(d.steps.begin()); });
         }},
        {"document replaced by a copy with the same ids", [](LateResults& t) { t.replaceByCopy(); }},
        {"the same project opened again", [](LateResults& t) { t.reopen(); }},
    };
    // Each round starts from a fresh document, holds the reading, makes one change and only then
    // lets the answer through.
    for (const auto& [name, change] : meanwhile) {
        SCOPED_TRACE(name);
        reload();
        recognizer->hold();
        s().addManualRedaction(0.1, 0.1, 0.3, 0.1);
        // The recogniser's counts run on across rounds: with one call finished in the first round,
        // the second round waits for call 2.
        ASSERT_TRUE(recognizer->waitForCalls(recognizer->finished() + 1));
        change(*this);
        // The change itself may need saving. Letting that happen before the snapshot leaves the
        // late answer as the only possible cause of a difference or a new save.
        h.advance(5);
        const TutorialDocument before = s().document();
        finishRecognition();
        EXPECT_EQ(s().document(), before);
        EXPECT_FALSE(savePending());
    }
}

TEST_F(LateResults, ADragOntoAButtonFitsAsItGoesAndOntoBlankSpaceTheFallbackComesAfterTheDrag) {
    // The first flag is true only for the first change of the drag, which is where its single undo
    // step comes from. The second is true only for the change that ends the drag, and only that
    // one starts the text stage.
    s().setHighlightPoint(true, false, true, kOnButton);
    ASSERT_TRUE(step().annotation.detectedElementRect) << "fitted at the first change of the drag";
    s().setHighlightPoint(false, false, true, {0.51, 0.5});
    ASSERT_TRUE(step().annotation.detectedElementRect);
    EXPECT_EQ(undoCount(), 1) << "one drag, one undo step";
    EXPECT_EQ(recognizer->calls(), 0) << "the button needs no text";

    // The drag ends on blank space: the old box goes at once; the text stage
    // answers later, without a stamp or an undo step, and is saved.
    recognizer->hold();
    const int begun = recognizer->calls();
    s().setHighlightPoint(false, true, false, kBlank);
    // The old box must go without waiting for the text; otherwise it would stay around the button
    // while the click point is already elsewhere.
    EXPECT_FALSE(step().annotation.detectedElementRect);
    ASSERT_TRUE(recognizer->waitForCalls(begun + 1));
    h.advance(5);
    const QDateTime stamped = s().document().updatedAt;
    finishRecognition();
    ASSERT_TRUE(step().annotation.detectedElementRect) << "the fallback's box arrives";
    EXPECT_EQ(s().document().updatedAt, stamped);
    EXPECT_EQ(undoCount(), 1);
    EXPECT_TRUE(savePending());
}

TEST_F(LateResults, TheFallbackAfterADragIsDroppedWhenThePointOrDocumentChanged) {
    const std::vector<std::pair<const char*, std::function<void(LateResults&)>>> meanwhile = {
        {"point moved again",
         [](LateResults& t) {
             // Pixel (160, 510) is blank as well, so the move fits no box of its own and a box
             // found later could only be the dropped result.
             t.s().setHighlightPoint(false, false, false, {0.2, 0.85});
         }},
        {"document replaced by a copy with the same ids", [](LateResults& t) { t.replaceByCopy(); }},
        {"the same project opened again", [](LateResults& t) { t.reopen(); }},
    };
    for (const auto& [name, change] : meanwhile) {
        SCOPED_TRACE(name);
        reload();
        recognizer->hold();
        const int begun = recognizer->calls();
        // Start and end of a drag in one call, so the text stage begins at once.
        s().setHighlightPoint(true, true, false, kBlank);
        ASSERT_TRUE(recognizer->waitForCalls(begun + 1));
        change(*this);
        h.advance(5);
        const TutorialDocument before = s().document();
        finishRecognition();
        EXPECT_EQ(s().document(), before);
        EXPECT_FALSE(step().annotation.detectedElementRect);
        EXPECT_FALSE(savePending());
    }
}

TEST_F(LateResults, OneStepDetectionIsAppliedOnlyAtTheSamePointOfTheSameDocument) {
    // Puts the click point on blank space, saves that, and starts a detection that stays held. The
    // point is set through modifyDocument, which records no undo step, so the one counted later
    // belongs to the detection.
    const auto detectAtBlank = [&] {
        s().modifyDocument([](TutorialDocument& d) { d.steps[0].clickPoint = kBlank; });
        h.advance(5);
        recognizer->hold();
        const int begun = recognizer->calls();
        s().detectContourForSelectedStep();
        EXPECT_TRUE(s().isProcessingStep());
        ASSERT_TRUE(recognizer->waitForCalls(begun + 1));
    };

    detectAtBlank();
    finishRecognition();
    EXPECT_FALSE(s().isProcessingStep());
    EXPECT_TRUE(step().annotation.detectedElementRect);
    EXPECT_EQ(undoCount(), 1) << "one undo step, when the result is applied";
    EXPECT_EQ(s().statusBanner(), QStringLiteral("已智能识别并贴合按钮外框"));
    EXPECT_TRUE(savePending());

    const std::vector<std::pair<const char*, std::function<void(LateResults&)>>> meanwhile = {
        {"point moved",
         [](LateResults& t) {
             t.s().setHighlightPoint(false, false, false, {0.2, 0.85});
         }},
        {"step deleted",
         [](LateResults& t) {
             t.s().modifyDocument([](TutorialDocument& d) { d.steps.erase(d.steps.begin()); });
         }},
        {"document replaced by a copy with the same ids", [](LateResults& t) { t.replaceByCopy(); }},
        {"the same project opened again", [](LateResults& t) { t.reopen(); }},
    };
    for (const auto& [name, change] : meanwhile) {
        SCOPED_TRACE(name);
        reload();
        detectAtBlank();
        change(*this);
        // Changes such as moving the point may record undo steps of their own. With the history
        // emptied, a count of 0 at the end speaks for the late result alone.
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
        h.advance(5);
        const TutorialDocument before = s().document();
        finishRecognition();
        // Dropping the result must still end the processing state, or the step would look busy for
        // good. The success banner must not appear either.
        EXPECT_FALSE(s().isProcessingStep());
        EXPECT_EQ(s().document(), before);
        EXPECT_EQ(s().statusBanner(), std::nullopt);
        EXPECT_EQ(undoCount(), 0);
        EXPECT_FALSE(savePending());
    }
}

// The same paths with the real detector and the real recogniser, on painted
// screenshots that are saved for a reviewer.
class LateResultsRendered : public LateResultsBase {
public:
    LateResultsRendered() : LateResultsBase(nullptr) {}

    // Paints `text` in 26 px Noto Sans CJK SC centred in `area`.
    static std::function<void(QPainter&)> label(const QString& text, const QRect& area) {
        // Captures by value, because the function runs later, inside screenshot(). It sets a pen
        // since the painter arrives with none, and text drawn without a pen leaves no pixels.
        return [text, area](QPainter& p) {
            QFont font(QStringLiteral("Noto Sans CJK SC"));
            font.setPixelSize(26);
            p.setFont(font);
            p.setPen(QColor(20, 20, 20));
            p.drawText(area, Qt::AlignCenter, text);
        };
    }
};

TEST_F(LateResultsRendered, ABoxOverAWordGetsThatWordWithoutAStamp) {
    const QRect word(80, 80, 220, 60);
    const QImage image = screenshot(label(QStringLiteral("Invoice"), word));
    reload(image);
    // The painted area as fractions: 80 / 800 = 0.1 and 220 / 800 = 0.275 across, 80 / 600 ≈ 0.133
    // and 60 / 600 = 0.1 down.
    s().addManualRedaction(80.0 / 800, 80.0 / 600, 220.0 / 800, 60.0 / 600);
    const QDateTime stamped = s().document().updatedAt;
    // Real recognition takes its own time, so this waits up to 30 seconds. The picture is saved
    // before the text is compared, so a wrong reading can still be looked at.
    ASSERT_TRUE(test::waitUntil([&] { return step().redactions[0].matchedKeyword.has_value(); }, 30000));
    saveRendered(image, QStringLiteral("BoxOverInvoice"));
    EXPECT_EQ(step().redactions[0].matchedKeyword, QStringLiteral("Invoice"));
    EXPECT_EQ(s().document().updatedAt, stamped);
}

TEST_F(LateResultsRendered, ADragFitsTheButtonAsItGoesAndALabelsBoxArrivesAfterTheDrag) {
    const QRect area(520, 450, 220, 50);
    const QImage image = screenshot(label(QStringLiteral("Open Settings"), area));
    reload(image);

    // Pixel (360, 294), inside the button but off its centre; the drag then goes on to the centre.
    s().setHighlightPoint(true, false, true, {0.45, 0.49});
    s().setHighlightPoint(false, false, true, kOnButton);
    ASSERT_TRUE(step().annotation.detectedElementRect);
    const QRectF fitted = inPixels(*step().annotation.detectedElementRect, image);
    EXPECT_NEAR(fitted.left(), kButton.left(), 3);
    // QRect::right() is left + width − 1, here 459, while QRectF ends at 460. Adding the width
    // avoids being one pixel off; the bottom edge is handled likewise.
    EXPECT_NEAR(fitted.right(), kButton.left() + kButton.width(), 3);
    EXPECT_NEAR(fitted.top(), kButton.top(), 3);
    EXPECT_NEAR(fitted.bottom(), kButton.top() + kButton.height(), 3);
    saveRendered(image, QStringLiteral("DragOntoButton"));

    // The drag ends on the label: no button there, the text stage finds it.
    const NormalizedPoint onLabel{(area.center().x() + 0.5) / 800, (area.center().y() + 0.5) / 600};
    s().setHighlightPoint(false, true, false, onLabel);
    EXPECT_FALSE(step().annotation.detectedElementRect);
    ASSERT_TRUE(test::waitUntil([&] { return step().annotation.detectedElementRect.has_value(); }, 30000));
    saveRendered(image, QStringLiteral("DragOntoLabel"));
    const QRectF boxed = inPixels(*step().annotation.detectedElementRect, image);
    // A 120 × 16 pixel core around the label's centre must be covered. The limits of 300 × 90
    // below rule out a box that covers much more than the 220 × 50 label area.
    EXPECT_TRUE(boxed.contains(QRectF(area.center().x() - 60, area.center().y() - 8, 120, 16)))
        << "the label lies inside";
    EXPECT_LT(boxed.width(), 300);
    EXPECT_LT(boxed.height(), 90);
    EXPECT_EQ(undoCount(), 1);
}

}  // namespace
}  // namespace veltrana

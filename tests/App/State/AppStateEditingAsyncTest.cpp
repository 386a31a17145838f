// Results that arrive after an edit: the text under a new box, the contour
// fitted in the background, the one-step detection. Each applies only to the
// step and object it started on, in the same document.
#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"

#include "App/StepTransforms.h"
#include "Models/Localization.h"
#include "TestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ScriptedTextRecognizer;

class LateResults : public ::testing::Test {
public:
    LateResults() : h(options()) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        recognizer->setLines({ScriptedTextRecognizer::line(QStringLiteral("Invoice"), {0.1, 0.1, 0.8, 0.8})});
        h.loadDocument(AppStateHarness::documentWithSteps(2));
        h.openProjectFolder();
        h.writeStepImages(screenshot());
        h.advance(5);
    }
    ~LateResults() override {
        recognizer->release();
        setInterfaceLanguageOverride(std::nullopt);
    }

    // A white 800 × 600 screenshot with one dark button around (0.5, 0.5).
    static QImage screenshot() {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(340, 280, 120, 40), QColor(40, 90, 200));
        return image;
    }

    AppStateHarness::Options options() {
        AppStateHarness::Options o;
        o.textRecognizer = recognizer;
        return o;
    }
    AppState& s() { return h.state(); }
    const TutorialStep& step(std::size_t i = 0) { return s().document().steps[i]; }

    // Lets the held recognition answer and the main thread take its result.
    void finishRecognition(int calls) {
        recognizer->release();
        ASSERT_TRUE(test::waitUntil([&] { return recognizer->finished() >= calls; }));
        // The result reaches the state through one queued delivery.
        test::waitUntil([] { return false; }, 50);
    }

    std::shared_ptr<ScriptedTextRecognizer> recognizer = std::make_shared<ScriptedTextRecognizer>();
    AppStateHarness h;
};

TEST_F(LateResults, TextUnderANewBoxBecomesItsKeywordWithoutAStampOrUndoStep) {
    recognizer->hold();
    s().addManualRedaction(0.1, 0.1, 0.3, 0.1);
    ASSERT_TRUE(recognizer->waitForCalls(1));
    const QDateTime stamped = s().document().updatedAt;
    const auto undoCount = s().undoHistory().undoCount();
    h.advance(5);
    ASSERT_EQ(step().redactions.size(), 1u);
    EXPECT_FALSE(step().redactions[0].matchedKeyword) << "nothing before the answer";
    // The recogniser was given the box's piece of the screenshot.
    EXPECT_EQ(recognizer->lastImageSize(), QSize(240, 60));

    finishRecognition(1);
    EXPECT_EQ(step().redactions[0].matchedKeyword, QStringLiteral("Invoice"));
    EXPECT_EQ(s().document().updatedAt, stamped);
    EXPECT_EQ(s().undoHistory().undoCount(), undoCount);
    EXPECT_TRUE(s().persistenceController().hasPendingPersist());
    h.advance(5);
    EXPECT_EQ(h.reloadManifest().steps[0].redactions[0].matchedKeyword, QStringLiteral("Invoice"));
}

TEST_F(LateResults, AFailedReadingLeavesTheBoxWithoutKeywordAndNothingToSave) {
    recognizer->setFailure(TextRecognitionError::Kind::engineUnavailable);
    s().addManualRedaction(0.1, 0.1, 0.3, 0.1);
    h.advance(5);
    const TutorialDocument before = s().document();
    finishRecognition(1);
    EXPECT_EQ(s().document(), before);
    EXPECT_FALSE(s().persistenceController().hasPendingPersist());
}

}  // namespace
}  // namespace veltrana

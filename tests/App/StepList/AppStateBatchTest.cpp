// Fitting the contour of every screenshot step: rendered screenshots with the
// real detector and Tesseract, and a recogniser double that holds the text
// stage while the user edits.
#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"

#include "Models/Localization.h"
#include "RenderEngine/AnnotatedImageRenderer.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ScriptedTextRecognizer;

// The image size is shared by the drawing code, the step's pixel fields and the conversions to and
// from normalized coordinates. All of them have to use the same two numbers for the rectangles to
// match.
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
// An upper limit, not a delay: qWaitFor returns as soon as its condition holds.
constexpr int kBatchWaitMs = 60000;
const QRect kButton(400, 320, 180, 44);
const QRect kLabel(400, 320, 220, 40);

QImage blank() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    return image;
}

QImage buttonScreenshot() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(kButton), 8, 8);
    p.fillPath(path, QColor(10, 110, 240));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Set in pixels and not in points, so the height of the text does not depend on the screen's
    // resolution.
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(kButton, Qt::AlignCenter, QStringLiteral("Continue"));
    return image;
}

// A plain text link: only the text stage finds it.
QImage labelScreenshot() {
    QImage image = blank();
    QPainter p(&image);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    p.drawText(kLabel, Qt::AlignCenter, QStringLiteral("Open Settings"));
    return image;
}

// Gives the centre as fractions of the image. For kButton that is (400 + 90) / 1000 = 0.49 across
// and (320 + 22) / 700, about 0.489, down. Dividing by 2.0 keeps the half pixel of an odd size.
NormalizedPoint centreOf(const QRect& r) {
    return {(r.x() + r.width() / 2.0) / kWidth, (r.y() + r.height() / 2.0) / kHeight};
}

// Screenshot steps with their images written into the open project.
struct Fixture {
    // What differs between the screenshot steps of a test. hidden is the inverse of the step's
    // showHighlightRing.
    struct Shot {
        QImage image;
        std::optional<NormalizedPoint> click;
        std::optional<NormalizedRect> elementRect;
        bool hidden = false;
    };

    explicit Fixture(const std::vector<Shot>& shots, AppStateHarness::Options options = {})
        : h(std::move(options)) {
        // One step more than there are shots. The extra last one loses its image name below, so
        // the step at index i always belongs to shots[i].
        TutorialDocument document = AppStateHarness::documentWithSteps(static_cast<int>(shots.size()) + 1);
        document.steps.back().imageFileName.clear();  // a text-only step: never a candidate
        for (std::size_t i = 0; i < shots.size(); ++i) {
            TutorialStep& step = document.steps[i];
            step.imagePixelWidth = kWidth;
            step.imagePixelHeight = kHeight;
            step.clickPoint = shots[i].click;
            step.clickContext.elementRect = shots[i].elementRect;
            step.annotation.showHighlightRing = !shots[i].hidden;
            // A starting shape other than smartContour, so that a changed shape proves the run
            // reached the step and an unchanged one proves it did not.
            step.annotation.highlightShape = HighlightShape::circle;
        }
        h.loadDocument(document);
        h.openProjectFolder();
        // The images go in after the project folder is open, because they are written through the
        // open project's store under the file names the steps already carry.
        for (std::size_t i = 0; i < shots.size(); ++i)
            s().documentStore()->writeImage(shots[i].image, document.steps[i].imageFileName);
        h.advance(5);
    }

    AppState& s() { return h.state(); }
    // Looks the step up by its current position at each call, so after a deletion the same index
    // can mean another step. Tests keep the id when they need to follow one.
    const TutorialStep& step(std::size_t i) { return s().document().steps[i]; }
    // Runs the event loop while it waits, which the run needs to make progress. False means the
    // time limit passed with the flag still up.
    bool waitIdle() {
        return QTest::qWaitFor([&] { return !s().isBatchRedacting(); }, kBatchWaitMs);
    }

    AppStateHarness h;
};

class ContourFitting : public ::testing::Test {
public:
    // The banners and progress texts are compared in Simplified Chinese, so the language is fixed
    // before the test body builds any state.
    ContourFitting() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    ~ContourFitting() override { setInterfaceLanguageOverride(std::nullopt); }
};

TEST_F(ContourFitting, ButtonRecordedRectangleLabelAndBlankArea) {
    // Used with a blank image, where there is nothing to detect. A result equal to this rectangle
    // can then only come from the recorded one.
    const NormalizedRect recorded{0.1, 0.2, 0.3, 0.1};
    Fixture f({
        {buttonScreenshot(), centreOf(kButton), std::nullopt, true},  // hidden highlight
        {blank(), NormalizedPoint{0.25, 0.25}, recorded, false},
        {labelScreenshot(), centreOf(kLabel), std::nullopt, false},
        {blank(), NormalizedPoint{0.5, 0.5}, std::nullopt, false},
    });
    const TutorialDocument before = f.s().document();
    QStringList progress;
    QObject::connect(&f.s(), &AppState::batchRedactionProgressChanged, [&] {
        // The progress value is empty when a run is over, and that notification is skipped. The
        // list holds just the texts.
        if (f.s().batchRedactionProgress()) progress << *f.s().batchRedactionProgress();
    });

    f.s().detectContoursInAllSteps();
    EXPECT_TRUE(f.s().isBatchRedacting());  // raised before the call returns
    f.s().detectContoursInAllSteps();       // refused: one run at a time
    ASSERT_TRUE(f.waitIdle());

    // Button, recorded rectangle and label are fitted while the blank area is not, hence 3 of 4.
    // The text-only fifth step is missing from the total as well.
    EXPECT_EQ(f.s().statusBanner(), QStringLiteral("全篇按钮轮廓识别完成：共贴合 3 / 4 个步骤的按钮外框"));
    EXPECT_EQ(progress, (QStringList{"正在识别按钮轮廓 1 / 4 步…", "正在识别按钮轮廓 2 / 4 步…",
                                     "正在识别按钮轮廓 3 / 4 步…", "正在识别按钮轮廓 4 / 4 步…"}));
    EXPECT_FALSE(f.s().batchRedactionProgress());
    EXPECT_EQ(f.s().undoHistory().undoCount(), 1);

    const auto inPixels = [](const NormalizedRect& r) {
        return QRectF(r.x * kWidth, r.y * kHeight, r.width * kWidth, r.height * kHeight);
    };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f.step(i).annotation.highlightShape, HighlightShape::smartContour) << i;
    ASSERT_TRUE(f.step(0).annotation.detectedElementRect);
    const QRectF button = inPixels(*f.step(0).annotation.detectedElementRect);
    EXPECT_NEAR(button.left(), kButton.left(), 4);
    // QRect::right() is the last pixel inside, 400 + 180 - 1 = 579, whereas QRectF::right() is the
    // edge at 580. The + 1 evens this out, and likewise for the bottom.
    EXPECT_NEAR(button.right(), kButton.right() + 1, 4);
    EXPECT_NEAR(button.top(), kButton.top(), 4);
    EXPECT_NEAR(button.bottom(), kButton.bottom() + 1, 4);
    EXPECT_FALSE(f.step(0).annotation.showHighlightRing);  // stays hidden
    EXPECT_EQ(f.step(1).annotation.detectedElementRect, recorded);
    ASSERT_TRUE(f.step(2).annotation.detectedElementRect);
    const QRectF label = inPixels(*f.step(2).annotation.detectedElementRect);
    // The exact box of the text depends on how the font is drawn, so the check is loose: it must
    // cover the click and stay under 400 of the 1000 pixels.
    EXPECT_TRUE(label.contains(QPointF(centreOf(kLabel).x * kWidth, centreOf(kLabel).y * kHeight)));
    EXPECT_LT(label.width(), 400);
    EXPECT_FALSE(f.step(3).annotation.detectedElementRect);
    EXPECT_EQ(f.step(4), before.steps[4]);  // the text-only step

    const AnnotatedImageRenderer renderer;
    for (std::size_t i = 0; i < 4; ++i) {
        // A copy, so that turning the ring on for the picture leaves the hidden highlight in the
        // document as it is.
        TutorialStep shown = f.step(i);
        shown.annotation.showHighlightRing = true;
        const QImage raw = f.s().documentStore()->loadImage(shown.imageFileName);
        test::saveArtifact(renderer.render(raw, shown, true), QStringLiteral("ContourFitting"),
                           QStringLiteral("fitted-%1").arg(i + 1));
    }

    // The manifest holds the rectangles after the debounce.
    f.h.advance(5);
    const TutorialDocument saved = f.h.reloadManifest();
    EXPECT_EQ(saved.steps[0].annotation.detectedElementRect, f.step(0).annotation.detectedElementRect);
    EXPECT_EQ(saved.steps[1].annotation.detectedElementRect, recorded);

    // One undo restores every step.
    f.s().undo();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.step(i).annotation, before.steps[i].annotation) << i;
}

// The text stage is held while the user deletes a later candidate and moves
// the contour of another; the run then skips the one and keeps the other.
TEST_F(ContourFitting, EditsMadeDuringTheRunAreKept) {
    auto recognizer = std::make_shared<ScriptedTextRecognizer>();
    // The scripted line spans 0.4 to 0.6 across and 0.45 to 0.55 down, around the first step's
    // click at (0.5, 0.5).
    recognizer->setLines({ScriptedTextRecognizer::line(QStringLiteral("Open"), {0.4, 0.45, 0.2, 0.1})});
    recognizer->hold();
    AppStateHarness::Options options;
    options.textRecognizer = recognizer;
    Fixture f(
        {
            {blank(), NormalizedPoint{0.5, 0.5}, std::nullopt, false},  // needs the text stage
            {buttonScreenshot(), centreOf(kButton), std::nullopt, false},
            {buttonScreenshot(), centreOf(kButton), std::nullopt, false},
        },
        options);

    f.s().detectContoursInAllSteps();
    // Once the recognizer has been called, the run is stopped inside the first step. The edits
    // below are thus certain to come before the run gets to the other two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer->calls() >= 1; }, kBatchWaitMs));
    // setContourRect takes no step id and works on the selected step, so the selection has to come
    // first.
    f.s().setSelectedStepID(f.step(1).id);
    const NormalizedRect moved{0.05, 0.05, 0.2, 0.1};
    f.s().setContourRect(true, false, moved);
    const QUuid deleted = f.step(2).id;
    f.s().deleteStep(deleted);
    recognizer->release();
    ASSERT_TRUE(f.waitIdle());

    EXPECT_TRUE(f.step(0).annotation.detectedElementRect);
    // The moved rectangle ends at 0.25 across and the button starts at 0.4, so a contour fitted
    // over the edit could not be mistaken for it.
    EXPECT_EQ(f.step(1).annotation.detectedElementRect, moved);
    EXPECT_FALSE(f.s().stepIndex(deleted));
    // The total was fixed when the run began, so the deleted step still counts in the 3. The step
    // moved by hand is not counted as fitted, which leaves 1.
    EXPECT_EQ(f.s().statusBanner(), QStringLiteral("全篇按钮轮廓识别完成：共贴合 1 / 3 个步骤的按钮外框"));
}

TEST_F(ContourFitting, NothingToStartFrom) {
    // No candidates: screenshots without click points, and a text-only step.
    Fixture none({{blank(), std::nullopt, std::nullopt, false}});
    none.s().detectContoursInAllSteps();
    EXPECT_FALSE(none.s().isBatchRedacting());
    EXPECT_EQ(none.s().undoHistory().undoCount(), 0);
    EXPECT_FALSE(none.s().statusBanner());

    // Another document-wide run is busy.
    Fixture busy({{buttonScreenshot(), centreOf(kButton), std::nullopt, false}});
    // Raised by hand, and nothing lowers it again. waitIdle() would run into its time limit here,
    // so the test waits a fixed 100 ms for stray work instead.
    busy.s().setIsBatchRedacting(true);
    busy.s().detectContoursInAllSteps();
    QTest::qWait(100);
    EXPECT_EQ(busy.s().undoHistory().undoCount(), 0);
    EXPECT_EQ(busy.step(0).annotation.highlightShape, HighlightShape::circle);
    EXPECT_FALSE(busy.s().statusBanner());
}

TEST_F(ContourFitting, ReplacedDocumentEndsTheRun) {
    auto recognizer = std::make_shared<ScriptedTextRecognizer>();
    recognizer->hold();
    AppStateHarness::Options options;
    options.textRecognizer = recognizer;
    Fixture f({{blank(), NormalizedPoint{0.5, 0.5}, std::nullopt, false},
               {blank(), NormalizedPoint{0.5, 0.5}, std::nullopt, false}},
              options);
    f.s().detectContoursInAllSteps();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recognizer->calls() >= 1; }, kBatchWaitMs));
    f.s().newBlankTutorial();
    // Read after the document was replaced and before the recognizer is released. Whatever the
    // ended run might still announce would show as a difference from this value.
    const std::optional<QString> banner = f.s().statusBanner();
    recognizer->release();
    ASSERT_TRUE(f.waitIdle());
    QTest::qWait(100);
    EXPECT_EQ(f.s().statusBanner(), banner);
    EXPECT_FALSE(f.s().batchRedactionProgress());
}

}  // namespace
}  // namespace veltrana

// The privacy edits with the real recogniser and real components: a drawn
// four-step project in a temporary data folder, screenshots read from its
// images folder, the manifest read back from disk.
#include "AppStateHarness.h"
#include "PrivacyFixture.h"
#include "TestSupport.h"

#include "Models/Localization.h"
#include "PrivacyEngine/RedactionRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltrana {
namespace {

using test::AppStateHarness;

// An upper bound only: waiting ends as soon as the run does.
constexpr int kRunTimeoutMs = 120000;

QRect pixels(const NormalizedRect& r, const QImage& image) {
    return QRectF(r.x * image.width(), r.y * image.height(), r.width * image.width(),
                  r.height * image.height())
        .toAlignedRect();
}

class PrivacyRealOcr : public ::testing::Test {
public:
    // drawn is declared before h, so the pictures exist when the body builds the document from
    // them.
    PrivacyRealOcr() : drawn(test::drawnPrivacySteps()) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        h.loadDocument(test::privacyDocument(drawn));
        const DocumentStore store = h.openProjectFolder();
        // The files go under the names the loaded document gives its steps; the text-only step has
        // neither picture nor name.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (!drawn[i].image.isNull())
                store.writeImage(drawn[i].image, s().document().steps[i].imageFileName);
        h.advance(5);
        QObject::connect(&s(), &AppState::batchRedactionProgressChanged, [this] {
            // A change to no progress is left out, so the list holds just the texts shown.
            if (s().batchRedactionProgress()) progress.push_back(*s().batchRedactionProgress());
        });
    }
    ~PrivacyRealOcr() override { setInterfaceLanguageOverride(std::nullopt); }

    AppState& s() { return h.state(); }
    const std::vector<RedactionRegion>& regions(std::size_t i) { return s().document().steps[i].redactions; }
    std::int64_t undoCount() { return s().undoHistory().undoCount(); }
    void waitForRun() {
        ASSERT_TRUE(test::waitUntil([&] { return !s().isBatchRedacting(); }, kRunTimeoutMs));
    }

    // Every text has exactly one region over it that holds its whole ink and
    // is not much larger; nothing else on the step.
    void expectCovered(std::size_t i, const std::vector<test::DrawnText>& texts) {
        const QImage& image = drawn[i].image;
        // A different count means a missed text or a region on something harmless, such as a
        // label.
        ASSERT_EQ(regions(i).size(), texts.size()) << "step " << i + 1;
        for (const test::DrawnText& text : texts) {
            const auto over = std::count_if(
                regions(i).begin(), regions(i).end(),
                [&](const RedactionRegion& r) { return pixels(r.rect, image).intersects(text.ink); });
            EXPECT_EQ(over, 1) << text.text.toStdString();
            for (const RedactionRegion& r : regions(i)) {
                const QRect area = pixels(r.rect, image);
                if (!area.intersects(text.ink)) continue;
                // One pixel of slack on each side absorbs the rounding between fractions and
                // pixels.
                EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(text.ink))
                    << text.text.toStdString() << " ink not covered";
                // The casts come first, so no integer division takes place. For ink of 200 x 14
                // pixels a region of 208 x 22 gives 4576 / 2800, about 1.6; one of 300 x 28 gives
                // exactly 3.0 and fails.
                const double ratio =
                    double(area.width()) * area.height() / (double(text.ink.width()) * text.ink.height());
                EXPECT_LT(ratio, 3.0) << text.text.toStdString() << " region much larger than its text";
            }
        }
    }

    std::vector<test::DrawnStep> drawn;
    AppStateHarness h;
    std::vector<QString> progress;
};

TEST_F(PrivacyRealOcr, WholeDocumentScanCoversEverySecretSavesMaskedAndUndoesAtOnce) {
    const TutorialDocument before = s().document();
    s().scanAllStepsForSensitiveText();
    // The call returns with the run only begun; the work goes on while waitForRun() waits.
    EXPECT_TRUE(s().isBatchRedacting());
    waitForRun();

    // Three and not four: the text-only step has no part in the total.
    EXPECT_EQ(progress, (std::vector<QString>{"正在识别内置敏感词 1 / 3 步…", "正在识别内置敏感词 2 / 3 步…",
                                              "正在识别内置敏感词 3 / 3 步…"}));
    EXPECT_FALSE(s().batchRedactionProgress());
    expectCovered(0, drawn[0].secrets);
    expectCovered(1, drawn[1].secrets);
    EXPECT_TRUE(regions(2).empty());
    EXPECT_TRUE(regions(3).empty());
    EXPECT_EQ(s().statusBanner(), QString("已在 2 个步骤中自动打码 4 处敏感信息（可 Ctrl+Z 撤销）"));
    EXPECT_FALSE(s().lastErrorMessage());
    EXPECT_EQ(undoCount(), 1);

    for (std::size_t i = 0; i < 3; ++i) {
        // Written out for a person to look at; nothing is compared with these pictures.
        const QImage redacted = RedactionRenderer().renderRedactions(regions(i), drawn[i].image);
        test::saveArtifact(redacted, "AppPrivacy", QString("scan-step-%1").arg(i + 1));
    }

    // Saved once the debounce ran: the regions on disk, key and card masked.
    h.advance(5);
    const TutorialDocument saved = h.reloadManifest();
    EXPECT_EQ(saved.steps[0].redactions, regions(0));
    // With an empty list the loop below would pass without testing anything.
    ASSERT_EQ(saved.steps[1].redactions.size(), 2u);
    for (const RedactionRegion& r : saved.steps[1].redactions) {
        ASSERT_TRUE(r.matchedKeyword);
        EXPECT_FALSE(r.matchedKeyword->contains("Dz79kQ2mXv8LtR4pWn6bYc3H"))
            << r.matchedKeyword->toStdString();
        EXPECT_FALSE(r.matchedKeyword->contains("4242 4242 4242")) << r.matchedKeyword->toStdString();
        // The card is looked for with and without its blanks, so a stored text made of bare digits
        // is caught too.
        EXPECT_FALSE(r.matchedKeyword->contains("424242424242")) << r.matchedKeyword->toStdString();
    }

    // A second run finds nothing new and is one more undo step.
    progress.clear();
    s().scanAllStepsForSensitiveText();
    waitForRun();
    EXPECT_EQ(s().statusBanner(), QString("全篇 3 步未发现新的邮箱 / 手机号 / API Key"));
    EXPECT_EQ(regions(0).size(), 2u);
    EXPECT_EQ(regions(1).size(), 2u);
    EXPECT_EQ(undoCount(), 2);

    // One undo for each run; the second run has its own although it added nothing.
    s().undo();
    s().undo();
    EXPECT_EQ(s().document().steps, before.steps);
}

TEST_F(PrivacyRealOcr, TextRedactionSurvivesCleanUpAndSelectedScanReplacesAutomaticRegions) {
    s().scanAllStepsForSensitiveText();
    waitForRun();
    ASSERT_EQ(regions(0).size(), 2u);

    progress.clear();
    // The blanks are trimmed, and "cafe" finds the drawn "Café": the search ignores case and
    // accents.
    s().redactTextInAllSteps("  cafe ", RedactionStyle::blur);
    waitForRun();
    EXPECT_EQ(progress.front(), QString("全篇搜索「cafe」1 / 3 步…"));
    EXPECT_EQ(s().statusBanner(), QString("已在 2 个步骤中自动打码「cafe」（共 2 处 · Ctrl+Z 可撤销）"));
    for (std::size_t i : {0u, 2u}) {
        // The scan before added only automatic categories, so the manual region here is the
        // keyword's.
        const auto manual = std::find_if(regions(i).begin(), regions(i).end(), [](const RedactionRegion& r) {
            return r.category == RedactionCategory::manual;
        });
        ASSERT_NE(manual, regions(i).end()) << "step " << i + 1;
        EXPECT_EQ(manual->style, RedactionStyle::blur);
        EXPECT_EQ(manual->matchedKeyword, QString("cafe"));
        const QRect area = pixels(manual->rect, drawn[i].image);
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(drawn[i].keywords.front().ink));
    }
    test::saveArtifact(RedactionRenderer().renderRedactions(regions(2), drawn[2].image), "AppPrivacy",
                       "text-redaction-step-3");

    // The user disables the e-mail region and covers the phone number by hand.
    const QUuid step1 = s().document().steps[0].id;
    const auto isAuto = [](RedactionCategory c) { return c == RedactionCategory::email; };
    RedactionRegion phoneByHand;
    s().updateStep(step1, true, false, [&](TutorialStep& step) {
        for (RedactionRegion& r : step.redactions) {
            if (isAuto(r.category)) r.isEnabled = false;
            if (r.category == RedactionCategory::phone) {
                // Copied here but added after the loop: push_back() may move the vector's storage
                // and would invalidate the loop's iterators. The copy gets its own id and lies
                // exactly on the found region.
                phoneByHand = r;
                phoneByHand.id = QUuid::createUuid();
                phoneByHand.category = RedactionCategory::manual;
            }
        }
        step.redactions.push_back(phoneByHand);
    });
    // Taken after the manual edit, so that only the scan is measured.
    const std::int64_t undoBefore = undoCount();
    s().scanSelectedStepForSensitiveText();
    // The scan of one step reports through isProcessingStep(), not through the flag that
    // waitForRun() watches.
    ASSERT_TRUE(test::waitUntil([&] { return !s().isProcessingStep(); }, kRunTimeoutMs));

    // The found e-mail is back, enabled; the phone number is not added over
    // the hand-made box; the banner counts what was added.
    EXPECT_EQ(s().statusBanner(), QString("当前步已自动打码 1 处敏感信息"));
    EXPECT_EQ(undoCount(), undoBefore + 1);
    int emails = 0, phones = 0, manual = 0;
    for (const RedactionRegion& r : regions(0)) {
        // The comparisons add 0 or 1. Step 1 goes into the scan with a disabled e-mail region, the
        // phone region, "Café" and the hand-made box; the first two are dropped and only the
        // e-mail is added again, which leaves three.
        emails += r.category == RedactionCategory::email;
        phones += r.category == RedactionCategory::phone;
        manual += r.category == RedactionCategory::manual;
        EXPECT_TRUE(r.isEnabled);
    }
    EXPECT_EQ(emails, 1);
    EXPECT_EQ(phones, 0);
    EXPECT_EQ(manual, 2);  // "Café" and the phone box

    // The clean-up removes what was found automatically, not the keyword's boxes.
    s().clearAutomaticRedactions();
    for (std::size_t i : {0u, 2u})
        for (const RedactionRegion& r : regions(i)) EXPECT_EQ(r.category, RedactionCategory::manual);
    // Step 1 keeps "Café" and the phone box, step 3 its keyword region; step 2 had only automatic
    // regions and ends empty.
    EXPECT_EQ(regions(0).size(), 2u);
    EXPECT_EQ(regions(2).size(), 1u);
    EXPECT_TRUE(regions(1).empty());
}

}  // namespace
}  // namespace veltrana

// The scanner's rules over a fake recogniser: boxes, styles, masking,
// keywords, the text under a rectangle and failures.
#include "TestSupport.h"

#include "Models/Labels.h"
#include "PrivacyEngine/TextScanner.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <mutex>

namespace veltrana {
namespace {

using test::u;

// A line whose glyphs sit side by side in equal cells of its box.
RecognizedTextLine line(const QString& text, TextBox box, bool boxedGlyphs = true) {
    std::vector<std::optional<TextBox>> glyphs;
    const double cell = box.width / std::max<qsizetype>(1, text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (boxedGlyphs)
            glyphs.push_back(TextBox{box.x + i * cell, box.y, cell, box.height});
        else
            glyphs.push_back(std::nullopt);
    }
    RecognizedTextLine l;
    l.boundingBox = box;
    l.candidates.emplace_back(text, std::move(glyphs));
    return l;
}

class FakeRecognizer : public TextRecognizer {
public:
    std::vector<RecognizedTextLine> lines;
    bool fail = false;
    mutable std::atomic<int> calls{0};
    mutable std::atomic<bool> ranOnCallerThread{false};
    QThread* caller = QThread::currentThread();
    mutable std::mutex sizeMutex;
    mutable QSize lastSize;

    std::vector<RecognizedTextLine> recognize(const QImage& image, RecognitionLevel level) const override {
        ++calls;
        if (QThread::currentThread() == caller) ranOnCallerThread = true;
        EXPECT_NE(level, RecognitionLevel::fast);
        {
            std::lock_guard lock(sizeMutex);
            lastSize = image.size();
        }
        if (fail) throw TextRecognitionError(TextRecognitionError::Kind::recognitionFailed, "engine broke");
        return lines;
    }
};

class TextScannerWithFake : public ::testing::Test {
protected:
    std::shared_ptr<FakeRecognizer> fake = std::make_shared<FakeRecognizer>();
    TextScanner scanner{SensitivePatternMatcher(SensitiveDetectionConfig::standard()), fake};
    QImage image = [] {
        QImage i(1024, 512, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();
};

TEST_F(TextScannerWithFake, SensitiveRegionsCoverTheMatchOrTheLineAndMaskSecrets) {
    // "mail a@b.io": 11 characters in cells of 0.02.
    fake->lines.push_back(line(u("mail a@b.io"), {0.1, 0.5, 0.22, 0.04}));
    fake->lines.push_back(line(u("key AKIAIOSFODNN7EXAMPLE"), {0.1, 0.3, 0.48, 0.04}, false));
    fake->lines.push_back(line(u("card 4111 1111 1111 1111"), {0.1, 0.1, 0.48, 0.04}));
    RecognizedTextLine noCandidate;
    noCandidate.boundingBox = {0, 0, 1, 1};
    fake->lines.push_back(noCandidate);

    const auto regions = scanner.detectSensitiveRegions(image).result();
    EXPECT_FALSE(fake->ranOnCallerThread);
    ASSERT_EQ(regions.size(), 3u);

    const RedactionRegion& mail = regions[0];
    EXPECT_EQ(mail.category, RedactionCategory::email);
    EXPECT_EQ(mail.style, RedactionStyle::pixelate);
    EXPECT_EQ(mail.matchedKeyword, u("a@b.io"));
    EXPECT_TRUE(mail.isEnabled);
    // Characters 5..11 → x 0.2...0.32, y (top-left) 0.46...0.5, grown by 0.005.
    EXPECT_NEAR(mail.rect.x, 0.195, 1e-9);
    EXPECT_NEAR(mail.rect.width, 0.13, 1e-9);
    EXPECT_NEAR(mail.rect.y, 0.455, 1e-9);
    EXPECT_NEAR(mail.rect.height, 0.05, 1e-9);

    // No glyph boxes: the whole line's box.
    const RedactionRegion& key = regions[1];
    EXPECT_EQ(key.category, RedactionCategory::apiKey);
    EXPECT_EQ(key.style, RedactionStyle::solidBlock);
    EXPECT_NEAR(key.rect.x, 0.095, 1e-9);
    EXPECT_NEAR(key.rect.width, 0.49, 1e-9);
    // Secrets are never kept readable.
    EXPECT_EQ(key.matchedKeyword, u("••••MPLE"));
    EXPECT_EQ(regions[2].matchedKeyword, u("••••1111"));
    EXPECT_NE(regions[0].id, regions[1].id);

    const auto styled = scanner.detectSensitiveRegions(image, RedactionStyle::blur).result();
    for (const auto& region : styled) EXPECT_EQ(region.style, RedactionStyle::blur);
}

TEST_F(TextScannerWithFake, ConfusedGlyphsAreCorrectedOnlyAtTheRulesAnchors) {
    // The recogniser's misreads at an anchor are found and kept as read
    // (masked or plain), elsewhere nothing changes.
    const struct {
        const char* read;
        std::optional<RedactionCategory> category;
        const char* keyword;
    } cases[] = {
        {"tel +] 415-555-2671", RedactionCategory::phone, "+1 415-555-2671"},
        {"tel +l (646) 555-0183", RedactionCategory::phone, "+1 (646) 555-0183"},
        {"key AlzaSyD4kX9mQ2vR7tL1pN8bW3cF6hJ0yU5eZa1", RedactionCategory::apiKey, "••••eZa1"},
        {"mail lucas.yangGnorthwind.io", RedactionCategory::email, "lucas.yang@northwind.io"},
        {"menu +] 4155", std::nullopt, ""},
        {"x+]-12", std::nullopt, ""},
        {"Alza is a name", std::nullopt, ""},
        {"jwt eyJhbGciOiJIUzI1NiJ9.eyIzdWIiOiI0MjEifQ.Xk3vQ9pL2mR7tW8y", RedactionCategory::secretToken,
         "••••tW8y"},
        {"see notes.eyIsAbcdefghijk", std::nullopt, ""},
        {"jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MjEifQ.Xk3vQ9pL2mR7tW8@", RedactionCategory::secretToken,
         "••••tW80"},
        {"mail eyJohnsmith@example.com", RedactionCategory::email, "eyJohnsmith@example.com"},
        {"GROUPGnorthwind.io", std::nullopt, ""},
        {"Contact e-mail: alice.sample@example-org", RedactionCategory::email, "alice.sample@example.org"},
        {"ssh user@build-server", std::nullopt, ""},
        {"login root@db-cn2", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        fake->lines = {line(u(c.read), {0.1, 0.5, 0.6, 0.04})};
        const auto regions = scanner.sensitiveRegions(image, std::nullopt);
        if (!c.category) {
            EXPECT_TRUE(regions.empty()) << c.read;
            continue;
        }
        ASSERT_EQ(regions.size(), 1u) << c.read;
        EXPECT_EQ(regions[0].category, *c.category) << c.read;
        EXPECT_EQ(regions[0].matchedKeyword, u(c.keyword)) << c.read;
    }
}

TEST_F(TextScannerWithFake, RegionsAreClampedAndDegenerateOnesDropped) {
    fake->lines.push_back(line(u("x@y.io"), {0.9, 0.97, 0.1, 0.03}));  // at the top-right corner
    fake->lines.push_back(line(u("z@y.io"), {1.2, 0.5, 0.1, 0.03}));   // right of the image
    const auto regions = scanner.detectSensitiveRegions(image).result();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_NEAR(regions[0].rect.x + regions[0].rect.width, 1.0, 1e-9);
    EXPECT_NEAR(regions[0].rect.y, 0.0, 1e-9);
}

TEST_F(TextScannerWithFake, FailuresOfRecognitionReachTheCaller) {
    fake->fail = true;
    EXPECT_THROW(scanner.detectSensitiveRegions(image).result(), TextRecognitionError);
    EXPECT_THROW(scanner.detectKeywordRegions(image, {u("cafe")}, RedactionStyle::blur).result(),
                 TextRecognitionError);
    EXPECT_EQ(scanner.recognizeText(image, {0.1, 0.1, 0.5, 0.5}).result(), std::nullopt);
}

TEST_F(TextScannerWithFake, KeywordsIgnoreCaseAndAccentsAndRepeatAlongALine) {
    fake->lines.push_back(line(u("Café au lait, CAFE, cafe\u0301"), {0.0, 0.5, 0.56, 0.04}));
    fake->lines.push_back(line(u("nothing here"), {0.0, 0.2, 0.24, 0.04}));
    const auto regions = scanner
                             .detectKeywordRegions(image, {u("  cafe \n"), u(" x "), u("   "), u("lait")},
                                                   RedactionStyle::blur)
                             .result();
    ASSERT_EQ(regions.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(regions[i].matchedKeyword, u("cafe"));
        EXPECT_EQ(regions[i].category, RedactionCategory::manual);
        EXPECT_EQ(regions[i].style, RedactionStyle::blur);
    }
    EXPECT_EQ(regions[3].matchedKeyword, u("lait"));
    // Line order, then keyword order, then position.
    EXPECT_LT(regions[0].rect.x, regions[1].rect.x);
    EXPECT_LT(regions[1].rect.x, regions[2].rect.x);
}

TEST_F(TextScannerWithFake, UnusableKeywordsRecogniseNothing) {
    const auto regions =
        scanner.detectKeywordRegions(image, {u(" a "), u("  "), u("\n")}, RedactionStyle::blur);
    EXPECT_TRUE(regions.result().empty());
    EXPECT_EQ(fake->calls, 0);
}

TEST(FoldedOccurrences, RangesPointAtTheOriginalText) {
    using R = std::vector<std::pair<qsizetype, qsizetype>>;
    EXPECT_EQ(findFoldedOccurrences(u("Café CAFE"), u("cafe")), (R{{0, 4}, {5, 9}}));
    // A separate combining accent belongs to the occurrence.
    EXPECT_EQ(findFoldedOccurrences(u("cafe\u0301!"), u("CAFÉ")), (R{{0, 5}}));
    EXPECT_EQ(findFoldedOccurrences(u("aaaa"), u("aa")), (R{{0, 2}, {2, 4}}));
}

TEST_F(TextScannerWithFake, RecognizeTextCropsJoinsAndCuts) {
    // 1024 × 512 image: 102.4 px + 7.6 px rounds outwards to 102...110.
    fake->lines.push_back(line(u(" Save "), {0, 0, 1, 0.5}));
    fake->lines.push_back(line(u("x"), {0, 0.5, 1, 0.5}));
    fake->lines.push_back(line(u("changes"), {0, 0.5, 1, 0.5}));
    EXPECT_EQ(scanner.recognizeText(image, {0.1, 0.1, 7.6 / 1024, 0.1}).result(), u("Save changes"));
    EXPECT_EQ(fake->lastSize, QSize(8, 52));
    const int callsBefore = fake->calls;
    // Exactly 7 pixels with whole-pixel edges.
    EXPECT_EQ(scanner.recognizeText(image, {0.125, 0.25, 7.0 / 1024, 0.1}).result(), std::nullopt);
    EXPECT_EQ(scanner.recognizeText(image, {0.125, 0.25, 0.5, 7.0 / 512}).result(), std::nullopt);
    EXPECT_EQ(scanner.recognizeText(image, {1.5, 1.5, 0.5, 0.5}).result(), std::nullopt);
    EXPECT_EQ(scanner.recognizeText(image, {std::nan(""), 0.1, 0.5, 0.5}).result(), std::nullopt);
    EXPECT_EQ(fake->calls, callsBefore);

    fake->lines = {line(QString(40, u'a'), {0, 0, 1, 0.5}), line(QString(39, u'b'), {0, 0.5, 1, 0.5})};
    EXPECT_EQ(scanner.recognizeText(image, {0, 0, 1, 1}).result(),
              QString(40, u'a') + u(" ") + QString(23, u'b'));
    // Characters are counted as the reader sees them.
    fake->lines = {line(u("e\u0301"), {0, 0, 1, 1})};
    EXPECT_EQ(scanner.recognizeText(image, {0, 0, 1, 1}).result(), std::nullopt);
    fake->lines = {};
    EXPECT_EQ(scanner.recognizeText(image, {0, 0, 1, 1}).result(), std::nullopt);
}

TEST(MaskedSecret, ShowsAtMostTheLastFourCharacters) {
    EXPECT_EQ(maskedSecret(u("sk-proj-Ab3dEf6hIj9kLm2nF456")), u("••••F456"));
    EXPECT_EQ(maskedSecret(u("abcdef")), u("••••ef"));
    EXPECT_EQ(maskedSecret(u("ab")), u("••••"));
    EXPECT_FALSE(isMaskedCategory(RedactionCategory::email));
    EXPECT_TRUE(isMaskedCategory(RedactionCategory::secretToken));
}

}  // namespace
}  // namespace veltrana

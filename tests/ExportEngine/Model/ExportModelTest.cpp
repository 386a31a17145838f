/*
 * Checks the value types an export is built from: its options, the per-step asset, the error and
 * the text cleaning. The asset tests follow one path: the constructor settles `hasImage` and
 * `imagePixelSize`, and `loadImage()` later asks the provider for pixels. The error test depends
 * on the interface language override, which is state shared beyond a single object, so it sets the
 * language before each group of checks and clears it at the end.
 */
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportOptions.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/RenderedStepAsset.h"
#include "Models/Localization.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

namespace veltrana {
namespace {

TutorialStep stepOfSize(std::int64_t width, std::int64_t height) {
    TutorialStep step;
    step.imageFileName = QStringLiteral("A.png");
    step.imagePixelWidth = width;
    step.imagePixelHeight = height;
    return step;
}

TEST(ExportOptionsTest, EqualityHashingAndSheetDefaults) {
    const ExportOptions a{true, false, SocialTheme::crispMinimal};
    const ExportOptions same{true, false, SocialTheme::crispMinimal};
    EXPECT_EQ(a, same);
    EXPECT_EQ(hashValue(a), hashValue(same));

    // A set drops an element equal to one it already holds, so 2 × 2 × 3 themes stay 12 entries
    // only if changing any one field makes two options unequal.
    std::unordered_set<ExportOptions> all;
    for (bool watermark : {false, true})
        for (bool header : {false, true})
            for (SocialTheme theme : allCases<SocialTheme>()) all.insert({watermark, header, theme});
    EXPECT_EQ(all.size(), 12u);  // every field takes part in equality and hashing

    const ExportOptions defaults = ExportOptions::sheetDefaults();
    EXPECT_FALSE(defaults.includeWatermark);
    EXPECT_TRUE(defaults.includeMetadataHeader);
    EXPECT_EQ(defaults.socialTheme, SocialTheme::warmEditorial);
}

TEST(RenderedStepAssetTest, SizeRule) {
    // NaN fails every ordered comparison, so a test such as `width <= 0` would let it through. The
    // NaN rows hold the size rule to rejecting it like zero or a negative value.
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    struct Case {
        const char* name;
        std::optional<QSizeF> given;
        bool hasImage;
        std::int64_t stepWidth, stepHeight;
        std::optional<QSizeF> expected;
    };
    // A given size counts as a whole: (0, 800) with a 1440 × 900 step yields 1440 × 900, not 1440
    // × 800. The step's size is used only when there is an image, and it must be positive in both
    // directions too.
    const Case cases[] = {
        {"given size wins", QSizeF(800, 600), true, 1440, 900, QSizeF(800, 600)},
        {"given size without image", QSizeF(800, 600), false, 1440, 900, QSizeF(800, 600)},
        {"zero width falls back to the step", QSizeF(0, 800), true, 1440, 900, QSizeF(1440, 900)},
        {"zero width without image", QSizeF(0, 800), false, 1440, 900, std::nullopt},
        {"negative height", QSizeF(800, -1), true, 1440, 900, QSizeF(1440, 900)},
        {"NaN width", QSizeF(nan, 600), true, 1440, 900, QSizeF(1440, 900)},
        {"NaN height, step without size", QSizeF(800, nan), true, 0, 900, std::nullopt},
        {"nothing given", std::nullopt, true, 1440, 900, QSizeF(1440, 900)},
        {"step size zero", std::nullopt, true, 1440, 0, std::nullopt},
        {"step size negative", std::nullopt, true, -5, 900, std::nullopt},
    };
    for (const Case& c : cases) {
        // The provider here yields no image, so the expected size can come only from the given
        // size or the step.
        const RenderedStepAsset asset(stepOfSize(c.stepWidth, c.stepHeight), c.hasImage, c.given,
                                      [] { return std::optional<QImage>(); });
        EXPECT_EQ(asset.imagePixelSize, c.expected) << c.name;
    }
}

TEST(RenderedStepAssetTest, LoadImageCallsTheProviderOnlyForAnImageAndOncePerCall) {
    int calls = 0;
    const auto provider = [&calls]() -> std::optional<QImage> {
        ++calls;
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    };
    // The count still being 0 after this also shows that constructing an asset does not run the
    // provider.
    const RenderedStepAsset without(stepOfSize(4, 3), false, std::nullopt, provider);
    EXPECT_FALSE(without.loadImage());
    EXPECT_EQ(calls, 0);

    const RenderedStepAsset with(stepOfSize(4, 3), true, std::nullopt, provider);
    ASSERT_TRUE(with.loadImage());
    ASSERT_TRUE(with.loadImage());
    // Two loads make two calls: the asset caches nothing, so a caller that needs the image
    // repeatedly should keep the result.
    EXPECT_EQ(calls, 2);

    // A provider that hands back a null image yields nothing.
    const RenderedStepAsset nullImage(stepOfSize(4, 3), true, std::nullopt,
                                      [] { return std::optional(QImage()); });
    // The optional is filled and `hasImage` is true, yet the result is empty, so a caller need not
    // test a loaded image with isNull().
    EXPECT_FALSE(nullImage.loadImage());
}

TEST(RenderedStepAssetTest, RenderedImageInitializerFollowsTheImageAlone) {
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // This constructor measures the image itself: 7 × 5 wins over the 1440 × 900 recorded in the
    // step.
    const RenderedStepAsset withImage(stepOfSize(1440, 900), image);
    EXPECT_TRUE(withImage.hasImage);
    EXPECT_EQ(withImage.imagePixelSize, QSizeF(7, 5));
    // Loading twice shows that the first call does not move the stored image out.
    for (int i = 0; i < 2; ++i) {
        const std::optional<QImage> loaded = withImage.loadImage();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(*loaded, image);
    }

    // The step's valid 1440 × 900 is not used as a substitute when there is no image.
    const RenderedStepAsset withoutImage(stepOfSize(1440, 900), std::nullopt);
    EXPECT_FALSE(withoutImage.hasImage);
    EXPECT_FALSE(withoutImage.imagePixelSize);
    EXPECT_FALSE(withoutImage.loadImage());
}

TEST(ExportErrorTest, MessagesInTheInterfaceLanguage) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    const ExportError failed = ExportError::failedToWriteOutput(QStringLiteral("PNG 编码失败：step-01.png"));
    EXPECT_EQ(failed.kind(), ExportError::Kind::failedToWriteOutput);
    EXPECT_EQ(failed.errorDescription(), QStringLiteral("导出写入失败：PNG 编码失败：step-01.png"));
    EXPECT_EQ(ExportError::emptyDocument().errorDescription(),
              QStringLiteral("当前教程没有任何步骤，请先录制或添加步骤后再导出。"));

    setInterfaceLanguageOverride(CopyLanguage::en);
    // The same object now answers in English: the sentence is chosen when it is asked for, while
    // the detail passed in at creation stays as it was.
    EXPECT_EQ(failed.errorDescription(), QStringLiteral("Export write failed: PNG 编码失败：step-01.png"));
    EXPECT_EQ(ExportError::emptyDocument().errorDescription(),
              QStringLiteral("This tutorial has no steps yet. Record or add steps before exporting."));
    // Without this reset later tests would inherit English. A failed EXPECT does not leave the
    // test, so the line is still reached.
    setInterfaceLanguageOverride(std::nullopt);
}

TEST(ExportTextSanitizerTest, DropsControlsKeepsTextAndBreaks) {
    // The literal is split after \x0b because the following f is a hex digit and would be read as
    // part of the escape.
    const QString hostile =
        QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01\x1b[31m\x7f") + QChar(0x9b) +
        QStringLiteral(
            "c\td\r\ne\x0b"
            "f\x0cg") +
        QChar(0x85) + QStringLiteral("h") + QChar(0x2028) + QChar(0x202E) + QStringLiteral("i");
    // Only the ESC character goes; its "[31m" remains as ordinary text. Vertical tab, form feed
    // and U+0085 each become \n, whereas tab, \r\n, U+2028 and U+202E pass unchanged.
    EXPECT_EQ(sanitizedExportText(hostile), QStringLiteral("ab[31mc\td\r\ne\nf\ng\nh") + QChar(0x2028) +
                                                QChar(0x202E) + QStringLiteral("i"));
    // The one-line form turns each break into a space, with \r\n counting as one: "d\r\ne" becomes
    // "d e". The tab and U+2028 become spaces as well.
    EXPECT_EQ(sanitizedExportLine(hostile),
              QStringLiteral("ab[31mc d e f g h ") + QChar(0x202E) + QStringLiteral("i"));
}

}  // namespace
}  // namespace veltrana

/*
 * Checks which picture an exported step gets: a finished render, a raw screenshot from the cache,
 * the PNG in the project folder, or none. Expected pictures are rendered here from known patterns
 * and compared pixel by pixel with what the assets load. The last test passes such assets through
 * the Markdown exporter, to show that a lost PNG is reported and does not stop the export.
 */
#include "App/ExportAssets.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportTestSupport.h"
#include "RenderEngine/AnnotatedImageRenderer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veltrana {
namespace {

using test::imageStep;
using test::patternImage;
using test::samePixels;
using test::textOnlyStep;

using test::u;

// The click point and the blurred region make a rendered picture differ from its raw one, so an
// asset that skipped the rendering would fail the comparison. Width and height are only what the
// step records; the stored picture may have another size.
TutorialStep annotated(int index, int width, int height) {
    TutorialStep step = imageStep(index, QStringLiteral("Step %1").arg(index), {}, u("Files"), width, height);
    step.clickPoint = NormalizedPoint{0.5, 0.5};
    RedactionRegion redaction;
    redaction.id = QUuid::createUuid();
    redaction.rect = NormalizedRect{0.1, 0.1, 0.3, 0.2};
    redaction.style = RedactionStyle::blur;
    step.redactions = {redaction};
    return step;
}

class ExportAssetsTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // Held as an optional because the functions under test also accept having no store.
    std::optional<DocumentStore> store;
    const AnnotatedImageRenderer renderer;

    void SetUp() override { store.emplace(QUuid::createUuid(), root.path()); }

    // Writes a 400 x 300 pattern whatever size the step records, and returns it so that the test
    // can render its own expectation. Different seeds keep the sources distinguishable.
    QImage stored(const TutorialStep& step, int seed) {
        const QImage image = patternImage(400, 300, seed);
        store->writeImage(image, step.imageFileName);
        return image;
    }
};

TEST_F(ExportAssetsTest, ImageSourcePerStep) {
    const TutorialStep textOnly = textOnlyStep(1, u("read"), {}, {});
    const TutorialStep current = annotated(2, 400, 300);
    const TutorialStep fromDisk = annotated(3, 400, 300);
    const TutorialStep fromRaw = annotated(4, 400, 300);
    const TutorialStep missing = annotated(5, 400, 300);
    const TutorialStep unsized = annotated(6, 0, 0);
    // One zero side is enough to make the recorded size unusable, even though the height is 300.
    const TutorialStep unsizedRaw = annotated(7, 0, 300);

    const QImage finished = patternImage(400, 300, 42);
    const QImage onDisk = stored(fromDisk, 3);
    const QImage raw = patternImage(400, 300, 4);
    const QImage unsizedImage = stored(unsized, 6);
    const QImage rawOfUnsized = patternImage(320, 200, 7);
    stored(fromRaw, 99);  // the cached raw wins over the file

    StepRenderCache::ExportImages images;
    images.rendered[current.id] = finished;
    images.raw[fromRaw.id] = raw;
    images.raw[unsizedRaw.id] = rawOfUnsized;
    const std::vector<RenderedStepAsset> assets = buildExportAssets(
        {textOnly, current, fromDisk, fromRaw, missing, unsized, unsizedRaw}, images, store);
    ASSERT_EQ(assets.size(), 7u);

    EXPECT_FALSE(assets[0].hasImage);
    EXPECT_FALSE(assets[0].loadImage());

    EXPECT_TRUE(assets[1].hasImage);  // a current finished image, exported as it is
    // Comparing the buffer address proves more than equal pixels: QImage shares its data between
    // copies, so the same address means the finished image was neither rendered again nor
    // deep-copied.
    EXPECT_EQ(assets[1].loadImage()->constBits(), finished.constBits());

    EXPECT_EQ(assets[2].imagePixelSize, QSizeF(400, 300));
    EXPECT_TRUE(samePixels(*assets[2].loadImage(), renderer.renderWithRedactions(onDisk, fromDisk, true)));

    EXPECT_TRUE(samePixels(*assets[3].loadImage(), renderer.renderWithRedactions(raw, fromRaw, true)));

    EXPECT_TRUE(assets[4].hasImage);  // a missing PNG: a source that yields nothing
    // hasImage says that the step should have a picture, not that one can be loaded; only
    // loadImage reveals the missing file.
    EXPECT_FALSE(assets[4].loadImage());

    // Zero pixel size: no size, redactions scaled from the image's own short side.
    EXPECT_FALSE(assets[5].imagePixelSize);
    // The two stages are run separately here so that the redactions can be given no reference
    // size.
    const QImage expected = renderer.render(
        RedactionRenderer().renderRedactions(unsized.redactions, unsizedImage, std::nullopt), unsized, true);
    EXPECT_TRUE(samePixels(*assets[5].loadImage(), expected));
    // The step records 0 x 300, so the size comes from the cached picture. Step 6 has only a file
    // and therefore reports no size above.
    EXPECT_EQ(assets[6].imagePixelSize, QSizeF(320, 200));  // the raw's size
}

TEST_F(ExportAssetsTest, NoStoreAndNoRawYieldNothing) {
    const TutorialStep step = annotated(1, 400, 300);
    EXPECT_FALSE(loadAndRenderStepImage(std::nullopt, std::nullopt, step));
    TutorialStep escaping = step;
    escaping.imageFileName = u("../../secret.png");
    // A store is present this time, but a file name that climbs out of the project folder still
    // yields no picture.
    EXPECT_FALSE(loadAndRenderStepImage(std::nullopt, store, escaping));
}

TEST_F(ExportAssetsTest, MarkdownExportFromAProjectFolder) {
    std::vector<TutorialStep> steps = {annotated(1, 400, 300), textOnlyStep(2, u("t"), {}, {}),
                                       annotated(3, 400, 300)};
    const QImage first = stored(steps[0], 1);
    // The third step's PNG is missing.
    TutorialDocument document = test::sampleDocument(u("Project"), CopyLanguage::en, steps);
    QTemporaryDir out;
    const ExportResult result = MarkdownExporter().exportTutorial(
        document, buildExportAssets(steps, {}, store), out.path(), {false, true, SocialTheme::warmEditorial});
    // Step numbers count from 1, and the text-only step 2 is not reported, since it has no picture
    // to lose.
    EXPECT_EQ(result.stepsWithoutImage, std::vector<int>({3}));
    // The Markdown file and the picture of step 1; nothing is written in place of the lost one.
    ASSERT_EQ(result.outputURLs.size(), 2);
    EXPECT_TRUE(
        samePixels(QImage(result.outputURLs[1]), renderer.renderWithRedactions(first, steps[0], true)));
}

}  // namespace
}  // namespace veltrana

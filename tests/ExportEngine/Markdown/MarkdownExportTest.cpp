/*
 * Runs MarkdownExporter against real temporary folders and checks what is left on disk and what
 * the result object reports. A normal export is compared file by file, then repeated to show that
 * an existing folder is not overwritten. The remaining tests cover the ways an export can fall
 * short: a picture that is not available, no steps, an exception halfway and a destination that is
 * no folder. They tell apart a missing picture, which is reported and survived, from errors, which
 * are thrown.
 */
#include "ExportEngine/ExportError.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportTestSupport.h"
#include "Models/FileSystemError.h"
#include "Models/Localization.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace veltrana {
namespace {

using test::imageStep;
using test::patternImage;
using test::sampleDocument;
using test::textOnlyStep;

using test::u;

// An unreadable or missing file gives empty bytes, so callers notice it through the content checks
// that follow.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first flag turns on the closing footer and the second the metadata table, as the expected
// texts in MarkdownTextTest show.
const ExportOptions kOptions{true, true, SocialTheme::warmEditorial};

TEST(MarkdownExportTest, FolderImagesAndText) {
    const TutorialDocument document =
        sampleDocument(u("Guide"), CopyLanguage::en,
                       {imageStep(1, u("Open"), u("Click."), u("Files"), 120, 80),
                        textOnlyStep(2, u("Read"), u("Only text."), u("Files")),
                        imageStep(3, u("Save"), {}, u("Files"), 90, 60)});
    const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    QTemporaryDir dir;
    const QString destination = dir.path() + "/out";  // created on demand

    const ExportResult result = MarkdownExporter().exportTutorial(document, assets, destination, kOptions);
    const QString folder = destination + "/Guide-Markdown";
    EXPECT_EQ(result.format, ExportFormat::markdown);
    // The text file comes first, then the pictures in step order. Names follow the step number,
    // not a running count: with step 2 text only, the second picture is still step-03.png.
    EXPECT_EQ(result.outputURLs, QStringList({folder + "/Guide.md", folder + "/assets/step-01.png",
                                              folder + "/assets/step-03.png"}));
    EXPECT_TRUE(result.stepsWithoutImage.empty());
    EXPECT_TRUE(result.skippedOutputs.isEmpty());
    // QDir::Hidden is needed for the listing to include dot files, which a plain listing would
    // leave out.
    EXPECT_EQ(QDir(folder + "/assets").entryList(QDir::Files | QDir::Hidden),
              QStringList({"step-01.png", "step-03.png"}));  // no temporary file left
    // Pixels are compared, not bytes, so the PNG encoding may change without breaking the test.
    EXPECT_TRUE(test::samePixels(QImage(folder + "/assets/step-01.png"), *assets[0].loadImage()));
    EXPECT_TRUE(test::samePixels(QImage(folder + "/assets/step-03.png"), *assets[2].loadImage()));

    const QByteArray text = contentOf(folder + "/Guide.md");
    // Checked on the raw bytes, because decoding to QString drops a leading byte order mark and
    // the comparison below would not notice it.
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(text.endsWith('\n'));
    EXPECT_EQ(QString::fromUtf8(text), MarkdownExporter::exportMarkdownText(document, assets, kOptions));
    EXPECT_TRUE(text.contains("![Step 1 - Open](assets/step-01.png)"));
    EXPECT_FALSE(text.contains("step-02.png"));
    EXPECT_TRUE(text.contains("![Step 3 - Save](assets/step-03.png)"));

    // A second export goes to a new folder; the first stays as it was.
    const ExportResult second = MarkdownExporter().exportTutorial(document, assets, destination, kOptions);
    // The name clash is resolved on the folder, which gets " 2" appended; the file inside is still
    // Guide.md.
    EXPECT_EQ(second.outputURLs.first(), destination + "/Guide-Markdown 2/Guide.md");
    EXPECT_EQ(contentOf(folder + "/Guide.md"), text);

    const QString artifacts = veltrana::test::artifactDirectory(QStringLiteral("ExportMarkdown"));
    // OutlineArtifact in the rendering tests writes outline.md to this same directory, so clearing
    // it also removes that file if it is already there.
    QDir(artifacts).removeRecursively();
    QDir().mkpath(artifacts);
    MarkdownExporter().exportTutorial(document, assets, artifacts, kOptions);
}

TEST(MarkdownExportTest, StepsWhoseImageCannotBeProducedAreListed) {
    TutorialDocument document = sampleDocument(
        u("Missing"), CopyLanguage::zhHans,
        {imageStep(1, u("a"), {}, {}), imageStep(2, u("b"), {}, {}), imageStep(3, u("c"), {}, {})});
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // Step 2 still announces a picture, since its flag is true, but its loader returns nothing.
    // That differs from a text-only step, which never promises one.
    assets[1] =
        RenderedStepAsset(document.steps[1], true, std::nullopt, [] { return std::optional<QImage>(); });
    QTemporaryDir dir;
    const ExportResult result = MarkdownExporter().exportTutorial(document, assets, dir.path(), kOptions);
    // The list holds step numbers, so the asset at index 1 is reported as 2.
    EXPECT_EQ(result.stepsWithoutImage, std::vector<int>({2}));
    // One text file plus the pictures of steps 1 and 3.
    EXPECT_EQ(result.outputURLs.size(), 3);
    const QString text = QString::fromUtf8(contentOf(result.outputURLs.first()));
    // Heading 3 follows heading 2 directly, so no reference to the absent file is written.
    // exportTutorial therefore takes the loader's outcome into account, while exportMarkdownText,
    // given such an asset, still prints the reference.
    EXPECT_TRUE(text.contains(u("## 2. b\n\n## 3. c")));
    EXPECT_FALSE(text.contains(u("step-02")));
}

TEST(MarkdownExportTest, EmptyDocumentCreatesNothing) {
    QTemporaryDir dir;
    const QString destination = dir.path() + "/never";
    // A document without steps must be refused before the destination is created, as the existence
    // check below demands.
    EXPECT_THROW(MarkdownExporter().exportTutorial(sampleDocument(u("G"), CopyLanguage::en, {}), {},
                                                   destination, kOptions),
                 ExportError);
    EXPECT_FALSE(QFileInfo::exists(destination));
}

TEST(MarkdownExportTest, FailureAtAStepLeavesNothingBehind) {
    std::vector<TutorialStep> steps;
    for (int i = 1; i <= 12; ++i) steps.push_back(imageStep(i, u("s"), {}, {}));
    const TutorialDocument document = sampleDocument(u("Broken"), CopyLanguage::en, steps);
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // The fifth of twelve steps throws, so there is work both before and after the failure. The
    // exporter has to clean up and let the loader's exception through, not turn it into an
    // ExportError.
    assets[4] = RenderedStepAsset(document.steps[4], true, std::nullopt, []() -> std::optional<QImage> {
        throw std::runtime_error("renderer failed");
    });
    QTemporaryDir dir;
    EXPECT_THROW(MarkdownExporter().exportTutorial(document, assets, dir.path(), kOptions),
                 std::runtime_error);
    // Neither a folder without its text nor a hidden half-made one.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(MarkdownExportTest, DestinationThatIsAFile) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/plain");
    // Opening for writing creates the empty file; from then on the destination path is taken by
    // something that cannot hold a folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const TutorialDocument document =
        sampleDocument(u("G"), CopyLanguage::en, {imageStep(1, u("a"), {}, {})});
    EXPECT_THROW(MarkdownExporter().exportTutorial(document, test::assetsWithPatterns(document),
                                                   dir.path() + "/plain", kOptions),
                 FileSystemError);
}

}  // namespace
}  // namespace veltrana

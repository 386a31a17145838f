/*
 * Exports small documents into temporary folders and reads the result back from disk. The golden
 * test swaps each embedded image for a marker, compares the page text as a whole and checks the
 * decoded pictures apart from it. The other tests look at single parts of the page, at how taken
 * names are avoided, and at failures. Listing the folder after an export shows that no partial or
 * temporary file stays behind.
 */
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/HTMLExporter.h"
#include "ExportTestSupport.h"
#include "Models/Localization.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>

namespace veltrana {
namespace {

using test::imageStep;
using test::sampleDocument;
using test::textOnlyStep;

using test::u;

// A file that cannot be opened gives the same result as an empty one, so a missing page shows up
// as a failed comparison.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are included so that leftover temporary files and broken links are
// seen too; sorting by name makes the list comparable.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Replaces every base64 payload by "BASE64" and returns the decoded PNGs.
QString withoutPayloads(const QString& page, std::vector<QImage>& images) {
    // The closing quote is part of the match, which is why the replacement text below has to put
    // it back.
    static const QRegularExpression payload(QStringLiteral("data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    QString result = page;
    QRegularExpressionMatchIterator it = payload.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A payload that does not decode still adds a null image, so the number of images equals
        // the number of payloads on the page.
        images.push_back(QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG"));
    }
    result.replace(payload, QStringLiteral("data:image/png;base64,BASE64\""));
    return result;
}

// Step 1 has every optional part and step 2 has none. A missing detail, app pill or figure leaves
// its line behind with only the indentation, of six, four and two spaces. The style sheet comes
// from the exporter itself, so this text does not check its content. The page ends without a line
// break.
QString goldenPage() {
    return u("<!doctype html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\" />\n"
             "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
             "  <title>Guide &amp; &quot;more&quot;</title>\n  <style>\n") +
           u(HTMLExporter::styleSheet()) +
           u("  </style>\n</head>\n<body>\n  <main class=\"container\">\n    <header class=\"doc-header\">\n"
             "      <h1>Guide &amp; &quot;more&quot;</h1>\n"
             "      <p class=\"doc-subtitle\">It's &lt;easy&gt;</p>\n"
             "      <div class=\"doc-meta\">2 steps · Debian GNU/Linux 12 (bookworm) · Generated 100% "
             "offline</div>\n"
             "    </header>\n"
             "<article class=\"step-card\">\n"
             "  <header class=\"step-header\">\n"
             "    <span class=\"step-badge\">1</span>\n"
             "    <div class=\"step-headings\">\n"
             "      <h2>Open Files</h2>\n"
             "      <p class=\"step-detail\">Click the icon.\nThen wait.</p>\n"
             "    </div>\n"
             "    <span class=\"app-pill\">Files</span>\n"
             "  </header>\n"
             "  <figure class=\"step-figure\">\n"
             "  <img src=\"data:image/png;base64,BASE64\" alt=\"Step 1\" loading=\"lazy\" />\n"
             "</figure>\n"
             "</article>\n"
             "<article class=\"step-card\">\n"
             "  <header class=\"step-header\">\n"
             "    <span class=\"step-badge\">2</span>\n"
             "    <div class=\"step-headings\">\n"
             "      <h2>Read</h2>\n"
             "      \n"
             "    </div>\n"
             "    \n"
             "  </header>\n"
             "  \n"
             "</article>\n"
             "    <footer class=\"doc-footer\">Made offline with <strong>Veltrana</strong> for "
             "Linux</footer>\n"
             "  </main>\n</body>\n</html>");
}

TEST(HTMLPageTest, SmallDocumentEqualsTheGoldenPage) {
    TutorialDocument document =
        sampleDocument(u("Guide & \"more\""), CopyLanguage::en,
                       {imageStep(1, u("Open Files"), u("Click the icon.\nThen wait."), u("Files"), 50, 30),
                        textOnlyStep(2, u("Read"), QString(), QString())});
    // The angle brackets must be escaped while the apostrophe stays as it is.
    document.subtitle = u("It's <easy>");
    const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    QTemporaryDir dir;
    const ExportResult result =
        HTMLExporter().exportTutorial(document, assets, dir.path(), {true, true, SocialTheme::warmEditorial});
    EXPECT_EQ(result.format, ExportFormat::html);
    // The quotes of the title become dashes in the file name, but the ampersand is kept; in the
    // page the same title appears with entities instead.
    ASSERT_EQ(result.outputURLs, QStringList({dir.path() + "/Guide & -more-.html"}));
    EXPECT_TRUE(result.stepsWithoutImage.empty());

    std::vector<QImage> images;
    const QString page = withoutPayloads(QString::fromUtf8(contentOf(result.outputURLs[0])), images);
    EXPECT_EQ(page, goldenPage());
    ASSERT_EQ(images.size(), 1u);
    // Compares pixels and not bytes, so the PNG encoding may differ as long as the picture is the
    // same.
    EXPECT_TRUE(test::samePixels(images[0], *assets[0].loadImage()));
    EXPECT_EQ(entries(dir.path()), QStringList({"Guide & -more-.html"}));
}

TEST(HTMLPageTest, StyleBlockIsExactlyAsLong) {
    // The fixed markup around the style sheet, from the end of the title to the start of the
    // heading.
    const QByteArray piece5 = QByteArray("</title>\n  <style>\n") + HTMLExporter::styleSheet() +
                              "  </style>\n</head>\n<body>\n  <main class=\"container\">\n"
                              "    <header class=\"doc-header\">\n      <h1>";
    // Counts bytes, so a single character added to or removed from the style sheet makes this
    // fail; an intended change needs a new number here.
    EXPECT_EQ(piece5.size(), 2408);
}

TEST(HTMLPageTest, PartCases) {
    QTemporaryDir dir;
    const ExportOptions bare{false, false, SocialTheme::warmEditorial};

    // Empty subtitle, no metadata: the h1 line, two lines of six spaces, then the header's end.
    TutorialDocument document =
        sampleDocument(u("A&B \"q\" <x> 'y' &amp;"), CopyLanguage::en,
                       {textOnlyStep(1, u("one"), {}, {}), textOnlyStep(2, u("two"), {}, {}),
                        textOnlyStep(3, u("three"), {}, {})});
    QString page = QString::fromUtf8(
        contentOf(HTMLExporter()
                      .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), bare)
                      .outputURLs[0]));
    // The title already contains "&amp;", and its ampersand is escaped once more to "&amp;amp;":
    // the text is taken literally and not checked for existing entities.
    const QString escapedTitle = u("A&amp;B &quot;q&quot; &lt;x&gt; 'y' &amp;amp;");
    EXPECT_TRUE(page.contains(u("<title>") + escapedTitle + u("</title>")));
    EXPECT_TRUE(
        page.contains(u("<h1>") + escapedTitle + u("</h1>\n      \n      \n    </header>\n<article")));
    EXPECT_TRUE(page.contains(u("</article>\n<article")));
    // Three articles have two joints between them.
    EXPECT_EQ(page.count(u("</article>\n<article")), 2);
    EXPECT_FALSE(page.contains(u("<figure")));
    EXPECT_TRUE(page.contains(u("<span class=\"step-badge\">3</span>")));
    // With the footer switched off, its line remains as four spaces.
    EXPECT_TRUE(page.endsWith(u("</article>\n    \n  </main>\n</body>\n</html>")));

    // The footer is the English sentence whatever the language; lang per language.
    for (CopyLanguage language : {CopyLanguage::ja, CopyLanguage::zhHant, CopyLanguage::zhHans}) {
        // The title stays the same, so each round adds a numbered file beside the earlier ones. In
        // the listing below the unnumbered name comes last, because a space sorts before the dot
        // of the extension.
        document.language = language;
        page = QString::fromUtf8(contentOf(
            HTMLExporter()
                .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), {true, false, {}})
                .outputURLs[0]));
        EXPECT_TRUE(page.contains(u(
            "<footer class=\"doc-footer\">Made offline with <strong>Veltrana</strong> for Linux</footer>")));
        EXPECT_TRUE(
            page.startsWith(u("<!doctype html>\n<html lang=\"") + htmlLanguageTag(language) + u("\">")));
    }
    // Four exports of one title: " 2", " 3", " 4" before the extension; nothing else left.
    EXPECT_EQ(entries(dir.path()),
              QStringList({"A&B -q- -x- 'y' &amp; 2.html", "A&B -q- -x- 'y' &amp; 3.html",
                           "A&B -q- -x- 'y' &amp; 4.html", "A&B -q- -x- 'y' &amp;.html"}));
}

TEST(HTMLPageTest, FailureWhileWritingTheThirdArticleLeavesNothing) {
    std::vector<TutorialStep> steps;
    // Six steps put the failing third one in the middle: articles come before it and others would
    // follow.
    for (int i = 1; i <= 6; ++i) steps.push_back(imageStep(i, u("s"), {}, {}));
    const TutorialDocument document = sampleDocument(u("Broken"), CopyLanguage::en, steps);
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // This asset gets its picture from a callback, so the error is raised during the export and
    // not while the asset is built.
    assets[2] = RenderedStepAsset(document.steps[2], true, std::nullopt, []() -> std::optional<QImage> {
        throw std::runtime_error("renderer failed");
    });
    QTemporaryDir dir;
    // The renderer's own exception type has to arrive, not one wrapped in an ExportError.
    EXPECT_THROW(HTMLExporter().exportTutorial(document, assets, dir.path(), {}), std::runtime_error);
    EXPECT_TRUE(entries(dir.path()).isEmpty());

    // An image the encoder refuses (wider than PNG writers accept) names its step.
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    // Index 2 belongs to step 3, and it is the step number that the message must name.
    assets[2] = RenderedStepAsset(document.steps[2], QImage(1'000'001, 1, QImage::Format_RGB32));
    // Caught by hand because the text of the error is checked, not only its type.
    try {
        HTMLExporter().exportTutorial(document, assets, dir.path(), {});
        ADD_FAILURE() << "exported an image that cannot be encoded";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.errorDescription(), u("导出写入失败：第 3 步 PNG 编码失败"));
    }
    EXPECT_TRUE(entries(dir.path()).isEmpty());
    // The override applies to the whole process and would change the texts in later tests. The
    // checks since it was set are non-fatal, so a failing one does not skip this line.
    setInterfaceLanguageOverride(std::nullopt);
}

TEST(HTMLPageTest, LinkInThePageNameIsNotWrittenThrough) {
    // Holds the link's target away from the export folder, so a write through the link would
    // change a file the export has no business with.
    QTemporaryDir outside;
    QTemporaryDir dir;
    const QString target = outside.path() + "/keep.html";
    QFile keep(target);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("precious");
    keep.close();
    // The link has exactly the name the page would get from its title.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(dir.path() + "/Guide.html").constData()),
              0);
    const TutorialDocument document =
        sampleDocument(u("Guide"), CopyLanguage::en, {imageStep(1, u("a"), {}, {})});
    const ExportResult result =
        HTMLExporter().exportTutorial(document, test::assetsWithPatterns(document), dir.path(), {});
    // A link counts as a taken name, so the page moves on to the next free one.
    EXPECT_EQ(result.outputURLs, QStringList({dir.path() + "/Guide 2.html"}));
    EXPECT_EQ(contentOf(target), QByteArray("precious"));
    struct stat info {};
    // lstat describes the link itself, where stat would follow it to the target; this shows the
    // link was not replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(dir.path() + "/Guide.html").constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(HTMLPageTest, MissingImagesAreListedAndEmptyDocumentsRefused) {
    const TutorialDocument document = sampleDocument(
        u("M"), CopyLanguage::en,
        {imageStep(1, u("a"), {}, {}), imageStep(2, u("b"), {}, {}), textOnlyStep(3, u("c"), {}, {})});
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // Returning no image is not an error, unlike throwing: the export goes on and the step is only
    // listed.
    assets[1] =
        RenderedStepAsset(document.steps[1], true, std::nullopt, [] { return std::optional<QImage>(); });
    QTemporaryDir dir;
    const ExportResult result = HTMLExporter().exportTutorial(document, assets, dir.path(), {});
    // The list holds step numbers, so index 1 appears as 2. Step 3 is missing from it because a
    // text-only step expects no image.
    EXPECT_EQ(result.stepsWithoutImage, std::vector<int>({2}));
    // Only step 1 gets a figure; the step whose image is missing is written without one.
    EXPECT_EQ(QString::fromUtf8(contentOf(result.outputURLs[0])).count(u("<figure")), 1);

    const QString never = dir.path() + "/never";
    // The document still has its three steps; it is the empty asset list that is refused, and
    // before the output folder is created.
    EXPECT_THROW(HTMLExporter().exportTutorial(document, {}, never, {}), ExportError);
    EXPECT_FALSE(QFileInfo::exists(never));
}

}  // namespace
}  // namespace veltrana

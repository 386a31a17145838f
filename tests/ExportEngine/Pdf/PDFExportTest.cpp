/*
 * Exports sample documents to PDF in temporary folders and reads the files back with command-line
 * tools, so the checks see what a PDF reader sees: page count, fonts, words with their positions,
 * and images. The expectations follow the exporter's result, whose outputURLs name the file each
 * check opens. Other tests cover name clashes, refused input and a write that fails midway, where
 * the folder's contents matter as much as the exception. Positions are in points on a 595 x 842
 * page, measured from its top left corner.
 */
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportTexts.h"
#include "Models/FileSystemError.h"
#include "PdfTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <utility>

namespace veltrana {
namespace {

using test::imageStep;
using test::sampleDocument;
using test::textOnlyStep;

using test::u;

// The words pdftotext reads in a PDF, each with its box on the page.
QString wordBoxes(const QString& pdf) {
    // The final "-" sends the result to standard output, from where it is read as UTF-8.
    return QString::fromUtf8(test::runProgram(u("pdftotext"), {u("-bbox"), pdf, u("-")}));
}

// One word of wordBoxes(): captures xMin, yMin, xMax and the text.
const QRegularExpression& wordBox() {
    // Compiled at the first call and shared after that. yMax is matched but not captured, so the
    // text is group 4.
    static const QRegularExpression word(
        u("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    return word;
}

// Hidden and system entries are listed too, so a temporary file left behind shows up whatever its
// name. Sorting by name lets callers compare with a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Steps are numbered from 1, as the badges and stepsWithoutImage count them, not from 0 like the
// vector's indices.
std::vector<TutorialStep> imageSteps(int count, int width = 320, int height = 200) {
    std::vector<TutorialStep> steps;
    for (int i = 1; i <= count; ++i)
        steps.push_back(imageStep(i, QStringLiteral("Step %1").arg(i), {}, {}, width, height));
    return steps;
}

// The two sets differ in the first flag alone: with it the brand line stands in the footer,
// without it the document title does.
const ExportOptions kWatermark{true, true, SocialTheme::warmEditorial};
const ExportOptions kPlain{false, true, SocialTheme::warmEditorial};

TEST(PDFExportTest, PagesSizeAndEmbeddedFonts) {
    QTemporaryDir dir;
    // Two steps share a page, so an odd count leaves the last page half used: 1 and 2 steps give
    // one page, 3 and 4 give two, 5 gives three.
    for (int count : {1, 2, 3, 4, 5}) {
        const TutorialDocument document = sampleDocument(QStringLiteral("Pages %1").arg(count),
                                                         CopyLanguage::en, imageSteps(count, 40, 30));
        const ExportResult result =
            PDFExporter().exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kPlain);
        EXPECT_EQ(result.format, ExportFormat::pdf);
        ASSERT_EQ(result.outputURLs, QStringList({dir.path() + QStringLiteral("/Pages %1.pdf").arg(count)}));
        const QString info = test::pdfInfo(result.outputURLs[0]);
        EXPECT_EQ(test::pdfPageCount(result.outputURLs[0]), (count + 1) / 2);
        EXPECT_TRUE(info.contains(u("Page size:       595 x 842 pts (A4)"))) << info.toStdString();
        // No metadata key may carry a value. The pattern allows spaces only between key and value,
        // because \s would run over the line end and take the next line's key for the value of an
        // empty one.
        for (const char* key : {"Title:", "Author:", "Creator:", "Subject:", "Keywords:"}) {
            const QRegularExpression entry(u("^") + u(key) + u("[ ]*\\S"),
                                           QRegularExpression::MultilineOption);
            EXPECT_FALSE(info.contains(entry)) << key;
        }
    }
    // Every font embedded: the CJK faces of the four writing systems.
    for (CopyLanguage language :
         {CopyLanguage::zhHans, CopyLanguage::zhHant, CopyLanguage::ja, CopyLanguage::ko}) {
        // The title mixes three scripts on purpose: the document's language alone decides the
        // face, so every font listed must be that language's.
        const TutorialDocument document =
            sampleDocument(u("字体 フォント 글꼴"), language, imageSteps(3, 20, 20));
        const QString path =
            PDFExporter()
                .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kWatermark)
                .outputURLs[0];
        // The first two lines are the column headings and the dashes below them.
        const QStringList lines = QString::fromUtf8(test::runProgram(u("pdffonts"), {path}))
                                      .split(u'\n', Qt::SkipEmptyParts)
                                      .mid(2);
        ASSERT_FALSE(lines.isEmpty());
        const QString face = language == CopyLanguage::zhHant ? u("tc")
                             : language == CopyLanguage::ja   ? u("jp")
                             : language == CopyLanguage::ko   ? u("kr")
                                                              : u("sc");
        for (const QString& line : lines) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            // Columns are counted from the end because the font type can contain spaces. The last
            // five are emb, sub, uni and the two numbers of the object ID, which puts emb at size
            // - 5.
            ASSERT_GE(columns.size(), 7);
            EXPECT_EQ(columns[columns.size() - 5], u("yes")) << line.toStdString();  // emb
            EXPECT_TRUE(columns[0].contains(u("CJK") + face)) << line.toStdString();
        }
    }
}

TEST(PDFExportTest, TextsInChineseJapaneseAndKorean) {
    struct Sample {
        CopyLanguage language;
        const char* title;
        const char* step;
        const char* detail;
    };
    const Sample samples[] = {
        {CopyLanguage::zhHans, "导出教程", "打开文件", "点击图标后等待窗口出现。"},
        {CopyLanguage::ja, "書き出しの手順", "ファイルを開く", "アイコンをクリックして待ちます。"},
        {CopyLanguage::ko, "내보내기 안내", "파일 열기", "아이콘을 클릭하고 기다리세요."},
    };
    QTemporaryDir dir;
    for (const Sample& s : samples) {
        SCOPED_TRACE(rawValueUtf8(s.language));
        // Forty copies of the step title are far too wide for one line, which forces the ellipsis
        // checked below.
        QString longTitle;
        for (int i = 0; i < 40; ++i) longTitle += u(s.step);
        // Three steps make two pages, which is what the brand line count and the "1 / 2" and "2 /
        // 2" checks rely on.
        TutorialDocument document = sampleDocument(
            u(s.title), s.language,
            {imageStep(1, u(s.step), u(s.detail), {}, 400, 300), textOnlyStep(2, longTitle, u(s.detail), {}),
             imageStep(3, u(s.step) + u(" 3"), {}, {}, 300, 400)});
        const QString path =
            PDFExporter()
                .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kWatermark)
                .outputURLs[0];
        const QString text = test::pdfText(path);
        EXPECT_TRUE(text.contains(u(s.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(pdfMetaLine(3, document.metadata.osVersion, s.language)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u(s.step))) << text.toStdString();
        EXPECT_TRUE(text.contains(u(s.detail))) << text.toStdString();
        EXPECT_TRUE(text.contains(u(s.step) + u(" 3"))) << text.toStdString();
        // The long title ends in an ellipsis on one line.
        bool elided = false;
        // Two copies in a row at the start of a line tell the long title from the other step
        // titles, which hold the text once.
        for (const QString& line : text.split(u'\n'))
            if (line.startsWith(u(s.step) + u(s.step)) && line.endsWith(QChar(0x2026))) elided = true;
        EXPECT_TRUE(elided) << text.toStdString();
        EXPECT_FALSE(text.contains(longTitle));
        // Once in the footer of each of the two pages.
        EXPECT_EQ(text.count(pdfBrandLine(s.language)), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(u("1 / 2")));
        EXPECT_TRUE(text.contains(u("2 / 2")));

        // Subtitle instead of the meta line; the title in the footer without watermark.
        document.subtitle = u("副题 サブ 부제");
        // The folder already holds a file for this title, so the second export gets another name;
        // the path has to come from its own result.
        const QString plain = test::pdfText(
            PDFExporter()
                .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kPlain)
                .outputURLs[0]);
        EXPECT_TRUE(plain.contains(u("副题 サブ 부제")));
        EXPECT_FALSE(plain.contains(pdfMetaLine(3, document.metadata.osVersion, s.language)));
        EXPECT_FALSE(plain.contains(pdfBrandLine(s.language)));
        EXPECT_EQ(plain.count(u(s.title)), 3) << plain.toStdString();  // header and both footers
    }
}

TEST(PDFExportTest, PageNumberEndsAtTheRightMargin) {
    QTemporaryDir dir;
    // 21 steps fill 11 pages, so page numbers of one and of two digits are both covered.
    const TutorialDocument document = sampleDocument(u("Numbers"), CopyLanguage::en, imageSteps(21, 20, 20));
    const QString path = PDFExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kPlain)
                             .outputURLs[0];
    const QString xhtml = wordBoxes(path);
    const QRegularExpression& word = wordBox();
    const QStringList pages = xhtml.split(u("<page "));
    ASSERT_EQ(pages.size(), 12);  // preamble + 11 pages
    // Part 0 is the text before the first page element, so the index equals the page number.
    for (int p = 1; p < pages.size(); ++p) {
        double rightmost = 0;
        QString last;
        for (auto it = word.globalMatch(pages[p]); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2).toDouble() < 800) continue;  // the footer line only
            // Keeps the word that reaches furthest right, whatever order the words are listed in.
            // In "3 / 11" that is the total, hence "11" on every page.
            if (m.captured(3).toDouble() > rightmost) {
                rightmost = m.captured(3).toDouble();
                last = m.captured(4);
            }
        }
        // 553 is 42 points in from the right edge of the 595 point page.
        EXPECT_NEAR(rightmost, 553.0, 1.0) << "page " << p;
        EXPECT_EQ(last, u("11"));
    }
}

// Every step number is whole in its badge, centred on the disc, however many
// digits it has (a number from 100 up was cut to "1…").
TEST(PDFExportTest, StepNumbersAreWholeInTheirBadges) {
    QTemporaryDir dir;
    std::vector<TutorialStep> steps;
    // Text-only steps keep the export light while the numbers grow from one digit to three.
    for (int i = 1; i <= 101; ++i) steps.push_back(textOnlyStep(i, QStringLiteral("Step %1").arg(i), {}, {}));
    TutorialDocument document = sampleDocument(u("Badges"), CopyLanguage::en, steps);
    document.subtitle = u("Numbers in badges");
    const QString path = PDFExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kPlain)
                             .outputURLs[0];
    const QString xhtml = wordBoxes(path);
    const QRegularExpression& word = wordBox();
    QStringList badges, expected;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        const double left = m.captured(1).toDouble(), right = m.captured(3).toDouble();
        // Only words lying wholly between 41 and 65 across count, a band 24 points wide around the
        // disc's centre at 53. Titles start or end outside it, and the footer lies below 800.
        if (left < 41 || right > 65 || m.captured(2).toDouble() > 800) continue;  // the badge column only
        badges << m.captured(4);
        // Half the sum of both edges is the middle of the word: a number from 46 to 60 is centred
        // on 53.
        EXPECT_NEAR((left + right) / 2, 53, 1.5) << m.captured(4).toStdString();
    }
    for (int i = 1; i <= 101; ++i) expected << QString::number(i);
    // Comparing the whole lists catches a missing, cut or doubled number, and also a wrong order.
    EXPECT_EQ(badges, expected);

    // The page of steps 99 and 100, to look at.
    const QString artifacts = test::artifactDirectory(u("ExportPDFBadges"));
    QDir().mkpath(artifacts);
    // Steps 99 and 100 share page 50, as page p holds steps 2p - 1 and 2p. The picture is for a
    // person; nothing is checked on it.
    test::runProgram(u("pdftoppm"), {u("-r"), u("144"), u("-png"), u("-f"), u("50"), u("-l"), u("50"), path,
                                     QDir(artifacts).filePath(u("steps-99-100"))});
}

// Spliced in by the exporter where this cairo allows it (it does on the
// systems the tests run on), else compressed by cairo: the same pixels in a
// valid file, whatever the cross-reference layout or the images' predictors.
// A file whose layout the splicer does not know is written again by cairo
// instead of failing the export.
TEST(PDFExportTest, ImagesEmbeddedLosslesslyAtTheirOwnSize) {
    // Step 2 has no image, so the file holds three images for four steps. The sizes differ so that
    // a swap would show, and 301 x 777 has an odd width.
    TutorialDocument document =
        sampleDocument(u("Images"), CopyLanguage::en,
                       {imageStep(1, u("a"), {}, {}, 1440, 900), textOnlyStep(2, u("b"), {}, {}),
                        imageStep(3, u("c"), {}, {}, 301, 777), imageStep(4, u("d"), {}, {}, 64, 64)});
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // In the format the renderer makes them in.
    assets[0] = RenderedStepAsset(
        document.steps[0],
        test::patternImage(1440, 900, 0).convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    // A premultiplied image with transparency comes out opaque, as Qt makes it opaque.
    QImage translucent = test::patternImage(64, 64, 9).convertToFormat(QImage::Format_ARGB32);
    // Set while the format is not premultiplied: with alpha 128 a premultiplied red could not
    // exceed 128, so 200 would not be a valid value there. The conversion below scales the
    // colours.
    for (int y = 0; y < 64; y += 2) translucent.setPixel(y, y, qRgba(200, 100, 50, 128));
    assets[3] = RenderedStepAsset(document.steps[3],
                                  translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // The check of this cairo's layout, with text, two pages and two images,
    // passes with the layouts of cairo before and after 1.17.6 alike.
    EXPECT_TRUE(PDFExporter::splicesImages());

    using Compression = PDFExporter::ImageCompression;
    struct Variant {
        const char* name;
        Compression compression;
        PDFExporter::CairoOutputFilter filter;
    };
    // All three ways have to give the same pixels, so the checks in the loop do not depend on the
    // variant.
    const Variant variants[] = {
        {"spliced", Compression::fastest, {}},
        {"by cairo", Compression::byCairo, {}},
        {"layout the splicer declines", Compression::fastest,
         [first = true](QByteArray& bytes) mutable {
             // Alters just the first piece it is given, which shifts all the offsets behind it by
             // nine bytes. Later calls change nothing, so the bytes of a second attempt can pass
             // as they are.
             if (std::exchange(first, false)) bytes.prepend("surprise\n");
         }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        // A new folder for each variant keeps the name "Images.pdf" free; in a shared one the next
        // export would be numbered.
        QTemporaryDir dir;
        PDFExporter exporter(ExportFormat::pdf, variant.compression);
        exporter.setCairoOutputFilterForTesting(variant.filter);
        const ExportResult result = exporter.exportTutorial(document, assets, dir.path(), kPlain);
        ASSERT_EQ(result.outputURLs, QStringList{dir.filePath(u("Images.pdf"))});
        EXPECT_EQ(entries(dir.path()), QStringList{u("Images.pdf")});  // nothing left of a declined file
        const QString path = result.outputURLs[0];
        const std::optional<QString> problems = test::qpdfProblems(path);
        // The message is evaluated only when the check fails, that is when `problems` holds a
        // value, so the dereference is valid.
        EXPECT_FALSE(problems) << problems->toStdString();
        EXPECT_TRUE(test::pdfText(path).contains(u("Images")));

        const QStringList list = QString::fromUtf8(test::runProgram(u("pdfimages"), {u("-list"), path}))
                                     .split(u'\n', Qt::SkipEmptyParts)
                                     .mid(2);
        // One row for each image: a soft mask made from the translucent image would add a fourth.
        ASSERT_EQ(list.size(), 3);
        const int sizes[3][2] = {{1440, 900}, {301, 777}, {64, 64}};
        for (int i = 0; i < 3; ++i) {
            const QStringList columns = list[i].split(u' ', Qt::SkipEmptyParts);
            EXPECT_EQ(columns[2], u("image")) << list[i].toStdString();  // not an soft mask
            EXPECT_EQ(columns[3].toInt(), sizes[i][0]);
            EXPECT_EQ(columns[4].toInt(), sizes[i][1]);
            EXPECT_EQ(columns[8], u("image")) << list[i].toStdString();  // Flate, not jpeg
        }
        test::runProgram(u("pdfimages"), {u("-png"), path, dir.path() + u("/img")});
        // Maps the extracted images to the assets, since step 2 at index 1 contributes none.
        const std::size_t withImage[] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            // pdfimages numbers its files with three digits from 000, in the order of the list
            // above.
            const QImage extracted(dir.path() +
                                   QStringLiteral("/img-%1.png").arg(i, 3, 10, QLatin1Char('0')));
            // Both sides are compared without alpha; for the translucent asset the conversion to
            // RGB32 gives the opaque colours expected in the PDF.
            EXPECT_TRUE(test::samePixels(
                extracted, assets[withImage[i]].loadImage()->convertToFormat(QImage::Format_RGB32)))
                << i;
        }
    }
}

TEST(PDFExportTest, HostileTextsStayLiteral) {
    QTemporaryDir dir;
    // The null character is added as a QChar because it would end a C string literal early.
    const QString hostile = u("<script>x</script> ](javascript:x) a") + QChar(0) + u("b\x01\x7f") +
                            QChar(0x9b) + u(" ../../x &amp; %PDF ) ( \\");
    // The control characters vanish without a gap, so "a", null, "b" becomes "ab", while markup
    // and PDF syntax stay as typed.
    const QString shown = u("<script>x</script> ](javascript:x) ab ../../x &amp; %PDF ) ( \\");
    TutorialDocument document =
        sampleDocument(hostile, CopyLanguage::en, {imageStep(1, hostile, hostile, hostile, 40, 30)});
    document.subtitle = hostile + u("\nsecond line");
    const ExportResult result =
        PDFExporter().exportTutorial(document, test::assetsWithPatterns(document), dir.path(), kPlain);
    const QString text = test::pdfText(result.outputURLs[0]);
    EXPECT_EQ(text.count(shown), 4)
        << text.toStdString();  // title, subtitle, step title, detail (+ footer elided)
    // The line break in the subtitle turns into a space, which keeps the subtitle on one line.
    EXPECT_TRUE(text.contains(shown + u(" second line")));
    // Line feeds and form feeds are exempt because pdftotext writes them itself between lines and
    // pages.
    for (QChar c : text) EXPECT_FALSE(c.unicode() < 0x20 && c != u'\n' && c != u'\f') << int(c.unicode());
}

TEST(PDFExportTest, NamingMissingImagesAndFailures) {
    QTemporaryDir dir;
    const TutorialDocument document = sampleDocument(u("Guide"), CopyLanguage::en, imageSteps(3, 40, 30));
    std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // An asset whose loader yields no image. The export goes on without it and reports the step.
    assets[1] =
        RenderedStepAsset(document.steps[1], true, std::nullopt, [] { return std::optional<QImage>(); });
    const ExportResult first = PDFExporter().exportTutorial(document, assets, dir.path(), kPlain);
    // Holds the step's number, 2, not its index 1.
    EXPECT_EQ(first.stepsWithoutImage, std::vector<int>({2}));
    const ExportResult second = PDFExporter().exportTutorial(document, assets, dir.path(), kPlain);
    EXPECT_EQ(second.outputURLs, QStringList({dir.path() + u("/Guide 2.pdf")}));
    // A second export leaves the first file in place. "Guide 2.pdf" sorts first because a space
    // comes before a full stop.
    EXPECT_EQ(entries(dir.path()), QStringList({"Guide 2.pdf", "Guide.pdf"}));

    const QString never = dir.path() + u("/never");
    // Three steps without any assets are refused before the target folder is created.
    EXPECT_THROW(PDFExporter().exportTutorial(document, {}, never, kPlain), ExportError);
    EXPECT_FALSE(QFileInfo::exists(never));
}

TEST(PDFExportTest, WriteThatFailsMidwayLeavesNoPdf) {
    QTemporaryDir dir;
    const TutorialDocument document = sampleDocument(u("Full"), CopyLanguage::en, imageSteps(6, 400, 300));
    // Has to produce more than 64 KiB of PDF, or the limit below would not be reached.
    const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    // The file system refuses every byte past 64 KiB, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error the exporter can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the saved values so that the hard limit stays as it was; the soft limit could
    // not be raised back above a lowered one.
    struct rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failed = false;
    try {
        PDFExporter().exportTutorial(document, assets, dir.path(), kPlain);
    } catch (const FileSystemError& error) {
        // Recorded here and checked after the limit is lifted, as it applies to the whole process.
        failed = true;
        // The data goes to a temporary file next to the target, so the error names that file and
        // not the final PDF.
        EXPECT_TRUE(error.path().endsWith(u(".pdf.tmp"))) << error.path().toStdString();
        EXPECT_FALSE(error.reason().isEmpty());
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(failed);
    // Neither the final file nor the temporary one may remain.
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

}  // namespace
}  // namespace veltrana

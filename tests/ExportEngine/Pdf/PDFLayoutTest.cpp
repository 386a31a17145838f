/*
 * Measures where the PDF export puts things on the page. Documents are exported, rendered at one
 * pixel per point, and searched for red badge discs and for the last inked row of each image; the
 * expected rows come from the page geometry and from font metrics taken independently of the
 * exporter. Detail text is measured from word boxes instead. One test has no expectations and just
 * leaves sample pages to look at.
 */
#include "PdfTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <set>

namespace veltrana {
namespace {

using test::imageStep;
using test::sampleDocument;
using test::textOnlyStep;

using test::u;

TEST(PDFLayoutTest, Artifacts) {
    const QString artifacts = veltrana::test::artifactDirectory(QStringLiteral("ExportPDF"));
    // Emptied first, because a PDF from an earlier run would make the export choose a numbered
    // name.
    QDir(artifacts).removeRecursively();
    QDir().mkpath(artifacts);
    struct Sample {
        CopyLanguage language;
        const char* title;
        const char* step;
        const char* detail;
        const char* app;
    };
    const Sample samples[] = {
        {CopyLanguage::zhHans, "导出教程示例", "打开“文件”应用",
         "在程序坞中点击文件图标，等待窗口出现。然后在左侧栏选择“文档”，双击需要编辑的文件。", "文件"},
        {CopyLanguage::ja, "書き出しの例", "ファイルを開く",
         "Dock のアイコンをクリックします。ウィンドウが開くまで待ちます。", "ファイル"},
        {CopyLanguage::ko, "내보내기 예제", "파일 열기",
         "독에서 파일 아이콘을 클릭하세요. 창이 열릴 때까지 기다리세요.", "파일"},
        {CopyLanguage::en, "Export sample", "Open Files",
         "Click the Files icon in the dock and wait for the window to open. Then choose Documents in the "
         "sidebar.",
         "Files"},
    };
    for (const Sample& s : samples) {
        // The three steps show a wide image, no image, and a tall image without detail text.
        TutorialDocument document = sampleDocument(u(s.title), s.language,
                                                   {imageStep(1, u(s.step), u(s.detail), u(s.app), 1440, 900),
                                                    textOnlyStep(2, u(s.step), u(s.detail), u(s.app)),
                                                    imageStep(3, u(s.step), QString(), u(s.app), 600, 900)});
        const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
        const QString path =
            PDFExporter()
                .exportTutorial(document, assets, artifacts, {true, true, SocialTheme::warmEditorial})
                .outputURLs[0];
        test::renderedPages(path, artifacts, QFileInfo(path).completeBaseName());
    }
}

bool isBadge(QRgb pixel) {
    // White, black and grey fail this test, since their three channels are equal and red must
    // exceed 200 while the others stay below 120.
    return qRed(pixel) > 200 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// Rows (from the top, one per point) where a badge starts in the badge column
// (the number inside the disc is white: runs closer than 10 rows are one).
std::vector<int> badgeTops(const QImage& page) {
    std::vector<int> tops;
    // Far enough above row 0 that the first red row opens a badge wherever it lies.
    int lastRed = -100;
    for (int y = 0; y < page.height(); ++y) {
        bool red = false;
        for (int x = 42; x < 64 && !red; ++x) red = isBadge(page.pixel(x, y));
        if (!red) continue;
        // Measured from the last red row, not from the badge's top: red in rows 42 and 50 is one
        // badge, and red at 413 starts the next.
        if (y - lastRed > 10) tops.push_back(y);
        lastRed = y;
    }
    return tops;
}

// The last row of the image column (the page's centre) that is not white
// above `below`.
int lastInkRow(const QImage& page, int from, int below) {
    // Stays -1 when the column is blank. Row `from` is included and `below` is not.
    int last = -1;
    for (int y = from; y < below; ++y)
        if (page.pixel(297, y) != qRgb(255, 255, 255)) last = y;
    return last;
}

qreal lineHeightAt72(const QString& family, qreal size, bool bold) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one device unit is one point, so the metrics can be used directly as
    // page coordinates.
    writer.setResolution(72);
    QFont font(family);
    font.setPointSizeF(size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    const QFontMetricsF metrics(font, &writer);
    // Rounded up to whole points; rows derived from a fractional height would drift from the
    // expected ones.
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

TEST(PDFLayoutTest, BlocksWhereTheGeometryPutsThem) {
    const QString artifacts = veltrana::test::artifactDirectory(QStringLiteral("ExportPDFLayout"));
    QDir(artifacts).removeRecursively();
    QDir().mkpath(artifacts);
    // Header: title line + 6, subtitle line + 14, separator, 18.
    // An English document is set in the Latin face.
    const qreal top = 800 - (lineHeightAt72(u("DejaVu Sans"), 22, true) + 6) -
                      (lineHeightAt72(u("DejaVu Sans"), 11, false) + 14) - 18;
    struct Case {
        int steps;
        int page;                    // 0-based
        std::vector<int> badges;     // rows of the badge tops
        std::vector<int> imageEnds;  // last rows of the (tall) images
    };
    // `top` counts upwards from the page's bottom edge, image rows count downwards. With line
    // heights of 26 and 13, top is 800 - 32 - 27 - 18 = 723, which is row 119.
    const int headerTop = static_cast<int>(std::lround(842 - top));
    // A lone block runs down to row 766. On a page without header two blocks share rows 42 to 766:
    // less a gap of 18, each gets (724 - 18) / 2 = 353, so the first ends at 395 = 842 - 447 and
    // the second starts at 413 = 842 - 429.
    const Case cases[] = {
        {1, 0, {headerTop}, {766}},
        {3, 1, {42}, {766}},
        {4, 1, {42, 842 - 429}, {842 - 447, 766}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::vector<TutorialStep> steps;
        // At 100 x 2000 the height is what limits the image, so its last row marks the bottom of
        // the block.
        for (int i = 1; i <= c.steps; ++i)
            steps.push_back(imageStep(i, QStringLiteral("Step %1").arg(i), {}, {}, 100, 2000));
        const TutorialDocument document =
            sampleDocument(QStringLiteral("Blocks %1").arg(c.steps), CopyLanguage::en, steps);
        const QString path = PDFExporter()
                                 .exportTutorial(document, test::assetsWithPatterns(document), artifacts,
                                                 {false, true, SocialTheme::warmEditorial})
                                 .outputURLs[0];
        const std::vector<QImage> pages =
            test::renderedPages(path, artifacts, QFileInfo(path).completeBaseName());
        // Stops here on a wrong page count, as the page is picked by index next.
        ASSERT_EQ(pages.size(), static_cast<std::size_t>((c.steps + 1) / 2));
        const QImage& page = pages[c.page];
        ASSERT_EQ(page.size(), QSize(595, 842));
        const std::vector<int> tops = badgeTops(page);
        ASSERT_EQ(tops.size(), c.badges.size());
        for (std::size_t b = 0; b < tops.size(); ++b) {
            EXPECT_NEAR(tops[b], c.badges[b], 1) << "badge " << b;
            // The search ends at the next badge, or at row 800 so that the footer is not taken for
            // the image.
            const int below = b + 1 < tops.size() ? tops[b + 1] : 800;
            EXPECT_NEAR(lastInkRow(page, tops[b], below), c.imageEnds[b], 1) << "image " << b;
        }
    }
}

TEST(PDFLayoutTest, DetailHeightLimits) {
    QString detail;
    // 600 numbered words overflow both kinds of step, so both have to cut the text.
    for (int i = 1; i <= 600; ++i) detail += QStringLiteral("w%1 ").arg(i, 3, 10, QLatin1Char('0'));
    const TutorialDocument document = sampleDocument(
        u("Details"), CopyLanguage::en,
        {imageStep(1, u("with image"), detail, {}, 400, 300), textOnlyStep(2, u("text only"), detail, {})});
    QTemporaryDir dir;
    const QString path = PDFExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                             {false, true, SocialTheme::warmEditorial})
                             .outputURLs[0];
    const QString xhtml = QString::fromUtf8(test::runProgram(u("pdftotext"), {u("-bbox"), path, u("-")}));
    const QRegularExpression word(u(
        "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">(w\\d[^<]*)</word>"));
    // Lines of detail words (w001 …, not the titles) above and below the middle of the page.
    std::set<int> upper, lower;
    QString lastUpper, lastLower;
    double lowestBottom = 0;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const auto m = it.next();
        // Words of one line share their rounded top, so the size of the set is the number of
        // lines.
        const int row = static_cast<int>(std::lround(m.captured(1).toDouble()));
        // 421 is half of 842; the two steps share the page, one in each half.
        if (row < 421) {
            upper.insert(row);
            lastUpper = m.captured(3);
        } else {
            lower.insert(row);
            lastLower = m.captured(3);
            lowestBottom = std::max(lowestBottom, m.captured(2).toDouble());
        }
    }
    EXPECT_EQ(upper.size(), 5u);                     // a step with an image: five lines
    EXPECT_TRUE(lastUpper.endsWith(QChar(0x2026)));  // ending in an ellipsis
    EXPECT_GT(lower.size(), 15u);                    // a text-only step grows
    EXPECT_TRUE(lastLower.endsWith(QChar(0x2026)));
    // Starting 28 below the top with the height less 40, the text ends 12 above the block's bottom
    // at row 766: 754, plus 1 for rounding.
    EXPECT_LE(lowestBottom, 842 - 76 - 12 + 1);  // at most the block height minus 40, from 28 below its top
}

}  // namespace
}  // namespace veltrana

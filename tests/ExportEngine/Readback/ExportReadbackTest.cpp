// Every text format read back by the program a reader would use: pdftotext
// and pdffonts for the PDF, cmark-gfm with GitHub's extensions for the
// Markdown, an HTML5 parser for the page. One export per format and
// document language; the texts must come back exactly as the document has
// them, emoji included.
#include "ExportEngine/HTMLExporter.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportEngine/PDFExporter.h"
#include "ExportTestSupport.h"
#include "Models/Localization.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace veltrana {
namespace {

using test::elementsWithTag;
using test::imageStep;
using test::textOnlyStep;

using test::u;

// One document's texts and the face expected to set them. Step 1 gets an image and step 2 none.
// The name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores.
struct Sample {
    const char* name;
    CopyLanguage language;
    QString title, subtitle;
    QString step1, detail1, app1;
    QString step2, detail2, app2;
    // Matched as a part of the font's name, because an embedded subset carries a prefix such as
    // "ABCDEF+" before it.
    QString fontFace;  // in pdffonts' names
};

// The values follow the order of Sample's fields. Every detail1 has one line break and no detail2
// has any, which the PDF test relies on. The Arabic sample is an English document whose second
// step is Hebrew, so both right-to-left classes, DirAL and DirR, occur.
std::vector<Sample> samples() {
    return {
        {"English", CopyLanguage::en, u("“Don’t” wait · set up… 🚀"), u("A proxy in two steps 👍🏽"),
         u("🚀 Launch the app"), u("Click the icon.\nThen wait 👍🏽 a moment."), u("Files"), u("Save it"),
         u("Press “Save” · done…"), u("Text Editor"), u("DejaVuSans")},
        // The fifteen ideographs a shared glyph once turned into radicals.
        {"SimplifiedChinese", CopyLanguage::zhHans, u("Linux 一键配置本机代理与导出教程"),
         u("入大小手支文气生示网自高长页"), u("打开网络设置"), u("点击“网络”图标。\n然后等待 🚀"), u("设置"),
         u("一键导出"), u("选择文件夹后点击导出。"), u("文件"), u("CJKsc")},
        {"TraditionalChinese", CopyLanguage::zhHant, u("一鍵設定網路與匯出教學"), u("長頁面 高品質 👍"),
         u("打開網路設定"), u("點擊「網路」圖示。\n然後等待。"), u("設定"), u("匯出"), u("選擇資料夾。"),
         u("檔案"), u("CJKtc")},
        {"Japanese", CopyLanguage::ja, u("ネットワーク設定の手順"), u("一つずつ確認 🚀"), u("設定を開く"),
         u("アイコンをクリックします。\n少し待ちます。"), u("設定"), u("書き出す"), u("フォルダを選びます。"),
         u("ファイル"), u("CJKjp")},
        {"Arabic", CopyLanguage::en, u("دليل التصدير"), u("خطوات سهلة"), u("افتح الملفات"),
         u("انقر على الأيقونة\nثم انتظر"), u("الملفات"), u("פתח את הקובץ"), u("לחץ על שמור"), u("עורך"),
         u("DejaVuSans")},
    };
}

// The subtitle is set afterwards because it is not among the arguments of sampleDocument. Step 1's
// image is the single one the Markdown test expects.
TutorialDocument documentOf(const Sample& s) {
    TutorialDocument document = test::sampleDocument(
        s.title, s.language,
        {imageStep(1, s.step1, s.detail1, s.app1, 64, 40), textOnlyStep(2, s.step2, s.detail2, s.app2)});
    document.subtitle = s.subtitle;
    return document;
}

// The first character with a strong direction decides: in “Don’t” the opening quote is neutral and
// skipped, then "D" answers false. Text without any strong character counts as left-to-right.
bool isRightToLeft(const QString& text) {
    for (QChar c : text) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
                return true;
            case QChar::DirL:
                return false;
            default:
                break;
        }
    }
    return false;
}

// A missing "text" value gives an empty string, which then shows up as a difference in the
// compared list.
QString textOf(const QJsonObject& element) {
    return element.value(QStringLiteral("text")).toString();
}

// Compares the whole class attribute, so an element with a second class beside the wanted one is
// not found.
std::vector<QJsonObject> withClass(const QJsonArray& elements, const QString& tag, const QString& cls) {
    std::vector<QJsonObject> result;
    for (const QJsonObject& e : elementsWithTag(elements, tag))
        if (e.value("attrs").toObject().value("class").toString() == cls) result.push_back(e);
    return result;
}

// Keeps order and duplicates, so comparing the result with a list also checks how many elements
// there are and in which sequence.
QStringList texts(const std::vector<QJsonObject>& elements) {
    QStringList result;
    for (const QJsonObject& e : elements) result.append(textOf(e));
    return result;
}

class ExportReadback : public ::testing::TestWithParam<Sample> {};

TEST_P(ExportReadback, PdfTextComesBackExactlyInTheDocumentsFace) {
    const Sample& s = GetParam();
    const TutorialDocument document = documentOf(s);
    QTemporaryDir dir;
    const QString path = PDFExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                             {false, true, SocialTheme::warmEditorial})
                             .outputURLs[0];

    // No normalisation: what a reader's copy and search get. (pdftotext
    // takes right-to-left words apart at the gaps of their joined glyphs and
    // turns the lam-alef ligature round, whatever the PDF's text map says:
    // a right-to-left document is read back from the page and the Markdown
    // instead.)
    const QStringList lines =
        QString::fromUtf8(test::runProgram(u("pdftotext"), {path, u("-")})).split(u'\n');
    // Each entry must equal a whole line of pdftotext's output, so a title wrapped onto two lines
    // would fail. detail1 is added line by line below because its break ends a line there.
    QStringList expected = {s.title, s.subtitle, s.step1, s.step2, s.detail2, u("1 / 1")};
    expected += s.detail1.split(u'\n');
    for (const QString& text : expected) {
        // Depends on the title and not on the text at hand: for the Arabic sample the loop ends
        // before its first check, while the font checks further down still run.
        if (isRightToLeft(s.title)) break;
        EXPECT_TRUE(lines.contains(text)) << text.toStdString() << "\nin:\n"
                                          << lines.join(u'\n').toStdString();
    }

    // Every font embedded; the document's own face sets its text, and an
    // English document has no Chinese face at all (its quotes, "·" and "…"
    // are Latin type).
    const QStringList fonts =
        QString::fromUtf8(test::runProgram(u("pdffonts"), {path})).split(u'\n', Qt::SkipEmptyParts).mid(2);
    bool ownFace = false;
    // One font per row; mid(2) above dropped the two heading rows pdffonts prints.
    for (const QString& line : fonts) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7);
        // Counted from the end because the type column may itself hold a space, as in "CID
        // TrueType". The last five columns are emb, sub, uni and the two numbers of the object ID,
        // so size − 5 is "emb".
        EXPECT_EQ(columns[columns.size() - 5], u("yes")) << line.toStdString();
        if (columns[0].contains(s.fontFace)) ownFace = true;
        // Applies to the Arabic sample as well, whose language is also en.
        if (s.language == CopyLanguage::en) {
            EXPECT_FALSE(columns[0].contains(u("CJK"))) << line.toStdString();
        }
    }
    EXPECT_TRUE(ownFace) << fonts.join(u'\n').toStdString();
}

TEST_P(ExportReadback, MarkdownReadsBackThroughGitHubsRenderer) {
    const Sample& s = GetParam();
    const TutorialDocument document = documentOf(s);
    QTemporaryDir dir;
    const QString markdown = MarkdownExporter()
                                 .exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                                 {false, true, SocialTheme::warmEditorial})
                                 .outputURLs[0];
    QFile file(markdown);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = test::runProgram(
        u("cmark-gfm"),
        {u("-e"), u("table"), u("-e"), u("strikethrough"), u("-e"), u("autolink"), u("-e"), u("tasklist")},
        file.readAll());
    // Closed before it is parsed, so that the buffered HTML is on disk when parsedHtmlElements
    // reads it by name.
    QFile page(dir.filePath(u("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html);
    page.close();
    const QJsonArray elements = test::parsedHtmlElements(page.fileName(), true);

    EXPECT_EQ(texts(elementsWithTag(elements, u("h1"))), QStringList({s.title}));
    // The renderer puts the quote's paragraph on a line of its own, so the element's text has line
    // breaks around the subtitle; trimmed() removes them.
    EXPECT_EQ(texts(elementsWithTag(elements, u("blockquote"))).join(QString()).trimmed(), s.subtitle);
    // The Markdown headings carry the step number, "1. " and "2. "; those of the HTML page do not.
    EXPECT_EQ(texts(elementsWithTag(elements, u("h2"))),
              QStringList({u("1. ") + s.step1, u("2. ") + s.step2}));
    // Looked up with contains, since other texts such as the subtitle are paragraphs too. detail1
    // has to be a single paragraph with its line break still inside.
    const QStringList paragraphs = texts(elementsWithTag(elements, u("p")));
    EXPECT_TRUE(paragraphs.contains(s.detail1)) << paragraphs.join(u" ¶ ").toStdString();
    EXPECT_TRUE(paragraphs.contains(s.detail2)) << paragraphs.join(u" ¶ ").toStdString();
    const auto images = elementsWithTag(elements, u("img"));
    ASSERT_EQ(images.size(), 1u);
    // The words "Step 1 - " stay English in every sample, whatever the document's language.
    EXPECT_EQ(images[0].value("attrs").toObject().value("alt").toString(), u("Step 1 - ") + s.step1);
    const QStringList cells = texts(elementsWithTag(elements, u("td")));
    // The two names share one cell, sorted by UTF-16 value and not by step. In the Simplified
    // Chinese sample 文件 (U+6587) comes before 设置 (U+8BBE), although 设置 belongs to step 1.
    EXPECT_TRUE(cells.contains(s.app1 < s.app2 ? s.app1 + u(", ") + s.app2 : s.app2 + u(", ") + s.app1))
        << cells.join(u" | ").toStdString();
}

TEST_P(ExportReadback, HtmlReadsBackThroughAnHtmlParser) {
    const Sample& s = GetParam();
    const TutorialDocument document = documentOf(s);
    QTemporaryDir dir;
    const QString path = HTMLExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                             {false, true, SocialTheme::warmEditorial})
                             .outputURLs[0];
    const QJsonArray elements = test::parsedHtmlElements(path);
    EXPECT_EQ(texts(elementsWithTag(elements, u("title"))), QStringList({s.title}));
    EXPECT_EQ(texts(elementsWithTag(elements, u("h1"))), QStringList({s.title}));
    EXPECT_EQ(texts(withClass(elements, u("p"), u("doc-subtitle"))), QStringList({s.subtitle}));
    EXPECT_EQ(texts(elementsWithTag(elements, u("h2"))), QStringList({s.step1, s.step2}));
    // The detail's line break is in the text, and the page keeps it.
    EXPECT_EQ(texts(withClass(elements, u("p"), u("step-detail"))), QStringList({s.detail1, s.detail2}));
    // One pill per step in step order, unlike the sorted cell in the Markdown.
    EXPECT_EQ(texts(withClass(elements, u("span"), u("app-pill"))), QStringList({s.app1, s.app2}));
    // A browser shows those line breaks, and wraps a long application name.
    const QString style = texts(elementsWithTag(elements, u("style"))).join(QString());
    // Cuts the first rule for a selector out of the style sheet, from the selector up to but
    // without its closing brace. An unknown selector gives an empty string, on which the two
    // contains checks expected to be true fail.
    const auto rule = [&style](const QString& selector) {
        const qsizetype start = style.indexOf(selector + u(" {"));
        return start < 0 ? QString() : style.mid(start, style.indexOf(QChar(u'}'), start) - start);
    };
    EXPECT_TRUE(rule(u(".step-detail")).contains(u("white-space: pre-line"))) << style.toStdString();
    EXPECT_TRUE(rule(u(".app-pill")).contains(u("overflow-wrap: anywhere"))) << style.toStdString();
    // "flex: 0 0 auto" would forbid the pill to shrink below its content's width, and then a long
    // name would not wrap inside the row.
    EXPECT_FALSE(rule(u(".app-pill")).contains(u("flex: 0 0 auto"))) << style.toStdString();
}

// Covers a null name, one of two spaces and a real one: blank counts as missing, so the third
// step's pill is the single one on the page.
TEST(ExportReadbackHtml, AStepWithoutApplicationNameHasNoPill) {
    const TutorialDocument document =
        test::sampleDocument(u("Pills"), CopyLanguage::en,
                             {textOnlyStep(1, u("a"), {}, QString()), textOnlyStep(2, u("b"), {}, u("  ")),
                              textOnlyStep(3, u("c"), {}, u("Files"))});
    QTemporaryDir dir;
    const QString path = HTMLExporter()
                             .exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                             {false, false, SocialTheme::warmEditorial})
                             .outputURLs[0];
    EXPECT_EQ(texts(withClass(test::parsedHtmlElements(path), u("span"), u("app-pill"))),
              QStringList({u("Files")}));
}

// Names each run after its sample, as in
// Languages/ExportReadback.HtmlReadsBackThroughAnHtmlParser/Japanese, instead of by index.
INSTANTIATE_TEST_SUITE_P(Languages, ExportReadback, ::testing::ValuesIn(samples()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace veltrana

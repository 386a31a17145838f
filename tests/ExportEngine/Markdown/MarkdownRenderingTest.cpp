/*
 * Feeds exported Markdown to real renderers and inspects the HTML they produce, to prove that user
 * text reads as plain text and not as markup. One test uses the cmark program, the other cmark-gfm
 * with GitHub's extensions, so both programs must be installed. Each sample string is placed in
 * several fields at once, rendered, written to a temporary page and parsed into elements. The
 * tests then check both sides: elements the text could have created are absent, and the expected
 * ones hold the text unchanged. A last test leaves a sample file for viewing by eye.
 */
#include "ExportEngine/MarkdownExporter.h"
#include "ExportTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace veltrana {
namespace {

using test::elementsWithTag;
using test::imageStep;
using test::sampleDocument;

using test::u;

QString textOf(const QJsonObject& element) {
    return element.value(QStringLiteral("text")).toString();
}

// Texts another application could have set, each with what a reader must see.
struct Hostile {
    QString input;
    QString shown;
};

// Input and shown text are the same but for the control characters, which vanish: a, NUL, b,
// U+0001, c becomes "abc". The literal is split after \x01 because the hex escape would otherwise
// take in the "c" and mean 0x1C. For the entities the reader must see the typed "&amp;", not a
// bare ampersand.
std::vector<Hostile> hostileTexts() {
    const QChar rlo(0x202E);
    return {
        {u("<script>alert(1)</script>"), u("<script>alert(1)</script>")},
        {u("[click](javascript:x)"), u("[click](javascript:x)")},
        {u("a") + QChar(0) +
             u("b\x01"
               "c"),
         u("abc")},
        {rlo + u("fdp.exe"), rlo + u("fdp.exe")},
        {u("../../x"), u("../../x")},
        {u("Tom &amp; Jerry &#60;b&#62;"), u("Tom &amp; Jerry &#60;b&#62;")},
        {u("~~~"), u("~~~")},
        {u("==="), u("===")},
        {u("Title #"), u("Title #")},
        {u("<img src=x onerror=alert(1)>"), u("<img src=x onerror=alert(1)>")},
        {u("**bold** _em_ `code`"), u("**bold** _em_ `code`")},
    };
}

TEST(MarkdownRenderingTest, HostileTextsRenderLiterallyThroughCmark) {
    const std::vector<Hostile> hostile = hostileTexts();
    for (const Hostile& h : hostile) {
        // Names the current input in failure messages, since all samples run through the same
        // assertions.
        SCOPED_TRACE(h.input.toStdString());
        // The detail of step 1 repeats the input on its second and third lines, where block syntax
        // counts: an unescaped "===" under "before" would make a heading, and "~~~" would open a
        // code block.
        TutorialDocument document =
            sampleDocument(h.input, CopyLanguage::en,
                           {imageStep(1, h.input, u("before\n") + h.input + u("\n") + h.input, h.input),
                            imageStep(2, u("second"), h.input, u("Files"))});
        document.subtitle = h.input;
        document.metadata.osVersion = h.input;
        std::vector<RenderedStepAsset> assets;
        // The loaders return nothing, yet the flag is true, and that is enough for
        // exportMarkdownText to write an image reference. No picture has to be drawn for this
        // test.
        for (const TutorialStep& step : document.steps)
            assets.emplace_back(step, true, std::nullopt, [] { return std::optional<QImage>(); });
        const QString markdown =
            MarkdownExporter::exportMarkdownText(document, assets, {true, true, SocialTheme::warmEditorial});

        QTemporaryDir dir;
        // With --unsafe cmark passes raw HTML through. Without it, raw tags would be left out of
        // the output and an unescaped <script> would go unnoticed.
        const QByteArray html =
            test::runProgram(QStringLiteral("cmark"), {QStringLiteral("--unsafe")}, markdown.toUtf8());
        QFile out(dir.path() + "/page.html");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(html);
        // Closing flushes the page to disk before the parser opens it by name.
        out.close();
        const QJsonArray elements = test::parsedHtmlElements(out.fileName(), true);

        // Each tag stands for one leak: "a" for links, "pre" and "code" for fences and backticks,
        // "strong" for double stars. "table" is barred because plain cmark has no tables, so the
        // metadata must stay a paragraph.
        for (const char* forbidden : {"script", "a", "pre", "code", "strong", "table"})
            EXPECT_TRUE(elementsWithTag(elements, QString::fromLatin1(forbidden)).empty())
                << forbidden << "\n"
                << html.toStdString();
        ASSERT_EQ(elementsWithTag(elements, QStringLiteral("em")).size(), 1u);  // the footer alone
        EXPECT_EQ(textOf(elementsWithTag(elements, QStringLiteral("em"))[0]),
                  u("Generated offline with Veltrana for Linux"));
        const auto h1 = elementsWithTag(elements, QStringLiteral("h1"));
        const auto h2 = elementsWithTag(elements, QStringLiteral("h2"));
        const auto quotes = elementsWithTag(elements, QStringLiteral("blockquote"));
        const auto images = elementsWithTag(elements, QStringLiteral("img"));
        // An input line read as a heading underline or a heading mark would change these counts.
        ASSERT_EQ(h1.size(), 1u) << html.toStdString();
        EXPECT_EQ(textOf(h1[0]), h.shown);
        ASSERT_EQ(h2.size(), 2u) << html.toStdString();
        EXPECT_EQ(textOf(h2[0]), u("1. ") + h.shown);
        ASSERT_EQ(quotes.size(), 1u);
        // cmark puts line breaks around the paragraph inside a quote, hence the trimming.
        EXPECT_EQ(textOf(quotes[0]).trimmed(), h.shown);
        ASSERT_EQ(images.size(), 2u) << html.toStdString();
        EXPECT_EQ(images[0].value("attrs").toObject().value("src").toString(), u("assets/step-01.png"));
        EXPECT_EQ(images[1].value("attrs").toObject().value("src").toString(), u("assets/step-02.png"));
        // The step title is also the alternative text, so brackets in it must not end the image
        // syntax early.
        EXPECT_EQ(images[0].value("attrs").toObject().value("alt").toString(), u("Step 1 - ") + h.shown);
        // Only src and alt may be present; a title or an event attribute taken from the text would
        // raise the number.
        EXPECT_EQ(images[0].value("attrs").toObject().size(), 2);

        // Paragraphs: the first step's detail (three lines in one paragraph),
        // its image, the second's detail, its image, the table text and the footer.
        const auto paragraphs = elementsWithTag(elements, QStringLiteral("p"));
        QStringList texts;
        for (const QJsonObject& p : paragraphs) texts.append(textOf(p));
        EXPECT_TRUE(texts.contains(u("before\n") + h.shown + u("\n") + h.shown))
            << texts.join(" ¶ ").toStdString();
        EXPECT_TRUE(texts.contains(h.shown)) << texts.join(" ¶ ").toStdString();
        // The app name and system text stay inside the table paragraph.
        bool tableFound = false;
        for (const QString& t : texts)
            if (t.startsWith(u("| Field | Value |"))) {
                tableFound = true;
                // Names are sorted by code point, so the input's first character decides its
                // place: "<" (0x3C) comes before the "F" (0x46) of "Files", "~" (0x7E) after it.
                // Either order is accepted.
                EXPECT_TRUE(t.contains(u("| Apps | ") + h.shown + u(", Files |")) ||
                            t.contains(u("| Apps | Files, ") + h.shown + u(" |")))
                    << t.toStdString();
                // Here the input sits between fixed words within one cell, so a change on either
                // side of it would break the match.
                EXPECT_TRUE(t.contains(u("| System | Linux ") + h.shown + u(" (x86_64) |")))
                    << t.toStdString();
            }
        // Without this flag the loop would pass silently if no paragraph started with the table
        // header.
        EXPECT_TRUE(tableFound);
        EXPECT_FALSE(QString::fromUtf8(html).contains(QChar(0)));
    }
}

// The page GitHub would show: cmark-gfm with GitHub's extensions.
QJsonArray githubElements(const QString& markdown, const QString& folder) {
    // Each extension has to be switched on by its own -e; left out, its syntax would stay plain
    // text and the checks on it would prove nothing.
    const QByteArray html = test::runProgram(
        QStringLiteral("cmark-gfm"),
        {QStringLiteral("-e"), QStringLiteral("table"), QStringLiteral("-e"), QStringLiteral("strikethrough"),
         QStringLiteral("-e"), QStringLiteral("autolink"), QStringLiteral("-e"), QStringLiteral("tasklist"),
         QStringLiteral("-e"), QStringLiteral("tagfilter")},
        markdown.toUtf8());
    QFile out(folder + "/page.html");
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(html);
    out.close();
    return test::parsedHtmlElements(out.fileName(), true);
}

TEST(MarkdownRenderingTest, GitHubExtensionsReadNothingIntoUserText) {
    // Each text aims at one construct: strikethrough, automatic links, task list items, ordered
    // lists with both delimiters, and the column separator of a table.
    const QString texts[] = {u("~~struck~~ and ~single~"),
                             u("see https://example.com/x and www.example.org"),
                             u("- [ ] task"),
                             u("1. numbered"),
                             u("7) seventh"),
                             u("a | b")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // The detail's second line would start a list that takes in the third.
        TutorialDocument document =
            sampleDocument(text, CopyLanguage::en,
                           {imageStep(1, text, u("before\n") + text + u("\nafter"), QString()),
                            imageStep(2, u("second"), {}, u("Files"))});
        document.subtitle = text;
        std::vector<RenderedStepAsset> assets;
        for (const TutorialStep& step : document.steps)
            assets.emplace_back(step, true, std::nullopt, [] { return std::optional<QImage>(); });
        // The footer is switched off here, since its emphasis would otherwise be an "em" element,
        // which this test forbids altogether.
        const QString markdown =
            MarkdownExporter::exportMarkdownText(document, assets, {false, true, SocialTheme::warmEditorial});
        QTemporaryDir dir;
        const QJsonArray elements = githubElements(markdown, dir.path());

        // "input" is the checkbox a task list item would become, and "del" the result of
        // strikethrough.
        for (const char* forbidden : {"a", "del", "ol", "ul", "li", "input", "code", "em", "strong"})
            EXPECT_TRUE(elementsWithTag(elements, QString::fromLatin1(forbidden)).empty())
                << forbidden << "\n"
                << markdown.toStdString();
        const auto h1 = elementsWithTag(elements, QStringLiteral("h1"));
        ASSERT_EQ(h1.size(), 1u);
        EXPECT_EQ(textOf(h1[0]), text);
        EXPECT_EQ(textOf(elementsWithTag(elements, QStringLiteral("blockquote")).at(0)).trimmed(), text);
        // The exporter's own number precedes the text, so "1. numbered" must read "1. 1. numbered"
        // in the heading.
        EXPECT_EQ(textOf(elementsWithTag(elements, QStringLiteral("h2")).at(0)), u("1. ") + text);
        QStringList paragraphs;
        for (const QJsonObject& p : elementsWithTag(elements, QStringLiteral("p")))
            paragraphs.append(textOf(p));
        // All three lines have to remain one paragraph; a list starting at the second would split
        // it and swallow "after".
        EXPECT_TRUE(paragraphs.contains(u("before\n") + text + u("\nafter"))) << markdown.toStdString();
        const auto images = elementsWithTag(elements, QStringLiteral("img"));
        ASSERT_EQ(images.size(), 2u);
        EXPECT_EQ(images[0].value("attrs").toObject().value("alt").toString(), u("Step 1 - ") + text);
        // The metadata table is a table; its application cell lists the one
        // name there is, with nothing before it.
        const auto cells = elementsWithTag(elements, QStringLiteral("td"));
        QStringList cellTexts;
        for (const QJsonObject& cell : cells) cellTexts.append(textOf(cell));
        // Step 1 has an empty application name, which must be skipped. If it were joined in, the
        // cell would read ", Files" and not match exactly.
        EXPECT_TRUE(cellTexts.contains(u("Files"))) << cellTexts.join(" | ").toStdString();
    }
}

TEST(MarkdownRenderingTest, OutlineArtifact) {
    TutorialDocument document =
        sampleDocument(u("导出示例 <b>"), CopyLanguage::zhHans,
                       {imageStep(1, u("打开“文件”"), u("点击图标。\n# 注意"), u("文件")),
                        imageStep(2, u("保存"), {}, u("文本编辑器"))});
    std::vector<RenderedStepAsset> assets;
    for (const TutorialStep& step : document.steps)
        assets.emplace_back(step, true, std::nullopt, [] { return std::optional<QImage>(); });
    // markdown takes the function that turns a step number into a picture path; passing assetPath
    // gives the usual assets/step-NN.png names.
    const QString outline = MarkdownExporter::markdown(
        document, assets, {false, true, SocialTheme::warmEditorial}, &MarkdownExporter::assetPath);
    // Opening creates the file but no directory, so the artifact folder has to exist at this
    // point.
    QFile file(
        QDir(veltrana::test::artifactDirectory(QStringLiteral("ExportMarkdown"))).filePath("outline.md"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written before the check below, so the file can be looked at even when that check fails.
    file.write(outline.toUtf8());
    // In the file each bracket has a single backslash; the doubling belongs to the C++ literal.
    // The table follows the title directly because this document is given no subtitle.
    EXPECT_TRUE(outline.startsWith(u("# 导出示例 \\<b\\>\n\n| 字段 | 信息 |")));
}

}  // namespace
}  // namespace veltrana

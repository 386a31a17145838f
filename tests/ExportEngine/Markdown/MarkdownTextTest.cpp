/*
 * Checks the Markdown text itself, as strings and without disk access or a renderer. The first
 * tests call the two escaping functions directly: one flattens text to a single line for headings
 * and cells, the other keeps the lines of a detail and guards their beginnings. The others build
 * whole documents and compare the output exactly or by fragments, covering options, languages,
 * picture paths, the application list and headings that end in hashes. A deliberate change in
 * layout has to be carried into the expected strings here.
 */
#include "ExportEngine/MarkdownExporter.h"
#include "ExportTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::imageStep;
using test::sampleDocument;
using test::textOnlyStep;

using test::u;

// Only the flag matters for the text: steps that are not text only get an image reference,
// although the loader here never returns a picture. The result follows document.steps, so it must
// be built again after the steps change.
std::vector<RenderedStepAsset> outlineAssets(const TutorialDocument& document) {
    std::vector<RenderedStepAsset> assets;
    for (const TutorialStep& step : document.steps)
        assets.emplace_back(step, !step.isTextOnly(), std::nullopt, [] { return std::optional<QImage>(); });
    return assets;
}

// Neither footer nor metadata table, which leaves title, headings, details and images.
const ExportOptions kPlain{false, false, SocialTheme::warmEditorial};

TEST(MarkdownEscapingTest, InlineEscaping) {
    struct Case {
        QString text;
        QString expected;
    };
    // Whitespace runs and line breaks of every kind listed, CRLF and U+2028 included, shrink to
    // one space, and the ends are trimmed, wide spaces too. Other control characters disappear
    // without leaving a space, so "ab", "c" and "d" join to "abcd". An ampersand is escaped only
    // where it begins an entity: "&amp;" and "&#169;" are, "& more" and "&;" are not. Marks that
    // count only at a line start, such as "#" or "1.", are left alone.
    const Case cases[] = {
        {u("1. *Setup*"), u("1. \\*Setup\\*")},
        {u("\\`*_[]<>|"), u("\\\\\\`\\*\\_\\[\\]\\<\\>\\|")},
        {u("# not escaped inline"), u("# not escaped inline")},
        {u("  a  \n\n  b\t"), u("a b")},
        {u("a\x0b"
           "b\x0c"
           "c\rd\r\ne") +
             QChar(0x85) + u("f") + QChar(0x2028) + u("g") + QChar(0x2029) + u("h"),
         u("a b c d e f g h")},
        {QChar(0x3000) + u("全角") + QChar(0x00A0) + QChar(0x2003), u("全角")},
        {u("[link](javascript:x)"), u("\\[link\\](javascript:x)")},
        {u("Tom &amp; Jerry &#169; &#x1F600; & more &;"),
         u("Tom \\&amp; Jerry \\&#169; \\&#x1F600; & more &;")},
        {u("a") + QChar(0) +
             u("b\x01"
               "c\x7f") +
             QChar(0x9b) + u("d"),
         u("abcd")},
        {u(" \n "), QString()},
        {u("~~gone~~ ~x"), u("\\~\\~gone\\~\\~ \\~x")},
        {u("see https://a.b/c, WWW.x.org and a:b"), u("see https\\://a.b/c, WWW\\.x.org and a:b")},
    };
    // The raw text is printed on failure because the compared values show only the escaped forms.
    for (const Case& c : cases)
        EXPECT_EQ(MarkdownExporter::escapeMarkdownInline(c.text), c.expected) << c.text.toStdString();
}

TEST(MarkdownEscapingTest, LineStartEscapingKeepsLines) {
    // One backslash before the mark is enough; for a number it goes before the delimiter, as in
    // "1\.". The next check has the near misses: "1.5" lacks the space after the point,
    // "1234567890." has ten digits where CommonMark allows nine, and "x 1." is not at the start.
    EXPECT_EQ(MarkdownExporter::escapeMarkdownLineStart(u("# word\n- word\n> word\n1. word")),
              u("\\# word\n\\- word\n\\> word\n1\\. word"));
    // Ordered-list markers, and what only looks like one.
    EXPECT_EQ(MarkdownExporter::escapeMarkdownLineStart(u("12) x\n1.\n1.5 litres\n1234567890. x\nx 1. y")),
              u("12\\) x\n1\\.\n1.5 litres\n1234567890. x\nx 1. y"));
    // Blank lines survive, but spaces at both ends of a line go: "=== " loses its last one and "
    // ---" its first two. The tildes are each escaped by the inline rule, the other runs only at
    // their first character.
    EXPECT_EQ(MarkdownExporter::escapeMarkdownLineStart(u("+ a\n\n=== \n~~~\n  ---")),
              u("\\+ a\n\n\\===\n\\~\\~\\~\n\\---"));
    // CRLF and vertical tab become a line feed here, where the inline function would make them a
    // space.
    EXPECT_EQ(MarkdownExporter::escapeMarkdownLineStart(u("a\r\nb\x0b"
                                                          "c")),
              u("a\nb\nc"));
}

TEST(MarkdownTextTest, SmallDocumentGolden) {
    TutorialDocument document =
        sampleDocument(u("Guide"), CopyLanguage::en,
                       {imageStep(1, u("Open Files"), u("Click the icon.\nThen wait."), u("Files")),
                        textOnlyStep(2, u("Read"), u(" \n"), u("Terminal")),
                        imageStep(3, u("Save"), QString(), u("Files"))});
    // A quote of two lines would need a second ">", so the subtitle is expected to be joined into
    // one.
    document.subtitle = u("First line\n  second line");
    const QString text = MarkdownExporter::exportMarkdownText(document, outlineAssets(document),
                                                              {true, true, SocialTheme::warmEditorial});
    // Step 2 is reduced to its heading: its detail is blank and it has no picture. "Files" is used
    // twice but listed once, and the underscore in x86_64 is escaped in the cell. The text ends
    // without a line feed.
    EXPECT_EQ(text, u("# Guide\n"
                      "\n"
                      "> First line second line\n"
                      "\n"
                      "| Field | Value |\n"
                      "| :--- | :--- |\n"
                      "| Steps | 3 |\n"
                      "| Apps | Files, Terminal |\n"
                      "| System | Debian GNU/Linux 12 (bookworm) (x86\\_64) |\n"
                      "| Generated | 2025-03-04T09:30:00Z |\n"
                      "\n"
                      "## 1. Open Files\n"
                      "\n"
                      "Click the icon.\n"
                      "Then wait.\n"
                      "\n"
                      "![Step 1 - Open Files](assets/step-01.png)\n"
                      "\n"
                      "## 2. Read\n"
                      "\n"
                      "## 3. Save\n"
                      "\n"
                      "![Step 3 - Save](assets/step-03.png)\n"
                      "\n"
                      "---\n"
                      "*Generated offline with Veltrana for Linux*"));
}

TEST(MarkdownTextTest, OptionsLanguagesAndPaths) {
    TutorialDocument document =
        sampleDocument(u("Anleitung"), CopyLanguage::de, {imageStep(1, u("A"), {}, u("Dateien"))});
    const QString german = MarkdownExporter::exportMarkdownText(document, outlineAssets(document),
                                                                {true, true, SocialTheme::midnightTech});
    // Labels of the table follow the document's language, while the footer checked next and the
    // word "Step" in the image text stay English.
    EXPECT_TRUE(german.contains(u("| Feld | Wert |\n| :--- | :--- |\n| Schritte | 1 |\n| Apps | Dateien |")));
    EXPECT_TRUE(german.endsWith(u("\n\n---\n*Generated offline with Veltrana for Linux*")));

    const QString plain = MarkdownExporter::exportMarkdownText(document, outlineAssets(document), kPlain);
    // Compared as a whole, so a stray separator or blank line left behind by the disabled parts
    // would show.
    EXPECT_EQ(plain, u("# Anleitung\n\n## 1. A\n\n![Step 1 - A](assets/step-01.png)"));

    std::vector<TutorialStep> steps;
    // One hundred steps reach the third digit of the file name, and step 2 is text only to leave a
    // gap in the numbering.
    for (int i = 1; i <= 100; ++i)
        steps.push_back(i == 2 ? textOnlyStep(i, u("t"), {}, {}) : imageStep(i, u("s"), {}, {}));
    document.steps = steps;
    const QString hundred =
        MarkdownExporter::markdown(document, outlineAssets(document), kPlain, &MarkdownExporter::assetPath);
    // Numbers are padded to at least two digits and not cut: 3 gives step-03.png and 100 gives
    // step-100.png.
    EXPECT_TRUE(hundred.contains(u("![Step 3 - s](assets/step-03.png)")));
    EXPECT_FALSE(hundred.contains(u("step-02.png")));
    EXPECT_TRUE(hundred.contains(u("## 100. s\n\n![Step 100 - s](assets/step-100.png)")));

    // The callback receives the step number, not an index, so 7 becomes img/7.png without padding.
    const QString custom = MarkdownExporter::markdown(
        document, outlineAssets(document), kPlain, [](int n) { return QStringLiteral("img/%1.png").arg(n); });
    EXPECT_TRUE(custom.contains(u("![Step 7 - s](img/7.png)")));
}

TEST(MarkdownTextTest, ApplicationListDeduplicatedAndSortedByCodePoint) {
    const QString fullWidth = u("Ａpp");                   // U+FF21
    // UTF-16 stores the emoji as a surrogate pair starting with 0xD83D, which is less than 0xFF21.
    // Comparing QString units would therefore put it before the full-width name, the reverse of
    // code point order.
    const QString emoji = u("😀 Chat");                     // U+1F600: a surrogate pair below U+FF21 in UTF-16
    // The two spellings of the same word differ in their code units but must count as one
    // application.
    const QString composed = u("Caf\u00e9");               // é
    const QString decomposed = u("Cafe") + QChar(0x0301);  // e + combining acute
    TutorialDocument document =
        sampleDocument(u("T"), CopyLanguage::en,
                       {imageStep(1, u("a"), {}, u("Safari")), imageStep(2, u("b"), {}, u("Finder")),
                        imageStep(3, u("c"), {}, u("Safari")), imageStep(4, u("d"), {}, emoji),
                        imageStep(5, u("e"), {}, fullWidth), imageStep(6, u("f"), {}, composed),
                        imageStep(7, u("g"), {}, decomposed), imageStep(8, u("h"), {}, u("finder")),
                        imageStep(9, u("i"), {}, QString())});
    const QString text = MarkdownExporter::exportMarkdownText(document, outlineAssets(document),
                                                              {false, true, SocialTheme::warmEditorial});
    // By first character the order is C (0x43), F (0x46), S (0x53), f (0x66), U+FF21, U+1F600.
    // Case is significant, so "Finder" and "finder" both stay, while the second "Safari" and the
    // empty name are gone. The accented name appears once, in its composed form.
    EXPECT_TRUE(text.contains(u("| Apps | Caf\u00e9, Finder, Safari, finder, Ａpp, 😀 Chat |")))
        << text.toStdString();
}

TEST(MarkdownTextTest, HeadingsKeepTrailingHashes) {
    TutorialDocument document = sampleDocument(
        u("Title #"), CopyLanguage::en,
        {imageStep(1, u("#"), {}, {}), imageStep(2, u("C#"), {}, {}), imageStep(3, u("a ##"), {}, {})});
    const QString text = MarkdownExporter::exportMarkdownText(document, outlineAssets(document), kPlain);
    // Markdown drops a run of hashes at the end of a heading when a space precedes it, so "# Title
    // #" would show as "Title". One backslash before the run prevents this, even for "##". "C#"
    // has no space before its hash and needs none.
    EXPECT_TRUE(text.startsWith(u("# Title \\#\n")));
    EXPECT_TRUE(text.contains(u("## 1. \\#\n")));
    EXPECT_TRUE(text.contains(u("## 2. C#\n")));
    EXPECT_TRUE(text.contains(u("## 3. a \\##\n")));
}

}  // namespace
}  // namespace veltrana

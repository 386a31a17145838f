/*
 * Exports tutorials to a single HTML page through HTMLExporter, parses the written page back into
 * a JSON list of elements and compares what a reader would see with what went in. Text, class and
 * tag lookups run on that parsed list, so the checks do not depend on how the exporter lays out or
 * escapes its markup. One test pushes the same awkward string through the text fields of a
 * document. The other exports in four languages and decodes the embedded images again. Both hand
 * their elements to one shared check that the page needs nothing from outside itself.
 */
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/HTMLExporter.h"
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
using test::textOnlyStep;

using test::u;

// A missing or non-string "text" value gives an empty string instead of an error, so a wrong
// element shows up as a failed comparison.
QString textOf(const QJsonObject& element) {
    return element.value(QStringLiteral("text")).toString();
}
// Chained lookups on absent keys give empty objects and strings, so an element without attributes
// counts as having an empty class.
QString classOf(const QJsonObject& element) {
    return element.value(QStringLiteral("attrs")).toObject().value(QStringLiteral("class")).toString();
}

// The class attribute must equal cls as a whole. An element carrying a second class would not be
// found, so adding a class in the exporter's markup means changing the callers too.
std::vector<QJsonObject> withClass(const QJsonArray& elements, const QString& tag, const QString& cls) {
    std::vector<QJsonObject> found;
    for (const QJsonObject& e : elementsWithTag(elements, tag))
        if (classOf(e) == cls) found.push_back(e);
    return found;
}

// No script, no event attribute, no reference to any other file.
void expectSelfContained(const QJsonArray& elements) {
    // These are EXPECT checks, so one offending element does not hide the next ones in the same
    // page.
    EXPECT_TRUE(elementsWithTag(elements, QStringLiteral("script")).empty());
    for (const char* tag : {"link", "iframe", "object", "embed", "a", "base", "form"})
        EXPECT_TRUE(elementsWithTag(elements, QString::fromLatin1(tag)).empty()) << tag;
    for (const QJsonValue& value : elements) {
        const QJsonObject attrs = value.toObject().value(QStringLiteral("attrs")).toObject();
        for (auto it = attrs.begin(); it != attrs.end(); ++it) {
            // Any attribute whose name begins with "on", in either case, is treated as an event
            // handler, for example onerror or OnClick.
            EXPECT_FALSE(it.key().startsWith(QStringLiteral("on"), Qt::CaseInsensitive))
                << it.key().toStdString();
            // An embedded PNG is the one form of reference accepted. A relative path such as
            // assets/step-01.png fails here just as a web address does.
            if (it.key() == u("src") || it.key() == u("href")) {
                EXPECT_TRUE(it.value().toString().startsWith(u("data:image/png;base64,")))
                    << it.key().toStdString();
            }
        }
    }
}

TEST(HTMLParsedTest, HostileTextsStayLiteralInTheirOwnElements) {
    const QChar rlo(0x202E);
    // The string mixes markup, a link ending, control characters, a right-to-left override, an
    // entity and an unfinished attribute. It is built in pieces because NUL would end a C string
    // literal early.
    const QString hostile = u("<script>alert(1)</script> ](javascript:x) a") + QChar(0) + u("b\x01\x7f") +
                            QChar(0x9b) + u(" ") + rlo +
                            u("fdp.exe ../../x &amp; \"q\" 'a' <img src=x onerror=y>");
    // What must be shown differs from the input only by the four control characters U+0000,
    // U+0001, U+007F and U+009B: "a", NUL, "b" and the rest come out as "ab". The override
    // character and the literal "&amp;" stay.
    const QString shown = u("<script>alert(1)</script> ](javascript:x) ab ") + rlo +
                          u("fdp.exe ../../x &amp; \"q\" 'a' <img src=x onerror=y>");

    TutorialDocument document = sampleDocument(
        hostile, CopyLanguage::en,
        {imageStep(1, hostile, hostile, hostile, 40, 30), textOnlyStep(2, hostile, hostile, hostile),
         imageStep(3, u("plain"), QString(), u("Files"), 33, 21)});
    // The subtitle and system version are set afterwards, so these two fields carry the string as
    // well as the title, step titles, details and app names.
    document.subtitle = hostile;
    document.metadata.osVersion = hostile;
    const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
    QTemporaryDir dir;
    const QString path =
        HTMLExporter()
            .exportTutorial(document, assets, dir.path(), {true, true, SocialTheme::warmEditorial})
            .outputURLs[0];

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        // The line feed is the one byte below 0x20 allowed. Tabs and carriage returns in the
        // page's own markup would fail too.
        EXPECT_TRUE(b >= 0x20 || b == '\n') << "control byte " << int(b);
    }
    // Decoding turns a broken sequence into U+FFFD, which encodes to other bytes than the
    // original, so the round trip matches only for well-formed input.
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);  // valid UTF-8
    // U+009B is stored as the bytes C2 9B, both above 0x20, so the byte loop cannot see it and the
    // decoded text has to be searched.
    EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar(0x9b)));

    const QJsonArray elements = test::parsedHtmlElements(path);
    expectSelfContained(elements);
    ASSERT_EQ(elementsWithTag(elements, u("title")).size(), 1u);
    EXPECT_EQ(textOf(elementsWithTag(elements, u("title"))[0]), shown);
    ASSERT_EQ(elementsWithTag(elements, u("h1")).size(), 1u);
    EXPECT_EQ(textOf(elementsWithTag(elements, u("h1"))[0]), shown);
    // at(0) throws when the element is missing, which fails the test, whereas the indexed lookups
    // above need their size assertions first.
    EXPECT_EQ(textOf(withClass(elements, u("p"), u("doc-subtitle")).at(0)), shown);
    EXPECT_EQ(textOf(withClass(elements, u("div"), u("doc-meta")).at(0)),
              u("3 steps · Linux ") + shown + u(" · Generated 100% offline"));
    const auto h2 = elementsWithTag(elements, u("h2"));
    const auto details = withClass(elements, u("p"), u("step-detail"));
    const auto pills = withClass(elements, u("span"), u("app-pill"));
    ASSERT_EQ(h2.size(), 3u);
    // Two details for three steps: the third step has an empty detail and must produce no
    // paragraph for it.
    ASSERT_EQ(details.size(), 2u);
    ASSERT_EQ(pills.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(textOf(h2[i]), shown);
        EXPECT_EQ(textOf(details[i]), shown);
        EXPECT_EQ(textOf(pills[i]), shown);
    }
    EXPECT_EQ(textOf(pills[2]), u("Files"));
    // Two image steps give two images; the text-only step adds none.
    EXPECT_EQ(elementsWithTag(elements, u("img")).size(), 2u);  // the hostile texts made none
    EXPECT_EQ(elementsWithTag(elements, u("article")).size(), 3u);
}

TEST(HTMLParsedTest, LanguagesAndImagesDecodePixelForPixel) {
    const QString artifacts = veltrana::test::artifactDirectory(QStringLiteral("ExportHTML"));
    // The folder is emptied once before the loop, so the pages of the four languages end up side
    // by side and outlast the test.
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
        {CopyLanguage::zhHans, "导出教程示例", "打开“文件”应用", "在程序坞中点击文件图标，等待窗口出现。",
         "文件"},
        {CopyLanguage::ja, "書き出しの例", "ファイルを開く", "Dock のアイコンをクリックします。", "ファイル"},
        {CopyLanguage::ko, "내보내기 예제", "파일 열기", "독에서 파일 아이콘을 클릭하세요.", "파일"},
        {CopyLanguage::en, "Export sample", "Open Files", "Click the Files icon in the dock and wait.",
         "Files"},
    };
    for (const Sample& s : samples) {
        TutorialDocument document = sampleDocument(u(s.title), s.language,
                                                   {imageStep(1, u(s.step), u(s.detail), u(s.app), 640, 400),
                                                    textOnlyStep(2, u(s.step), u(s.detail), u(s.app)),
                                                    imageStep(3, u(s.step), QString(), u(s.app), 480, 360)});
        const std::vector<RenderedStepAsset> assets = test::assetsWithPatterns(document);
        const QString path =
            HTMLExporter()
                .exportTutorial(document, assets, artifacts, {true, true, SocialTheme::warmEditorial})
                .outputURLs[0];
        const QJsonArray elements = test::parsedHtmlElements(path);
        expectSelfContained(elements);
        const auto html = elementsWithTag(elements, u("html"));
        ASSERT_EQ(html.size(), 1u);
        // The page's lang attribute must agree with htmlLanguageTag, the exporter's own mapping,
        // not with a tag spelled out here.
        EXPECT_EQ(html[0].value("attrs").toObject().value("lang").toString(), htmlLanguageTag(s.language));
        const auto images = elementsWithTag(elements, u("img"));
        ASSERT_EQ(images.size(), 2u);
        // Positions in assets of the steps that have a picture. Step 2 is text only, so the second
        // image on the page, k = 1, belongs to asset 2.
        const std::size_t withImage[] = {0, 2};
        for (std::size_t k = 0; k < 2; ++k) {
            const QString src = images[k].value("attrs").toObject().value("src").toString();
            ASSERT_TRUE(src.startsWith(u("data:image/png;base64,")));
            // The prefix "data:image/png;base64," is 22 characters long, so mid(22) is the
            // payload. With the abort option a bad character yields an empty array, which the next
            // assertion catches, instead of a partly decoded image.
            const QByteArray png =
                QByteArray::fromBase64(src.mid(22).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            ASSERT_FALSE(png.isEmpty());
            EXPECT_TRUE(test::samePixels(QImage::fromData(png, "PNG"), *assets[withImage[k]].loadImage()));
            // The alternative text uses the step number, position plus one: positions 0 and 2 give
            // "Step 1" and "Step 3". The word stays English in all four languages.
            EXPECT_EQ(images[k].value("attrs").toObject().value("alt").toString(),
                      u("Step ") + QString::number(withImage[k] + 1));
        }
    }
}

}  // namespace
}  // namespace veltrana

/*
 * Builds a single HTML page as UTF-8 bytes and streams it to a temporary file in the order head,
 * one article per step, tail. The articles are built on pool workers through OrderedLookahead, but
 * the calling thread takes them in step order and does all the writing. Titles, details,
 * application names and the system version pass through escapeHTML once before they are joined to
 * the markup. A step whose image cannot be loaded stays in the page without a figure and its
 * number is reported in the result, while a PNG encoding failure ends the export before the page
 * is published.
 */
#include "ExportEngine/HTMLExporter.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportImageEncoder.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"

namespace veltrana {

namespace {

// Pasted into the head as is, so every line brings its own indentation and newline. The class
// names must match those written by buildArticle and exportTutorial. The pre-line rule on
// .step-detail is what shows the line breaks of a detail text, because escapeHTML does not turn
// them into tags.
constexpr const char* kStyleSheet =
    "    :root {\n"
    "      --bg: #f6f7f9;\n"
    "      --card: #ffffff;\n"
    "      --text: #14171f;\n"
    "      --muted: #5a6375;\n"
    "      --border: #e5e8ef;\n"
    "      --accent: #f03d33;\n"
    "    }\n"
    "    * { box-sizing: border-box; }\n"
    "    body {\n"
    "      margin: 0;\n"
    "      padding: 40px 20px 64px;\n"
    "      font-family: -apple-system, BlinkMacSystemFont, \"SF Pro Text\", \"PingFang SC\", \"Hiragino Sans "
    "GB\", sans-serif;\n"
    "      background: var(--bg);\n"
    "      color: var(--text);\n"
    "      line-height: 1.6;\n"
    "    }\n"
    "    .container { max-width: 920px; margin: 0 auto; }\n"
    "    .doc-header { margin-bottom: 32px; padding-bottom: 20px; border-bottom: 1px solid var(--border); }\n"
    "    .doc-header h1 { margin: 0 0 8px; font-size: 30px; letter-spacing: -0.02em; }\n"
    "    .doc-subtitle { margin: 0 0 10px; color: var(--muted); font-size: 16px; }\n"
    "    .doc-meta { font-size: 13px; color: var(--muted); }\n"
    "    .step-card {\n"
    "      background: var(--card);\n"
    "      border: 1px solid var(--border);\n"
    "      border-radius: 16px;\n"
    "      padding: 22px 24px;\n"
    "      margin-bottom: 22px;\n"
    "      box-shadow: 0 4px 20px rgba(17, 24, 39, 0.04);\n"
    "      break-inside: avoid;\n"
    "    }\n"
    "    .step-header { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 14px; }\n"
    "    .step-figure { margin: 16px 0 0; border-radius: 12px; overflow: hidden; border: 1px solid "
    "var(--border); background: #0d1017; }\n"
    "    .step-figure img { display: block; width: 100%; height: auto; }\n"
    "    .step-badge {\n"
    "      flex: 0 0 auto; width: 30px; height: 30px; border-radius: 50%;\n"
    "      background: var(--accent); color: #fff; font-weight: 700; font-size: 15px;\n"
    "      display: inline-flex; align-items: center; justify-content: center; margin-top: 2px;\n"
    "    }\n"
    "    .step-headings { flex: 1 1 12em; min-width: 0; overflow-wrap: anywhere; }\n"
    "    .step-headings h2 { margin: 0; font-size: 18px; line-height: 1.4; }\n"
    "    .step-detail { margin: 4px 0 0; color: var(--muted); font-size: 14px; white-space: pre-line; }\n"
    "    .app-pill {\n"
    "      flex: 0 1 auto; min-width: 0; max-width: 100%; overflow-wrap: anywhere; font-size: 12px;\n"
    "      font-weight: 500; color: var(--muted); background: #f1f3f7; padding: 4px 10px; border-radius: "
    "999px;\n"
    "    }\n"
    "    .doc-footer { margin-top: 40px; text-align: center; font-size: 13px; color: var(--muted); }\n"
    "    @media print { body { background: #fff; padding: 0; } .step-card { box-shadow: none; } }\n";

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// What a worker hands back for one step. The text is a complete article even when `missing` is
// set; the flag only feeds the list of steps without an image.
struct Article {
    QByteArray text;       // UTF-8
    bool missing = false;  // should have had an image but none came
};

// One step card; `n` counts from 1.
Article buildArticle(const RenderedStepAsset& asset, int n) {
    const TutorialStep& step = asset.step;
    const QString number = QString::number(n);
    // Escaped before the test below, so a detail made up only of dropped control characters counts
    // as empty and gets no paragraph.
    const QString detail = HTMLExporter::escapeHTML(step.detail);

    QByteArray text;
    text +=
        "<article class=\"step-card\">\n  <header class=\"step-header\">\n    <span class=\"step-badge\">";
    text += utf8(number);
    text += "</span>\n    <div class=\"step-headings\">\n      <h2>";
    text += utf8(HTMLExporter::escapeHTML(step.title));
    text += "</h2>\n      ";
    if (!detail.isEmpty()) {
        text += "<p class=\"step-detail\">";
        text += utf8(detail);
        text += "</p>";
    }
    text += "\n    </div>\n    ";
    // A step without an application name shows no pill at all.
    const QString appName = HTMLExporter::escapeHTML(step.clickContext.appName);
    // Trimming serves the test alone: a name of nothing but spaces gives no pill, while a real
    // name is written with its spaces as they are.
    if (!appName.trimmed().isEmpty()) {
        text += "<span class=\"app-pill\">";
        text += utf8(appName);
        text += "</span>";
    }
    text += "\n  </header>\n  ";

    Article article;
    // Three outcomes: a step that has no image gets no figure and is not reported, an image that
    // fails to load sets `missing`, and one that loads but cannot be encoded throws.
    if (asset.hasImage) {
        const std::optional<QImage> image = asset.loadImage();
        if (image) {
            const std::optional<QByteArray> png = ExportImageEncoder::pngData(*image);
            if (!png) {
                // Thrown on whichever thread builds the article; OrderedLookahead keeps the
                // exception and take() rethrows it in exportTutorial for this step.
                throw ExportError::failedToWriteOutput(
                    ExportEngineLocalization::text("第 %1 步 PNG 编码失败", {number}));
            }
            const QByteArray base64 = png->toBase64();
            // Base64 turns 3 bytes into 4 characters, so a 3,000,000 byte PNG adds 4,000,000.
            // Reserving once avoids repeated copies of a large buffer, and the extra 200 bytes
            // cover the figure markup and the closing tag.
            text.reserve(text.size() + base64.size() + 200);
            text += "<figure class=\"step-figure\">\n  <img src=\"data:image/png;base64,";
            text += base64;
            text += "\" alt=\"Step ";
            text += utf8(number);
            text += "\" loading=\"lazy\" />\n</figure>";
        } else {
            article.missing = true;
        }
    }
    text += "\n</article>";
    article.text = std::move(text);
    return article;
}

}  // namespace

const char* HTMLExporter::styleSheet() {
    return kStyleSheet;
}

QString HTMLExporter::escapeHTML(const QString& text) {
    // One pass over the cleaned text, so the "&" of an inserted entity is not escaped again: "<"
    // gives "&lt;". A second call on the result would give "&amp;lt;", so callers must escape a
    // text once only.
    const QString clean = sanitizedExportText(text);
    QString result;
    result.reserve(clean.size() + clean.size() / 8);
    for (QChar c : clean) {
        switch (c.unicode()) {
            case u'&':
                result += QStringLiteral("&amp;");
                break;
            case u'<':
                result += QStringLiteral("&lt;");
                break;
            case u'>':
                result += QStringLiteral("&gt;");
                break;
            // Makes the result fit for double-quoted attributes as well as element text.
            // Apostrophes stay, so it must not be placed in a single-quoted attribute.
            case u'"':
                result += QStringLiteral("&quot;");
                break;
            default:
                result += c;
        }
    }
    return result;
}

ExportResult HTMLExporter::exportTutorial(const TutorialDocument& document,
                                          const std::vector<RenderedStepAsset>& assets,
                                          const QString& destinationFolder,
                                          const ExportOptions& options) const {
    // Checked before the destination folder is prepared, so an empty document fails without
    // touching the disk.
    if (assets.empty()) throw ExportError::emptyDocument();
    prepareDestinationFolder(destinationFolder);
    // The file name comes from the raw title and the page text from the escaped one; a title "A &
    // B" must not bring "&amp;" into the file name.
    const QString base = safeBaseName(document.title);
    const QString title = escapeHTML(document.title);
    const QString subtitle = escapeHTML(document.subtitle);

    QByteArray head;
    head += "<!doctype html>\n<html lang=\"";
    head += utf8(htmlLanguageTag(document.language));
    head +=
        "\">\n<head>\n  <meta charset=\"utf-8\" />\n  <meta name=\"viewport\" content=\"width=device-width, "
        "initial-scale=1\" />\n  <title>";
    head += utf8(title);
    head += "</title>\n  <style>\n";
    head += kStyleSheet;
    head +=
        "  </style>\n</head>\n<body>\n  <main class=\"container\">\n    <header class=\"doc-header\">\n      "
        "<h1>";
    head += utf8(title);
    head += "</h1>\n      ";
    if (!subtitle.isEmpty()) {
        head += "<p class=\"doc-subtitle\">";
        head += utf8(subtitle);
        head += "</p>";
    }
    head += "\n      ";
    if (options.includeMetadataHeader) {
        head += "<div class=\"doc-meta\">";
        // The version is escaped before it goes in, because the finished meta line is added to the
        // page without further escaping.
        head += utf8(htmlMetaLine(static_cast<qint64>(assets.size()), escapeHTML(document.metadata.osVersion),
                                  document.language));
        head += "</div>";
    }
    head += "\n    </header>\n";

    // Starts with a newline because an article does not end with one.
    QByteArray tail = "\n    ";
    if (options.includeWatermark)
        tail += "<footer class=\"doc-footer\">Made offline with <strong>Veltrana</strong> for Linux</footer>";
    tail += "\n  </main>\n</body>\n</html>";

    ExportResult result;
    result.format = format_;
    ExportTemporaryFile file(destinationFolder, base, QStringLiteral("html"));
    file.write(QByteArrayView(head));
    {
        // Articles (image loading, PNG encoding, base64) are built on workers a
        // few steps ahead and written here in step order.
        OrderedLookahead<Article> articles(assets.size(), [&assets](std::size_t i) {
            return buildArticle(assets[i], static_cast<int>(i) + 1);
        });
        for (std::size_t i = 0; i < assets.size(); ++i) {
            // Indexes must be taken once each from 0 upward. An error from building step i
            // surfaces here, after the articles before it have been written.
            Article article = articles.take(i);
            if (article.missing) result.stepsWithoutImage.push_back(static_cast<int>(i) + 1);
            file.write(QByteArrayView(article.text));
            // A newline goes between articles but not after the last: three steps give two.
            if (i + 1 < assets.size()) file.write(QByteArrayView("\n"));
        }
    }
    file.write(QByteArrayView(tail));
    // The result records the path that publishing returns, since the name finally used need not be
    // the plain base name.
    result.outputURLs.append(file.publishUnique(base, QStringLiteral("html")));
    return result;
}

}  // namespace veltrana

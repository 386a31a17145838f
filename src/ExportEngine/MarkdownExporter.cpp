/*
 * Turns a tutorial into a Markdown file and numbered step PNGs, assembled in a staging folder that
 * is published last. exportTutorial takes the encoded images in step order, writes them, and
 * records in copies of the assets which files really exist; markdown() then builds the text from
 * those copies, so it links only written images. Document text goes through escapeMarkdownInline
 * where one line is needed and through escapeMarkdownLineStart where lines are kept. Both rest on
 * the splitting, trimming and escaping helpers at the top.
 */
#include "ExportEngine/MarkdownExporter.h"

#include "ExportEngine/ExportEngineLocalization.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportImageEncoder.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "ExportEngine/ExportTextSanitizer.h"
#include "ExportEngine/ExportTexts.h"
#include "ExportEngine/OrderedLookahead.h"
#include "Models/FileSystemError.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <string>

namespace veltrana {

namespace {

bool isLineBreak(char16_t c) {
    return c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Splits at LF, VT, FF, CR, CR LF, NEL, U+2028 and U+2029.
QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isLineBreak(c)) {
            lines.append(current);
            current.clear();
            // CR LF counts as one break. Without the skip, "a\r\nb" would gain an empty line in
            // the middle, which escapeMarkdownLineStart would keep and Markdown would show as a
            // paragraph break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            current += text[i];
        }
    }
    lines.append(current);
    return lines;
}

// White space of every kind at both ends (QChar::isSpace covers the Unicode
// space separators and tab).
QString trimmedUnicode(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].isSpace()) ++start;
    while (end > start && text[end - 1].isSpace()) --end;
    return text.mid(start, end - start);
}

// Characters that can act anywhere in a line; "|" is here because texts also land in table cells.
// Those that matter only at the start of a line, such as "#" and "-", are left to escapeLineStart.
bool isEscapedCharacter(QChar c) {
    switch (c.unicode()) {
        case u'\\':
        case u'`':
        case u'*':
        case u'_':
        case u'[':
        case u']':
        case u'<':
        case u'>':
        case u'|':
        case u'~':
            return true;
        default:
            return false;
    }
}

// An "&" at `i` that begins "&name;", "&#123;" or "&#x1F;".
bool startsReference(const QString& text, qsizetype i) {
    // The \G anchor together with the match option pins the match to `i`, so a reference further
    // on does not count. "&amp;" matches and would otherwise be shown as "&"; the "&" in "R&D"
    // does not.
    static const QRegularExpression reference(
        QStringLiteral("\\G&(?:[A-Za-z][A-Za-z0-9]{0,31}|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});"));
    return reference
        .match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

// The ":" of "://" and the "." of "www.": GitHub would link the address.
bool startsBareLink(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c == u':') return QStringView(text).mid(i + 1, 2) == u"//";
    if (c == u'.' && i >= 3) return QStringView(text).mid(i - 3, 3).compare(u"www", Qt::CaseInsensitive) == 0;
    return false;
}

QString escapeCharacters(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The tests look at the source text and not at `result`, so backslashes already added
        // cannot disturb them, and a character gets at most one: "a_b|c" becomes "a\_b\|c".
        if (isEscapedCharacter(c) || (c == u'&' && startsReference(text, i)) || startsBareLink(text, i))
            result += u'\\';
        result += c;
    }
    return result;
}

// A heading whose text ends in a run of "#" after a space (or is only "#")
// would lose that run as a closing sequence: escape its first "#".
QString protectHeadingEnd(const QString& escaped) {
    qsizetype runStart = escaped.size();
    while (runStart > 0 && escaped[runStart - 1] == u'#') --runStart;
    if (runStart == escaped.size()) return escaped;
    // At 0 the whole text is "#" characters and the space comes from the heading prefix. "Notes
    // ##" becomes "Notes \##", while "C#" stays, since its "#" follows a letter.
    if (runStart == 0 || escaped[runStart - 1] == u' ')
        return escaped.left(runStart) + u'\\' + escaped.mid(runStart);
    return escaped;
}

// The end is protected after the inline escape, because the trimming there decides what the
// heading ends with: "C # " is first cut to "C #" and then becomes "C \#".
QString heading(const QString& prefix, const QString& text) {
    return prefix + protectHeadingEnd(MarkdownExporter::escapeMarkdownInline(text));
}

// Applied to text that escapeMarkdownInline has already treated, so a leading ">" or "~" stands
// behind a backslash by then and does not get a second one. "=" and "-" matter because a line of
// them below a paragraph turns it into a heading.
bool needsLineStartEscape(QChar c) {
    return c == u'#' || c == u'>' || c == u'-' || c == u'+' || c == u'=' || c == u'~';
}

// The length of an ordered-list marker's digits at the start of `line` (one
// to nine digits followed by "." or ")" and then a space or the end), else 0.
qsizetype orderedListDigits(const QString& line) {
    qsizetype digits = 0;
    while (digits < line.size() && digits < 10 && line[digits] >= u'0' && line[digits] <= u'9') ++digits;
    if (digits == 0 || digits > 9 || digits >= line.size()) return 0;
    if (line[digits] != u'.' && line[digits] != u')') return 0;
    if (digits + 1 < line.size() && line[digits + 1] != u' ' && line[digits + 1] != u'\t') return 0;
    return digits;
}

QString escapeLineStart(QString line) {
    if (!line.isEmpty() && needsLineStartEscape(line[0])) {
        line.prepend(u'\\');
    } else if (const qsizetype digits = orderedListDigits(line)) {
        // The backslash goes before the punctuation, as in "12\. Save"; before a digit it would be
        // shown as a character.
        line.insert(digits, u'\\');
    }
    return line;
}

// Tests the cleaned text, so a subtitle or detail of only control characters and white space is
// left out instead of leaving an empty block.
bool isBlank(const QString& text) {
    return trimmedUnicode(sanitizedExportText(text)).isEmpty();
}

// Compares by Unicode code point (not by UTF-16 unit).
bool codePointLess(const QString& a, const QString& b) {
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

QString applicationList(const std::vector<RenderedStepAsset>& assets) {
    QStringList names;
    for (const RenderedStepAsset& asset : assets) {
        // Normalizing to form C makes a composed and a decomposed "é" the same name, so the
        // duplicate test below sees one application. The names leave here already escaped for the
        // table row.
        const QString name = MarkdownExporter::escapeMarkdownInline(asset.step.clickContext.appName)
                                 .normalized(QString::NormalizationForm_C);
        // A step without an application name adds nothing to the list.
        if (!name.isEmpty() && !names.contains(name)) names.append(name);
    }
    std::sort(names.begin(), names.end(), codePointLess);
    return names.join(QStringLiteral(", "));
}

QString isoTime(const QDateTime& time) {
    if (!time.isValid()) return QString();
    // The quoted 'Z' is plain text and converts nothing, so the time must be moved to UTC first:
    // 14:30 at UTC+2 is written as 12:30:00Z.
    return time.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString stepFileName(int n) {
    // Two is a minimum width: 7 gives "step-07.png" and 100 gives "step-100.png". Both the files
    // and the links take their names from here, which keeps them in step.
    return QStringLiteral("step-%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString MarkdownExporter::escapeMarkdownInline(const QString& text) {
    QStringList pieces;
    for (const QString& line : splitLines(sanitizedExportText(text))) {
        const QString trimmed = trimmedUnicode(line);
        if (!trimmed.isEmpty()) pieces.append(trimmed);
    }
    // Escaping comes after the join, so it sees the final single line: "a\r\n  b " is first
    // reduced to "a b".
    return escapeCharacters(pieces.join(u' '));
}

QString MarkdownExporter::escapeMarkdownLineStart(const QString& text) {
    QStringList lines;
    for (const QString& line : splitLines(sanitizedExportText(text)))
        lines.append(escapeLineStart(escapeMarkdownInline(line)));
    return lines.join(u'\n');
}

QString MarkdownExporter::assetPath(int n) {
    return QStringLiteral("assets/") + stepFileName(n);
}

QString MarkdownExporter::markdown(const TutorialDocument& document,
                                   const std::vector<RenderedStepAsset>& assets, const ExportOptions& options,
                                   const std::function<QString(int)>& imagePath) {
    const CopyLanguage language = document.language;
    // Blocks are collected as lines and joined at the end; each empty QString becomes the blank
    // line that keeps a block apart from the one before it.
    QStringList lines;
    lines.append(heading(QStringLiteral("# "), document.title));

    if (!isBlank(document.subtitle)) {
        lines.append(QString());
        // The subtitle is reduced to one line, so one "> " quotes all of it. The line-start escape
        // keeps a subtitle such as "- draft" from opening a list inside the quote.
        lines.append(QStringLiteral("> ") + escapeLineStart(escapeMarkdownInline(document.subtitle)));
    }

    if (options.includeMetadataHeader) {
        lines.append(QString());
        lines.append(markdownTableHeader(language));
        lines.append(QStringLiteral("| :--- | :--- |"));
        lines.append(markdownStepCountRow(static_cast<qint64>(assets.size()), language));
        lines.append(markdownAppsRow(applicationList(assets), language));
        lines.append(markdownSystemRow(escapeMarkdownInline(document.metadata.osVersion),
                                       escapeMarkdownInline(document.metadata.deviceArchitecture), language));
        lines.append(markdownGeneratedRow(isoTime(document.updatedAt), language));
    }

    for (std::size_t i = 0; i < assets.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const TutorialStep& step = assets[i].step;
        lines.append(QString());
        // Only the number goes through arg(); the title is appended afterwards, so a "%1" inside
        // it stays as written.
        lines.append(heading(QStringLiteral("## %1. ").arg(n), step.title));
        if (!isBlank(step.detail)) {
            lines.append(QString());
            lines.append(escapeMarkdownLineStart(step.detail));
        }
        if (assets[i].hasImage) {
            lines.append(QString());
            // The title is escaped so that a "]" cannot end the alternative text early. The value
            // of imagePath goes in unchanged, so the function must return a target that can stand
            // between parentheses.
            lines.append(QStringLiteral("![Step %1 - ").arg(n) + escapeMarkdownInline(step.title) +
                         QStringLiteral("](") + imagePath(n) + u')');
        }
    }

    if (options.includeWatermark) {
        // This blank line is required: "---" directly below a line of text would make that text a
        // heading instead of drawing a rule.
        lines.append(QString());
        lines.append(QStringLiteral("---"));
        lines.append(QStringLiteral("*Generated offline with Veltrana for Linux*"));
    }
    return lines.join(u'\n');
}

QString MarkdownExporter::exportMarkdownText(const TutorialDocument& document,
                                             const std::vector<RenderedStepAsset>& assets,
                                             const ExportOptions& options) {
    return markdown(document, assets, options, &MarkdownExporter::assetPath);
}

ExportResult MarkdownExporter::exportTutorial(const TutorialDocument& document,
                                              const std::vector<RenderedStepAsset>& assets,
                                              const QString& destinationFolder,
                                              const ExportOptions& options) const {
    // Comes before any folder is prepared, so an empty document leaves nothing on disk.
    if (assets.empty()) throw ExportError::emptyDocument();

    const QString base = safeBaseName(document.title);
    prepareDestinationFolder(destinationFolder);
    // The folder is assembled under a hidden temporary name and appears under
    // its own name only complete: a failed or killed export leaves no folder
    // without its text behind.
    ExportStagingFolder staging(destinationFolder, base, QStringLiteral("Markdown"));
    const QString assetsFolder = QDir(staging.path()).filePath(QStringLiteral("assets"));
    ensureFolder(assetsFolder);

    // Each step's image is loaded and encoded on a worker, a few steps ahead;
    // the files are written here in step order.
    struct Encoded {
        bool missing = false;  // should have had an image but none came
        std::optional<QByteArray> png;
    };
    OrderedLookahead<Encoded> encoded(assets.size(), [&assets](std::size_t i) {
        Encoded result;
        if (!assets[i].hasImage) return result;
        const std::optional<QImage> image = assets[i].loadImage();
        if (!image) {
            result.missing = true;
            return result;
        }
        result.png = ExportImageEncoder::pngData(*image);
        if (!result.png) {
            throw ExportError::failedToWriteOutput(
                ExportEngineLocalization::text("PNG 编码失败：%1", {stepFileName(static_cast<int>(i) + 1)}));
        }
        return result;
    });

    ExportResult result;
    result.format = format_;
    QStringList imageFiles;
    std::vector<RenderedStepAsset> copies;
    copies.reserve(assets.size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        Encoded item = encoded.take(i);
        bool written = false;
        if (item.png) {
            ExportTemporaryFile file(assetsFolder, stepFileName(n), QStringLiteral("png"));
            file.write(QByteArrayView(*item.png));
            // Needs the exact name, because the text links to it; a name altered to be unique
            // would break the link.
            file.publishExactly(stepFileName(n));
            // Kept relative, since the folder still has its temporary name and the full paths are
            // known only after it is published.
            imageFiles.append(QStringLiteral("assets/") + stepFileName(n));
            written = true;
        } else if (item.missing) {
            result.stepsWithoutImage.push_back(n);
        }
        const TutorialStep& step = assets[i].step;
        std::optional<QSizeF> size;
        if (written && step.imagePixelWidth > 0 && step.imagePixelHeight > 0)
            size =
                QSizeF(static_cast<qreal>(step.imagePixelWidth), static_cast<qreal>(step.imagePixelHeight));
        // Every step is copied, so numbers and the step count stay the same, but `written` stands
        // in for the original image flag: a step whose image failed to load gets no dead link. The
        // loader can return nothing because markdown() does not load images.
        copies.emplace_back(step, written, size, [] { return std::optional<QImage>(); });
    }

    {
        ExportTemporaryFile text(staging.path(), base, QStringLiteral("md"));
        // Written after the loop, since only then do the copies tell which image files exist.
        text.write(exportMarkdownText(document, copies, options));
        text.publishExactly(base + QStringLiteral(".md"));
    }
    // Output paths start from the folder returned here, not from the staging path. With base
    // "Setup" and no clash, the first is "Setup-Markdown/Setup.md", followed by images such as
    // "assets/step-01.png" in the same folder.
    const QDir folder(staging.publishUnique(base + QStringLiteral("-Markdown")));
    result.outputURLs.append(folder.filePath(base + QStringLiteral(".md")));
    for (const QString& image : imageFiles) result.outputURLs.append(folder.filePath(image));
    return result;
}

}  // namespace veltrana

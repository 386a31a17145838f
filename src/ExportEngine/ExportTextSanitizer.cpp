/*
 * Filters control characters out of text in one pass over its UTF-16 units, with one variant that
 * keeps line structure and one that flattens it to a single line.
 */
#include "ExportEngine/ExportTextSanitizer.h"

namespace veltrana {

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

QString sanitizedExportText(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isControl(c) || c == u'\t' || c == u'\n' || c == u'\r')
            result += ch;
        else if (c == 0x0B || c == 0x0C || c == 0x85)
            result += u'\n';
    }
    return result;
}

QString sanitizedExportLine(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Skips the CR and lets the LF write the space, so "a\r\nb" gives "a b", while "a\n\nb"
        // gets two spaces.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF is one break
        // Breaks are tested before isControl, which would drop most of them; U+2028 and U+2029 are
        // no controls and would otherwise be kept.
        if (c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' || c == 0x85 || c == 0x2028 ||
            c == 0x2029) {
            result += u' ';
        } else if (!isControl(c)) {
            result += text[i];
        }
    }
    return result;
}

}  // namespace veltrana

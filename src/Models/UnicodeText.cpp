#include "Models/UnicodeText.h"

#include <QTextBoundaryFinder>

namespace veltrana {

namespace {

bool isIsolateMark(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;  // a lone surrogate is written as U+FFFD
        }
    }
    return bytes;
}

}  // namespace

qsizetype graphemeCount(const QString& text) {
    if (text.isEmpty()) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

QString graphemePrefix(const QString& text, qsizetype maxCharacters, qsizetype maxUtf8Bytes) {
    if (text.isEmpty() || maxCharacters <= 0) return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype characters = 0;
    qsizetype bytes = 0;
    for (qsizetype boundary = finder.toNextBoundary(); boundary > 0; boundary = finder.toNextBoundary()) {
        bytes += utf8Length(QStringView(text).mid(kept, boundary - kept));
        if (bytes > maxUtf8Bytes) break;
        kept = boundary;
        if (++characters == maxCharacters) break;
    }
    return text.left(kept);
}

QString utf8Prefix(const QString& text, qsizetype maxUtf8Bytes) {
    return graphemePrefix(text, std::numeric_limits<qsizetype>::max(), maxUtf8Bytes);
}

bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString plainDisplayText(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) continue;
        plain.append(c);
    }
    return plain;
}

QString bidiIsolated(const QString& text) {
    QString inner = text;
    inner.removeIf(isIsolateMark);
    return QChar(0x2068) + inner + QChar(0x2069);
}

}  // namespace veltrana

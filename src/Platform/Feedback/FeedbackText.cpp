#include "Platform/Feedback/FeedbackText.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <limits>

namespace veltrana {

namespace {

// Unicode's White_Space property (QChar::isSpace holds the same set).
bool isWhiteSpace(QChar c) {
    return c.isSpace();
}

bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

}  // namespace

QString trimmedFeedbackText(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

qsizetype graphemeCount(const QString& text) {
    if (text.isEmpty()) return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

QString graphemePrefix(const QString& text, qsizetype maxCharacters, qsizetype maxUtf8Bytes) {
    if (text.isEmpty() || maxCharacters <= 0) return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype characters = 0;
    qsizetype bytes = 0;
    qsizetype boundary;
    while ((boundary = finder.toNextBoundary()) != -1) {
        bytes += utf8Length(QStringView(text).mid(kept, boundary - kept));
        if (bytes > maxUtf8Bytes) break;
        kept = boundary;
        if (++characters == maxCharacters) break;
    }
    return text.left(kept);
}

QString displayableServerText(const QString& text, qsizetype maxCharacters) {
    QString cleaned;
    cleaned.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (c == U'\n' || c == U'\r' || c == U'\t' || c == 0x2028 || c == 0x2029) {
            cleaned.append(QLatin1Char(' '));
            continue;
        }
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || isBidiControl(c)) continue;
        cleaned.append(QString::fromUcs4(&c, 1));
    }
    return graphemePrefix(cleaned, maxCharacters, std::numeric_limits<qsizetype>::max());
}

}  // namespace veltrana

#include "Platform/Feedback/FeedbackText.h"

#include "Models/UnicodeText.h"

#include <QList>

namespace veltrana {

namespace {

// Unicode's White_Space property (QChar::isSpace holds the same set).
bool isWhiteSpace(QChar c) {
    return c.isSpace();
}

}  // namespace

QString trimmedFeedbackText(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    return text.mid(begin, end - begin);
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
    return graphemePrefix(cleaned, maxCharacters);
}

}  // namespace veltrana

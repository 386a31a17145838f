#include "UI/Common/PlainText.h"

namespace veltrana {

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
    // Isolate marks of the text's own would close ours early (a stray POP
    // DIRECTIONAL ISOLATE) or leave it open: they go.
    QString inner = plainDisplayText(text);
    inner.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return QChar(0x2068) + inner + QChar(0x2069);
}

QString singleLinePlainText(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        const char16_t code = c.unicode();
        if (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029) c = QLatin1Char(' ');
    }
    return line;
}

}  // namespace veltrana

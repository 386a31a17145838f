#include "Platform/Settings/LocaleCode.h"

#include <QLocale>

namespace veltrana {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allOf(const QString& text, bool (*test)(QChar)) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (!test(c)) return false;
    }
    return true;
}

bool isAsciiAlphanumeric(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}

}  // namespace

QString normalizedLocaleCode(const QString& code) {
    QString text = code.trimmed();
    // The codeset and the modifier: "de_DE.UTF-8@euro" keeps "de_DE".
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0) text.truncate(at);
    }
    if (text == QLatin1String("C") || text == QLatin1String("POSIX")) return {};
    text.replace(QLatin1Char('_'), QLatin1Char('-'));

    const QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    const QString& language = parts.first();
    if (language.size() < 2 || language.size() > 8 || !allOf(language, isAsciiLetter)) return {};

    QStringList result{language.toLower()};
    bool scriptSeen = false;
    bool regionSeen = false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (!allOf(part, isAsciiAlphanumeric)) return {};
        if (!scriptSeen && !regionSeen && part.size() == 4 && allOf(part, isAsciiLetter)) {
            result.append(part.left(1).toUpper() + part.mid(1).toLower());
            scriptSeen = true;
        } else if (!regionSeen && ((part.size() == 2 && allOf(part, isAsciiLetter)) ||
                                   (part.size() == 3 && allOf(part, isAsciiDigit)))) {
            result.append(part.toUpper());
            regionSeen = true;
            scriptSeen = true;
        } else {
            // Variants and extensions stay, in lower case.
            result.append(part.toLower());
            scriptSeen = true;
            regionSeen = true;
        }
    }
    return result.join(QLatin1Char('-'));
}

QStringList systemLanguageOrder() {
    QStringList candidates;
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (!language.isEmpty()) candidates += language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates += QLocale::system().uiLanguages();

    QStringList order;
    for (const QString& candidate : candidates) {
        const QString code = normalizedLocaleCode(candidate);
        if (!code.isEmpty() && !order.contains(code)) order.append(code);
    }
    return order;
}

}  // namespace veltrana

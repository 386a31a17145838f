/*
 * Swaps each control or line-separating character for one space, so length and positions hold:
 * "\r\n" gives two.
 */
#include "UI/Common/PlainText.h"

namespace veltrana {

QString singleLinePlainText(const QString& text) {
    QString line = text;
    for (QChar& c : line) {
        const char16_t code = c.unicode();
        if (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029) c = QLatin1Char(' ');
    }
    return line;
}

}  // namespace veltrana

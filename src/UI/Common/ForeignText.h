#pragma once

// Texts that came from other programs (accessibility names, window titles,
// recognised text) as one line of plain text for a label:
//
//   label->setTextFormat(Qt::PlainText);             // never guessed as markup
//   label->setText(singleLinePlainText(foreign));
//
// Line and paragraph breaks, tabs and every other control character become
// spaces; everything else (bidi marks included) is kept as written.

#include <QString>

namespace veltrana {

QString singleLinePlainText(const QString& text);

}  // namespace veltrana

#pragma once

// Texts that other programs wrote (project titles from manifests, window
// titles, accessibility names) shown in this interface:
//
//   label->setTextFormat(Qt::PlainText);
//   label->setText(plainDisplayText(summary.title));          // alone in a label
//   uiText("删除工程「%1」？", {bidiIsolated(plainDisplayText(summary.title))});   // inside a sentence
//
// plainDisplayText and bidiIsolated are the models' own (Models/UnicodeText.h).

#include "Models/UnicodeText.h"

#include <QString>

namespace veltrana {

// One line for a one-line label: line and paragraph breaks, tabs and every
// other control character become spaces; everything else is kept as written.
QString singleLinePlainText(const QString& text);

}  // namespace veltrana

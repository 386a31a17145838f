#pragma once

// Texts that other programs wrote (project titles from manifests, window
// titles, accessibility names) shown in this interface:
//
//   label->setTextFormat(Qt::PlainText);
//   label->setText(plainDisplayText(summary.title));          // alone in a label
//   uiText("删除工程「%1」？", {bidiIsolated(summary.title)});   // inside a sentence
//
// plainDisplayText drops control characters (line breaks, tabs, escapes and
// the rest of Unicode's Cc category); everything else stays, so "<b>x</b>"
// or "&amp;" read as written wherever the text is shown as plain text.
// bidiIsolated does the same, drops the text's own isolate marks and wraps the result in FIRST STRONG ISOLATE
// … POP DIRECTIONAL ISOLATE, so that a right-to-left override or an Arabic title inside it cannot reorder the
// sentence around it.

#include <QString>

namespace veltrana {

QString plainDisplayText(const QString& text);
QString bidiIsolated(const QString& text);
// One line for a one-line label: line and paragraph breaks, tabs and every
// other control character become spaces; everything else is kept as written.
QString singleLinePlainText(const QString& text);

}  // namespace veltrana

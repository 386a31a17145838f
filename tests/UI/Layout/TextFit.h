#pragma once

// What a reader of the interface would see cut: for every visible label,
// button, check box and segment under a widget, its text fits its rectangle by
// the font's metrics (on its lines, for a label that wraps); and no two sibling
// widgets placed by the same layout overlap or leave their parent.
//
// Only the user's own text (a title, a detail, a note, a file name: any text
// holding one of `userTexts`) may be shown shortened, ending in an ellipsis
// with the whole text in its tooltip and accessible name. The interface's own
// texts are never shortened.
//
//   const QStringList faults = test::textFitFaults(*window, {document.title});
//   EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

#include <QStringList>

class QWidget;

namespace veltrana::test {

QStringList textFitFaults(QWidget& root, const QStringList& userTexts = {});

}  // namespace veltrana::test

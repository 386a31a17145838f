#pragma once

// What a reader of the interface would see cut: for every visible label and
// button under a widget, its text either fits its rectangle by the font's
// metrics, or (for the labels and buttons that shorten their text) ends in an
// ellipsis with the whole text in its tooltip and accessible name; and no two
// sibling widgets placed by the same layout overlap or leave their parent.
//
//   const QStringList faults = test::textFitFaults(*window);
//   EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

#include <QStringList>

class QWidget;

namespace veltrana::test {

QStringList textFitFaults(QWidget& root);

}  // namespace veltrana::test

#pragma once

// The keys every sheet answers the same way, for a sheet's keyPressEvent:
//
//   void MySheet::keyPressEvent(QKeyEvent* event) {
//       if (handleSheetKey(*this, event, [this] { reject(); })) return;
//       QDialog::keyPressEvent(event);
//   }
//
// - Escape, alone or with Ctrl, dismisses the sheet through `dismiss`.
// - Return and Enter press the focused button when it is enabled, and do
//   nothing else: a sheet has no default button.
// Returns whether the key was one of these (then it is used up).

#include <functional>

class QDialog;
class QKeyEvent;

namespace veltrana {

bool handleSheetKey(QDialog& sheet, QKeyEvent* event, const std::function<void()>& dismiss);

}  // namespace veltrana

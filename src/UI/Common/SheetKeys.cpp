/*
 * Handles Escape and Return for a sheet, reporting whether the key was consumed.
 */
#include "UI/Common/SheetKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

namespace veltrana {

bool handleSheetKey(QDialog& sheet, QKeyEvent* event, const std::function<void()>& dismiss) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // An exact match: Shift+Escape is left to the caller.
    if (event->key() == Qt::Key_Escape && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
        dismiss();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(sheet.focusWidget()); button && button->isEnabled())
            button->click();
        // Consumed even without a focused button, so QDialog can't press a default one.
        return true;
    }
    return false;
}

}  // namespace veltrana

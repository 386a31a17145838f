/*
 * Finds the text widget being edited in the active window and either runs undo, redo or
 * delete-to-line-start on it or ends its edit. Both operations start from focusedEditableTextView,
 * so they agree on what counts as being edited. Spin boxes and editable combo boxes are reduced to
 * the line edit inside them. No state is kept: the focus is looked up afresh on each call.
 */
#include "UI/Common/EditingRouting.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace veltrana {

namespace {

// The line edit that does the typing of a spin box or an editable combo box.
QLineEdit* innerLineEdit(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    // QAbstractSpinBox::lineEdit() is protected, so the inner line edit is found as a child
    // instead.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return spin->isReadOnly() ? nullptr : spin->findChild<QLineEdit*>();
    return nullptr;
}

bool isEditableTextView(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(widget)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    return innerLineEdit(widget) != nullptr;
}

// The cursor is a copy, but the deletion changes the shared document and Qt moves the caller's
// cursor along with it, so the caller can put its own cursor back on the view.
void deleteToLineStart(QTextCursor cursor) {
    // With the caret after "abc" in "abcdef" this selects "abc" and leaves "def". An existing
    // selection is deleted as it is. At the very start of a line nothing gets selected, and
    // deletePreviousChar joins the line to the one before.
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else
        cursor.deletePreviousChar();
}

}  // namespace

QWidget* focusedEditableTextView() {
    QWidget* window = QApplication::activeWindow();
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    if (!focus) return nullptr;
    return isEditableTextView(focus) ? focus : nullptr;
}

bool forwardEditingAction(EditingAction action) {
    QWidget* focus = focusedEditableTextView();
    if (!focus) return false;
    QLineEdit* line = qobject_cast<QLineEdit*>(focus);
    // A focused spin box or combo box is not itself a QLineEdit, so the action goes to the field
    // inside it.
    if (!line) line = innerLineEdit(focus);
    if (line) {
        switch (action) {
            case EditingAction::undo:
                line->undo();
                break;
            case EditingAction::redo:
                line->redo();
                break;
            case EditingAction::deleteToBeginningOfLine:
                if (!line->hasSelectedText()) line->home(true);
                if (line->hasSelectedText())
                    line->del();
                else
                    line->backspace();
                break;
        }
        // True means the action was handed over, even if the field had nothing to undo.
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        switch (action) {
            case EditingAction::undo:
                text->undo();
                break;
            case EditingAction::redo:
                text->redo();
                break;
            case EditingAction::deleteToBeginningOfLine: {
                QTextCursor cursor = text->textCursor();
                deleteToLineStart(cursor);
                // textCursor() returned a copy, so the visible caret moves only once it is set
                // back.
                text->setTextCursor(cursor);
                break;
            }
        }
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        switch (action) {
            case EditingAction::undo:
                plain->undo();
                break;
            case EditingAction::redo:
                plain->redo();
                break;
            case EditingAction::deleteToBeginningOfLine: {
                QTextCursor cursor = plain->textCursor();
                deleteToLineStart(cursor);
                plain->setTextCursor(cursor);
                break;
            }
        }
        return true;
    }
    return true;
}

void resignTextEditing() {
    QWidget* focus = focusedEditableTextView();
    if (!focus) return;
    // A pre-edit of the input method becomes text first, then the field ends
    // its edit (editingFinished and focus-out handlers run inside clearFocus).
    if (QInputMethod* method = QGuiApplication::inputMethod()) method->commit();
    focus->clearFocus();
}

}  // namespace veltrana

#pragma once

// Deciding between a text field being edited and the document.
//
// The key window is QApplication::activeWindow(), its first responder is its
// focus widget, and an editable text view is a QLineEdit, QTextEdit or
// QPlainTextEdit that is not read-only, a spin box that is not read-only, or
// an editable combo box.
//
// forwardEditingAction: the menus call it first for undo, redo and "delete to
// the start of the line"; true when an editable text view has the focus in the
// key window and was handed the action (then the document is left alone).
// resignTextEditing: ends such an edit (the input method commits its pre-edit,
// then the field loses the focus, so it has committed when this returns);
// does nothing otherwise. Main thread only.

class QWidget;

namespace veltrana {

enum class EditingAction { undo, redo, deleteToBeginningOfLine };

bool forwardEditingAction(EditingAction action);
void resignTextEditing();

// The key window's focus widget when it is an editable text view, else null.
QWidget* focusedEditableTextView();

}  // namespace veltrana

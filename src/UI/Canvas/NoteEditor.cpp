/*
 * A frameless plain-text field whose text starts exactly at its corner, so its owner can lay it
 * over a bubble's text; it reports the width it wants and signals when Return is pressed or focus
 * arrives.
 */
#include "UI/Canvas/NoteEditor.h"

#include "UI/Common/UiText.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>

namespace veltrana {

NoteEditor::NoteEditor(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("noteEditor"));
    setFrameShape(QFrame::NoFrame);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setViewportMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setPlaceholderText(uiText("输入说明文字，回车完成…"));
    setAccessibleName(placeholderText());
}

// Wrapping is ignored: for "ab" and "abcd" on two lines the result is the advance of "abcd".
// toPlainText() also gives the Shift+Return break as a newline, so it splits here.
double NoteEditor::idealWidth() const {
    const QFontMetricsF metrics(font());
    const QString text = toPlainText();
    if (text.isEmpty()) return metrics.horizontalAdvance(placeholderText());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void NoteEditor::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ShiftModifier)) {
        // The key stops here, so submitting adds no line break to the text.
        event->accept();
        emit submitted();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void NoteEditor::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    emit focusEntered();
}

}  // namespace veltrana

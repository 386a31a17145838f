#pragma once

#include <QTextEdit>

namespace veltrana {

// The in-place text field of a note: Return (or Enter) submits; Shift+Return
// breaks the line.
class NoteEditor final : public QTextEdit {
    Q_OBJECT
public:
    explicit NoteEditor(QWidget* parent);
    // The width the text (or the placeholder) asks for on one line each.
    double idealWidth() const;

signals:
    void submitted();
    void focusEntered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace veltrana

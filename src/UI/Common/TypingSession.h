#pragma once

// Typing into a text of the document (a step's title or detail, a note's
// text): one helper for every text field, so that one undo restores the text
// as it was before a typing session.
//
//   auto* typing = new TypingSession(titleField);          // child of the field
//   typing->setTarget({
//       [&state, id] { return state.stepTitle(id); },      // read (nothing: gone)
//       [&state, id](const QString& text, bool recordUndo) {
//           state.setStepTitle(id, recordUndo, /*isLiveEdit=*/false, text);
//       }});
//   connect(&state, &AppState::documentChanged, typing, &TypingSession::refresh);
//
// - A session runs from focus in to focus out, or until end(). Its first user
//   edit is written with recordUndo true, the later ones with false. An edit
//   outside a session (no focus: a drop, an assistive tool) is a session of
//   its own.
// - Only user edits write (QLineEdit::textEdited; for the multi-line fields
//   any change not made by the helper itself).
// - refresh() shows the target's text, except while the field has the focus
//   or an input-method pre-edit: then the user's typing stays as it is.
// - A session writes to the target it was opened with; setTarget() during a
//   session takes effect for the next one (the field refreshes when the
//   session ends).

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace veltrana {

class TypingSession final : public QObject {
    Q_OBJECT
public:
    struct Target {
        // The text in the document now; nothing when the target is gone.
        std::function<std::optional<QString>()> read;
        std::function<void(const QString& text, bool recordUndo)> write;
    };

    // `field`: a QLineEdit, QTextEdit or QPlainTextEdit; the helper is its child.
    explicit TypingSession(QWidget* field);

    // The target of the field (of the next session while one runs); none
    // empties the field.
    void setTarget(std::optional<Target> target);
    // Shows the target's text unless the user is typing.
    void refresh();
    // The document changed under the field (an undo or redo, a replaced
    // document): the running session ends, the field shows the target's text
    // even while it has the focus (not during a pre-edit), and a field that
    // keeps the focus starts a new session with its next edit.
    void restart();
    // Ends the running session now (Return in a one-line field, the field
    // pointed at another object), without waiting for the end a focus loss
    // queues: the next edit records an undo step again, and a field that keeps
    // or regains the focus starts a new session with it.
    void end();

    bool isInSession() const { return inSession_; }
    bool hasPreedit() const { return hasPreedit_; }
    // Edits written in the running session.
    int editsInSession() const { return edits_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fieldText() const;
    void setFieldText(const QString& text);
    void userEdited();
    void beginSession();
    void endSession();

    QPointer<QWidget> field_;
    std::optional<Target> target_;
    std::optional<Target> sessionTarget_;
    bool inSession_ = false;
    bool hasPreedit_ = false;
    bool applying_ = false;
    int edits_ = 0;
};

}  // namespace veltrana

/*
 * Ties a text widget to a text in the document by way of a read and a write callback. User edits
 * flow from the widget's signals through userEdited() to the target's write, while refresh() and
 * restart() bring the target's text back through setFieldText(). The event filter watches focus
 * and input-method events, which open and close sessions and hold back writes during a
 * composition. A session keeps its own copy of the target, so the edit count and the undo flag
 * derived from it belong to one object.
 */
#include "UI/Common/TypingSession.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace veltrana {

TypingSession::TypingSession(QWidget* field) : QObject(field), field_(field) {
    field->installEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        connect(line, &QLineEdit::textEdited, this, &TypingSession::userEdited);
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        // Unlike textEdited, textChanged also fires for setPlainText(), so applying_ keeps text
        // loaded by setFieldText() from being written back as a user edit.
        connect(text, &QTextEdit::textChanged, this, [this] {
            if (!applying_) userEdited();
        });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this] {
            if (!applying_) userEdited();
        });
    }
    // A field that already has the focus sends no FocusIn, so its session is opened here.
    if (field->hasFocus()) beginSession();
}

void TypingSession::setTarget(std::optional<Target> target) {
    target_ = std::move(target);
    // A session opened before the field had any target takes this one.
    if (inSession_ && !sessionTarget_ && edits_ == 0) sessionTarget_ = target_;
    if (!inSession_) refresh();
}

void TypingSession::refresh() {
    if (!field_ || inSession_ || hasPreedit_ || field_->hasFocus()) return;
    std::optional<QString> text;
    if (target_ && target_->read) text = target_->read();
    setFieldText(text.value_or(QString()));
}

void TypingSession::restart() {
    if (!field_ || hasPreedit_) return;
    const bool focused = field_->hasFocus();
    // Cleared by hand instead of through endSession(), whose refresh() would return at once on a
    // focused field. The beginSession() below then picks up the current target_.
    inSession_ = false;
    edits_ = 0;
    sessionTarget_.reset();
    std::optional<QString> text;
    if (target_ && target_->read) text = target_->read();
    setFieldText(text.value_or(QString()));
    // The caret after the restored text, where the next keystroke goes.
    if (auto* line = qobject_cast<QLineEdit*>(field_)) line->end(false);
    if (auto* edit = qobject_cast<QTextEdit*>(field_)) edit->moveCursor(QTextCursor::End);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field_)) plain->moveCursor(QTextCursor::End);
    if (focused) beginSession();
}

void TypingSession::end() {
    endSession();
    if (field_ && field_->hasFocus()) beginSession();
}

QString TypingSession::fieldText() const {
    if (auto* line = qobject_cast<QLineEdit*>(field_)) return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(field_)) return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field_)) return plain->toPlainText();
    return QString();
}

void TypingSession::setFieldText(const QString& value) {
    // Setting an equal text would still move the caret and drop the widget's own undo history.
    if (fieldText() == value) return;
    applying_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(field_))
        line->setText(value);
    else if (auto* text = qobject_cast<QTextEdit*>(field_))
        text->setPlainText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field_))
        plain->setPlainText(value);
    applying_ = false;
}

void TypingSession::beginSession() {
    if (inSession_) return;
    inSession_ = true;
    edits_ = 0;
    sessionTarget_ = target_;
}

void TypingSession::endSession() {
    if (!inSession_) return;
    inSession_ = false;
    edits_ = 0;
    sessionTarget_.reset();
    // Comes last because refresh() does nothing while inSession_ is set.
    refresh();
}

void TypingSession::userEdited() {
    // An input method's composition is not text yet: it is written once committed.
    if (hasPreedit_) return;
    if (!inSession_) {
        // An edit without the focus (a drop, an accessibility action): a
        // session of its own.
        beginSession();
        if (sessionTarget_ && sessionTarget_->read && !sessionTarget_->read()) return;
        if (sessionTarget_ && sessionTarget_->write) sessionTarget_->write(fieldText(), true);
        inSession_ = false;
        sessionTarget_.reset();
        return;
    }
    if (!sessionTarget_ || !sessionTarget_->write) return;
    // The target is gone (its step or note deleted): nothing to write to.
    if (sessionTarget_->read && !sessionTarget_->read()) return;
    // Typing "abc" writes "a" with true, then "ab" and "abc" with false, so one undo step covers
    // the three.
    sessionTarget_->write(fieldText(), edits_ == 0);
    ++edits_;
}

bool TypingSession::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        switch (event->type()) {
            case QEvent::FocusIn:
                beginSession();
                break;
            case QEvent::FocusOut:
                // The field commits an open pre-edit while it handles the focus
                // loss, after this filter: that text still belongs to the session.
                hasPreedit_ = false;
                // The check waits for the event loop, when the field has handled the focus loss.
                // If the focus has come back by then, the session simply goes on.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (field_ && !field_->hasFocus()) endSession();
                    },
                    Qt::QueuedConnection);
                break;
            case QEvent::InputMethod:
                // The filter runs before the field handles the event. A commit with no pre-edit
                // left therefore clears the flag in time for the edit signal that follows.
                hasPreedit_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrana

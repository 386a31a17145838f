#pragma once

// The top row of the canvas while a step is selected (68 high): the step's
// number badge, its title and detail as frameless one-line fields, and the
// navigation capsule (previous, "n / N", next).
//
// The bar shows one step at a time and writes only to that step: a text
// edited after the selection moved on never reaches another step. It reacts
// to the user's edits only (code sets texts without signals), and a field
// being typed in keeps its text, cursor and input-method pre-edit across
// refreshes. Each typing session (TypingSession: from focus-in until
// focus-out, Return or another step shown) records one undo snapshot at its
// first keystroke; a change from elsewhere while a field is typed in (an
// undo) shows in it, and the next keystroke starts a session of its own.
//
// Children by object name: stepCaptionBadge, stepTitleField, stepDetailField,
// stepNavigationCapsule, stepPreviousButton, stepCounterLabel, stepNextButton.

#include "Models/TutorialStep.h"

#include <QUuid>
#include <QWidget>

#include <cstddef>
#include <optional>

class QLabel;
class QLineEdit;

namespace veltrana {

class AppState;
class IconHitButtonBody;
class NumberBadge;
class TypingSession;

class StepCaptionBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 68;

    explicit StepCaptionBar(AppState& state, QWidget* parent = nullptr);

    // Shows `step`, the `position`-th of `count` steps (0-based). Showing
    // another step first ends typing in the fields for the previous one.
    void showStep(const TutorialStep& step, std::size_t count, std::optional<std::size_t> position);
    // Ends typing in the fields (the pending input-method text committed to
    // the step the bar shows), and the typing session with it.
    void endEditing();

    const std::optional<QUuid>& stepID() const { return stepID_; }
    QLineEdit* titleField() const { return title_; }
    QLineEdit* detailField() const { return detail_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setFieldText(QLineEdit* field, const QString& text, bool sameStep);
    TypingSession* typing(QLineEdit* field) const;

    AppState& state_;
    std::optional<QUuid> stepID_;
    NumberBadge* badge_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* detail_ = nullptr;
    IconHitButtonBody* previous_ = nullptr;
    IconHitButtonBody* next_ = nullptr;
    QLabel* counter_ = nullptr;
    TypingSession* titleTyping_ = nullptr;
    TypingSession* detailTyping_ = nullptr;
};

}  // namespace veltrana

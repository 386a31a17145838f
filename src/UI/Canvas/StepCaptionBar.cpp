/*
 * Builds the caption row of the step canvas and keeps its badge, two text fields, counter and
 * navigation buttons in line with the step last passed to showStep. Text flows in from the
 * document through showStep and setFieldText, with field signals blocked, and flows out through
 * the two typing sessions, whose targets call the application state with the step's id. When the
 * step changes, the order matters: typing is ended first, then the new texts are put in, then the
 * sessions get their new targets. The navigation buttons only ask the state to move the selection;
 * the row itself changes when showStep is called again.
 */
#include "UI/Canvas/StepCaptionBar.h"

#include "App/AppState.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/PaintedShapes.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TypingSession.h"
#include "UI/Common/UiText.h"
#include "UI/Common/Look.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// The capsule around the navigation buttons: control background, a faint border.
class NavigationCapsule final : public QWidget {
public:
    explicit NavigationCapsule(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("stepNavigationCapsule"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the 1-wide border, which is centred on the outline, inside
        // the widget. A widget 30 high gives a shape 29 high and a radius of 14.5, so both ends
        // are full half circles.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = shape.height() / 2;
        p.setBrush(semanticColor(SemanticColor::ControlBackground, palette()));
        p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.1), 1));
        p.drawRoundedRect(shape, radius, radius);
    }
};

// Returns a field owned by `parent`. The placeholder also serves as the accessible name, so the
// field is still announced by its purpose once it holds text.
QLineEdit* captionField(const QString& objectName, const char* placeholder, QWidget* parent) {
    auto* field = new ElidingLineEdit(parent);
    field->setObjectName(objectName);
    field->setFrame(false);
    field->setPlaceholderText(uiText(placeholder));
    field->setAccessibleName(field->placeholderText());
    field->setTextMargins(0, 0, 0, 0);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    return field;
}

void colourField(QLineEdit* field, const QColor& text, const QPalette& base) {
    QPalette palette = base;
    palette.setColor(QPalette::Base, Qt::transparent);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, text);
    QColor placeholder = semanticColor(SemanticColor::Secondary, base);
    placeholder.setAlphaF(placeholder.alphaF() * 0.75);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    field->setPalette(palette);
}

}  // namespace

StepCaptionBar::StepCaptionBar(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("stepCaptionBar"));
    setFixedHeight(kHeight);
    setAccessibleName(QStringLiteral("stepHeader"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 0, 18, 0);
    row->setSpacing(12);

    badge_ = new NumberBadge(28, 13.5, this);
    badge_->setObjectName(QStringLiteral("stepCaptionBadge"));
    row->addWidget(badge_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->setContentsMargins(0, 0, 0, 0);
    title_ = captionField(QStringLiteral("stepTitleField"), "输入这一步的操作标题…", this);
    title_->setFont(textStyle(font(), 16, QFont::Bold));
    detail_ = captionField(QStringLiteral("stepDetailField"), "补充操作说明或注意事项（可选）…", this);
    detail_->setFont(textStyle(font(), 12.5, QFont::Normal));
    texts->addWidget(title_);
    texts->addWidget(detail_);
    // The texts take the stretch, so spare width goes to them and the badge and capsule keep their
    // places at the two ends.
    row->addLayout(texts, 1);
    row->addSpacing(10);

    auto* capsule = new NavigationCapsule(this);
    auto* nav = new QHBoxLayout(capsule);
    nav->setContentsMargins(4, 2, 4, 2);
    nav->setSpacing(2);
    const IconHitButtonStyle navStyle{.size = 26, .isDestructive = false, .circular = true};
    previous_ = new IconHitButtonBody(navStyle, capsule);
    previous_->setObjectName(QStringLiteral("stepPreviousButton"));
    previous_->setSymbol(QStringLiteral("chevron.left"));
    previous_->setIconSize(QSize(11, 11));
    previous_->setToolTip(uiText("上一步（Alt+↑）"));
    counter_ = new QLabel(capsule);
    counter_->setObjectName(QStringLiteral("stepCounterLabel"));
    // The minimum width keeps the two buttons from shifting as short counters such as "1 / 9" and
    // "3 / 12" replace each other.
    counter_->setMinimumWidth(44);
    counter_->setAlignment(Qt::AlignCenter);
    counter_->setFont(textStyle(font(), 12, QFont::Medium));
    next_ = new IconHitButtonBody(navStyle, capsule);
    next_->setObjectName(QStringLiteral("stepNextButton"));
    next_->setSymbol(QStringLiteral("chevron.right"));
    next_->setIconSize(QSize(11, 11));
    next_->setToolTip(uiText("下一步（Alt+↓）"));
    nav->addWidget(previous_);
    nav->addWidget(counter_);
    nav->addWidget(next_);
    row->addWidget(capsule, 0, Qt::AlignVCenter);

    connect(previous_, &QAbstractButton::clicked, this, [this] { state_.selectPreviousStep(); });
    connect(next_, &QAbstractButton::clicked, this, [this] { state_.selectNextStep(); });
    // The fields write the user's edits only, never a text set by code.
    titleTyping_ = new TypingSession(title_);
    detailTyping_ = new TypingSession(detail_);
    for (QLineEdit* field : {title_, detail_}) {
        // Return gives up the focus and closes the session explicitly; the session is looked up
        // when the key is pressed.
        connect(field, &QLineEdit::returnPressed, this, [this, field] {
            field->clearFocus();
            typing(field)->end();
        });
    }
}

// Expects one of the bar's two fields: whatever isn't the title field gets the detail session.
TypingSession* StepCaptionBar::typing(QLineEdit* field) const {
    return field == title_ ? titleTyping_ : detailTyping_;
}

// Runs both for a new step and as a refresh of the one already shown, told apart by id. A refresh
// leaves the focus and the session targets alone, so it can happen in the middle of typing.
void StepCaptionBar::showStep(const TutorialStep& step, std::size_t count,
                              std::optional<std::size_t> position) {
    const bool sameStep = stepID_ && *stepID_ == step.id;
    if (!sameStep) {
        // Must come before the targets change below: text still being composed is committed while
        // the sessions point at the previous step.
        endEditing();
        stepID_ = step.id;
    }
    // The colours are derived from the bar's palette again on each call, so a changed palette
    // reaches the fields and counter with the next refresh.
    colourField(title_, semanticColor(SemanticColor::Primary, palette()), palette());
    colourField(detail_, semanticColor(SemanticColor::Secondary, palette()), palette());
    QPalette counterPalette = counter_->palette();
    counterPalette.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, palette()));
    counter_->setPalette(counterPalette);

    badge_->setNumber(QString::number(step.index));
    badge_->setAccessibleName(badge_->number());
    setFieldText(title_, step.title, sameStep);
    setFieldText(detail_, step.detail, sameStep);
    if (!sameStep) {
        // The fields write to the step shown, and to no other.
        AppState* state = &state_;
        // The id is copied because the closures outlive the `step` reference. They look the step
        // up by id at each read, so reordering steps does no harm, and a step that is gone reads
        // as nullopt.
        const QUuid id = step.id;
        const auto read = [state, id](QString TutorialStep::*text) -> std::optional<QString> {
            const auto index = state->stepIndex(id);
            if (!index) return std::nullopt;
            return state->document().steps[*index].*text;
        };
        titleTyping_->setTarget(TypingSession::Target{[read] { return read(&TutorialStep::title); },
                                                      [state, id](const QString& text, bool recordUndo) {
                                                          state->setStepTitle(id, recordUndo, false, text);
                                                      }});
        detailTyping_->setTarget(TypingSession::Target{[read] { return read(&TutorialStep::detail); },
                                                       [state, id](const QString& text, bool recordUndo) {
                                                           state->setStepDetail(id, recordUndo, false, text);
                                                       }});
    }
    counter_->setText(QStringLiteral("%1 / %2").arg(step.index).arg(count));
    counter_->setAccessibleName(counter_->text());
    // The buttons follow `position`, while the badge and counter show `step.index`. With three
    // steps, position 0 disables the previous button and position 2 disables the next one, as 2 +
    // 1 < 3 fails. Without a position both are disabled.
    previous_->setEnabled(position && *position >= 1);
    next_->setEnabled(position && *position + 1 < count);
}

void StepCaptionBar::setFieldText(QLineEdit* field, const QString& text, bool sameStep) {
    // Typing writes every keystroke, so a field being typed in already holds
    // the document's text: it keeps its cursor and pre-edit untouched.
    if (field->text() == text) return;
    if (sameStep && field->hasFocus()) {
        // Changed from elsewhere (an undo, a rewrite) while typed in: the
        // next keystroke starts a session of its own.
        typing(field)->restart();
        return;
    }
    const QSignalBlocker blocker(field);
    field->setText(text);
    // setText leaves the cursor at the end; moving it to the start makes a long text show its
    // beginning.
    field->setCursorPosition(0);
}

// Handles both fields, focused or not, and can be called when nothing is being typed. The commit
// comes before the focus is cleared, so the composed text arrives as ordinary input while the
// field is still being edited.
void StepCaptionBar::endEditing() {
    for (QLineEdit* field : {title_, detail_}) {
        if (field->hasFocus()) {
            // An input method's pending composition goes to the step shown now.
            QGuiApplication::inputMethod()->commit();
            field->clearFocus();
        }
        // Whatever pre-edit is still there is dropped, not carried over.
        QInputMethodEvent clear;
        // Blocked only from here on: the commit above has to send its signals to be written,
        // whereas dropping the leftover pre-edit must not look like an edit.
        const QSignalBlocker blocker(field);
        QCoreApplication::sendEvent(field, &clear);
        typing(field)->end();
    }
}

void StepCaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), semanticColor(SemanticColor::WindowBackground, palette()));
}

}  // namespace veltrana

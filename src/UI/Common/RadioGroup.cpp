#include "UI/Common/RadioGroup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>

namespace veltrana {

namespace {

// The container is a group, named by its accessible name.
QAccessibleInterface* radioGroupAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(RadioGroup::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

}  // namespace

bool moveRadioChoice(QAbstractButton* from, int step) {
    QButtonGroup* group = from->group();
    if (!group || step == 0) return false;
    const QList<QAbstractButton*> buttons = group->buttons();
    for (qsizetype i = buttons.indexOf(from) + step; i >= 0 && i < buttons.size(); i += step) {
        QAbstractButton* target = buttons[i];
        if (!target->isEnabled() || target->isHidden()) continue;
        const bool carriesChoice = from->isChecked();
        target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (carriesChoice) target->click();
        return true;
    }
    return false;
}

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    static const bool installed = [] {
        QAccessible::installFactory(radioGroupAccessible);
        return true;
    }();
    (void)installed;
}

void RadioGroup::addChoice(QAbstractButton* button, int id) {
    // Checkable and auto-exclusive: a radio button to assistive technology.
    button->setCheckable(true);
    button->setAutoExclusive(true);
    group_->addButton(button, id);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::toggled, this, &RadioGroup::placeTabStop);
    placeTabStop();
}

void RadioGroup::placeTabStop() {
    // One Tab stop for the group: the chosen button, else the first; the
    // others take the focus by click or by arrow key.
    const QList<QAbstractButton*> buttons = group_->buttons();
    QAbstractButton* stop = group_->checkedButton();
    if (!stop && !buttons.isEmpty()) stop = buttons.front();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || button->group() != group_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Qt makes a focused auto-exclusive button the Tab stop; once the
        // focus has left, the stop is the chosen one again.
        placeTabStop();
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return QWidget::eventFilter(watched, event);
        const int step = radioStepOf(key, button->layoutDirection());
        if (step == 0) return QWidget::eventFilter(watched, event);
        // Taken at the ends too: an arrow meant for the group goes nowhere else.
        moveRadioChoice(button, step);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int radioStepOf(const QKeyEvent* key, Qt::LayoutDirection direction) {
    const bool reversed = direction == Qt::RightToLeft;
    switch (key->key()) {
        case Qt::Key_Left:
            return reversed ? 1 : -1;
        case Qt::Key_Right:
            return reversed ? -1 : 1;
        case Qt::Key_Up:
            return -1;
        case Qt::Key_Down:
            return 1;
        default:
            return 0;
    }
}

}  // namespace veltrana

#include "UI/Common/FocusKeeper.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace veltrana {

namespace {

constexpr char kHomeProperty[] = "veltranaFocusHome";

int homeKind(const QWidget* widget) {
    return widget->property(kHomeProperty).toInt();
}

bool isTextField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// A control the focus may land on: a showing, named Tab stop that is no text field.
bool isLandingPlace(QWidget* widget, const QWidget* window) {
    return widget->window() == window && isTabStop(widget) && !isTextField(widget);
}

// The first landing place inside `home` (itself included) along the focus
// chain, starting after `from` when that lies inside it.
QWidget* landingPlaceIn(QWidget* home, QWidget* from, const QWidget* window) {
    QWidget* start = from && (from == home || home->isAncestorOf(from)) ? from : home;
    // A named home takes the focus itself (the stage, the step list).
    if (start == home && home->isVisible() && home->isEnabled() && !isTextField(home) &&
        !accessibleNameOf(home).isEmpty())
        return home;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if ((w == home || home->isAncestorOf(w)) && isLandingPlace(w, window)) return w;
    return nullptr;
}

}  // namespace

QString accessibleNameOf(QWidget* widget) {
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
        return face->text(QAccessible::Name).trimmed();
    return widget->accessibleName().trimmed();
}

bool isTabStop(QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !accessibleNameOf(widget).isEmpty();
}

void markFocusHome(QWidget* widget, FocusHome kind) {
    widget->setProperty(kHomeProperty, static_cast<int>(kind));
}

QWidget* firstFocusPlaceIn(QWidget* area) {
    if (!area) return nullptr;
    const QWidget* window = area->window();
    for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && isLandingPlace(w, window)) return w;
    return nullptr;
}

void returnFocus(QWidget* window, QWidget* preferred, const QWidget* leaving) {
    if (!window) return;
    const auto inLeaving = [leaving](const QWidget* w) {
        return leaving && (w == leaving || leaving->isAncestorOf(w));
    };
    if (preferred && preferred->window() == window && preferred->isVisible() && preferred->isEnabled() &&
        preferred != window && !inLeaving(preferred)) {
        preferred->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto* keeper = window->findChild<FocusKeeper*>(QString(), Qt::FindDirectChildrenOnly)) {
        QWidget* home = keeper->homeFor(preferred && preferred->window() == window ? preferred : nullptr);
        if (!inLeaving(home)) {
            home->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (isLandingPlace(w, window) && !inLeaving(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("focusKeeper"));
    window_->installEventFilter(this);
}

bool FocusKeeper::takeOverHandOn() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window_) return false;
    if (focus->isVisible() && focus->isEnabled()) return false;
    moveHome(focus);
    return true;
}

QWidget* FocusKeeper::homeFor(QWidget* leaving) const {
    const auto usable = [this](QWidget* widget) {
        return widget->isVisible() && widget->isEnabled() && widget->window() == window_;
    };
    // The home itself when it is a control, else its next control after
    // the one leaving, else its first.
    for (QWidget* w = leaving; w && w != window_; w = w->parentWidget())
        if (homeKind(w) != 0 && usable(w))
            if (QWidget* place = landingPlaceIn(w, leaving, window_)) return place;
    const QList<QWidget*> all = window_->findChildren<QWidget*>();
    for (const FocusHome kind : {FocusHome::stage, FocusHome::stepList})
        for (QWidget* widget : all)
            if (homeKind(widget) == static_cast<int>(kind) && usable(widget))
                if (QWidget* place = landingPlaceIn(widget, nullptr, window_)) return place;
    // No home shows (the welcome page): the window's first control.
    for (QWidget* w = window_->nextInFocusChain(); w && w != window_; w = w->nextInFocusChain())
        if (isLandingPlace(w, window_)) return w;
    return window_;
}

void FocusKeeper::moveHome(QWidget* leaving) {
    homeFor(leaving)->setFocus(Qt::OtherFocusReason);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Sent before Qt restores the window's focus widget, or picks the first
    // of the chain when there is none that shows.
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
        QWidget* current = window_->focusWidget();
        if (!current || !current->isVisible() || !current->isEnabled()) moveHome(current);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrana

#include "UI/Common/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace veltrana {

namespace {

constexpr char kHomeProperty[] = "veltranaFocusHome";

int homeKind(const QWidget* widget) {
    return widget->property(kHomeProperty).toInt();
}

}  // namespace

void markFocusHome(QWidget* widget, FocusHome kind) {
    widget->setProperty(kHomeProperty, static_cast<int>(kind));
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
    for (QWidget* w = leaving; w && w != window_; w = w->parentWidget())
        if (homeKind(w) != 0 && usable(w)) return w;
    const QList<QWidget*> all = window_->findChildren<QWidget*>();
    for (const FocusHome kind : {FocusHome::stage, FocusHome::stepList})
        for (QWidget* widget : all)
            if (homeKind(widget) == static_cast<int>(kind) && usable(widget)) return widget;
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

/*
 * Keeps the application state and its shell supplied with a way to open an editor window, renewing
 * it whenever the watched window is shown.
 */
#include "UI/Window/EditorWindowOpener.h"

#include "App/AppState.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Common/EditingRouting.h"

#include <QEvent>
#include <QWidget>

namespace veltrana {

// The window is also the QObject parent: the opener is deleted with it, and eventFilter recognises
// it through parent().
EditorWindowOpener::EditorWindowOpener(AppState& state, std::function<void()> openWindow, QWidget* window)
    : QObject(window), state_(state), openWindow_(std::move(openWindow)) {
    setObjectName(QStringLiteral("editorWindowOpener"));
    window->installEventFilter(this);
    if (window->isVisible()) install();
}

// The closures capture no `this`, so they stay callable after this opener is deleted.
void EditorWindowOpener::install() {
    // A new closure each time, holding its own copy of the open action.
    const std::function<void()> open = openWindow_;
    state_.presentMainWindow = [open] {
        if (open) open();
    };
    state_.shell().setPresentMainWindowHook(open);
    state_.shell().setResignTextEditingHook([] { resignTextEditing(); });
}

bool EditorWindowOpener::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Show) install();
    return QObject::eventFilter(watched, event);
}

}  // namespace veltrana

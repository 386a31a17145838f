/*
 * Holds the quit check and the two editor hooks and runs them on request, with a fallback when
 * none is installed: the quit is allowed, the other two calls do nothing.
 */
#include "Platform/Application/ApplicationShell.h"

namespace veltrana {

ApplicationShell::ApplicationShell(QObject* parent) : QObject(parent) {}

ApplicationShell::~ApplicationShell() = default;

std::optional<QMargins> ApplicationShell::frameMarginsBeforeShow(QWindow*) {
    return std::nullopt;
}

void ApplicationShell::setQuitCheck(QuitCheck check) {
    quitCheck_ = std::move(check);
}

bool ApplicationShell::mayQuitNow() {
    if (!quitCheck_) return true;
    // Copied: the check may replace itself.
    const QuitCheck check = quitCheck_;
    return check();
}

void ApplicationShell::setResignTextEditingHook(std::function<void()> hook) {
    resignTextEditing_ = std::move(hook);
}

void ApplicationShell::resignTextEditing() {
    if (!resignTextEditing_) return;
    // Run from a copy, so that a hook that installs another or clears itself does not destroy the
    // function being executed.
    const auto hook = resignTextEditing_;
    hook();
}

void ApplicationShell::setPresentMainWindowHook(std::function<void()> hook) {
    presentMainWindow_ = std::move(hook);
}

bool ApplicationShell::presentMainWindow() {
    if (!presentMainWindow_) return false;
    const auto hook = presentMainWindow_;
    hook();
    return true;
}

}  // namespace veltrana

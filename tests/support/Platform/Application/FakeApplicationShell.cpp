/*
 * Applies hide, show and quit requests to plain window records. Hiding remembers which windows it
 * took away, and unhiding restores just those.
 */
#include "Platform/Application/FakeApplicationShell.h"

namespace veltrana {

namespace {

bool startsWith(const QString& name, const char* prefix) {
    return name.startsWith(QLatin1String(prefix));
}

}  // namespace

FakeApplicationShell::FakeApplicationShell(QObject* parent) : ApplicationShell(parent) {}

void FakeApplicationShell::addWindow(const QString& objectName, bool visible, bool minimized) {
    // A minimized window is stored as visible, even when added with visible = false.
    windows_.push_back(Window{objectName, visible || minimized, minimized, false, 0});
}

void FakeApplicationShell::hideApplication() {
    ++hideCount_;
    if (hidden_) return;
    hidden_ = true;
    hiddenByUs_.clear();
    for (size_t i = 0; i < windows_.size(); ++i) {
        Window& window = windows_[i];
        // The recording HUD stays on screen, and windows already closed are not noted, so unhiding
        // won't reopen them.
        if (!window.visible || startsWith(window.objectName, kRecordingHudWindowName)) continue;
        window.visible = false;
        window.active = false;
        hiddenByUs_.push_back(i);
    }
}

void FakeApplicationShell::unhideApplication() {
    ++unhideCount_;
    if (!hidden_) return;
    hidden_ = false;
    for (const size_t i : hiddenByUs_) {
        // The test can shrink the list while hidden, so a remembered index may be past its end.
        if (i < windows_.size()) windows_[i].visible = true;
    }
    hiddenByUs_.clear();
}

bool FakeApplicationShell::showMainEditorWindow() {
    for (Window& window : windows_) {
        if (!startsWith(window.objectName, kMainEditorWindowName)) continue;
        // Closed windows are passed over; the first open or minimized match is raised.
        if (!window.visible && !window.minimized) continue;
        window.minimized = false;
        window.visible = true;
        ++window.raiseCount;
        for (Window& other : windows_) other.active = false;
        window.active = true;
        return true;
    }
    return false;
}

void FakeApplicationShell::activateApplication() {
    ++activateCount_;
}

void FakeApplicationShell::quit() {
    ++quitRequests_;
    if (!mayQuitNow()) {
        emit quitHeldBack();
        return;
    }
    ++quitCount_;
    emit willTerminate();
}

void FakeApplicationShell::terminate() {
    ++quitRequests_;
    // Run for its effects only; the answer is ignored.
    mayQuitNow();
    ++quitCount_;
    emit willTerminate();
}

}  // namespace veltrana

/*
 * Runs the application shell on Qt's top-level windows and application events. A quit reaches the
 * application object as a Quit event, where the event filter asks the quit check; once it passes,
 * aboutToQuit leads to willTerminate(). A termination signal goes through terminate(), which asks
 * the check itself and sets forcedQuit_ so that the filter lets the event by. Hiding records the
 * windows it hides, and unhiding uses that record up.
 */
#include "Platform/Application/QtApplicationShell.h"

#include "Platform/Application/TerminationSignalWatcher.h"
#include "Platform/Application/X11FrameExtents.h"
#include "Platform/Application/X11WindowActivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace veltrana {

namespace {

// A prefix match, so a window named "main-editor-2" counts as a main editor too. A window without
// an object name matches neither prefix.
bool nameStartsWith(const QWindow* window, const char* prefix) {
    return window->objectName().startsWith(QLatin1String(prefix));
}

// Leaves out popups, tooltips and splash screens, so that activateApplication() does not give the
// focus to a passing menu.
bool isOrdinaryWindow(const QWindow* window) {
    const Qt::WindowType type = window->type();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Drawer ||
           type == Qt::Tool;
}

bool isMinimized(const QWindow* window) {
    return window->windowStates().testFlag(Qt::WindowMinimized);
}

// Null when Qt was built without xcb or the running platform offers no X11 interface.
void* x11Display() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return x11->display();
#endif
    return nullptr;
}

}  // namespace

QtApplicationShell::QtApplicationShell() : QtApplicationShell(Options{}) {}

QtApplicationShell::QtApplicationShell(Options options, QObject* parent) : ApplicationShell(parent) {
    Q_ASSERT(qGuiApp != nullptr);
    // Read before connecting: if the application is already active here, the default of inactive
    // would make its first loss of focus go unreported.
    lastState_ = QGuiApplication::applicationState();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &QtApplicationShell::handleApplicationStateChange);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Qt can emit aboutToQuit again if the event loop is run again; the flag keeps
        // willTerminate() to one emission. It is set before the emission, so a slot that calls
        // terminate() returns at once.
        if (terminating_) return;
        terminating_ = true;
        emit willTerminate();
    });
    qGuiApp->installEventFilter(this);
    if (options.handleTerminationSignals) {
        signalWatcher_ = std::make_unique<TerminationSignalWatcher>();
        connect(signalWatcher_.get(), &TerminationSignalWatcher::terminationRequested, this,
                [this](int) { terminate(); });
    }
}

QtApplicationShell::~QtApplicationShell() {
    // The application object may be gone before the shell; it is then null and there is nothing to
    // remove the filter from.
    if (qGuiApp != nullptr) qGuiApp->removeEventFilter(this);
}

bool QtApplicationShell::watchesTerminationSignals() const {
    return signalWatcher_ != nullptr && signalWatcher_->isActive();
}

bool QtApplicationShell::eventFilter(QObject* watched, QEvent* event) {
    // After a forced quit or once termination has begun the question is settled, so the event
    // passes without asking again.
    if (event->type() == QEvent::Quit && watched == qGuiApp && !terminating_ && !forcedQuit_) {
        if (!mayQuitNow()) {
            event->ignore();
            emit quitHeldBack();
            return true;
        }
    }
    return ApplicationShell::eventFilter(watched, event);
}

void QtApplicationShell::handleApplicationStateChange(Qt::ApplicationState state) {
    const Qt::ApplicationState previous = lastState_;
    lastState_ = state;
    // Only leaving the active state counts: active to inactive emits, inactive to hidden does not.
    if (previous == Qt::ApplicationActive && state != Qt::ApplicationActive) emit resignedActive();
}

void QtApplicationShell::hideApplication() {
    if (hidden_) return;
    hidden_ = true;
    hiddenWindows_.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Windows already hidden are not recorded, so unhiding does not bring up one the user had
        // closed.
        if (!window->isVisible() || nameStartsWith(window, kRecordingHudWindowName)) continue;
        hiddenWindows_.push_back({window, window->windowStates(), window->framePosition(), window->size()});
    }
    // Hidden after the walk: hiding a window can change the list.
    for (const HiddenWindow& entry : hiddenWindows_) {
        // The pointer is null when a window was destroyed after it was recorded, for instance as a
        // result of hiding an earlier one.
        if (entry.window) entry.window->hide();
    }
}

void QtApplicationShell::unhideApplication() {
    if (!hidden_) return;
    hidden_ = false;
    // Taken into a local, with hidden_ already cleared, so that a hideApplication() set off by
    // showing a window starts a new record and leaves this walk alone.
    const auto windows = std::move(hiddenWindows_);
    hiddenWindows_.clear();
    for (const HiddenWindow& entry : windows) {
        if (!entry.window) continue;
        // The window comes back where it was and as large: given explicitly,
        // the window manager keeps it there instead of placing it anew. The
        // place is the outer frame's: letting go of a window placed by its
        // frame, the manager moved its contents to where the frame was, and
        // placing the contents there would lift the window by its title bar
        // at every recording.
        const Qt::WindowStates placed = Qt::WindowMaximized | Qt::WindowFullScreen;
        // Maximized and full-screen windows take their geometry from their state, so only the
        // others are placed by hand.
        if (!(entry.states & placed) && !entry.size.isEmpty()) {
            entry.window->resize(entry.size);
            entry.window->setFramePosition(entry.framePosition);
        }
        if (entry.states.testFlag(Qt::WindowMinimized)) {
            entry.window->showMinimized();
        } else {
            entry.window->show();
        }
    }
}

bool QtApplicationShell::showMainEditorWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!nameStartsWith(window, kMainEditorWindowName)) continue;
        if (!window->isVisible() && !isMinimized(window)) continue;
        if (isMinimized(window)) {
            // Clears just the minimized bit: a window both maximized and minimized comes back
            // maximized.
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        }
        window->show();
        window->raise();
        activateWindow(window);
        return true;
    }
    return false;
}

void QtApplicationShell::activateApplication() {
    QWindow* chosen = nullptr;
    QWindow* fallback = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || isMinimized(window) || !isOrdinaryWindow(window)) continue;
        if (nameStartsWith(window, kRecordingHudWindowName)) continue;
        if (nameStartsWith(window, kMainEditorWindowName)) {
            chosen = window;
            break;
        }
        // The first other window is only remembered, as a main editor may still follow: for a
        // dialog, a tool window and then a main editor, the editor is chosen; without the editor,
        // the dialog.
        if (fallback == nullptr) fallback = window;
    }
    if (chosen == nullptr) chosen = fallback;
    if (chosen != nullptr) activateWindow(chosen);
}

void QtApplicationShell::activateWindow(QWindow* window) {
    window->requestActivate();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        sendNetActiveWindow(x11Display(), window->winId());
}

void QtApplicationShell::quit() {
    // The event filter asks the quit check.
    QCoreApplication::quit();
}

void QtApplicationShell::terminate() {
    if (terminating_) return;
    // One last try at saving; a second signal only repeats the quit.
    if (!forcedQuit_) {
        // Set before the check runs: if the check spins an event loop, say for a dialog, a second
        // signal arriving there skips the check and goes straight to the quit.
        forcedQuit_ = true;
        mayQuitNow();
    }
    QCoreApplication::quit();
}

std::optional<QMargins> QtApplicationShell::frameMarginsBeforeShow(QWindow* window) {
    if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    FrameExtents extents;
    // winId() creates the native window if there is none yet, which gives a window never shown an
    // id to ask about.
    if (!requestFrameExtents(window->winId(), kFrameExtentsWaitMs, extents)) return std::nullopt;
    // Passed by name because the orders differ: QMargins takes left, top, right, bottom, while
    // _NET_FRAME_EXTENTS lists left, right, top, bottom.
    return QMargins(extents.left, extents.top, extents.right, extents.bottom);
}

}  // namespace veltrana

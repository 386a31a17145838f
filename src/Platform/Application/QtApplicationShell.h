#pragma once

#include "Platform/Application/ApplicationShell.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWindow>

#include <memory>
#include <vector>

namespace veltrana {

class TerminationSignalWatcher;

// The application shell over QGuiApplication and its top-level QWindows.
// Needs a QGuiApplication (or QApplication) to exist first. On X11 windows
// are activated through _NET_ACTIVE_WINDOW sent as a pager would, which the
// window manager's focus-stealing prevention lets through.
//
// Every quit of the event loop passes the quit check: QCoreApplication::quit(),
// quit() and the last window closing. SIGTERM, SIGINT and SIGHUP become
// terminate() (only one shell per process watches them): the check runs once
// as the last chance to save, and the application ends whatever it answers.
class QtApplicationShell final : public ApplicationShell {
    Q_OBJECT
public:
    struct Options {
        bool handleTerminationSignals = true;
    };

    QtApplicationShell();
    explicit QtApplicationShell(Options options, QObject* parent = nullptr);
    ~QtApplicationShell() override;

    void hideApplication() override;
    void unhideApplication() override;
    bool isApplicationHidden() const override { return hidden_; }
    bool showMainEditorWindow() override;
    void activateApplication() override;
    void quit() override;
    void terminate() override;
    // Asks the X11 window manager (_NET_REQUEST_FRAME_EXTENTS), waiting at
    // most kFrameExtentsWaitMs for its answer: it runs on the interface
    // thread whenever an editor window opens with none shown, and a manager
    // that lists the request but does not answer must not hold that up
    // (the window is then fitted to its frame when it first shows).
    std::optional<QMargins> frameMarginsBeforeShow(QWindow* window) override;
    static constexpr int kFrameExtentsWaitMs = 100;

    // Whether this shell turns the termination signals into a quit.
    bool watchesTerminationSignals() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HiddenWindow {
        QPointer<QWindow> window;
        Qt::WindowStates states;
        // Where it was, by its outer frame, and how large its contents were:
        // a window shown again is otherwise placed anew.
        QPoint framePosition;
        QSize size;
    };

    void handleApplicationStateChange(Qt::ApplicationState state);
    void activateWindow(QWindow* window);

    std::vector<HiddenWindow> hiddenWindows_;
    bool hidden_ = false;
    bool terminating_ = false;
    // A termination signal asked the quit check already; the quit it makes passes.
    bool forcedQuit_ = false;
    Qt::ApplicationState lastState_ = Qt::ApplicationInactive;
    std::unique_ptr<TerminationSignalWatcher> signalWatcher_;
};

}  // namespace veltrana

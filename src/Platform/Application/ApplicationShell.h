#pragma once

#include <QMargins>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWindow;

namespace veltrana {

// Object names by which the shell tells our windows apart. A window belongs
// to the main editor when its object name begins with kMainEditorWindowName;
// the recording HUD's window name begins with kRecordingHudWindowName and is
// never hidden by hideApplication().
inline constexpr char kMainEditorWindowName[] = "main-editor";
inline constexpr char kRecordingHudWindowName[] = "recording-hud";

// The application as the platform sees it: hiding and showing its windows,
// bringing the main editor forward, quitting, and the lifecycle events.
// Main thread only.
class ApplicationShell : public QObject {
    Q_OBJECT
public:
    // Asked before the application quits; false holds this quit back.
    using QuitCheck = std::function<bool()>;

    explicit ApplicationShell(QObject* parent = nullptr);
    ~ApplicationShell() override;

    // Hides every window of ours but the recording HUD; unhideApplication()
    // shows exactly those again, in their former state (minimized stays
    // minimized). Hiding twice keeps the first set.
    virtual void hideApplication() = 0;
    virtual void unhideApplication() = 0;
    virtual bool isApplicationHidden() const = 0;

    // Takes the first window, in the application's window order, whose object
    // name begins with "main-editor" and that is visible or minimized;
    // restores it when minimized, raises it and makes it the active window.
    // False when there is none (closed or never opened).
    virtual bool showMainEditorWindow() = 0;

    // Brings the application to the front past focus-stealing prevention:
    // activates its main editor window, else another visible window of ours
    // (never the HUD). Does nothing without such a window.
    virtual void activateApplication() = 0;

    // Asks the application to quit the normal way: the quit check decides,
    // then willTerminate() is emitted and the event loop ends.
    virtual void quit() = 0;

    // Ends the application on a termination signal (SIGTERM, SIGINT, SIGHUP):
    // the quit check runs once more, as the last chance to save and to tell
    // what could not be saved, and the application quits whatever it answers
    // (willTerminate() is emitted and the event loop ends).
    virtual void terminate() = 0;

    // The frame the window manager will put around `window`, a top-level
    // window created but not yet shown, so that it can be placed with its
    // frame inside the screen. Nothing where that cannot be known before
    // the window shows (the default).
    virtual std::optional<QMargins> frameMarginsBeforeShow(QWindow* window);

    // The check asked before every quit, however it was asked for (quit(),
    // the last window closing, a termination signal). Replaces an earlier one.
    void setQuitCheck(QuitCheck check);
    // Runs the check; true when there is none.
    bool mayQuitNow();

    // Hooks the editor window installs. resignTextEditing() ends text editing
    // in the active window (committing what is typed); presentMainWindow()
    // opens a new main editor window. Each does nothing when not installed;
    // presentMainWindow() returns whether a hook ran.
    void setResignTextEditingHook(std::function<void()> hook);
    void resignTextEditing();
    void setPresentMainWindowHook(std::function<void()> hook);
    bool hasPresentMainWindowHook() const { return static_cast<bool>(presentMainWindow_); }
    bool presentMainWindow();

signals:
    // The application stopped being the active one (another application's
    // window got the focus, or ours were all hidden).
    void resignedActive();
    // The application is about to end; the last chance to write. Emitted once.
    void willTerminate();
    // A quit was asked for and the quit check held it back.
    void quitHeldBack();

private:
    QuitCheck quitCheck_;
    std::function<void()> resignTextEditing_;
    std::function<void()> presentMainWindow_;
};

}  // namespace veltrana

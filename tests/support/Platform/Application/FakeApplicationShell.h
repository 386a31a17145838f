#pragma once

#include "Platform/Application/ApplicationShell.h"

#include <QString>

#include <vector>

namespace veltrana {

// An application shell over a list of pretend windows, for tests: it does
// what the real shell does to them and counts every call. Lifecycle events
// are fired by the test.
class FakeApplicationShell final : public ApplicationShell {
    Q_OBJECT
public:
    struct Window {
        QString objectName;
        bool visible = true;
        bool minimized = false;
        bool active = false;
        int raiseCount = 0;
    };

    explicit FakeApplicationShell(QObject* parent = nullptr);

    void hideApplication() override;
    void unhideApplication() override;
    bool isApplicationHidden() const override { return hidden_; }
    bool showMainEditorWindow() override;
    void activateApplication() override;
    // Runs the quit check; when it allows the quit, emits willTerminate() and
    // counts a quit (nothing else ends).
    void quit() override;
    // Runs the quit check, then emits willTerminate() and counts a quit
    // whatever the check answered.
    void terminate() override;
    // The frame set in `frameMargins`.
    std::optional<QMargins> frameMarginsBeforeShow(QWindow*) override { return frameMargins; }
    std::optional<QMargins> frameMargins;

    // The windows, in the application's order. A window "closed" by the user
    // is one that is neither visible nor minimized.
    std::vector<Window>& windows() { return windows_; }
    const std::vector<Window>& windows() const { return windows_; }
    void addWindow(const QString& objectName, bool visible = true, bool minimized = false);

    int hideCount() const { return hideCount_; }
    int unhideCount() const { return unhideCount_; }
    int activateCount() const { return activateCount_; }
    int quitRequests() const { return quitRequests_; }
    int quitCount() const { return quitCount_; }

    // The platform's events, as a test fires them.
    void fireResignActive() { emit resignedActive(); }
    void fireWillTerminate() { emit willTerminate(); }

private:
    std::vector<Window> windows_;
    std::vector<size_t> hiddenByUs_;
    bool hidden_ = false;
    int hideCount_ = 0;
    int unhideCount_ = 0;
    int activateCount_ = 0;
    int quitRequests_ = 0;
    int quitCount_ = 0;
};

}  // namespace veltrana

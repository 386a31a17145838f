#pragma once

#include <QMainWindow>

class QLabel;
class QStackedWidget;

namespace veltrana {

class AppState;
class EditorToolbar;
class WelcomePage;

// The editor window: the toolbar, and the welcome page while the open
// tutorial has no steps (the step editor otherwise).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);

    EditorToolbar* toolbar() const { return toolbar_; }
    WelcomePage* welcomePage() const { return welcome_; }

private:
    void showPageForDocument();

    AppState& state_;
    EditorToolbar* toolbar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    WelcomePage* welcome_ = nullptr;
    QLabel* editorPlaceholder_ = nullptr;
};

}  // namespace veltrana

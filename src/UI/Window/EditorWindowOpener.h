#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace veltrana {

class AppState;

// Sits on an editor window: each time the window is shown it installs, on the
// application state, the way to open a new editor window (presentMainWindow,
// used by showMainWindow once every editor window was closed) and the hook
// that ends text editing in the active window (resignTextEditing). The
// window shown last is the one whose hooks stand.
class EditorWindowOpener final : public QObject {
    Q_OBJECT
public:
    EditorWindowOpener(AppState& state, std::function<void()> openWindow, QWidget* window);

    // Installs the two hooks now.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& state_;
    std::function<void()> openWindow_;
};

}  // namespace veltrana

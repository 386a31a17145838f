#pragma once

#include <QMessageBox>

namespace veltrana {

class AppState;

// The alert offered after the interface language was changed: "立即重新启动"
// (the default) asks the state for the relaunch, "稍后" (Escape) only closes.
// Presented by the SheetPresenter while showLanguageRestartAlert is true.
class LanguageRestartAlert final : public QMessageBox {
    Q_OBJECT
public:
    LanguageRestartAlert(AppState& state, QWidget* window);

    QPushButton* relaunchButton() const { return relaunch_; }
    QPushButton* laterButton() const { return later_; }

private:
    QPushButton* relaunch_ = nullptr;
    QPushButton* later_ = nullptr;
};

}  // namespace veltrana

/*
 * Keeps one PermissionOnboardingView in step with the state's showPermissionSheet flag: sync()
 * opens or closes it when the flag changes.
 */
#include "UI/Sheets/PermissionSheetPresenter.h"

#include "App/AppState.h"
#include "UI/Sheets/PermissionOnboardingView.h"

namespace veltrana {

PermissionSheetPresenter::PermissionSheetPresenter(AppState& state, QWidget* window,
                                                   std::function<void()> relaunch)
    : QObject(window), state_(state), window_(window), relaunch_(std::move(relaunch)) {
    connect(&state_, &AppState::showPermissionSheetChanged, this, [this] { sync(); });
    // The flag may already be true, and no change signal would come for that.
    sync();
}

PermissionSheetPresenter::~PermissionSheetPresenter() {
    // The window is the sheet's parent and may have deleted it first; the QPointer is then null.
    if (sheet_) delete sheet_.data();
}

PermissionOnboardingView* PermissionSheetPresenter::sheet() const {
    return sheet_;
}

void PermissionSheetPresenter::sync() {
    if (state_.showPermissionSheet() && !sheet_) {
        auto* sheet = new PermissionOnboardingView(
            state_.permissions(), [this] { state_.setShowPermissionSheet(false); }, relaunch_, window_);
        // Gone once it closed, however it closed; the next presentation builds anew.
        connect(sheet, &QDialog::finished, this, [this, sheet] {
            if (sheet_ == sheet) sheet_ = nullptr;
            // Deferred, because the sheet is still emitting finished() when this runs.
            sheet->deleteLater();
        });
        sheet_ = sheet;
        sheet->show();
        sheet->raise();
        sheet->activateWindow();
    } else if (!state_.showPermissionSheet() && sheet_) {
        sheet_->close();
    }
}

}  // namespace veltrana

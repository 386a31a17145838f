/*
 * Holds at most one HUD window through a guarded pointer: show() makes or raises it, hide() gives
 * it up, and the queries read the pointer afresh, so a window deleted elsewhere counts as absent.
 */
#include "UI/Hud/FloatingHUDPanelController.h"

#include "UI/Hud/FloatingHUDPanel.h"

namespace veltrana {

FloatingHUDPanelController::FloatingHUDPanelController() = default;

FloatingHUDPanelController::~FloatingHUDPanelController() {
    delete panel_.data();
}

void FloatingHUDPanelController::show(AppState& state) {
    if (panel_) {
        panel_->bringToFront();
        return;
    }
    auto* panel = new FloatingHUDPanel(state);
    panel->showAt(FloatingHUDPanel::defaultPosition());
    panel_ = panel;
}

void FloatingHUDPanelController::hide() {
    if (!panel_) return;
    FloatingHUDPanel* panel = panel_.data();
    // Cleared before discard(), so whatever discard() sets off already finds no panel here.
    panel_.clear();
    panel->discard();
}

FloatingHUDPanel* FloatingHUDPanelController::panel() const {
    return panel_.data();
}

bool FloatingHUDPanelController::hasPanel() const {
    return !panel_.isNull();
}

std::optional<QRect> FloatingHUDPanelController::visibleFrame() const {
    if (!panel_ || !panel_->isVisible()) return std::nullopt;
    return panel_->frameGeometry();
}

}  // namespace veltrana

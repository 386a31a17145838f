#pragma once

// The recording HUD's controller, installed into the application state's
// services by the program: `panel` is the HUD window or nothing. show()
// brings an existing HUD to the front, else builds, places and shows a new
// one; hide() hides it at once and discards it (deleted later: it may be
// called from inside the HUD's own finish button). The visible frame is the
// window's frame in global top-left coordinates while it exists and is
// visible, read at each call, so a drag counts. Main thread only.
//
//   AppState::Services services;
//   services.hud = std::make_unique<FloatingHUDPanelController>();

#include "App/FloatingHUDController.h"

#include <QPointer>

namespace veltrana {

class FloatingHUDPanel;

class FloatingHUDPanelController final : public FloatingHUDController {
public:
    FloatingHUDPanelController();
    ~FloatingHUDPanelController() override;

    void show(AppState& state) override;
    void hide() override;
    bool hasPanel() const override;
    std::optional<QRect> visibleFrame() const override;

    FloatingHUDPanel* panel() const;

private:
    QPointer<FloatingHUDPanel> panel_;
};

}  // namespace veltrana

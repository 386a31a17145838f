#pragma once

#include <QRect>

#include <optional>

namespace veltrana {

class AppState;

// Owns the recording HUD: a small floating bar that stays above every other
// window while a recording runs, never activates the application and is left
// out of screenshots. Main thread only.
class FloatingHUDController {
public:
    virtual ~FloatingHUDController() = default;

    // Brings an existing HUD to the front, or builds one for `state` centred
    // horizontally 32 points above the bottom of the primary screen's
    // available area. Cannot fail.
    virtual void show(AppState& state) = 0;

    // Removes the HUD; the next show() builds a new one at the default place.
    virtual void hide() = 0;

    // Whether a HUD exists (shown and not hidden since).
    virtual bool hasPanel() const = 0;

    // The HUD's frame on screen in global coordinates (top-left origin, points),
    // when it exists and is visible; nothing otherwise.
    virtual std::optional<QRect> visibleFrame() const = 0;

    // Asks the HUD to read the state again now (it normally follows the
    // state's change signals by itself).
    virtual void updateText() {}
};

// Shows nothing: keeps only whether a HUD would exist. Serves until the HUD
// window exists, and in tests.
class NullFloatingHUDController final : public FloatingHUDController {
public:
    void show(AppState&) override {
        panel_ = true;
        ++showCount_;
    }
    void hide() override {
        panel_ = false;
        ++hideCount_;
    }
    bool hasPanel() const override { return panel_; }
    // The frame set with setFrame while a HUD would exist; nothing otherwise.
    std::optional<QRect> visibleFrame() const override {
        return panel_ ? frame_ : std::optional<QRect>();
    }
    // The on-screen frame a shown HUD reports (tests).
    void setFrame(std::optional<QRect> frame) { frame_ = frame; }

    int showCount() const { return showCount_; }
    int hideCount() const { return hideCount_; }

private:
    bool panel_ = false;
    std::optional<QRect> frame_;
    int showCount_ = 0;
    int hideCount_ = 0;
};

}  // namespace veltrana

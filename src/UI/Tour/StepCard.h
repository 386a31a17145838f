#pragma once

// The card of a tour step: 304 wide (or as the overlay says), the step's
// counter and shortcut hint, "跳过演示", title and detail, on the last step
// the permission warning while a permission is missing, the progress dots
// and "上一步" / "下一步" (or "开始使用" on the last step). A hint, a button
// or dots that do not fit their row get a row of their own.

#include "App/InteractiveTour.h"
#include "UI/Tour/TourCard.h"

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace veltrana {

class CapsuleLabel;
class FullHitActionButtonBody;
class RoundedPanel;

namespace tourdetail {

class ProgressDots;

struct StepCardActions {
    std::function<void()> skip, previous, next, finish, permissions;
};

class StepCard final : public TourCard {
public:
    StepCard(QWidget* parent, double width, StepCardActions actions);

    // Shows `step`'s texts and buttons at the card's height for them.
    void present(InteractiveTourStep step, bool permissionMissing);

private:
    // Moves the hint and the dots to rows of their own when their row would
    // not hold them.
    void fitRows();

    StepCardActions actions_;
    QHBoxLayout* top_ = nullptr;
    QHBoxLayout* warningRow_ = nullptr;
    QHBoxLayout* warningButtonRow_ = nullptr;
    QHBoxLayout* hintRow_ = nullptr;
    QHBoxLayout* footer_ = nullptr;
    QHBoxLayout* dotsRow_ = nullptr;
    bool last_ = false;
    CapsuleLabel* counter_;
    CapsuleLabel* hint_;
    QPushButton* skip_;
    QLabel* title_;
    QLabel* detail_;
    RoundedPanel* warning_;
    QLabel* warningText_;
    QPushButton* permissions_;
    ProgressDots* dots_;
    QPushButton* previous_;
    FullHitActionButtonBody* forward_;
};

}  // namespace tourdetail
}  // namespace veltrana

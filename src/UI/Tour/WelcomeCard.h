#pragma once

// The tour's first-launch prompt: 440 wide, the application's icon, title,
// subtitle and description, the permission notice while a permission is
// missing, and "跳过演示" / "进入交互演示".

#include "UI/Tour/TourCard.h"

#include <functional>

class QAbstractButton;
class QPushButton;

namespace veltrana {

class FullHitActionButtonBody;
class RoundedPanel;

namespace tourdetail {

class WelcomeCard final : public TourCard {
public:
    WelcomeCard(QWidget* parent, std::function<void()> skip, std::function<void()> start);

    // Sets the texts (in the current language) and the notice.
    void refresh(bool permissionMissing);

    QAbstractButton* skipButton() const;
    QAbstractButton* startButton() const;

private:
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* description_;
    RoundedPanel* notice_;
    QLabel* noticeText_;
    QPushButton* skip_;
    FullHitActionButtonBody* start_;
};

}  // namespace tourdetail
}  // namespace veltrana

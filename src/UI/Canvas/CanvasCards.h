#pragma once

// The cards that stand in the viewport instead of the stage: the preview of
// a text-only step, and the card of a step whose screenshot is still loading
// (or could not be read). Each card widget includes the margin its shadow
// needs; the viewport centres it.

#include "Models/TutorialStep.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Common/Look.h"

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace veltrana {

// A step without a screenshot: a label row, the title (or "未命名说明步骤")
// and the detail (or a hint to write one), on a card at most 580 wide.
// Children: textOnlyCardTitle, textOnlyCardDetail.
class TextOnlyStepCard final : public QWidget {
    Q_OBJECT
public:
    explicit TextOnlyStepCard(QWidget* parent = nullptr);
    void showStep(const TutorialStep& step);
    // The card's size for a viewport `available` wide.
    QSize sizeFor(int available) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* labelIcon_ = nullptr;
    QLabel* labelText_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* detail_ = nullptr;
    SoftShadow shadow_;
};

// A spinning indicator and "正在加载第 n 步高清截图…"; once the screenshot
// is known to be unreadable, a warning symbol and a static text instead.
// Children: loadingCardText, loadingCardSpinner.
class LoadingCard final : public QWidget {
    Q_OBJECT
public:
    explicit LoadingCard(QWidget* parent = nullptr);
    void showLoading(std::int64_t stepIndex);
    void showUnreadable(std::int64_t stepIndex);
    bool isUnreadable() const { return unreadable_; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* spinner_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    bool unreadable_ = false;
};

}  // namespace veltrana

/*
 * Shows and edits one step's highlight and magnifier. refresh() copies the step, decides from its
 * annotation which parts are visible and puts the values into the controls. Edits go the other
 * way: the sliders and the toggle call a setter of the state with a step id, while the picker and
 * the contour buttons work from the copy in shown_.
 */
#include "UI/Inspector/ContourPanel.h"

#include "App/AppState.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/UiText.h"
#include "UI/Inspector/InspectorBlocks.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veltrana {

namespace {

using Option = StepInspectorView::HighlightModeOption;
// The order has to agree with the enumerators' values: the picker's callback uses its number as an
// index into this array, while refresh() gives the picker the enumerator itself as an int.
constexpr Option kOptions[] = {Option::contour, Option::circle, Option::hidden};

}  // namespace

ContourPanel::ContourPanel(AppState& state) : state_(state) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    std::vector<QString> titles;
    for (Option option : kOptions) titles.push_back(StepInspectorView::title(option));
    // The callback reads shown_ when an option is chosen, so it works on the step of the latest
    // refresh() and not on the empty one present at construction.
    picker_ = new SegmentedOptionList(
        uiText("高亮形态"), titles,
        [this](int option) { StepInspectorView::applyHighlightMode(state_, kOptions[option], shown_); },
        this);
    column->addWidget(picker_);

    ring_ = new InspectorSlider(
        state_, uiText("红圈尺寸"), 0.018, 0.065,
        [this](QUuid id, double value) { state_.setRingRadiusRatio(id, false, true, value); },
        &StepInspectorView::ringLabel, this);
    column->addWidget(ring_);

    contourPart_ = new QWidget(this);
    contourPart_->setObjectName(QStringLiteral("contourPart"));
    auto* part = new QVBoxLayout(contourPart_);
    part->setContentsMargins(0, 0, 0, 0);
    part->setSpacing(16);
    hint_ = new QLabel(contourPart_);
    hint_->setObjectName(QStringLiteral("contourHint"));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);  // never cut: as many lines as it needs
    hint_->setFont(captionFont(hint_->font()));
    tintLabel(hint_, SemanticColor::Secondary);
    part->addWidget(hint_);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    detect_ = actionButton(QStringLiteral("viewfinder"), uiText("重新智能吸附按钮"), false, contourPart_);
    cancel_ = actionButton(QStringLiteral("rectangle.slash"), uiText("取消轮廓（改用小圆圈）"), false,
                           contourPart_);
    manual_ =
        actionButton(QStringLiteral("rectangle.dashed"), uiText("手动拉一个轮廓框"), false, contourPart_);
    for (QWidget* button : {detect_, cancel_, manual_}) buttons->addWidget(button);
    part->addLayout(buttons);
    // The three contour calls take no step id, so each handler first makes sure that the step
    // shown here can be written, and otherwise ignores the click.
    connect(detect_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.detectContourForSelectedStep();
    });
    connect(cancel_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.cancelContour();
    });
    connect(manual_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.createEditableContour();
    });
    column->addWidget(contourPart_);

    column->addWidget(divider(this));

    zoomToggle_ = new InspectorToggle(
        state_, uiText("显示局部放大镜"),
        [this](QUuid id, bool on) { state_.setShowZoomCallout(id, true, false, on); }, this);
    column->addWidget(zoomToggle_);
    zoom_ = new InspectorSlider(
        state_, uiText("放大倍率"), 1.6, 3.2,
        [this](QUuid id, double value) { state_.setZoomScale(id, false, true, value); },
        &StepInspectorView::zoomLabel, this);
    column->addWidget(zoom_);
}

void ContourPanel::refresh(const TutorialStep& step) {
    // A copy, because clicks arrive long after this call, when the caller's step may have changed
    // or gone.
    shown_ = step;
    const StepAnnotationConfig& a = step.annotation;
    const bool flag = StepInspectorView::contourFlag(step);
    picker_->showOption(int(StepInspectorView::highlightMode(step)));
    // The ring slider and the contour part exclude each other, as they ask for different shapes;
    // with the highlight off neither is visible. The slider gets its value even while hidden, so
    // it is right as soon as it appears.
    ring_->setVisible(a.showHighlightRing && a.highlightShape == HighlightShape::circle);
    ring_->showValue(step.id, a.ringRadiusRatio);
    contourPart_->setVisible(a.showHighlightRing && a.highlightShape == HighlightShape::smartContour);
    hint_->setText(flag ? uiText("拖动截图上红框四周的 8 个圆点可自由调整大小，拖内部可移动位置。")
                        : uiText("点击截图上的任意按钮即可自动贴合外轮廓。"));
    // Two of the three buttons show at a time. With the flag set they are a plain detect button
    // and cancel; without it, a prominent detect button and the manual frame.
    detect_->setButtonStyle({.prominent = !flag, .fullWidth = true});
    // The busy flag is read only here; the panel doesn't listen for it, so the button follows it
    // at the next refresh().
    detect_->setEnabled(!state_.isProcessingStep());
    cancel_->setVisible(flag);
    manual_->setVisible(!flag);
    zoomToggle_->showValue(step.id, a.showZoomCallout);
    zoom_->setVisible(a.showZoomCallout);
    zoom_->showValue(step.id, a.zoomScale);
}

}  // namespace veltrana

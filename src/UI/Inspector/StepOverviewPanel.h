#pragma once

// The step overview panel: what the inspector shows for a step with a
// screenshot while nothing on the canvas is selected and no drawing tool is
// active. Top to bottom: the highlight (picker, ring size or the contour
// buttons), the badge and zoom callout, a summary of the step's redactions,
// notes and arrows (each row jumps to its panel), the rewrite of the step's
// texts in the document's tone, and where the step was recorded (a
// disclosure group whose state is the inspector's showMetadata).

#include "UI/Common/SemanticColors.h"
#include "UI/Inspector/StepInspectorView.h"

#include <QAbstractButton>

class QLabel;
class QToolButton;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class InspectorSlider;
class InspectorToggle;
class SegmentedOptionList;

// One row of the annotation summary: symbol, title, count, chevron on a
// faint rounded rectangle that is all of the hit shape.
class SummaryRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    SummaryRowButton(const QString& symbol, SemanticColor tint, const QString& title, QWidget* parent);
    void setCount(qlonglong count);
    qlonglong count() const { return count_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    SemanticColor tint_;
    qlonglong count_ = 0;
    QString countText_;
};

class StepOverviewPanel final : public InspectorPanel {
    Q_OBJECT
public:
    StepOverviewPanel(StepInspectorView& view, AppState& state);
    void refresh(const TutorialStep& step) override;

    SegmentedOptionList* picker() const { return picker_; }
    InspectorSlider* ringSlider() const { return ring_; }
    InspectorSlider* zoomSlider() const { return zoom_; }
    InspectorToggle* badgeToggle() const { return badge_; }
    InspectorToggle* zoomToggle() const { return zoomToggle_; }
    QWidget* summary() const { return summary_; }
    SummaryRowButton* redactionRow() const { return redactionRow_; }
    SummaryRowButton* noteRow() const { return noteRow_; }
    SummaryRowButton* arrowRow() const { return arrowRow_; }
    FullHitActionButtonBody* rewriteButton() const { return rewrite_; }
    QToolButton* sourceInfoToggle() const { return disclosure_; }
    QWidget* sourceInfo() const { return sourceInfo_; }

private:
    void addSourceRow(const char* label, const QString& value);

    StepInspectorView& view_;
    AppState& state_;
    TutorialStep shown_;

    SegmentedOptionList* picker_;
    InspectorSlider* ring_;
    QWidget* contourButtons_;
    FullHitActionButtonBody* adjust_;
    FullHitActionButtonBody* cancel_;
    FullHitActionButtonBody* detect_;
    FullHitActionButtonBody* manual_;
    InspectorToggle* badge_;
    InspectorToggle* zoomToggle_;
    InspectorSlider* zoom_;
    QWidget* summaryDivider_;
    QWidget* summary_;
    SummaryRowButton* redactionRow_;
    SummaryRowButton* noteRow_;
    SummaryRowButton* arrowRow_;
    FullHitActionButtonBody* rewrite_;
    QToolButton* disclosure_;
    QWidget* sourceInfo_;
};

}  // namespace veltrana

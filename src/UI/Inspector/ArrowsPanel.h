#pragma once

// The arrows panel (while the canvas's arrow tool is active): a hint and the
// numbered list of the step's arrows, each with a cross that removes it; and
// the text-only step card (whatever the context, for a step without a
// screenshot): a hint and the deletion of the step.

#include "UI/Inspector/StepInspectorView.h"

#include <QUuid>

#include <vector>

class QLabel;

namespace veltrana {

class AppState;
class FullHitActionButtonBody;
class IconHitButtonBody;

// One arrow of the list: "指引箭头 #n" and its cross; the row itself is not selectable.
class ArrowListRow final : public QWidget {
    Q_OBJECT
public:
    ArrowListRow(const QUuid& arrowID, int position, QWidget* parent);
    // The arrow's position in the step (0-based) gives its number.
    void setPosition(int position);
    const QUuid& arrowID() const { return id_; }
    QString label() const { return label_; }
    IconHitButtonBody* crossButton() const { return cross_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUuid id_;
    QString label_;
    QLabel* text_;
    IconHitButtonBody* cross_;
};

class ArrowsPanel final : public InspectorPanel {
    Q_OBJECT
public:
    explicit ArrowsPanel(AppState& state);
    void refresh(const TutorialStep& step) override;

    QLabel* listTitle() const { return listTitle_; }
    QWidget* listPart() const { return listPart_; }
    const std::vector<ArrowListRow*>& rows() const { return rows_; }

private:
    AppState& state_;
    QUuid stepID_;
    QWidget* listDivider_;
    QWidget* listPart_;
    QLabel* listTitle_;
    QWidget* rowsPart_;
    // In the order of the step's arrows; an arrow keeps its row while it exists.
    std::vector<ArrowListRow*> rows_;
};

class TextOnlyStepInspectorCard final : public InspectorPanel {
    Q_OBJECT
public:
    explicit TextOnlyStepInspectorCard(AppState& state);
    void refresh(const TutorialStep& step) override;
    FullHitActionButtonBody* deleteButton() const { return delete_; }

private:
    AppState& state_;
    QUuid stepID_;
    FullHitActionButtonBody* delete_;
};

}  // namespace veltrana

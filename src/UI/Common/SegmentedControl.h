#pragma once

// The segmented control: a row of exclusive segments on a faintly filled,
// rounded track. A segment shows its text, on a raised fill while chosen;
// given less width than its text needs it ends the text in "…" and shows it
// whole in its tooltip.
//
// To the keyboard and to assistive technology it is a radio group: the
// control is a group named by its accessible name, each segment a radio
// button; the group is one Tab stop (the chosen segment), and the arrow
// keys move the choice to the neighbouring segment.
//
//   auto* picker = new SegmentedControl(parent);
//   picker->setAccessibleName(uiText("排版视觉主题"));
//   QAbstractButton* first = picker->addSegment(uiText("暖色杂志"), 0);
//   connect(picker->group(), &QButtonGroup::idClicked, this, [](int id) { ... });
//
// Forms may take the bordered look instead: square segments side by side,
// each outlined and on the base colour, the chosen one filled with the
// accent, its text white; the text keeps the control's font.
//
//   auto* picker = new SegmentedControl(SegmentedControl::Look::bordered, form);

#include <QAbstractButton>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

namespace veltrana {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    enum class Look { track, bordered };

    explicit SegmentedControl(QWidget* parent = nullptr);
    explicit SegmentedControl(Look look, QWidget* parent = nullptr);

    // Adds a segment at the end; `id` is its number in group().
    QAbstractButton* addSegment(const QString& text, int id = -1);
    QButtonGroup* group() const { return group_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeTabStop();

    Look look_;
    QHBoxLayout* row_;
    QButtonGroup* group_;
};

}  // namespace veltrana

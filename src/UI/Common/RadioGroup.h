#pragma once

// Exclusive choices drawn as buttons of any look (tool capsules, swatches,
// cards), made a radio group for the keyboard and for assistive technology,
// as the segmented control is: the container is a group named by its
// accessible name (give it the text of the choices' label), each button a
// radio button with its checked state; the group is one Tab stop (the
// chosen button, else the first), and the arrow keys move the focus to the
// neighbouring button (Up and Left back, Down and Right on, Left and Right
// swapped right to left), taking the choice along, as a click, when the
// button left held it; at either end they stop.
//
//   auto* tools = new RadioGroup(dock);
//   tools->setAccessibleName(uiText("画布工具"));
//   auto* row = new QHBoxLayout(tools);
//   auto* tool = new CapsuleToolButtonBody(style, tools);
//   tools->addChoice(tool, id);    // checkable and auto-exclusive from here
//   row->addWidget(tool);
//   tool->setChecked(true);        // the owner keeps the choice current
//
// The buttons' clicked signal is the user's choice (a click, Space, or an
// arrow key that carries the choice); toggled also follows the owner's
// setChecked.

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QKeyEvent;

namespace veltrana {

class RadioGroup : public QWidget {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Adds `button` (a child of this group, laid out by the caller) as
    // choice `id` of group().
    void addChoice(QAbstractButton* button, int id = -1);
    QButtonGroup* group() const { return group_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTabStop();

    QButtonGroup* group_;
};

// Moves the focus from `from` to the next showing, enabled button `step`
// (−1 or +1) along its button group, taking the choice along when `from`
// is checked. Returns false when there is none that way (the end).
bool moveRadioChoice(QAbstractButton* from, int step);

// The step an arrow key moves along a radio group (Up and Left back, Down and
// Right on, Left and Right swapped right to left); 0 for any other key.
int radioStepOf(const QKeyEvent* key, Qt::LayoutDirection direction);

}  // namespace veltrana

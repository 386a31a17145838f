#pragma once

// The small building blocks every inspector panel is made of:
//
//   sectionTitle(...)         a caption-sized, semibold, secondary heading
//   dataLabel(...)            a label that shows outside text literally (plain
//                             text: a window title "<img src=…>" is not markup)
//   dataToolTip(...)          outside text made safe for a rich-text tooltip
//   InspectorSlider           title, value label and a continuous slider that
//                             writes live while dragged and settles at release
//   InspectorToggle           a check box whose user flips write one undo step
//   SegmentedOptionList       exclusive checkable segments; a click on the
//                             segment already shown does nothing
//   actionButton(...)         a full-width action in FullHitActionButtonStyle
//
// Values set from code never write: the blocks block their own signals while
// a panel refreshes them, and only the user's gestures reach the callbacks.

#include "UI/Common/Eliding.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SegmentedControl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QString>
#include <QUuid>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QSlider;
class QFrame;

namespace veltrana {

class AppState;

// Section heading: 11.5 pt semibold in the secondary colour.
QLabel* sectionTitle(const QString& text, QWidget* parent);
// A label for text that comes from data: never interpreted as rich text.
QLabel* dataLabel(const QString& text, QWidget* parent);
// `text` escaped for a tooltip (tooltips take rich text).
QString dataToolTip(const QString& text);
// A thin horizontal line between sections.
QFrame* divider(QWidget* parent);
// A vertical layout on `widget` with no margins and `spacing` between rows.
QVBoxLayout* columnOf(QWidget* widget, int spacing);
// Caption-sized font (11 px). The interface fonts (DejaVu, Noto) draw their
// digits at one width already, so counts and values line up as they are.
QFont captionFont(const QFont& base);
// The palette colour of a label set to the semantic colour.
void tintLabel(QLabel* label, SemanticColor color);

// Where a block's write goes: the step the panel shows, but only while it is
// still the selected step (nothing once the selection has moved on).
std::optional<QUuid> writableStep(const AppState& state, const QUuid& shownStep);

// Slider block: a title row (title, flexible space, value label) above a
// slider mapped onto [low, high].
class InspectorSlider final : public QWidget {
    Q_OBJECT
public:
    // `write(stepID, value)` stores a live value (recordUndo false, isLiveEdit
    // true); `format` makes the value label from the stored value.
    using Writer = std::function<void(QUuid stepID, double value)>;
    using Formatter = std::function<QString(double value)>;

    InspectorSlider(AppState& state, const QString& title, double low, double high, Writer write,
                    Formatter format, QWidget* parent = nullptr);

    // Shows the stored value of `stepID`: the handle at the nearest end when
    // the value lies outside the range, the label with the stored value.
    // While the user drags, the handle stays where the pointer put it.
    void showValue(const QUuid& stepID, double value);

    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return value_; }
    QString title() const { return title_; }

    static constexpr int kSteps = 1000;

private:
    double valueAt(int position) const;
    int positionOf(double value) const;
    void userChanged(int position);
    void editingChanged(bool editing);

    AppState& state_;
    QString title_;
    double low_, high_;
    Writer write_;
    Formatter format_;
    QSlider* slider_;
    QLabel* value_;
    QUuid shownStep_;
    // The step taken when the press began; writes go there while it is still selected.
    std::optional<QUuid> dragStep_;
};

// Toggle: a check box; each user flip writes one undo step to the step the
// panel shows, while it is still selected.
class InspectorToggle final : public ElidingButton<QCheckBox> {
    Q_OBJECT
public:
    using Writer = std::function<void(QUuid stepID, bool on)>;
    InspectorToggle(AppState& state, const QString& title, Writer write, QWidget* parent = nullptr);
    void showValue(const QUuid& stepID, bool on);

protected:
    // The whole row answers, not only the box and its text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    AppState& state_;
    Writer write_;
    QUuid shownStep_;
};

// Segmented option list: one exclusive checkable segment per option; the
// hidden label is the group's accessible name.
class SegmentedOptionList final : public SegmentedControl {
    Q_OBJECT
public:
    SegmentedOptionList(const QString& hiddenLabel, const std::vector<QString>& titles,
                        std::function<void(int option)> chosen, QWidget* parent = nullptr);
    void showOption(int option);
    int shownOption() const { return group()->checkedId(); }
    QAbstractButton* segment(int option) const { return group()->button(option); }

private:
    int shown_ = -1;
    std::function<void(int)> chosen_;
};

// A full-width action button with a symbol and a text.
FullHitActionButtonBody* actionButton(const QString& symbol, const QString& text, bool prominent,
                                      QWidget* parent);
// The same, plain, with its symbol and text in red (deleting actions).
FullHitActionButtonBody* destructiveActionButton(const QString& symbol, const QString& text, QWidget* parent);

// Rows of a list that is rebuilt on each refresh: the old rows are hidden at
// once and deleted later (a row may be the sender of the click that led here).
void retireWidgets(std::vector<QWidget*>& widgets);

}  // namespace veltrana

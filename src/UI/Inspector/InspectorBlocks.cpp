/*
 * Creates the labels, sliders, check boxes, segments and buttons that inspector panels are
 * assembled from. Stored values come in through showValue and showOption, which block signals
 * while they set the control; the user's changes go out through the callback given at
 * construction. The slider and the toggle remember the step they were last shown for and pass its
 * ID to the callback only while it is still selected. A slider drag instead stays tied to the step
 * selected at the press, and its release settles the renders postponed meanwhile.
 */
#include "UI/Inspector/InspectorBlocks.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace veltrana {

QFont captionFont(const QFont& base) {
    return textStyle(base, 11);
}

// The colour is resolved once, against the palette the label has at the time of the call. Nothing
// here resolves it again if the palette changes later.
void tintLabel(QLabel* label, SemanticColor color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, semanticColor(color, pal));
    label->setPalette(pal);
}

QLabel* sectionTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);  // a long translation takes a second line
    // 11.5 points, rounded to whole pixels
    label->setFont(textStyle(label->font(), 12, QFont::DemiBold));
    tintLabel(label, SemanticColor::Secondary);
    return label;
}

QLabel* dataLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The format is set before the text, so the text is not examined for markup even once.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString dataToolTip(const QString& text) {
    return text.toHtmlEscaped();
}

QVBoxLayout* columnOf(QWidget* widget, int spacing) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette pal = line->palette();
    // A plain QFrame line is drawn in the palette's WindowText colour, so the tint goes there.
    pal.setColor(QPalette::WindowText, withOpacity(semanticColor(SemanticColor::Primary, pal), 0.12));
    line->setPalette(pal);
    return line;
}

std::optional<QUuid> writableStep(const AppState& state, const QUuid& shownStep) {
    // A null ID means that no step has been shown yet. It is rejected first, so it cannot match
    // anything in the selection.
    if (shownStep.isNull() || !state.selectedStepID() || *state.selectedStepID() != shownStep)
        return std::nullopt;
    return shownStep;
}

// ---- Slider block -----------------------------------------------------------

InspectorSlider::InspectorSlider(AppState& state, const QString& title, double low, double high, Writer write,
                                 Formatter format, QWidget* parent)
    : QWidget(parent),
      state_(state),
      title_(title),
      low_(low),
      high_(high),
      write_(std::move(write)),
      format_(std::move(format)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(captionFont(titleLabel->font()));
    tintLabel(titleLabel, SemanticColor::Secondary);
    value_ = new QLabel(this);
    value_->setTextFormat(Qt::PlainText);
    value_->setObjectName(QStringLiteral("sliderValue"));
    value_->setFont(captionFont(value_->font()));
    tintLabel(value_, SemanticColor::Secondary);
    row->addWidget(titleLabel);
    row->addStretch(1);
    row->addWidget(value_);
    column->addLayout(row);
    slider_ = new QSlider(Qt::Horizontal, this);
    // QSlider holds whole numbers only, so the range is cut into 1000 positions. An arrow key
    // moves 10 of them, 1% of the range, and a page step moves 10%.
    slider_->setRange(0, kSteps);
    slider_->setSingleStep(10);
    slider_->setPageStep(100);
    slider_->setAccessibleName(title);
    column->addWidget(slider_);

    // Values set from code are set with the slider's signals blocked: every
    // change that arrives here is the user's.
    connect(slider_, &QSlider::valueChanged, this, &InspectorSlider::userChanged);
    connect(slider_, &QSlider::sliderPressed, this, [this] { editingChanged(true); });
    connect(slider_, &QSlider::sliderReleased, this, [this] { editingChanged(false); });
}

// With a range of 10 to 50, position 250 gives 10 + 40 * 250 / 1000 = 20.
double InspectorSlider::valueAt(int position) const {
    return low_ + (high_ - low_) * double(position) / double(kSteps);
}

// The inverse of valueAt, rounded to the nearest position: in a range of 10 to 50, 20 gives 250,
// and 70 is clamped to 1000. NaN and both infinities give 0, because NaN would pass through the
// clamp and has no integer result. The two ends of the range must differ, since their distance is
// the divisor.
int InspectorSlider::positionOf(double value) const {
    if (!std::isfinite(value)) return 0;
    const double fraction = std::clamp((value - low_) / (high_ - low_), 0.0, 1.0);
    return int(std::lround(fraction * kSteps));
}

void InspectorSlider::showValue(const QUuid& stepID, double value) {
    shownStep_ = stepID;
    value_->setText(format_(value));
    slider_->setAccessibleDescription(value_->text());
    if (slider_->isSliderDown()) return;  // the user's hand holds it
    // Without the blocker a mere refresh would write the rounded value back. In a range of 10 to
    // 50, a stored 20.01 sits at position 250, which reads as 20.
    const QSignalBlocker blocker(slider_);
    slider_->setValue(positionOf(value));
}

void InspectorSlider::userChanged(int position) {
    const double value = valueAt(position);
    if (slider_->isSliderDown()) {
        // A drag writes into the step it began on, while that step is selected.
        if (dragStep_ && state_.selectedStepID() == dragStep_) write_(*dragStep_, value);
        return;
    }
    // Keys, the wheel or a click beside the handle: one change, settled at once.
    if (const auto step = writableStep(state_, shownStep_)) {
        write_(*step, value);
        state_.renderCache().settlePendingDebounces();
    }
}

void InspectorSlider::editingChanged(bool editing) {
    if (editing) {
        // The step is fixed here because showValue may change shownStep_ while the handle is held.
        // A selection change in mid-drag then stops the writes instead of sending them to another
        // step.
        dragStep_ = state_.selectedStepID();
        return;
    }
    // No value is written at release: the drag's last valueChanged has already stored it.
    dragStep_.reset();
    // Every render the drag postponed is done now.
    state_.renderCache().settlePendingDebounces();
}

// ---- Toggle -------------------------------------------------------------------

InspectorToggle::InspectorToggle(AppState& state, const QString& title, Writer write, QWidget* parent)
    : ElidingButton<QCheckBox>(title, parent), state_(state), write_(std::move(write)) {
    // clicked() comes from the user only (mouse or keyboard), never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this](bool on) {
        if (const auto step = writableStep(state_, shownStep_)) write_(*step, on);
    });
}

void InspectorToggle::showValue(const QUuid& stepID, bool on) {
    shownStep_ = stepID;
    // setChecked emits no clicked(), but it does emit toggled(). The blocker keeps that silent
    // too.
    const QSignalBlocker blocker(this);
    setChecked(on);
}

// ---- Segmented option list ---------------------------------------------------

SegmentedOptionList::SegmentedOptionList(const QString& hiddenLabel, const std::vector<QString>& titles,
                                         std::function<void(int)> chosen, QWidget* parent)
    : SegmentedControl(parent), chosen_(std::move(chosen)) {
    setAccessibleName(hiddenLabel);
    // A segment's ID is its index in `titles`, and this number is what `chosen` receives. Callers
    // must therefore keep their own option table in the same order.
    for (int i = 0; i < int(titles.size()); ++i)
        addSegment(titles[std::size_t(i)], i)->setAccessibleDescription(hiddenLabel);
    connect(group(), &QButtonGroup::idClicked, this, [this](int option) {
        // The segment already shown: nothing to write.
        if (option == shown_) return;
        // Qt has already checked the clicked segment by now, while shown_ changes only through
        // showOption. If the callback leads to no refresh, the old choice returns: with 0 shown
        // and 2 clicked, segment 0 is checked again.
        chosen_(option);
        // Whatever the choice led to, the checked segment is what is shown.
        showOption(shown_);
    });
}

void SegmentedOptionList::showOption(int option) {
    shown_ = option;
    const QSignalBlocker blocker(group());
    if (QAbstractButton* button = group()->button(option)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = group()->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. This branch serves an option without a segment, such as the initial
        // -1.
        group()->setExclusive(false);
        checked->setChecked(false);
        group()->setExclusive(true);
    }
    update();
}

FullHitActionButtonBody* actionButton(const QString& symbol, const QString& text, bool prominent,
                                      QWidget* parent) {
    auto* button = new FullHitActionButtonBody({.prominent = prominent, .fullWidth = true}, text, parent);
    button->setSymbol(symbol);
    return button;
}

FullHitActionButtonBody* destructiveActionButton(const QString& symbol, const QString& text,
                                                 QWidget* parent) {
    FullHitActionButtonBody* button = actionButton(symbol, text, false, parent);
    // The style draws its plain text and symbol in the palette's text colour.
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, semanticColor(SemanticColor::Red, pal));
    button->setPalette(pal);
    return button;
}

// The entries must not be null. The vector is emptied, but the widgets live on until the event
// loop deletes them, so other copies of these pointers must be dropped by then.
void retireWidgets(std::vector<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        widget->hide();
        if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
            parent->layout()->removeWidget(widget);
        widget->deleteLater();
    }
    widgets.clear();
}

}  // namespace veltrana

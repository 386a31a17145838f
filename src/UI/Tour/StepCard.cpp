/*
 * Builds the card that explains one step, and refills the same widgets for each step instead of
 * making new ones. The constructor lays out the rows and ties the buttons to the caller's actions;
 * the texts arrive with present, which must run before the card has anything to say. present sets
 * the texts and button widths, has fitRows move widgets that do not fit to spare rows, and then
 * sizes and shows the card. That order matters, since each stage measures what the one before has
 * set.
 */
#include "UI/Tour/StepCard.h"

#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/PaintedShapes.h"
#include "UI/Common/UiText.h"
#include "UI/Common/Look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrana::tourdetail {

namespace {

// A capsule label that lets clicks through, with its text padding.
CapsuleLabel* capsule(QWidget* parent, QColor fill, int padX, int padY) {
    auto* label = new CapsuleLabel(fill, parent);
    label->setContentsMargins(padX, padY, padX, padY);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

// The progress dots: the current step's accent 7 × 7, the others 5 × 5.
class ProgressDots final : public QWidget {
public:
    explicit ProgressDots(QWidget* parent) : QWidget(parent) {
        // Room for six dots of 7 and five gaps of 5, which is 67. One large and five small dots
        // take 7 + 25 + 25 = 57, so the width holds for every step and the footer does not shift.
        setFixedSize(6 * 7 + 5 * 5, 7);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setCurrent(int index) {
        current_ = index;
        update();
    }
    int current() const { return current_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        double x = 0;
        // Draws six dots whatever the index; one outside 0 to 5 would highlight none.
        for (int i = 0; i < 6; ++i) {
            const bool current = i == current_;
            const double d = current ? 7 : 5;
            painter.setBrush(current ? semanticColor(SemanticColor::Accent, palette())
                                     : withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.16));
            // Small dots are centred on the large one's height: (7 - 5) / 2 puts them 1 down. With
            // the third dot current, the dots start at 0, 10, 20, 32, 42 and 52.
            painter.drawEllipse(QRectF(x, (7 - d) / 2, d, d));
            x += d + 5;
        }
    }

private:
    int current_ = 0;
};

StepCard::StepCard(QWidget* parent, double width, StepCardActions actions)
    : TourCard(parent, 14, 0.13), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("tourStepCard"));
    // Only the width is fixed here; the height depends on the step's texts and is set in present.
    setFixedWidth(static_cast<int>(width));
    const QPalette p = palette();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    counter_ = capsule(this, withOpacity(semanticColor(SemanticColor::Accent, p), 0.14), 8, 3);
    QFont counterFont = textStyle(font(), 10, QFont::Bold);
    counterFont.setFamilies({QStringLiteral("monospace")});
    counterFont.setStyleHint(QFont::Monospace);
    counter_->setFont(counterFont);
    QPalette accent = counter_->palette();
    accent.setColor(QPalette::WindowText, semanticColor(SemanticColor::Accent, p));
    counter_->setPalette(accent);
    hint_ = capsule(this, withOpacity(semanticColor(SemanticColor::Primary, p), 0.06), 7, 3);
    QFont hintFont = textStyle(font(), 10, QFont::Medium);
    hintFont.setStyleHint(QFont::Monospace);
    hint_->setFont(hintFont);
    QPalette secondary = hint_->palette();
    secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, p));
    hint_->setPalette(secondary);
    skip_ = borderedButton(this, false);
    // present also reads this flag: a flat button gets less room around its text.
    skip_->setFlat(true);
    skip_->setFont(textStyle(font(), 10, QFont::Medium));
    QPalette skipPalette = skip_->palette();
    skipPalette.setColor(QPalette::ButtonText, semanticColor(SemanticColor::Secondary, p));
    skip_->setPalette(skipPalette);
    top->addWidget(counter_);
    top->addWidget(hint_);
    top->addStretch(1);
    top->addWidget(skip_);
    column->addLayout(top);
    top_ = top;
    // A hint too long for the top row gets a row of its own below it.
    hintRow_ = new QHBoxLayout;
    hintRow_->setSpacing(0);
    // The stretch stays in the row, and fitRows inserts the hint before it, so the hint sits at
    // the left. Without the hint the row holds no widget.
    hintRow_->addStretch(1);
    column->addLayout(hintRow_);

    title_ = textLabel(this, textStyle(font(), 13, QFont::Bold), SemanticColor::Primary, true);
    column->addWidget(title_);
    detail_ = textLabel(this, textStyle(font(), 13), SemanticColor::Secondary, true);
    column->addWidget(detail_);

    warning_ = new RoundedPanel(8, withOpacity(semanticColor(SemanticColor::Orange, p), 0.10),
                                Qt::transparent, this);
    auto* warningColumn = new QVBoxLayout(warning_);
    warningColumn->setContentsMargins(9, 9, 9, 9);
    warningColumn->setSpacing(8);
    auto* warningRow = new QHBoxLayout;
    warningRow->setSpacing(8);
    warningColumn->addLayout(warningRow);
    warningRow_ = warningRow;
    // A button too wide beside the text goes below it, at the right.
    warningButtonRow_ = new QHBoxLayout;
    // Here the button is added after the stretch, which pushes it to the right.
    warningButtonRow_->addStretch(1);
    warningColumn->addLayout(warningButtonRow_);
    auto* shield = new QLabel(warning_);
    shield->setPixmap(QPixmap::fromImage(IconProvider::image(QStringLiteral("exclamationmark.shield.fill"),
                                                             14, semanticColor(SemanticColor::Orange, p))));
    warningRow->addWidget(shield, 0, Qt::AlignVCenter);
    warningText_ = textLabel(warning_, textStyle(font(), 10, QFont::Medium), SemanticColor::Primary, true);
    warningRow->addWidget(warningText_, 1);
    permissions_ = borderedButton(warning_, true);
    warningRow->addWidget(permissions_, 0, Qt::AlignVCenter);
    column->addWidget(warning_);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, withOpacity(semanticColor(SemanticColor::Primary, p), 0.12));
    divider->setPalette(line);
    column->addWidget(divider);

    // Dots that do not fit beside long button texts get a row above them.
    dotsRow_ = new QHBoxLayout;
    dotsRow_->setSpacing(0);
    dotsRow_->addStretch(1);
    column->addLayout(dotsRow_);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer_ = footer;
    dots_ = new ProgressDots(this);
    footer->addWidget(dots_, 0, Qt::AlignVCenter);
    footer->addStretch(1);
    previous_ = borderedButton(this, false);
    forward_ = new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, QString(), this);
    // Tab reaches the button but a click does not focus it. The overlay's cardButtons lists only
    // buttons with Tab focus, so without this the main button would be missing from the Tab round.
    forward_->setFocusPolicy(Qt::TabFocus);
    footer->addWidget(previous_);
    footer->addWidget(forward_);
    column->addLayout(footer);

    // The actions are called without a check, so the caller has to fill in all five.
    QObject::connect(skip_, &QAbstractButton::clicked, this, [this] { actions_.skip(); });
    QObject::connect(previous_, &QAbstractButton::clicked, this, [this] { actions_.previous(); });
    // last_ is read at the click, so one button and one connection serve both the middle steps and
    // the end.
    QObject::connect(forward_, &QAbstractButton::clicked, this, [this] {
        if (last_)
            actions_.finish();
        else
            actions_.next();
    });
    QObject::connect(permissions_, &QAbstractButton::clicked, this, [this] { actions_.permissions(); });
}

// Safe to call again for the same step: relayout does so on each pass, and every text, visibility
// and width is set afresh.
void StepCard::present(InteractiveTourStep step, bool permissionMissing) {
    last_ = !nextTourStep(step).has_value();
    // rawValue counts from 0, so the step with value 2 is shown as 3.
    counter_->setText(uiText("%1 / %2", {QString::number(rawValue(step) + 1),
                                         QString::number(static_cast<int>(allTourSteps().size()))}));
    const std::optional<QString> hint = tourStepShortcutHint(step);
    hint_->setVisible(hint.has_value());
    hint_->setText(hint.value_or(QString()));
    skip_->setText(uiText("跳过演示"));
    title_->setText(tourStepTitle(step));
    detail_->setText(tourStepDetail(step));
    // The warning appears only on the last step, and only while a permission is missing.
    warning_->setVisible(last_ && permissionMissing);
    warningText_->setText(uiText("尚未开启录屏与辅助功能权限"));
    permissions_->setText(uiText("去配置权限"));
    dots_->setCurrent(rawValue(step));
    previous_->setVisible(previousTourStep(step).has_value());
    previous_->setText(uiText("上一步"));
    forward_->setText(last_ ? uiText("开始使用") : uiText("下一步"));
    for (QPushButton* b : {skip_, previous_, permissions_}) {
        // Whole texts: a button keeps the width its text needs.
        b->setMinimumWidth(0);
        // Text width plus 12 for a flat button or 24 for a bordered one: a text 60 wide gives 72
        // or 84. fitRows reads these widths, so they are fixed before it runs.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + (b->isFlat() ? 12 : 24));
    }
    fitRows();
    setAccessibleName(title_->text());
    // Measured after fitRows, because a widget moved to a row of its own makes the card taller.
    resize(width(), heightAtWidth());
    QWidget::show();
}

// Decides for the hint, the permission button and the dots whether each stays in its usual row or
// goes to the spare one. It starts from scratch on each call, as the last step may have left them
// in either place.
void StepCard::fitRows() {
    const int available = width() - 36;
    // The card's two margins of 18 leave 304 - 36 = 268. Counter 45, hint 110 and skip button 72
    // with two gaps of 8 make 243 and fit; a hint of 150 makes 283 and moves.
    const int header = counter_->sizeHint().width() + 8 + hint_->sizeHint().width() + 8 + skip_->width();
    // isHidden asks whether the widget itself was hidden. isVisible would also be false while the
    // card is not shown yet, which is the case on its first present.
    const bool hintAbove = !hint_->isHidden() && header > available;
    // Taken out of both rows first; removing a widget from a layout that does not hold it does
    // nothing.
    top_->removeWidget(hint_);
    hintRow_->removeWidget(hint_);
    if (hintAbove)
        hintRow_->insertWidget(0, hint_);
    else
        top_->insertWidget(1, hint_);
    // What is left for the warning text after the card's margins, the panel's (9 + 9), the icon of
    // 14, two gaps of 8 and the button. At a width of 304 that is 220 less the button: a button of
    // 100 leaves 120 and stays, one of 120 leaves 100 and goes below.
    const int warningText = width() - 36 - 18 - 14 - 8 - 8 - permissions_->width();
    warningRow_->removeWidget(permissions_);
    warningButtonRow_->removeWidget(permissions_);
    if (warningText < 110)
        warningButtonRow_->addWidget(permissions_);
    else
        warningRow_->addWidget(permissions_, 0, Qt::AlignVCenter);
    // A hidden previous button takes neither width nor gap. With dots 67, previous 70 and forward
    // 100 the sum is 67 + 8 + 78 + 100 = 253, within 268; a forward button of 120 makes it 273,
    // and the dots move up.
    const int footer = dots_->width() + 8 + (previous_->isHidden() ? 0 : previous_->width() + 8) +
                       forward_->sizeHint().width();
    footer_->removeWidget(dots_);
    dotsRow_->removeWidget(dots_);
    if (footer > available)
        dotsRow_->insertWidget(0, dots_, 0, Qt::AlignVCenter);
    else
        footer_->insertWidget(0, dots_, 0, Qt::AlignVCenter);
}

}  // namespace veltrana::tourdetail

#include "UI/Common/SegmentedControl.h"

#include "UI/Common/FocusRing.h"
#include "UI/Common/Look.h"
#include "UI/Common/RadioGroup.h"
#include "UI/Common/SemanticColors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace veltrana {

namespace {

// One segment: its text, on a raised fill while checked (then in a heavier
// weight), or in the bordered look outlined, on the accent while checked.
class SegmentButton final : public QAbstractButton {
public:
    SegmentButton(const QString& text, bool bordered, QWidget* parent)
        : QAbstractButton(parent), bordered_(bordered) {
        setText(text);
        setCheckable(true);
        // A radio button to assistive technology, and the arrow keys move
        // the choice between the segments.
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::StrongFocus);
        setFocusRingShape(this, FocusRingShape::rounded(bordered_ ? 0 : 6));
        if (!bordered_) setFont(textStyle(font(), 12));
    }
    QSize sizeHint() const override {
        return {QFontMetrics(textFont(true)).horizontalAdvance(text()) + (bordered_ ? 18 : 16), height_()};
    }
    QSize minimumSizeHint() const override { return {24, height_()}; }

protected:
    // The arrows move to the neighbouring segment (Up and Left back, Down
    // and Right on, as a radio group does), taking the choice along when
    // this segment holds it; at either end they stop.
    void keyPressEvent(QKeyEvent* event) override {
        const int step = radioStepOf(event, layoutDirection());
        if (step == 0) {
            QAbstractButton::keyPressEvent(event);
            return;
        }
        event->accept();
        moveRadioChoice(this, step);
    }
    int height_() const { return bordered_ ? 26 : 24; }
    QFont textFont(bool checked) const {
        return checked && !bordered_ ? textStyle(font(), 12, QFont::DemiBold) : font();
    }
    // Room for the text: the segment less its padding on each side.
    int textRoom() const { return width() - (bordered_ ? 18 : 8); }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractButton::resizeEvent(event);
        // A shortened title is shown whole in the tooltip.
        const bool shortened = QFontMetrics(textFont(true)).horizontalAdvance(text()) > textRoom();
        setToolTip(shortened ? text() : QString());
    }
    void paintEvent(QPaintEvent*) override {
        if (bordered_) {
            paintBordered();
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        const QColor primary = semanticColor(SemanticColor::Primary, pal);
        const QRectF pill = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        if (isChecked()) {
            painter.setPen(QPen(withOpacity(primary, 0.12), 1));
            painter.setBrush(isDarkPalette(pal) ? withOpacity(primary, 0.22)
                                                : semanticColor(SemanticColor::ControlBackground, pal));
            painter.drawRoundedRect(pill, 5, 5);
        } else if (isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(primary, 0.08));
            painter.drawRoundedRect(pill, 5, 5);
        }
        const QFont f = textFont(isChecked());
        painter.setFont(f);
        painter.setPen(isChecked() ? primary : semanticColor(SemanticColor::Secondary, pal));
        painter.drawText(rect(), Qt::AlignCenter,
                         QFontMetrics(f).elidedText(text(), Qt::ElideRight, textRoom()));
    }

private:
    void paintBordered() {
        QPainter painter(this);
        const QPalette& pal = palette();
        const QColor primary = semanticColor(SemanticColor::Primary, pal);
        const QColor accent = semanticColor(SemanticColor::Accent, pal);
        painter.fillRect(rect(), isChecked() ? accent : semanticColor(SemanticColor::ControlBackground, pal));
        painter.setPen(isChecked() ? accent : withOpacity(primary, 0.14));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setFont(font());
        painter.setPen(isChecked() ? semanticColor(SemanticColor::White, pal) : primary);
        painter.drawText(rect(), Qt::AlignCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textRoom()));
    }

    bool bordered_;
};

// The control is a group (named by its accessible name) of radio buttons.
QAccessibleInterface* segmentedControlAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(SegmentedControl::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
}

}  // namespace

SegmentedControl::SegmentedControl(QWidget* parent) : SegmentedControl(Look::track, parent) {}

SegmentedControl::SegmentedControl(Look look, QWidget* parent)
    : QWidget(parent), look_(look), row_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
    setAttribute(Qt::WA_StyledBackground, false);
    group_->setExclusive(true);
    const int inset = look_ == Look::track ? 2 : 0;
    row_->setContentsMargins(inset, inset, inset, inset);
    row_->setSpacing(inset);
    static const bool installed = [] {
        QAccessible::installFactory(segmentedControlAccessible);
        return true;
    }();
    (void)installed;
}

QAbstractButton* SegmentedControl::addSegment(const QString& text, int id) {
    auto* segment = new SegmentButton(text, look_ == Look::bordered, this);
    group_->addButton(segment, id);
    row_->addWidget(segment);
    connect(segment, &QAbstractButton::toggled, this, &SegmentedControl::placeTabStop);
    placeTabStop();
    return segment;
}

void SegmentedControl::placeTabStop() {
    // One Tab stop for the group: the chosen segment, else the first; the
    // others take the focus by click or by arrow key.
    const QList<QAbstractButton*> segments = group_->buttons();
    QAbstractButton* stop = group_->checkedButton();
    if (!stop && !segments.isEmpty()) stop = segments.front();
    for (QAbstractButton* segment : segments)
        segment->setFocusPolicy(segment == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    if (look_ != Look::track) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.07));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

}  // namespace veltrana

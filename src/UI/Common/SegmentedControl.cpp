#include "UI/Common/SegmentedControl.h"

#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>

namespace veltrana {

namespace {

// One segment: its text, on a raised fill while checked (then in a heavier weight).
class SegmentButton final : public QAbstractButton {
public:
    SegmentButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
        setText(text);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::StrongFocus);
        setFont(textStyle(font(), 12));
    }
    QSize sizeHint() const override {
        return {QFontMetrics(textFont(true)).horizontalAdvance(text()) + 16, 24};
    }
    QSize minimumSizeHint() const override { return {24, 24}; }

protected:
    QFont textFont(bool checked) const { return checked ? textStyle(font(), 12, QFont::DemiBold) : font(); }
    // Room for the text: the segment less 4 on each side.
    int textRoom() const { return width() - 8; }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractButton::resizeEvent(event);
        // A shortened title is shown whole in the tooltip.
        const bool shortened = QFontMetrics(textFont(true)).horizontalAdvance(text()) > textRoom();
        setToolTip(shortened ? text() : QString());
    }
    void paintEvent(QPaintEvent*) override {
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
        if (hasFocus()) {
            painter.setPen(QPen(semanticColor(SemanticColor::Accent, pal), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }
    }
};

}  // namespace

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
    setAttribute(Qt::WA_StyledBackground, false);
    group_->setExclusive(true);
    row_->setContentsMargins(2, 2, 2, 2);
    row_->setSpacing(2);
}

QAbstractButton* SegmentedControl::addSegment(const QString& text, int id) {
    auto* segment = new SegmentButton(text, this);
    group_->addButton(segment, id);
    row_->addWidget(segment);
    return segment;
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.07));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
}

}  // namespace veltrana

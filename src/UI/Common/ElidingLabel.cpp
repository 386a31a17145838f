/*
 * Paints a label's text on one line, cut with an ellipsis when too wide, and works out the tooltip
 * again after each setText, setOwnToolTip and resize.
 */
#include "UI/Common/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace veltrana {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidingLabel::setText(const QString& text) {
    QLabel::setText(text);
    syncToolTip();
}

bool ElidingLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidingLabel::setOwnToolTip(const QString& tip) {
    ownToolTip_ = tip;
    syncToolTip();
}

QSize ElidingLabel::minimumSizeHint() const {
    // Zero width lets a layout squeeze the label below its text; the height still comes from
    // QLabel.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    painter.drawText(room, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine,
                     shown);
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    syncToolTip();
}

void ElidingLabel::syncToolTip() {
    // Only the text and ownToolTip_ decide the tip, so one set directly with setToolTip lasts
    // until the next sync.
    const QString tip = isElided() ? text() : ownToolTip_;
    if (toolTip() != tip) setToolTip(tip);
}

}  // namespace veltrana

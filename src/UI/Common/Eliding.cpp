#include "UI/Common/Eliding.h"

#include <QPainter>
#include <QStyle>

namespace veltrana {

QString elidedToolTip(const QString& text, bool elided, const QString& ownToolTip) {
    if (!elided) return ownToolTip;
    if (ownToolTip.isEmpty() || ownToolTip == text) return text;
    return text + QLatin1Char('\n') + ownToolTip;
}

void ElidedToolTip::setOwn(QWidget* widget, const QString& tip, const QString& text, bool elided) {
    own_ = tip;
    shown_ = widget->toolTip();
    sync(widget, text, elided);
}

void ElidedToolTip::sync(QWidget* widget, const QString& text, bool elided) {
    if (widget->toolTip() != shown_) own_ = widget->toolTip();
    shown_ = elidedToolTip(text, elided, own_);
    if (widget->toolTip() != shown_) widget->setToolTip(shown_);
}

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidingLabel::setText(const QString& text) {
    QLabel::setText(text);
    toolTip_.sync(this, this->text(), isElided());
}

bool ElidingLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidingLabel::setOwnToolTip(const QString& tip) {
    toolTip_.setOwn(this, tip, text(), isElided());
}

QSize ElidingLabel::minimumSizeHint() const {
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
    toolTip_.sync(this, text(), isElided());
}

}  // namespace veltrana

/*
 * Paints small widgets straight from their stored values. A setter stores its value and calls
 * update(), and the next paintEvent redraws the whole shape from the widget's current rect. Fill
 * and border colours are the caller's, while the badge looks up its accent in the palette at each
 * paint.
 */
#include "UI/Common/PaintedShapes.h"

#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"

#include <QPainter>

namespace veltrana {

RoundedPanel::RoundedPanel(double radius, QColor fill, QColor border, QWidget* parent)
    : QWidget(parent), radius_(radius), fill_(fill), border_(border) {
    setAttribute(Qt::WA_StyledBackground, false);
}

void RoundedPanel::setFill(QColor fill) {
    fill_ = fill;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
    if (border_.alpha() > 0) {
        painter.setPen(QPen(border_, 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel in, the 1-pixel pen lies wholly inside the widget instead of being cut at
        // its edge; the radius shrinks equally (8 becomes 7.5) to keep the corners concentric.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_ - 0.5, radius_ - 0.5);
    }
}

CapsuleLabel::CapsuleLabel(QColor fill, QWidget* parent) : QLabel(parent), fill_(fill) {
    setTextFormat(Qt::PlainText);
}

void CapsuleLabel::setFill(QColor fill) {
    fill_ = fill;
    update();
}

void CapsuleLabel::paintEvent(QPaintEvent* event) {
    {
        // This scope ends the painter before QLabel::paintEvent opens its own: a widget takes one
        // active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        const QRectF box = QRectF(rect());
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }
    QLabel::paintEvent(event);
}

NumberBadge::NumberBadge(int diameter, double pointSize, QWidget* parent)
    : QWidget(parent), pointSize_(pointSize) {
    setFixedSize(diameter, diameter);
}

void NumberBadge::setNumber(const QString& number) {
    if (number_ == number) return;
    number_ = number;
    update();
}

void NumberBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(semanticColor(SemanticColor::Accent, palette()));
    painter.drawEllipse(QRectF(rect()));
    painter.setFont(textStyle(font(), pointSize_, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, number_);
}

}  // namespace veltrana

/*
 * Draws a turning busy ring, either through a free painting function and animation factory that
 * other widgets can use, or as a ready widget built from both. The animation hands a turn from 0
 * to 1 to a callback; the widget stores it and repaints, and painting reads the stored value. The
 * widget's animation runs only between its show and hide events.
 */
#include "UI/Common/BusyIndicator.h"

#include "UI/Common/UiText.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace veltrana {

void paintBusyIndicator(QPainter& painter, const QRectF& box, double turn, const QColor& colour) {
    // An eighth of the shorter side, but at least 1.5: a 24-point box gets a pen of 3, an 8-point
    // box 1.5 instead of 1.
    const double pen = std::max(1.5, std::min(box.width(), box.height()) / 8.0);
    const QRectF ring = box.adjusted(pen, pen, -pen, -pen);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(colour, 0.3), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Turn 0
    // starts at the top and turn 0.25 at three o'clock; the negative span runs 100 degrees
    // clockwise from there.
    painter.drawArc(ring, static_cast<int>((90 - turn * 360) * 16), -100 * 16);
    painter.restore();
}

QVariantAnimation* makeBusyIndicatorTurn(QObject* owner, std::function<void(double turn)> turned) {
    auto* turn = new QVariantAnimation(owner);
    turn->setStartValue(0.0);
    turn->setEndValue(1.0);
    turn->setDuration(1000);
    // Loops until stopped. Turns 1 and 0 draw the same angle, so the restart doesn't show.
    turn->setLoopCount(-1);
    // With `owner` as both parent and connection context, the callback isn't called after the
    // owner is gone.
    QObject::connect(turn, &QVariantAnimation::valueChanged, owner,
                     [turned = std::move(turned)](const QVariant& value) { turned(value.toDouble()); });
    return turn;
}

BusyIndicator::BusyIndicator(int diameter, QWidget* parent)
    : QWidget(parent), diameter_(diameter), turn_(makeBusyIndicatorTurn(this, [this](double turn) {
          turnShown_ = turn;
          update();
      })) {
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(uiText("正在处理"));
}

BusyIndicator::~BusyIndicator() = default;

void BusyIndicator::setTint(SemanticColor tint) {
    tint_ = tint;
    update();
}

bool BusyIndicator::isTurning() const {
    return turn_->state() == QAbstractAnimation::Running;
}

QSize BusyIndicator::sizeHint() const {
    return {diameter_, diameter_};
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBusyIndicator(painter, QRectF(rect()), turnShown_, semanticColor(tint_, palette()));
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_->start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_->stop();
}

}  // namespace veltrana

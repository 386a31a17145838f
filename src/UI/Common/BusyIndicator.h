#pragma once

// The interface's one busy indicator: a faint ring with an arc of a quarter
// and a bit turning clockwise, once a second.
//
//   auto* spinner = new BusyIndicator(16, button);   // turns while shown
//   spinner->setTint(SemanticColor::Accent);
//
// Views that paint many of them (list delegates, thumbnails) draw the same
// picture with paintBusyIndicator, turning it by their own clock:
//
//   paintBusyIndicator(painter, box, std::fmod(seconds, 1.0), colour);
//
// or with makeBusyIndicatorTurn's clock.

#include "UI/Common/SemanticColors.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;
class QVariantAnimation;

namespace veltrana {

// Paints the indicator inside `box` (the ring keeps a stroke's width from its
// edges), `turn` of the way round (0 … 1, the arc's start at the top at 0),
// in `colour` with the ring at 30 % of it.
void paintBusyIndicator(QPainter& painter, const QRectF& box, double turn, const QColor& colour);

// The clock of a painted indicator: a looping animation, owned by `owner`,
// that hands `turned` the turn (0 … 1) once a frame while it runs. It is
// made stopped.
QVariantAnimation* makeBusyIndicatorTurn(QObject* owner, std::function<void(double turn)> turned);

class BusyIndicator final : public QWidget {
    Q_OBJECT
public:
    // A square of `diameter` pixels, tinted Secondary; it lets clicks through.
    explicit BusyIndicator(int diameter, QWidget* parent = nullptr);
    ~BusyIndicator() override;

    void setTint(SemanticColor tint);
    // Whether it is turning (only while shown).
    bool isTurning() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    SemanticColor tint_ = SemanticColor::Secondary;
    QVariantAnimation* turn_;
    double turnShown_ = 0;
};

}  // namespace veltrana

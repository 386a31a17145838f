/*
 * Lays out four round icon buttons in a row and turns their clicks into signals that carry the
 * step id last given to showFor. One widget can so serve one card after another, because the id is
 * looked up at the click and not when the buttons are built. An opacity effect covers the whole
 * group, and an animation drives it from 0 to 1 when the group comes up from hidden.
 */
#include "UI/Sidebar/StepCardHoverGroup.h"

#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Sidebar/StepCardHoverFades.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace veltrana {

StepCardHoverGroup::StepCardHoverGroup(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stepCardHoverGroup"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    const auto button = [&](const char* name, const char* symbol, const char* tip, bool destructive) {
        auto* b = new IconHitButtonBody({.size = 24, .isDestructive = destructive, .circular = true}, this);
        b->setObjectName(QLatin1String(name));
        b->setSymbol(QLatin1String(symbol));
        b->setIconSize(QSize(11, 11));
        b->setToolTip(uiText(tip));
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        return b;
    };
    up_ = button("stepCardMoveUp", "chevron.up", "上移", false);
    down_ = button("stepCardMoveDown", "chevron.down", "下移", false);
    duplicate_ = button("stepCardDuplicate", "doc.on.doc", "复制步骤", false);
    delete_ = button("stepCardDelete", "trash", "删除步骤", true);
    // Each signal carries a copy of the id: a slot that calls showFor during the emit would
    // otherwise change the id under the slots that run after it.
    connect(up_, &QAbstractButton::clicked, this, [this] { emit moveUp(QUuid(stepID_)); });
    connect(down_, &QAbstractButton::clicked, this, [this] { emit moveDown(QUuid(stepID_)); });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] { emit duplicate(QUuid(stepID_)); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { emit remove(QUuid(stepID_)); });

    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(1);
    setGraphicsEffect(opacity_);
    // Fades in with the card's hover highlight.
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(static_cast<int>(StepCardHoverFades::kSeconds * 1000));
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { opacity_->setOpacity(value.toDouble()); });
    hide();
}

void StepCardHoverGroup::showFor(const QUuid& stepID, bool isFirst, bool isLast) {
    stepID_ = stepID;
    up_->setVisible(!isFirst);
    down_->setVisible(!isLast);
    // Hidden buttons take no room in the layout, so the group is resized to those left, such as
    // three on the first card.
    adjustSize();
    // A group already on screen only changes its id and buttons; its fade does not start again.
    if (!isVisible()) {
        // Set before show(), so that the group never flashes at full opacity.
        opacity_->setOpacity(0);
        show();
        raise();
        fade_->stop();
        fade_->start();
    }
}

void StepCardHoverGroup::finishFade() {
    fade_->stop();
    opacity_->setOpacity(1);
}

void StepCardHoverGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset keeps the one pixel outline inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsule, withOpacity(semanticColor(SemanticColor::WindowBackground, palette()), 0.92));
    p.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12), 1));
    p.drawPath(capsule);
}

}  // namespace veltrana

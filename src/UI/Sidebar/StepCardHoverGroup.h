#pragma once

#include <QUuid>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace veltrana {

class IconHitButtonBody;

// The buttons over the hovered card (up, down, duplicate, delete),
// trailing-aligned in a capsule: one small real widget that the step list
// lays over the card under the pointer. Each button acts on the step of the
// card it sits on when it is clicked.
// Children by object name: stepCardMoveUp, stepCardMoveDown,
// stepCardDuplicate, stepCardDelete.
class StepCardHoverGroup final : public QWidget {
    Q_OBJECT
public:
    explicit StepCardHoverGroup(QWidget* parent = nullptr);

    // Shows the buttons for the card of `stepID` (no up on the first card, no
    // down on the last one) and fades the group in when it was hidden.
    void showFor(const QUuid& stepID, bool isFirst, bool isLast);
    const QUuid& stepID() const { return stepID_; }
    // Ends a running fade-in at full opacity.
    void finishFade();

    IconHitButtonBody* moveUpButton() const { return up_; }
    IconHitButtonBody* moveDownButton() const { return down_; }
    IconHitButtonBody* duplicateButton() const { return duplicate_; }
    IconHitButtonBody* deleteButton() const { return delete_; }

signals:
    void moveUp(const QUuid& stepID);
    void moveDown(const QUuid& stepID);
    void duplicate(const QUuid& stepID);
    void remove(const QUuid& stepID);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUuid stepID_;
    IconHitButtonBody* up_;
    IconHitButtonBody* down_;
    IconHitButtonBody* duplicate_;
    IconHitButtonBody* delete_;
    QGraphicsOpacityEffect* opacity_;
    QVariantAnimation* fade_;
};

}  // namespace veltrana

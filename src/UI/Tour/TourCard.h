#pragma once

// The tour's cards (WelcomeCard, StepCard) share this base and the helpers
// their texts and buttons are made with.

#include "UI/Common/SemanticColors.h"

#include <QFont>
#include <QWidget>

class QAccessibleInterface;
class QLabel;
class QPushButton;

namespace veltrana::tourdetail {

// A plain-text label in the semantic colour that lets clicks through.
QLabel* textLabel(QWidget* parent, const QFont& font, SemanticColor color, bool wrap);
// A bordered push button that never takes the focus: the overlay holds it.
QPushButton* borderedButton(QWidget* parent, bool small);

// A card: the window background in a rounded rectangle with a thin border.
// Its shadow is drawn by the overlay beneath it. An accessible group named by
// its title.
class TourCard : public QWidget {
public:
    TourCard(QWidget* parent, double radius, double borderOpacity);
    double radius() const { return radius_; }
    // The height the card takes at its fixed width.
    int heightAtWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Clicks on the card's empty parts stop here.
    void mousePressEvent(QMouseEvent* event) override;

private:
    double radius_;
    double borderOpacity_;
};

// The accessibility factory of the cards (installed by the overlay).
QAccessibleInterface* cardAccessible(const QString& className, QObject* object);

}  // namespace veltrana::tourdetail

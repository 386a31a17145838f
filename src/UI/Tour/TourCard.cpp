/*
 * Supplies what the tour's cards are built from: the rounded, bordered background, the height
 * measured from the layout, and helpers that make labels and buttons in one style. A derived card
 * fixes its width and fills its layout first, since the height is computed for whatever width the
 * widget has at that moment. Mouse input on a card ends at the card, while its text labels are
 * transparent to the mouse.
 */
#include "UI/Tour/TourCard.h"
#include "UI/Common/Look.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace veltrana::tourdetail {

QLabel* textLabel(QWidget* parent, const QFont& font, SemanticColor color, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, semanticColor(color, parent->palette()));
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPushButton* borderedButton(QWidget* parent, bool small) {
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    if (small) button->setFont(textStyle(button->font(), 11));
    return button;
}

TourCard::TourCard(QWidget* parent, double radius, double borderOpacity)
    : QWidget(parent), radius_(radius), borderOpacity_(borderOpacity) {
    setObjectName(QStringLiteral("tourCard"));
    // Accepting the press in mousePressEvent() covers presses only; this attribute keeps moves,
    // releases and wheel events from reaching the parent too.
    setAttribute(Qt::WA_NoMousePropagation);
}

int TourCard::heightAtWidth() const {
    QLayout* l = layout();
    // Wrapped labels make the layout's height depend on its width, and the plain size hint does
    // not answer for the card's fixed width.
    if (l && l->hasHeightForWidth()) return l->totalHeightForWidth(width());
    return sizeHint().height();
}

void TourCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(semanticColor(SemanticColor::WindowBackground, palette()));
    painter.drawRoundedRect(r, radius_, radius_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), borderOpacity_), 1));
    // A 1 wide pen centred half a unit inside the edge covers exactly the outermost unit, so
    // nothing is cut off. The radius shrinks by the same half to keep both arcs concentric.
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius_ - 0.5, radius_ - 0.5);
}

void TourCard::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

QAccessibleInterface* cardAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("veltrana::tourdetail::TourCard") &&
        className != QLatin1String("veltrana::tourdetail::WelcomeCard") &&
        className != QLatin1String("veltrana::tourdetail::StepCard"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Grouping) : nullptr;
}

}  // namespace veltrana::tourdetail

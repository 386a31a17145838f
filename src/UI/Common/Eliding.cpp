/*
 * Paints one-line text cut with an ellipsis and keeps the tooltip in step with what is cut. The
 * label and the line edit each own an ElidedToolTip and call its sync with their text and whether
 * it overflows. That helper remembers the tooltip it last wrote, which is how it tells its own
 * tooltip from one set by somebody else.
 */
#include "UI/Common/Eliding.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace veltrana {

QString elidedToolTip(const QString& text, bool elided, const QString& ownToolTip) {
    if (!elided) return ownToolTip;
    // A cut "Report" with own tooltip "Open" gives "Report", a line break, then "Open"; with an
    // empty own tooltip or "Report" again, it gives just "Report".
    if (ownToolTip.isEmpty() || ownToolTip == text) return text;
    return text + QLatin1Char('\n') + ownToolTip;
}

void ElidedToolTip::setOwn(QWidget* widget, const QString& tip, const QString& text, bool elided) {
    own_ = tip;
    // Taking the current tooltip as the last one written keeps sync from seeing a difference and
    // overwriting the own_ just stored.
    shown_ = widget->toolTip();
    sync(widget, text, elided);
}

void ElidedToolTip::sync(QWidget* widget, const QString& text, bool elided) {
    if (widget->toolTip() != shown_) own_ = widget->toolTip();
    shown_ = elidedToolTip(text, elided, own_);
    if (widget->toolTip() != shown_) widget->setToolTip(shown_);
}

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    // Widths are measured on the raw characters of text(), which matches the drawing only while
    // markup is not interpreted.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidingLabel::setText(const QString& text) {
    QLabel::setText(text);
    // QLabel::setText is not virtual: a text set through a QLabel pointer skips this sync, and the
    // tooltip follows at the next resize.
    toolTip_.sync(this, this->text(), isElided());
}

bool ElidingLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString ElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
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
    painter.drawText(contentsRect(),
                     int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine,
                     shownText());
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    toolTip_.sync(this, text(), isElided());
}

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &ElidingLineEdit::syncToolTip);
}

bool ElidingLineEdit::isElided() const {
    // With the focus, the base class paints, so caret, selection and scrolling work as usual.
    return !hasFocus() && overflows();
}

QRect ElidingLineEdit::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit keeps two pixels clear at each side of its text.
    constexpr int kSideMargin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(kSideMargin, 0, -kSideMargin, 0);
}

bool ElidingLineEdit::overflows() const {
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

void ElidingLineEdit::syncToolTip() {
    // The whole text while it is shortened, whether or not the field has the
    // focus at this moment: the tooltip is read when the pointer rests.
    toolTip_.sync(this, text(), overflows());
}

bool ElidingLineEdit::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::ToolTip:
            // Runs before the base class handles the event, so a tooltip about to be shown is
            // already current, even after a direct setToolTip.
            syncToolTip();
            break;
        default:
            break;
    }
    return QLineEdit::event(event);
}

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
    if (!isElided()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style draws only the frame and background here; the shortened text is painted over them
    // below.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect room = textRoom();
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(room, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

}  // namespace veltrana

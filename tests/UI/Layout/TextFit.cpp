#include "TextFit.h"

#include "UI/Common/HoverButtonStyles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>

#include <typeinfo>

namespace veltrana::test {

namespace {

QString describe(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char('#') + w->objectName();
    return name;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : w->accessibleName();
}

// The text without the mnemonic marks a button would underline.
QString withoutMnemonics(QString text) {
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

// The whole text must be findable by someone who only sees the ellipsis.
void requireWholeText(QWidget* w, const QString& whole, const QString& tooltip, QStringList& faults) {
    if (!tooltip.contains(whole))
        faults << QStringLiteral("%1 \"%2\" is shortened but its tooltip is \"%3\"").arg(describe(w), whole, tooltip);
    if (!accessibleName(w).contains(whole))
        faults << QStringLiteral("%1 \"%2\" is shortened but its accessible name is \"%3\"")
                      .arg(describe(w), whole, accessibleName(w));
}

bool labelFits(const QLabel* label, const QString& text) {
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  int(Qt::TextWordWrap | Qt::AlignLeft), text);
        return needed.width() <= room.width() && needed.height() <= room.height() + 1;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.lineSpacing() * int(lines.size() - 1) + metrics.height();
    return width <= room.width() && height <= room.height() + 1;
}

void checkLabel(QLabel* label, QStringList& faults) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    // Plain QLabels draw what they are given; subclasses here draw their text
    // shortened to one line ending in "…" (some keep the whole text in their
    // accessible name and show the shortened one).
    const bool elides = typeid(*label) != typeid(QLabel) && !label->wordWrap();
    if (!elides) {
        if (!labelFits(label, text))
            faults << QStringLiteral("%1 \"%2\" is cut: %3 × %4 for it")
                          .arg(describe(label), text)
                          .arg(label->width())
                          .arg(label->height());
        return;
    }
    const QString name = accessibleName(label);
    const QString whole = name.size() > text.size() ? name : text;
    if (whole == text && labelFits(label, text)) return;
    requireWholeText(label, whole, label->toolTip(), faults);
}

void checkButton(QAbstractButton* button, QStringList& faults) {
    const QString text = withoutMnemonics(button->text());
    if (text.isEmpty()) return;
    if (auto* body = qobject_cast<HoverButtonBody*>(button)) {
        const auto* action = qobject_cast<FullHitActionButtonBody*>(button);
        if (body->isTextElided()) {
            if (!action || !action->buttonStyle().fullWidth)
                faults << QStringLiteral("%1 \"%2\" is cut: %3 wide").arg(describe(button), text).arg(button->width());
            else
                requireWholeText(button, text, body->effectiveToolTip(), faults);
        }
        if (QFontMetrics(button->font()).height() > button->height())
            faults << QStringLiteral("%1 \"%2\" is too low: %3").arg(describe(button), text).arg(button->height());
        return;
    }
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    QSize needed;
    const QFontMetrics metrics(button->font());
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) || qobject_cast<QToolButton*>(button)) {
        // The style's own measure: text by the font's metrics, icon, indicator.
        needed = QSize(button->sizeHint().width(), metrics.height());
    } else {
        // The text and its icon (push buttons have a least width of their own).
        needed = QSize(metrics.horizontalAdvance(text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4),
                       metrics.height());
    }
    // A button drawing its text shortened names the whole of it.
    if (needed.height() <= button->height() && needed.width() > button->width() &&
        typeid(*button) != typeid(QPushButton) && typeid(*button) != typeid(QToolButton) &&
        typeid(*button) != typeid(QCheckBox) && button->toolTip().contains(text)) {
        requireWholeText(button, text, button->toolTip(), faults);
        return;
    }
    if (needed.width() > button->width() || needed.height() > button->height())
        faults << QStringLiteral("%1 \"%2\" is cut: needs %3 × %4, has %5 × %6")
                      .arg(describe(button), text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(button->width())
                      .arg(button->height());
}

bool placedBy(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (const QLayout* inner = item->layout(); inner && placedBy(inner, w)) return true;
    }
    return false;
}

void checkChildren(QWidget* parent, QStringList& faults) {
    if (!parent->layout()) return;
    std::vector<QWidget*> placed;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisibleTo(parent) || child->size().isEmpty()) continue;
        if (!placedBy(parent->layout(), child)) continue;
        placed.push_back(child);
        if (!parent->rect().contains(child->geometry()))
            faults << QStringLiteral("%1 reaches out of %2: %3,%4 %5 × %6 in %7 × %8")
                          .arg(describe(child), describe(parent))
                          .arg(child->x())
                          .arg(child->y())
                          .arg(child->width())
                          .arg(child->height())
                          .arg(parent->width())
                          .arg(parent->height());
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i]->geometry().intersects(placed[j]->geometry()))
                faults << QStringLiteral("%1 and %2 overlap in %3")
                              .arg(describe(placed[i]), describe(placed[j]), describe(parent));
}

}  // namespace

QStringList textFitFaults(QWidget& root) {
    QStringList faults;
    std::vector<QWidget*> widgets{&root};
    for (QWidget* w : root.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&root)) widgets.push_back(w);
    for (QWidget* w : widgets) {
        if (w->size().isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(button, faults);
        checkChildren(w, faults);
    }
    faults.removeDuplicates();
    return faults;
}

}  // namespace veltrana::test

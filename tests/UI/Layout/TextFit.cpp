/*
 * Walks the visible widgets under a root and collects, as readable strings, the places where text
 * or layout does not fit. Labels and buttons are measured with the metrics of their own font, and
 * the needed size is compared with the size they have now, so the root must already be laid out at
 * the size under test. Text that is cut off is a fault outright; text that a control shortens goes
 * through one shared rule that spares the user's own words if they can still be read whole.
 * Separately, the children that a widget's layout places are compared with their parent and with
 * each other. All checks append to one list.
 */
#include "TextFit.h"

#include "UI/Common/Eliding.h"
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

#include <cmath>
#include <typeinfo>

namespace veltrana::test {

namespace {

QString describe(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += QLatin1Char('#') + w->objectName();
    return name;
}

// Asks the accessibility interface first, since that is what assistive technology reads; the
// widget's own property serves only when there is no interface.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : w->accessibleName();
}

// The text without the mnemonic marks a button would underline.
QString withoutMnemonics(QString text) {
    // A doubled mark stands for a real ampersand, so it is parked as a private-use character while
    // the single marks are removed: "&Save && close" becomes "Save & close".
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

// Holds references only, so both lists must outlive it.
struct Walk {
    const QStringList& userTexts;
    QStringList& faults;

    // Whether `text` is, or holds, something the user wrote.
    bool isUserText(const QString& text) const {
        // Blank entries are skipped because every string contains the empty string, and one of
        // them would excuse every text. Containment is enough: with "Report" as user text, "Open
        // Report" counts as the user's too.
        for (const QString& user : userTexts)
            if (!user.trimmed().isEmpty() && text.contains(user.trimmed())) return true;
        return false;
    }

    // A shortened text: the user's own shows an ellipsis and can be read
    // whole in the tooltip and by assistive technology; the interface's own
    // is a fault.
    void shortened(QWidget* w, const QString& whole, const QString& tooltip, const QString& how) {
        if (!isUserText(whole)) {
            faults << QStringLiteral("%1 \"%2\" is shortened: %3").arg(describe(w), whole, how);
            return;
        }
        // The tooltip and the accessible name are tested independently, so one widget can yield
        // two faults.
        if (!tooltip.contains(whole))
            faults << QStringLiteral("%1 \"%2\" is shortened but its tooltip is \"%3\"").arg(describe(w), whole, tooltip);
        if (!accessibleName(w).contains(whole))
            faults << QStringLiteral("%1 \"%2\" is shortened but its accessible name is \"%3\"")
                          .arg(describe(w), whole, accessibleName(w));
    }
};

QRect textRoom(const QLabel* label) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The size the label's text takes, on lines as wide as the label when it wraps.
QSize neededSize(const QLabel* label, const QString& text, bool rich) {
    const QRect room = textRoom(label);
    if (rich) {
        QTextDocument document;
        // QTextDocument has a margin by default, which would be counted as needed room.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        if (label->wordWrap()) {
            document.setTextWidth(room.width());
            // The ideal width can exceed the text width set above when a word cannot be broken, so
            // a word that is too long still fails on width.
            return {int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height()))};
        }
        return document.size().toSize();
    }
    const QFontMetrics metrics(label->font());
    // The rectangle is as wide as the room but practically unlimited in height, so the result
    // shows how tall the wrapped text wants to be.
    if (label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), int(Qt::TextWordWrap | Qt::AlignLeft), text)
            .size();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    // Line spacing counts between lines only. With a spacing of 18 and a height of 16, three lines
    // need 2 × 18 + 16 = 52.
    return {width, metrics.lineSpacing() * int(lines.size() - 1) + metrics.height()};
}

bool fitsRoom(const QSize& needed, const QRect& room) {
    // One pixel of extra height is tolerated; width gets no slack.
    return needed.width() <= room.width() && needed.height() <= room.height() + 1;
}

void checkLabel(QLabel* label, Walk& walk) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull()) return;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // Labels of their own kind that draw one line end it in "…" when it does
    // not fit (some keep the whole text in their accessible name and show a
    // shortened one).
    const bool ownDrawing = typeid(*label) != typeid(QLabel) && !label->wordWrap() && !rich;
    // A plain QLabel cuts its text without an ellipsis, so only subclasses come here. The longer
    // of name and text is taken as the whole: a text "Project…" with the name "Project report"
    // differs from its whole and so counts as cut. An ElidingLabel is asked directly instead.
    if (ownDrawing) {
        const QString name = accessibleName(label);
        const QString whole = name.size() > text.size() ? name : text;
        const auto* eliding = qobject_cast<ElidingLabel*>(label);
        const bool cut = eliding ? eliding->isElided() : whole != text || !fitsRoom(neededSize(label, text, false),
                                                                                  textRoom(label));
        if (cut) walk.shortened(label, whole, label->toolTip(), QStringLiteral("%1 wide").arg(label->width()));
        return;
    }
    const QSize needed = neededSize(label, text, rich);
    if (!fitsRoom(needed, textRoom(label)))
        walk.faults << QStringLiteral("%1 \"%2\" is cut: needs %3 × %4, has %5 × %6")
                           .arg(describe(label), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(textRoom(label).width())
                           .arg(textRoom(label).height());
}

void checkButton(QAbstractButton* button, Walk& walk) {
    const QString text = withoutMnemonics(button->text());
    if (text.isEmpty()) return;
    // These buttons report their own elision and line breaks, so nothing is estimated. Elision and
    // height are separate checks and both can fail for one button.
    if (auto* body = qobject_cast<HoverButtonBody*>(button)) {
        if (body->isTextElided())
            walk.shortened(button, text, body->effectiveToolTip(), QStringLiteral("%1 wide").arg(button->width()));
        // Its lines, one under the other.
        const QFontMetrics metrics(button->font());
        // The line count depends on the current width, so a narrower button may need more height.
        const int lines = int(body->labelLines(button->width()).size());
        const int high = metrics.lineSpacing() * (lines - 1) + metrics.height();
        if (high > button->height())
            walk.faults << QStringLiteral("%1 \"%2\" is too low: %3 for %4 lines")
                               .arg(describe(button), text)
                               .arg(button->height())
                               .arg(lines);
        return;
    }
    // An icon-only tool button draws no text, even though its text is set.
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    const QFontMetrics metrics(button->font());
    QSize needed;
    const bool standard = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) ||
                          qobject_cast<QToolButton*>(button) || qobject_cast<QPushButton*>(button);
    if (standard && !qobject_cast<QPushButton*>(button)) {
        // The style's own measure: text by the font's metrics, icon, indicator.
        needed = QSize(button->sizeHint().width(), metrics.height());
    } else {
        // The text and its icon (push buttons have a least width of their own).
        needed = QSize(metrics.horizontalAdvance(text) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4),
                       metrics.height());
    }
    // Buttons of their own kind (segments, swatches) that draw their text
    // shortened show it whole in their tooltip while they do.
    const bool ownShortened = !standard && button->toolTip() == button->text();
    // The tooltip is compared with the raw text, mnemonic marks included. Two empty strings cannot
    // match here, because empty texts returned earlier. A standard button that is too narrow is
    // always handled in this branch, so for those only the height is left to test below.
    if (ownShortened || (standard && needed.width() > button->width())) {
        walk.shortened(button, text, button->toolTip(),
                       QStringLiteral("needs about %1, has %2")
                           .arg(standard ? needed.width() : button->sizeHint().width())
                           .arg(button->width()));
        return;
    }
    if (needed.width() > button->width() || needed.height() > button->height())
        walk.faults << QStringLiteral("%1 \"%2\" is cut: needs %3 × %4, has %5 × %6")
                           .arg(describe(button), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(button->width())
                           .arg(button->height());
}

// Searches nested layouts as well, since a widget in an inner row is still a child of the outer
// parent. Spacers have neither widget nor layout and fall through.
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
        // Children positioned by hand, outside the layout, may cover others on purpose and are
        // left out.
        if (!placedBy(parent->layout(), child)) continue;
        placed.push_back(child);
        // Both rectangles are in the parent's coordinates, so they compare directly.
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
    // Starting at i + 1 visits each pair once. Neighbours that merely touch do not intersect: x
    // 0–9 and x 10–19 share no pixel.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i]->geometry().intersects(placed[j]->geometry()))
                faults << QStringLiteral("%1 and %2 overlap in %3")
                              .arg(describe(placed[i]), describe(placed[j]), describe(parent));
}

}  // namespace

QStringList textFitFaults(QWidget& root, const QStringList& userTexts) {
    QStringList faults;
    Walk walk{userTexts, faults};
    std::vector<QWidget*> widgets{&root};
    // Visibility is judged relative to the root, so a root that is not shown itself can still be
    // checked. The search is recursive, which is why the child check needs to look only one level
    // down.
    for (QWidget* w : root.findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(&root)) widgets.push_back(w);
    for (QWidget* w : widgets) {
        // A widget without area is skipped entirely, including the check of its children.
        if (w->size().isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label, walk);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(button, walk);
        checkChildren(w, faults);
    }
    // Widgets with the same description and the same measurements give identical messages, so the
    // list's length is not a count of faulty widgets.
    faults.removeDuplicates();
    return faults;
}

}  // namespace veltrana::test

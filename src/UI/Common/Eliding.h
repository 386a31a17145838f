#pragma once

// Text drawn on one line that ends in "…" when the widget is given less width
// than the text needs. text() and the accessible name stay the whole text, and
// while the text is shortened the tooltip shows it whole, followed by the
// widget's own tooltip when it has another one. The tooltip follows text
// changes and resizes alike.
//
//   auto* title = new ElidingLabel(header);
//   title->setText(document.title);
//
//   auto* toggle = new ElidingButton<QCheckBox>(parent);   // or QToolButton
//   toggle->setText(uiText("附加系统环境与步骤统计头（适合 Bug 复现报告）"));
//
//   auto* field = new ElidingLineEdit(header);   // an editable one-line text
//
// A line edit ends its text in "…" only while it does not have the keyboard
// focus; while it has, it scrolls as any line edit does.
//
// Painted buttons (HoverButtonStyles.h) draw their own label and show the same
// tooltip through elidedToolTip.

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <type_traits>

namespace veltrana {

// The tooltip of a text shown shortened or not: while `elided`, the whole
// text, with `ownToolTip` on a line of its own after it when that says
// something else; otherwise `ownToolTip`.
QString elidedToolTip(const QString& text, bool elided, const QString& ownToolTip);

// Keeps a widget's tooltip to elidedToolTip. A tooltip set on the widget
// directly since the last sync is taken as its own.
class ElidedToolTip {
public:
    void setOwn(QWidget* widget, const QString& tip, const QString& text, bool elided);
    void sync(QWidget* widget, const QString& text, bool elided);

private:
    QString own_;
    QString shown_;
};

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // Whether the text is drawn shortened now.
    bool isElided() const;
    // The text as drawn now: whole, or shortened to the width.
    QString shownText() const;
    // The tooltip to show when the text fits.
    void setOwnToolTip(const QString& tip);

    // It may be made as narrow as its layout wants.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ElidedToolTip toolTip_;
};

class ElidingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidingLineEdit(QWidget* parent = nullptr);

    // Whether the text is drawn shortened now (never while it has the focus).
    bool isElided() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the line edit draws its text.
    QRect textRoom() const;
    bool overflows() const;
    void syncToolTip();

    ElidedToolTip toolTip_;
};

// A check box or tool button that may be made as narrow as its box or icon and
// an ellipsis.
template <class Button>
class ElidingButton : public Button {
    static_assert(std::is_same_v<Button, QCheckBox> || std::is_same_v<Button, QToolButton>);

public:
    using Button::Button;

    void setText(const QString& text) {
        Button::setText(text);
        syncToolTip();
    }
    // Whether the text is drawn shortened now.
    bool isElided() const { return this->fontMetrics().horizontalAdvance(this->text()) > textRoom(); }

    QSize minimumSizeHint() const override {
        const QSize natural = Button::minimumSizeHint();
        const int least = chromeWidth() + this->fontMetrics().horizontalAdvance(QString(QChar(0x2026)));
        return {std::min(natural.width(), least), natural.height()};
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) syncToolTip();
        return Button::event(event);
    }
    void paintEvent(QPaintEvent* event) override {
        // A text set through the base class comes here first.
        syncToolTip();
        if (!isElided()) {
            Button::paintEvent(event);
            return;
        }
        const QString shown = this->fontMetrics().elidedText(this->text(), Qt::ElideRight, textRoom());
        QStylePainter painter(this);
        if constexpr (std::is_same_v<Button, QCheckBox>) {
            QStyleOptionButton option;
            this->initStyleOption(&option);
            option.text = shown;
            painter.drawControl(QStyle::CE_CheckBox, option);
        } else {
            QStyleOptionToolButton option;
            this->initStyleOption(&option);
            option.text = shown;
            painter.drawComplexControl(QStyle::CC_ToolButton, option);
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        Button::resizeEvent(event);
        syncToolTip();
    }

private:
    void syncToolTip() { toolTip_.sync(this, this->text(), isElided()); }
    // Box or icon, spacing and padding: what the button needs besides its text.
    int chromeWidth() const {
        return Button::sizeHint().width() - this->fontMetrics().horizontalAdvance(this->text());
    }
    int textRoom() const { return this->width() - chromeWidth(); }

    ElidedToolTip toolTip_;
};

}  // namespace veltrana

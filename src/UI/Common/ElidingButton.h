#pragma once

// A check box or tool button whose text ends in "…" when the button is given
// less width than its text needs (it may be made as narrow as its box or icon
// and an ellipsis). text() and the accessible name stay the whole text, and
// while it is shortened the tooltip shows it whole.
//
//   auto* toggle = new ElidingButton<QCheckBox>(parent);
//   toggle->setText(uiText("附加系统环境与步骤统计头（适合 Bug 复现报告）"));

#include <QCheckBox>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <type_traits>

namespace veltrana {

template <class Button>
class ElidingButton : public Button {
    static_assert(std::is_same_v<Button, QCheckBox> || std::is_same_v<Button, QToolButton>);

public:
    using Button::Button;

    // Whether the text is drawn shortened now.
    bool isElided() const { return this->fontMetrics().horizontalAdvance(this->text()) > textRoom(); }

    QSize minimumSizeHint() const override {
        const QSize natural = Button::minimumSizeHint();
        const int least = chromeWidth() + this->fontMetrics().horizontalAdvance(QString(QChar(0x2026)));
        return {std::min(natural.width(), least), natural.height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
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
        if (isElided())
            this->setToolTip(this->text());
        else if (this->toolTip() == this->text())
            this->setToolTip(QString());
    }

private:
    // Box or icon, spacing and padding: what the button needs besides its text.
    int chromeWidth() const {
        return Button::sizeHint().width() - this->fontMetrics().horizontalAdvance(this->text());
    }
    int textRoom() const { return this->width() - chromeWidth(); }
};

}  // namespace veltrana

#pragma once

// A one-line plain-text label that ends in "…" when its text is wider than
// the label. text() and the accessible name stay the whole text, and while
// the text is shortened the tooltip shows it whole (a tooltip set by the
// caller comes back once the text fits again). It may be made as narrow as
// its layout wants.
//
//   auto* title = new ElidingLabel(header);
//   title->setText(document.title);

#include <QLabel>

namespace veltrana {

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // Whether the text is drawn shortened now.
    bool isElided() const;
    // The tooltip to show when the text fits.
    void setOwnToolTip(const QString& tip);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncToolTip();
    QString ownToolTip_;
};

}  // namespace veltrana

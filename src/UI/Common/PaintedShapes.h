#pragma once

// Small painted pieces the sheets and cards share: a rounded panel, a
// label on a filled capsule and a number badge. They paint themselves
// (a style sheet per widget would cost more than the rest of a row).

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace veltrana {

// A rounded rectangle with a fill and an optional 1-pixel border inside its
// edge, as large as the widget.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(double radius, QColor fill, QColor border = Qt::transparent, QWidget* parent = nullptr);
    void setFill(QColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    QColor fill_;
    QColor border_;
};

// A plain-text label on a capsule filled with `fill` (half its height round
// at each end); the text keeps the label's own margins.
class CapsuleLabel : public QLabel {
public:
    explicit CapsuleLabel(QColor fill, QWidget* parent = nullptr);
    void setFill(QColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// A step number in bold white on an accent circle `diameter` points wide.
class NumberBadge : public QWidget {
public:
    NumberBadge(int diameter, double pointSize, QWidget* parent = nullptr);
    void setNumber(const QString& number);
    const QString& number() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pointSize_;
    QString number_;
};

}  // namespace veltrana

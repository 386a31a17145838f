#pragma once

// The three button styles shared by the editor's custom buttons. Each gives
// a visible reaction to hovering and pressing, a dimmed look when disabled,
// and a hit area that is the whole drawn shape (not only the glyph or text).
//
// A style is a plain value; a body is the QAbstractButton that draws its
// label (icon, text or both) in that style:
//
//   IconHitButtonBody       a size × size icon button, usually circular;
//                           destructive ones turn red on hover (delete buttons).
//   FullHitActionButtonBody a text action in a rounded rectangle (radius 7),
//                           plain or prominent (accent fill, white text),
//                           optionally stretched to the full width offered.
//   CapsuleToolButtonBody   a capsule tool button with an active state (the
//                           canvas tool dock).
//
//   auto* close = new IconHitButtonBody({.size = 24, .isDestructive = false, .circular = true});
//   close->setSymbol("xmark");                 // IconProvider symbol, tinted by the style
//   close->setToolTip(uiText("关闭"));          // also its accessible name (no text)
//
//   auto* apply = new FullHitActionButtonBody({.prominent = true, .fullWidth = true}, uiText("应用"));
//   connect(apply, &QAbstractButton::clicked, ...);
//
//   auto* tool = new CapsuleToolButtonBody({.isActive = false, .drawsActiveFill = false});
//   tool->setSymbol("cursorarrow");
//   tool->setText(uiText("选择"));
//   tool->setButtonStyle({.isActive = true, .drawsActiveFill = false});   // the dock moves it
//
// The label: setText() and setIcon()/setSymbol() as on any button. An icon
// is drawn as a mask in the style's foreground colour (symbolic icons; the
// icon's own colours are not kept); setSymbol() takes an IconProvider name.
// setIconSize() sets the glyph size (defaults: half the icon button's size;
// 14 for the others). Icon and text sit side by side, 5 apart, centred.
// A full-width action button may get narrower than its label: its text then
// wraps onto a second line (the button grows in height, the icon stays beside
// the two lines); narrower still, the second line ends in "…", and the whole
// text is then the first line of its tooltip (before the caller's own) and
// stays its accessible name.
//
// Colours follow the widget's palette (light or dark): primary = WindowText,
// secondary, accent, red = the semantic colours (UI/Common/SemanticColors.h).
//
// Looks, by style (opacity applies to the whole button):
//   Icon:    glyph: disabled secondary; plain primary; destructive red while
//            hovered, else secondary. Fill (circle or rounded square, radius
//            6): disabled none; pressed red 0.2 / primary 0.16; hovered red
//            0.12 / primary 0.09; else none. Opacity 0.35 when disabled.
//            Hit shape: the whole square, also when circular.
//   Action:  font 12 px medium; padding 10 × 6. Text: disabled secondary,
//            prominent white, plain primary. Fill: disabled primary 0.04;
//            prominent accent (0.92 while hovered); plain pressed primary
//            0.14, hovered 0.10, else 0.05. Border (1 px inside): disabled
//            primary 0.08; prominent none; plain 0.18 hovered, else 0.11.
//            Opacity: disabled 0.42, pressed 0.85, else 1. Hit shape: the
//            rounded rectangle (all of it when full width).
//   Capsule: caller's font; padding 9 × 6. Content white when active, else
//            primary. Fill: active with drawsActiveFill: accent (0.85
//            pressed); active without: none; inactive: pressed primary 0.14,
//            hovered 0.08, else none; disabled: accent 0.6 when active with
//            drawsActiveFill, else none. Opacity 0.4 when disabled. Scales to
//            0.97 while pressed (0.08 s ease-out); hover changes fade in
//            0.12 s ease-out. Hit shape: the capsule.
//
// Hover: `isHovered()` becomes "pointer inside the hit shape AND enabled" only
// when the pointer enters or leaves the hit shape. A disabled button never
// turns hovered, and one enabled under a resting pointer shows no hover until
// the pointer leaves and enters again. Pressed is the button's isDown().
//
// Keyboard focus: the ring of UI/Common/FocusRing.h along the drawn shape
// (circle, rounded square, rounded rectangle or capsule).
//
// Accessible name: the text, else the tooltip (icon-only buttons), unless an
// accessible name was set explicitly. Main thread only.

#include "UI/Common/SemanticColors.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QStringList>

class QVariantAnimation;

namespace veltrana {

struct IconHitButtonStyle {
    double size = 26;            // width and height, logical pixels
    bool isDestructive = false;  // red glyph and fill on hover and press
    bool circular = true;        // circular fill instead of a rounded square
    bool operator==(const IconHitButtonStyle&) const = default;
};

struct FullHitActionButtonStyle {
    bool prominent = false;  // accent fill, white text
    bool fullWidth = false;  // takes all the width its layout offers
    bool operator==(const FullHitActionButtonStyle&) const = default;
};

struct CapsuleToolButtonStyle {
    bool isActive = false;        // the tool this button stands for is current
    bool drawsActiveFill = true;  // draw the accent behind an active button
    bool operator==(const CapsuleToolButtonStyle&) const = default;
};

// What the three bodies share: hover tracking, the label and its drawing.
class HoverButtonBody : public QAbstractButton {
    Q_OBJECT
public:
    bool isHovered() const { return hovered_; }
    // Sets the icon from an IconProvider symbol name.
    void setSymbol(const QString& symbol);

    // Whether the text is shortened to fit the button's width now.
    bool isTextElided() const;
    // The text as drawn at a button width of `width`: on one line (two for a
    // full-width action), the last ending in "…" when the text needs more;
    // `elided` tells whether it does.
    QStringList labelLines(int width, bool* elided = nullptr) const;
    // The tooltip shown on hover: the caller's, led by the whole text while
    // that is elided.
    QString effectiveToolTip() const;

    // The colours and opacity the body draws with now (for tests and for
    // callers that draw next to it).
    virtual QColor foregroundColor() const = 0;
    virtual QColor fillColor() const = 0;
    virtual double contentOpacity() const = 0;

signals:
    void hoveredChanged(bool hovered);

protected:
    explicit HoverButtonBody(QWidget* parent);

    // Text and icon centred in `rect` in `color`, with `font`.
    void drawLabel(QPainter& painter, const QRectF& rect, const QColor& color) const;
    // Icon and text on one line.
    QSize labelSize() const;
    // How many lines the text may take before it ends in "…".
    virtual int lineLimit() const { return 1; }
    // Room between the frame's edges and the label, left and right.
    virtual int horizontalPadding() const { return 0; }
    QColor semantic(SemanticColor color) const;
    virtual void hoverChanged() {}

    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pointerAt(bool inside);
    void syncAccessibleName();

    bool pointerInside_ = false;
    bool hovered_ = false;
    bool ownAccessibleName_ = false;
    QString ownName_;  // the name this button gave itself
};

class IconHitButtonBody final : public HoverButtonBody {
    Q_OBJECT
public:
    explicit IconHitButtonBody(IconHitButtonStyle style = {}, QWidget* parent = nullptr);

    IconHitButtonStyle buttonStyle() const { return style_; }
    void setButtonStyle(IconHitButtonStyle style);

    QColor foregroundColor() const override;
    QColor fillColor() const override;
    double contentOpacity() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    IconHitButtonStyle style_;
};

class FullHitActionButtonBody final : public HoverButtonBody {
    Q_OBJECT
public:
    explicit FullHitActionButtonBody(FullHitActionButtonStyle style = {}, const QString& text = {},
                                     QWidget* parent = nullptr);

    FullHitActionButtonStyle buttonStyle() const { return style_; }
    void setButtonStyle(FullHitActionButtonStyle style);

    QColor foregroundColor() const override;
    QColor fillColor() const override;
    QColor borderColor() const;
    double contentOpacity() const override;
    // One line wide; as high as the lines the text takes at the button's width.
    QSize sizeHint() const override;
    // A full-width button may shrink to its icon and an ellipsis.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    int horizontalPadding() const override { return 10; }
    int lineLimit() const override { return style_.fullWidth ? 2 : 1; }

private:
    void applySizePolicy();
    FullHitActionButtonStyle style_;
    int shownLines_ = 1;
};

class CapsuleToolButtonBody final : public HoverButtonBody {
    Q_OBJECT
public:
    explicit CapsuleToolButtonBody(CapsuleToolButtonStyle style = {}, QWidget* parent = nullptr);

    CapsuleToolButtonStyle buttonStyle() const { return style_; }
    void setButtonStyle(CapsuleToolButtonStyle style);

    QColor foregroundColor() const override;
    // The fill as drawn now, part-way through a hover or press transition.
    QColor fillColor() const override;
    double contentOpacity() const override;
    // The scale drawn now: 1, or towards 0.97 while pressed.
    double currentScale() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void hoverChanged() override;
    int horizontalPadding() const override { return 9; }

private:
    QColor fillFor(bool pressed, bool hovered) const;
    void animateTo(QVariantAnimation* animation, double target, int milliseconds);

    CapsuleToolButtonStyle style_;
    QVariantAnimation* hoverAnimation_;
    QVariantAnimation* pressAnimation_;
    double hoverProgress_ = 0;
    double pressProgress_ = 0;
};

}  // namespace veltrana

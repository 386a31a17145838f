#pragma once

// The canvas's floating chrome, laid over the viewport outside the scroll
// area so it neither scales nor scrolls: the mode hint at the top (what the
// current drawing tool does; it takes no clicks) and the tool dock at the
// bottom (one button per tool, then the zoom controls). Both follow the
// canvas tool and the zoom they are given; they never write state themselves
// but signal the user's choice to the canvas view.
//
// The accent capsule behind the active tool glides from button to button and
// the hint fades and slides in and out (ease-out, 0.2 s). The new state shows
// at once; only the motion takes time. setChromeAnimationMilliseconds(0)
// makes both instant (tests).

#include "App/CanvasInteractionMode.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Common/Look.h"

#include <QWidget>

#include <array>
#include <optional>

class QVariantAnimation;

namespace veltrana {

class CapsuleToolButtonBody;
class IconHitButtonBody;
class RadioGroup;

void setChromeAnimationMilliseconds(int milliseconds);
int chromeAnimationMilliseconds();

inline constexpr std::array<CanvasInteractionMode, 5> kCanvasTools = {
    CanvasInteractionMode::select, CanvasInteractionMode::setHighlight, CanvasInteractionMode::drawRedaction,
    CanvasInteractionMode::drawArrow, CanvasInteractionMode::addTextNote};

// The symbol and hint text of a tool (the hint localized).
QString toolSymbol(CanvasInteractionMode mode);
QString modeHintText(CanvasInteractionMode mode);
// "选择（Ctrl+1）— …": the tool button's help text.
QString toolHelpText(CanvasInteractionMode mode);

// The hint capsule. Transparent for the mouse. Object name: canvasModeHint.
class ModeHint final : public QWidget {
    Q_OBJECT
public:
    explicit ModeHint(QWidget* parent = nullptr);
    // Shows the hint of a drawing tool, or fades it out for `select`.
    void setMode(CanvasInteractionMode mode);
    // Whether the hint stands for a drawing tool (true from the call on,
    // while it fades in; false from the call on, while it fades out).
    bool isShown() const { return shown_; }
    QString text() const { return text_; }
    QString symbol() const { return symbol_; }
    // 0 hidden ... 1 fully shown.
    double progress() const { return progress_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* animation_;
    bool shown_ = false;
    double progress_ = 0;
    QString text_;
    QString symbol_;
};

// The dock capsule: the five tools, a divider and the zoom controls.
// The tools are a radio group ("画布工具"): the current tool is checked, the
// group is one Tab stop and the arrow keys choose the neighbouring tool.
// Object names: toolDock, toolDockTools (the group), tool button
// "toolDockItem-<n>" (n = 1 ... 5), zoomOutButton, zoomLabelButton,
// zoomInButton.
class ToolDock final : public QWidget {
    Q_OBJECT
public:
    explicit ToolDock(QWidget* parent = nullptr);

    void setMode(CanvasInteractionMode mode);
    void setZoom(double zoom);
    // Compact: the tools show their symbols only (their titles stay their
    // accessible names), for a canvas narrower than the dock with titles.
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    // The dock's width with the tools' titles shown.
    int widthWithTitles() const;

    CapsuleToolButtonBody* toolButton(CanvasInteractionMode mode) const;
    IconHitButtonBody* zoomOutButton() const { return zoomOut_; }
    IconHitButtonBody* zoomInButton() const { return zoomIn_; }
    CapsuleToolButtonBody* zoomLabelButton() const { return zoomLabel_; }
    // Where the accent capsule is drawn now (dock coordinates).
    QRectF accentRect() const { return accentRect_; }

signals:
    void toolChosen(CanvasInteractionMode mode);
    void zoomOutClicked();
    void zoomInClicked();
    void resetZoomClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF activeButtonRect() const;
    void moveAccent(bool animate);

    RadioGroup* toolGroup_ = nullptr;
    std::array<CapsuleToolButtonBody*, 5> tools_{};
    IconHitButtonBody* zoomOut_ = nullptr;
    IconHitButtonBody* zoomIn_ = nullptr;
    CapsuleToolButtonBody* zoomLabel_ = nullptr;
    CanvasInteractionMode mode_ = CanvasInteractionMode::select;
    bool compact_ = false;
    QVariantAnimation* accentAnimation_;
    QRectF accentRect_;
};

// The dock's drop shadow (black 0.16, radius 14, 6 down), painted by a
// sibling below the dock that lets every click through.
class ToolDockShadow final : public QWidget {
    Q_OBJECT
public:
    explicit ToolDockShadow(QWidget* parent = nullptr);
    // Places itself around `dockGeometry` (its parent's coordinates).
    void follow(const QRect& dockGeometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect dock_;
    std::optional<SoftShadow> shadow_;
    double shadowRadius_ = 0;
};

}  // namespace veltrana

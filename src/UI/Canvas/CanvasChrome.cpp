/*
 * Paints and animates the controls floating over the canvas: a hint capsule, a tool dock with one
 * sliding accent, and the dock's shadow. State comes in through setters, and clicks go out as
 * signals that the receiver answers by calling setMode again. Hint and dock animate alike: they
 * store the new state first, stop the running animation, then start from the value now on screen
 * or jump straight to the end. The index in kCanvasTools links a tool to its button, object name
 * and tooltip digit. The accent rectangle is derived from button geometry, so layout changes must
 * recompute it.
 */
#include "UI/Canvas/CanvasChrome.h"

#include "UI/Canvas/CanvasGeometry.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/RadioGroup.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Common/Look.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace veltrana {

namespace {

// Shared by the hint and the dock and read when a motion starts, so a change leaves a running
// animation alone. Zero means jump without animating.
int gAnimationMilliseconds = 200;

// The 1 × 18 divider between the tools and the zoom controls.
class DockDivider final : public QWidget {
public:
    // Nine wide for a line of one: the line is painted at x = 4, leaving 4 empty on either side.
    explicit DockDivider(QWidget* parent) : QWidget(parent) { setFixedSize(9, 18); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRectF(4, 0, 1, height()),
                   withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.14));
    }
};

// Half the height as radius gives fully round ends: a shape 35 high gets 17.5. A border with zero
// alpha turns the pen off, which is how the accent capsule is drawn without an outline.
void drawCapsule(QPainter& p, const QRectF& shape, const QColor& fill, const QColor& border) {
    const double radius = shape.height() / 2;
    p.setBrush(fill);
    p.setPen(border.alpha() > 0 ? QPen(border, 1) : Qt::NoPen);
    p.drawRoundedRect(shape, radius, radius);
}

}  // namespace

// Negative values become 0, so the tests for exactly 0 cover them too.
void setChromeAnimationMilliseconds(int milliseconds) {
    gAnimationMilliseconds = std::max(0, milliseconds);
}

int chromeAnimationMilliseconds() {
    return gAnimationMilliseconds;
}

QString toolSymbol(CanvasInteractionMode mode) {
    switch (mode) {
        case CanvasInteractionMode::select:
            return QStringLiteral("cursorarrow");
        case CanvasInteractionMode::setHighlight:
            return QStringLiteral("target");
        case CanvasInteractionMode::drawRedaction:
            return QStringLiteral("eye.slash");
        case CanvasInteractionMode::drawArrow:
            return QStringLiteral("arrow.up.right");
        case CanvasInteractionMode::addTextNote:
            return QStringLiteral("text.bubble");
    }
    // Reached only by a value outside the listed modes, which gets an empty name.
    return {};
}

// ModeHint never asks for the text of select; that one serves the tooltip built by toolHelpText.
QString modeHintText(CanvasInteractionMode mode) {
    switch (mode) {
        case CanvasInteractionMode::select:
            return uiText("点选截图上的红框、打码或文字即可拖动调整，右侧实时显示对应设置");
        case CanvasInteractionMode::setHighlight:
            return uiText("点击截图任意按钮，自动贴合按钮轮廓");
        case CanvasInteractionMode::drawRedaction:
            return uiText("在截图上按住拖拽框选打码区域");
        case CanvasInteractionMode::drawArrow:
            return uiText("在截图上按住拖拽拉出高亮箭头");
        case CanvasInteractionMode::addTextNote:
            return uiText("点击截图任意位置，原地直接输入文字气泡");
    }
    return {};
}

// The shortcut digit is the tool's place in kCanvasTools plus one: drawRedaction at index 2 reads
// Ctrl+3. Reordering the array therefore renumbers the tooltips. The mode must be in the array.
QString toolHelpText(CanvasInteractionMode mode) {
    const auto position = std::find(kCanvasTools.begin(), kCanvasTools.end(), mode) - kCanvasTools.begin();
    return uiText("%1（Ctrl+%2）— %3", {title(mode), QString::number(position + 1), modeHintText(mode)});
}

// ---- ModeHint

ModeHint::ModeHint(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("canvasModeHint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    // Hides the widget only after the fade-out has run to its end. Testing shown_ here keeps a
    // completed fade-in visible.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        if (!shown_) hide();
    });
    // An explicit hide() keeps Qt from showing the hint together with its parent; setMode is what
    // shows it.
    hide();
}

// For select the old text and symbol stay in place, because they are still painted while the hint
// fades out.
void ModeHint::setMode(CanvasInteractionMode mode) {
    const bool shown = mode != CanvasInteractionMode::select;
    if (shown) {
        // Icon and text swap in place; the new text is there from the first frame.
        text_ = modeHintText(mode);
        symbol_ = toolSymbol(mode);
        setAccessibleName(text_);
        // sizeHint measures text_, so the text has to be set before this call.
        adjustSize();
    }
    // Going from one drawing tool to another only repaints with the new text; a fade already under
    // way carries on.
    if (shown == shown_) {
        update();
        return;
    }
    shown_ = shown;
    animation_->stop();
    const double target = shown ? 1.0 : 0.0;
    // Must precede the isVisible() test below, or every fade-in would find a hidden widget and
    // skip its animation.
    if (shown) show();
    // isVisible() is also false while a parent is hidden. No animation runs on this path, so the
    // finished handler will not fire and hide() has to be called here.
    if (chromeAnimationMilliseconds() == 0 || !isVisible()) {
        progress_ = target;
        if (!shown) hide();
        update();
        return;
    }
    animation_->setDuration(chromeAnimationMilliseconds());
    // Starting from the current progress lets a reversed fade turn round without a jump:
    // interrupted at 0.4, it runs from 0.4 to the new target.
    animation_->setStartValue(progress_);
    animation_->setEndValue(target);
    animation_->start();
}

// Left padding 12, icon 12, gap 6, text, right padding 12: a text 200 wide gives 242. The height
// leaves 5 above and below the taller of icon and text. paintEvent uses the same numbers, so
// change both together.
QSize ModeHint::sizeHint() const {
    const QFont textFont = textStyle(font(), 11.5, QFont::Medium);
    const int textWidth = QFontMetrics(textFont).horizontalAdvance(text_);
    const int textHeight = QFontMetrics(textFont).height();
    return {12 + 12 + 6 + textWidth + 12, std::max(12, textHeight) + 10};
}

void ModeHint::paintEvent(QPaintEvent*) {
    if (progress_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(progress_);
    // Slides down from above while it fades in.
    p.translate(0, -(1 - progress_) * 10);
    // Insetting by half a unit keeps the one-wide border inside the widget instead of cutting it
    // at the edge.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    drawCapsule(p, shape, canvas::materialColor(palette()),
                withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.08));
    const QColor accent = semanticColor(SemanticColor::Accent, palette());
    // Requested at twice the size it is drawn at, which leaves detail for high-density screens.
    const QImage glyph = IconProvider::image(symbol_, 12 * 2, accent);
    const double y = (height() - 12) / 2.0;
    p.drawImage(QRectF(12, y, 12, 12), glyph);
    p.setFont(textStyle(font(), 11.5, QFont::Medium));
    p.setPen(semanticColor(SemanticColor::Secondary, palette()));
    p.drawText(QRectF(12 + 12 + 6, 0, width() - 30, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

// ---- ToolDock

void ToolDock::setCompact(bool compact) {
    if (compact == compact_) return;
    compact_ = compact;
    for (std::size_t i = 0; i < kCanvasTools.size(); ++i) {
        const QString name = title(kCanvasTools[i]);
        tools_[i]->setText(compact ? QString() : name);
        tools_[i]->setAccessibleName(compact ? name : QString());
    }
    // Activates the inner layout, then the outer one, so the buttons have their new geometry
    // before the accent is measured from it. The accent jumps, since the tool itself did not
    // change.
    toolGroup_->layout()->activate();
    layout()->activate();
    moveAccent(false);
}

// Works in either state, so a caller can compare widths without switching modes first. In compact
// mode it adds back, per tool, the title's width rounded up plus 5: an advance of 24.3 adds 30.
// The first button's font serves for all, as they share one.
int ToolDock::widthWithTitles() const {
    int width = sizeHint().width();
    if (!compact_) return width;
    for (const CanvasInteractionMode mode : kCanvasTools) {
        const QFontMetricsF metrics(tools_.front()->font());
        width += int(std::ceil(metrics.horizontalAdvance(title(mode)))) + 5;
    }
    return width;
}

ToolDock::ToolDock(QWidget* parent) : QWidget(parent), accentAnimation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("toolDock"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(3);
    // Keeps the dock at its size hint, so a longer zoom text or hidden titles resize it without
    // outside help.
    row->setSizeConstraint(QLayout::SetFixedSize);

    // The tools are one radio group: the current tool checked, one Tab
    // stop, the arrows move the choice.
    toolGroup_ = new RadioGroup(this);
    toolGroup_->setObjectName(QStringLiteral("toolDockTools"));
    toolGroup_->setAccessibleName(uiText("画布工具"));
    auto* tools = new QHBoxLayout(toolGroup_);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(row->spacing());
    row->addWidget(toolGroup_);
    const QFont toolFont = textStyle(font(), 12, QFont::DemiBold);
    for (std::size_t i = 0; i < kCanvasTools.size(); ++i) {
        const CanvasInteractionMode mode = kCanvasTools[i];
        // The button's own active fill is off because the dock paints a single accent capsule
        // behind the buttons, which can then glide between them.
        auto* button = new CapsuleToolButtonBody({.isActive = false, .drawsActiveFill = false}, toolGroup_);
        button->setObjectName(QStringLiteral("toolDockItem-%1").arg(i + 1));
        button->setSymbol(toolSymbol(mode));
        button->setIconSize(QSize(12, 12));
        button->setFont(toolFont);
        button->setText(title(mode));
        button->setToolTip(toolHelpText(mode));
        button->setProperty("mode", rawValue(mode));
        toolGroup_->addChoice(button, static_cast<int>(i));
        // The click has already moved the check mark when the signal goes out. A receiver that
        // accepts must call setMode before emit returns, hence over a direct connection; otherwise
        // mode_ still differs and the old tool is checked again.
        connect(button, &QAbstractButton::clicked, this, [this, mode] {
            emit toolChosen(mode);
            // A choice the canvas did not take leaves the current tool checked.
            if (mode_ != mode) setMode(mode_);
        });
        tools_[i] = button;
        tools->addWidget(button);
    }
    row->addWidget(new DockDivider(this));

    const IconHitButtonStyle zoomStyle{.size = 26, .isDestructive = false, .circular = true};
    zoomOut_ = new IconHitButtonBody(zoomStyle, this);
    zoomOut_->setObjectName(QStringLiteral("zoomOutButton"));
    zoomOut_->setSymbol(QStringLiteral("minus"));
    zoomOut_->setIconSize(QSize(11, 11));
    zoomOut_->setToolTip(uiText("缩小（Ctrl+- 或双指捏合）"));
    zoomLabel_ = new CapsuleToolButtonBody({.isActive = false, .drawsActiveFill = true}, this);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabelButton"));
    zoomLabel_->setFont(textStyle(font(), 12, QFont::Medium));
    zoomLabel_->setMinimumWidth(44);
    zoomLabel_->setToolTip(uiText("点击重置为适应窗口（Ctrl+0）· 支持触控板双指缩放与拖动"));
    zoomIn_ = new IconHitButtonBody(zoomStyle, this);
    zoomIn_->setObjectName(QStringLiteral("zoomInButton"));
    zoomIn_->setSymbol(QStringLiteral("plus"));
    zoomIn_->setIconSize(QSize(11, 11));
    zoomIn_->setToolTip(uiText("放大（Ctrl++ 或双指张开）"));
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(2);
    zoom->addWidget(zoomOut_);
    zoom->addWidget(zoomLabel_);
    zoom->addWidget(zoomIn_);
    row->addLayout(zoom);

    connect(zoomOut_, &QAbstractButton::clicked, this, &ToolDock::zoomOutClicked);
    connect(zoomIn_, &QAbstractButton::clicked, this, &ToolDock::zoomInClicked);
    connect(zoomLabel_, &QAbstractButton::clicked, this, &ToolDock::resetZoomClicked);

    accentAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(accentAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        accentRect_ = value.toRectF();
        update();
    });
    // Comes last because both setters write through the button pointers filled above. The accent
    // set here may predate the first layout; later layout, resize or show events correct it.
    setMode(CanvasInteractionMode::select);
    setZoom(1);
}

// Gives null for a mode that is not in kCanvasTools, and activeButtonRect turns that into an empty
// rectangle.
CapsuleToolButtonBody* ToolDock::toolButton(CanvasInteractionMode mode) const {
    const auto found = std::find(kCanvasTools.begin(), kCanvasTools.end(), mode);
    return found == kCanvasTools.end() ? nullptr
                                       : tools_[static_cast<std::size_t>(found - kCanvasTools.begin())];
}

// Calling setChecked does not emit clicked, so setting the mode from outside sends no toolChosen
// back. Unchecking the previous button is left to the group. Setting the same mode again places
// the accent without a glide.
void ToolDock::setMode(CanvasInteractionMode mode) {
    const bool changed = mode != mode_;
    mode_ = mode;
    for (std::size_t i = 0; i < kCanvasTools.size(); ++i) {
        tools_[i]->setButtonStyle({.isActive = kCanvasTools[i] == mode, .drawsActiveFill = false});
        if (kCanvasTools[i] == mode) tools_[i]->setChecked(true);
    }
    moveAccent(changed);
}

// Each button goes grey just before its end of the range: at 0.5 minus is disabled, at 4.0 plus
// is, and at 1.5 both work and the label reads 150%.
void ToolDock::setZoom(double zoom) {
    zoomLabel_->setText(canvas::zoomLabel(zoom, uiText("适应")));
    zoomOut_->setEnabled(!(zoom <= 0.51));
    zoomIn_->setEnabled(!(zoom >= 3.99));
}

// Button geometry is relative to the group, while the accent is painted by the dock, so the
// group's position is added: a button at x = 0 in a group at x = 8 gives 8.
QRectF ToolDock::activeButtonRect() const {
    const CapsuleToolButtonBody* button = toolButton(mode_);
    return button ? QRectF(button->geometry().translated(toolGroup_->pos())) : QRectF();
}

// Stopping first keeps an earlier glide from overwriting the rectangle set here. A new glide
// starts from wherever the accent is now, even between two buttons.
void ToolDock::moveAccent(bool animate) {
    const QRectF target = activeButtonRect();
    accentAnimation_->stop();
    // An empty accentRect_ means there is no earlier place to glide from, so the accent appears
    // directly at its target.
    if (!animate || chromeAnimationMilliseconds() == 0 || !isVisible() || accentRect_.isEmpty()) {
        accentRect_ = target;
        update();
        return;
    }
    accentAnimation_->setDuration(chromeAnimationMilliseconds());
    accentAnimation_->setStartValue(accentRect_);
    accentAnimation_->setEndValue(target);
    accentAnimation_->start();
}

void ToolDock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    moveAccent(false);
}

// Buttons can move or change width while the dock keeps its size, which resizeEvent would miss.
// Layout requests and showing therefore place the accent again.
bool ToolDock::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) moveAccent(false);
    return handled;
}

void ToolDock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawCapsule(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), canvas::materialColor(palette()),
                withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.13));
    if (!accentRect_.isEmpty()) {
        drawCapsule(p, accentRect_, semanticColor(SemanticColor::Accent, palette()), Qt::transparent);
    }
}

// ---- ToolDockShadow

ToolDockShadow::ToolDockShadow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("toolDockShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Takes the dock's geometry in the shared parent's coordinates and has to be called again whenever
// the dock moves or resizes.
void ToolDockShadow::follow(const QRect& dockGeometry) {
    const double radius = dockGeometry.height() / 2.0;
    // The shadow depends on the corner radius, so only a new dock height rebuilds it; moves and
    // width changes reuse it.
    if (!shadow_ || radius != shadowRadius_) {
        shadow_.emplace(radius, 14, QPointF(0, 6), 0.16);
        shadowRadius_ = radius;
    }
    // The widget must be larger than the dock or the blur would be cut off. With an extent of 20
    // it reaches 32 beyond each side.
    const int reach = static_cast<int>(std::ceil(shadow_->extent() * 1.6));
    dock_ = dockGeometry;
    setGeometry(dockGeometry.adjusted(-reach, -reach, reach, reach));
    update();
}

void ToolDockShadow::paintEvent(QPaintEvent*) {
    if (!shadow_ || dock_.isEmpty()) return;
    QPainter p(this);
    // Converts from parent to own coordinates: a dock at (100, 500) with a reach of 32 puts this
    // widget at (68, 468) and the dock's shape at (32, 32).
    shadow_->paint(p, QRectF(dock_.translated(-pos())));
}

}  // namespace veltrana

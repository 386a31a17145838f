/*
 * Paints a focus ring over the focused widget while the keyboard, not the mouse, is driving the
 * interface. One event filter on the application keeps that mode from key, mouse and focus events,
 * and takes over the focus widget's Paint event to add the ring on top. Shapes travel as dynamic
 * properties: setFocusRingShape writes them and the filter reads them at paint time. The filter is
 * created on first use and needs an existing QApplication. paintFocusRing can also be called
 * directly and does not check the mode.
 */
#include "UI/Common/FocusRing.h"

#include "UI/Common/SemanticColors.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace veltrana {

namespace {

constexpr char kShapeKind[] = "veltranaFocusRingKind";
constexpr char kShapeRadius[] = "veltranaFocusRingRadius";
constexpr char kShapeInset[] = "veltranaFocusRingInset";
constexpr char kFollowsScrolling[] = "veltranaFocusRingFollowsScrolling";
constexpr double kRingWidth = 2;
constexpr double kGapWidth = 1;

// Only the key is compared, not its modifiers. Typing letters after a click leaves the mode alone,
// while an arrow key turns it on.
bool isNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

bool isEditableTextArea(const QWidget* widget) {
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return false;
}

// The shape a widget's ring takes; none when the ring is not drawn for it.
FocusRingShape shapeOf(const QWidget* widget) {
    const QVariant kind = widget->property(kShapeKind);
    // A stored kind wins over the defaults below, including a stored none, which switches the ring
    // off for that widget.
    if (kind.isValid())
        return {static_cast<FocusRingShape::Kind>(kind.toInt()), widget->property(kShapeRadius).toDouble(),
                widget->property(kShapeInset).toDouble()};
    if (isEditableTextArea(widget)) return FocusRingShape::rounded(4);
    // Check boxes and radio buttons: the style marks their focus.
    if (!qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
        qobject_cast<const QRadioButton*>(widget))
        return FocusRingShape::none();
    // The style's own buttons have small corners.
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget))
        return FocusRingShape::rounded(3);
    // Other QAbstractButton subclasses end up here.
    return FocusRingShape::rounded(6);
}

QPainterPath outlineOf(FocusRingShape shape, const QRectF& rect) {
    QPainterPath path;
    switch (shape.kind) {
        case FocusRingShape::Kind::rounded: {
            // The radius stops at half the shorter side: 20 asked for on a 60 by 24 rectangle
            // becomes 12.
            const double radius = std::clamp(shape.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
            path.addRoundedRect(rect, radius, radius);
            break;
        }
        case FocusRingShape::Kind::capsule: {
            const double radius = std::min(rect.width(), rect.height()) / 2;
            path.addRoundedRect(rect, radius, radius);
            break;
        }
        case FocusRingShape::Kind::circle: {
            // The circle takes the shorter side and stays centred: 40 by 24 gives a circle 24
            // across.
            const double side = std::min(rect.width(), rect.height());
            path.addEllipse(QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side));
            break;
        }
        case FocusRingShape::Kind::none:
            break;
    }
    return path;
}

// A shape `inset` inside `rect`, its corners following the outer shape.
QPainterPath insetOutline(FocusRingShape shape, const QRectF& rect, double inset) {
    // Shrinking the radius with the rectangle keeps the corners concentric: radius 6 at inset 1
    // becomes 5. Capsules and circles take theirs from the smaller rectangle anyway.
    if (shape.kind == FocusRingShape::Kind::rounded) shape.radius = std::max(0.0, shape.radius - inset);
    return outlineOf(shape, rect.adjusted(inset, inset, -inset, -inset));
}

// Holds the keyboard mode for the whole application. As a filter on qApp it sees events before
// their receivers do, and it swallows only the Paint events it has delivered itself.
class KeyboardFocusTracker final : public QObject {
public:
    explicit KeyboardFocusTracker(QObject* parent) : QObject(parent) {}

    bool keyboard() const { return keyboard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (isNavigationKey(static_cast<QKeyEvent*>(event)->key())) setKeyboard(true);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Any press ends the mode, whether or not the widget under the pointer takes the
                // focus.
                setKeyboard(false);
                break;
            case QEvent::FocusIn:
                // An application filter also sees objects that are not widgets, such as QWindow,
                // so the type is checked before the cast.
                if (watched->isWidgetType())
                    focusIn(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event));
                break;
            case QEvent::FocusOut:
                // Losing the focus would otherwise repaint too little of a text area, and parts of
                // the ring would stay behind.
                if (watched->isWidgetType() && isEditableTextArea(static_cast<QWidget*>(watched)))
                    static_cast<QAbstractScrollArea*>(watched)->viewport()->update();
                break;
            case QEvent::Paint:
                if (watched->isWidgetType() && paintWithRing(static_cast<QWidget*>(watched), event))
                    return true;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void focusIn(QWidget* widget, const QFocusEvent& event) {
        // Tab and Backtab count through their key press: a window shown
        // without a focus widget gives its first one the focus "by Tab" too.
        if (event.reason() == Qt::ShortcutFocusReason) setKeyboard(true);
        if (event.reason() == Qt::MouseFocusReason) setKeyboard(false);
        // Windows created since the last change of mode missed the loop in setKeyboard and get the
        // attribute here.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange, keyboard_);
        // A text area repaints its viewport's caret only: its ring comes and goes whole.
        if (isEditableTextArea(widget)) static_cast<QAbstractScrollArea*>(widget)->viewport()->update();
    }

    void setKeyboard(bool on) {
        // Without this exit, each arrow key press would update all windows and repaint the focus
        // widget again.
        if (keyboard_ == on) return;
        keyboard_ = on;
        // Styles read this attribute to decide whether to draw their own focus marks, such as
        // those of check boxes, so it has to follow the same mode.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->setAttribute(Qt::WA_KeyboardFocusChange, on);
        if (QWidget* focus = QApplication::focusWidget()) {
            // The ring may lie on the widget or on its viewport, so both are repainted.
            focus->update();
            if (auto* area = qobject_cast<QAbstractScrollArea*>(focus)) area->viewport()->update();
        }
    }

    // The focus widget's own painting, then its ring over it. A text area's
    // ring goes along its viewport, the part that shows.
    bool paintWithRing(QWidget* widget, QEvent* event) {
        // The sendEvent below passes through this same filter; painting_ lets that inner event
        // reach the widget instead of recursing without end.
        if (painting_ || !keyboard_) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return false;
        const bool textArea = isEditableTextArea(focus);
        if (textArea ? widget != static_cast<QAbstractScrollArea*>(focus)->viewport() : widget != focus)
            return false;
        const FocusRingShape shape = shapeOf(focus);
        if (shape.kind == FocusRingShape::Kind::none) return false;
        // The property marks the area as connected, so the connections are made once and not at
        // each paint.
        if (textArea && !focus->property(kFollowsScrolling).toBool()) {
            // Scrolling moves the viewport's pixels, the ring with them: it is
            // drawn whole again instead.
            focus->setProperty(kFollowsScrolling, true);
            auto* area = static_cast<QAbstractScrollArea*>(focus);
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                QObject::connect(bar, &QScrollBar::valueChanged, area->viewport(),
                                 qOverload<>(&QWidget::update));
        }
        // The widget's paint code runs inside sendEvent and could delete the widget; the guard
        // then skips the ring. The event still counts as handled, since it was delivered.
        QPointer<QWidget> guard(widget);
        painting_ = true;
        QCoreApplication::sendEvent(widget, event);
        painting_ = false;
        if (!guard) return true;
        // The window's colours: a style sheet's fill becomes the control's
        // own palette, and the ring must stand out against that fill.
        QPainter painter(widget);
        paintFocusRing(painter, QRectF(widget->rect()), shape, widget->window()->palette());
        // The widget has already painted itself, so true stops Qt from delivering the event a
        // second time over the ring.
        return true;
    }

    bool keyboard_ = false;
    bool painting_ = false;
};

KeyboardFocusTracker* tracker() {
    // The tracker is a child of qApp and dies with it; the QPointer then turns null, so a later
    // call makes a new one instead of using a dangling pointer. Without an application the result
    // is null, and callers must check.
    static QPointer<KeyboardFocusTracker> instance;
    if (!instance && qApp) {
        instance = new KeyboardFocusTracker(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

}  // namespace

void trackKeyboardFocus() {
    tracker();
}

void setFocusRingShape(QWidget* widget, FocusRingShape shape) {
    trackKeyboardFocus();
    // No repaint is requested here: a changed shape shows at the widget's next paint.
    widget->setProperty(kShapeKind, static_cast<int>(shape.kind));
    widget->setProperty(kShapeRadius, shape.radius);
    widget->setProperty(kShapeInset, shape.inset);
}

bool keyboardFocusMode() {
    const KeyboardFocusTracker* t = tracker();
    return t && t->keyboard();
}

bool showsFocusRing(const QWidget* widget) {
    return widget->hasFocus() && keyboardFocusMode();
}

void paintFocusRing(QPainter& painter, const QRectF& rect, FocusRingShape shape, const QPalette& palette) {
    if (shape.kind == FocusRingShape::Kind::none) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A caller may be painting at reduced opacity; the ring is still drawn at full strength, and
    // restore() brings the caller's settings back.
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    // The gap line first, just inside the ring (and just outside it when
    // the ring lies inside a border), then the ring.
    const double at = std::max(0.0, shape.inset);
    painter.setPen(QPen(semanticColor(SemanticColor::WindowBackground, palette), kGapWidth));
    // A pen is centred on its path, hence the half widths. At inset 0 the ring's path lies at 1
    // and covers 0 to 2, and the gap line at 2.5 covers 2 to 3.
    painter.drawPath(insetOutline(shape, rect, at + kRingWidth + kGapWidth / 2));
    // The outer gap line needs a whole gap width of room. At inset 3 it covers 2 to 3, the ring 3
    // to 5 and the inner gap 5 to 6; at inset 0 it would fall outside the rectangle.
    if (at >= kGapWidth) painter.drawPath(insetOutline(shape, rect, at - kGapWidth / 2));
    painter.setPen(QPen(semanticColor(SemanticColor::Accent, palette), kRingWidth));
    painter.drawPath(insetOutline(shape, rect, at + kRingWidth / 2));
    painter.restore();
}

}  // namespace veltrana

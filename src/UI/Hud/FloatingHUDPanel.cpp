#include "UI/Hud/FloatingHUDPanel.h"

#include "Platform/Application/ApplicationShell.h"
#include "Platform/Application/X11FloatingWindow.h"
#include "UI/Hud/FloatingHUDView.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace veltrana {

namespace {

constexpr int kBottomInset = 32;

void* x11Display() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return x11->display();
#endif
    return nullptr;
}

}  // namespace

FloatingHUDPanel::FloatingHUDPanel(AppState& state)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QString::fromLatin1(kRecordingHudWindowName));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(FloatingHUDView::kWidth, FloatingHUDView::kHeight);
    translucent_ = hasCompositingManager(x11Display());
    if (translucent_) setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new FloatingHUDView(state, this);
    view_->setMaterialOpacity(translucent_ ? 0.9 : 1.0);
    layout->addWidget(view_);
    setAccessibleName(QStringLiteral("Veltrana HUD"));
    if (!translucent_) applyCapsuleShape();
}

FloatingHUDPanel::~FloatingHUDPanel() = default;

QPoint FloatingHUDPanel::defaultPosition() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return QPoint(0, 0);
    const QRect area = screen->availableGeometry();
    return QPoint(area.x() + area.width() / 2 - FloatingHUDView::kWidth / 2,
                  area.y() + area.height() - kBottomInset - FloatingHUDView::kHeight);
}

void FloatingHUDPanel::applyCapsuleShape() {
    // Without a compositor nothing blends: the capsule itself is the window.
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    const double radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.end();
    setMask(mask);
}

void FloatingHUDPanel::prepareNativeWindow() {
    void* display = x11Display();
    if (display == nullptr) return;
    markFloatingToolWindow(display, winId(), false);
}

void FloatingHUDPanel::showAt(QPoint position) {
    move(position);
    prepareNativeWindow();
    show();
    // Qt names the application's group leader as a tool window's transient
    // parent as it maps it; dropped at once, before the window manager
    // manages the window, so it is not minimised or hidden with the group.
    if (void* display = x11Display()) removeTransientHint(display, winId());
}

void FloatingHUDPanel::bringToFront() {
    if (!isVisible()) show();
    raise();
}

void FloatingHUDPanel::discard() {
    view_->dropPendingResets();
    hide();
    deleteLater();
}

void FloatingHUDPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (QWindow* handle = windowHandle()) {
            // The manager is told where the move starts from where Qt believes
            // the window is, and that belief can lag behind where the manager
            // has put it (it has been seen at the screen's origin): the window
            // would then jump by the difference. The press says where the
            // window really is.
            const QPoint origin = (event->globalPosition() - event->position()).toPoint();
            if (handle->position() != origin) handle->setPosition(origin);
            handle->startSystemMove();
        }
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace veltrana

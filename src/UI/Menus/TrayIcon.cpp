/*
 * Keeps a system tray icon in step with the recording state and lends it a TrayMenu. The
 * constructor builds both and sets the first symbol, but the icon stays invisible until
 * showIfAvailable finds a status area. From then on recordingStateChanged swaps the symbol, while
 * the menu refreshes itself on its own connections.
 */
#include "UI/Menus/TrayIcon.h"

#include "App/AppState.h"
#include "UI/Common/IconProvider.h"
#include "UI/Menus/TrayMenu.h"

#include <QCursor>
#include <QSystemTrayIcon>

namespace veltrana {

TrayIcon::TrayIcon(AppState& state, UpdaterController& updater, QObject* parent)
    : QObject(parent), state_(state), menu_(std::make_unique<TrayMenu>(state, updater)) {
    icon_ = new QSystemTrayIcon(this);
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setToolTip(QStringLiteral("Veltrana"));
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A left click pops the same menu a right click does.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            menu_->popup(QCursor::pos());
    });
    connect(&state_, &AppState::recordingStateChanged, this, &TrayIcon::followRecording);
    followRecording();
}

TrayIcon::~TrayIcon() {
    // The icon lets go of the menu before the menu goes.
    icon_->setContextMenu(nullptr);
    // As a child the icon would otherwise live until ~QObject, after the menu_ member is already
    // destroyed.
    delete icon_;
    icon_ = nullptr;
}

bool TrayIcon::showIfAvailable() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    icon_->show();
    return true;
}

bool TrayIcon::isShown() const {
    // Both are asked, since the status area can go away after show() was called.
    return icon_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::followRecording() {
    const bool recording = state_.recordingState() == RecordingState::recording;
    symbol_ = recording ? QStringLiteral("record.circle.fill") : QStringLiteral("hand.tap.fill");
    icon_->setIcon(recording ? IconProvider::icon(symbol_, SemanticColor::Red) : IconProvider::icon(symbol_));
    icon_->setProperty("symbol", symbol_);
}

}  // namespace veltrana

#include "App/UpdaterController.h"

#include <QCoreApplication>
#include <QPointer>

namespace veltrana {

UpdaterController::UpdaterController(bool startUpdater, std::unique_ptr<Updater> updater, QObject* parent)
    : QObject(parent) {
    if (!startUpdater) return;
    standardController_ = updater ? std::move(updater) : makeDefaultUpdater();
    standardController_->start();
    setCanCheckForUpdates(standardController_->canCheckForUpdates());
    QPointer<UpdaterController> weak(this);
    // The handler may run on any thread: it only hands the value on.
    canCheckObservation_ = standardController_->observeCanCheckForUpdates([weak](std::optional<bool> value) {
        const bool canCheck = value.value_or(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, canCheck] {
                if (weak) weak->setCanCheckForUpdates(canCheck);
            },
            Qt::QueuedConnection);
    });
}

UpdaterController::~UpdaterController() {
    // The observation ends before the updater it observes.
    canCheckObservation_.reset();
    standardController_.reset();
}

void UpdaterController::checkForUpdates() {
    if (standardController_) standardController_->checkForUpdates();
}

void UpdaterController::setCanCheckForUpdates(bool value) {
    if (value == canCheckForUpdates_) return;
    canCheckForUpdates_ = value;
    emit canCheckForUpdatesChanged(value);
}

}  // namespace veltrana

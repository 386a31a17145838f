#pragma once

// The application's software updater, observed by the two "检查更新…" items.
//
// Without startUpdater there is no updater at all: canCheckForUpdates stays
// false for the whole run and checkForUpdates() does nothing. With it, the
// updater (the platform's default, or the one given) is started and its flag
// followed: every change, which may arrive on any thread, is handed to the
// main thread by a queued call that holds the controller weakly, so a change
// arriving after the controller is gone is dropped; a change without a value
// counts as false.

#include "Platform/Updates/Updater.h"

#include <QObject>

#include <memory>

namespace veltrana {

class UpdaterController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    // `updater` empty: the platform's default updater (used only when started).
    explicit UpdaterController(bool startUpdater, std::unique_ptr<Updater> updater = nullptr,
                               QObject* parent = nullptr);
    ~UpdaterController() override;

    bool canCheckForUpdates() const { return canCheckForUpdates_; }
    // Whether an updater was started.
    bool hasUpdater() const { return static_cast<bool>(standardController_); }
    // The check action: asks the updater to check; nothing without one.
    void checkForUpdates();

signals:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    // Stores the value; an equal value is stored without a notice.
    void setCanCheckForUpdates(bool value);

    std::unique_ptr<Updater> standardController_;
    std::unique_ptr<Updater::Observation> canCheckObservation_;
    bool canCheckForUpdates_ = false;
};

}  // namespace veltrana

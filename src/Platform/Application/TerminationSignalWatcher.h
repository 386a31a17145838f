#pragma once

#include <QObject>

class QSocketNotifier;

namespace veltrana {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread: the
// handler only writes the signal's number into a pipe that a QSocketNotifier
// reads. One watcher per process is active; a second one stays inactive. The
// former handlers are restored when the active watcher goes away.
class TerminationSignalWatcher final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignalWatcher(QObject* parent = nullptr);
    ~TerminationSignalWatcher() override;

    bool isActive() const { return active_; }

    // Called first thing in main(): holds the three signals back on every
    // thread until the watcher is in place, so a quit asked for while the
    // program is still starting is carried out as a normal quit once it can
    // be, instead of ending the process on the spot. The watcher lets them
    // through again.
    static void holdSignalsUntilWatched();

signals:
    void terminationRequested(int signalNumber);

private:
    void drain();

    bool active_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace veltrana

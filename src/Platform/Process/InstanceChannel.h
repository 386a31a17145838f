#pragma once

// How a second start reaches the running instance: a local socket beside the
// instance lock ("<runtime folder>/com.veltrana.Veltrana.socket"), made
// owner-only, answering only peers of the same user. The running instance
// (the lock holder) listens; a second start asks it to bring its editor window
// forward and waits for the answer.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QLocalServer;

namespace veltrana {

class InstanceChannel final : public QObject {
    Q_OBJECT
public:
    // The socket beside `lockPath` (its name with ".socket" for ".lock").
    static QString socketPathFor(const QString& lockPath);

    // Listens on `socketPath`, replacing a socket left by an instance that is
    // gone (call this only while holding the instance lock). Each "show"
    // request runs `showMainWindow` and is answered. False when it cannot listen.
    bool listen(const QString& socketPath, std::function<void()> showMainWindow);
    const QString& socketPath() const { return socketPath_; }
    // Why the last listen() failed.
    const QString& listenError() const { return listenError_; }

    // Asks the instance listening on `socketPath` to show its window; true
    // once it answered within `timeout`. Only a socket of this user, in a
    // folder of this user that nobody else can write to, served by a process
    // of this user, is asked: any other gives false at once.
    static bool askToShowMainWindow(const QString& socketPath, std::chrono::milliseconds timeout);

private:
    QLocalServer* server_ = nullptr;
    QString socketPath_;
    QString listenError_;
    std::function<void()> showMainWindow_;
};

}  // namespace veltrana

/*
 * Carries termination signals from the signal handler into the Qt event loop through a pipe. The
 * handler writes one byte per signal; the notifier wakes drain(), which emits
 * terminationRequested() for each byte read. The pipe and the former handlers are process-wide, so
 * gInstalled lets one watcher at a time own them.
 */
#include "Platform/Application/TerminationSignalWatcher.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace veltrana {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

int gPipe[2] = {-1, -1};
std::atomic<bool> gInstalled{false};
struct sigaction gPrevious[kSignals.size()];

void onSignal(int signalNumber) {
    // The handler can interrupt code that is about to look at errno, so write() must not leave its
    // own value there.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: when the pipe is full a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

sigset_t watchedSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : kSignals) sigaddset(&set, signalNumber);
    return set;
}

}  // namespace

void TerminationSignalWatcher::holdSignalsUntilWatched() {
    const sigset_t set = watchedSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignalWatcher::TerminationSignalWatcher(QObject* parent) : QObject(parent) {
    bool expected = false;
    if (!gInstalled.compare_exchange_strong(expected, true)) return;
    // Non-blocking also for the reader: drain() reads until the pipe is empty and would otherwise
    // hang there.
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        gInstalled = false;
        return;
    }
    // The pipe and its reader exist before any handler is installed, so the handler has a valid
    // descriptor from its first call.
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignalWatcher::drain);
    for (size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &action, &gPrevious[i]);
    }
    // A signal held back since start-up arrives here, now that it is watched.
    const sigset_t set = watchedSignals();
    // Changes the mask of the calling thread only; threads that inherited the block keep it.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    active_ = true;
}

TerminationSignalWatcher::~TerminationSignalWatcher() {
    if (!active_) return;
    // Restored before the pipe closes, so that no later signal makes onSignal() write to a closed
    // or reused descriptor.
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
    gInstalled = false;
}

void TerminationSignalWatcher::drain() {
    unsigned char bytes[16];
    for (;;) {
        const ssize_t count = ::read(gPipe[0], bytes, sizeof bytes);
        if (count <= 0) break;
        for (ssize_t i = 0; i < count; ++i) emit terminationRequested(bytes[i]);
    }
}

}  // namespace veltrana

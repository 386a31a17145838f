/*
 * Creates thread pools that are never deleted and lists them under a mutex, so that one exit
 * routine can wait for them all.
 */
#include "Models/BackgroundPool.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace veltrana {

namespace {

std::mutex& poolsMutex() {
    // Never freed, so the exit handler can still lock it whatever static destructors have run.
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<QThreadPool*>& pools() {
    static auto* all = new std::vector<QThreadPool*>;
    return *all;
}

void finishBackgroundWork() {
    std::vector<QThreadPool*> current;
    {
        // Waiting happens on a copy, outside the lock: a running job that calls makeBackgroundPool
        // would otherwise block on the mutex and never finish.
        const std::lock_guard lock(poolsMutex());
        current = pools();
    }
    for (QThreadPool* pool : current) pool->waitForDone();
}

}  // namespace

QThreadPool* makeBackgroundPool(int maxThreads, QThread::Priority priority) {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(maxThreads);
    if (priority != QThread::InheritPriority) pool->setThreadPriority(priority);
    static std::once_flag registered;
    std::call_once(registered, [] {
        // The application object's end comes first; the exit handler covers
        // a process without one.
        qAddPostRoutine(finishBackgroundWork);
        std::atexit(finishBackgroundWork);
    });
    const std::lock_guard lock(poolsMutex());
    pools().push_back(pool);
    return pool;
}

}  // namespace veltrana

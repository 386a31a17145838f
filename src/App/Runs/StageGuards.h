#pragma once

// Two guards of the recording's asynchronous stages: reading a finished
// future without letting its failure escape, and running a stage so that
// whatever it throws ends the work through one path.

#include <QFuture>
#include <QtGlobal>

#include <exception>

namespace veltrana {

// The value of a finished future; `fallback` when it was cancelled, failed
// or holds none.
template <typename T>
T resultOr(const QFuture<T>& future, T fallback) {
    try {
        if (future.isCanceled() || future.resultCount() == 0) return fallback;
        return future.result();
    } catch (...) {
        return fallback;
    }
}

// Runs one stage of a captured step; whatever it throws ends the step
// through `fail`, so the recording never stalls on it.
template <typename Body, typename Fail>
void guardedStage(Body&& body, Fail&& fail) {
    try {
        body();
    } catch (const std::exception& error) {
        qWarning("Recording: a step failed: %s", error.what());
        fail();
    } catch (...) {
        qWarning("Recording: a step failed");
        fail();
    }
}

}  // namespace veltrana

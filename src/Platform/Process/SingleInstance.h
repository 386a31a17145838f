#pragma once

#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/RuntimeFolder.h"

#include <QString>

#include <chrono>
#include <memory>

namespace veltrana {

// How a start stands to another instance of the program, decided once at
// start from the instance lock in the user's runtime folder.
struct SingleInstance {
    enum class Outcome {
        // The one instance: it holds the lock and answers on socketPath.
        first,
        // No lock can be had (no runtime folder of ours, or its lock file is
        // unusable): the program runs without one; `problem` says why.
        alone,
        // Another instance holds the lock and brought its window forward:
        // this start ends.
        shownElsewhere,
        // Another instance holds the lock but does not answer: this start
        // ends with an error, never becoming a second writer of the library.
        notAnswering,
    };

    Outcome outcome = Outcome::alone;
    std::unique_ptr<InstanceLock> lock;
    QString socketPath;
    QString problem;

    // A start by hand tries the lock once; a relaunched start waits up to
    // `relaunchWait` for the old instance to end. Whoever finds the lock held
    // (after that wait) asks its holder, waiting up to `answerWait`.
    static SingleInstance start(const RuntimeFolder& folder, bool relaunched,
                                std::chrono::milliseconds relaunchWait, std::chrono::milliseconds answerWait);
};

}  // namespace veltrana

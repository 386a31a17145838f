#include "Platform/Process/SingleInstance.h"

#include "Platform/Process/InstanceChannel.h"

namespace veltrana {

SingleInstance SingleInstance::start(const RuntimeFolder& folder, bool relaunched,
                                     std::chrono::milliseconds relaunchWait,
                                     std::chrono::milliseconds answerWait) {
    SingleInstance result;
    if (!folder.path) {
        result.problem = folder.problem;
        return result;
    }
    const QString lockPath = InstanceLock::pathIn(*folder.path);
    result.socketPath = InstanceChannel::socketPathFor(lockPath);
    InstanceLockAttempt attempt =
        InstanceLock::acquire(lockPath, relaunched ? relaunchWait : std::chrono::milliseconds(0));
    if (attempt.lock) {
        result.outcome = Outcome::first;
        result.lock = std::move(attempt.lock);
    } else if (!attempt.heldByAnother) {
        result.problem = attempt.problem;
    } else {
        // Held: by an instance that runs on (a start by hand, or an old one
        // still busy past the wait of a relaunch). Its window is the one to show.
        result.outcome = InstanceChannel::askToShowMainWindow(result.socketPath, answerWait)
                             ? Outcome::shownElsewhere
                             : Outcome::notAnswering;
    }
    return result;
}

}  // namespace veltrana

/*
 * Answers from the failure flag alone; an empty or missing program succeeds too.
 */
#include "Platform/Process/FakeProcessLauncher.h"

namespace veltrana {

bool FakeProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    launches_.push_back(Launch{program, arguments});
    return !failLaunches_;
}

}  // namespace veltrana

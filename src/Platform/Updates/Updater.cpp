/*
 * Provides the default updater, whose observers hear false once, during the call, and nothing
 * afterwards.
 */
#include "Platform/Updates/Updater.h"

namespace veltrana {

Updater::~Updater() = default;

std::unique_ptr<Updater::Observation> NullUpdater::observeCanCheckForUpdates(ChangeHandler handler) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (handler) handler(false);
    return std::make_unique<Observation>();
}

std::unique_ptr<Updater> makeDefaultUpdater() {
    return std::make_unique<NullUpdater>();
}

}  // namespace veltrana

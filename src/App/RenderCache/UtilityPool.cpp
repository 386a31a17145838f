/*
 * Creates the pool on the first call and returns the same pointer on every call.
 */
#include "App/RenderCache/UtilityPool.h"

#include "Models/BackgroundPool.h"

#include <QThread>
#include <QThreadPool>

namespace veltrana {

QThreadPool* renderUtilityPool() {
    static QThreadPool* const pool = makeBackgroundPool(1, QThread::LowPriority);
    return pool;
}

}  // namespace veltrana

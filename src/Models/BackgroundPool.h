#pragma once

#include <QThread>

class QThreadPool;

namespace veltrana {

// A thread pool of its own for background work, kept for the life of the
// process. The work under way on every such pool is finished when the
// application object ends, before Qt's own globals go: a thumbnail still
// being drawn or a folder still being listed would otherwise use the painting
// or font machinery after it was torn down.
QThreadPool* makeBackgroundPool(int maxThreads, QThread::Priority priority = QThread::InheritPriority);

}  // namespace veltrana

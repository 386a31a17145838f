#pragma once

class QThreadPool;

namespace veltrana {

// The render cache's one-thread, low-priority pool: thumbnails are drawn one
// at a time beside the shared pool that renders settles and reads files for
// the user, and freed memory is handed back there.
QThreadPool* renderUtilityPool();

}  // namespace veltrana

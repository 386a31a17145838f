#pragma once

#include <functional>
#include <vector>

namespace veltrana {

// The pool of text-recognition threads: one per core, kept for the life of
// the process, as each keeps its engine. When the program ends, the work
// under way finishes before the engine library's globals go.
class RecognitionThreads {
public:
  // Runs every job on the recognition threads and waits for all of them,
  // on at most `threads` of them at once (0: as many as the pool has);
  // inline when already on one, so a recognition thread never waits for
  // another and the pool cannot starve.
  static void runAll(const std::vector<std::function<void()>> &jobs,
                     int threads);

  // Starts one job on a recognition thread without waiting for it.
  static void start(std::function<void()> job);

  // The number of recognition threads.
  static int count();
};

} // namespace veltrana

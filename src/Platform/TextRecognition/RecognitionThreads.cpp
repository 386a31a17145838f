#include "Platform/TextRecognition/RecognitionThreads.h"

#include "Platform/TextRecognition/TesseractEngine.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace veltrana {

namespace {

thread_local bool tlsIsRecognitionWorker = false;

QThreadPool *makeRecognitionPool();

QThreadPool &recognitionPool() {
  // Kept for the life of the process: its threads keep their engines.
  static QThreadPool *pool = makeRecognitionPool();
  return *pool;
}

void waitForRecognitionWork() {
  // Engines not yet begun are no longer made; one being made (a second or
  // two) and the lines being read are waited for.
  TesseractEngine::stopMakingEngines();
  recognitionPool().waitForDone();
}

QThreadPool *makeRecognitionPool() {
  auto *pool = new QThreadPool;
  pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
  pool->setExpiryTimeout(-1);
  // When the program ends, the engine library's own globals are destroyed;
  // a thread still making an engine (the warm-up a recording start asks
  // for) or reading a line would then use freed memory. So the work under
  // way finishes first. The application object's end comes before any of
  // the library's globals go (some are made lazily, during the first
  // engine's set-up, so an exit handler registered here would run after
  // they are gone); the exit handler covers a program without one.
  qAddPostRoutine(waitForRecognitionWork);
  std::atexit(waitForRecognitionWork);
  return pool;
}

} // namespace

void RecognitionThreads::start(std::function<void()> job) {
  recognitionPool().start([job = std::move(job)]() {
    tlsIsRecognitionWorker = true;
    job();
  });
}

int RecognitionThreads::count() { return recognitionPool().maxThreadCount(); }

// (A QFuture wait could run a queued job on the waiting thread instead,
// which would make an engine there.)
void RecognitionThreads::runAll(const std::vector<std::function<void()>> &jobs,
                                int threads) {
  if (tlsIsRecognitionWorker) {
    for (const auto &job : jobs)
      job();
    return;
  }
  const int count = static_cast<int>(jobs.size());
  const int runners = threads > 0 ? std::min(threads, count) : count;
  std::atomic<int> next{0};
  QSemaphore done;
  for (int r = 0; r < runners; ++r) {
    recognitionPool().start([&jobs, &next, &done, count]() {
      tlsIsRecognitionWorker = true;
      for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
        jobs[static_cast<std::size_t>(i)]();
      done.release();
    });
  }
  // Qt's own image work (smooth scaling, drawing) splits large images over
  // the global pool and waits for the pieces. A caller on that pool would
  // hold one of its threads while the jobs' scaling waits for one: with as
  // many callers as the pool has threads (two on a two-core machine) no
  // piece could ever run. The caller's thread is lent back while it waits.
  QThreadPool *global = QThreadPool::globalInstance();
  const bool onGlobalPool = global->contains(QThread::currentThread());
  if (onGlobalPool)
    global->releaseThread();
  done.acquire(runners);
  if (onGlobalPool)
    global->reserveThread();
}

} // namespace veltrana

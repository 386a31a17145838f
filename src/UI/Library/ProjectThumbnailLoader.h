#pragma once

// Decodes the preview pictures of saved projects for the project library:
// one small image per request, at most 220 pixels on its longer side, the
// file's orientation applied, made off the GUI thread on a low-priority pool
// of the library's own (so it never waits behind the render cache's work,
// nor the render cache behind it).
//
//   auto loader = std::make_shared<ProjectThumbnailLoader>();
//   QFuture<std::optional<QImage>> f = loader->request(summary.previewImageURL.value());
//   loader->cancelPending();       // the sheet closed: queued decodes start nothing
//
// A preview is read the way the project store reads screenshots: only a
// plain file directly in a project's "images" folder, never through a
// symbolic link (the file or the folder), and never a file whose header
// claims an absurd size. Any of these, a missing file or one that does not
// decode gives nothing (std::nullopt), never an exception.
//
// Requests and cancelPending are for the GUI thread; the decode itself runs
// on the pool.

#include <QFuture>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace veltrana {

class ProjectThumbnailLoader {
public:
    static constexpr int kMaxPixelSize = 220;

    ProjectThumbnailLoader();
    ~ProjectThumbnailLoader();

    ProjectThumbnailLoader(const ProjectThumbnailLoader&) = delete;
    ProjectThumbnailLoader& operator=(const ProjectThumbnailLoader&) = delete;

    // Queues the decode of `previewURL`. The future ends with the picture or
    // nothing; a request dropped by cancelPending before it started ends
    // cancelled.
    QFuture<std::optional<QImage>> request(const QString& previewURL);

    // Every request not yet started is dropped (it decodes nothing); those
    // running finish. Later requests run again.
    void cancelPending();

    // The decode itself, on the calling thread.
    static std::optional<QImage> decode(const QString& previewURL, int maxPixelSize = kMaxPixelSize);

    // The pool the decodes run on (low thread priority, two threads).
    static QThreadPool* pool();

    // For tests: runs on the pool thread just before each decode that
    // starts (it may block to hold the decode).
    static void setBeforeDecodeHook(std::function<void(const QString& previewURL)> hook);
    // How many decodes have started in this process.
    static int decodesStarted();

private:
    // Raised by cancelPending; requests made before it see it.
    std::shared_ptr<std::atomic<bool>> dropped_;
};

}  // namespace veltrana

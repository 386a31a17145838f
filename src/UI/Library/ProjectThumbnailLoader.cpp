/*
 * Runs each preview decode as a task on a shared two-thread pool and hands the caller a future. A
 * task carries copies of the path and of a shared drop flag, never the loader itself, so it may
 * outlive the loader. Cancelling raises the current flag and installs a fresh one, which separates
 * the requests made before from those made after.
 */
#include "UI/Library/ProjectThumbnailLoader.h"

#include "Models/BackgroundPool.h"
#include "Models/DocumentStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace veltrana {

namespace {

QMutex& hookMutex() {
    static QMutex mutex;
    return mutex;
}

std::function<void(const QString&)>& beforeDecodeHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// Atomic because both pool threads may start a decode at the same time.
std::atomic<int> startedDecodes{0};

}  // namespace

ProjectThumbnailLoader::ProjectThumbnailLoader() : dropped_(std::make_shared<std::atomic<bool>>(false)) {}

ProjectThumbnailLoader::~ProjectThumbnailLoader() {
    cancelPending();
}

QThreadPool* ProjectThumbnailLoader::pool() {
    static QThreadPool* pool = [] {
        QThreadPool* created = makeBackgroundPool(2, QThread::LowPriority);
        created->setObjectName(QStringLiteral("project-thumbnails"));
        return created;
    }();
    return pool;
}

QFuture<std::optional<QImage>> ProjectThumbnailLoader::request(const QString& previewURL) {
    return QtConcurrent::run(pool(),
                             [previewURL, dropped = dropped_](QPromise<std::optional<QImage>>& promise) {
                                 // Read once, when the pool reaches the task: a flag raised later
                                 // does not stop this decode. A dropped task adds no result, so a
                                 // reader must check for cancellation before taking one.
                                 if (dropped->load()) {
                                     promise.future().cancel();
                                     return;
                                 }
                                 std::function<void(const QString&)> hook;
                                 {
                                     // Copied under the lock and called after its release, so a
                                     // hook that blocks holds up neither the other thread's decode
                                     // nor setBeforeDecodeHook.
                                     QMutexLocker lock(&hookMutex());
                                     hook = beforeDecodeHook();
                                 }
                                 ++startedDecodes;
                                 if (hook) hook(previewURL);
                                 promise.addResult(decode(previewURL));
                             });
}

void ProjectThumbnailLoader::cancelPending() {
    // Raise first, then replace: in the other order the new flag would be raised, and later
    // requests would be dropped instead of the queued ones.
    dropped_->store(true);
    dropped_ = std::make_shared<std::atomic<bool>>(false);
}

std::optional<QImage> ProjectThumbnailLoader::decode(const QString& previewURL, int maxPixelSize) {
    // The preview is "<project>/images/<name>": it is read through the
    // project's store, which opens only a plain file directly in the images
    // folder and follows no link on the way.
    const QFileInfo file(QDir::cleanPath(previewURL));
    const QString imagesFolder = file.path();
    if (QFileInfo(imagesFolder).fileName() != QLatin1String("images")) return std::nullopt;
    const QString projectFolder = QFileInfo(imagesFolder).path();
    const DocumentStore store(projectFolder);
    // Only the bare file name goes to the store, so its images folder must be the very one in the
    // path. For "/p/a/images/x.png" the store is opened on "/p/a" and asked for "x.png".
    if (store.imagesDirectoryURL() != imagesFolder) return std::nullopt;
    return store.thumbnail(file.fileName(), maxPixelSize);
}

void ProjectThumbnailLoader::setBeforeDecodeHook(std::function<void(const QString&)> hook) {
    QMutexLocker lock(&hookMutex());
    beforeDecodeHook() = std::move(hook);
}

int ProjectThumbnailLoader::decodesStarted() {
    return startedDecodes.load();
}

}  // namespace veltrana

#include "Models/DocumentStore.h"

#include "Models/ManifestCodec.h"
#include "Models/StaleTemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrana {

namespace {

// A thumbnail is not made of a file whose header claims more than this
// (per side, in all): the decoder would otherwise ask for tens of gigabytes
// for a file that says 100000 × 100000 before it fails.
constexpr int kMaxThumbnailSourceSide = 32768;
constexpr qint64 kMaxThumbnailSourcePixels = 64LL * 1024 * 1024;

// `image` averaged over blocks of `factor` × `factor` pixels, the last
// column and row of blocks also taking the pixels left over at the right and
// bottom edges, in a 32-bit format whose channels average linearly (RGB32 or
// premultiplied ARGB32). One pass over the source, far cheaper than a smooth
// scale of the whole picture.
QImage boxReduced(const QImage& image, int factor) {
    const int width = image.width();
    const int height = image.height();
    const int outWidth = std::max(1, width / factor);
    const int outHeight = std::max(1, height / factor);
    QImage reduced(outWidth, outHeight, image.format());
    if (reduced.isNull()) return {};
    const auto blockEnd = [factor](int index, int count, int length) {
        return index + 1 == count ? length : (index + 1) * factor;
    };
    std::vector<quint32> sums(std::size_t(outWidth) * 4);
    for (int oy = 0; oy < outHeight; ++oy) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int top = oy * factor;
        const int bottom = blockEnd(oy, outHeight, height);
        for (int y = top; y < bottom; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int ox = 0, x = 0; ox < outWidth; ++ox) {
                quint32* sum = &sums[std::size_t(ox) * 4];
                for (const int end = blockEnd(ox, outWidth, width); x < end; ++x) {
                    const QRgb pixel = line[x];
                    sum[0] += qAlpha(pixel);
                    sum[1] += qRed(pixel);
                    sum[2] += qGreen(pixel);
                    sum[3] += qBlue(pixel);
                }
            }
        }
        auto* out = reinterpret_cast<QRgb*>(reduced.scanLine(oy));
        for (int ox = 0; ox < outWidth; ++ox) {
            const quint32 count =
                quint32(bottom - top) * quint32(blockEnd(ox, outWidth, width) - ox * factor);
            const quint32* sum = &sums[std::size_t(ox) * 4];
            const auto mean = [count](quint32 total) { return int((total + count / 2) / count); };
            out[ox] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), mean(sum[0]));
        }
    }
    return reduced;
}

QString joined(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString absoluteEnvironmentPath(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }
    // Gives up ownership without closing.
    int release() { return std::exchange(fd_, -1); }
    // Closes now and reports whether the close succeeded.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Project folders come from anywhere (archives, synced folders), so a link in
// one may point at any file of the user's. Image files are opened relative to
// the images folder, and neither that folder nor the file is ever reached
// through a symbolic link.
Descriptor openImagesFolder(const QString& imagesFolder) {
    return Descriptor(
        ::open(QFile::encodeName(imagesFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The regular file `fileName` of the images folder opened for reading, or
// nothing when it is missing, a link or anything but a regular file.
std::unique_ptr<QFile> openImageForReading(const QString& imagesFolder, const QString& fileName) {
    const Descriptor folder = openImagesFolder(imagesFolder);
    if (!folder.isValid()) return nullptr;
    // Non-blocking, so that a named pipe cannot stall the open.
    Descriptor fd(::openat(folder.get(), QFile::encodeName(fileName).constData(),
                           O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.isValid()) return nullptr;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return nullptr;
    fd.release();  // the QFile closes it
    return file;
}

// The name of a picture written under a temporary name before it takes its
// own: ".veltrana-" and 32 hexadecimal digits, ".tmp".
const QRegularExpression& temporaryImagePattern() {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.veltrana-[0-9a-f]{32}\\.tmp")));
    return pattern;
}

bool isTemporaryImageName(const QString& name) {
    return temporaryImagePattern().match(name).hasMatch();
}

}  // namespace

QString DocumentStore::projectsRootURL() {
    QString base = absoluteEnvironmentPath("XDG_DATA_HOME");
    if (base.isEmpty()) {
        const QString home = absoluteEnvironmentPath("HOME");
        if (!home.isEmpty()) base = joined(home, QStringLiteral(".local/share"));
    }
    if (base.isEmpty()) base = QDir::tempPath();
    return QDir::cleanPath(joined(base, QStringLiteral("Veltrana/Projects")));
}

DocumentStore::DocumentStore(const QUuid& documentID, const std::optional<QString>& rootURL)
    : projectURL_(joined(rootURL.value_or(projectsRootURL()), projectFolderName(documentID))) {
    ensureDirectories();
}

QString DocumentStore::projectFolderName(const QUuid& documentID) {
    return documentID.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".veltproj");
}

DocumentStore::DocumentStore(QString projectURL) : projectURL_(std::move(projectURL)) {}

QString DocumentStore::manifestURL() const {
    return joined(projectURL_, QStringLiteral("manifest.json"));
}

QString DocumentStore::imagesDirectoryURL() const {
    return joined(projectURL_, QStringLiteral("images"));
}

std::optional<QString> DocumentStore::imageURL(const QString& fileName) const {
    if (!isBareFileName(fileName)) return std::nullopt;
    return joined(imagesDirectoryURL(), fileName);
}

QString DocumentStore::describedImagePath(const QString& fileName) const {
    return joined(imagesDirectoryURL(), fileName);
}

bool DocumentStore::isBareFileName(const QString& fileName) {
    return !fileName.isEmpty() && fileName != QLatin1String(".") && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1String("..")) && !fileName.contains(QChar(u'\0'));
}

void DocumentStore::ensureDirectories() const {
    const QString images = imagesDirectoryURL();
    if (!QDir().mkpath(images)) {
        throw DocumentStoreError(DocumentStoreError::Code::failedToCreateDirectory, images);
    }
}

void DocumentStore::saveManifest(const TutorialDocument& document) const {
    ensureDirectories();
    const QByteArray bytes = encodeManifest(document);
    const QString path = manifestURL();
    // QSaveFile would write through a link to wherever it points: a link in
    // the manifest's place goes first, and the new manifest takes its place.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        throw FileSystemError(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // QSaveFile writes a temporary file beside the manifest, syncs it to disk
    // and renames it over the manifest on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw FileSystemError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileSystemError(path, reason);
    }
    if (!file.commit()) throw FileSystemError(path, file.errorString());
}

TutorialDocument DocumentStore::loadManifest() const {
    const QString path = manifestURL();
    // A link in the manifest's place is never followed: the project has no
    // manifest of its own.
    Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.isValid()) {
        const int error = errno;
        if (error == ENOENT || error == ELOOP || error == ENOTDIR)
            throw DocumentStoreError(DocumentStoreError::Code::missingManifest, path);
        throw FileSystemError(path, QString::fromLocal8Bit(std::strerror(error)));
    }
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw FileSystemError(path, file.errorString());
    fd.release();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw FileSystemError(path, file.errorString());
    return decodeManifest(bytes);
}

QString DocumentStore::writeImage(const QImage& image, const QString& fileName) const {
    ensureDirectories();
    const std::optional<QString> path = imageURL(fileName);
    if (!path)
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, describedImagePath(fileName));
    // The picture goes to a new file beside the old one, which it replaces
    // only once whole and on disk: a full disk or a failing encoder leaves
    // the previous screenshot as it was.
    const QString temporary = writeTemporaryImage(image, *path);
    if (!renameImage(temporary, fileName)) {
        discardStagedImage(temporary);
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, *path);
    }
    return *path;
}

QString DocumentStore::stageImage(const QImage& image) const {
    return writeTemporaryImage(image, imagesDirectoryURL());
}

QString DocumentStore::commitStagedImage(const QString& stagedName, const QString& fileName) const {
    const std::optional<QString> path = imageURL(fileName);
    if (!path || !isTemporaryImageName(stagedName) || !renameImage(stagedName, fileName))
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, describedImagePath(fileName));
    return *path;
}

void DocumentStore::discardStagedImage(const QString& stagedName) const {
    if (!isTemporaryImageName(stagedName)) return;
    const Descriptor folder = openImagesFolder(imagesDirectoryURL());
    if (folder.isValid()) ::unlinkat(folder.get(), QFile::encodeName(stagedName).constData(), 0);
}

QString DocumentStore::writeTemporaryImage(const QImage& image, const QString& reportedPath) const {
    const auto failed = [&reportedPath] {
        return DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, reportedPath);
    };
    // An empty image would only replace the file with nothing.
    if (image.isNull()) throw failed();
    // Opened as it is: a missing images folder is not made here.
    const Descriptor folder = openImagesFolder(imagesDirectoryURL());
    if (!folder.isValid()) throw failed();
    // Pictures a killed save left half-written under a temporary name (only
    // those older than this process: the ones it stages itself stay).
    removeStaleTemporariesOnce(imagesDirectoryURL(), temporaryImagePattern());

    const QString name =
        QStringLiteral(".veltrana-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    const QByteArray temporary = QFile::encodeName(name);
    Descriptor fd(::openat(folder.get(), temporary.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.isValid()) throw failed();
    bool written = false;
    {
        QFile file;
        if (file.open(fd.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            QImageWriter writer(&file, "png");
            written = writer.write(image) && file.flush() && file.error() == QFileDevice::NoError;
        }
    }
    written = written && ::fsync(fd.get()) == 0;
    written = fd.close() && written;
    if (!written) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        throw failed();
    }
    return name;
}

bool DocumentStore::renameImage(const QString& from, const QString& to) const {
    // The images folder is opened as it is (never made, never through a
    // link), and the rename replaces a link named `to` itself, never the
    // file it points to.
    const Descriptor folder = openImagesFolder(imagesDirectoryURL());
    return folder.isValid() && ::renameat(folder.get(), QFile::encodeName(from).constData(), folder.get(),
                                          QFile::encodeName(to).constData()) == 0;
}

QImage DocumentStore::loadImage(const QString& fileName) const {
    const std::optional<QString> path = imageURL(fileName);
    if (!path)
        throw DocumentStoreError(DocumentStoreError::Code::failedToLoadImage, describedImagePath(fileName));
    const std::unique_ptr<QFile> file = openImageForReading(imagesDirectoryURL(), fileName);
    if (!file) throw DocumentStoreError(DocumentStoreError::Code::failedToLoadImage, *path);
    QImageReader reader(file.get());
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) throw DocumentStoreError(DocumentStoreError::Code::failedToLoadImage, *path);
    return image;
}

std::optional<QImage> DocumentStore::thumbnail(const QString& fileName, int maxPixelSize) const {
    const std::optional<QString> path = imageURL(fileName);
    if (!path || maxPixelSize < 1) return std::nullopt;
    const std::unique_ptr<QFile> file = openImageForReading(imagesDirectoryURL(), fileName);
    if (!file) return std::nullopt;
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty()) return std::nullopt;
    // The header's size is only a claim.
    if (stored.width() > kMaxThumbnailSourceSide || stored.height() > kMaxThumbnailSourceSide ||
        qint64(stored.width()) * stored.height() > kMaxThumbnailSourcePixels)
        return std::nullopt;
    // Decoded whole (the PNG decoder would only scale the whole picture
    // smoothly itself, which costs more than the decode), then averaged down
    // in blocks to between two and four times the size asked for, and only
    // that smoothed to the exact size.
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    const int longest = std::max(image.width(), image.height());
    if (longest <= maxPixelSize) return image;
    const double scale = static_cast<double>(maxPixelSize) / longest;
    const auto side = [scale](int length) {
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    const QSize target(side(image.width()), side(image.height()));
    const int factor = std::min(image.width() / (2 * target.width()), image.height() / (2 * target.height()));
    if (factor >= 2) {
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        image = boxReduced(image, factor);
        if (image.isNull()) return std::nullopt;
    }
    image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace veltrana

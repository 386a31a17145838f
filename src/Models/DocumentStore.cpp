#include "Models/DocumentStore.h"

#include "Models/ManifestCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrana {

namespace {

QString joined(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString absoluteEnvironmentPath(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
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
    if (!QFileInfo::exists(path)) throw DocumentStoreError(DocumentStoreError::Code::missingManifest, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileSystemError(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw FileSystemError(path, file.errorString());
    return decodeManifest(bytes);
}

QString DocumentStore::writeImage(const QImage& image, const QString& fileName) const {
    ensureDirectories();
    const std::optional<QString> path = imageURL(fileName);
    if (!path)
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, describedImagePath(fileName));

    // An empty image would only truncate the file it replaces.
    if (image.isNull()) throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, *path);
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, *path);
    }
    QImageWriter writer(&file, "png");
    const bool written = writer.write(image) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        throw DocumentStoreError(DocumentStoreError::Code::failedToEncodePNG, *path);
    }
    return *path;
}

QImage DocumentStore::loadImage(const QString& fileName) const {
    const std::optional<QString> path = imageURL(fileName);
    if (!path)
        throw DocumentStoreError(DocumentStoreError::Code::failedToLoadImage, describedImagePath(fileName));
    QImageReader reader(*path);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) throw DocumentStoreError(DocumentStoreError::Code::failedToLoadImage, *path);
    return image;
}

std::optional<QImage> DocumentStore::thumbnail(const QString& fileName, int maxPixelSize) const {
    const std::optional<QString> path = imageURL(fileName);
    if (!path || maxPixelSize < 1) return std::nullopt;
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty()) return std::nullopt;
    const int longest = std::max(stored.width(), stored.height());
    if (longest > maxPixelSize) {
        // Scaled in stored orientation; turning by a quarter keeps the longest side.
        const double scale = static_cast<double>(maxPixelSize) / longest;
        const auto side = [scale](int length) {
            return std::max(1, static_cast<int>(std::lround(length * scale)));
        };
        reader.setScaledSize(QSize(side(stored.width()), side(stored.height())));
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace veltrana

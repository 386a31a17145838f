#include "Models/ProjectLibrary.h"

#include "Models/Localization.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace veltrana {

namespace fs = std::filesystem;

namespace {

const QLatin1String kProjectExtension(".veltproj");

fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

QString qtPath(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

FileSystemError systemError(const fs::path& path, const std::error_code& error) {
    return FileSystemError(qtPath(path), QString::fromStdString(error.message()));
}

// Finder-style title comparison: case- and width-insensitive, runs of digits
// by their value. The C locale would compare code units, so it stands in with
// English.
QCollator titleCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

bool isMoreRecent(const ProjectSummary& a, const ProjectSummary& b, const QCollator& collator) {
    const qint64 aTime = a.updatedAt.toMSecsSinceEpoch();
    const qint64 bTime = b.updatedAt.toMSecsSinceEpoch();
    if (aTime != bTime) return aTime > bTime;
    return collator.compare(a.title, b.title) > 0;
}

// True when `path` is a symbolic link (or cannot be examined at all).
bool isLinkOrUnknown(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory
                 : fs::is_symlink(status);
}

// The first step image, by name; nothing when it or the images folder is a
// symbolic link, which is never read.
std::optional<QString> previewImageURL(const DocumentStore& store, const TutorialDocument& document) {
    for (const TutorialStep& step : document.steps) {
        if (step.imageFileName.isEmpty()) continue;
        const std::optional<QString> url = store.imageURL(step.imageFileName);
        if (!url || isLinkOrUnknown(nativePath(store.imagesDirectoryURL())) ||
            isLinkOrUnknown(nativePath(*url)))
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

FileSystemError symbolicLinkError(const fs::path& path) {
    return systemError(path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// Copies every entry of `source` (hidden ones included, folders with their
// contents) into the existing folder `target`. A symbolic link is never
// copied nor followed: like an entry that cannot be copied, it fails the
// copy. A missing source folder has nothing to copy.
void copyFolderContents(const fs::path& source, const fs::path& target) {
    std::error_code error;
    const fs::file_status sourceStatus = fs::symlink_status(source, error);
    if (error || !fs::exists(sourceStatus)) {
        if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return;
        throw systemError(source, error);
    }
    if (fs::is_symlink(sourceStatus)) throw symbolicLinkError(source);
    fs::directory_iterator entries(source, error);
    if (error) {
        if (error == std::errc::not_a_directory) return;
        throw systemError(source, error);
    }
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path from = entries->path();
        const fs::path to = target / from.filename();
        const fs::file_status status = entries->symlink_status(error);
        if (error) throw systemError(from, error);
        if (fs::is_symlink(status)) throw symbolicLinkError(from);
        if (fs::is_directory(status)) {
            fs::create_directory(to, error);
            if (error) throw systemError(to, error);
            copyFolderContents(from, to);
            continue;
        }
        fs::copy(from, to, error);
        if (error) throw systemError(from, error);
    }
    if (error) throw systemError(source, error);
}

// True when `projectURL` names a "*.veltproj" entry directly in `rootURL`:
// lexically, or once the links above both are resolved.
bool isProjectOfRoot(const QString& projectURL, const QString& rootURL) {
    const QFileInfo entry(QDir::cleanPath(QFileInfo(projectURL).absoluteFilePath()));
    const QString name = entry.fileName();
    if (!name.endsWith(kProjectExtension) || name.size() == kProjectExtension.size()) return false;
    const QString parent = entry.absolutePath();
    const QString root = QDir::cleanPath(QFileInfo(rootURL).absoluteFilePath());
    if (parent == root) return true;
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    return !canonicalParent.isEmpty() && canonicalParent == QFileInfo(root).canonicalFilePath();
}

// Removes a folder being made unless release() is called first.
class FolderRemovalGuard {
public:
    explicit FolderRemovalGuard(fs::path folder) : folder_(std::move(folder)) {}
    ~FolderRemovalGuard() {
        if (folder_.empty()) return;
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    FolderRemovalGuard(const FolderRemovalGuard&) = delete;
    FolderRemovalGuard& operator=(const FolderRemovalGuard&) = delete;
    void release() { folder_.clear(); }

private:
    fs::path folder_;
};

}  // namespace

ProjectLibrary::ProjectLibrary(QString rootURL) : rootURL_(std::move(rootURL)) {}

bool ProjectLibrary::isMoreRecent(const ProjectSummary& a, const ProjectSummary& b) {
    return veltrana::isMoreRecent(a, b, titleCollator());
}

bool ProjectLibrary::mayHoldProjects() const {
    QDirIterator it(rootURL_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString name = entry.fileName();
        if (!name.endsWith(kProjectExtension) || name.size() == kProjectExtension.size()) continue;
        // A folder without a manifest (a blank tutorial never saved) opens
        // nothing; a manifest that is a link counts as missing, as when read.
        const QFileInfo manifest(DocumentStore(entry.filePath()).manifestURL());
        if (manifest.isFile() && !manifest.isSymLink()) return true;
    }
    return false;
}

std::vector<ProjectSummary> ProjectLibrary::loadSummaries() const {
    std::vector<ProjectSummary> summaries;
    // Without QDir::Hidden, names beginning with a full stop are skipped. A
    // project folder that is a link is skipped too: reading or saving through
    // it would reach outside the library.
    const QFileInfoList entries = QDir(rootURL_).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.endsWith(kProjectExtension) || name.size() == kProjectExtension.size()) continue;
        const DocumentStore store(entry.filePath());
        TutorialDocument document;
        try {
            document = store.loadManifest();
        } catch (const std::exception&) {
            continue;  // no readable manifest: not a project
        }
        summaries.push_back(ProjectSummary{
            .id = document.id,
            .projectURL = store.projectURL(),
            .title = document.title,
            .stepCount = static_cast<std::int64_t>(document.steps.size()),
            .createdAt = document.createdAt,
            .updatedAt = document.updatedAt,
            .previewImageURL = previewImageURL(store, document),
        });
    }
    const QCollator collator = titleCollator();
    std::stable_sort(summaries.begin(), summaries.end(), [&collator](const auto& a, const auto& b) {
        return veltrana::isMoreRecent(a, b, collator);
    });
    return summaries;
}

std::optional<ProjectSummary> ProjectLibrary::mostRecentProject() const {
    std::vector<ProjectSummary> summaries = loadSummaries();
    if (summaries.empty()) return std::nullopt;
    return std::move(summaries.front());
}

namespace {

// Whether `path` is an item of a freedesktop Trash: ".../Trash/files/<name>",
// ".../.Trash-<uid>/files/<name>" or ".../.Trash/<uid>/files/<name>".
bool isInTrash(const QString& path) {
    const QFileInfo info(path);
    if (!info.isAbsolute()) return false;
    const QDir files = info.dir();
    if (files.dirName() != QLatin1String("files")) return false;
    QDir trash = files;
    if (!trash.cdUp()) return false;
    const QString name = trash.dirName();
    if (name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash-"))) return true;
    QDir parent = trash;
    return parent.cdUp() && parent.dirName() == QLatin1String(".Trash");
}

// Moves an item back from where a Trash without folder put it, and removes
// the record written beside it and the two folders when they are empty.
void restoreFromFalseTrash(const QString& moved, const QString& original) {
    const QFileInfo item(moved);
    const QDir files = QDir(item.absolutePath());
    QDir top = files;
    top.cdUp();
    QDir().rename(item.absoluteFilePath(), original);
    QFile::remove(top.filePath(QStringLiteral("info/") + item.fileName() + QStringLiteral(".trashinfo")));
    top.rmdir(QStringLiteral("files"));
    top.rmdir(QStringLiteral("info"));
}

}  // namespace

void ProjectLibrary::deleteProject(const QString& projectURL, bool moveToTrash) const {
    if (!isProjectOfRoot(projectURL, rootURL_))
        throw DocumentStoreError(DocumentStoreError::Code::failedToDeleteProject, projectURL);
    const fs::path path = nativePath(projectURL);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) {
        if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
        throw systemError(path, error);
    }
    // Only a folder, or a link (removed itself, never followed), is a project.
    if (!fs::is_directory(status) && !fs::is_symlink(status))
        throw DocumentStoreError(DocumentStoreError::Code::failedToDeleteProject, projectURL);
    if (moveToTrash) {
        QFile item(projectURL);
        if (!item.moveToTrash()) throw FileSystemError(projectURL, item.errorString());
        // Qt 6.4 reports success when it finds no Trash folder at all (say a
        // plain file named "Trash"): it then moves the item into "files" of the
        // working folder. Anything but a freedesktop Trash is undone.
        const QString moved = item.fileName();
        if (!isInTrash(moved)) {
            restoreFromFalseTrash(moved, projectURL);
            throw DocumentStoreError(DocumentStoreError::Code::failedToDeleteProject, projectURL);
        }
        return;
    }
    fs::remove_all(path, error);
    if (error) throw systemError(path, error);
}

DocumentStore ProjectLibrary::duplicateProject(const QString& projectURL) const {
    const DocumentStore source(projectURL);
    TutorialDocument document = source.loadManifest();

    QUuid copyID = QUuid::createUuid();
    while (QFileInfo::exists(QDir(rootURL_).filePath(DocumentStore::projectFolderName(copyID)))) {
        copyID = QUuid::createUuid();
    }
    // From here on a failure removes the copy's folder: a copy that lacks
    // images must never pass for a whole one.
    FolderRemovalGuard cleanup(nativePath(QDir(rootURL_).filePath(DocumentStore::projectFolderName(copyID))));
    const DocumentStore copy(copyID, rootURL_);
    copyFolderContents(nativePath(source.imagesDirectoryURL()), nativePath(copy.imagesDirectoryURL()));

    document.id = copyID;
    document.title = localizedString(StringTable::Models, "%1 (副本)", {document.title});
    document.createdAt = QDateTime::currentDateTimeUtc();
    document.updatedAt = QDateTime::currentDateTimeUtc();
    copy.saveManifest(document);
    cleanup.release();
    return copy;
}

}  // namespace veltrana

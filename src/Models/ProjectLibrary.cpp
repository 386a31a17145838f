#include "Models/ProjectLibrary.h"

#include "Models/Localization.h"

#include <QCollator>
#include <QDir>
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

std::optional<QString> previewImageURL(const DocumentStore& store, const TutorialDocument& document) {
    for (const TutorialStep& step : document.steps) {
        if (!step.imageFileName.isEmpty()) return store.imageURL(step.imageFileName);
    }
    return std::nullopt;
}

// Copies every entry of `source` (hidden ones included, folders with their
// contents, symbolic links as links) into the existing folder `target`. A
// missing source folder has nothing to copy; any other failure throws.
void copyFolderContents(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::directory_iterator entries(source, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return;
        throw systemError(source, error);
    }
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path from = entries->path();
        fs::copy(from, target / from.filename(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error) throw systemError(from, error);
    }
    if (error) throw systemError(source, error);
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

std::vector<ProjectSummary> ProjectLibrary::loadSummaries() const {
    std::vector<ProjectSummary> summaries;
    // Without QDir::Hidden, names beginning with a full stop are skipped.
    const QFileInfoList entries =
        QDir(rootURL_).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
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

void ProjectLibrary::deleteProject(const QString& projectURL, bool moveToTrash) const {
    if (moveToTrash) {
        QFile item(projectURL);
        if (!item.moveToTrash()) throw FileSystemError(projectURL, item.errorString());
        return;
    }
    const fs::path path = nativePath(projectURL);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) {
        if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
        throw systemError(path, error);
    }
    // Symbolic links are removed themselves, never followed.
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

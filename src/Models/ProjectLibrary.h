#pragma once

#include "Models/DocumentStore.h"
#include "Models/ProjectSummary.h"

#include <QString>

#include <optional>
#include <vector>

namespace veltrana {

// The folder that holds all project folders, and the operations on the set of
// projects. Keeps no list: every operation reads the folder afresh, from any
// thread.
class ProjectLibrary {
public:
    // Creates nothing: the root comes into being with the first project.
    explicit ProjectLibrary(QString rootURL);

    const QString& rootURL() const { return rootURL_; }

    // Every "*.veltproj" entry directly in the root (hidden ones skipped) with
    // a readable manifest, most recent first (see isMoreRecent). Never throws:
    // an unreadable root or project is simply left out.
    std::vector<ProjectSummary> loadSummaries() const;

    // Whether the root holds a "*.veltproj" entry that loadSummaries() would
    // read (hidden ones and links skipped) with a manifest file in it; no
    // manifest is read, so a broken one still counts, but a folder without
    // one does not.
    bool mayHoldProjects() const;

    // The first summary of loadSummaries(), or nothing.
    std::optional<ProjectSummary> mostRecentProject() const;

    // Moves the folder to the Trash, or removes it with all its contents for
    // good. Only a "*.veltproj" entry directly in the root is deleted (a link
    // of that name is removed itself, never followed); any other path throws
    // DocumentStoreError (failedToDeleteProject) and nothing changes. Throws
    // FileSystemError when the file system fails.
    void deleteProject(const QString& projectURL, bool moveToTrash) const;

    // Copies the project under a new identifier into the root: every file of
    // its images folder (hidden ones included; a symbolic link fails the copy
    // like a file that cannot be copied), the title marked as a copy,
    // fresh creation and update times. A failure leaves no new folder behind.
    // Throws DocumentStoreError (missingManifest, failedToCreateDirectory),
    // FileSystemError, ManifestDecodingError or ManifestEncodingError.
    DocumentStore duplicateProject(const QString& projectURL) const;

    // The recency order of the listing: later `updatedAt` first; on equal
    // times the title that sorts after the other in the current locale
    // (case- and width-insensitive, digits by value) comes first.
    static bool isMoreRecent(const ProjectSummary& a, const ProjectSummary& b);

private:
    QString rootURL_;
};

}  // namespace veltrana

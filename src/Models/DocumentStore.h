#pragma once

#include "Models/DocumentStoreError.h"
#include "Models/FileSystemError.h"
#include "Models/TutorialDocument.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <optional>

namespace veltrana {

// The handle of one project folder: "manifest.json" holding the whole
// tutorial and "images" holding one PNG file per step screenshot. It holds
// nothing but the folder's location; every operation goes to the file system
// afresh and may run on any thread. Locations are plain file-system paths.
//
// Image file names come from manifests that anyone can write, so every image
// operation accepts only a bare file name (see isBareFileName) and treats any
// other name as a missing image. Nor is an image read or written through a
// symbolic link (the images folder or the file itself): a link counts as a
// missing image. Nothing is read or written outside the project folder.
class DocumentStore {
public:
    // $XDG_DATA_HOME (else ~/.local/share, else the temporary folder) plus
    // "Veltrana/Projects". Creates nothing.
    static QString projectsRootURL();

    // The project folder "<ID>.veltproj" (upper-case identifier) in `rootURL`
    // (projectsRootURL() when absent); creates it and its images folder when
    // missing. Throws DocumentStoreError (failedToCreateDirectory).
    explicit DocumentStore(const QUuid& documentID, const std::optional<QString>& rootURL = std::nullopt);

    // A store on an existing folder, taken unchanged; creates and checks nothing.
    explicit DocumentStore(QString projectURL);

    const QString& projectURL() const { return projectURL_; }
    QString manifestURL() const;
    QString imagesDirectoryURL() const;
    // The file in the images folder, or nothing when `fileName` is not a bare
    // file name.
    std::optional<QString> imageURL(const QString& fileName) const;

    // "<ID>.veltproj": the folder name of a project, the identifier in its
    // upper-case 36-character form.
    static QString projectFolderName(const QUuid& documentID);

    // True for a name that stays inside its folder: not empty, no "/", no
    // "..", no NUL character.
    static bool isBareFileName(const QString& fileName);

    // Creates the images folder and every missing folder above it. Throws
    // DocumentStoreError (failedToCreateDirectory, carrying the images folder).
    void ensureDirectories() const;

    // Writes the manifest atomically: the file on disk is always the previous
    // or the new content, whole. A link in its place is replaced, never
    // written through. Throws DocumentStoreError
    // (failedToCreateDirectory), ManifestEncodingError or FileSystemError.
    void saveManifest(const TutorialDocument& document) const;

    // A link in the manifest's place counts as a missing manifest. Throws
    // DocumentStoreError (missingManifest), FileSystemError or
    // ManifestDecodingError.
    TutorialDocument loadManifest() const;

    // Writes `image` as a PNG file into the images folder, replacing a file
    // (or link) of the same name only once the new file is whole, and returns
    // its path. A failure leaves the previous file as it was. Throws
    // DocumentStoreError (failedToCreateDirectory, failedToEncodePNG).
    QString writeImage(const QImage& image, const QString& fileName) const;

    // Writing in two steps, for a writer that may yet be called off: the
    // picture is written whole into the images folder under a new hidden
    // temporary name, which is returned; commitStagedImage then gives it its
    // own name (as writeImage does), discardStagedImage removes it. Nothing
    // is created but that file: a missing images folder fails the write.
    // Throws DocumentStoreError (failedToEncodePNG, carrying the images folder).
    QString stageImage(const QImage& image) const;
    // Renames the staged file to `fileName`, replacing a file (or link) of that
    // name, and returns its path. Throws DocumentStoreError (failedToEncodePNG)
    // when the staged file or the images folder is gone; the staged file, if
    // any, is left for discardStagedImage.
    QString commitStagedImage(const QString& stagedName, const QString& fileName) const;
    // Removes a staged file; one that is gone already is no failure. Never
    // throws; any name but a staged one is left alone.
    void discardStagedImage(const QString& stagedName) const;

    // The image at its stored pixel size, orientation not applied. Throws
    // DocumentStoreError (failedToLoadImage).
    QImage loadImage(const QString& fileName) const;

    // The image downscaled so that neither side exceeds `maxPixelSize`
    // (aspect ratio kept, never enlarged, stored orientation applied), or
    // nothing when it cannot be made. Never throws.
    std::optional<QImage> thumbnail(const QString& fileName, int maxPixelSize) const;

    friend bool operator==(const DocumentStore&, const DocumentStore&) = default;

private:
    // The images folder plus `fileName` as text, for messages about a name
    // that is never opened.
    QString describedImagePath(const QString& fileName) const;
    // Writes `image` under a new temporary name into the existing images
    // folder and returns the name; failures carry `reportedPath`.
    QString writeTemporaryImage(const QImage& image, const QString& reportedPath) const;
    // Renames one file of the images folder to another name there.
    bool renameImage(const QString& from, const QString& to) const;

    QString projectURL_;
};

}  // namespace veltrana

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace veltrana {

// The project store's own failures, each carrying the file-system path it
// concerns. Every other failure of the store passes up as the underlying
// error (FileSystemError, ManifestDecodingError, ManifestEncodingError).
class DocumentStoreError : public std::exception {
public:
    enum class Code {
        failedToCreateDirectory,  // carries the images folder
        failedToEncodePNG,        // carries the image file
        missingManifest,          // carries the manifest file
        failedToLoadImage,        // carries the image file
        failedToDeleteProject,    // carries the path that is not a project of the library
    };

    DocumentStoreError(Code code, QString url);

    Code code() const { return code_; }
    // The carried location as a plain file-system path.
    const QString& url() const { return url_; }

    // The message in the current interface language, with the path appended
    // directly after the colon; looked up at every call.
    QString errorDescription() const;

    // The description in the interface language of the moment of the throw.
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Code code_;
    QString url_;
    std::string what_;
};

// The description of a failed store, file or manifest operation to show the
// user: the store's own (in the current interface language), else the
// error's text; empty for a failure that is no std::exception.
QString describeFailure(const std::exception_ptr& failure);

}  // namespace veltrana

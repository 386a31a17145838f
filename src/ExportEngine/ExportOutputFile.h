#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <memory>

namespace veltrana {

// Exclusive creation of export outputs. Nothing here replaces or writes
// through an existing file or link: folders are taken by creating them, files
// are written to a fresh hidden temporary file and published under a name that
// must not exist yet. File-system failures throw FileSystemError; a name that
// cannot be had throws ExportError failedToWriteOutput "已存在同名文件：<name>".

// Creates `folder` and missing parents; an existing folder is fine.
void ensureFolder(const QString& folder);

// ensureFolder for the folder an export writes into, which also removes the
// temporary files and folders an export of ours that was killed midway left
// there (our own names only, older than this process).
void prepareDestinationFolder(const QString& folder);

// Creates a new folder in `parent` named by the first free candidate of
// `baseName` (Guide, Guide 2, ..., Guide 9999); returns its path.
QString createUniqueFolder(const QString& parent, const QString& baseName);

// A write-only device over a file descriptor with its own buffer. Unlike
// QFile it remembers the first failed write, so a writer that ignores the
// results of its writes (Qt's PDF engine) can be checked afterwards.
class ExportFileDevice : public QIODevice {
public:
    explicit ExportFileDevice(int fd, QString path);
    ~ExportFileDevice() override;

    bool isSequential() const override { return true; }
    // Flushes the buffer; false when this or any earlier write failed.
    bool flushBuffer();
    // errno of the first failure, 0 when none.
    int failure() const { return failure_; }
    const QString& path() const { return path_; }
    // Closes the descriptor (without flushing); errno of a failed close, else 0.
    int closeFile();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeAll(const char* data, qint64 size);

    int fd_;
    QString path_;
    QByteArray buffer_;
    int failure_ = 0;
};

// A hidden temporary file "." + stem + "-" + UUID + "." + extension + ".tmp"
// created exclusively in a folder. Removed by the destructor unless published.
// A hidden folder ".<stem>-<UUID>.<kind>.tmp" in which an output folder is
// assembled; removed with its contents by the destructor unless published
// (moved under its final name, never replacing anything).
class ExportStagingFolder {
public:
    ExportStagingFolder(const QString& parent, const QString& stem, const QString& kind);
    ~ExportStagingFolder();

    ExportStagingFolder(const ExportStagingFolder&) = delete;
    ExportStagingFolder& operator=(const ExportStagingFolder&) = delete;

    const QString& path() const { return path_; }

    // Moves the folder to the first free candidate of `baseName` in the
    // parent; returns the final path.
    QString publishUnique(const QString& baseName);

private:
    QString parent_;
    QString path_;
    bool published_ = false;
};

class ExportTemporaryFile {
public:
    ExportTemporaryFile(const QString& folder, const QString& stem, const QString& extension);
    ~ExportTemporaryFile();

    ExportTemporaryFile(const ExportTemporaryFile&) = delete;
    ExportTemporaryFile& operator=(const ExportTemporaryFile&) = delete;

    const QString& path() const { return path_; }
    const QString& folder() const { return folder_; }

    // The open device, for writers that write through a QIODevice.
    ExportFileDevice* device() { return device_.get(); }

    // Appends bytes; throws FileSystemError on failure.
    void write(QByteArrayView data);
    void write(const QString& text) { write(QByteArrayView(text.toUtf8())); }

    // Flushes and closes, throwing the first write or close failure, then
    // publishes the file under the first free candidate of `baseName` and
    // `extension` in the folder; returns the final path.
    QString publishUnique(const QString& baseName, const QString& extension);
    // The same under exactly `fileName`; a taken name is an error.
    QString publishExactly(const QString& fileName);

private:
    void finish();
    bool tryPublish(const QString& finalPath);

    QString folder_;
    QString path_;
    std::unique_ptr<ExportFileDevice> device_;
    bool closed_ = false;
    bool published_ = false;
};

}  // namespace veltrana

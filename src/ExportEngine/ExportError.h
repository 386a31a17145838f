#pragma once

#include <QString>

#include <stdexcept>

namespace veltrana {

// The export module's own failures. File-system failures are thrown as
// FileSystemError and pass through the exporters unchanged.
class ExportError : public std::runtime_error {
public:
    enum class Kind { failedToWriteOutput, emptyDocument };

    // `detail` is already in the interface language (looked up by the caller).
    static ExportError failedToWriteOutput(const QString& detail);
    static ExportError emptyDocument();

    Kind kind() const { return kind_; }
    const QString& detail() const { return detail_; }

    // "导出写入失败：" + detail, or the empty-document message, in the current
    // interface language.
    QString errorDescription() const;

private:
    ExportError(Kind kind, const QString& detail);

    Kind kind_;
    QString detail_;
};

}  // namespace veltrana

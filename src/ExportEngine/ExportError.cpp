/*
 * Builds a failure's text from its kind and detail in two places: once in the constructor, for
 * what(), and again on each call of errorDescription().
 */
#include "ExportEngine/ExportError.h"

#include "ExportEngine/ExportEngineLocalization.h"

namespace veltrana {

namespace {

QString describe(ExportError::Kind kind, const QString& detail) {
    switch (kind) {
        case ExportError::Kind::failedToWriteOutput:
            return ExportEngineLocalization::text("导出写入失败：%1", {detail});
        case ExportError::Kind::emptyDocument:
            return ExportEngineLocalization::text("当前教程没有任何步骤，请先录制或添加步骤后再导出。");
    }
    return detail;
}

}  // namespace

ExportError::ExportError(Kind kind, const QString& detail)
    : std::runtime_error(describe(kind, detail).toStdString()), kind_(kind), detail_(detail) {}

ExportError ExportError::failedToWriteOutput(const QString& detail) {
    return ExportError(Kind::failedToWriteOutput, detail);
}

ExportError ExportError::emptyDocument() {
    return ExportError(Kind::emptyDocument, QString());
}

QString ExportError::errorDescription() const {
    // Looks the text up afresh, so it can follow a change of interface language, while what()
    // keeps the wording from construction and detail_ stays as the caller passed it.
    return describe(kind_, detail_);
}

}  // namespace veltrana

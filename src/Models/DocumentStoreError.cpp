/*
 * Builds the localized text of a store failure from its code and path, and turns a captured
 * exception into the text to show the user.
 */
#include "Models/DocumentStoreError.h"

#include "Models/FileSystemError.h"
#include "Models/Localization.h"

#include <utility>

namespace veltrana {

// The fields initialize in their declared order, and what_ must stay last: errorDescription()
// reads code_ and url_ to build it.
DocumentStoreError::DocumentStoreError(Code code, QString url)
    : code_(code), url_(std::move(url)), what_(errorDescription().toStdString()) {}

QString DocumentStoreError::errorDescription() const {
    switch (code_) {
        case Code::failedToCreateDirectory:
            return localizedString(StringTable::Models, "无法创建工程目录：%1", {url_});
        case Code::failedToEncodePNG:
            return localizedString(StringTable::Models, "无法保存步骤图片：%1", {url_});
        case Code::missingManifest:
            return localizedString(StringTable::Models, "未找到工程清单文件：%1", {url_});
        case Code::failedToLoadImage:
            return localizedString(StringTable::Models, "无法读取步骤图片：%1", {url_});
        case Code::failedToDeleteProject:
            return localizedString(StringTable::Models, "无法删除工程：%1", {url_});
    }
    return url_;
}

QString describeFailure(const std::exception_ptr& failure) {
    // Rethrowing is how the type is recovered, so `failure` must hold an exception. The
    // std::exception handler has to follow the two specific ones, since both derive from it.
    try {
        std::rethrow_exception(failure);
    } catch (const DocumentStoreError& error) {
        return error.errorDescription();
    } catch (const FileSystemError& error) {
        return error.errorDescription();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString();
    }
}

}  // namespace veltrana

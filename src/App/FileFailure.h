#pragma once

// The user's text for a failed file or manifest operation (a save, a read, a
// folder that could not be made).

#include "Models/DocumentStoreError.h"
#include "Models/FileSystemError.h"

#include <QString>

#include <exception>

namespace veltrana {

// The localized description of a failed file or manifest operation.
inline QString describeFileFailure(const std::exception_ptr& failure) {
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

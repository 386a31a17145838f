// Saving the open document: the save action of the persistence controller
// and the write itself.
#include "App/AppState.h"

#include "Models/DocumentStoreError.h"
#include "Models/FileSystemError.h"
#include "Models/Localization.h"
#include "Models/ManifestCodec.h"

#include <QPointer>

#include <exception>

namespace veltrana {

namespace {

// The localized description of a failed save.
QString describeSaveFailure(const std::exception_ptr& failure) {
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

}  // namespace

DocumentPersistenceController::SaveAction AppState::saveAction() {
    QPointer<AppState> self(this);
    return [self] {
        if (self) self->flushPendingPersist();
    };
}

void AppState::schedulePersist() {
    persistenceController_->schedulePersist(saveAction());
}

bool AppState::flushPendingPersist() {
    persistenceController_->stopTimer();
    if (!persistenceController_->hasPendingPersist()) return true;
    if (!persistDocument()) return false;
    persistenceController_->markSaved();
    return true;
}

bool AppState::persistDocument() {
    // A tutorial whose folder could not be made yet gets it now.
    if (!createAwaitedProjectFolder()) return false;
    if (!documentStore_) return true;
    try {
        documentStore_->saveManifest(document_);
    } catch (...) {
        setLastErrorMessage(localizedString(StringTable::App, "保存工程失败：%1",
                                            {describeSaveFailure(std::current_exception())}));
        return false;
    }
    // A save that works again after a failure may hold back a later quit again.
    quitHeldBackForFailedSave_ = false;
    return true;
}

}  // namespace veltrana

// Saving the open document: the save action of the persistence controller
// and the write itself.
#include "App/AppState.h"

#include "Models/DocumentStoreError.h"
#include "Models/Localization.h"
#include "Models/ManifestCodec.h"

#include <QPointer>

#include <exception>

namespace veltrana {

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
    return persistenceController_->flush([this] { return persistDocument(); });
}

bool AppState::persistDocument() {
    // A tutorial whose folder could not be made yet gets it now.
    if (!createAwaitedProjectFolder()) return false;
    if (!documentStore_) return true;
    try {
        documentStore_->saveManifest(document_);
    } catch (...) {
        setLastErrorMessage(localizedString(StringTable::App, "保存工程失败：%1",
                                            {describeFailure(std::current_exception())}));
        return false;
    }
    // A save that works again after a failure may hold back a later quit again.
    quitHeldBackForFailedSave_ = false;
    return true;
}

}  // namespace veltrana

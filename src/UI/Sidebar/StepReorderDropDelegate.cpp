/*
 * Builds the drag's payload and moves the dragged step whenever it enters another card, so the
 * order is already in place when performDrop runs and only the shared drag fields are left to
 * clear.
 */
#include "UI/Sidebar/StepReorderDropDelegate.h"

#include "App/AppState.h"

#include <QMimeData>

namespace veltrana {

QByteArray stepDragPayload(const QUuid& stepID) {
    return stepID.toString(QUuid::WithoutBraces).toUpper().toUtf8();
}

QMimeData* stepDragMimeData(const QUuid& stepID) {
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kStepDragMimeType), stepDragPayload(stepID));
    return mime;
}

bool StepReorderDropDelegate::validateDrop(const QMimeData* mime, bool fromSidebar) const {
    return fromSidebar && draggingStepID.has_value() && mime &&
           mime->hasFormat(QString::fromLatin1(kStepDragMimeType));
}

void StepReorderDropDelegate::dropEntered() {
    if (!draggingStepID) return;
    const QUuid dragged = *draggingStepID;
    if (dragged == targetStepID) return;
    // Looked up on every entry because earlier moves of the same drag shift the steps. A target
    // that is gone leaves both the order and the undo flag alone.
    const std::optional<std::size_t> position = appState.stepIndex(targetStepID);
    if (!position) return;
    appState.reorderStep(dragged, static_cast<std::int64_t>(*position), !didRecordUndo);
    didRecordUndo = true;
}

bool StepReorderDropDelegate::performDrop() {
    draggingStepID.reset();
    didRecordUndo = false;
    return true;
}

}  // namespace veltrana

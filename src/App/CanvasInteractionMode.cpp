/*
 * Uses a tool's raw string value as the key for its translated title.
 */
#include "App/CanvasInteractionMode.h"

#include "Models/Localization.h"

namespace veltrana {

QString title(CanvasInteractionMode mode) {
    return localizedString(StringTable::App, rawValueUtf8(mode).data());
}

}  // namespace veltrana

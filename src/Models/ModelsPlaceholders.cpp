// Temporary definitions until the document model lands in full.
#include "Models/Labels.h"
#include "Models/TutorialDocument.h"
#include "Models/Localization.h"

namespace veltrana {
CopyLanguage fromLocaleIdentifier(const QString& identifier) {
    const QString s = identifier.toLower();
    if (s.startsWith("zh")) return CopyLanguage::zhHans;
    return CopyLanguage::en;
}
QString TutorialDocument::localizedUntitledTitle() {
    return localizedString(StringTable::Models, "未命名图文教程");
}
}  // namespace veltrana

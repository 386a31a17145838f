#pragma once

#include "Models/Localization.h"

#include <initializer_list>

namespace veltrana {

// Access point to the export module's own string table ("export"): every
// interface text of this module (its error messages) is looked up there, in
// the interface language. Texts written into the exports themselves follow
// the document's language and live in ExportTexts instead.
struct ExportEngineLocalization {
    ExportEngineLocalization() = delete;

    static constexpr StringTable table = StringTable::Export;

    static QString text(const char* sourceText) { return localizedString(table, sourceText); }
    static QString text(const char* sourceText, std::initializer_list<QString> values) {
        return localizedString(table, sourceText, values);
    }
};

}  // namespace veltrana

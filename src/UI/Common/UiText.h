#pragma once

// Texts of the interface come from the "ui" string table: Qt catalogues in
// src/UI/translations/ui-<area>_<language>.ts (one file per area of the
// interface: ui-toolbar, ui-welcome, ...; <language> is zhHant, en, ja, ko,
// de, fr, es, pt or it), context "ui", keyed by the Simplified Chinese source
// text exactly as written in the code. They are compiled into the module and
// loaded the way every other catalogue is (Models/Localization.h). A text is
// looked up in the current interface language at each call, so build a
// widget's texts when it is made or its state changes, not once per process.
//
//   label->setText(uiText("先看 3 步演示"));
//   item->setText(uiText("全部改为「%1」", {styleName}));   // %1, %2, ... placed
//
// A text that is missing from a catalogue shows its Chinese source.

#include "Models/Localization.h"

#include <QString>

#include <initializer_list>

namespace veltrana {

inline QString uiText(const char* sourceText) {
    return localizedString(StringTable::UI, sourceText);
}

inline QString uiText(const char* sourceText, std::initializer_list<QString> values) {
    return localizedString(StringTable::UI, sourceText, values);
}

// A text that counts something, in the plural form `count` asks for.
inline QString uiCountText(const char* sourceText, int count, std::initializer_list<QString> values) {
    return localizedCountString(StringTable::UI, sourceText, count, values);
}

}  // namespace veltrana

#pragma once

#include "Models/Enums.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace veltrana {

// The modules that show interface texts, each with its own string table.
// A table is a Qt translation catalogue per language, compiled from
// src/<Module>/translations/<prefix>_<language>.ts, where <prefix> is the
// table's name below and <language> the CopyLanguage string value
// (zhHant, en, ja, ko, de, fr, es, pt, it). The messages sit in a context
// named like the prefix and are keyed by the Simplified Chinese source text.
// A table may be split over several files, <prefix>-<part>_<language>.ts,
// so that each area of a module keeps its own texts.
enum class StringTable { Models, Capture, StepCopy, Export, App, UI };

// "models", "capture", "stepcopy", "export", "app", "ui".
const char* stringTablePrefix(StringTable table);

// The interface text for `sourceText` (UTF-8 Simplified Chinese, exactly as
// written in the module) in the current interface language, looked up at
// every call; the source text itself when the table has no translation.
QString localizedString(StringTable table, const char* sourceText);

// The same for a text with inserted values: the key holds %1, %2, ... and the
// translation places them.
QString localizedString(StringTable table, const char* sourceText, std::initializer_list<QString> values);

// The same for a text that counts something: `count` picks the translation's
// plural form in a language that has them ("1 step", "2 steps"); the key is
// the Chinese text as for any other.
QString localizedCountString(StringTable table, const char* sourceText, int count,
                             std::initializer_list<QString> values);

// The current interface language: the override when one is set, else the
// system's first preferred language mapped with fromLocaleIdentifier.
CopyLanguage currentInterfaceLanguage();

// Sets (or, with nullopt, clears) the interface-language override. Thread-safe.
void setInterfaceLanguageOverride(std::optional<CopyLanguage> language);

}  // namespace veltrana

#pragma once

#include "Models/Enums.h"

#include <QString>

namespace veltrana {

// Interface labels of the enumeration cases, looked up in the models string
// table for the current interface language at every call.
QString displayName(ClickActionKind value);
QString displayName(HighlightShape value);
QString displayName(RedactionCategory value);  // apiKey: "API Key", never looked up
QString displayName(RedactionStyle value);
QString displayName(TextNoteStyle value);
QString displayName(CopyTone value);
QString displayName(ExportFormat value);
QString displayName(SocialTheme value);

// Fixed labels, never looked up.
QString nativeName(CopyLanguage value);
QString englishLabel(ClickActionKind value);
QString chineseLabel(ClickActionKind value);

// solidBlock for apiKey, secretToken, passwordField and cardOrID; pixelate otherwise.
RedactionStyle defaultStyle(RedactionCategory category);

// The output language for a locale or language identifier ("zh-Hant-TW" → zhHant, ...).
CopyLanguage fromLocaleIdentifier(const QString& identifier);

}  // namespace veltrana

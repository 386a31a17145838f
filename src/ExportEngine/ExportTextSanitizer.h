#pragma once

#include <QString>

namespace veltrana {

// Texts that reach an export may come from other applications (accessibility
// names, window titles, recognised text). Before any of them is written or
// drawn, raw control characters go: C0 controls, DEL and C1 controls.

// Keeps tab, line feed and carriage return; the other line-breaking controls
// (vertical tab, form feed, next line) become a line feed; every other control
// character is dropped. Line and paragraph separators and bidi marks stay:
// they are text.
QString sanitizedExportText(const QString& text);

// For texts drawn on one line: every line break (LF, VT, FF, CR, CR LF, NEL,
// U+2028, U+2029) and tab becomes one space; every other control is dropped.
QString sanitizedExportLine(const QString& text);

}  // namespace veltrana

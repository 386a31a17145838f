#pragma once

#include <QString>

namespace veltrana {

// The base of every output name, from a document title: the twelve characters
// / \ : * ? " < > | LF CR TAB each become "-"; control characters, line and
// paragraph separators, bidi controls and leading dots are dropped; the rest is
// trimmed and cut to 60 user-perceived characters and at most 200 UTF-8 bytes
// (on a character boundary). "Veltrana-Guide" when nothing is left.
QString safeBaseName(const QString& title);

// The most bytes a file name may take on the file systems we write to.
inline constexpr qsizetype kMaxNameBytes = 255;

// Candidate n of an output name: n = 1 is `baseName` itself, n ≥ 2 is
// "<baseName> <n>"; the extension (when not empty) follows after a dot.
QString candidateName(const QString& baseName, const QString& extension, int n);

// The highest candidate number tried before a name counts as unavailable.
inline constexpr int kLastCandidate = 9999;

// The first candidate in `folder` at whose path nothing exists, links
// included (a dangling link counts as taken; no link is followed). When every
// candidate through 9999 is taken, the last one is returned although it
// exists. Advisory only: exporters take their names with createUniqueFolder
// and ExportTemporaryFile::publishUnique, which never replace anything.
QString uniqueURL(const QString& folder, const QString& baseName, const QString& extension, bool isFolder);

}  // namespace veltrana

#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

namespace veltrana {

// When this process started (from the kernel's process table; the time of
// the first call where that cannot be read).
QDateTime processStartTime();

// Removes the entries of `folder` (not its subfolders) whose names match
// `pattern` in full and that were last changed before this process started:
// temporary files a killed run of ours left behind. Regular files are
// unlinked; a matching folder is removed with its contents only when
// `foldersToo` is set. Links and anything else are never touched, and
// nothing is followed. Failures are ignored: a leftover that cannot go
// stays. Returns the number of entries removed.
int removeStaleTemporaries(const QString& folder, const QRegularExpression& pattern, bool foldersToo = false);

// The same, at most once per folder and pattern in the life of the process
// (for paths taken often, such as every image a save writes).
void removeStaleTemporariesOnce(const QString& folder, const QRegularExpression& pattern);

}  // namespace veltrana

/*
 * Turns a document title into a usable file name and numbers it when names collide. A title is
 * first cleaned character by character, then trimmed, then cut to length, and the result serves as
 * the base from which numbered candidates are built. The search for a free name only looks at the
 * disk and reserves nothing.
 */
#include "ExportEngine/ExportNaming.h"

#include "Models/UnicodeText.h"

#include <QDir>

#include <sys/stat.h>

namespace veltrana {

namespace {

bool isNameSeparator(char16_t c) {
    switch (c) {
        case u'/':
        case u'\\':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
        case u'\n':
        case u'\r':
        case u'\t':
            return true;
        default:
            return false;
    }
}

// Characters a file name never keeps: C0, DEL, C1, the line and paragraph
// separators and the bidi controls.
bool isDroppedFromNames(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c == 0x2028 || c == 0x2029) return true;
    return isBidiControl(c);
}

bool isTrimmedSpace(QChar c) {
    return c.isSpace();
}

constexpr int kMaxCharacters = 60;
// Leaves room for what candidateName appends: 200 bytes plus " 9999" and ".html" make 210, below
// kMaxNameBytes.
constexpr qsizetype kMaxUtf8Bytes = 200;

}  // namespace

QString safeBaseName(const QString& title) {
    QString text;
    text.reserve(title.size());
    for (QChar c : title) {
        const char16_t u = c.unicode();
        // Tested before the dropped characters because tab, LF and CR are also below 0x20: they
        // must become "-" and not vanish.
        if (isNameSeparator(u))
            text += u'-';
        else if (!isDroppedFromNames(u))
            text += c;
    }
    // Trim, and drop leading dots (a hidden or relative name) with any white
    // space they uncover.
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u'.' || isTrimmedSpace(text[start]))) ++start;
    qsizetype end = text.size();
    while (end > start && isTrimmedSpace(text[end - 1])) --end;
    // For example " . Notes: A/B " has become " . Notes- A-B " by now and leaves "Notes- A-B".
    text = text.mid(start, end - start);
    if (text.isEmpty()) return QStringLiteral("Veltrana-Guide");

    const QString cut = graphemePrefix(text, kMaxCharacters, kMaxUtf8Bytes);
    if (cut.isEmpty()) return QStringLiteral("Veltrana-Guide");  // one cluster over 200 bytes
    return cut;
}

QString candidateName(const QString& baseName, const QString& extension, int n) {
    QString name = n <= 1 ? baseName : baseName + u' ' + QString::number(n);
    if (!extension.isEmpty()) name += u'.' + extension;
    return name;
}

QString uniqueURL(const QString& folder, const QString& baseName, const QString& extension,
                  bool /*isFolder*/) {
    const QDir dir(folder);
    QString path;
    for (int n = 1; n <= kLastCandidate; ++n) {
        path = dir.filePath(candidateName(baseName, extension, n));
        struct stat info {};
        // lstat looks at a link itself, so a dangling one still succeeds here and the loop moves
        // on to the next number.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return path;
    }
    return path;
}

}  // namespace veltrana

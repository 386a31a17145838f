/*
 * Scans the "applications" folders for .desktop files, turns each usable one into a DesktopEntry
 * and answers lookups by window class, program name or file path. A lookup takes mutex_ and then
 * calls entries(), which rescans the folders within that call once the cached list has reached
 * maxAge_. The scan follows the folders' precedence and passes each new id to parse(), so position
 * in entries_ doubles as rank and a lookup returns the first match. Results are copies, because
 * the next rescan clears the vector.
 */
#include "Platform/Windows/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace veltrana {

namespace {

// Resolves escapes in one pass, so an escaped backslash can't start a second escape: two
// backslashes followed by "s" give a backslash and "s", not a space. An unknown escape keeps its
// character without the backslash, and a lone backslash at the end stays.
QString unescape(const QString& value) {
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (next == u's')
                result += u' ';
            else if (next == u'n')
                result += u'\n';
            else if (next == u't')
                result += u'\t';
            else if (next == u'r')
                result += u'\r';
            else
                result += next;
        } else {
            result += c;
        }
    }
    return result;
}

// The file name of the program an Exec line starts: the first word, after
// any "env VAR=value" prefix, without quotes and folders.
QString programOf(const QString& exec) {
    // Example: env LANG=C "/opt/My App/run" %U splits into env, LANG=C, /opt/My App/run and %U.
    // The env branch steps over the first two, and the result is "run".
    QStringList words;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && quoted && i + 1 < exec.size()) {
            current += exec.at(++i);
        } else if (c.isSpace() && !quoted) {
            if (!current.isEmpty()) words << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) words << current;
    qsizetype index = 0;
    if (index < words.size() && QFileInfo(words[index]).fileName() == QLatin1String("env")) {
        ++index;
        while (index < words.size() && (words[index].contains(u'=') || words[index].startsWith(u'-')))
            ++index;
    }
    // An empty line, or "env" with nothing to start, names no program. parse() then turns to
    // TryExec.
    if (index >= words.size()) return {};
    return QFileInfo(words[index]).fileName();
}

QStringList systemLanguages() {
    // "de_DE" -> Name[de_DE], Name[de]
    const QString name = QLocale::system().name();
    QStringList result{name};
    const auto underscore = name.indexOf(u'_');
    if (underscore > 0) result << name.left(underscore);
    return result;
}

// Such a program runs many unrelated applications. An entry with "Exec=python3 tool.py" is stored
// under "python3" and would otherwise claim every Python process.
bool isInterpreter(const QString& program) {
    static const QSet<QString> interpreters = {"sh",   "bash", "env",  "python",  "python3", "perl",
                                               "ruby", "java", "node", "flatpak", "snap",    "wine"};
    return interpreters.contains(program);
}

}  // namespace

DesktopEntryIndex::DesktopEntryIndex(QStringList dataDirs, std::chrono::seconds maxAge)
    : dataDirs_(std::move(dataDirs)), maxAge_(maxAge) {}

QStringList DesktopEntryIndex::environmentDataDirs() {
    QStringList result;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QLatin1String("/.local/share");
    // The user's folder comes first, so its entries override system-wide ones with the same id.
    result << home;
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) result << dir;
    return result;
}

std::optional<DesktopEntry> DesktopEntryIndex::parse(const QString& filePath, const QString& id,
                                                     const QStringList& languages) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    DesktopEntry entry;
    entry.id = id;
    entry.filePath = filePath;
    QString type, exec, tryExec, plainName;
    QString localizedName;
    // Rank is the position in `languages`, lower being better; starting one past the end lets any
    // listed language win. With {"de_DE", "de"} it starts at 2, Name[de] lowers it to 1 and
    // Name[de_DE] to 0, whatever their order in the file.
    int localizedRank = static_cast<int>(languages.size());
    bool hidden = false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            // Other groups, such as desktop actions, have Name and Exec keys of their own that
            // must not overwrite the application's.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup) continue;
        const auto equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescape(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Name"))
            plainName = value;
        else if (key == QLatin1String("Exec"))
            exec = value;
        else if (key == QLatin1String("TryExec"))
            tryExec = value;
        else if (key == QLatin1String("StartupWMClass"))
            entry.startupWMClass = value;
        else if (key == QLatin1String("Hidden"))
            hidden = value == QLatin1String("true");
        else if (key.startsWith(QLatin1String("Name[")) && key.endsWith(u']')) {
            // Cuts out the part between the brackets: "Name[de]" has 8 characters, so mid(5, 2)
            // gives "de".
            const QString language = key.mid(5, key.size() - 6);
            const auto rank = languages.indexOf(language);
            if (rank >= 0 && rank < localizedRank) {
                localizedRank = static_cast<int>(rank);
                localizedName = value;
            }
        }
    }
    // A missing Type is rejected too, since the string is then empty.
    if (type != QLatin1String("Application") || hidden) return std::nullopt;
    entry.name = !localizedName.isEmpty() ? localizedName : plainName;
    entry.executable = programOf(exec);
    if (entry.executable.isEmpty()) entry.executable = programOf(tryExec);
    return entry;
}

// The reference is valid only while the caller holds mutex_, as a later call may clear and refill
// the vector.
const std::vector<DesktopEntry>& DesktopEntryIndex::entries() const {
    const auto now = std::chrono::steady_clock::now();
    // With a maxAge_ of 30 seconds, a lookup 29 seconds after loading uses the cache and one at 30
    // seconds rescans. The steady clock keeps this independent of changes to the system time.
    if (loadedAt_ && now - *loadedAt_ < maxAge_) return entries_;
    entries_.clear();
    QSet<QString> seen;
    const QStringList languages = systemLanguages();
    const QStringList dirs = dataDirs_.isEmpty() ? environmentDataDirs() : dataDirs_;
    for (const QString& dataDir : dirs) {
        const QString root = QDir(dataDir).filePath(QStringLiteral("applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        std::vector<std::pair<QString, QString>> found;  // id, path; sorted for a stable order
        while (it.hasNext()) {
            const QString path = it.next();
            QString id = QDir(root).relativeFilePath(path);
            id.chop(8);  // ".desktop"
            id.replace(u'/', u'-');
            found.emplace_back(id, path);
        }
        // Two files can yield the same id: "a-b.desktop" and "a/b.desktop" both become "a-b". The
        // path then decides, and "-" sorts before "/".
        std::sort(found.begin(), found.end());
        for (const auto& [id, path] : found) {
            if (seen.contains(id)) continue;
            // The id is marked before parsing, so a hidden or unusable file still masks the same
            // id in later folders. This is how a user's copy with Hidden=true removes a system
            // entry.
            seen.insert(id);
            if (auto entry = parse(path, id, languages)) entries_.push_back(std::move(*entry));
        }
    }
    loadedAt_ = now;
    return entries_;
}

std::optional<DesktopEntry> DesktopEntryIndex::findByWindowClass(const QString& instance,
                                                                 const QString& className) const {
    std::lock_guard lock(mutex_);
    const auto& all = entries();
    const QStringList keys = [&] {
        QStringList list;
        if (!className.isEmpty()) list << className;
        if (!instance.isEmpty() && instance != className) list << instance;
        return list;
    }();
    if (keys.isEmpty()) return std::nullopt;
    // All keys are tried with exact case before any is tried without, so an exact match on the
    // instance beats a match on the class that differs in case.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString& key : keys) {
            for (const auto& entry : all) {
                if (!entry.startupWMClass.isEmpty() && entry.startupWMClass.compare(key, sensitivity) == 0) {
                    return entry;
                }
            }
        }
    }
    for (const QString& key : keys) {
        for (const auto& entry : all) {
            if (entry.id.compare(key, Qt::CaseInsensitive) == 0) return entry;
        }
    }
    for (const QString& key : keys) {
        for (const auto& entry : all) {
            const QString last = entry.id.section(u'.', -1);
            // "Nautilus" finds "org.gnome.Nautilus" here. An id without a dot is its own last part
            // and was already compared above.
            if (entry.id.contains(u'.') && last.compare(key, Qt::CaseInsensitive) == 0) return entry;
        }
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntryIndex::findByExecutable(const QString& executable) const {
    // An empty name would match entries for which no program was found.
    if (executable.isEmpty() || isInterpreter(executable)) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries()) {
        if (entry.executable == executable) return entry;
    }
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntryIndex::findByFilePath(const QString& path) const {
    // Canonical paths make a symbolic link and its target compare equal. The result is empty for a
    // file that doesn't exist, which must not match an entry whose own file has since vanished.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries()) {
        if (QFileInfo(entry.filePath).canonicalFilePath() == canonical) return entry;
    }
    return std::nullopt;
}

}  // namespace veltrana

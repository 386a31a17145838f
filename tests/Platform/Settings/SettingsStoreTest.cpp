/*
 * Checks the settings store that keeps one JSON file per domain, and the in-memory store that
 * records its writes. The file tests write through one store, then look at the raw bytes or open a
 * second store on the same folder, so that what is checked comes from disk and not from memory.
 * Broken or too deeply nested files are planted before the store is built. The in-memory tests
 * show that it follows the same rules for types, nesting and failed writes.
 */
#include "Platform/Settings/InMemorySettingsStore.h"
#include "Platform/Settings/JsonFileSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

namespace veltrana {
namespace {

using nlohmann::json;

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that; a failure leaves only this helper, not the calling
// test. The file is closed on return, so the bytes are written out before a store reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The JSON kind of a value; an integer parsed back may come as unsigned.
json::value_t kind(const json& value) {
    // Only the two integer kinds are merged. The parser gives 2 as unsigned where the test built
    // it from a signed int, while 2.0 stays a float.
    return value.is_number_unsigned() ? json::value_t::number_integer : value.type();
}

class JsonFileSettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // Not created here, so the first write of a store has to make it.
    QString folder() const { return root.path() + QStringLiteral("/Veltrana"); }
};

TEST_F(JsonFileSettingsStoreTest, ValuesKeepTheirJsonTypeThroughTheFile) {
    struct Case {
        const char* key;
        json value;
    };
    const std::vector<Case> cases = {
        {"bool", true},
        {"boolText", "true"},
        {"integer", 2},
        {"wholeFloat", 2.0},
        {"float", 0.25},
        {"null", nullptr},
        {"languages", json::array({"zh-Hant"})},
        {"nested", json{{"a", json::array({1, false, "x"})}}},
        {"unicode", "未命名图文教程"},
    };
    {
        // This store is gone before the next one is built, so the values below can only come from
        // the file.
        JsonFileSettingsStore store(folder());
        for (const auto& c : cases) EXPECT_TRUE(store.setValue(QString::fromUtf8(c.key), c.value)) << c.key;
    }
    JsonFileSettingsStore reread(folder());
    for (const auto& c : cases) {
        const auto stored = reread.value(QString::fromUtf8(c.key));
        ASSERT_TRUE(stored.has_value()) << c.key;
        EXPECT_EQ(*stored, c.value) << c.key;
        // Needed beside the equality check, because nlohmann compares numbers by value: 2 equals
        // 2.0, and a lost float type would go unnoticed.
        EXPECT_EQ(kind(*stored), kind(c.value)) << c.key;
    }
    // Only a JSON boolean counts: the text "true" and the number 2 give no value, just like a
    // missing key.
    EXPECT_EQ(reread.boolValue(QStringLiteral("bool")), std::optional<bool>(true));
    EXPECT_EQ(reread.boolValue(QStringLiteral("boolText")), std::nullopt);
    EXPECT_EQ(reread.boolValue(QStringLiteral("integer")), std::nullopt);
    EXPECT_EQ(reread.boolValue(QStringLiteral("missing")), std::nullopt);
    EXPECT_FALSE(reread.value(QStringLiteral("missing")).has_value());
}

TEST_F(JsonFileSettingsStoreTest, OneSortedPrettyFilePerDomain) {
    JsonFileSettingsStore store(folder());
    EXPECT_EQ(store.defaultDomain(), QStringLiteral("com.veltrana.Veltrana"));
    ASSERT_TRUE(store.setBool(QStringLiteral("b"), false));
    ASSERT_TRUE(store.setValue(QStringLiteral("a"), 1));
    ASSERT_TRUE(store.setDomainValue(QStringLiteral("other.domain"), QStringLiteral("k"), "v"));

    const QString appFile = folder() + QStringLiteral("/com.veltrana.Veltrana.json");
    EXPECT_EQ(store.filePath(QStringLiteral("com.veltrana.Veltrana")), appFile);
    // "b" was stored first, yet "a" comes first in the file. The exact bytes also fix the indent
    // of four spaces and the newline at the end.
    EXPECT_EQ(readFile(appFile), QByteArray("{\n    \"a\": 1,\n    \"b\": false\n}\n"));
    EXPECT_EQ(readFile(folder() + QStringLiteral("/other.domain.json")),
              QByteArray("{\n    \"k\": \"v\"\n}\n"));
    // "a" exists in the default domain, but a lookup in another domain does not fall back to it.
    EXPECT_FALSE(store.domainValue(QStringLiteral("other.domain"), QStringLiteral("a")).has_value());

    const auto whole = store.persistentDomain(QStringLiteral("com.veltrana.Veltrana"));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(*whole, (json{{"a", 1}, {"b", false}}));
    EXPECT_FALSE(store.persistentDomain(QStringLiteral("never.written")).has_value());

    ASSERT_TRUE(store.removeValue(QStringLiteral("a")));
    ASSERT_TRUE(store.removeValue(QStringLiteral("b")));
    // Removing a key that is not there counts as success.
    EXPECT_TRUE(store.removeValue(QStringLiteral("absent")));
    // Once its last value is removed, a domain reads as absent, the same as one that was never
    // written.
    EXPECT_FALSE(store.persistentDomain(QStringLiteral("com.veltrana.Veltrana")).has_value());
    JsonFileSettingsStore reread(folder());
    EXPECT_FALSE(reread.value(QStringLiteral("a")).has_value());
}

TEST_F(JsonFileSettingsStoreTest, DefaultFolderFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", root.path().toUtf8());
    const QString folder = JsonFileSettingsStore::defaultFolder();
    JsonFileSettingsStore store;
    EXPECT_TRUE(store.setBool(QStringLiteral("k"), true));
    // Restored before the checks; the folder and the file have already been settled under the
    // temporary root.
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(folder, root.path() + QStringLiteral("/Veltrana"));
    EXPECT_TRUE(QFileInfo::exists(root.path() + QStringLiteral("/Veltrana/com.veltrana.Veltrana.json")));
}

TEST_F(JsonFileSettingsStoreTest, BrokenFileReadsEmptyAndIsKeptBeforeTheNextWrite) {
    // In order: cut off in the middle, an array and a string where an object is needed, no content
    // at all, and bytes that are not valid UTF-8.
    const std::vector<QByteArray> broken = {"{\"a\": tru", "[1, 2]", "\"text\"", "", "\xff\xfe{}"};
    for (const QByteArray& bytes : broken) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString path = folder + QStringLiteral("/com.veltrana.Veltrana.json");
        writeFile(path, bytes);

        JsonFileSettingsStore store(folder);
        EXPECT_FALSE(store.value(QStringLiteral("a")).has_value());
        EXPECT_FALSE(store.persistentDomain(store.defaultDomain()).has_value());
        // Reading and removing an absent key leave the file alone.
        EXPECT_TRUE(store.removeValue(QStringLiteral("a")));
        EXPECT_EQ(readFile(path), bytes);
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bad")));

        // The first real write sets the unreadable bytes aside as .bad and starts from an empty
        // domain, so the new file holds "k" alone.
        ASSERT_TRUE(store.setBool(QStringLiteral("k"), true));
        EXPECT_EQ(readFile(path + QStringLiteral(".bad")), bytes);
        EXPECT_EQ(json::parse(readFile(path).toStdString()), (json{{"k", true}}));

        // Later writes keep the first copy.
        ASSERT_TRUE(store.setBool(QStringLiteral("k"), false));
        EXPECT_EQ(readFile(path + QStringLiteral(".bad")), bytes);
    }
}

// A value of arrays nested `depth` deep, as JSON text and as a value (built
// without recursion).
QByteArray nestedText(int depth) {
    // Depth 3 gives [[[]]].
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}
json nestedValue(int depth) {
    json value = json::array();
    // Starts at 1 because the empty array is already one level: depth 3 wraps it twice. Moving the
    // value avoids a deep copy at each step.
    for (int i = 1; i < depth; ++i) value = json::array({std::move(value)});
    return value;
}

TEST_F(JsonFileSettingsStoreTest, ValuesNestedBeyondTheLimitAreRefusedAndTheirFileKeptAsBad) {
    const int limit = SettingsStore::kMaximumNestingDepth;
    struct Case {
        int depth;
        bool usable;
    };
    // The limit itself is still allowed and one more is not. The depth of 100'000 is there for
    // code that recurses once per level and could run out of stack.
    for (const Case c : {Case{limit, true}, Case{limit + 1, false}, Case{100'000, false}}) {
        SCOPED_TRACE(c.depth);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/com.veltrana.Veltrana.json");
        // The object around "a" does not count towards the limit: a value nested exactly to the
        // limit inside it is still usable.
        const QByteArray bytes = "{\"a\": " + nestedText(c.depth) + ", \"b\": 1}";
        writeFile(path, bytes);

        JsonFileSettingsStore store(dir.path());
        EXPECT_EQ(store.value(QStringLiteral("a")).has_value(), c.usable);
        EXPECT_EQ(store.value(QStringLiteral("b")).has_value(), c.usable)
            << "the whole file, as when it does not parse";
        // The first write neither crashes nor loses the file.
        ASSERT_TRUE(store.setBool(QStringLiteral("k"), true));
        EXPECT_EQ(QFileInfo::exists(path + QStringLiteral(".bad")), !c.usable);
        if (!c.usable) {
            EXPECT_EQ(readFile(path + QStringLiteral(".bad")), bytes);
        }
        const json written = json::parse(readFile(path).toStdString());
        EXPECT_EQ(written.contains("a"), c.usable);
        EXPECT_EQ(written["k"], true);

        // Storing such a value is refused as well, and leaves the file alone.
        const QByteArray before = readFile(path);
        EXPECT_EQ(store.setValue(QStringLiteral("deep"), nestedValue(c.depth)), c.usable);
        EXPECT_EQ(store.value(QStringLiteral("deep")).has_value(), c.usable);
        if (!c.usable) {
            EXPECT_EQ(readFile(path), before);
        }
        // The in-memory store has to refuse at the same depth, or tests using it would accept
        // values that the file store turns down.
        InMemorySettingsStore memory;
        EXPECT_EQ(memory.setValue(QStringLiteral("deep"), nestedValue(c.depth)), c.usable);
    }
}

TEST_F(JsonFileSettingsStoreTest, WriteReplacesTheFileWholeAndFailureKeepsTheOldOne) {
    JsonFileSettingsStore store(folder());
    ASSERT_TRUE(store.setValue(QStringLiteral("a"), "old"));
    const QString path = store.filePath(store.defaultDomain());
    // A second name for the old file: a write in place would change it too.
    const QString link = root.path() + QStringLiteral("/old-link.json");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray before = readFile(path);

    ASSERT_TRUE(store.setValue(QStringLiteral("a"), "new"));
    // Both names first led to the same file. Putting a new file in place of path leaves the link
    // with the old content.
    EXPECT_EQ(readFile(link), before);
    EXPECT_EQ(json::parse(readFile(path).toStdString())["a"], "new");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files),
              QStringList{QStringLiteral("com.veltrana.Veltrana.json")});

    // Root may write in spite of the folder's mode, so the failure can only be provoked as an
    // ordinary user.
    if (::geteuid() != 0) {
        // A folder that cannot be written: the write fails, the old file and
        // the value in memory both stay.
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0500), 0);
        EXPECT_FALSE(store.setValue(QStringLiteral("a"), "unsaved"));
        ::chmod(QFile::encodeName(folder()).constData(), 0700);
        EXPECT_EQ(json::parse(readFile(path).toStdString())["a"], "new");
        // The store now answers "unsaved" while the file still says "new", so false from setValue
        // here means not saved, not that the value was turned down.
        EXPECT_EQ(store.value(QStringLiteral("a")), std::optional<json>("unsaved"));
    }
}

TEST_F(JsonFileSettingsStoreTest, RefusesUnusableDomainsAndNumbers) {
    JsonFileSettingsStore store(folder());
    // The domain becomes part of a file name, so names that are empty, hold a separator or a
    // control character, or start with a dot are refused for writing and reading alike.
    for (const char* domain : {"", "../escape", "a/b", ".hidden", "tab\there"}) {
        SCOPED_TRACE(domain);
        EXPECT_FALSE(store.setDomainValue(QString::fromUtf8(domain), QStringLiteral("k"), 1));
        EXPECT_FALSE(store.domainValue(QString::fromUtf8(domain), QStringLiteral("k")).has_value());
    }
    // Where "../escape" would have landed: one level above the store's folder.
    EXPECT_FALSE(QFileInfo::exists(root.path() + QStringLiteral("/escape.json")));
    // JSON has no NaN or infinity, and nlohmann would write them as null. The infinity sits inside
    // an array to show that nested numbers are checked too.
    EXPECT_FALSE(store.setValue(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(
        store.setValue(QStringLiteral("inf"), json::array({1.0, std::numeric_limits<double>::infinity()})));
    // Unlike a value whose write failed, a refused one does not stay in memory either.
    EXPECT_FALSE(store.value(QStringLiteral("nan")).has_value());
    EXPECT_FALSE(store.value(QStringLiteral("inf")).has_value());
}

TEST(InMemorySettingsStoreTest, RecordsEveryWriteAndKeepsTypes) {
    InMemorySettingsStore store;
    EXPECT_FALSE(store.persistentDomain(store.defaultDomain()).has_value());
    store.setBool(QStringLiteral("flag"), true);
    store.setBool(QStringLiteral("flag"), true);
    store.setValue(QStringLiteral("text"), "true");
    store.removeValue(QStringLiteral("text"));
    // Setting the same value again is recorded too, and so is the removal: entries 0 and 1 are the
    // flag, 2 the text, and 3 the removal, which carries no value.
    ASSERT_EQ(store.writes().size(), 4u);
    EXPECT_EQ(store.writes()[1].value, std::optional<json>(true));
    EXPECT_FALSE(store.writes()[3].value.has_value());
    EXPECT_EQ(store.boolValue(QStringLiteral("flag")), std::optional<bool>(true));
    EXPECT_FALSE(store.value(QStringLiteral("text")).has_value());

    store.setValue(QStringLiteral("text"), "true");
    EXPECT_EQ(store.boolValue(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(*store.persistentDomain(store.defaultDomain()), (json{{"flag", true}, {"text", "true"}}));

    store.setFailWrites(true);
    EXPECT_FALSE(store.setBool(QStringLiteral("flag"), false));
    // The value changes in memory although the write reported failure, as in the file store.
    EXPECT_EQ(store.boolValue(QStringLiteral("flag")), std::optional<bool>(false));

    store.setSystemLanguages({QStringLiteral("zh-TW"), QStringLiteral("en")});
    EXPECT_EQ(store.systemLanguages(), (QStringList{QStringLiteral("zh-TW"), QStringLiteral("en")}));
}

}  // namespace
}  // namespace veltrana

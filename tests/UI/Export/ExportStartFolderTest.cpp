// Where the export's folder chooser opens.
#include "UI/Export/ExportStartFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// Builds a temporary tree with three real folders, one ordinary file and one path that is not
// created, then runs a table of cases through exportStartFolder. The last export path wins while
// it is still a folder, the documents folder comes next, and home is the fallback when neither can
// be used.
TEST(ExportStartFolder, TheLastExportFolderElseDocumentsElseHome) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("exports")) && dir.mkpath(QStringLiteral("Documents")) &&
                dir.mkpath(QStringLiteral("home")));
    // A path that exists but is no folder: a bare existence check would accept it and fail the
    // fourth row.
    QFile file(dir.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString exports = dir.filePath(QStringLiteral("exports"));
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString gone = dir.filePath(QStringLiteral("removed-since"));

    struct Case {
        const char* name;
        QString last;
        QString documents;
        QString expected;
    };
    const Case cases[] = {
        {"last export folder", exports, documents, exports},
        {"no export yet", QString(), documents, documents},
        {"last export folder removed since", gone, documents, documents},
        {"last export path now a file", file.fileName(), documents, documents},
        {"no documents folder", QString(), gone, home},
        {"neither", gone, gone, home},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportStartFolder(c.last, c.documents, home), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace veltrana

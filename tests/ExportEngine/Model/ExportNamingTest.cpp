/*
 * Checks how an export gets its name and reaches the disk, using real temporary folders. A title
 * is first reduced to a base name, then numbered candidates are tried until one is free, and the
 * content goes from a hidden temporary file to that name when it is published. Links, files and
 * folders all count as taken, so existing entries keep their content. The tests list the folder
 * afterwards, hidden entries included, to show that failed or abandoned writes leave nothing
 * behind.
 */
#include "ExportEngine/ExportError.h"
#include "ExportEngine/ExportImageEncoder.h"
#include "ExportEngine/ExportNaming.h"
#include "ExportEngine/ExportOutputFile.h"
#include "Models/FileSystemError.h"
#include "Models/Localization.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrana {
namespace {

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Opening with WriteOnly empties a file that already exists. A failed ASSERT returns from this
// helper alone; the calling test carries on.
void touch(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// An unreadable file and an empty one both give an empty array, so existence has to be checked
// separately where it matters.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat() looks at the link itself where stat() would follow it, so a link with no target is
// recognised too.
bool isLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Hidden is needed to see temporary files, whose names start with a dot. Sorting by name lets
// tests compare against a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST(SafeBaseNameTest, CasesOfTheNamingRule) {
    // Four emoji of 4 bytes joined by three U+200D of 3 bytes: 16 + 9 = 25. The joiners must
    // survive although other invisible characters such as U+200F are dropped.
    const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");  // one character, 25 UTF-8 bytes
    const QString accented = QStringLiteral("e") + QChar(0x0301);
    struct Case {
        QString title;
        QString expected;
    };
    // Separators turn into "-" before the ends are trimmed, which is why "\n" gives "-" and not
    // the default name. Leading dots and spaces are stripped even when mixed, as in " . .x". The
    // length limit counts visible characters: 75 accented letters of two code units each are cut
    // to 60. The byte limit then cuts between whole characters: a ninth family would make 225
    // bytes.
    const Case cases[] = {
        {QStringLiteral("Mail: Inbox/Drafts"), QStringLiteral("Mail- Inbox-Drafts")},
        {QStringLiteral("   Setup \t"), QStringLiteral("Setup -")},  // a tab is a separator
        {QStringLiteral("  Setup  "), QStringLiteral("Setup")},
        {QString(), QStringLiteral("Veltrana-Guide")},
        {QStringLiteral("    "), QStringLiteral("Veltrana-Guide")},
        {QStringLiteral("///"), QStringLiteral("---")},
        {QStringLiteral("\n"), QStringLiteral("-")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a--b")},
        {repeated(QStringLiteral("abcde"), 15), repeated(QStringLiteral("abcde"), 12)},
        {repeated(accented, 75), repeated(accented, 60)},
        // Mends: controls, bidi controls, leading dots, length in bytes.
        {QStringLiteral("Gui") + QChar(0) + QStringLiteral("de"), QStringLiteral("Guide")},
        {QChar(0x202E) + QStringLiteral("lmth.exe") + QChar(0x2066), QStringLiteral("lmth.exe")},
        {QStringLiteral("A\x7f") + QChar(0x85) + QChar(0x2028) + QChar(0x200F) + QStringLiteral("B"),
         QStringLiteral("AB")},
        {QStringLiteral(".."), QStringLiteral("Veltrana-Guide")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral(" . .x"), QStringLiteral("x")},
        {QStringLiteral("../../x"), QStringLiteral("-..-x")},
        {QStringLiteral("v1.2"), QStringLiteral("v1.2")},
        {repeated(family, 60), repeated(family, 8)},  // 8 × 25 = 200 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(safeBaseName(c.title), c.expected) << c.title.toStdString();

    // These rules hold for each title above. With the common 255-byte limit on file names, 200
    // bytes leave 55 for a number, an extension and what a temporary name adds.
    for (const Case& c : cases) {
        const QString name = safeBaseName(c.title);
        EXPECT_LE(name.toUtf8().size(), 200);
        EXPECT_FALSE(name.startsWith(u'.'));
        EXPECT_FALSE(name.contains(u'/'));
    }
}

TEST(UniqueURLTest, NumberedSearchOnRealFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    // The search only proposes a path and creates nothing, so the test has to create the file
    // itself before the next call can move on to "Guide 2".
    EXPECT_EQ(uniqueURL(root, QStringLiteral("Guide"), QStringLiteral("html"), false), root + "/Guide.html");
    touch(root + "/Guide.html");
    EXPECT_EQ(uniqueURL(root, QStringLiteral("Guide"), QStringLiteral("html"), false),
              root + "/Guide 2.html");

    // Guide.html does not block the folder name "Guide", since whole names are compared. The
    // folders take candidates 1 to 4, and the empty extension adds no dot.
    for (const char* name : {"Guide", "Guide 2", "Guide 3", "Guide 4"}) QDir(root).mkdir(name);
    EXPECT_EQ(uniqueURL(root, QStringLiteral("Guide"), QString(), true), root + "/Guide 5");

    // A dangling link is taken, not followed.
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(root + "/Link.md").constData()), 0);
    // QFile::exists() follows links and would report this one as missing, so the search has to
    // examine the entry itself.
    EXPECT_EQ(uniqueURL(root, QStringLiteral("Link"), QStringLiteral("md"), false), root + "/Link 2.md");
}

TEST(UniqueURLTest, AllCandidatesTakenReturnsTheLastAndPublishingFails) {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (int n = 1; n <= kLastCandidate; ++n) {
        const QByteArray path =
            QFile::encodeName(root + u'/' + candidateName(QStringLiteral("Guide"), "txt", n));
        // O_EXCL makes open() fail on an existing name, so this loop also proves that
        // candidateName() gives a different name for each number.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // With no free name left the search still returns a path, one that is taken. Its result is
    // therefore no proof of a free name; the publishing step has to refuse.
    EXPECT_EQ(uniqueURL(root, QStringLiteral("Guide"), QStringLiteral("txt"), false),
              root + "/Guide 9999.txt");

    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    {
        // The block ends this object's life before the folder is counted. Its destructor removes
        // the temporary file, which would otherwise be one entry too many.
        ExportTemporaryFile file(root, QStringLiteral("Guide"), QStringLiteral("txt"));
        file.write(QByteArrayView("new"));
        try {
            file.publishUnique(QStringLiteral("Guide"), QStringLiteral("txt"));
            FAIL() << "published over a taken name";
        } catch (const ExportError& error) {
            EXPECT_EQ(error.errorDescription(),
                      QStringLiteral("导出写入失败：已存在同名文件：Guide 9999.txt"));
        }
    }
    EXPECT_EQ(entries(root).size(), static_cast<qsizetype>(kLastCandidate));  // nothing written, temp removed
    // The files were created empty, so any content here would mean that "new" had replaced one of
    // them.
    EXPECT_EQ(contentOf(root + "/Guide 9999.txt"), QByteArray());
    setInterfaceLanguageOverride(std::nullopt);
}

TEST(ExclusiveCreationTest, LinkToAnOutsideFileStaysUntouched) {
    QTemporaryDir outside;
    QTemporaryDir dir;
    const QString target = outside.path() + "/secret.html";
    touch(target, "precious");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(dir.path() + "/Guide.html").constData()),
              0);

    // Guide.html is a link to a file in another folder. Opening that name for writing would follow
    // the link and overwrite "precious", so publishing must treat the name as taken.
    ExportTemporaryFile file(dir.path(), QStringLiteral("Guide"), QStringLiteral("html"));
    file.write(QStringLiteral("<p>new</p>"));
    const QString written = file.publishUnique(QStringLiteral("Guide"), QStringLiteral("html"));

    // The name used can differ from the one requested, so callers need the returned path.
    EXPECT_EQ(written, dir.path() + "/Guide 2.html");
    EXPECT_EQ(contentOf(written), QByteArray("<p>new</p>"));
    EXPECT_TRUE(isLink(dir.path() + "/Guide.html"));
    EXPECT_EQ(contentOf(target), QByteArray("precious"));
    // The file object is still alive here, yet no temporary name is listed: publishing has already
    // given it up.
    EXPECT_EQ(entries(dir.path()), QStringList({"Guide 2.html", "Guide.html"}));
}

TEST(ExclusiveCreationTest, FolderNamesAreTakenByCreatingThem) {
    QTemporaryDir dir;
    const QString parent = dir.path() + "/new/parent";  // created with its parents
    EXPECT_EQ(createUniqueFolder(parent, QStringLiteral("Guide-Markdown")), parent + "/Guide-Markdown");
    touch(parent + "/Guide-Markdown 2");  // a file takes the name too
    // The target is an existing folder. Accepting the link as the export folder would put the
    // output into /tmp.
    ASSERT_EQ(::symlink("/tmp", QFile::encodeName(parent + "/Guide-Markdown 3").constData()), 0);
    // Candidate 1 is a folder, 2 a file and 3 a link, so 4 is the first that can be created.
    EXPECT_EQ(createUniqueFolder(parent, QStringLiteral("Guide-Markdown")), parent + "/Guide-Markdown 4");
    EXPECT_TRUE(QFileInfo(parent + "/Guide-Markdown 4").isDir());
}

TEST(ExclusiveCreationTest, UnpublishedTemporaryFileIsRemovedAndNamesAreHidden) {
    QTemporaryDir dir;
    QString path;
    {
        ExportTemporaryFile file(dir.path(), QStringLiteral("Guide"), QStringLiteral("html"));
        // The path is copied out because it is checked after the object has been destroyed.
        path = file.path();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral(".Guide-")));
        EXPECT_TRUE(path.endsWith(QStringLiteral(".html.tmp")));
        // No publishing follows, so the destructor treats the partial content as abandoned and
        // deletes it.
        file.write(QByteArrayView("partial"));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(ExclusiveCreationTest, DestinationThatIsAFileFailsWithTheFileSystemError) {
    QTemporaryDir dir;
    touch(dir.path() + "/plain");
    // A path that exists but is not a folder must be rejected, both as the folder itself and as
    // the parent of a new one.
    EXPECT_THROW(ensureFolder(dir.path() + "/plain"), FileSystemError);
    EXPECT_THROW(createUniqueFolder(dir.path() + "/plain", QStringLiteral("Guide")), FileSystemError);
}

TEST(ExportImageEncoderTest, PngRoundTripAndFailuresLeaveNoFile) {
    // At this size red and green peak at 240 and alpha runs from 255 down to 225. Only x * y, up
    // to 480, needs the modulo. Partly transparent pixels make a lost alpha channel show up.
    QImage image(31, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 8, y * 15, (x * y) % 256, 255 - x));
    const std::optional<QByteArray> png = ExportImageEncoder::pngData(image);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    // Images in different formats compare as unequal, and the decoder picks its own, so the
    // decoded image is converted first.
    EXPECT_EQ(QImage::fromData(*png).convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_FALSE(ExportImageEncoder::pngData(QImage()));
    // An opaque image in a format with alpha comes back with the same pixels.
    QImage opaque =
        image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const std::optional<QByteArray> opaquePng = ExportImageEncoder::pngData(opaque);
    ASSERT_TRUE(opaquePng);
    EXPECT_EQ(QImage::fromData(*opaquePng).convertToFormat(QImage::Format_ARGB32),
              opaque.convertToFormat(QImage::Format_ARGB32));
    // The source format has an alpha channel but every pixel is opaque. The PNG carries no alpha,
    // so the pixels decide and not the format.
    EXPECT_FALSE(QImage::fromData(*opaquePng).hasAlphaChannel());

    QTemporaryDir dir;
    ExportImageEncoder::writePNG(image, dir.path() + "/step-01.png");
    EXPECT_EQ(QImage(dir.path() + "/step-01.png").convertToFormat(QImage::Format_ARGB32), image);

    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    try {
        ExportImageEncoder::writePNG(QImage(), dir.path() + "/step-02.png");
        FAIL() << "a null image was written";
    } catch (const ExportError& error) {
        // The message names the file without its folder.
        EXPECT_EQ(error.errorDescription(), QStringLiteral("导出写入失败：PNG 编码失败：step-02.png"));
    }
    // An existing file is never replaced.
    EXPECT_THROW(ExportImageEncoder::writePNG(image.mirrored(), dir.path() + "/step-01.png"), ExportError);
    // The refused image was mirrored and so differs from the stored one; an overwrite would be
    // noticed.
    EXPECT_EQ(QImage(dir.path() + "/step-01.png").convertToFormat(QImage::Format_ARGB32), image);
    // A missing folder is the file system's error.
    EXPECT_THROW(ExportImageEncoder::writePNG(image, dir.path() + "/missing/step-03.png"), FileSystemError);
    // Three calls failed and one file remains. A leftover temporary file would be listed, and so
    // would "missing", which shows that writePNG does not create folders.
    EXPECT_EQ(entries(dir.path()), QStringList({"step-01.png"}));
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana

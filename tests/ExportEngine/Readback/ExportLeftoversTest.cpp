// What an export leaves in the user's folder: names the file system takes
// (temporary ones included) and, after a run of ours was killed, nothing of
// it once the next export touches the folder.
#include "ExportEngine/HTMLExporter.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportEngine/PDFExporter.h"
#include "ExportEngine/SocialCardExporter.h"
#include "ExportTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

namespace veltrana {
namespace {

using test::imageStep;

using test::u;

// Builds a fresh set for a caller's loop, one exporter per format. SocialCardExporter is listed
// twice because it takes its format in the constructor.
std::vector<std::unique_ptr<TutorialExporter>> everyExporter() {
    std::vector<std::unique_ptr<TutorialExporter>> exporters;
    exporters.push_back(std::make_unique<HTMLExporter>());
    exporters.push_back(std::make_unique<MarkdownExporter>());
    exporters.push_back(std::make_unique<PDFExporter>());
    exporters.push_back(std::make_unique<SocialCardExporter>(ExportFormat::xiaohongshuLongImage));
    exporters.push_back(std::make_unique<SocialCardExporter>(ExportFormat::xiaohongshuCards3x4));
    return exporters;
}

TEST(ExportLeftovers, ATitleOfSixtyEmojiExportsInEveryFormat) {
    QString title;
    // 60 × 8 = 480 bytes in UTF-8, well over the 255 a file name may have, so the title cannot
    // become a name unshortened. In UTF-16 it is just 240 units: a limit counted in QChars would
    // let it through.
    for (int i = 0; i < 60; ++i) title += u("👍🏽");  // eight bytes each
    const TutorialDocument document =
        test::sampleDocument(title, CopyLanguage::en, {imageStep(1, u("a"), {}, {}, 32, 20)});
    QTemporaryDir dir;
    for (const auto& exporter : everyExporter()) {
        SCOPED_TRACE(static_cast<int>(exporter->format()));
        // Twice: the second name is the numbered one.
        for (int run = 0; run < 2; ++run)
            EXPECT_NO_THROW(exporter->exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                                     {false, true, SocialTheme::warmEditorial}));
    }
    // Hidden is needed to list names with a leading dot; without it the check for leftovers below
    // could not fail. NoDotAndDotDot keeps "." and ".." from tripping that same check.
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        it.next();
        ++count;
        EXPECT_LE(it.fileName().toUtf8().size(), 255) << it.fileName().toStdString();
        EXPECT_FALSE(it.fileName().startsWith(QChar(u'.'))) << "left behind: " << it.fileName().toStdString();
    }
    // Five exporters run twice into one folder leave ten results or more. This also stops an empty
    // folder from passing, since the loop would then check nothing.
    EXPECT_GE(count, 10);
}

// The flush has to come before the time is set: data still in QFile's buffer would be written on
// closing and move the modification time back to now.
void writeAged(const QString& path, int secondsAgo) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("half written");
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

// Works by path, since QFile cannot open a folder to set its time. Call it after the folder is
// filled: creating an entry in a folder renews that folder's modification time.
void ageFolder(const QString& path, int secondsAgo) {
    const timespec then{::time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(ExportLeftovers, TheNextExportRemovesWhatAKilledExportOfOursLeft) {
    // Upper case matters: the same name with uuid.toLower() is in the kept list.
    const QString uuid = u("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9");
    const QStringList stale = {u(".Guide-") + uuid + u(".html.tmp"), u(".Guide-") + uuid + u(".pdf.tmp"),
                               u(".Guide-long-image-") + uuid + u(".png.tmp")};
    const QString staleFolder = u(".Guide-") + uuid + u(".Markdown.tmp");
    // Not ours, or ours but younger than this process (another export may
    // be writing it): kept.
    const QStringList kept = {u(".Guide-") + uuid.toLower() + u(".pdf.tmp"),
                              u("Guide-") + uuid + u(".pdf.tmp"), u(".Guide-") + uuid + u(".docx.tmp"),
                              u(".Guide-notauuid.pdf.tmp"), u("notes.txt")};
    // Written with an age of 0 seconds, so it is newer than the start of this process, while the
    // stale names are set an hour back.
    const QString fresh = u(".Other-") + uuid + u(".pdf.tmp");

    // The whole set of leftovers is laid out anew for each exporter, so one format's export must
    // also remove what the others left: the PDF export clears the .html.tmp file and the Markdown
    // folder too.
    for (const auto& exporter : everyExporter()) {
        SCOPED_TRACE(static_cast<int>(exporter->format()));
        QTemporaryDir dir;
        const QDir folder(dir.path());
        for (const QString& name : stale) writeAged(folder.filePath(name), 3600);
        ASSERT_TRUE(folder.mkpath(staleFolder + u("/assets")));
        writeAged(folder.filePath(staleFolder + u("/assets/step-01.png")), 3600);
        // Last of the three steps, because mkpath has just created "assets" inside this folder and
        // so made it look new.
        ageFolder(folder.filePath(staleFolder), 3600);
        for (const QString& name : kept) writeAged(folder.filePath(name), 3600);
        writeAged(folder.filePath(fresh), 0);

        const TutorialDocument document =
            test::sampleDocument(u("Guide"), CopyLanguage::en, {imageStep(1, u("a"), {}, {}, 32, 20)});
        exporter->exportTutorial(document, test::assetsWithPatterns(document), dir.path(),
                                 {false, true, SocialTheme::warmEditorial});

        for (const QString& name : stale) EXPECT_FALSE(folder.exists(name)) << name.toStdString();
        EXPECT_FALSE(folder.exists(staleFolder));
        for (const QString& name : kept) EXPECT_TRUE(folder.exists(name)) << name.toStdString();
        EXPECT_TRUE(folder.exists(fresh));
    }
}

}  // namespace
}  // namespace veltrana

/*
 * Checks how ProjectLibrary lists, orders, deletes and duplicates project folders, using real
 * files in a temporary directory. Apart from the pure ordering test, a test lays out manifests,
 * images, links or plain files, calls the library, then compares the result or the exception with
 * what is left on disk. Where a refusal or a failed copy is tested, the root is listed before and
 * after, because an error must not leave a partial folder or remove anything. The interface
 * language lives outside the fixture, so it is pinned before a test and released afterwards.
 */
#include "Models/ProjectLibrary.h"

#include "Models/Localization.h"
#include "Models/ManifestCodec.h"
#include "StoreFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

namespace veltrana {
namespace {

using test::makeDocument;
using test::patternImage;
using test::readFile;
using test::utcSeconds;
using test::writeFile;

// GoogleTest builds a new fixture object for each test, so every test starts with its own
// temporary directory and sees no projects saved by another.
class ProjectLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        // Duplicated titles carry a localized marker. Pinning the language keeps the expected
        // "(副本)" independent of the machine's locale.
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
    }
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }

    // Only names the folder and does not create it. The test of a missing root relies on that;
    // other tests get the folder by saving into it or through mkpath().
    QString root() const { return temp.filePath("Projects"); }

    // Saves `document` in the root, in its own folder or in `folderName`.
    DocumentStore save(const TutorialDocument& document, const QString& folderName = {}) const {
        // The two constructors differ: one derives the folder from the document's id, the other
        // takes the full folder path. `folderName` may therefore hold a subfolder, as in
        // "Group/Deep.veltproj", or a name the library should ignore.
        const DocumentStore store = folderName.isEmpty() ? DocumentStore(document.id, root())
                                                         : DocumentStore(root() + "/" + folderName);
        store.saveManifest(document);
        return store;
    }

    // Removes its whole tree when the fixture is destroyed, including the "outside" folders that
    // tests place next to the root.
    QTemporaryDir temp;
};

QStringList titles(const std::vector<ProjectSummary>& summaries) {
    QStringList result;
    for (const ProjectSummary& summary : summaries) result << summary.title;
    return result;
}

// Hidden and System are included so that leftovers such as dot folders, pipes or broken links also
// show up in before-and-after comparisons. Sorting by name makes two listings comparable with ==.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// Every file below `folder` (hidden ones included) with its bytes.
std::map<QString, QByteArray> filesBelow(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Keys are relative to `folder`, so the trees of two different projects compare equal when
        // their layout and bytes match. The map also removes any dependence on the iterator's
        // order.
        files[QDir(folder).relativeFilePath(file)] = readFile(file);
    }
    return files;
}

TEST_F(ProjectLibraryTest, AMissingOrEmptyRootListsNothing) {
    EXPECT_TRUE(ProjectLibrary(root()).loadSummaries().empty());
    EXPECT_EQ(ProjectLibrary(root()).mostRecentProject(), std::nullopt);
    // Asking for summaries or the most recent project must not create the root as a side effect.
    EXPECT_FALSE(QFileInfo::exists(root()));
    ASSERT_TRUE(QDir().mkpath(root()));
    EXPECT_TRUE(ProjectLibrary(root()).loadSummaries().empty());
}

TEST_F(ProjectLibraryTest, ListsOnlyDirectProjectFoldersWithAReadableManifest) {
    const QDateTime time = utcSeconds(1'700'000'000);
    save(makeDocument("Listed", time));
    save(makeDocument("Hidden", time), ".hidden.veltproj");
    // The extension is matched with regard to case, so this folder is not a project even though
    // its manifest is valid.
    save(makeDocument("Wrong case", time), "X.VELTPROJ");
    save(makeDocument("No extension", time), "Plain");
    save(makeDocument("Nested", time), "Group/Deep.veltproj");
    ASSERT_TRUE(QDir().mkpath(root() + "/NoManifest.veltproj/images"));
    ASSERT_TRUE(QDir().mkpath(root() + "/Broken.veltproj"));
    // Cut-off JSON: a manifest that cannot be parsed drops its folder from the list without making
    // the whole listing fail.
    writeFile(root() + "/Broken.veltproj/manifest.json", "{\"id\": 3");
    writeFile(root() + "/File.veltproj", "a file, not a folder");
    writeFile(root() + "/Notes.txt", "notes");
    // Links named like project folders: to a project outside the library and
    // to one inside it.
    const DocumentStore outside(temp.filePath("Outside/Elsewhere.veltproj"));
    outside.saveManifest(makeDocument("Outside", time));
    ASSERT_TRUE(QFile::link(outside.projectURL(), root() + "/Linked.veltproj"));
    // "Twice" is reachable through its own folder and through this link. It must appear once,
    // which shows that links are skipped even when they lead to a project inside the library.
    ASSERT_TRUE(QFile::link(save(makeDocument("Twice", time)).projectURL(), root() + "/Again.veltproj"));

    const std::vector<ProjectSummary> summaries = ProjectLibrary(root()).loadSummaries();
    // Both projects have the same update time, so the titles decide in descending order, and
    // "Twice" comes before "Listed".
    EXPECT_EQ(titles(summaries), (QStringList{"Twice", "Listed"}));
}

TEST_F(ProjectLibraryTest, SummariesComeFromTheManifestAndTheListing) {
    TutorialDocument document =
        makeDocument("Renamed", utcSeconds(1'700'000'900), {"", "b.png", "", "c.png"});
    document.createdAt = utcSeconds(1'600'000'000);
    save(document, "Renamed by hand.veltproj");
    // The same document, id included, now lies in two folders. Both must be listed, since a
    // summary stands for a folder and ids are not used to drop repeats.
    save(document, "Second copy.veltproj");

    const std::vector<ProjectSummary> summaries = ProjectLibrary(root()).loadSummaries();
    ASSERT_EQ(summaries.size(), 2u);
    for (const ProjectSummary& summary : summaries) {
        EXPECT_EQ(summary.id, document.id);
        EXPECT_EQ(summary.title, "Renamed");
        EXPECT_EQ(summary.stepCount, 4);
        EXPECT_EQ(summary.createdAt, document.createdAt);
        EXPECT_EQ(summary.updatedAt, document.updatedAt);
        // The step names are "", "b.png", "" and "c.png". Text-only steps are passed over, so
        // b.png is the preview, while all four steps still count. The path is built on the
        // summary's own folder.
        EXPECT_EQ(summary.previewImageURL, summary.projectURL + "/images/b.png");
    }
    QStringList folders{QFileInfo(summaries[0].projectURL).fileName(),
                        QFileInfo(summaries[1].projectURL).fileName()};
    // The two summaries tie on time and title, so their order is not fixed. Sorting the folder
    // names keeps the check independent of it.
    folders.sort();
    EXPECT_EQ(folders, (QStringList{"Renamed by hand.veltproj", "Second copy.veltproj"}));
    // Only the folder tells these two apart, so both equality and the hash have to take it into
    // account.
    EXPECT_NE(summaries[0], summaries[1]);
    EXPECT_NE(hashValue(summaries[0]), hashValue(summaries[1]));
}

// save() writes only manifests here and no image files, so the expected previews come from the
// names alone. The title is the key that leads from a summary back to its case.
TEST_F(ProjectLibraryTest, PreviewIsTheFirstStepImageWhenItIsABareName) {
    const QDateTime time = utcSeconds(1'700'000'000);
    const struct {
        const char* title;
        QStringList imageNames;
        std::optional<QString> preview;
        std::int64_t stepCount;
    } cases[] = {
        {"no steps", {}, std::nullopt, 0},
        {"text only", {"", ""}, std::nullopt, 2},
        {"first image", {"a.png", "b.png"}, "a.png", 2},
        {"escaping name", {"", "../../secret.png", "c.png"}, std::nullopt, 3},
        {"absolute name", {"/etc/passwd"}, std::nullopt, 1},
    };
    for (const auto& c : cases) save(makeDocument(c.title, time, c.imageNames));

    const std::vector<ProjectSummary> summaries = ProjectLibrary(root()).loadSummaries();
    // Checked before the lookups, so that a project with an odd image name is seen to stay in the
    // list and lose only its preview.
    ASSERT_EQ(summaries.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto found = std::find_if(summaries.begin(), summaries.end(),
                                        [&](const ProjectSummary& s) { return s.title == c.title; });
        ASSERT_NE(found, summaries.end());
        EXPECT_EQ(found->stepCount, c.stepCount);
        if (c.preview) {
            EXPECT_EQ(found->previewImageURL, found->projectURL + "/images/" + *c.preview);
        } else {
            EXPECT_EQ(found->previewImageURL, std::nullopt);
        }
    }
}

TEST_F(ProjectLibraryTest, APreviewThatIsALinkIsLeftOut) {
    const QDateTime time = utcSeconds(1'700'000'000);
    ASSERT_TRUE(QDir().mkpath(temp.filePath("outside")));
    ASSERT_TRUE(patternImage(8, 8, 1).save(temp.filePath("outside/a.png")));
    const DocumentStore fileLink = save(makeDocument("file link", time, {"a.png"}));
    // This works only because saving the manifest has already created the images folder. Creating
    // a link does not make missing parent folders.
    ASSERT_TRUE(QFile::link(temp.filePath("outside/a.png"), fileLink.imagesDirectoryURL() + "/a.png"));
    const DocumentStore folderLink = save(makeDocument("folder link", time, {"a.png"}));
    // QFile::link() does not replace an existing entry, so the real images folder has to go before
    // a link can take its name.
    ASSERT_TRUE(QDir(folderLink.imagesDirectoryURL()).removeRecursively());
    ASSERT_TRUE(QFile::link(temp.filePath("outside"), folderLink.imagesDirectoryURL()));

    const std::vector<ProjectSummary> summaries = ProjectLibrary(root()).loadSummaries();
    ASSERT_EQ(summaries.size(), 2u);
    for (const ProjectSummary& summary : summaries) {
        EXPECT_EQ(summary.previewImageURL, std::nullopt) << summary.title.toStdString();
    }
}

// Each pair is compared in both directions. Two false results mean a tie, which a strict ordering
// for sorting needs; two true results would make it invalid.
TEST(RecencyOrder, LaterUpdatesFirstThenTitlesDescending) {
    const QDateTime t = utcSeconds(1'700'000'000);
    const struct {
        QDateTime aTime;
        QString aTitle;
        QDateTime bTime;
        QString bTitle;
        bool aFirst;
        bool bFirst;
    } cases[] = {
        {t.addSecs(1), "Alpha", t, "Zulu", true, false},
        {t, "Zulu", t.addSecs(1), "Alpha", false, true},
        {t.addMSecs(1), "Alpha", t, "Beta", true, false},  // any difference in time counts
        {t, "Beta", t, "Alpha", true, false},
        {t, "Step 10", t, "Step 9", true, false},
        {t, "step 10", t, "STEP 9", true, false},
        {t, "Ｓｔｅｐ １０", t, "Step 9", true, false},  // full-width letters and digits
        {t, "Step 2", t, "Ｓｔｅｐ １０", false, true},
        {t, "ＡＢＣ", t, "abc", false, false},  // equal without regard to width and case
        {t, "Demo", t, "demo", false, false},
        {t, "Item 007", t, "Item 7", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.aTitle + " / " + c.bTitle).toStdString());
        // Only title and update time are filled in, so the outcome of each case rests on these two
        // fields.
        ProjectSummary a, b;
        a.title = c.aTitle;
        a.updatedAt = c.aTime;
        b.title = c.bTitle;
        b.updatedAt = c.bTime;
        EXPECT_EQ(ProjectLibrary::isMoreRecent(a, b), c.aFirst);
        EXPECT_EQ(ProjectLibrary::isMoreRecent(b, a), c.bFirst);
    }
}

TEST_F(ProjectLibraryTest, ListingRunsFromTheMostRecent) {
    const QDateTime t = utcSeconds(1'700'000'000);
    save(makeDocument("Alpha", t));
    save(makeDocument("Step 9", t.addSecs(60)));
    save(makeDocument("Zulu", t.addSecs(-60)));
    save(makeDocument("Step 10", t.addSecs(60)));
    save(makeDocument("Beta", t));

    const ProjectLibrary library(root());
    // At t+60 "Step 10" beats "Step 9" by number, at t "Beta" beats "Alpha" by title, and "Zulu"
    // at t-60 comes last despite the highest title.
    EXPECT_EQ(titles(library.loadSummaries()), (QStringList{"Step 10", "Step 9", "Beta", "Alpha", "Zulu"}));
    ASSERT_TRUE(library.mostRecentProject());
    EXPECT_EQ(library.mostRecentProject()->title, "Step 10");
}

TEST_F(ProjectLibraryTest, DeletingForGoodRemovesTheWholeFolder) {
    const DocumentStore store = save(makeDocument("Gone", utcSeconds(1), {"a.png"}));
    store.writeImage(patternImage(4, 4, 0), "a.png");
    // A hidden file is left in the folder, since a removal that skipped hidden entries would find
    // the folder not empty and leave it standing.
    writeFile(store.imagesDirectoryURL() + "/.hidden", "x");
    const ProjectLibrary library(root());

    library.deleteProject(store.projectURL(), false);
    EXPECT_FALSE(QFileInfo::exists(store.projectURL()));
    EXPECT_TRUE(library.loadSummaries().empty());
    // A project that is already gone is an error in both modes, not a silent success. It is
    // reported as FileSystemError, while the paths refused further down give DocumentStoreError.
    EXPECT_THROW(library.deleteProject(store.projectURL(), false), FileSystemError);
    EXPECT_THROW(library.deleteProject(store.projectURL(), true), FileSystemError);
}

TEST_F(ProjectLibraryTest, DeletingALinkNeverFollowsIt) {
    const DocumentStore store = save(makeDocument("Kept", utcSeconds(1)));
    ASSERT_TRUE(QFile::link(store.projectURL(), root() + "/Link.veltproj"));

    ProjectLibrary(root()).deleteProject(root() + "/Link.veltproj", false);
    // isSymLink() looks at the link itself, so this shows that the link was removed. Loading the
    // manifest afterwards shows that its target was not.
    EXPECT_FALSE(QFileInfo(root() + "/Link.veltproj").isSymLink());
    EXPECT_EQ(store.loadManifest().title, "Kept");
}

// Only a direct child folder of the root with a proper project name may be deleted. The paths
// cover folders outside, the root itself, ways out through "..", parts of a project, nested
// projects, other folders, a plain file and a name that is nothing but the extension.
TEST_F(ProjectLibraryTest, DeletingRefusesAnythingButAProjectOfTheLibrary) {
    const DocumentStore project = save(makeDocument("Kept", utcSeconds(1)));
    const QString name = QFileInfo(project.projectURL()).fileName();
    save(makeDocument("Nested", utcSeconds(1)), "Group/Deep.veltproj");
    ASSERT_TRUE(QDir().mkpath(root() + "/Plain"));
    writeFile(root() + "/File.veltproj", "a file, not a folder");
    ASSERT_TRUE(QDir().mkpath(temp.filePath("Outside.veltproj")));
    writeFile(temp.filePath("Outside.veltproj/precious.txt"), "keep me");
    ASSERT_TRUE(QDir().mkpath(temp.filePath("Documents")));
    writeFile(temp.filePath("Documents/precious.txt"), "keep me");

    const QString refused[] = {
        temp.filePath("Documents"),
        temp.filePath("Outside.veltproj"),
        root() + "/../Outside.veltproj",
        root(),
        root() + "/",
        project.projectURL() + "/..",
        project.projectURL() + "/images",
        root() + "/Group/Deep.veltproj",
        root() + "/Group",
        root() + "/Plain",
        root() + "/File.veltproj",
        root() + "/.veltproj",
    };
    const QStringList rootBefore = entriesOf(root());
    for (const QString& url : refused) {
        for (const bool moveToTrash : {false, true}) {
            SCOPED_TRACE(url.toStdString() + (moveToTrash ? " to the Trash" : " for good"));
            try {
                ProjectLibrary(root()).deleteProject(url, moveToTrash);
                // ADD_FAILURE() lets the loop go on to the remaining paths, whereas FAIL() would
                // return from the test here.
                ADD_FAILURE() << "no error";
            } catch (const DocumentStoreError& error) {
                EXPECT_EQ(error.code(), DocumentStoreError::Code::failedToDeleteProject);
                // The error carries the path exactly as the caller gave it, with any ".." or
                // trailing slash still in it.
                EXPECT_EQ(error.url(), url);
            }
        }
    }
    // This compares only the root's direct entries, so files outside and the nested project are
    // checked one by one below.
    EXPECT_EQ(entriesOf(root()), rootBefore);
    EXPECT_EQ(readFile(temp.filePath("Documents/precious.txt")), "keep me");
    EXPECT_EQ(readFile(temp.filePath("Outside.veltproj/precious.txt")), "keep me");
    EXPECT_EQ(DocumentStore(root() + "/Group/Deep.veltproj").loadManifest().title, "Nested");

    // The same project named through a detour is still the library's own.
    ProjectLibrary(root()).deleteProject(root() + "/Group/../" + name + "/", false);
    EXPECT_FALSE(QFileInfo::exists(project.projectURL()));
}

TEST_F(ProjectLibraryTest, DeletingToTheTrashKeepsTheFolderRestorable) {
    // The freedesktop Trash of a temporary data home on the same file system.
    const QString dataHome = temp.filePath("data");
    ASSERT_TRUE(QDir().mkpath(dataHome));
    // Both variables are redirected before projectsRootURL() is asked for, and they stay so until
    // the test ends, so the library and the Trash work inside the temporary directory.
    test::ScopedEnvironment xdg("XDG_DATA_HOME", dataHome);
    test::ScopedEnvironment home("HOME", temp.path());
    const ProjectLibrary library(DocumentStore::projectsRootURL());
    const TutorialDocument document = makeDocument("Trashed", utcSeconds(1), {"a.png"});
    const DocumentStore store(document.id, library.rootURL());
    store.saveManifest(document);
    store.writeImage(patternImage(4, 4, 0), "a.png");
    const QString folderName = QFileInfo(store.projectURL()).fileName();

    library.deleteProject(store.projectURL(), true);
    EXPECT_FALSE(QFileInfo::exists(store.projectURL()));
    const QString trashed = dataHome + "/Trash/files/" + folderName;
    EXPECT_TRUE(QFileInfo(trashed + "/images/a.png").isFile());
    EXPECT_EQ(DocumentStore(trashed).loadManifest(), document);
    // The Trash keeps a .trashinfo file beside the moved folder. Its Path entry records where the
    // folder came from, and without it a file manager could not restore the project.
    const QByteArray info = readFile(dataHome + "/Trash/info/" + folderName + ".trashinfo");
    EXPECT_TRUE(info.contains("Path=")) << info.toStdString();
}

TEST_F(ProjectLibraryTest, DuplicateCopiesEveryImageUnderANewIdentity) {
    TutorialDocument document = makeDocument("Demo", utcSeconds(1'700'000'000), {"a.png", "", "b.png"});
    const DocumentStore source = save(document);
    source.writeImage(patternImage(30, 20, 1), "a.png");
    source.writeImage(patternImage(30, 20, 2), "b.png");
    writeFile(source.imagesDirectoryURL() + "/.hidden.png", "hidden bytes");
    // Hidden files and nested hidden folders belong to the images too, even though no step refers
    // to them, and a copy must not lose them.
    ASSERT_TRUE(QDir().mkpath(source.imagesDirectoryURL() + "/nested/.deeper"));
    writeFile(source.imagesDirectoryURL() + "/nested/.deeper/c.bin", "nested bytes");
    const ProjectLibrary library(root());

    // Manifests keep whole seconds, so a copy made at 12.7 s reads back as 12 s, earlier than the
    // moment before the call. Going back one second absorbs that rounding.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const DocumentStore copy = library.duplicateProject(source.projectURL());
    const TutorialDocument copied = copy.loadManifest();

    EXPECT_NE(copied.id, document.id);
    // The folder name follows from the new id, so the copy cannot land in the source's folder.
    EXPECT_EQ(copy.projectURL(), root() + "/" + DocumentStore::projectFolderName(copied.id));
    EXPECT_EQ(copied.title, QString::fromUtf8("Demo (副本)"));
    EXPECT_GE(copied.createdAt, before);
    EXPECT_GE(copied.updatedAt, copied.createdAt);
    EXPECT_EQ(copied.steps, document.steps);
    EXPECT_EQ(copied.subtitle, document.subtitle);
    EXPECT_EQ(copied.tone, document.tone);
    EXPECT_EQ(copied.language, document.language);
    EXPECT_EQ(copied.metadata, document.metadata);
    EXPECT_EQ(filesBelow(copy.imagesDirectoryURL()), filesBelow(source.imagesDirectoryURL()));
    // The four files are a.png, b.png, .hidden.png and nested/.deeper/c.bin. The count guards
    // against the comparison above passing because both listings miss the same files.
    EXPECT_EQ(filesBelow(copy.imagesDirectoryURL()).size(), 4u);
    // The source is untouched.
    EXPECT_EQ(source.loadManifest(), document);

    // Duplicating the copy marks it again.
    const DocumentStore second = library.duplicateProject(copy.projectURL());
    EXPECT_EQ(second.loadManifest().title, QString::fromUtf8("Demo (副本) (副本)"));
    EXPECT_EQ(library.loadSummaries().size(), 3u);
}

TEST_F(ProjectLibraryTest, DuplicateTitleFollowsTheInterfaceLanguage) {
    const DocumentStore source = save(makeDocument("Demo", utcSeconds(1)));
    // Replaces the fixture's language and has to come before duplicating, because the title is
    // read back from the manifest the copy was saved with. TearDown() clears this override as
    // well.
    setInterfaceLanguageOverride(CopyLanguage::en);
    const QString title = ProjectLibrary(root()).duplicateProject(source.projectURL()).loadManifest().title;
    EXPECT_TRUE(title.contains("Demo")) << title.toStdString();
    EXPECT_NE(title, "Demo");
    EXPECT_FALSE(title.contains(QString::fromUtf8("副本"))) << title.toStdString();
}

// A step still names gone.png, but a missing images folder is not an error: the copy keeps the
// step and gets an empty folder.
TEST_F(ProjectLibraryTest, DuplicateWithoutImagesFolderGivesAnEmptyOne) {
    const DocumentStore source = save(makeDocument("Bare", utcSeconds(1), {"gone.png"}));
    ASSERT_TRUE(QDir(source.imagesDirectoryURL()).removeRecursively());

    const DocumentStore copy = ProjectLibrary(root()).duplicateProject(source.projectURL());
    EXPECT_TRUE(QFileInfo(copy.imagesDirectoryURL()).isDir());
    EXPECT_TRUE(entriesOf(copy.imagesDirectoryURL()).isEmpty());
    EXPECT_EQ(copy.loadManifest().steps.size(), 1u);
}

TEST_F(ProjectLibraryTest, DuplicateOfAFolderWithoutManifestCreatesNothing) {
    ASSERT_TRUE(QDir().mkpath(root() + "/Empty.veltproj/images"));
    writeFile(root() + "/Empty.veltproj/images/a.png", "x");
    const QStringList before = entriesOf(root());

    try {
        ProjectLibrary(root()).duplicateProject(root() + "/Empty.veltproj");
        FAIL() << "no error";
    } catch (const DocumentStoreError& error) {
        EXPECT_EQ(error.code(), DocumentStoreError::Code::missingManifest);
        // The error names the manifest file that was expected, not the project folder that was
        // passed in.
        EXPECT_EQ(error.url(), root() + "/Empty.veltproj/manifest.json");
    }
    EXPECT_EQ(entriesOf(root()), before);
}

TEST_F(ProjectLibraryTest, DuplicateThatCannotCopyAnImageFailsAndLeavesNoFolder) {
    const DocumentStore source = save(makeDocument("Demo", utcSeconds(1), {"a.png"}));
    source.writeImage(patternImage(4, 4, 0), "a.png");
    // A named pipe cannot be copied.
    ASSERT_EQ(mkfifo(QFile::encodeName(source.imagesDirectoryURL() + "/pipe").constData(), 0600), 0);
    const QStringList before = entriesOf(root());

    try {
        ProjectLibrary(root()).duplicateProject(source.projectURL());
        FAIL() << "no error";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.path(), source.imagesDirectoryURL() + "/pipe");
    }
    // Entries may already have been copied when the pipe is met, so the unfinished folder must be
    // removed again. The listing includes hidden names and would also reveal a temporary one.
    EXPECT_EQ(entriesOf(root()), before);
}

// A link anywhere in the images tree makes the whole duplication fail; it is neither skipped nor
// replaced by the content it points to.
TEST_F(ProjectLibraryTest, DuplicateNeverCopiesOrFollowsALink) {
    ASSERT_TRUE(QDir().mkpath(temp.filePath("outside")));
    writeFile(temp.filePath("outside/secret.png"), "outside bytes");
    const struct {
        const char* name;
        QString link;  // relative to the images folder; "" for the folder itself
        QString target;
    } cases[] = {
        {"file link", "step.png", temp.filePath("outside/secret.png")},
        {"nested link", "nested/step.png", temp.filePath("outside/secret.png")},
        {"folder link", "nested", temp.filePath("outside")},
        {"images folder link", "", temp.filePath("outside")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentStore source = save(makeDocument(c.name, utcSeconds(1), {"a.png"}));
        source.writeImage(patternImage(4, 4, 0), "a.png");
        ASSERT_TRUE(QDir().mkpath(source.imagesDirectoryURL() + "/nested"));
        const QString link =
            c.link.isEmpty() ? source.imagesDirectoryURL() : source.imagesDirectoryURL() + "/" + c.link;
        // In these two cases the link takes the place of a real folder, which must be removed
        // first. The other cases put the link inside an existing folder, and "nested/step.png"
        // needs the one made above.
        if (c.link.isEmpty() || c.link == "nested") {
            ASSERT_TRUE(QDir(link).removeRecursively());
        }
        ASSERT_TRUE(QFile::link(c.target, link));
        // Taken anew for each case, because the sources of earlier cases stay in the root.
        const QStringList before = entriesOf(root());

        try {
            ProjectLibrary(root()).duplicateProject(source.projectURL());
            ADD_FAILURE() << "no error";
        } catch (const FileSystemError& error) {
            // The error names the link inside the project, not the target it leads to.
            EXPECT_EQ(error.path(), link);
        }
        EXPECT_EQ(entriesOf(root()), before);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    // Cleaning up after a failure must not reach through the link either: the target folder still
    // holds exactly its one file, with the same bytes.
    EXPECT_EQ(entriesOf(temp.filePath("outside")), QStringList{"secret.png"});
    EXPECT_EQ(readFile(temp.filePath("outside/secret.png")), "outside bytes");
}

}  // namespace
}  // namespace veltrana

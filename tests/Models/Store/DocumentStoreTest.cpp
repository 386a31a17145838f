/*
 * Runs DocumentStore against a real file system and checks where a project lives, how manifests
 * and pictures are written and read back, and which error each failure raises. The fixture tests
 * build a store below a fresh temporary folder, often put a file, folder, link or pipe in its way,
 * call the store, then compare raw bytes, pixels or folder listings. Those listings include hidden
 * entries, so a forgotten temporary file shows up as a failure. The way a store is built matters:
 * an id with a root creates the folders at once, while a bare project path creates nothing. The
 * interface language, the environment and the file size limit belong to the whole process, so each
 * test that changes one relies on TearDown or a scoped object to put it back.
 */
#include "Models/DocumentStore.h"

#include "Models/Localization.h"
#include "Models/ManifestCodec.h"
#include "StoreFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

namespace veltrana {
namespace {

using test::makeDocument;
using test::patternImage;
using test::readFile;
using test::utcSeconds;
using test::writeFile;
using Code = DocumentStoreError::Code;

// gtest builds a new fixture for each test, so no two tests share a temporary folder and each may
// use the same "root" below it.
class DocumentStoreTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs with an invalid folder.
    // The language is pinned because error texts depend on it and would otherwise follow the
    // machine's settings.
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
    }
    // The override outlives the fixture object, so it is cleared here to keep it from reaching
    // tests that run later in the same process.
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }

    QString path(const QString& relative) const { return temp.filePath(relative); }

    // Deletes the folder and all it holds when the fixture is destroyed.
    QTemporaryDir temp;
};

// Runs `operation` and returns the DocumentStoreError it throws.
std::optional<DocumentStoreError> storeErrorOf(const std::function<void()>& operation) {
    // Catches just DocumentStoreError. A ManifestDecodingError or FileSystemError passes through
    // and fails the calling test, so a wrong kind of error is not mistaken for the expected one.
    try {
        operation();
    } catch (const DocumentStoreError& error) {
        return error;
    }
    // An empty result means the operation finished without throwing. Callers therefore assert on
    // the result before they read its code or url.
    return std::nullopt;
}

// QImage's comparison also looks at the pixel format, and a PNG may load in another format than
// the one it was saved from. Converting both sides first leaves just size and pixels to decide.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(ProjectsRoot, FollowsXdgDataHomeThenHomeThenTheTemporaryFolder) {
    // An absolute XDG_DATA_HOME wins, with or without a trailing slash. Unset, empty and relative
    // values all fall back to HOME, and with both unset the root lies below the temporary folder.
    const struct {
        std::optional<QString> xdgDataHome;
        std::optional<QString> home;
        QString expected;
    } cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/Veltrana/Projects"},
        {"/data/xdg/", "/home/u", "/data/xdg/Veltrana/Projects"},
        {std::nullopt, "/home/u", "/home/u/.local/share/Veltrana/Projects"},
        {"", "/home/u", "/home/u/.local/share/Veltrana/Projects"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/Veltrana/Projects"},
        {std::nullopt, std::nullopt, QDir::cleanPath(QDir::tempPath() + "/Veltrana/Projects")},
    };
    for (const auto& c : cases) {
        // Both variables are set for each row, since the result depends on the pair; the scoped
        // objects end with the row, before the next one begins.
        test::ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        test::ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(DocumentStore::projectsRootURL(), c.expected)
            << c.xdgDataHome.value_or("(unset)").toStdString();
    }
}

TEST_F(DocumentStoreTest, NewProjectCreatesItsFoldersButNoManifest) {
    // The id is fixed so that the folder name can be spelled out below: the id in upper case,
    // without braces, followed by the extension.
    const QUuid id("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    // None of these levels exists yet, so the constructor has to create the whole chain.
    const QString root = path("not/yet/there");
    const DocumentStore store(id, root);

    EXPECT_EQ(store.projectURL(), root + "/0F8FAD5B-D9CB-469F-A165-70867728950E.veltproj");
    EXPECT_EQ(store.manifestURL(), store.projectURL() + "/manifest.json");
    EXPECT_EQ(store.imagesDirectoryURL(), store.projectURL() + "/images");
    EXPECT_TRUE(QFileInfo(store.imagesDirectoryURL()).isDir());
    EXPECT_TRUE(
        QDir(store.imagesDirectoryURL()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_FALSE(QFileInfo::exists(store.manifestURL()));
    // Lists the project folder itself, so any extra file created beside "images" would fail the
    // test too.
    EXPECT_EQ(QDir(store.projectURL()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"images"});
}

TEST_F(DocumentStoreTest, OpeningAnExistingProjectLeavesItsFilesAlone) {
    const TutorialDocument document = makeDocument("Demo", utcSeconds(1'700'000'500), {"a.png"});
    const DocumentStore created(document.id, path("root"));
    created.saveManifest(document);
    created.writeImage(patternImage(8, 6, 1), "a.png");
    // The bytes are taken before the second store is built. A reopening that rewrote a file with
    // equal meaning but other bytes would still be caught.
    const QByteArray manifestBytes = readFile(created.manifestURL());
    const QByteArray imageBytes = readFile(*created.imageURL("a.png"));

    const DocumentStore reopened(document.id, path("root"));
    // Two stores built from the same id and root compare equal, though they are separate objects.
    EXPECT_EQ(reopened, created);
    EXPECT_EQ(readFile(reopened.manifestURL()), manifestBytes);
    EXPECT_EQ(readFile(*reopened.imageURL("a.png")), imageBytes);
    EXPECT_EQ(reopened.loadManifest(), document);
}

TEST_F(DocumentStoreTest, StoreOnAFolderCreatesNothing) {
    // This constructor takes the project folder itself, not an id and a root, and leaves the disk
    // untouched.
    const DocumentStore store(path("elsewhere/P.veltproj"));
    EXPECT_EQ(store.projectURL(), path("elsewhere/P.veltproj"));
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere")));
    EXPECT_THROW(store.loadManifest(), DocumentStoreError);
    // Checked a second time because a failed load must not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere")));
}

TEST_F(DocumentStoreTest, SavedManifestReadsBackAsTheLastDocument) {
    TutorialDocument document = makeDocument("First", utcSeconds(1'700'000'500), {"a.png", "", "c.png"});
    const DocumentStore store(document.id, path("root"));
    store.saveManifest(document);
    document.title = "Second";
    // The second document has one step fewer, so the test also covers a save that has to drop
    // content of the first one.
    document.steps.pop_back();
    store.saveManifest(document);

    EXPECT_EQ(store.loadManifest(), document);
    // The file holds exactly what encodeManifest returns, with nothing before or after it.
    EXPECT_EQ(readFile(store.manifestURL()), encodeManifest(document));
    // No temporary or backup file stays behind.
    EXPECT_EQ(QDir(store.projectURL()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"images", "manifest.json"}));
}

TEST_F(DocumentStoreTest, SaveRecreatesAMissingImagesFolder) {
    const TutorialDocument document = makeDocument("Demo", utcSeconds(1'700'000'500));
    const DocumentStore store(document.id, path("root"));
    // The constructor has already made the folder, so it is removed here to make the save itself
    // bring it back.
    ASSERT_TRUE(QDir(store.imagesDirectoryURL()).removeRecursively());
    store.saveManifest(document);
    EXPECT_TRUE(QFileInfo(store.imagesDirectoryURL()).isDir());
    EXPECT_EQ(store.loadManifest(), document);
}

TEST_F(DocumentStoreTest, FolderCreationFailureNamesTheImagesFolder) {
    // A file occupies the project folder's name.
    const QUuid id = QUuid::createUuid();
    ASSERT_TRUE(QDir().mkpath(path("root")));
    // With a plain file at this path no folder can be created below it, which makes the creation
    // of "images" fail.
    writeFile(path("root/") + DocumentStore::projectFolderName(id), "not a folder");

    const auto fromConstructor = storeErrorOf([&] { DocumentStore store(id, path("root")); });
    ASSERT_TRUE(fromConstructor);
    EXPECT_EQ(fromConstructor->code(), Code::failedToCreateDirectory);
    EXPECT_TRUE(fromConstructor->url().endsWith("/images"));

    // The constructor with an id throws here, as just shown, so the store is built from the path,
    // which creates nothing and so succeeds.
    const DocumentStore store(path("root/") + DocumentStore::projectFolderName(id));
    // Each of these three calls needs the folders first, so each reports the folder error with the
    // images folder as its url, not an error about the manifest or the picture.
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { store.saveManifest(makeDocument("Demo", utcSeconds(1))); },
             [&] { store.writeImage(patternImage(2, 2, 0), "a.png"); },
             [&] { store.ensureDirectories(); },
         }) {
        const auto error = storeErrorOf(operation);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), Code::failedToCreateDirectory);
        EXPECT_EQ(error->url(), store.imagesDirectoryURL());
    }
    // The file in the way keeps its content; no attempt removes or replaces it.
    EXPECT_EQ(readFile(store.projectURL()), "not a folder");
}

TEST_F(DocumentStoreTest, LoadingFailuresKeepTheirOwnKinds) {
    const DocumentStore store(QUuid::createUuid(), path("root"));

    const auto missing = storeErrorOf([&] { store.loadManifest(); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code(), Code::missingManifest);
    EXPECT_EQ(missing->url(), store.manifestURL());
    EXPECT_TRUE(missing->errorDescription().endsWith(store.manifestURL()));

    // A manifest that exists but cannot be parsed is a different case from a missing one, and
    // arrives as a type of its own, outside DocumentStoreError.
    writeFile(store.manifestURL(), "{ not json");
    EXPECT_THROW(store.loadManifest(), ManifestDecodingError);

    // A folder in the manifest's place: a read error, and a save cannot replace it.
    ASSERT_TRUE(QFile::remove(store.manifestURL()));
    // A folder exists under the name, so this is not reported as a missing manifest. It also
    // blocks the save, because a file cannot be renamed over a folder.
    ASSERT_TRUE(QDir().mkdir(store.manifestURL()));
    EXPECT_THROW(store.loadManifest(), FileSystemError);
    EXPECT_THROW(store.saveManifest(makeDocument("Demo", utcSeconds(1))), FileSystemError);
    EXPECT_TRUE(QFileInfo(store.manifestURL()).isDir());
}

TEST_F(DocumentStoreTest, AnUnencodableDocumentLeavesThePreviousManifestWhole) {
    TutorialDocument document = makeDocument("Demo", utcSeconds(1'700'000'500), {"a.png"});
    const DocumentStore store(document.id, path("root"));
    store.saveManifest(document);
    const QByteArray before = readFile(store.manifestURL());

    TutorialDocument broken = document;
    // JSON has no way to write NaN, so the encoder has to refuse this document.
    broken.steps[0].annotation.zoomScale = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(store.saveManifest(broken), ManifestEncodingError);
    // Equal bytes show that the failed encoding did not truncate or replace the file.
    EXPECT_EQ(readFile(store.manifestURL()), before);
}

TEST_F(DocumentStoreTest, MessagesAppendThePathAfterTheColon) {
    const QString manifest = "/tmp/x/manifest.json";
    const struct {
        Code code;
        const char* prefix;
    } cases[] = {
        {Code::failedToCreateDirectory, "无法创建工程目录："},
        {Code::failedToEncodePNG, "无法保存步骤图片："},
        {Code::missingManifest, "未找到工程清单文件："},
        {Code::failedToLoadImage, "无法读取步骤图片："},
        {Code::failedToDeleteProject, "无法删除工程："},
    };
    for (const auto& c : cases) {
        // The inner loop leaves the last language in force, so each row has to switch back before
        // it compares the Chinese text.
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        const DocumentStoreError error(c.code, manifest);
        EXPECT_EQ(error.errorDescription(), QString::fromUtf8(c.prefix) + manifest);
        EXPECT_EQ(QString::fromUtf8(error.what()), QString::fromUtf8(c.prefix) + manifest);
        // Every other interface language has its own wording around the same path.
        for (const CopyLanguage language : allCases<CopyLanguage>()) {
            if (language == CopyLanguage::zhHans) continue;
            setInterfaceLanguageOverride(language);
            // The same error object gives a new text after each switch, so the wording is chosen
            // when it is asked for, not when the error is created.
            const QString text = error.errorDescription();
            EXPECT_TRUE(text.contains(manifest)) << text.toStdString();
            EXPECT_FALSE(text.startsWith(QString::fromUtf8(c.prefix))) << rawValue(language).toStdString();
        }
    }
}

TEST_F(DocumentStoreTest, WritingAnImageReplacesTheFileOfThatName) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    const QImage first = patternImage(40, 30, 1);
    // The second picture differs in size as well as in pattern, so a result left over from the
    // first is easy to tell apart.
    const QImage second = patternImage(20, 10, 2);

    const QString url = store.writeImage(first, "shot.png");
    EXPECT_EQ(url, store.imagesDirectoryURL() + "/shot.png");
    EXPECT_TRUE(readFile(url).startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(samePixels(store.loadImage("shot.png"), first));

    // Writing to a name in use is no error: it returns the same path and the new content takes
    // over.
    EXPECT_EQ(store.writeImage(second, "shot.png"), url);
    const QImage loaded = store.loadImage("shot.png");
    EXPECT_EQ(loaded.size(), QSize(20, 10));
    EXPECT_TRUE(samePixels(loaded, second));
}

// Sets a file's modification time to `secondsAgo` before now.
void age(const QString& file, int secondsAgo) {
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void. A failure in it is recorded, but the calling test goes on.
    QFile f(file);
    // Setting a file time needs an open file. ReadWrite does not truncate, so the content stays.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                              QFileDevice::FileModificationTime));
}

TEST_F(DocumentStoreTest, ASaveRemovesOnlyItsOwnStaleTemporaries) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    store.ensureDirectories();
    const QDir images(store.imagesDirectoryURL());
    const QString stale = ".veltrana-0123456789abcdef0123456789abcdef.tmp";
    // Ours but made by this very process (another save may be writing it).
    const QString fresh = ".veltrana-fedcba9876543210fedcba9876543210.tmp";
    // Not ours, however old.
    const QStringList others = {".veltrana-notours.tmp", "veltrana-0123456789abcdef0123456789abcdef.tmp",
                                ".veltrana-0123456789abcdef0123456789abcdef.tmp.keep", "old.png"};
    // The files are placed after the folders are made, so the writeImage call below is the one
    // that does the removing.
    writeFile(images.filePath(stale), "half a picture");
    // 86400 * 30 is 2,592,000 seconds, or thirty days.
    age(images.filePath(stale), 86400 * 30);
    writeFile(images.filePath(fresh), "being written");
    // Each of these names misses the shape of the store's own temporaries: one lacks the 32 hex
    // digits, one the leading dot, one goes on after ".tmp", and one is a plain picture.
    for (const QString& other : others) {
        writeFile(images.filePath(other), "user's");
        age(images.filePath(other), 86400 * 30);
    }

    store.writeImage(patternImage(8, 8, 1), "shot.png");

    EXPECT_FALSE(images.exists(stale));
    EXPECT_TRUE(images.exists(fresh));
    for (const QString& other : others) EXPECT_TRUE(images.exists(other)) << other.toStdString();
}

TEST_F(DocumentStoreTest, ImageFailuresCarryTheFile) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    // This file begins like a PNG but has no valid content after that, so a check of the first
    // bytes alone would accept it.
    writeFile(store.imagesDirectoryURL() + "/corrupt.png", "\x89PNG\r\n\x1a\n garbage");
    writeFile(store.imagesDirectoryURL() + "/empty.png", "");
    ASSERT_TRUE(QDir().mkdir(store.imagesDirectoryURL() + "/folder.png"));

    // Absent, damaged, empty and not a file at all: the four cases give the same code, and the url
    // tells which name was meant.
    for (const QString name : {"missing.png", "corrupt.png", "empty.png", "folder.png"}) {
        const auto error = storeErrorOf([&] { store.loadImage(name); });
        ASSERT_TRUE(error) << name.toStdString();
        EXPECT_EQ(error->code(), Code::failedToLoadImage);
        EXPECT_EQ(error->url(), store.imagesDirectoryURL() + "/" + name);
        // thumbnail reports the same failures by an empty result where loadImage throws.
        EXPECT_EQ(store.thumbnail(name, 100), std::nullopt) << name.toStdString();
    }

    // An empty image fails and leaves the screenshot it would replace alone.
    const QString kept = store.writeImage(patternImage(5, 5, 3), "kept.png");
    // Taken before the failing write, so that the comparison below can show the file was left
    // alone.
    const QByteArray keptBytes = readFile(kept);
    const auto nullImage = storeErrorOf([&] { store.writeImage(QImage(), "kept.png"); });
    ASSERT_TRUE(nullImage);
    EXPECT_EQ(nullImage->code(), Code::failedToEncodePNG);
    EXPECT_EQ(nullImage->url(), kept);
    EXPECT_EQ(readFile(kept), keptBytes);

    // The picture itself can be encoded; what fails is putting it in the place of a folder. The
    // code is the same as for a failed encoding.
    const auto ontoFolder = storeErrorOf([&] { store.writeImage(patternImage(4, 4, 0), "folder.png"); });
    ASSERT_TRUE(ontoFolder);
    EXPECT_EQ(ontoFolder->code(), Code::failedToEncodePNG);
    EXPECT_EQ(ontoFolder->url(), store.imagesDirectoryURL() + "/folder.png");
}

// Limits the size of any file this process writes, so that a write beyond
// `bytes` fails as on a full disk, for the lifetime of the object.
class ScopedFileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error instead, and the store can handle it.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowers the soft limit alone. The hard limit stays as it was, so the destructor may raise
        // the soft one again without special rights.
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit goes back first and the handler second, so the signal stays ignored for as long as
    // the low limit holds.
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while the other object
    // still needs them.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    // False when setrlimit refused the new value. A test has to check this, or a write that
    // succeeds for lack of a limit would look like a failure of the store.
    bool isActive() const { return active_; }

private:
    // The values found at construction, kept for the destructor.
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

TEST_F(DocumentStoreTest, AWriteThatFailsMidwayKeepsThePreviousScreenshot) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    const QImage previous = patternImage(8, 8, 4);
    const QString url = store.writeImage(previous, "shot.png");
    const QByteArray previousBytes = readFile(url);
    // Noise does not compress: its PNG is far larger than the limit below.
    QImage noise(400, 400, QImage::Format_RGB32);
    // A fixed start value gives the same noise, and so the same file size, on each run.
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The shift leaves 24 bits, one byte each for red, green and blue, and drops the low
            // bits, which vary least in a generator of this kind.
            noise.setPixel(x, y, state >> 8);
        }
    }

    std::optional<DocumentStoreError> error;
    {
        // The limit lies 4096 bytes above the size of the small picture, while the raw noise takes
        // 400 * 400 * 3 = 480,000 bytes. The write can therefore begin but not finish. The block
        // ends the limit before the checks below.
        const ScopedFileSizeLimit limit(static_cast<rlim_t>(previousBytes.size()) + 4096);
        ASSERT_TRUE(limit.isActive());
        error = storeErrorOf([&] { store.writeImage(noise, "shot.png"); });
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), Code::failedToEncodePNG);
    EXPECT_EQ(error->url(), url);
    EXPECT_EQ(readFile(url), previousBytes);
    EXPECT_TRUE(samePixels(store.loadImage("shot.png"), previous));
    // No half-written file is left beside it.
    EXPECT_EQ(
        QDir(store.imagesDirectoryURL()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"shot.png"});
}

// A picture written in two steps shows under its name only once committed;
// discarded, or with its folders gone, it leaves nothing, and no folder is
// ever made for it.
TEST_F(DocumentStoreTest, AStagedImageShowsOnlyOnceCommittedAndNeverMakesAFolder) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    const QDir images(store.imagesDirectoryURL());
    // Reads the folder anew on each call, so it can be used before and after each step.
    const auto entries = [&] {
        return images.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QImage picture = patternImage(9, 7, 5);

    // The result is a bare file name within the images folder, not a path, and it is what
    // commitStagedImage and discardStagedImage take.
    const QString staged = store.stageImage(picture);
    EXPECT_TRUE(staged.startsWith('.')) << "hidden until it takes its name";
    EXPECT_EQ(entries(), QStringList{staged});
    EXPECT_EQ(store.commitStagedImage(staged, "shot.png"), store.imagesDirectoryURL() + "/shot.png");
    EXPECT_EQ(entries(), QStringList{"shot.png"});
    EXPECT_TRUE(samePixels(store.loadImage("shot.png"), picture));

    // Discarded: the named file stays as it was, the staged one goes.
    const QByteArray shotBytes = readFile(*store.imageURL("shot.png"));
    // "shot.png" exists at this point, so the next lines also show that discarding does not touch
    // a finished picture.
    store.discardStagedImage(store.stageImage(patternImage(3, 3, 1)));
    EXPECT_EQ(entries(), QStringList{"shot.png"});
    EXPECT_EQ(readFile(*store.imageURL("shot.png")), shotBytes);
    // Names that are not staged pictures are never touched.
    for (const QString name : {"shot.png", "../images/shot.png", ".veltrana-notours.tmp"}) {
        store.discardStagedImage(name);
        EXPECT_THROW(store.commitStagedImage(name, "other.png"), DocumentStoreError) << name.toStdString();
    }
    EXPECT_EQ(entries(), QStringList{"shot.png"});

    // The project folder deleted before or after the picture was staged.
    for (const bool stagedFirst : {false, true}) {
        SCOPED_TRACE(stagedFirst);
        const DocumentStore gone(QUuid::createUuid(), path("root"));
        // The order differs per pass: staged before the folder is deleted, or not staged at all,
        // in which case the name stays empty and unused.
        const QString name = stagedFirst ? gone.stageImage(picture) : QString();
        ASSERT_TRUE(QDir(gone.projectURL()).removeRecursively());
        if (stagedFirst) {
            const auto error = storeErrorOf([&] { gone.commitStagedImage(name, "shot.png"); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), Code::failedToEncodePNG);
            // A failed commit knows the final name and reports that path, whereas a failed staging
            // further down can report just the images folder.
            EXPECT_EQ(error->url(), gone.imagesDirectoryURL() + "/shot.png");
            // Discarding a picture that went away with its folder must not throw, since an
            // exception here would fail the test.
            gone.discardStagedImage(name);
        } else {
            const auto error = storeErrorOf([&] { gone.stageImage(picture); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), Code::failedToEncodePNG);
            EXPECT_EQ(error->url(), gone.imagesDirectoryURL());
        }
        // This is where staging differs from writeImage, which creates missing folders: a deleted
        // project must not come back because a picture was still on its way.
        EXPECT_FALSE(QFileInfo::exists(gone.projectURL()));
    }
}

TEST_F(DocumentStoreTest, LinksInTheImagesFolderCountAsMissingImages) {
    const QImage outsideImage = patternImage(12, 12, 7);
    ASSERT_TRUE(QDir().mkpath(path("outside")));
    // A valid picture, so that following the link would load it and make the checks below fail.
    ASSERT_TRUE(outsideImage.save(path("outside/photo.png")));
    const QByteArray outsideBytes = readFile(path("outside/photo.png"));

    // A link to an outside file inside the images folder.
    const DocumentStore store(QUuid::createUuid(), path("root"));
    const QString link = store.imagesDirectoryURL() + "/step.png";
    ASSERT_TRUE(QFile::link(path("outside/photo.png"), link));
    const auto loadError = storeErrorOf([&] { store.loadImage("step.png"); });
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code(), Code::failedToLoadImage);
    // The url names the link in the images folder and not the file it points to.
    EXPECT_EQ(loadError->url(), link);
    EXPECT_EQ(store.thumbnail("step.png", 64), std::nullopt);
    // Writing replaces the link itself with the new picture.
    const QImage written = patternImage(6, 6, 8);
    EXPECT_EQ(store.writeImage(written, "step.png"), link);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(samePixels(store.loadImage("step.png"), written));
    // Unchanged bytes show that the write did not go through the link into the outside file.
    EXPECT_EQ(readFile(path("outside/photo.png")), outsideBytes);

    // An images folder that is itself a link to an outside folder.
    const DocumentStore linked(path("root/Linked.veltproj"));
    ASSERT_TRUE(QDir().mkpath(linked.projectURL()));
    ASSERT_TRUE(QFile::link(path("outside"), linked.imagesDirectoryURL()));
    EXPECT_THROW(linked.loadImage("photo.png"), DocumentStoreError);
    EXPECT_EQ(linked.thumbnail("photo.png", 64), std::nullopt);
    const auto writeError = storeErrorOf([&] { linked.writeImage(written, "photo.png"); });
    ASSERT_TRUE(writeError);
    // The code is that of a failed picture, not of a failed folder.
    EXPECT_EQ(writeError->code(), Code::failedToEncodePNG);
    EXPECT_EQ(QDir(path("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"photo.png"});
    EXPECT_EQ(readFile(path("outside/photo.png")), outsideBytes);
}

TEST_F(DocumentStoreTest, AManifestLinkIsNeitherReadNorWrittenThrough) {
    const TutorialDocument outside = makeDocument("Outside", utcSeconds(1'700'000'000));
    const DocumentStore elsewhere(path("elsewhere.veltproj"));
    // Saving creates the project folder on the way, as this store was built from a path that did
    // not exist.
    elsewhere.saveManifest(outside);
    const QByteArray outsideBytes = readFile(elsewhere.manifestURL());
    const DocumentStore store(QUuid::createUuid(), path("root"));
    ASSERT_TRUE(QFile::link(elsewhere.manifestURL(), store.manifestURL()));

    const auto missing = storeErrorOf([&] { store.loadManifest(); });
    ASSERT_TRUE(missing);
    // A link counts as no manifest at all, even though its target is a valid one.
    EXPECT_EQ(missing->code(), Code::missingManifest);

    const TutorialDocument own = makeDocument("Own", utcSeconds(1'700'000'100));
    store.saveManifest(own);
    // The save puts a regular file where the link was, so later loads see the store's own
    // document.
    EXPECT_FALSE(QFileInfo(store.manifestURL()).isSymLink());
    EXPECT_EQ(store.loadManifest(), own);
    EXPECT_EQ(readFile(elsewhere.manifestURL()), outsideBytes);
}

TEST_F(DocumentStoreTest, ANamedPipeIsAMissingImageAndNeverBlocks) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a store that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(store.imagesDirectoryURL() + "/pipe.png").constData(), 0600), 0);
    EXPECT_THROW(store.loadImage("pipe.png"), DocumentStoreError);
    EXPECT_EQ(store.thumbnail("pipe.png", 64), std::nullopt);
}

TEST_F(DocumentStoreTest, ThumbnailsKeepTheAspectAndNeverEnlarge) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    // The longer side shrinks to the maximum and the other follows, rounded: 333x777 at 100 gives
    // 333 * 100 / 777 = 42.86, so 43. For 1001x3 the short side would be 0.3 and is held at 1.
    // Pictures within the maximum, such as 300x200 at 500, keep their size.
    const struct {
        QSize stored;
        int maxPixelSize;
        QSize expected;
    } cases[] = {
        {{2000, 1000}, 500, {500, 250}}, {{1000, 2000}, 500, {250, 500}}, {{300, 200}, 500, {300, 200}},
        {{500, 500}, 500, {500, 500}},   {{1001, 3}, 100, {100, 1}},      {{333, 777}, 100, {43, 100}},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1x%2.png").arg(c.stored.width()).arg(c.stored.height());
        QImage image(c.stored, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        store.writeImage(image, name);
        const std::optional<QImage> thumbnail = store.thumbnail(name, c.maxPixelSize);
        ASSERT_TRUE(thumbnail) << name.toStdString();
        EXPECT_EQ(thumbnail->size(), c.expected) << name.toStdString();
        EXPECT_EQ(thumbnail->pixelColor(thumbnail->width() / 2, thumbnail->height() / 2),
                  QColor(Qt::darkCyan));
    }
    // The file exists from the first row, so the empty result comes from the size of zero and not
    // from a missing picture.
    EXPECT_EQ(store.thumbnail("2000x1000.png", 0), std::nullopt);
}

// What a thumbnail shows is the whole picture averaged, not a sample of it:
// one-pixel stripes turn an even grey, blocks of colour keep their colour,
// and transparent pixels lend no colour to their neighbours.
TEST_F(DocumentStoreTest, ThumbnailsAverageEveryPixel) {
    const DocumentStore store(QUuid::createUuid(), path("root"));
    // The left 1000 columns are black and white stripes; the rest is four blocks of colour, split
    // at column 1500 and row 500. At 220 wide the height is 1003 * 220 / 2001 = 110.3, so 110.
    QImage opaque(2001, 1003, QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            opaque.setPixel(x, y,
                            x < 1000 ? (x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                     : qRgb(y < 500 ? 200 : 30, x < 1500 ? 40 : 220, 90));
    store.writeImage(opaque, "opaque.png");
    const std::optional<QImage> made = store.thumbnail("opaque.png", 220);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), QSize(220, 110));
    for (int y = 0; y < made->height(); ++y) {
        // The stripes end near thumbnail column 1000 * 220 / 2001 = 110, so stopping at 105 keeps
        // the neighbouring blocks out of the comparison.
        for (int x = 0; x < 105; ++x) {
            const QColor grey = made->pixelColor(x, y);
            // Equal parts of 0 and 255 average 127.5. A thumbnail that picked single pixels would
            // show black or white instead.
            ASSERT_NEAR(grey.red(), 128, 3) << x << "," << y;
            ASSERT_EQ(grey.red(), grey.blue()) << x << "," << y;
        }
    }
    // One thumbnail pixel covers about 9.1 source pixels, so (140, 20) falls near source (1274,
    // 182), well inside the upper left colour block. The other three points lie as far inside
    // theirs.
    EXPECT_EQ(made->pixelColor(140, 20), QColor(200, 40, 90));
    EXPECT_EQ(made->pixelColor(200, 20), QColor(200, 220, 90));
    EXPECT_EQ(made->pixelColor(140, 90), QColor(30, 40, 90));
    EXPECT_EQ(made->pixelColor(200, 90), QColor(30, 220, 90));

    // Columns of transparent red between opaque blue ones.
    QImage translucent(1500, 1500, QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, x % 2 ? qRgba(255, 0, 0, 0) : qRgba(0, 0, 255, 255));
    store.writeImage(translucent, "translucent.png");
    const std::optional<QImage> faded = store.thumbnail("translucent.png", 220);
    ASSERT_TRUE(faded);
    ASSERT_EQ(faded->size(), QSize(220, 220));
    for (int y = 0; y < faded->height(); ++y)
        for (int x = 0; x < faded->width(); ++x) {
            const QColor colour = faded->pixelColor(x, y);
            // Half of the columns are opaque, so the average alpha is about 128.
            ASSERT_NEAR(colour.alpha(), 128, 10) << x << "," << y;
            // Colours have to be weighted by alpha. A plain average would mix the invisible red in
            // and give about 128 for both red and blue.
            ASSERT_LE(colour.red(), 2) << x << "," << y;
            ASSERT_GE(colour.blue(), 250) << x << "," << y;
        }
}

// Names a manifest could carry that leave the images folder.
const QStringList kUnsafeNames = {"../../secret.png",
                                  "../secret.png",
                                  "..",
                                  ".",
                                  "",
                                  "sub/a.png",
                                  "a..png/..",
                                  QString("a.png") + QChar(u'\0') + "b"};

TEST_F(DocumentStoreTest, OnlyBareFileNamesReachTheDisk) {
    const QImage secretImage = patternImage(10, 10, 9);
    const DocumentStore store(QUuid::createUuid(), path("root"));
    // "../../secret.png" seen from the images folder is root/secret.png.
    ASSERT_TRUE(secretImage.save(path("root/secret.png")));
    ASSERT_TRUE(secretImage.save(store.projectURL() + "/secret.png"));
    ASSERT_TRUE(QDir().mkdir(store.imagesDirectoryURL() + "/sub"));
    ASSERT_TRUE(secretImage.save(store.imagesDirectoryURL() + "/sub/a.png"));
    // The absolute path depends on the temporary folder, so it is added to a copy here and cannot
    // be part of the constant list.
    QStringList names = kUnsafeNames;
    names << path("root/secret.png");  // an absolute path

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(DocumentStore::isBareFileName(name));
        EXPECT_EQ(store.imageURL(name), std::nullopt);
        const auto loadError = storeErrorOf([&] { store.loadImage(name); });
        ASSERT_TRUE(loadError);
        EXPECT_EQ(loadError->code(), Code::failedToLoadImage);
        EXPECT_EQ(store.thumbnail(name, 100), std::nullopt);
        // The name is refused for writing as well, with the code of an ordinary failed write, so
        // callers need no separate case for it.
        const auto writeError = storeErrorOf([&] { store.writeImage(patternImage(3, 3, 0), name); });
        ASSERT_TRUE(writeError);
        EXPECT_EQ(writeError->code(), Code::failedToEncodePNG);
    }
    // Nothing outside the images folder was touched.
    EXPECT_TRUE(samePixels(QImage(path("root/secret.png")), secretImage));
    EXPECT_TRUE(samePixels(QImage(store.projectURL() + "/secret.png"), secretImage));
    EXPECT_TRUE(samePixels(QImage(store.imagesDirectoryURL() + "/sub/a.png"), secretImage));

    // The rule must not be too strict: a leading dot, spaces, other scripts and several dots are
    // fine, and the last name starts with a single ellipsis character, not with dots.
    for (const QString name : {"a.png", ".hidden.png", "名前 with spaces.png", "a.b.png", "…png"}) {
        EXPECT_TRUE(DocumentStore::isBareFileName(name)) << name.toStdString();
    }
}

TEST_F(DocumentStoreTest, ACraftedManifestCannotReadOutsideTheProject) {
    TutorialDocument document = makeDocument("Crafted", utcSeconds(1'700'000'500), {"../../secret.png", ""});
    // Both steps now point at the same file, root/secret.png, one by a relative path and one by an
    // absolute path.
    document.steps[1].imageFileName = path("root/secret.png");
    const DocumentStore store(document.id, path("root"));
    // The target is a readable picture, so the refusals below come from the names and not from a
    // missing file.
    ASSERT_TRUE(patternImage(10, 10, 3).save(path("root/secret.png")));
    // Saving and loading accept such names as plain text; the refusal comes when a picture is
    // asked for.
    store.saveManifest(document);

    const TutorialDocument loaded = store.loadManifest();
    // Without this check a load that dropped the steps would leave the loop empty and the test
    // would pass without testing anything.
    ASSERT_EQ(loaded.steps.size(), 2u);
    for (const TutorialStep& step : loaded.steps) {
        EXPECT_THROW(store.loadImage(step.imageFileName), DocumentStoreError);
        EXPECT_EQ(store.thumbnail(step.imageFileName, 64), std::nullopt);
    }
}

}  // namespace
}  // namespace veltrana

// Project previews: what the decode makes of real files (sizes, links,
// broken and absurd files), how the view draws it, and when its result is
// dropped.
#include "UI/Library/AsyncProjectThumbnailView.h"
#include "UI/Library/ProjectThumbnailLoader.h"

#include "AppStateHarness.h"
#include "LibraryFixture.h"
#include "TestSupport.h"
#include "UiLook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>

namespace veltrana {
namespace {

using test::solidImage;
using test::waitUntil;

// A project folder with an images folder, in a temporary folder.
struct ImagesFolder {
    // Declaration order counts here: project is built from root and images from project, and C++
    // initialises members in the order they are declared. A field moved above the one it reads
    // would use an object not yet built. The folder and its contents go when root does.
    QTemporaryDir root;
    QString project = root.filePath(QStringLiteral("P.veltproj"));
    QString images = project + QStringLiteral("/images");
    ImagesFolder() { QDir().mkpath(images); }
    QString file(const QString& name) const { return images + QLatin1Char('/') + name; }
    QString write(const QString& name, const QImage& image) const {
        EXPECT_TRUE(image.save(file(name), "PNG"));
        return file(name);
    }
    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file(name);
    }
};

// Holds every decode on its pool thread until released, and notes where
// each ran.
struct HeldDecodes {
    std::mutex mutex;
    std::vector<QString> urls;
    std::set<QThread*> threads;
    // Gains one permit for each decode that has entered the hook, so taking n permits proves that
    // n decodes got that far. The release semaphore works the other way: one permit lets one held
    // decode go on.
    QSemaphore started;
    QSemaphore release;
    bool hold = true;

    HeldDecodes() {
        ProjectThumbnailLoader::setBeforeDecodeHook([this](const QString& url) {
            bool held;
            {
                std::lock_guard lock(mutex);
                urls.push_back(url);
                threads.insert(QThread::currentThread());
                // hold is copied under the lock, but the waiting comes after it. Waiting with the
                // mutex held would block other decodes in the hook, count(), and the destructor,
                // which needs the mutex to end the holding.
                held = hold;
            }
            started.release();
            if (held) release.acquire();
        });
    }
    // The order matters. Holding is switched off first so that decodes entering later pass
    // straight through, then the spare permits free up to 100 that already wait, and the pool is
    // drained before the hook goes. The hook captures this, so no decode may still be inside it
    // when the members are destroyed.
    ~HeldDecodes() {
        {
            std::lock_guard lock(mutex);
            hold = false;
        }
        release.release(100);
        ProjectThumbnailLoader::pool()->waitForDone();
        ProjectThumbnailLoader::setBeforeDecodeHook({});
    }
    int count() {
        std::lock_guard lock(mutex);
        return int(urls.size());
    }
};

TEST(ProjectThumbnail, DecodesSmallWithTheProportionsAndNothingFromWhatItMustNotRead) {
    ImagesFolder folder;
    // The longer side is brought to 220 and the other follows. 2880 x 1800 gives a height of 1800
    // * 220 / 2880 = 137.5, and 900 x 1440 gives the same for its width, which is why the checks
    // allow one pixel either way. 120 x 80 is below the limit and keeps its size.
    const QString wide = folder.write("wide.png", solidImage(2880, 1800, Qt::red));
    const QString tall = folder.write("tall.png", solidImage(900, 1440, Qt::blue));
    const QString small = folder.write("small.png", solidImage(120, 80, Qt::green));
    const QString corrupt =
        folder.writeBytes("corrupt.png", QByteArray("\x89PNG\r\n\x1a\nnot a picture", 22));
    // The claimed size would need about 40 GB at four bytes a pixel, so the decode has to refuse
    // it rather than make room for the pixels.
    const QString absurd = folder.writeBytes("absurd.png", test::pngClaimingSize(100000, 100000));
    // A link to a real picture outside the project.
    QTemporaryDir outside;
    const QString secret = outside.filePath("secret.png");
    ASSERT_TRUE(solidImage(300, 200, Qt::yellow).save(secret, "PNG"));
    ASSERT_TRUE(QFile::link(secret, folder.file("linked.png")));
    // An images folder that is itself a link.
    QTemporaryDir other;
    // The project folder is real and just its images folder is a link, to the folder where
    // wide.png decodes when named directly. The two cases differ in nothing but the path taken.
    const QString linkedProject = other.filePath("L.veltproj");
    ASSERT_TRUE(QDir().mkpath(linkedProject));
    ASSERT_TRUE(QFile::link(folder.images, linkedProject + "/images"));
    // A picture beside the images folder, not in it.
    ASSERT_TRUE(solidImage(300, 200, Qt::yellow).save(folder.project + "/loose.png", "PNG"));

    struct Case {
        const char* name;
        QString url;
        QSize size;  // empty: nothing decoded
    } cases[] = {
        {"wide screenshot", wide, QSize(220, 138)},
        {"portrait screenshot", tall, QSize(138, 220)},
        {"smaller than the limit", small, QSize(120, 80)},
        {"missing", folder.file("missing.png"), QSize()},
        {"corrupt", corrupt, QSize()},
        {"header claims 100000 x 100000", absurd, QSize()},
        {"a link to a file", folder.file("linked.png"), QSize()},
        {"through a linked images folder", linkedProject + "/images/wide.png", QSize()},
        {"not in an images folder", folder.project + "/loose.png", QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = ProjectThumbnailLoader::decode(c.url);
        if (c.size.isEmpty()) {
            EXPECT_FALSE(image.has_value());
            continue;
        }
        ASSERT_TRUE(image.has_value());
        EXPECT_NEAR(image->width(), c.size.width(), 1);
        EXPECT_NEAR(image->height(), c.size.height(), 1);
    }
}

TEST(ProjectThumbnail, ViewDrawsThePictureSqueezedOverTheWholeFrameOffTheGuiThread) {
    HeldDecodes decodes;
    decodes.hold = false;
    ImagesFolder folder;
    // A portrait picture: drawn squeezed, it covers the frame edge to edge.
    const QString tall = folder.write("tall.png", solidImage(900, 1440, QColor(20, 160, 90)));
    auto loader = std::make_shared<ProjectThumbnailLoader>();
    AsyncProjectThumbnailView view(tall, loader);
    view.show();
    EXPECT_EQ(view.phase(), AsyncProjectThumbnailView::Phase::loading);
    EXPECT_EQ(decodes.count(), 0) << "nothing decodes before the row asks";
    QSignalSpy finished(&view, &AsyncProjectThumbnailView::loadingFinished);
    view.startLoading();
    EXPECT_TRUE(view.isSpinning());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(view.phase(), AsyncProjectThumbnailView::Phase::loaded);
    EXPECT_FALSE(view.isSpinning());
    EXPECT_EQ(view.thumbnail().size(), QSize(138, 220));
    EXPECT_FALSE(decodes.threads.count(QApplication::instance()->thread()));

    const QImage drawn = view.grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    EXPECT_EQ(drawn.size(), QSize(qRound(72 * ratio), qRound(48 * ratio)));
    // The points are in the units of the 72 x 48 frame and are scaled by the ratio, so (70, 24) is
    // read at (140, 48) when the ratio is 2. With its proportions kept, a 138 x 220 picture would
    // be about 30 wide at height 48 and leave the left and right points unpainted.
    for (const QPoint at : {QPoint(1, 24), QPoint(70, 24), QPoint(36, 1), QPoint(36, 46), QPoint(36, 24)}) {
        const QColor pixel = drawn.pixelColor(QPoint(int(at.x() * ratio), int(at.y() * ratio)));
        EXPECT_NEAR(pixel.green(), 160, 3) << at.x() << "," << at.y();
        EXPECT_NEAR(pixel.red(), 20, 3) << at.x() << "," << at.y();
    }
    // The corners lie outside the rounded clip.
    EXPECT_NE(drawn.pixelColor(0, 0).green(), 160);
}

TEST(ProjectThumbnail, UnreadablePreviewsShowTheStillPlaceholder) {
    ImagesFolder folder;
    const QString corrupt = folder.writeBytes("corrupt.png", QByteArray("garbage"));
    auto loader = std::make_shared<ProjectThumbnailLoader>();
    for (const std::optional<QString>& url : {std::optional<QString>(folder.file("missing.png")),
                                              std::optional<QString>(corrupt), std::optional<QString>()}) {
        SCOPED_TRACE(url.value_or("no preview").toStdString());
        AsyncProjectThumbnailView view(url, loader);
        view.show();
        view.startLoading();
        ASSERT_TRUE(waitUntil([&] { return view.phase() == AsyncProjectThumbnailView::Phase::placeholder; }));
        EXPECT_FALSE(view.isSpinning());
        EXPECT_TRUE(view.thumbnail().isNull());
    }
}

TEST(ProjectThumbnail, ALateResultForAnotherURLOrAViewGoneIsDropped) {
    HeldDecodes decodes;
    ImagesFolder folder;
    const QString red = folder.write("red.png", solidImage(400, 300, Qt::red));
    const QString blue = folder.write("blue.png", solidImage(300, 400, Qt::blue));
    auto loader = std::make_shared<ProjectThumbnailLoader>();

    // The URL changes while the decode of the first is held.
    AsyncProjectThumbnailView view(red, loader);
    view.show();
    view.startLoading();
    ASSERT_TRUE(decodes.started.tryAcquire(1, 5000));
    // No second startLoading follows: a change of URL during loading must start the new decode by
    // itself, which the next permit of started proves.
    view.setURL(blue);
    EXPECT_EQ(view.phase(), AsyncProjectThumbnailView::Phase::loading);
    ASSERT_TRUE(decodes.started.tryAcquire(1, 5000));
    decodes.release.release();  // red finishes first, then blue
    QTest::qWait(50);
    decodes.release.release();
    ASSERT_TRUE(waitUntil([&] { return view.phase() == AsyncProjectThumbnailView::Phase::loaded; }));
    QTest::qWait(50);
    // 300 x 400 gives 165 x 220, while the red 400 x 300 would give 220 x 165, so the size alone
    // tells which result was kept. The wait before this line gives a late result time to overwrite
    // the right one.
    EXPECT_EQ(view.thumbnail().size(), QSize(165, 220));
    EXPECT_EQ(view.thumbnail().pixelColor(10, 10), QColor(Qt::blue));

    // A view destroyed while its decode is held ignores the result.
    auto* gone = new AsyncProjectThumbnailView(red, loader);
    gone->startLoading();
    ASSERT_TRUE(decodes.started.tryAcquire(1, 5000));
    delete gone;
    decodes.release.release();
    ProjectThumbnailLoader::pool()->waitForDone();
    QTest::qWait(20);  // a delivery to the gone view would crash here
}

TEST(ProjectThumbnail, DroppedRequestsNotYetStartedDecodeNothing) {
    HeldDecodes decodes;
    ImagesFolder folder;
    const QString picture = folder.write("p.png", solidImage(400, 300, Qt::red));
    auto loader = std::make_shared<ProjectThumbnailLoader>();
    const int threads = ProjectThumbnailLoader::pool()->maxThreadCount();
    std::vector<QFuture<std::optional<QImage>>> running;
    for (int i = 0; i < threads; ++i) running.push_back(loader->request(picture));
    // One permit per pool thread shows that all of them are stuck in the hook, so the next
    // requests can't start and have to queue.
    ASSERT_TRUE(decodes.started.tryAcquire(threads, 5000));
    // These wait behind the held ones; the sheet closes.
    std::vector<QFuture<std::optional<QImage>>> queued;
    for (int i = 0; i < 5; ++i) queued.push_back(loader->request(picture));
    // Must come before the permits are given, or the freed threads would pick up the queued
    // requests first.
    loader->cancelPending();
    // Compared as a difference, because the counter belongs to the class and may already hold
    // decodes of other tests.
    const int before = ProjectThumbnailLoader::decodesStarted();
    // Just enough permits for the held decodes. A queued one that still reached the hook would
    // find none left and keep waitForDone from returning.
    decodes.release.release(threads);
    ProjectThumbnailLoader::pool()->waitForDone();
    EXPECT_EQ(ProjectThumbnailLoader::decodesStarted(), before);
    for (auto& f : queued) EXPECT_TRUE(f.isCanceled());
    for (auto& f : running) {
        ASSERT_EQ(f.resultCount(), 1);
        EXPECT_TRUE(f.result().has_value());
    }
    // Later requests run again.
    {
        // Without this the later request would stop in the hook, where no permit is left, and
        // waitForFinished would not return.
        std::lock_guard lock(decodes.mutex);
        decodes.hold = false;
    }
    auto later = loader->request(picture);
    later.waitForFinished();
    ASSERT_EQ(later.resultCount(), 1);
    EXPECT_TRUE(later.result().has_value());
}

}  // namespace
}  // namespace veltrana

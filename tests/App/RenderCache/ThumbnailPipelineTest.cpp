// Thumbnails drawn in the background, one at a time, from a reduced decode of
// the screenshot file.
#include "RenderCacheFixture.h"

#include "App/DownscaledImage.h"

#include "TestSupport.h"

namespace veltrana::test {
namespace {

class ThumbnailPipelineTest : public RenderCacheTest {};

TEST_F(ThumbnailPipelineTest, WorkerDrawsQueuedStepsInFirstRequestOrderAndEnds) {
    // An empty request starts no worker, so a caller need not test its list before passing it on.
    cache_->enqueueThumbnails({});
    EXPECT_FALSE(cache_->hasThumbnailWorker());

    TutorialStep& first = addStep(2880, 1800);
    first.redactions.push_back(redaction({0.08, 0.16, 0.4, 0.1}, RedactionStyle::pixelate));
    first.notes.push_back(note({0.3, 0.8}, QStringLiteral("保存设置 · Save")));
    // The odd size checks the rounding: 480 * 901 / 1441 is 300.1, which must come out as 300
    // rows, the same as the exact 2880x1800 / 6 of the first step.
    const TutorialStep second = addStep(1441, 901);
    const TutorialStep text = addTextStep();
    const TutorialStep gone = addStep(640, 400);
    // The id outlives its step, so the worker later meets a queued id that finds nothing to draw.
    removeStep(gone.id);

    std::vector<QUuid> order;
    QObject::connect(cache_.get(), &StepRenderCache::thumbnailsChanged,
                     [&](const QUuid& id) { order.push_back(id); });
    // The second call repeats two ids in the opposite order. Neither moves nor appears twice, so
    // the queue keeps second, first, text, gone. It still holds all four because the event loop
    // has not turned since the worker was made.
    cache_->enqueueThumbnails({second.id, first.id, text.id, gone.id});
    cache_->enqueueThumbnails({first.id, second.id});
    EXPECT_EQ(cache_->thumbnailQueue(), (std::vector<QUuid>{second.id, first.id, text.id, gone.id}));
    ASSERT_TRUE(cache_->hasThumbnailWorker());
    ASSERT_TRUE(waitForIdle());
    // The text step and the removed step leave the queue without a signal, and they do not stop
    // the ids around them from being drawn.
    EXPECT_EQ(order, (std::vector<QUuid>{second.id, first.id}));
    EXPECT_TRUE(cache_->thumbnailQueue().empty());

    const QImage thumbnail = *cache_->thumbnail(first);
    EXPECT_EQ(thumbnail.size(), QSize(480, 300));
    EXPECT_EQ(cache_->thumbnail(second)->size(), QSize(480, 300));
    EXPECT_TRUE(cache_->thumbnailSignatures().at(first.id) == StepRenderSignature(first, true));
    // The same recipe as the final image, reduced: close to the full render brought down to 480.
    const QImage reference = *downscaledImage(expectedFull(first), 480);
    saveArtifact(thumbnail, "render-cache", "thumbnail-2880x1800");
    saveArtifact(reference, "render-cache", "thumbnail-2880x1800-reference");
    // Counts pixels whose three channel differences add up to more than 60: 20 + 20 + 20 still
    // passes, 21 + 20 + 20 is counted. With 144000 pixels the limit below is 2880, so 2879 far
    // pixels are the most allowed.
    int far = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 480; ++x) {
            const QColor a = thumbnail.pixelColor(x, y), b = reference.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue()) >
                60) {
                ++far;
            }
        }
    }
    EXPECT_LT(far, 480 * 300 / 50);  // under 2 % of the pixels differ visibly (edges of the two reductions)
    // No full-resolution image was made or charged for it.
    EXPECT_TRUE(cache_->rawImageCache().empty());
    EXPECT_TRUE(cache_->fullResRecency().keys().empty());

    // A current thumbnail is passed over; a new request starts a new worker.
    const int changes = thumbnailChanges_;
    cache_->enqueueThumbnails({first.id});
    ASSERT_TRUE(cache_->hasThumbnailWorker());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(thumbnailChanges_, changes);
}

TEST_F(ThumbnailPipelineTest, AJobWhoseStepChangesIsDeletedOrIsResetStoresNothing) {
    // The first three strike after the job has started. The last two are conditions set up before
    // the request, which is why the switch below has nothing to do for them.
    enum class Interruption { edit, delete_, reset, missingFile, noStore };
    for (const auto interruption : {Interruption::edit, Interruption::delete_, Interruption::reset,
                                    Interruption::missingFile, Interruption::noStore}) {
        SCOPED_TRACE(static_cast<int>(interruption));
        TutorialStep& added = addStep(1440, 900, interruption != Interruption::missingFile);
        const QUuid id = added.id;
        storeOpen_ = interruption != Interruption::noStore;
        cache_->enqueueThumbnails({id});
        // Has to come before the switch: an edit made earlier would simply be part of the step the
        // job draws, and a thumbnail would rightly be stored.
        processPosted();  // the worker has started the job
        switch (interruption) {
            case Interruption::edit:
                // Writes through the reference from addStep, so the fixture's own step no longer
                // matches what the running job began with.
                added.clickPoint = NormalizedPoint{0.1, 0.1};
                break;
            case Interruption::delete_:
                removeStep(id);
                break;
            case Interruption::reset:
                cache_->resetRenderCache();
                EXPECT_FALSE(cache_->hasThumbnailWorker());
                break;
            default:
                break;
        }
        if (interruption == Interruption::reset) {
            // Jobs run one after another: once a later job's thumbnail is in,
            // the interrupted job has ended.
            const TutorialStep sentinel = addStep(64, 40);
            cache_->enqueueThumbnails({sentinel.id});
            ASSERT_TRUE(waitUntil([&] { return cache_->thumbnailCache().contains(sentinel.id); }));
        }
        // However the job was cut short, the queue must still drain. A job that gives up without
        // ending its worker would hang here.
        ASSERT_TRUE(waitForIdle());
        EXPECT_FALSE(cache_->thumbnailCache().contains(id));
        EXPECT_TRUE(cache_->thumbnailQueue().empty());
        // All five passes share one fixture, so the next one must find the store open again.
        storeOpen_ = true;
    }
}

TEST_F(ThumbnailPipelineTest, StoringAThumbnailRecordsTheCurrentSignatureAndAlwaysTellsObservers) {
    TutorialStep& added = addStep(640, 400, false);
    QImage image(48, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The same image for an unchanged step is stored twice and still gives two signals; storing
    // does not compare with what is already there.
    cache_->storeThumbnail(image, added);
    cache_->storeThumbnail(image, added);
    EXPECT_EQ(thumbnailChanges_, 2);
    EXPECT_TRUE(cache_->thumbnailSignatures().at(added.id) == StepRenderSignature(added, true));
    // The note changes only the signature computed from the step, while the recorded one stays as
    // it was. That difference is what marks a stored thumbnail as out of date.
    added.notes.push_back(note({0.5, 0.5}, QStringLiteral("note")));
    EXPECT_FALSE(cache_->thumbnailSignatures().at(added.id) == StepRenderSignature(added, true));
}

}  // namespace
}  // namespace veltrana::test

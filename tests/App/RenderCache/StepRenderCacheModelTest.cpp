// The render cache's lookups, raw screenshots, memory budget, forgetting,
// reset and export collection.
#include "RenderCacheFixture.h"

#include "App/DownscaledImage.h"

#include "TestSupport.h"

#include <QThreadPool>

#include <algorithm>

namespace veltrana::test {
namespace {

using Cache = StepRenderCache;

// Checks which pictures StepRenderCache keeps, what it charges for them and when it drops them,
// then tests downscaledImage on its own. Most tests fill the cache through storeRawImage or
// rawImage, let stepDidChange or the worker add the drawn images, and then compare the cache's
// maps with the recency list that decides eviction. Both must agree: an evicted step leaves the
// list and the full-size maps together. Two states shield a step from eviction, being selected and
// being marked unpersisted, so tests set or clear these before the charge that matters.
constexpr std::int64_t kCost2880 = 2880LL * 1800 * 16;  // 82,944,000

// Blank pictures do for tests that look only at size, cost and identity. Two calls of the same
// size give equal pixels but different cache keys, so a test can still tell which of them was
// kept.
QImage plainImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The QImage constructor leaves the pixels uninitialised.
    image.fill(Qt::white);
    return image;
}

class RenderCacheModelTest : public RenderCacheTest {};

TEST_F(RenderCacheModelTest, TextOnlyStepsHaveNoImagesAndCauseNoWork) {
    const TutorialStep text = addTextStep();
    selected_ = text.id;
    EXPECT_FALSE(cache_->canvasImage(text));
    EXPECT_FALSE(cache_->thumbnail(text));
    EXPECT_FALSE(cache_->rawImage(text));
    auto async = cache_->rawImageAsync(text);
    // Asserted first because result() on an unfinished future would block.
    ASSERT_TRUE(async.isFinished());
    EXPECT_FALSE(async.result());

    cache_->stepDidChange(text, false);
    cache_->stepDidChange(text, true);
    cache_->documentDidChange({text});
    cache_->settleNow(text.id);
    cache_->prewarmSettles({text});
    EXPECT_TRUE(cache_->ensureSettled(text).isFinished());
    // Gives posted work a chance to run, so a worker started by mistake would show in the checks
    // below.
    processPosted();

    EXPECT_TRUE(cache_->settleQueue().empty());
    EXPECT_TRUE(cache_->settleDebounceIDs().empty());
    EXPECT_TRUE(cache_->thumbnailQueue().empty());
    EXPECT_FALSE(cache_->hasSettleWorker());
    EXPECT_FALSE(cache_->hasThumbnailWorker());
    EXPECT_EQ(timers_->pendingCount(), 0);
    const auto exported = cache_->exportImages({text});
    EXPECT_TRUE(exported.rendered.empty());
    EXPECT_TRUE(exported.raw.empty());
    EXPECT_TRUE(cache_->fullResRecency().keys().empty());
}

TEST_F(RenderCacheModelTest, RawImageReadsTheFileOnceAndChargesOnlyTheLoad) {
    const TutorialStep first = addStep(1440, 900);
    const TutorialStep second = addStep(1441, 901);

    const auto loaded = cache_->rawImage(first);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(1440, 900));
    // QImage equality takes the format into account, so the expected picture is first brought to
    // the format the cache loaded.
    EXPECT_EQ(*loaded, screenshotOf(first).convertToFormat(loaded->format()));
    // Each raw pixel is charged 16 units: 1440 × 900 × 16 = 20,736,000.
    EXPECT_EQ(cache_->fullResRecency().costs().at(first.id), 1440LL * 900 * 16);
    ASSERT_TRUE(cache_->rawImage(second));
    EXPECT_EQ(cache_->fullResRecency().keys(), (std::vector<QUuid>{first.id, second.id}));

    // A hit is served from memory (even with the file gone) and leaves the order alone.
    QFile::remove(*store_->imageURL(first.imageFileName));
    const auto hit = cache_->rawImage(first);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->cacheKey(), loaded->cacheKey());
    // Had the hit charged the step, first would have moved behind second.
    EXPECT_EQ(cache_->fullResRecency().keys(), (std::vector<QUuid>{first.id, second.id}));

    // Missing file, or no store: none, nothing cached.
    TutorialStep missing = addStep(300, 200, false);
    EXPECT_FALSE(cache_->rawImage(missing));
    EXPECT_FALSE(cache_->rawImageCache().contains(missing.id));
    const TutorialStep third = addStep(300, 200);
    // The file of this step exists, so the closed store alone explains the miss; removing the
    // environment is the second way to have no store.
    storeOpen_ = false;
    EXPECT_FALSE(cache_->rawImage(third));
    cache_->setEnvironment(std::nullopt);
    EXPECT_FALSE(cache_->rawImage(third));
    EXPECT_EQ(cache_->rawImageCache().size(), 2u);
}

TEST_F(RenderCacheModelTest, RawImageAsyncCachesOnlyWhileTheStepAndGenerationLast) {
    const TutorialStep kept = addStep(640, 400);
    const TutorialStep deleted = addStep(640, 400);
    const TutorialStep beforeReset = addStep(640, 400);

    std::optional<QImage> keptResult, deletedResult, resetResult;
    bool keptDone = false, deletedDone = false, resetDone = false;
    // With the cache as context object the continuation runs on its thread through the event loop,
    // so the flags need no locking and change only while waitUntil runs.
    cache_->rawImageAsync(kept).then(cache_.get(), [&](std::optional<QImage> image) {
        keptResult = image;
        keptDone = true;
    });
    cache_->rawImageAsync(deleted).then(cache_.get(), [&](std::optional<QImage> image) {
        deletedResult = image;
        deletedDone = true;
    });
    removeStep(deleted.id);  // before the read comes back
    ASSERT_TRUE(waitUntil([&] { return keptDone && deletedDone; }));
    // The caller gets the picture even when the step has gone; only the caching depends on the
    // step being in the document when the read returns.
    ASSERT_TRUE(keptResult && deletedResult);
    EXPECT_EQ(keptResult->size(), QSize(640, 400));
    EXPECT_TRUE(cache_->rawImageCache().contains(kept.id));
    EXPECT_TRUE(cache_->fullResRecency().costs().contains(kept.id));
    EXPECT_FALSE(cache_->rawImageCache().contains(deleted.id));

    cache_->rawImageAsync(beforeReset).then(cache_.get(), [&](std::optional<QImage> image) {
        resetResult = image;
        resetDone = true;
    });
    // The read is already under way, so its result arrives under a newer generation: it is
    // delivered but not cached.
    cache_->resetRenderCache();
    ASSERT_TRUE(waitUntil([&] { return resetDone; }));
    EXPECT_TRUE(resetResult);
    EXPECT_TRUE(cache_->rawImageCache().empty());

    // A missing file comes back as none.
    const TutorialStep missing = addStep(10, 10, false);
    bool missingDone = false;
    cache_->rawImageAsync(missing).then(cache_.get(), [&](std::optional<QImage> image) {
        EXPECT_FALSE(image);
        missingDone = true;
    });
    EXPECT_TRUE(waitUntil([&] { return missingDone; }));
}

TEST_F(RenderCacheModelTest, StoringAndCopyingRawsKeepsInteractiveRaws) {
    const QUuid id = QUuid::createUuid();
    const QImage raw = plainImage(2880, 1800);
    const QImage interactive = plainImage(1440, 900);
    cache_->storeRawImage(raw, id, interactive);
    const QImage replacement = plainImage(2880, 1800);
    // Without a third argument the interactive raw stored earlier stays, though the raw beside it
    // is replaced.
    cache_->storeRawImage(replacement, id);
    EXPECT_EQ(cache_->rawImageCache().at(id).cacheKey(), replacement.cacheKey());
    EXPECT_EQ(cache_->interactiveRawCache().at(id).cacheKey(), interactive.cacheKey());

    const QUuid copy = QUuid::createUuid();
    cache_->copyRawImages(id, copy);
    // Equal cache keys show that the copy shares the pixels of the source. It is still charged as
    // a step of its own.
    EXPECT_EQ(cache_->rawImageCache().at(copy).cacheKey(), replacement.cacheKey());
    EXPECT_EQ(cache_->interactiveRawCache().at(copy).cacheKey(), interactive.cacheKey());
    EXPECT_EQ(cache_->fullResRecency().keys().back(), copy);

    cache_->copyRawImages(QUuid::createUuid(), QUuid::createUuid());  // nothing to copy
    EXPECT_EQ(cache_->rawImageCache().size(), 2u);
}

TEST_F(RenderCacheModelTest, CostIsTheRawElseTheFinalElseTheCanvasImage) {
    const QUuid id = QUuid::createUuid();
    // Charging an id with no images is allowed: it enters the list at cost 0.
    cache_->touchFullResolution(id);
    EXPECT_EQ(cache_->fullResRecency().costs().at(id), 0);
    EXPECT_EQ(cache_->fullResolutionCost(id), 0);
    cache_->storeRawImage(plainImage(2880, 1800), id);
    EXPECT_EQ(cache_->fullResRecency().costs().at(id), kCost2880);
    // The second charge replaces the first entry instead of adding one, so 2880 × 1800 × 16 =
    // 82,944,000 is the whole total.
    EXPECT_EQ(cache_->fullResRecency().totalCost(), kCost2880);
}

// Eviction order and protection, and what an evicted step loses and keeps.
TEST_F(RenderCacheModelTest, EvictsLeastRecentlyChargedUnprotectedStepsWholly) {
    // Eleven settled 2880 × 1800 steps do not fit: ten do (829,440,000).
    std::vector<QUuid> ids;
    for (int i = 0; i < 10; ++i) {
        TutorialStep& added = addStep(2880, 1800, false);
        added.redactions.push_back(redaction({0.1, 0.1, 0.2, 0.1}));
        ids.push_back(added.id);
        // The files are not written, so the raws come from here; the interactive raw is passed as
        // well because the victim's preview and its reduced base are drawn from it.
        cache_->storeRawImage(plainImage(2880, 1800), added.id, plainImage(1440, 900));
    }
    // The oldest gets a full set: drawings, bases, signatures, thumbnail.
    const TutorialStep victim = steps_[0];
    selected_ = victim.id;
    cache_->stepDidChange(victim, false);  // a preview now, the rest from the worker
    ASSERT_TRUE(waitForIdle());
    ASSERT_TRUE(cache_->renderedImageCache().contains(victim.id));
    ASSERT_TRUE(cache_->redactedBaseCache().contains(victim.id));
    ASSERT_TRUE(cache_->interactiveRedactedBaseCache().contains(victim.id));
    ASSERT_TRUE(cache_->thumbnailCache().contains(victim.id));
    // A selected step is protected, so the victim has to be deselected before it can be evicted.
    selected_.reset();
    // Recharge the others so the victim is the least recent again.
    for (int i = 1; i < 10; ++i) cache_->touchFullResolution(ids[i]);
    EXPECT_EQ(cache_->fullResRecency().keys().front(), victim.id);
    // Ten raws make 829,440,000. The victim's interactive raw, drawings and bases add nothing to
    // the total, since the cost of a step is taken from its raw alone when there is one.
    EXPECT_EQ(cache_->fullResRecency().totalCost(), 10 * kCost2880);

    // Protected: step 1 selected, step 2 unpersisted. The eleventh evicts the victim.
    selected_ = ids[1];
    cache_->markImageUnpersisted(ids[2]);
    for (int i = 1; i < 3; ++i) cache_->touchFullResolution(ids[i]);  // make them the oldest after the victim
    const int canvasChangesBefore = canvasChanges_;
    const QUuid eleventh = QUuid::createUuid();
    cache_->storeRawImage(plainImage(2880, 1800), eleventh);
    EXPECT_EQ(cache_->fullResRecency().totalCost(), 10 * kCost2880);
    EXPECT_FALSE(cache_->fullResRecency().costs().contains(victim.id));
    for (const auto* map : {&cache_->rawImageCache(), &cache_->interactiveRawCache(),
                            &cache_->renderedImageCache(), &cache_->canvasImageCache()}) {
        EXPECT_FALSE(map->contains(victim.id));
    }
    EXPECT_FALSE(cache_->redactedBaseCache().contains(victim.id));
    EXPECT_FALSE(cache_->interactiveRedactedBaseCache().contains(victim.id));
    EXPECT_FALSE(cache_->renderedSignatures().contains(victim.id));
    EXPECT_FALSE(cache_->canvasSignatures().contains(victim.id));
    // Thumbnails are outside the full-resolution budget, so the evicted step can still be shown
    // small.
    EXPECT_TRUE(cache_->thumbnailCache().contains(victim.id));
    EXPECT_TRUE(cache_->thumbnailSignatures().contains(victim.id));
    EXPECT_EQ(canvasChanges_, canvasChangesBefore + 1);

    // With the protected steps the oldest, the oldest unprotected one goes instead.
    for (int i = 3; i < 10; ++i) cache_->touchFullResolution(ids[i]);
    // After the eleventh the order was 3 to 9, 1, 2, eleventh. Recharging 3 to 9 moves them behind
    // it, which leaves 1, 2 and the eleventh at the front.
    ASSERT_EQ(cache_->fullResRecency().keys()[0], ids[1]);
    ASSERT_EQ(cache_->fullResRecency().keys()[2], eleventh);
    const QUuid twelfth = QUuid::createUuid();
    cache_->storeRawImage(plainImage(2880, 1800), twelfth);
    EXPECT_TRUE(cache_->rawImageCache().contains(ids[1]));
    EXPECT_TRUE(cache_->rawImageCache().contains(ids[2]));
    // Steps 1 and 2 are passed over, as one is selected and the other unpersisted, so the eleventh
    // is the first that may go.
    EXPECT_FALSE(cache_->rawImageCache().contains(eleventh));
    EXPECT_TRUE(cache_->rawImageCache().contains(ids[3]));
    EXPECT_TRUE(cache_->unpersistedImageStepIDs().contains(ids[2]));
}

TEST_F(RenderCacheModelTest, ThirtyLargeScreenshotsStayWithinTheBudgetUnlessProtectedStepsExceedIt) {
    std::vector<QUuid> ids;
    for (int i = 0; i < 30; ++i) {
        ids.push_back(QUuid::createUuid());
        cache_->storeRawImage(plainImage(2880, 1800), ids.back());
        // Checked after each store: eviction happens inside the charge, not in a later turn of the
        // event loop.
        EXPECT_LE(cache_->fullResRecency().totalCost(), Cache::kFullResolutionCostLimit) << i;
    }
    // Ten raws cost 829,440,000 and fit; an eleventh would make 912,384,000, so the oldest goes
    // for each new one.
    EXPECT_EQ(cache_->rawImageCache().size(), 10u);
    EXPECT_TRUE(cache_->rawImageCache().contains(ids.back()));

    // Protected steps alone above the limit: nothing else can go, the total stays above.
    cache_->resetRenderCache();
    for (int i = 0; i < 12; ++i) {
        ids[i] = QUuid::createUuid();
        cache_->markImageUnpersisted(ids[i]);
        cache_->storeRawImage(plainImage(2880, 1800), ids[i]);
    }
    // 12 × 82,944,000 = 995,328,000 is above the limit, and the cache accepts it rather than drop
    // a screenshot that is not saved.
    EXPECT_EQ(cache_->fullResRecency().totalCost(), 12 * kCost2880);
    EXPECT_EQ(cache_->rawImageCache().size(), 12u);
    // Once the protection ends, the next charge evicts as usual.
    for (int i = 0; i < 12; ++i) cache_->markImagePersisted(ids[i]);
    // Recharging the newest keeps the order as it is. Twelve must shrink to ten, so 0 and 1 are
    // the two that go.
    cache_->touchFullResolution(ids[11]);
    EXPECT_LE(cache_->fullResRecency().totalCost(), Cache::kFullResolutionCostLimit);
    EXPECT_FALSE(cache_->rawImageCache().contains(ids[0]));
    EXPECT_FALSE(cache_->rawImageCache().contains(ids[1]));
}

TEST_F(RenderCacheModelTest, ForgetStepKeepsOnlyAnUnpersistedRawWhenAsked) {
    // The raw stays only when the caller asks for it and the step is still unpersisted; either
    // condition alone is not enough.
    struct Case {
        bool keepFlag;
        bool unpersisted;
        bool rawRemains;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "keep " << c.keepFlag << " unpersisted " << c.unpersisted);
        TutorialStep& added = addStep(1440, 900, false);
        const TutorialStep s = added;
        selected_ = s.id;
        if (c.unpersisted) cache_->markImageUnpersisted(s.id);
        cache_->storeRawImage(screenshotOf(s), s.id, plainImage(720, 450));
        cache_->stepDidChange(s, false);  // canvas, final image and thumbnail at once
        ASSERT_TRUE(cache_->thumbnailCache().contains(s.id));
        // Pending work for it: a debounce and queue entries.
        selected_.reset();
        added.clickPoint = NormalizedPoint{0.3, 0.3};
        // The live change leaves a debounce and the prewarm adds a speculative entry, so with the
        // thumbnail queue forgetStep has three kinds of pending work to clear.
        cache_->stepDidChange(added, true);
        cache_->enqueueThumbnails({s.id});
        cache_->prewarmSettles({added});
        ASSERT_EQ(cache_->settleDebounceIDs().size(), 1u);
        ASSERT_TRUE(cache_->speculativeSettleIDs().contains(s.id));
        const int thumbnailChangesBefore = thumbnailChanges_;

        cache_->forgetStep(s.id, c.keepFlag);
        EXPECT_EQ(cache_->rawImageCache().contains(s.id), c.rawRemains);
        EXPECT_EQ(cache_->interactiveRawCache().contains(s.id), c.rawRemains);
        EXPECT_EQ(cache_->unpersistedImageStepIDs().contains(s.id), c.rawRemains);
        EXPECT_EQ(cache_->fullResRecency().costs().contains(s.id), c.rawRemains);
        EXPECT_FALSE(cache_->canvasImageCache().contains(s.id));
        EXPECT_FALSE(cache_->renderedImageCache().contains(s.id));
        EXPECT_FALSE(cache_->thumbnailCache().contains(s.id));
        EXPECT_FALSE(cache_->thumbnailSignatures().contains(s.id));
        EXPECT_FALSE(cache_->canvasSignatures().contains(s.id));
        EXPECT_EQ(thumbnailChanges_, thumbnailChangesBefore + 1);
        EXPECT_TRUE(cache_->settleDebounceIDs().empty());
        EXPECT_TRUE(std::ranges::find(cache_->settleQueue(), s.id) == cache_->settleQueue().end());
        EXPECT_FALSE(cache_->speculativeSettleIDs().contains(s.id));
        EXPECT_TRUE(std::ranges::find(cache_->thumbnailQueue(), s.id) == cache_->thumbnailQueue().end());
        removeStep(s.id);
        // The worker started by the prewarm may still have a turn to come; it must find the queue
        // empty and end.
        ASSERT_TRUE(waitForIdle());
    }
}

TEST_F(RenderCacheModelTest, ResetEmptiesEverythingTellsObserversAndHandsBackUnsavedScreenshots) {
    // Reset of an empty cache still tells both observers.
    cache_->resetRenderCache();
    EXPECT_EQ(cache_->generation(), 1);
    EXPECT_EQ(canvasChanges_, 1);
    EXPECT_EQ(thumbnailChanges_, 1);

    const TutorialStep unsaved = addStep(1440, 900, false);
    const TutorialStep saved = addStep(1440, 900);
    const TutorialStep large = addStep(2880, 1800);
    cache_->markImageUnpersisted(unsaved.id);
    cache_->storeRawImage(screenshotOf(unsaved), unsaved.id);
    selected_ = saved.id;
    ASSERT_TRUE(cache_->rawImage(saved));
    cache_->stepDidChange(saved, false);
    cache_->stepDidChange(saved, true);  // a debounce pending
    cache_->enqueueThumbnails({unsaved.id});
    // A settle job of the large step starts computing before the reset.
    cache_->documentDidChange(steps_);
    selected_ = large.id;
    cache_->stepDidChange(large, false);
    processPosted();
    ASSERT_FALSE(cache_->inFlightSettleIDs().empty());

    // The unsaved screenshot is there for the caller up to the reset ...
    const auto before = cache_->unpersistedImages();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].stepID, unsaved.id);
    EXPECT_EQ(before[0].raw, screenshotOf(unsaved));
    // ... and the reset names what it drops.
    const auto lost = cache_->resetRenderCache();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].stepID, unsaved.id);
    EXPECT_TRUE(cache_->unpersistedImages().empty());

    EXPECT_EQ(cache_->generation(), 2);
    // A reset sends the canvas signal with a null id in place of a step's id; the count is 2 for
    // the two resets.
    EXPECT_EQ(std::ranges::count(canvasChangeIDs_, QUuid()), 2);
    auto expectEmpty = [&] {
        EXPECT_TRUE(cache_->canvasImageCache().empty());
        EXPECT_TRUE(cache_->thumbnailCache().empty());
        EXPECT_TRUE(cache_->renderedImageCache().empty());
        EXPECT_TRUE(cache_->redactedBaseCache().empty());
        EXPECT_TRUE(cache_->rawImageCache().empty());
        EXPECT_TRUE(cache_->interactiveRawCache().empty());
        EXPECT_TRUE(cache_->interactiveRedactedBaseCache().empty());
        EXPECT_TRUE(cache_->interactiveCanvasPreviewIDs().empty());
        EXPECT_TRUE(cache_->renderedSignatures().empty());
        EXPECT_TRUE(cache_->canvasSignatures().empty());
        EXPECT_TRUE(cache_->thumbnailSignatures().empty());
        EXPECT_TRUE(cache_->fullResRecency().keys().empty());
        EXPECT_EQ(cache_->fullResRecency().totalCost(), 0);
        EXPECT_TRUE(cache_->unpersistedImageStepIDs().empty());
        EXPECT_TRUE(cache_->settleQueue().empty());
        EXPECT_TRUE(cache_->speculativeSettleIDs().empty());
        EXPECT_TRUE(cache_->inFlightSettleIDs().empty());
        EXPECT_TRUE(cache_->settleDebounceIDs().empty());
        EXPECT_TRUE(cache_->thumbnailQueue().empty());
        EXPECT_FALSE(cache_->hasSettleWorker());
        EXPECT_FALSE(cache_->hasThumbnailWorker());
    };
    expectEmpty();
    // The job that was computing ends and stores nothing; no timer fires.
    timers_->advance(1);
    // Waiting for the pool ends the computing, but the result still has to come back through the
    // event loop; the wait below, whose condition stays false, runs the loop for its full 200 ms.
    QThreadPool::globalInstance()->waitForDone();
    waitUntil([] { return false; }, 200);
    expectEmpty();
}

TEST_F(RenderCacheModelTest, ExportTakesCurrentFinalImagesElseRaws) {
    TutorialStep& current = addStep(1440, 900);
    TutorialStep& edited = addStep(1440, 900);
    TutorialStep& uncached = addStep(1440, 900);
    addTextStep();
    for (TutorialStep* s : {&current, &edited}) {
        selected_ = s->id;
        ASSERT_TRUE(cache_->rawImage(*s));
        cache_->stepDidChange(*s, false);
    }
    // Changed without a notification: the cached final image no longer matches the step, and the
    // export has to find that out by comparing with the step itself.
    edited.notes.push_back(note({0.3, 0.3}, QStringLiteral("later note")));
    const auto images = cache_->exportImages(steps_);
    EXPECT_EQ(images.rendered.size(), 1u);
    EXPECT_EQ(images.rendered.at(current.id), cache_->renderedImageCache().at(current.id));
    EXPECT_EQ(images.raw.size(), 1u);
    EXPECT_EQ(images.raw.at(edited.id), cache_->rawImageCache().at(edited.id));
    // The screenshot is on disk but not in memory; the export hands out cached images and reads no
    // file.
    EXPECT_FALSE(images.raw.contains(uncached.id));
}

TEST(DownscaledImageTest, RoundsEachSideToTheNearestPixelAndAtLeastOne) {
    struct Case {
        QSize input;
        int maximum;
        QSize expected;
    };
    // 100 × 3 to 10 gives a height of 0.3, raised to 1; 3 × 2 to 2 gives 1.33, so 1; 5 × 3 to 3
    // gives 1.8, so 2. The last case is upright, and there the height is the side that is limited.
    const Case cases[] = {
        {{100, 3}, 10, {10, 1}},
        {{3, 2}, 2, {2, 1}},
        {{5, 3}, 3, {3, 2}},
        {{2880, 1800}, 480, {480, 300}},
        {{2880, 1800}, 1440, {1440, 900}},
        {{1441, 901}, 1440, {1440, 900}},
        {{900, 1440}, 480, {300, 480}},
    };
    for (const Case& c : cases) {
        const auto result = downscaledImage(plainImage(c.input.width(), c.input.height()), c.maximum);
        ASSERT_TRUE(result) << c.input.width() << "x" << c.input.height();
        EXPECT_EQ(result->size(), c.expected) << c.input.width() << "x" << c.input.height();
        EXPECT_EQ(result->format(), QImage::Format_RGBA8888_Premultiplied);
    }
    // At or under the maximum: the very image back.
    const QImage same = plainImage(1440, 900);
    // An equal cache key means that no copy and no conversion took place, so the format stays that
    // of the input.
    EXPECT_EQ(downscaledImage(same, 1440)->cacheKey(), same.cacheKey());
    EXPECT_FALSE(downscaledImage(QImage(), 10));
    // The reduction averages: a one-pixel checkerboard becomes mid grey, not stripes.
    QImage checker(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) checker.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    }
    // Each output pixel covers 4 × 4 input pixels, 8 black and 8 white, which average 127.5.
    // Taking one pixel in four would hit the same colour each time and give 0 or 255.
    const QImage reduced = *downscaledImage(checker, 100);
    const QColor middle = reduced.pixelColor(50, 50);
    EXPECT_NEAR(middle.red(), 128, 20);
}

}  // namespace
}  // namespace veltrana::test

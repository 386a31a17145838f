// Change notifications, debounces, the settle worker and its jobs.
#include "RenderCacheFixture.h"

#include "TestSupport.h"

#include <QThreadPool>

#include <algorithm>

namespace veltrana::test {
namespace {

// Drives a StepRenderCache through change notifications and checks which work is done inside the
// call, which waits for a debounce and which goes to the settle worker. A test edits a step of the
// fixture's document, reports it with stepDidChange, then moves one of two clocks: the fake timer
// source fires debounces, while processPosted and waitForIdle run the event loop that the workers
// need. Queue and debounce state hold still until one of these is called, so they can be compared
// exactly. Finished pictures are compared with expectedCanvas and expectedFull, which the fixture
// draws from the same step.
class SettleSchedulingTest : public RenderCacheTest {
protected:
    // A selected step with its raw loaded and everything settled.
    TutorialStep& settledSelectedStep(int width, int height) {
        TutorialStep& added = addStep(width, height);
        selected_ = added.id;
        // Selection and a cached raw must both be in place before the notification: with them a
        // 1440 × 900 step is rendered inside stepDidChange, without the raw the same call only
        // queues a settle.
        EXPECT_TRUE(cache_->rawImage(added));
        cache_->stepDidChange(added, false);
        EXPECT_TRUE(waitForIdle());
        EXPECT_TRUE(cache_->isCanvasSettled(added));
        return added;
    }

    bool inQueue(const QUuid& id) const {
        return std::ranges::find(cache_->settleQueue(), id) != cache_->settleQueue().end();
    }
};

TEST_F(SettleSchedulingTest, CommittedHighlightChangeOfTheSelectedSmallStepPublishesEverythingAtOnce) {
    TutorialStep& step = addStep(1440, 900);
    step.redactions.push_back(redaction({0.08, 0.16, 0.3, 0.12}, RedactionStyle::blur));
    step.notes.push_back(note({0.25, 0.8}, QStringLiteral("点击继续 · Continue")));
    selected_ = step.id;
    ASSERT_TRUE(cache_->rawImage(step));
    cache_->stepDidChange(step, false);
    // A QImage copy keeps its cache key while a new rendering gets a new one, so an equal key
    // later proves reuse and not just equal pixels.
    const qint64 baseKey = cache_->redactedBaseCache().at(step.id).image.cacheKey();

    step.annotation.highlightShape = HighlightShape::circle;
    step.clickPoint = NormalizedPoint{0.3, 0.4};
    const int thumbnails = thumbnailChanges_;
    cache_->stepDidChange(step, false);

    // Before returning: canvas, final image and thumbnail are current; nothing pending.
    ASSERT_TRUE(cache_->isCanvasSettled(step));
    const QImage canvas = *cache_->canvasImage(step);
    const QImage full = cache_->renderedImageCache().at(step.id);
    EXPECT_EQ(canvas, expectedCanvas(step));
    EXPECT_EQ(full, expectedFull(step));
    EXPECT_NE(canvas, full);  // the note is only in the final image
    EXPECT_TRUE(cache_->renderedSignatures().at(step.id) == StepRenderSignature(step, true));
    EXPECT_EQ(thumbnailChanges_, thumbnails + 1);
    EXPECT_EQ(cache_->thumbnail(step)->size(), QSize(480, 300));
    EXPECT_TRUE(cache_->settleDebounceIDs().empty());
    EXPECT_TRUE(cache_->settleQueue().empty());
    // The redactions did not change: their burnt-in base was reused.
    EXPECT_EQ(cache_->redactedBaseCache().at(step.id).image.cacheKey(), baseKey);
    saveArtifact(canvas, "render-cache", "canvas-1440x900");
    saveArtifact(full, "render-cache", "full-1440x900");
    saveArtifact(*cache_->thumbnail(step), "render-cache", "thumbnail-1440x900");
}

TEST_F(SettleSchedulingTest, LargeSelectedStepShowsAPreviewThenItsFullResolutionCanvas) {
    // Both rounds use a new step. In the second there is no reduced raw to draw from, so no
    // preview can appear before the job has run.
    for (const bool withInteractiveRaw : {true, false}) {
        SCOPED_TRACE(withInteractiveRaw);
        TutorialStep& step = addStep(1441, 901);
        selected_ = step.id;
        const QImage raw = screenshotOf(step);
        cache_->storeRawImage(
            raw, step.id, withInteractiveRaw ? std::optional<QImage>(raw.scaled(1440, 900)) : std::nullopt);
        cache_->stepDidChange(step, false);

        EXPECT_EQ(cache_->canvasImageCache().contains(step.id), withInteractiveRaw);
        // The mark tells a preview from the real canvas: an image is cached and canvasImage
        // returns it, yet isCanvasSettled stays false until the worker replaces it.
        EXPECT_EQ(cache_->interactiveCanvasPreviewIDs().contains(step.id), withInteractiveRaw);
        if (withInteractiveRaw) {
            EXPECT_EQ(cache_->canvasImage(step)->size(), QSize(1440, 900));
        }
        EXPECT_EQ(cache_->settleQueue(), (std::vector<QUuid>{step.id}));
        // A change notification makes a demanded entry, which a later prewarm cannot withdraw.
        EXPECT_FALSE(cache_->speculativeSettleIDs().contains(step.id));
        EXPECT_FALSE(cache_->isCanvasSettled(step));

        ASSERT_TRUE(waitForIdle());
        ASSERT_TRUE(cache_->isCanvasSettled(step));
        EXPECT_EQ(*cache_->canvasImage(step), expectedCanvas(step));
        EXPECT_EQ(cache_->renderedImageCache().at(step.id), expectedFull(step));
        EXPECT_EQ(cache_->thumbnail(step)->size(), QSize(480, 300));
        // The job made the interactive raw when there was none.
        EXPECT_EQ(cache_->interactiveRawCache().at(step.id).size(), QSize(1440, 900));
    }
}

// Takes one step through three starting points: nothing cached, everything current, and only a
// preview of the canvas. Each block relies on the state the one before it leaves, so their order
// matters.
TEST_F(SettleSchedulingTest, JobsMakeOnlyWhatIsStale) {
    // 2880 × 1800 never seen: the job loads the file, renders everything and makes the interactive raw.
    TutorialStep& large = addStep(2880, 1800);
    large.redactions.push_back(redaction({0.1, 0.2, 0.3, 0.1}, RedactionStyle::pixelate));
    large.notes.push_back(note({0.7, 0.2}, QStringLiteral("Then press Continue")));
    selected_ = large.id;
    cache_->stepDidChange(large, false);
    ASSERT_TRUE(waitForIdle());
    ASSERT_TRUE(cache_->isCanvasSettled(large));
    EXPECT_EQ(cache_->rawImageCache().at(large.id).size(), QSize(2880, 1800));
    EXPECT_EQ(cache_->interactiveRawCache().at(large.id).size(), QSize(1440, 900));
    const QImage canvas = *cache_->canvasImage(large);
    const QImage full = cache_->renderedImageCache().at(large.id);
    EXPECT_EQ(canvas, expectedCanvas(large));
    EXPECT_EQ(full, expectedFull(large));
    EXPECT_EQ(cache_->thumbnail(large)->size(), QSize(480, 300));
    saveArtifact(canvas, "render-cache", "canvas-2880x1800");
    saveArtifact(full, "render-cache", "full-2880x1800");
    saveArtifact(*cache_->thumbnail(large), "render-cache", "thumbnail-2880x1800-settled");

    // Settled and current: a job renders nothing and only charges the step.
    const TutorialStep other = addStep(640, 400);
    // Loading another raw moves that step to the back of the recency order. Otherwise the large
    // step would already be last, and the check after the job would not show that it was charged
    // again.
    ASSERT_TRUE(cache_->rawImage(other));
    EXPECT_EQ(cache_->fullResRecency().keys().back(), other.id);
    const int canvasChanges = canvasChanges_, thumbnails = thumbnailChanges_;
    cache_->settleNow(large.id);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(cache_->canvasImage(large)->cacheKey(), canvas.cacheKey());
    EXPECT_EQ(canvasChanges_, canvasChanges);
    EXPECT_EQ(thumbnailChanges_, thumbnails);
    EXPECT_EQ(cache_->fullResRecency().keys().back(), large.id);

    // A live preview of a highlight drag, then the drag's end: the canvas alone
    // is redrawn at full size when only the preview is stale.
    large.clickPoint = NormalizedPoint{0.2, 0.3};
    cache_->stepDidChange(large, true);
    EXPECT_TRUE(cache_->interactiveCanvasPreviewIDs().contains(large.id));
    const QImage preview = *cache_->canvasImage(large);
    EXPECT_EQ(preview.size(), QSize(1440, 900));
    saveArtifact(preview, "render-cache", "preview-2880x1800");
    // The fake clock stands still here, so the debounce would not fire by itself. This call ends
    // it early and hands the step to the worker.
    cache_->settlePendingDebounces();
    EXPECT_TRUE(cache_->settleDebounceIDs().empty());
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(cache_->isCanvasSettled(large));
    EXPECT_EQ(*cache_->canvasImage(large), expectedCanvas(large));
    EXPECT_EQ(cache_->renderedImageCache().at(large.id), expectedFull(large));
}

TEST_F(SettleSchedulingTest, CommittedNoteChangeLeavesTheCanvasAndFollowsUpAfterAQuarterSecond) {
    TutorialStep& step = settledSelectedStep(1440, 900);
    // Notes are drawn into the final image but not into the canvas, so the same canvas image must
    // survive the whole test and no canvas signal may be sent.
    const qint64 canvasKey = cache_->canvasImage(step)->cacheKey();
    const int canvasChanges = canvasChanges_;
    step.notes.push_back(note({0.5, 0.5}, QStringLiteral("A note")));
    cache_->stepDidChange(step, false);
    EXPECT_EQ(cache_->canvasImage(step)->cacheKey(), canvasKey);
    EXPECT_EQ(canvasChanges_, canvasChanges);
    EXPECT_EQ(cache_->settleDebounceIDs(), (std::vector<QUuid>{step.id}));
    EXPECT_DOUBLE_EQ(timers_->nextDueTime(), timers_->now() + 0.25);

    // Stops 0.01 s before the due time; the next advance reaches 0.25 s exactly and must fire the
    // timer.
    timers_->advance(0.24);
    EXPECT_FALSE(cache_->renderedSignatures().at(step.id) == StepRenderSignature(step, true));
    timers_->advance(0.01);
    EXPECT_TRUE(cache_->renderedSignatures().at(step.id) == StepRenderSignature(step, true));
    // No event loop turn is needed in between: for a step of this size the timer's callback
    // renders the final image itself.
    EXPECT_EQ(cache_->renderedImageCache().at(step.id), expectedFull(step));
    EXPECT_EQ(cache_->canvasImage(step)->cacheKey(), canvasKey);
    EXPECT_TRUE(cache_->settleDebounceIDs().empty());
}

TEST_F(SettleSchedulingTest, TenLiveChangesSettleOnceAFewTenthsAfterTheLast) {
    TutorialStep& step = settledSelectedStep(1440, 900);
    // Counts thumbnail signals: the live redraws of the canvas send none, while the settle
    // publishes one thumbnail along with the final image.
    int fullRenders = 0;
    QObject::connect(cache_.get(), &StepRenderCache::thumbnailsChanged, [&] { ++fullRenders; });
    for (int i = 0; i < 10; ++i) {
        step.clickPoint = NormalizedPoint{0.3 + 0.02 * i, 0.4};
        // Each call restarts the 0.3 s debounce. Were it not restarted, the one from the first
        // change would fire inside this loop.
        cache_->stepDidChange(step, true);
        // Each live change redraws the canvas at once.
        EXPECT_TRUE(cache_->isCanvasSettled(step));
        timers_->advance(0.1);
    }
    EXPECT_EQ(fullRenders, 0);
    // The last change came at 0.9 s and the loop ended at 1.0 s, so 0.1 s has already passed: 0.1
    // + 0.19 = 0.29, and the next 0.01 reaches 0.30.
    timers_->advance(0.19);  // 0.29 s after the last change
    EXPECT_EQ(fullRenders, 0);
    timers_->advance(0.01);
    EXPECT_EQ(fullRenders, 1);
    EXPECT_TRUE(cache_->renderedSignatures().at(step.id) == StepRenderSignature(step, true));
    timers_->advance(5);
    processPosted();
    EXPECT_EQ(fullRenders, 1);
    EXPECT_FALSE(cache_->hasSettleWorker());
}

TEST_F(SettleSchedulingTest, StepsWithoutACachedRawGetASettleWhenSelectedElseOnlyAThumbnail) {
    const TutorialStep selected = addStep(640, 400);
    const TutorialStep other = addStep(640, 400);
    selected_ = selected.id;
    // Neither raw is loaded, so there is no picture to redraw from yet and a live change of the
    // selected step only starts a debounce.
    cache_->stepDidChange(selected, true);
    EXPECT_EQ(cache_->settleDebounceIDs(), (std::vector<QUuid>{selected.id}));
    EXPECT_TRUE(cache_->settleQueue().empty());
    cache_->stepDidChange(selected, false);
    EXPECT_TRUE(cache_->settleDebounceIDs().empty());
    EXPECT_EQ(cache_->settleQueue(), (std::vector<QUuid>{selected.id}));

    cache_->stepDidChange(other, false);
    EXPECT_EQ(cache_->thumbnailQueue(), (std::vector<QUuid>{other.id}));
    EXPECT_FALSE(inQueue(other.id));
    EXPECT_FALSE(cache_->fullResRecency().costs().contains(other.id));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(cache_->isCanvasSettled(selected));
    EXPECT_TRUE(cache_->thumbnailCache().contains(other.id));
    EXPECT_FALSE(cache_->canvasImageCache().contains(other.id));

    // A whole-document change: loaded or selected steps settle, the rest get thumbnails.
    TutorialStep& third = addStep(640, 400);
    third.index = 3;
    cache_->documentDidChange(steps_);
    EXPECT_EQ(cache_->thumbnailQueue(), (std::vector<QUuid>{third.id}));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(cache_->thumbnailCache().contains(third.id));
}

TEST_F(SettleSchedulingTest, TheWorkerTakesTheSelectedStepFirst) {
    std::vector<QUuid> ids;
    for (int i = 0; i < 3; ++i) {
        const TutorialStep& added = addStep(640, 400);
        ids.push_back(added.id);
        // With their raws cached, unselected steps are queued for a full settle rather than only a
        // thumbnail.
        cache_->storeRawImage(screenshotOf(added), added.id);
    }
    const QUuid a = ids[0], b = ids[1], c = ids[2];
    cache_->stepDidChange(*step(b), false);
    cache_->stepDidChange(*step(c), false);
    selected_ = a;
    cache_->settleNow(b);  // already queued: stays in place
    cache_->prewarmSettles({*step(a)});
    EXPECT_EQ(cache_->settleQueue(), (std::vector<QUuid>{b, c, a}));
    std::vector<QUuid> published;
    QObject::connect(cache_.get(), &StepRenderCache::canvasImagesChanged,
                     [&](const QUuid& id) { published.push_back(id); });
    ASSERT_TRUE(waitForIdle());
    // The choice is made when the worker takes an entry: a is last in the queue but goes first,
    // then b and c follow in queue order.
    EXPECT_EQ(published, (std::vector<QUuid>{a, b, c}));
}

TEST_F(SettleSchedulingTest, SpeculativeEntriesAreWithdrawnButDemandedOnesStay) {
    std::vector<TutorialStep> added;
    for (int i = 0; i < 4; ++i) added.push_back(addStep(640, 400));
    const TutorialStep &a = added[0], &b = added[1], &c = added[2], &d = added[3];
    selected_ = a.id;
    // Nothing runs while the event loop is not entered: the queue is examined as it stands.
    cache_->prewarmSettles({c});
    EXPECT_TRUE(cache_->speculativeSettleIDs().contains(c.id));
    // Each prewarm replaces the speculative entries of the one before, so asking for b drops c.
    cache_->prewarmSettles({b});
    EXPECT_FALSE(inQueue(c.id));
    EXPECT_TRUE(inQueue(b.id));

    // A demanded enqueue removes the mark without moving the entry; a
    // speculative enqueue of a demanded entry leaves it demanded.
    cache_->prewarmSettles({b, d});
    cache_->settleNow(d.id);
    cache_->prewarmSettles({d});
    EXPECT_FALSE(cache_->speculativeSettleIDs().contains(d.id));
    cache_->prewarmSettles({c});
    EXPECT_TRUE(inQueue(d.id));
    EXPECT_FALSE(inQueue(b.id));
    // The selected step's speculative entry is never withdrawn by a prewarm.
    cache_->prewarmSettles({a});
    EXPECT_FALSE(inQueue(c.id));
    cache_->prewarmSettles({c});
    // The queue in steps: d alone, then d c, then d a once c is withdrawn, then d a c, as the
    // selected a is kept although the last prewarm names only c.
    EXPECT_EQ(cache_->settleQueue(), (std::vector<QUuid>{d.id, a.id, c.id}));
    ASSERT_TRUE(waitForIdle());
}

TEST_F(SettleSchedulingTest, EnsureSettledWaitsForTheJobAndACancelledWaitWithdrawsItsEntry) {
    const TutorialStep blocker = addStep(2880, 1800);
    const TutorialStep waited = addStep(640, 400);
    const TutorialStep abandoned = addStep(640, 400);
    // Selecting the blocker also keeps abandoned an ordinary step; the selected step's entry would
    // outlive a cancelled wait, as the end of this test shows.
    selected_ = blocker.id;
    cache_->stepDidChange(blocker, false);  // queued first, taken first

    auto done = cache_->ensureSettled(waited);
    // The first wait still ends in a settled step, so a further ensureSettled does not withdraw
    // earlier speculative entries the way prewarmSettles does.
    auto cancelled = cache_->ensureSettled(abandoned);
    EXPECT_TRUE(cache_->speculativeSettleIDs().contains(abandoned.id));
    // Cancelled before the event loop runs, so its job cannot have started and there is only a
    // queue entry to withdraw.
    cancelled.cancel();
    ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }, 20000));
    EXPECT_TRUE(cache_->isCanvasSettled(waited));
    EXPECT_FALSE(cache_->canvasImageCache().contains(abandoned.id));
    EXPECT_FALSE(inQueue(abandoned.id));
    ASSERT_TRUE(waitForIdle());
    EXPECT_FALSE(cache_->canvasImageCache().contains(abandoned.id));

    // Settled already: finished at once, only charged.
    EXPECT_TRUE(cache_->ensureSettled(waited).isFinished());
    EXPECT_EQ(cache_->fullResRecency().keys().back(), waited.id);
    EXPECT_TRUE(cache_->settleQueue().empty());

    // A cancelled wait for the selected step keeps its entry.
    const TutorialStep selectedWait = addStep(640, 400);
    selected_ = selectedWait.id;
    auto selectedFuture = cache_->ensureSettled(selectedWait);
    selectedFuture.cancel();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(cache_->isCanvasSettled(selectedWait));
}

TEST_F(SettleSchedulingTest, AStepEditedDuringItsJobKeepsOnlyWhatStillMatchesAndSettlesAgain) {
    enum class Edit { note, redaction, deletion };
    for (const Edit edit : {Edit::note, Edit::redaction, Edit::deletion}) {
        SCOPED_TRACE(static_cast<int>(edit));
        TutorialStep& target = addStep(2880, 1800);
        const QUuid id = target.id;
        selected_.reset();
        // The cached raw gets the unselected step a settle; leaving out the interactive raw makes
        // the job produce one, which the checks below look for.
        cache_->storeRawImage(screenshotOf(target), id);
        cache_->stepDidChange(target, false);  // not selected: queued
        processPosted();                       // the worker has started the job
        ASSERT_TRUE(cache_->inFlightSettleIDs().contains(id));
        std::vector<QUuid> published;
        int thumbnailsStored = 0;
        auto connection = QObject::connect(cache_.get(), &StepRenderCache::canvasImagesChanged,
                                           [&](const QUuid& changed) { published.push_back(changed); });
        auto thumbnailConnection =
            QObject::connect(cache_.get(), &StepRenderCache::thumbnailsChanged, [&] { ++thumbnailsStored; });
        // No event loop turn lies between the start of the job and this edit, so its result cannot
        // be handed over earlier, however fast it computes.
        switch (edit) {
            case Edit::note:
                target.notes.push_back(note({0.4, 0.4}, QStringLiteral("moved meanwhile")));
                break;
            case Edit::redaction:
                target.redactions.push_back(redaction({0.2, 0.2, 0.2, 0.2}));
                break;
            case Edit::deletion:
                removeStep(id);
                break;
        }
        // The first job publishes only what still matches and queues the step
        // again; the second job (no further notification) brings the rest.
        ASSERT_TRUE(waitForIdle());
        // Looked up again because target refers to an element that the deletion has removed; the
        // result is null in that case.
        const TutorialStep* live = step(id);
        switch (edit) {
            case Edit::note:  // canvas from the first job, final image and thumbnail from the second
                // The canvas of the first job has no notes in it and so still matches; only the
                // outdated final image and thumbnail are rejected.
                EXPECT_EQ(published, (std::vector<QUuid>{id}));
                EXPECT_EQ(thumbnailsStored, 1);
                break;
            case Edit::redaction:  // nothing from the first job but the raws
                EXPECT_EQ(published, (std::vector<QUuid>{id}));
                EXPECT_EQ(thumbnailsStored, 1);
                // A base left from the first job would lack the new redaction, so the stored one
                // must carry the keys of the live step.
                EXPECT_TRUE(cache_->redactedBaseCache().at(id).redactions ==
                            RedactionRenderKey::makeKeys(live->redactions));
                EXPECT_EQ(cache_->interactiveRawCache().at(id).size(), QSize(1440, 900));
                break;
            case Edit::deletion:
                EXPECT_TRUE(published.empty());
                EXPECT_EQ(thumbnailsStored, 0);
                EXPECT_FALSE(cache_->interactiveRawCache().contains(id));
                EXPECT_FALSE(inQueue(id));
                break;
        }
        if (live) {
            EXPECT_TRUE(cache_->isCanvasSettled(*live));
            EXPECT_EQ(*cache_->canvasImage(*live), expectedCanvas(*live));
            EXPECT_EQ(cache_->renderedImageCache().at(id), expectedFull(*live));
            if (edit == Edit::redaction) {
                saveArtifact(cache_->renderedImageCache().at(id), "render-cache",
                             "full-after-redaction-edit");
            }
        }
        // The lambdas refer to variables of this round, so they must be disconnected before the
        // next round sends signals.
        QObject::disconnect(connection);
        QObject::disconnect(thumbnailConnection);
    }
}

TEST_F(SettleSchedulingTest, AWorkerFromBeforeAResetTakesNothing) {
    const TutorialStep s = addStep(640, 400);
    cache_->storeRawImage(screenshotOf(s), s.id);
    cache_->stepDidChange(s, false);
    ASSERT_TRUE(cache_->hasSettleWorker());
    cache_->resetRenderCache();
    // The step comes back under the new generation before the old worker's turn.
    cache_->storeRawImage(screenshotOf(s), s.id);
    cache_->enqueueThumbnails({});
    processPosted();
    // The old worker ends on its turn without rendering the step, even though the step's raw is
    // cached again.
    EXPECT_FALSE(cache_->hasSettleWorker());
    EXPECT_TRUE(cache_->settleQueue().empty());
    EXPECT_FALSE(cache_->canvasImageCache().contains(s.id));
}

}  // namespace
}  // namespace veltrana::test

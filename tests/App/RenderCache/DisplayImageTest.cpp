// The canvas image at the size the canvas draws it: made once with its
// corners cut, the same picture as drawing the image scaled through the
// rounded outline; kept per step within the budget and only while the canvas
// image it was made from is current.
#include "RenderCacheFixture.h"

#include "App/DisplayImage.h"

#include "TestSupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>

namespace veltrana::test {
namespace {

using Cache = StepRenderCache;

// The slow way: the image smoothly scaled, drawn through an antialiased
// rounded clip into a transparent image.
QImage clippedReference(const QImage& image, QSize size, double radius) {
    const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.setClipPath(outline);
    painter.drawImage(QPoint(0, 0), scaled);
    return out;
}

TEST(DisplayImageTest, ScaledDownItIsTheClippedPictureElseTheImageInTheScreensLayout) {
    const QImage screenshot = screenshotImage(900, 600, 3).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage translucent = screenshot.copy();
    translucent.setPixelColor(450, 300, QColor(10, 20, 30, 100));

    const DisplayImage scaled = makeDisplayImage(screenshot, QSize(450, 300), 10);
    ASSERT_EQ(scaled.image.size(), QSize(450, 300));
    EXPECT_TRUE(scaled.rounded);
    EXPECT_TRUE(scaled.opaque);
    EXPECT_EQ(scaled.sourceKey, screenshot.cacheKey());
    EXPECT_EQ(scaled.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_LE(largestChannelDifference(scaled.image, clippedReference(screenshot, QSize(450, 300), 10)), 2);
    EXPECT_EQ(qAlpha(scaled.image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(scaled.image.pixel(449, 299)), 0);
    saveArtifact(scaled.image, "display-image", "scaled-450x300");

    EXPECT_FALSE(makeDisplayImage(translucent, QSize(450, 300), 10).opaque);

    // Not smaller on both sides: the image itself, converted, not rounded.
    for (const QSize size : {QSize(900, 600), QSize(1800, 1200), QSize(450, 800)}) {
        const DisplayImage whole = makeDisplayImage(screenshot, size, 10);
        EXPECT_FALSE(whole.rounded) << size.width();
        EXPECT_TRUE(whole.opaque);
        EXPECT_EQ(whole.image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(whole.image, screenshot.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    EXPECT_FALSE(makeDisplayImage(translucent, QSize(1800, 1200), 10).opaque);
    EXPECT_TRUE(makeDisplayImage(QImage(), QSize(10, 10), 10).image.isNull());
}

class DisplayImageCacheTest : public RenderCacheTest {
protected:
    // A selected small step with its canvas published.
    TutorialStep& settledStep() {
        TutorialStep& step = addStep(800, 500);
        selected_ = step.id;
        EXPECT_TRUE(cache_->rawImage(step));
        cache_->stepDidChange(step, false);
        EXPECT_TRUE(cache_->isCanvasSettled(step));
        return step;
    }
};

TEST_F(DisplayImageCacheTest, MadeOnceChargedWithItsStepAndGoneWithItsCanvasImage) {
    TutorialStep& step = settledStep();
    const Cache::DisplayRequest request{step.id, QSize(400, 250), 10};
    EXPECT_FALSE(cache_->displayImage(request));
    const std::int64_t before = cache_->fullResolutionCost(step.id);

    const auto made = cache_->ensureDisplayImage(request);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->image.size(), QSize(400, 250));
    EXPECT_EQ(made->sourceKey, cache_->canvasImage(step)->cacheKey());
    EXPECT_EQ(cache_->fullResolutionCost(step.id), before + made->image.sizeInBytes());
    EXPECT_EQ(cache_->fullResRecency().costs().at(step.id), before + made->image.sizeInBytes());
    // Asked again: the same pixels, not made anew.
    EXPECT_EQ(cache_->ensureDisplayImage(request)->image.cacheKey(), made->image.cacheKey());
    // Another size, another radius: not this one.
    EXPECT_FALSE(cache_->displayImage({step.id, QSize(300, 200), 10}));
    EXPECT_FALSE(cache_->displayImage({step.id, QSize(400, 250), 20}));
    // Shown larger than the image, every size shares the image itself, kept
    // beside the scaled one (zooming in and out again makes neither anew).
    const auto whole = cache_->ensureDisplayImage({step.id, QSize(1000, 625), 10});
    ASSERT_TRUE(whole);
    EXPECT_EQ(cache_->displayImage({step.id, QSize(1600, 1000), 10})->image.cacheKey(), whole->image.cacheKey());
    EXPECT_EQ(cache_->displayImage(request)->image.cacheKey(), made->image.cacheKey());
    EXPECT_EQ(cache_->fullResolutionCost(step.id),
              before + made->image.sizeInBytes() + whole->image.sizeInBytes());

    // A new canvas image drops it.
    step.clickPoint = NormalizedPoint{0.7, 0.2};
    cache_->stepDidChange(step, false);
    ASSERT_TRUE(cache_->isCanvasSettled(step));
    EXPECT_FALSE(cache_->displayImageCache().contains(step.id));
    EXPECT_FALSE(cache_->displayImage(request));

    // Eviction and reset drop it.
    ASSERT_TRUE(cache_->ensureDisplayImage(request));
    cache_->evictFullResolution(step.id);
    EXPECT_FALSE(cache_->displayImageCache().contains(step.id));
    ASSERT_TRUE(cache_->rawImage(step));
    cache_->stepDidChange(step, false);
    ASSERT_TRUE(cache_->ensureDisplayImage(request));
    cache_->resetRenderCache();
    EXPECT_TRUE(cache_->displayImageCache().empty());
    EXPECT_FALSE(cache_->ensureDisplayImage(request));  // no canvas image
}

TEST_F(DisplayImageCacheTest, PreparedOffTheThreadAndKeptOnlyForTheCanvasImageItWasMadeFrom) {
    TutorialStep& step = settledStep();
    const Cache::DisplayRequest request{step.id, QSize(400, 250), 10};
    const Cache::DisplayRequest unknown{QUuid::createUuid(), QSize(400, 250), 10};
    cache_->prepareDisplayImages({request, unknown});
    EXPECT_FALSE(cache_->displayImage(request));  // not on this thread
    ASSERT_TRUE(waitUntil([&] { return cache_->displayImage(request).has_value(); }));
    EXPECT_EQ(cache_->displayImage(request)->image,
              makeDisplayImage(*cache_->canvasImage(step), QSize(400, 250), 10).image);
    EXPECT_EQ(cache_->displayImageCache().size(), 1u);

    // The canvas image changes while the copy is being made: it is dropped.
    const Cache::DisplayRequest other{step.id, QSize(500, 300), 10};
    cache_->prepareDisplayImages({other});
    step.clickPoint = NormalizedPoint{0.1, 0.9};
    cache_->stepDidChange(step, false);
    ASSERT_TRUE(waitForIdle());
    for (int turn = 0; turn < 5; ++turn) {
        QThreadPool::globalInstance()->waitForDone();
        processPosted();
    }
    EXPECT_FALSE(cache_->displayImage(other));
    EXPECT_FALSE(cache_->displayImageCache().contains(step.id));
}

}  // namespace
}  // namespace veltrana::test

/*
 * Supplies render cache tests with a StepRenderCache that works on steps held in memory and image
 * files in a folder of the fixture. The cache reaches steps, store and selection through callbacks
 * that read the fixture's current members, so a test changes what the cache sees by changing
 * those. Screenshots are drawn from a size and a seed, and the seed is kept in the file name, so
 * the expected pictures can be rebuilt without reading files or asking the cache. Signal handlers
 * count the cache's announcements for tests to compare.
 */
#include "RenderCacheFixture.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>

namespace veltrana::test {

// The same arguments give the same pixels, which screenshotOf() relies on. The width must be at
// least 4, because the row lengths are taken modulo width / 4.
QImage screenshotImage(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 242));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, width, height / 12), QColor(40 + seed * 13 % 120, 70, 140));
    for (int row = 0; row < 12; ++row) {
        const int y = height / 6 + row * height / 16;
        // Rows differ in length by row and seed: for width 900, seed 3 and row 1 it is 450 - (37 +
        // 33) % 225 = 380.
        painter.fillRect(QRect(width / 12, y, width / 2 - (row * 37 + seed * 11) % (width / 4), height / 40),
                         QColor(60, 64, 72));
    }
    // Lies where addStep() puts detectedElementRect: 0.55 and 0.45 from the top left, a tenth wide
    // and a fourteenth high. The click point given there falls near its middle. Change them
    // together.
    painter.fillRect(QRect(width * 11 / 20, height * 9 / 20, width / 10, height / 14),
                     QColor(20, 110, 240 - seed % 40));
    painter.end();
    return image;
}

RedactionRegion redaction(NormalizedRect rect, RedactionStyle style) {
    RedactionRegion region;
    region.id = QUuid::createUuid();
    region.rect = rect;
    region.style = style;
    return region;
}

TextNoteAnnotation note(NormalizedPoint position, const QString& text) {
    TextNoteAnnotation added;
    added.id = QUuid::createUuid();
    added.position = position;
    added.text = text;
    return added;
}

RenderCacheTest::RenderCacheTest() {
    // A 129th step would move the vector and leave those references dangling.
    steps_.reserve(128);  // tests keep references to the steps they add
    store_.emplace(QUuid::createUuid(), folder_.path());
    cache_ = std::make_unique<StepRenderCache>(timers_);
    cache_->setEnvironment(StepRenderCache::Environment{
        .liveStep = [this](const QUuid& id) -> std::optional<TutorialStep> {
            // Hands out a copy, so later edits by the test reach the cache only when it asks
            // again; a removed step yields nullopt.
            if (auto* found = step(id)) return *found;
            return std::nullopt;
        },
        .store = [this]() -> std::optional<DocumentStore> {
            if (!storeOpen_) return std::nullopt;
            return store_;
        },
        .selectedStepID = [this] { return selected_; },
    });
    QObject::connect(cache_.get(), &StepRenderCache::canvasImagesChanged, [this](const QUuid& id) {
        ++canvasChanges_;
        canvasChangeIDs_.push_back(id);
    });
    QObject::connect(cache_.get(), &StepRenderCache::thumbnailsChanged, [this] { ++thumbnailChanges_; });
}

RenderCacheTest::~RenderCacheTest() {
    // Background work must not outlive the folder it reads.
    QThreadPool::globalInstance()->waitForDone();
    // Destroyed here, while the members its callbacks and signal handlers use still exist. Events
    // left in the queue are then delivered before the next test begins.
    cache_.reset();
    processPosted();
}

TutorialStep& RenderCacheTest::addStep(int width, int height, bool writeFile) {
    TutorialStep added;
    added.id = QUuid::createUuid();
    added.index = static_cast<std::int64_t>(steps_.size()) + 1;
    // Counted apart from the list size, so a file name is not reused after removeStep(), whereas
    // an index can be.
    const int seed = nextSeed_++;
    added.imageFileName = QStringLiteral("step-%1.png").arg(seed);
    added.imagePixelWidth = width;
    added.imagePixelHeight = height;
    added.clickPoint = NormalizedPoint{0.6, 0.485};
    added.annotation.detectedElementRect = NormalizedRect{0.55, 0.45, 0.1, 1.0 / 14};
    // Without the file the step still names an image, which gives tests a step whose screenshot is
    // missing.
    if (writeFile) store_->writeImage(screenshotImage(width, height, seed), added.imageFileName);
    steps_.push_back(added);
    return steps_.back();
}

TutorialStep& RenderCacheTest::addTextStep() {
    TutorialStep added;
    added.id = QUuid::createUuid();
    added.index = static_cast<std::int64_t>(steps_.size()) + 1;
    added.title = QStringLiteral("Only text");
    steps_.push_back(added);
    return steps_.back();
}

TutorialStep* RenderCacheTest::step(const QUuid& id) {
    for (auto& candidate : steps_) {
        if (candidate.id == id) return &candidate;
    }
    return nullptr;
}

void RenderCacheTest::removeStep(const QUuid& id) {
    // Later steps move down one place, so references to them taken earlier no longer refer to the
    // same step.
    std::erase_if(steps_, [&](const TutorialStep& candidate) { return candidate.id == id; });
}

QImage RenderCacheTest::screenshotOf(const TutorialStep& step) const {
    // Cuts off "step-" (5 characters) and ".png" (4): "step-12.png" has 11, so 2 are taken from
    // position 5, giving 12.
    const int seed = step.imageFileName.mid(5, step.imageFileName.size() - 9).toInt();
    return screenshotImage(static_cast<int>(step.imagePixelWidth), static_cast<int>(step.imagePixelHeight),
                           seed);
}

bool RenderCacheTest::waitForIdle(int timeoutMs) {
    return waitUntil(
        [this] {
            // All three must hold in the same poll, since settling and thumbnails are tracked
            // separately.
            return !cache_->hasSettleWorker() && cache_->inFlightSettleIDs().empty() &&
                   !cache_->hasThumbnailWorker();
        },
        timeoutMs);
}

void RenderCacheTest::processPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage RenderCacheTest::expectedCanvas(const TutorialStep& step) const {
    const AnnotatedImageRenderer renderer;
    // Redactions go into the pixels first and annotations are drawn over the result.
    // expectedFull() differs only in the last argument to render().
    const QImage base = renderer.redactionRenderer().renderRedactions(step.redactions, screenshotOf(step));
    return renderer.render(base, step, false);
}

QImage RenderCacheTest::expectedFull(const TutorialStep& step) const {
    const AnnotatedImageRenderer renderer;
    const QImage base = renderer.redactionRenderer().renderRedactions(step.redactions, screenshotOf(step));
    return renderer.render(base, step, true);
}

}  // namespace veltrana::test

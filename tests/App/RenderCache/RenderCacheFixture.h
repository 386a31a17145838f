#pragma once

#include "App/FakeTimerSource.h"
#include "App/StepRenderCache.h"
#include "Models/DocumentStore.h"
#include "Models/TutorialStep.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace veltrana::test {

// A screenshot-like picture of exactly width × height: bands, a button, a
// grid of dark marks, all depending on `seed`.
QImage screenshotImage(int width, int height, int seed);

RedactionRegion redaction(NormalizedRect rect, RedactionStyle style = RedactionStyle::pixelate);
TextNoteAnnotation note(NormalizedPoint position, const QString& text);

// A render cache over a real document store in a temporary folder, with a
// small document (the steps below), a selection and a fake clock.
class RenderCacheTest : public ::testing::Test {
protected:
    RenderCacheTest();
    ~RenderCacheTest() override;

    // A step of `width` × `height` with a click point and element rectangle;
    // the screenshot is written to the store when `writeFile`. Appended to the
    // document.
    TutorialStep& addStep(int width, int height, bool writeFile = true);
    // A text-only step, appended.
    TutorialStep& addTextStep();
    TutorialStep* step(const QUuid& id);
    void removeStep(const QUuid& id);
    // The screenshot written for a step (or made for it, when not written).
    QImage screenshotOf(const TutorialStep& step) const;

    // Runs the event loop until the settle worker, its jobs and the thumbnail
    // worker are idle. False after a time-out.
    bool waitForIdle(int timeoutMs = 20000);
    // Runs queued calls of the event loop once, for work posted to the next turn.
    static void processPosted();

    // What the cache should show for a step: the redacted screenshot drawn
    // without and with notes, at full size.
    QImage expectedCanvas(const TutorialStep& step) const;
    QImage expectedFull(const TutorialStep& step) const;

    QTemporaryDir folder_;
    std::optional<DocumentStore> store_;
    bool storeOpen_ = true;
    std::vector<TutorialStep> steps_;
    std::optional<QUuid> selected_;
    std::shared_ptr<FakeTimerSource> timers_ = std::make_shared<FakeTimerSource>();
    std::unique_ptr<StepRenderCache> cache_;
    int nextSeed_ = 1;
    // Counts of the two change signals.
    int canvasChanges_ = 0;
    int thumbnailChanges_ = 0;
    std::vector<QUuid> canvasChangeIDs_;
};

}  // namespace veltrana::test

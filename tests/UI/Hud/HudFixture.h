#pragma once

// Shared pieces of the HUD tests: a harness whose permissions are granted and
// whose capture coordinator "grabs" a plain screen (no real display), clicks
// through the fake click source, and a manual animation clock that moves
// together with the harness's fake clock.

#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"

#include "App/AppState.h"

#include <QAnimationDriver>
#include <QColor>
#include <QImage>
#include <QTest>

#include <cmath>

namespace veltrana::test {

inline AppStateHarness::Options hudRecordingOptions() {
    AppStateHarness::Options options;
    options.permissionsGranted = true;
    options.textRecognizer = std::make_shared<ScriptedTextRecognizer>();
    options.grab = [](QPointF point, qint64, bool) {
        GrabbedFrame frame;
        frame.image = QImage(800, 600, QImage::Format_RGB32);
        frame.image.fill(QColor(240, 240, 240));
        frame.captureGlobalRect = QRectF(0, 0, 800, 600);
        frame.normalizedClickPoint = NormalizedPoint{point.x() / 800, point.y() / 600};
        return frame;
    };
    options.inspect = [](const std::vector<ModifierKey>&, QPointF) {
        AccessibilitySnapshot snapshot;
        snapshot.context.appName = QStringLiteral("Probe");
        return snapshot;
    };
    return options;
}

inline bool startHudRecording(AppStateHarness& h) {
    h.state().toggleRecording();
    return waitUntil([&] { return h.state().recordingState() == RecordingState::recording; });
}

// One captured click (spaced so the click monitor takes it as a click of its
// own); waits until the step is in the document.
inline bool captureClick(AppStateHarness& h, QPointF at = QPointF(400, 300)) {
    const std::size_t before = h.state().document().steps.size();
    QTest::qWait(180);
    MouseSourceEvent event;
    event.type = MouseSourceEvent::Type::leftMouseDown;
    event.location = at;
    FakeMouseSource::send(h.mouse(), event);
    return waitUntil(
        [&] { return h.state().document().steps.size() > before && !h.state().isProcessingStep(); }, 15000);
}

// Animations advance only when step() is called.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return now_; }
    void step(qint64 milliseconds) {
        now_ += milliseconds;
        advance();
    }

private:
    qint64 now_ = 0;
};

}  // namespace veltrana::test

#pragma once

// Shared pieces of the recording tests: a harness whose permissions are
// granted and whose capture coordinator "grabs" a plain screen and names the
// clicked application, clicks through the fake click source, and payloads
// made by hand for the step pipeline.

#include "AppStateHarness.h"
#include "ScriptedTextRecognizer.h"
#include "TestSupport.h"

#include "App/AppState.h"
#include "CaptureEngine/CapturedStepPayload.h"
#include "Models/Localization.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace veltrana::test {

class RecordingTest : public ::testing::Test {
protected:
    RecordingTest() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    ~RecordingTest() override { setInterfaceLanguageOverride(std::nullopt); }

    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    // Permissions granted; every click grabs a plain 800 × 600 screen and
    // lands in the application "Probe"; recognition finds no text.
    static AppStateHarness::Options recordingOptions() {
        AppStateHarness::Options options;
        options.permissionsGranted = true;
        options.textRecognizer = std::make_shared<ScriptedTextRecognizer>();
        options.grab = [](QPointF point, qint64, bool) {
            GrabbedFrame frame;
            frame.image = QImage(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
            frame.image.fill(QColor(240, 240, 240));
            frame.captureGlobalRect = QRectF(0, 0, kScreenWidth, kScreenHeight);
            frame.normalizedClickPoint = NormalizedPoint{point.x() / kScreenWidth, point.y() / kScreenHeight};
            return frame;
        };
        options.inspect = [](const std::vector<ModifierKey>&, QPointF) {
            AccessibilitySnapshot snapshot;
            snapshot.context.appName = QStringLiteral("Probe");
            return snapshot;
        };
        return options;
    }

    // Toggles a recording on and waits until it runs.
    static void startRecording(AppStateHarness& h) {
        h.state().toggleRecording();
        ASSERT_TRUE(waitUntil([&] { return h.state().recordingState() == RecordingState::recording; }));
    }

    // A left click at a global point, through the fake click source. Clicks
    // are spaced so the click monitor takes each as a click of its own.
    static void click(AppStateHarness& h, QPointF at) {
        QTest::qWait(180);
        MouseSourceEvent event;
        event.type = MouseSourceEvent::Type::leftMouseDown;
        event.location = at;
        FakeMouseSource::send(h.mouse(), event);
    }

    static bool waitForSteps(AppStateHarness& h, std::size_t count) {
        return waitUntil(
            [&] { return h.state().document().steps.size() >= count && !h.state().isProcessingStep(); },
            15000);
    }

    // A plain screenshot of `size` for a payload made by hand.
    static QImage screen(QSize size = QSize(kScreenWidth, kScreenHeight)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 240));
        return image;
    }

    // A payload of a left click in "Probe" at the image's centre.
    static CapturedStepPayload payload(QDateTime at = QDateTime::currentDateTimeUtc()) {
        CapturedStepPayload p;
        p.timestamp = at;
        p.image = screen();
        p.clickPoint = NormalizedPoint{0.5, 0.5};
        p.context.appName = QStringLiteral("Probe");
        p.context.elementRect = NormalizedRect{0.4, 0.45, 0.2, 0.05};
        return p;
    }

    // Hands one payload of the open document to the pipeline and waits for it to end.
    static void handle(AppStateHarness& h, const CapturedStepPayload& p) {
        const QFuture<void> done = h.state().handleCapturedStep(p, h.state().document().id);
        ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }, 15000));
        EXPECT_FALSE(h.state().isProcessingStep());
    }

    static QString zh(const char* text) { return QString::fromUtf8(text); }
};

}  // namespace veltrana::test

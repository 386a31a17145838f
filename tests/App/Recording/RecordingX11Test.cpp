// A whole recording on the real display, window manager and accessibility
// bus: the real click monitor, inspector, grabber, text scanner, contour
// detector and templates, and a real project folder. Another program (the
// accessibility probe) shows a "Save" button, a password field and a line
// with an e-mail address; real clicks go to the button and the field.
#include "AppStateHarness.h"
#include "TestSupport.h"
#include "XTestInjector.h"

#include "App/AppState.h"
#include "App/StepRenderCache.h"
#include "Models/Localization.h"
#include "Platform/Accessibility/AccessibilityBusStatus.h"
#include "Platform/TextRecognition/TesseractTextRecognizer.h"
#include "PrivacyEngine/RedactionRenderer.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace veltrana::test {
namespace {

// The probe program in a process of its own; killed on destruction.
class Probe {
public:
    // Starts the probe without waiting for it; waitReady() has to follow before the rectangles can
    // be used.
    Probe() {
        // Begins with the inherited environment, because the child still needs values such as the
        // display and the session bus address.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Forces Qt's X11 platform plugin, so the window is on the display that the injected
        // clicks go to. The accessibility variables make Qt expose its widgets without waiting for
        // a screen reader.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(VELTRANA_ACCESSIBILITY_PROBE),
                       {QStringLiteral("record"), QStringLiteral("400"), QStringLiteral("250")});
    }
    ~Probe() {
        // Nothing is left to end if the probe has already exited or never started.
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        // Waits for the killed process to be gone, so that its window does not linger and the
        // QProcess is not destroyed while still running.
        process_.waitForFinished(5000);
    }
    // Reads the probe's output until it prints "ready", collecting rectangles on the way. Returns
    // false when the process ends first or about 20 seconds pass.
    bool waitReady() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            // Takes all complete lines already buffered before the process state is looked at, so
            // output written just before an exit is still used.
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                if (line == QLatin1String("ready")) return true;
                const QStringList parts = line.split(u' ');
                // A rectangle line has five parts, a name followed by x, y, width and height:
                // "save 10 20 80 30" is stored under "save". Lines with another number of parts
                // are skipped.
                if (parts.size() == 5)
                    rects[parts[0]] = QRectF(parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble(),
                                             parts[4].toDouble());
            }
            if (process_.state() == QProcess::NotRunning) return false;
            // Waits at most 100 ms at a time, so an exit or the overall time limit is noticed soon
            // even when the probe prints nothing.
            process_.waitForReadyRead(100);
        }
        return false;
    }

    // Screen rectangles by name, filled only by waitReady(). Reading a name that was not printed
    // yields an empty rectangle.
    QMap<QString, QRectF> rects;

private:
    QProcess process_;
};

// A step's normalized rectangle on the screen, from where its click landed.
QRectF globalRect(const TutorialStep& step, QPointF clickedAt, const NormalizedRect& rect) {
    const double w = static_cast<double>(step.imagePixelWidth);
    const double h = static_cast<double>(step.imagePixelHeight);
    // The click point is known both on the screen and within the image, which gives the image's
    // origin. For an 800 × 600 image clicked at (500, 400) with a click point of 0.5, 0.5, the
    // origin is (100, 100), and a rect.x of 0.25 lands at 300. The step must have a click point,
    // and one image pixel must equal one screen unit.
    const QPointF origin(clickedAt.x() - step.clickPoint->x * w, clickedAt.y() - step.clickPoint->y * h);
    return QRectF(origin.x() + rect.x * w, origin.y() + rect.y * h, rect.width * w, rect.height * h);
}

bool near(const QRectF& a, const QRectF& b, double tolerance) {
    // Compares the four edges one by one, so an error in size cannot hide behind a matching
    // position. A difference equal to the tolerance still passes.
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QString recognizedText(const QImage& image) {
    QString text;
    // Joins all candidates of each line, not only the first, so a text counts as absent only if no
    // alternative reading contains it.
    for (const RecognizedTextLine& line :
         TesseractTextRecognizer::shared()->recognize(image, RecognitionLevel::accurate))
        for (const TextCandidate& candidate : line.candidates) text += candidate.text() + QLatin1Char('\n');
    return text;
}

TEST(RecordingX11, TwoRealClicksBecomeTwoRedactedStepsOnDisk) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    ASSERT_TRUE(AccessibilityBusStatus::setEnabled(true));
    DisplayInputLock lock;
    XTestInjector input;
    ASSERT_TRUE(input.available());
    Probe probe;
    // The rectangles used as click targets below are complete only once this has succeeded.
    ASSERT_TRUE(probe.waitReady());
    QTest::qWait(500);

    AppStateHarness::Options options;
    options.realCapture = true;
    options.permissionsGranted = true;
    AppStateHarness h(options);
    // The document is set to English while the interface stays Chinese. The step title below is
    // therefore expected in English, and the document title with its Chinese ending.
    h.state().modifyDocument([](TutorialDocument& document) {
        document.language = CopyLanguage::en;
        document.tone = CopyTone::sop;
    });
    h.state().toggleRecording();
    ASSERT_TRUE(waitUntil([&] { return h.state().recordingState() == RecordingState::recording; }));

    const QPointF save = probe.rects["save"].center();
    const QPointF password = probe.rects["password"].center();
    // The pointer takes whole pixels while the centres may be fractional. The difference stays
    // below one pixel, well within the tolerance of 3 used for the password block.
    input.moveTo(static_cast<int>(save.x()), static_cast<int>(save.y()));
    QTest::qWait(200);
    input.click(1);
    // The second click waits for the first step, which fixes the order: steps[0] is the button and
    // steps[1] the password field.
    ASSERT_TRUE(waitUntil([&] { return h.state().document().steps.size() == 1; }, 60000));
    QTest::qWait(400);
    input.moveTo(static_cast<int>(password.x()), static_cast<int>(password.y()));
    QTest::qWait(200);
    input.click(1);
    ASSERT_TRUE(waitUntil([&] { return h.state().document().steps.size() == 2; }, 60000));
    h.state().toggleRecording();
    // The second step may be in the document while work on it goes on, so the checks wait until
    // processing has ended.
    ASSERT_TRUE(waitUntil([&] { return !h.state().isProcessingStep(); }, 30000));

    const TutorialDocument& document = h.state().document();
    ASSERT_EQ(document.steps.size(), 2u);
    const TutorialStep& first = document.steps[0];
    const TutorialStep& second = document.steps[1];
    ASSERT_TRUE(h.state().documentStore());
    const QString images = h.state().documentStore()->projectURL() + QStringLiteral("/images/");
    for (const TutorialStep& step : document.steps) {
        // The file name is the step's id in upper case and without braces, which ties each image
        // to its step.
        EXPECT_EQ(step.imageFileName, step.id.toString(QUuid::WithoutBraces).toUpper() + ".png");
        // QImageReader gets the size from the file itself, so the dimensions recorded in the step
        // are checked against what was really written.
        EXPECT_EQ(QImageReader(images + step.imageFileName).size(),
                  QSize(static_cast<int>(step.imagePixelWidth), static_cast<int>(step.imagePixelHeight)));
    }

    EXPECT_TRUE(first.clickContext.appName.contains(QStringLiteral("probe"), Qt::CaseInsensitive))
        << first.clickContext.appName.toStdString();
    EXPECT_EQ(first.clickContext.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(first.clickContext.elementTitle, QStringLiteral("Save"));
    EXPECT_EQ(first.title, QStringLiteral("Click the \"Save\" button"));
    EXPECT_EQ(document.title, first.clickContext.appName + QString::fromUtf8(" 操作图文教程"));

    // The planted address is covered by a region of its own.
    const auto email =
        std::find_if(first.redactions.begin(), first.redactions.end(),
                     [](const RedactionRegion& r) { return r.category == RedactionCategory::email; });
    // Must hold before the iterator is dereferenced on the next line.
    ASSERT_NE(email, first.redactions.end());
    // An overlap is enough here, as the address is only part of the contact line and its region
    // need not match the whole line.
    EXPECT_TRUE(globalRect(first, save, email->rect).intersects(probe.rects["contact"]));

    ASSERT_FALSE(second.redactions.empty());
    // The password block comes first, ahead of any regions found by the text scan.
    const RedactionRegion& block = second.redactions[0];
    EXPECT_EQ(block.category, RedactionCategory::passwordField);
    EXPECT_EQ(block.style, RedactionStyle::solidBlock);
    EXPECT_TRUE(near(globalRect(second, password, block.rect), probe.rects["password"], 3))
        << globalRect(second, password, block.rect).x();

    // What is saved is what is open.
    ASSERT_TRUE(h.state().flushPendingPersist());
    EXPECT_EQ(h.reloadManifest(), document);

    // The redacted screenshots no longer give the address away.
    const RedactionRenderer renderer;
    for (const TutorialStep& step : document.steps) {
        // The stored image is the unredacted screenshot. The regions are kept in the step and
        // drawn only when rendering, so the test has to apply them itself.
        const QImage raw(images + step.imageFileName);
        ASSERT_FALSE(raw.isNull());
        const QImage redacted = renderer.renderRedactions(step.redactions, raw);
        saveArtifact(redacted, QStringLiteral("recording"),
                     QStringLiteral("step-%1-redacted").arg(step.index));
        const QString text = recognizedText(redacted);
        // Both halves of the address are looked for separately, so a partly covered address fails
        // as well.
        EXPECT_FALSE(text.contains(QStringLiteral("example.com"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("jane.doe"))) << text.toStdString();
    }
    // Before the redaction, recognition did read it (the check above means something).
    EXPECT_TRUE(recognizedText(QImage(images + first.imageFileName)).contains(QStringLiteral("example.com")));
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana::test

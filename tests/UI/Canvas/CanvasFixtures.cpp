/*
 * Draws a mock desktop window as an image, fills a harness project with numbered steps that use
 * it, and polls the render cache until the selected step's canvas is settled. The steps are loaded
 * into the state first and their images written afterwards, so a test that looks at pixels has to
 * wait before it goes on.
 */
#include "CanvasFixtures.h"

#include "TestSupport.h"

#include "App/StepRenderCache.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace veltrana::test {

QImage paintedScreenshot(QSize size, const QString& label) {
    QImage image(size, QImage::Format_RGB32);
    // The width alone sets the scale: 2880 gives 2, so the 1440 × 900 drawing fills 2880 × 1800
    // exactly. Sizes should keep that 16:10 ratio.
    const double s = size.width() / 1440.0;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    p.fillRect(QRectF(0, 0, 1440, 900), QColor(0xe9, 0xee, 0xf4));
    // Window
    p.setPen(QColor(0xc8, 0xcc, 0xd2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(60, 50, 1320, 800), 12, 12);
    p.fillRect(QRectF(61, 51, 1318, 52), QColor(0xf5, 0xf6, 0xf8));
    p.fillRect(QRectF(61, 103, 260, 746), QColor(0xf0, 0xf2, 0xf5));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(QColor(0x33, 0x36, 0x3b));
    const char* items[] = {"Inbox", "Drafts", "Sent", "Archive", "Settings"};
    for (int i = 0; i < 5; ++i) p.drawText(QPointF(95, 150 + i * 44), QString::fromLatin1(items[i]));
    for (int i = 0; i < 9; ++i) {
        p.fillRect(QRectF(360, 140 + i * 48, 700 - (i % 3) * 120, 14), QColor(0xd9, 0xdd, 0xe3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x6f, 0xeb));
    // In normalized terms the button starts at about (0.78, 0.8) and measures 0.14 × 0.06, which
    // tests can use to place a click or contour on it.
    p.drawRoundedRect(QRectF(1120, 720, 200, 56), 10, 10);
    p.setPen(Qt::white);
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1120, 720, 200, 56), Qt::AlignCenter, QStringLiteral("Continue"));
    font.setPixelSize(96);
    p.setFont(font);
    p.setPen(QColor(0x1f, 0x6f, 0xeb, 90));
    p.drawText(QRectF(360, 560, 700, 140), Qt::AlignLeft | Qt::AlignVCenter, label);
    return image;
}

TutorialDocument loadScreenshotSteps(AppStateHarness& harness, int count, QSize size) {
    TutorialDocument document = AppStateHarness::documentWithSteps(count);
    // Sizes go in before the load, so the state's document has them from the start.
    for (TutorialStep& step : document.steps) {
        step.imagePixelWidth = size.width();
        step.imagePixelHeight = size.height();
    }
    harness.openProjectFolder();
    harness.loadDocument(document);
    for (const TutorialStep& step : document.steps)
        harness.state().documentStore()->writeImage(
            paintedScreenshot(size, QStringLiteral("Step %1").arg(step.index)), step.imageFileName);
    return document;
}

bool waitForCanvasImage(AppStateHarness& harness, int timeoutMs) {
    return waitUntil(
        [&] {
            // Looked up again at each poll. With no selection the wait runs to its timeout.
            const auto index = harness.state().selectedStepIndex();
            if (!index) return false;
            const TutorialStep& step = harness.state().document().steps[*index];
            return harness.state().renderCache().isCanvasSettled(step);
        },
        timeoutMs);
}

}  // namespace veltrana::test

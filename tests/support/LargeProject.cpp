/*
 * Composes the tutorial in memory, then paints and stores one screenshot at a time. The contents
 * of a step follow from its 0-based index through remainders, so two runs differ only in what is
 * generated afresh, such as the ids. The painter and the step builder share one window size, which
 * keeps the recorded click on the painted button at any screenshot size.
 */
#include "LargeProject.h"

#include "App/BlankDocument.h"

#include <QPainter>

#include <stdexcept>

namespace veltrana::test {

namespace {

constexpr int kWidth = 1440;
constexpr int kHeight = 900;

}  // namespace

QImage largeProjectScreenshot(int n, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // The hue moves 37 degrees per step and wraps, so n = 10 gives 370 % 360 = 10. As 37 and 360
    // share no factor, a hue returns only after 360 steps.
    image.fill(QColor::fromHsv((n * 37) % 360, 30, 246));
    QPainter p(&image);
    // Drawn in the coordinates of the 1440 × 900 window.
    p.scale(size.width() / double(kWidth), size.height() / double(kHeight));
    p.fillRect(QRect(0, 0, kWidth, 56), QColor::fromHsv((n * 37) % 360, 120, 160));
    p.fillRect(QRect(0, 56, 280, kHeight - 56), QColor(232, 234, 238));
    QFont font;
    font.setPixelSize(22);
    p.setFont(font);
    // Rows are 60 units apart; the last box spans y 752 to 792 and so stays above the button at
    // 820.
    for (int row = 0; row < 12; ++row) {
        p.setPen(QColor(40, 42, 48));
        p.drawText(QPoint(320, 120 + row * 60), QStringLiteral("Setting %1.%2").arg(n + 1).arg(row + 1));
        p.setPen(QPen(QColor(190, 194, 200), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(760, 92 + row * 60, 560, 40), 8, 8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 230));
    // The centre is (1160 + 110, 820 + 28) = (1270, 848), the click point that largeDocument()
    // records; move both together.
    p.drawRoundedRect(QRectF(1160, 820, 220, 56), 10, 10);
    return image;
}

TutorialDocument largeDocument(int steps, QSize screenshotSize) {
    TutorialDocument document = makeBlankDocument(CopyLanguage::en);
    document.title = QStringLiteral("A long tutorial of %1 steps").arg(steps);
    for (int i = 0; i < steps; ++i) {
        TutorialStep step;
        step.id = QUuid::createUuid();
        step.index = i + 1;
        step.timestamp = document.createdAt;
        step.title = i % 5 == 3 ? QStringLiteral(
                                      "Step %1: open the account settings, choose the billing "
                                      "tab and confirm the new address")
                                      .arg(i + 1)
                                : QStringLiteral("Step %1: click Apply").arg(i + 1);
        if (i % 7 != 6) {
            step.imageFileName = QStringLiteral("step-%1.png").arg(i + 1);
            step.imagePixelWidth = screenshotSize.width();
            step.imagePixelHeight = screenshotSize.height();
            step.clickPoint = NormalizedPoint{1270.0 / kWidth, 848.0 / kHeight};
            step.clickContext.appName = QStringLiteral("Settings");
            step.clickContext.actionKind =
                i % 11 == 4 ? ClickActionKind::doubleClick : ClickActionKind::leftClick;
        } else {
            step.clickContext.actionKind = ClickActionKind::manualNote;
        }
        // Redactions and arrows are chosen without regard to the image: i = 13 is text-only (13 %
        // 7 = 6) and still gets a redaction (13 % 4 = 1).
        if (i % 4 == 1) {
            RedactionRegion region;
            region.id = QUuid::createUuid();
            region.rect = NormalizedRect{0.52, 0.2, 0.3, 0.05};
            step.redactions.push_back(region);
        }
        if (i % 6 == 2) {
            ArrowAnnotation arrow;
            arrow.id = QUuid::createUuid();
            arrow.start = NormalizedPoint{0.3, 0.3};
            arrow.end = NormalizedPoint{0.6, 0.5};
            step.arrows.push_back(arrow);
        }
        document.steps.push_back(std::move(step));
    }
    return document;
}

DocumentStore writeLargeProject(const QString& projectsRoot, int steps, QSize screenshotSize) {
    const TutorialDocument document = largeDocument(steps, screenshotSize);
    DocumentStore store(document.id, projectsRoot);
    store.ensureDirectories();
    for (int i = 0; i < steps; ++i) {
        // Relies on the blank document starting without steps, so that step i sits at index i.
        const TutorialStep& step = document.steps[static_cast<std::size_t>(i)];
        if (!step.imageFileName.isEmpty()) store.writeImage(largeProjectScreenshot(i, screenshotSize), step.imageFileName);
    }
    // Saved after the images, so an exception while writing one leaves this manifest unwritten.
    store.saveManifest(document);
    return store;
}

}  // namespace veltrana::test

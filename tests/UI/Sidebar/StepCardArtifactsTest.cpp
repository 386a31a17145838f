// The step cards as drawn: what each card shows for its step (picture kind,
// counters, title lines, heights), and the cards and the sidebar saved as
// artifacts in both palettes and in Chinese and English.
#include "DemoProject.h"
#include "SidebarFixture.h"
#include "TestSupport.h"

#include "App/StepRenderCache.h"
#include "UI/Sidebar/StepCardRow.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// The file name alone makes this an image step. No picture is written or loaded here, so a card
// for it needs a thumbnail from the caller or falls back to the placeholder.
TutorialStep imageStep(int index, const QString& title) {
    TutorialStep step;
    step.id = QUuid::createUuid();
    step.index = index;
    step.title = title;
    step.imageFileName = QStringLiteral("shot.png");
    step.clickContext.appName = QStringLiteral("Files");
    return step;
}

// Only the enabled flag and a fresh id are set; the flag is what the redaction counter goes by.
RedactionRegion region(bool enabled) {
    RedactionRegion r;
    r.id = QUuid::createUuid();
    r.isEnabled = enabled;
    return r;
}

TEST(StepCard, CountersPictureAndHeightFollowTheStep) {
    TutorialStep step = imageStep(1, QStringLiteral("Open settings"));
    step.redactions = {region(true), region(false), region(true), region(true)};
    // Disabled regions are left out: four regions with one off count as 3, and a single disabled
    // one counts as 0.
    EXPECT_EQ(StepCardRow::redactionCount(step), 3);
    step.redactions = {region(false)};
    EXPECT_EQ(StepCardRow::redactionCount(step), 0);
    step.arrows.resize(2);
    step.notes.resize(1);
    // Two arrows and one note. The disabled redaction still on the step adds nothing.
    EXPECT_EQ(StepCardRow::annotationCount(step), 3);

    // Picture: thumbnail when there is one, placeholder while an image step
    // has none, the marker for a text-only step (never a placeholder).
    QPixmap pixmap(10, 10);
    // The card keeps a pointer to the step, so the step has to outlive it.
    StepCardRow card{.step = &step};
    EXPECT_EQ(card.picture(), StepCardRow::Picture::placeholder);
    card.thumbnail = &pixmap;
    EXPECT_EQ(card.picture(), StepCardRow::Picture::thumbnail);
    // A copy that differs in the image name alone, so the height difference measured below comes
    // from the picture area and not from the counters or the title.
    TutorialStep text = step;
    text.imageFileName.clear();
    StepCardRow textCard{.step = &text};
    EXPECT_EQ(textCard.picture(), StepCardRow::Picture::textOnlyMarker);

    // Heights: the text-only marker is 52 lower than a picture; a long title
    // takes two lines and never more; selection changes nothing.
    const QFont font = QApplication::font();
    const double imageHeight = StepCardRow::height(step, 264, font);
    EXPECT_DOUBLE_EQ(StepCardRow::height(text, 264, font), imageHeight - 52);
    TutorialStep longTitle = step;
    // 51 characters four times over make 204, more than two lines hold at this width, so a result
    // of 2 shows the cap at work.
    longTitle.title =
        QString(QStringLiteral("Choose the account that should receive the invoice ")).repeated(4);
    EXPECT_EQ(StepCardRow::layout(step, QRectF(0, 0, 264, 400), font).titleLines, 1);
    EXPECT_EQ(StepCardRow::layout(longTitle, QRectF(0, 0, 264, 400), font).titleLines, 2);
    // The second title line has to add height, or it would be drawn over what follows it.
    EXPECT_GT(StepCardRow::height(longTitle, 264, font), imageHeight);
}

// One card per look, painted side by side.
QImage cardGallery(bool dark) {
    // Palette and font are read from the application here, so the look must already be in force
    // when this is called.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    QImage thumbnailImage(480, 300, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner scope ends the painter before the image is read to make the thumbnail.
        thumbnailImage.fill(QColor(236, 240, 246));
        QPainter p(&thumbnailImage);
        p.fillRect(0, 0, 480, 36, QColor(60, 90, 150));
        p.fillRect(30, 80, 200, 40, QColor(90, 160, 240));
        p.setPen(QPen(QColor(255, 80, 60), 6));
        p.drawEllipse(QPointF(130, 100), 70, 40);
    }
    // The cards hold a pointer to this pixmap, so it has to stay alive until the last one is
    // painted.
    const QPixmap thumbnail = StepCardRow::makeThumbnailPixmap(thumbnailImage, QSize(248, 112), 2);

    struct Entry {
        TutorialStep step;
        StepCardRow card;
    };
    std::vector<Entry> entries;
    // Cards go in without their step pointer. The vector moves its entries when it grows, so a
    // pointer taken here could dangle; the paint loop sets it once the vector is complete.
    const auto add = [&](TutorialStep step, StepCardRow card) { entries.push_back({std::move(step), card}); };
    add(imageStep(1, QStringLiteral("打开系统设置 / Open Settings")),
        {.isSelected = true, .thumbnail = &thumbnail});
    add(imageStep(2, QStringLiteral("Hovered card")), {.thumbnail = &thumbnail, .hoverProgress = 1});
    // No thumbnail, so the placeholder is drawn, with the spinner held at a fixed phase to keep
    // the picture the same from run to run.
    add(imageStep(3, QStringLiteral("Placeholder while rendering")), {.spinnerPhase = 0.3});
    TutorialStep text = imageStep(4, QStringLiteral("A text-only step"));
    // Without an image name the card takes the text-only marker; the application name is emptied
    // as well.
    text.imageFileName.clear();
    text.clickContext.actionKind = ClickActionKind::manualNote;
    text.clickContext.appName.clear();
    add(text, {});
    TutorialStep doubleClick = imageStep(5, QStringLiteral("Double-click the file"));
    doubleClick.clickContext.actionKind = ClickActionKind::doubleClick;
    add(doubleClick, {.thumbnail = &thumbnail});
    TutorialStep rightClick = imageStep(6, QStringLiteral("Right-click the folder"));
    rightClick.clickContext.actionKind = ClickActionKind::rightClick;
    add(rightClick, {.thumbnail = &thumbnail});
    TutorialStep counters = imageStep(7, QStringLiteral("Three of four regions on, two arrows and a note"));
    // Expected counters on this card: 3 redactions, as one of the four is off, and 3 annotations.
    counters.redactions = {region(true), region(false), region(true), region(true)};
    counters.arrows.resize(2);
    counters.notes.resize(1);
    add(counters, {.thumbnail = &thumbnail});
    // Everything that can run out of room at once: a two-digit number, a title of 155 characters,
    // a long application name, an action kind and a counter.
    TutorialStep longer =
        imageStep(88, QString(QStringLiteral("A very long title that goes on ")).repeated(5));
    longer.clickContext.appName = QString(QStringLiteral("An application with a long name ")).repeated(3);
    longer.clickContext.actionKind = ClickActionKind::doubleClick;
    longer.redactions = {region(true)};
    add(longer, {.thumbnail = &thumbnail});
    // Drawn at reduced opacity through the card's own field, with no drag taking place.
    add(imageStep(9, QStringLiteral("Dragged card")), {.thumbnail = &thumbnail, .opacity = 0.45});

    constexpr int kWidth = 264;
    constexpr int kColumns = 3;
    std::vector<double> heights;
    for (const Entry& e : entries) heights.push_back(StepCardRow::height(e.step, kWidth, font));
    // Every row is as high as the tallest card plus a gap of 10, so no card can reach into the row
    // below.
    const double rowHeight = *std::max_element(heights.begin(), heights.end()) + 10;
    // Rounds up, so a partly filled last row still gets its space: 9 entries give (9 + 2) / 3 = 3
    // rows, and 10 would give 4.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    // Width is 3 * (264 + 10) + 10 = 832 units, doubled to 1664 pixels for the device pixel ratio
    // of 2.
    QImage image(QSize(kColumns * (kWidth + 10) + 10, static_cast<int>(rows * rowHeight) + 10) * 2,
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the positions below are in logical units and not
    // in pixels.
    image.setDevicePixelRatio(2);
    image.fill(dark ? QColor(0x1c, 0x1c, 0x1e) : Qt::white);
    QPainter p(&image);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A copy receives the step pointer. No entry is added after this point, so the address
        // stays valid while painting.
        StepCardRow card = entries[i].card;
        card.step = &entries[i].step;
        // Entry 4 is in column 1 of row 1: x = 10 + 274 = 284, y = 10 + rowHeight.
        const double x = 10 + static_cast<double>(i % kColumns) * (kWidth + 10);
        const double y = 10 + static_cast<double>(i / kColumns) * rowHeight;
        card.paint(p, QRectF(x, y, kWidth, heights[i]), palette, font);
    }
    return image;
}

// Four rounds, two palettes by two languages. The suffix goes into every file name, so no round
// overwrites the pictures of another.
TEST(StepCard, Artifacts) {
    for (bool dark : {false, true}) {
        for (CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            // Created first and kept for the whole round, so the gallery and the sidebar are both
            // drawn under it.
            const test::UiLookScope look(dark, language);
            const QString suffix = QStringLiteral("%1-%2").arg(dark ? "dark" : "light",
                                                               language == CopyLanguage::en ? "en" : "zh");
            test::saveArtifact(cardGallery(dark), "ui-sidebar", QStringLiteral("cards-") + suffix);

            // The sidebar over the demo project, thumbnails rendered.
            test::SidebarFixture f(760);
            const test::DemoProject demo = test::loadDemoProject(f.h);
            std::vector<QUuid> ids;
            for (const TutorialStep& step : f.state().document().steps) ids.push_back(step.id);
            // The thumbnails are requested and waited for before the sidebar is shown, so the
            // saved pictures do not depend on how fast they render. If one is still missing after
            // 30 seconds the test stops.
            f.state().renderCache().enqueueThumbnails(ids);
            ASSERT_TRUE(test::waitUntil(
                [&] {
                    for (const TutorialStep& step : f.state().document().steps)
                        if (!f.state().renderCache().thumbnail(step)) return false;
                    return true;
                },
                30000));
            f.show();
            f.state().setSelectedStepID(f.state().document().steps[0].id);
            // Row 0 is the selected card, so the rows cover hovering with and without selection.
            // File names count from 1: row 1 is saved as hover2.
            for (int row : {1, 0, 2}) {
                f.hover(row);
                // Hovering starts an animation; finishing it makes the grab show the end state and
                // not a frame in between.
                f.list().finishAnimations();
                QApplication::processEvents();
                test::saveArtifact(f.sidebar->grab().toImage(), "ui-sidebar",
                                   QStringLiteral("sidebar-hover%1-%2").arg(row + 1).arg(suffix));
            }
            // One step only: duplicate and delete alone.
            f.state().deleteStep(f.state().document().steps[2].id);
            // The third step is deleted before the second. The other way round, a three-step
            // document would have no index 2 left for the second call.
            f.state().deleteStep(f.state().document().steps[1].id);
            f.list().finishAnimations();
            f.hover(0);
            f.list().finishAnimations();
            test::saveArtifact(f.sidebar->grab().toImage(), "ui-sidebar",
                               QStringLiteral("sidebar-single-") + suffix);
            // The blank tutorial has no steps, so this last picture shows the sidebar without
            // cards.
            f.state().newBlankTutorial();
            QApplication::processEvents();
            test::saveArtifact(f.sidebar->grab().toImage(), "ui-sidebar",
                               QStringLiteral("sidebar-empty-") + suffix);
        }
    }
}

}  // namespace
}  // namespace veltrana

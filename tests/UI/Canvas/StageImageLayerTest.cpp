// The stage's image layer: image after image, each drawn whole at the stage's
// size with rounded corners, whether scaled down, averaged down or stretched.
#include "UI/Canvas/StepCanvasStage.h"

#include "App/DisplayImage.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Common/SemanticColors.h"

#include "TestSupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Paints `image` as the stage content (stage 200 × 150 points, ratio 1)
// after `previous`, the way the stage hands it on; returns the stage.
QImage paintStage(StageImageLayer& layer, const StageContent& previous, const StageContent& content) {
    layer.contentChanged(previous, content);
    QImage stage(200, 150, QImage::Format_ARGB32_Premultiplied);
    stage.fill(Qt::transparent);
    QPainter painter(&stage);
    layer.paint(painter, content, QRectF(0, 0, 200, 150), QPalette());
    return stage;
}

TEST(StageImage, EveryImageIsDrawnWholeWithRoundedCorners) {
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"an opaque screenshot, scaled", filled({400, 300}, QColor(220, 30, 30))},
        {"the next one of the same size", filled({400, 300}, QColor(30, 30, 220))},
        {"a translucent one of that size", filled({400, 300}, QColor(30, 200, 30, 128))},
        {"an opaque one again", filled({400, 300}, QColor(200, 200, 30))},
        {"a much larger one, averaged down", filled({1000, 750}, QColor(30, 200, 200))},
        {"a smaller one, stretched", filled({100, 75}, QColor(200, 30, 200))},
    };
    StageImageLayer layer;
    StageContent previous;
    for (const auto& c : cases) {
        StageContent content;
        content.image = c.image;
        content.stageSize = QSizeF(200, 150);
        content.pixelSize = QSizeF(c.image.size());
        const QImage stage = paintStage(layer, previous, content);
        const QColor expected = c.image.pixelColor(0, 0);
        for (const QPoint inside : {QPoint(100, 75), QPoint(100, 4), QPoint(4, 75), QPoint(195, 145)}) {
            const QColor shown = stage.pixelColor(inside);
            EXPECT_NEAR(shown.red(), expected.red(), 3) << c.what << " at " << inside.x() << "," << inside.y();
            EXPECT_NEAR(shown.green(), expected.green(), 3) << c.what;
            EXPECT_NEAR(shown.blue(), expected.blue(), 3) << c.what;
            EXPECT_NEAR(shown.alpha(), expected.alpha(), 3) << c.what;
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 149), QPoint(199, 149)})
            EXPECT_EQ(stage.pixelColor(corner).alpha(), 0) << c.what << " corner " << corner.x() << "," << corner.y();
        previous = content;
    }
}

// A screenshot-like picture: bands and marks, so scaling and cutting show.
QImage picture(QSize size) {
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 16)
        painter.fillRect(0, y, size.width(), 16, QColor::fromHsv((y * 7) % 360, 120, 230));
    for (int x = 0; x < size.width(); x += 40) painter.fillRect(x, 0, 3, size.height(), QColor(20, 20, 20));
    return image;
}

// The stage the slow way, over an opaque backdrop: the image stretched to the
// stage (averaged down first when smaller) through the antialiased rounded
// outline, then the faint outline.
QImage referenceStage(const QImage& image, QSizeF stageSize, const QRectF& exposed, QColor backdrop) {
    QImage stage(stageSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    stage.fill(backdrop);
    QPainter painter(&stage);
    painter.setClipRect(exposed);
    const QRectF full(QPointF(0, 0), stageSize);
    painter.save();
    QPainterPath outline;
    outline.addRoundedRect(full, 10, 10);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (stageSize.width() < image.width()) {
        painter.drawImage(full, image.scaled(stageSize.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.drawImage(full, image);
    }
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, QPalette()), 0.1), 1));
    painter.drawRoundedRect(full.adjusted(0.5, 0.5, -0.5, -0.5), 9.5, 9.5);
    return stage;
}

// Over an opaque backdrop (the corners must show it), whether the display
// image comes with the content or the layer makes it, whether the stage is
// smaller than the image (copied) or larger (stretched), wholly exposed or
// only in part: the same picture as the slow way.
TEST(StageImage, LooksTheSameAsTheImageStretchedThroughTheRoundedOutline) {
    const QColor backdrop(236, 236, 236);
    const QImage image = picture(QSize(600, 400));
    const struct {
        const char* what;
        QSizeF stage;
        QRectF exposed;
        bool prepared;
        int tolerance;
    } cases[] = {
        {"smaller, display image made ahead", QSizeF(300, 200), QRectF(0, 0, 300, 200), true, 2},
        {"smaller, made by the layer", QSizeF(300, 200), QRectF(0, 0, 300, 200), false, 2},
        {"smaller, a part with a corner", QSizeF(300, 200), QRectF(250, 150, 50, 50), true, 2},
        {"larger, wholly", QSizeF(900, 600), QRectF(0, 0, 900, 600), true, 2},
        {"larger, a part clear of the corners", QSizeF(900, 600), QRectF(100, 100, 500, 300), true, 2},
        {"larger, made by the layer", QSizeF(900, 600), QRectF(0, 0, 900, 600), false, 2},
    };
    for (const auto& c : cases) {
        StageImageLayer layer;
        StageContent content;
        content.image = image;
        content.stageSize = c.stage;
        content.pixelSize = QSizeF(image.size());
        if (c.prepared) content.display = makeDisplayImage(image, c.stage.toSize(), StageImageLayer::kCornerRadius);
        QImage stage(c.stage.toSize(), QImage::Format_ARGB32_Premultiplied);
        stage.fill(backdrop);
        {
            QPainter painter(&stage);
            painter.setClipRect(c.exposed);
            layer.contentChanged(StageContent(), content);
            layer.paint(painter, content, c.exposed, QPalette());
        }
        const QImage reference = referenceStage(image, c.stage, c.exposed, backdrop);
        // A part is filtered from the pixels inside it alone: its border may
        // differ from the whole stretched at once.
        const QRect compared = c.exposed == QRectF(QPointF(0, 0), c.stage) ? stage.rect()
                                                                             : c.exposed.toRect().adjusted(2, 2, -2, -2);
        EXPECT_LE(test::largestChannelDifference(stage, reference, compared), c.tolerance) << c.what;
        EXPECT_EQ(layer.madeDisplayImages(), c.prepared ? 0 : 1) << c.what;
        if (c.exposed.contains(QPointF(0.5, 0.5))) {
            EXPECT_EQ(stage.pixelColor(0, 0), backdrop) << c.what;
        }
        test::saveArtifact(stage, "stage-image", QString::fromUtf8(c.what));
    }
}

}  // namespace
}  // namespace veltrana

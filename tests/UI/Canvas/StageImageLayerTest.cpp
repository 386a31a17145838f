// The stage's image layer: image after image, each drawn whole at the stage's
// size with rounded corners, whether scaled down, averaged down or stretched.
#include "UI/Canvas/StepCanvasStage.h"

#include <QPainter>
#include <QPalette>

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

}  // namespace
}  // namespace veltrana

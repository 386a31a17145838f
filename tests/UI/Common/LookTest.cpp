// The soft shadow: under tall cards and low capsules alike it darkens just
// below the caster, fades with the distance and has no seam where its
// stretched parts meet.
#include "UI/Common/Look.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace veltrana {
namespace {

TEST(SoftShadow, DarkensBelowCastersOfEveryHeightAndFadesWithoutASeam) {
    const struct {
        const char* name;
        QRectF caster;
        double corner;
    } cases[] = {
        {"a card", QRectF(100, 40, 200, 140), 16},
        {"a capsule lower than the shadow's borders", QRectF(100, 60, 200, 38), 19},
        {"a narrow, low chip", QRectF(180, 60, 30, 20), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            SoftShadow(c.corner, 16, QPointF(0, 6), 0.18).paint(painter, c.caster);
        }
        const auto alpha = [&](double x, double y) { return qAlpha(image.pixel(int(x), int(y))); };
        const double middle = c.caster.center().x();
        const double below = c.caster.bottom();
        EXPECT_GT(alpha(middle, below + 2), 10);
        EXPECT_GT(alpha(middle, below + 2), alpha(middle, below + 12));
        EXPECT_GT(alpha(middle, below + 12), 0);
        EXPECT_EQ(alpha(middle, below + 60), 0);
        // Across the middle, where the parts meet, the shade changes smoothly.
        for (double y : {below + 2, below + 8, c.caster.top() - 4})
            for (int dx = -3; dx < 3; ++dx)
                EXPECT_LE(std::abs(alpha(middle + dx, y) - alpha(middle + dx + 1, y)), 2) << y << " " << dx;
        for (double x : {c.caster.left() + 4, c.caster.right() - 4})
            EXPECT_GT(alpha(x, below + 2), 0) << "under the ends too";
    }
}

}  // namespace
}  // namespace veltrana

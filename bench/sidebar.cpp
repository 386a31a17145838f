// The step sidebar over a 200-step tutorial through the real application
// state: building the row model and laying out the 200 cards, and painting
// one viewport of cards with their thumbnails already turned into pixmaps
// and with every thumbnail converted afresh. Beside them, the same visible
// thumbnails drawn plainly as pixmaps, in the same run.
#include "AppStateHarness.h"
#include "LargeProject.h"

#include "App/StepRenderCache.h"
#include "UI/Sidebar/StepCardRow.h"
#include "UI/Sidebar/StepListView.h"
#include "UI/Sidebar/StepSidebarView.h"
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

namespace {

using namespace veltrana;

constexpr int kSteps = 200;
constexpr int kWidth = 284;
constexpr int kHeight = 900;

struct Scene {
    Scene() {
        harness.loadDocument(test::largeDocument(kSteps));
        // Thumbnails as the render cache delivers them (480 pixels wide).
        int n = 0;
        for (const TutorialStep& step : harness.state().document().steps) {
            if (!step.isTextOnly())
                harness.state().renderCache().storeThumbnail(
                    test::largeProjectScreenshot(n).scaled(480, 300, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation),
                    step);
            ++n;
        }
    }
    test::AppStateHarness harness;
};

std::unique_ptr<StepSidebarView> makeSidebar(AppState& state) {
    auto sidebar = std::make_unique<StepSidebarView>(state);
    sidebar->resize(kWidth, kHeight);
    sidebar->show();
    sidebar->stepList()->doItemsLayout();
    return sidebar;
}

void BM_BuildModelAndLayOut200Cards(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        auto sidebar = makeSidebar(scene.harness.state());
        benchmark::DoNotOptimize(
            sidebar->stepList()->visualRect(sidebar->stepList()->model()->index(kSteps - 1, 0)));
    }
}

// Paints the list's viewport into an image, scrolled to the middle.
struct Painting {
    explicit Painting(Scene& scene) : sidebar(makeSidebar(scene.harness.state())) {
        StepListView& list = *sidebar->stepList();
        list.scrollTo(list.model()->index(kSteps / 2, 0), QAbstractItemView::PositionAtTop);
        list.finishAnimations();
        image = QImage(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paint() {
        image.fill(Qt::transparent);
        sidebar->stepList()->viewport()->render(&image);
    }
    std::unique_ptr<StepSidebarView> sidebar;
    QImage image;
};

void BM_PaintViewportThumbnailsCached(benchmark::State& state) {
    Scene scene;
    Painting painting(scene);
    painting.paint();
    const int conversions = painting.sidebar->stepList()->thumbnailConversions();
    for (auto _ : state) painting.paint();
    if (painting.sidebar->stepList()->thumbnailConversions() != conversions)
        state.SkipWithError("thumbnails were converted again");
}

void BM_PaintViewportThumbnailsConverted(benchmark::State& state) {
    Scene scene;
    Painting painting(scene);
    for (auto _ : state) {
        painting.sidebar->stepList()->dropThumbnailPixmaps();
        painting.paint();
    }
}

void BM_PlainPixmapsOfOneViewport(benchmark::State& state) {
    Scene scene;
    Painting painting(scene);
    painting.paint();
    // The pixmaps the viewport shows, drawn where the cards put them.
    StepListView& list = *painting.sidebar->stepList();
    std::vector<std::pair<QRect, QPixmap>> shown;
    for (int row = 0; row < kSteps; ++row) {
        const QRect card = list.cardRect(row);
        if (!card.intersects(list.viewport()->rect())) continue;
        const TutorialStep& step = list.stepModel().stepAt(row);
        const QSize size = StepCardRow::pictureSize(card.width()).toSize();
        if (const QPixmap* pixmap = list.thumbnailPixmap(step, size))
            shown.emplace_back(QRect(card.topLeft() + QPoint(8, 8), size), *pixmap);
    }
    for (auto _ : state) {
        painting.image.fill(Qt::transparent);
        QPainter p(&painting.image);
        for (const auto& [rect, pixmap] : shown) p.drawPixmap(rect, pixmap);
    }
    state.counters["pixmaps"] = static_cast<double>(shown.size());
}

BENCHMARK(BM_BuildModelAndLayOut200Cards)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PaintViewportThumbnailsCached)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PaintViewportThumbnailsConverted)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlainPixmapsOfOneViewport)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    return veltrana::bench::runOffscreen<QApplication>(argc, argv);
}

// The inspector as drawn, saved as test artifacts in both palettes and in
// Chinese and English: the empty pane, the overview with each highlight mode,
// and the contour panel with and without a fitted contour.
#include "InspectorFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::InspectorFixture;

TEST(InspectorArtifacts, PanesInBothPalettesAndLanguages) {
    for (bool dark : {false, true})
        for (CopyLanguage language : {CopyLanguage::zhHans, CopyLanguage::en}) {
            const test::UiLookScope look(dark, language);
            const QString suffix =
                QStringLiteral("-%1-%2")
                    .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(language == CopyLanguage::en ? QStringLiteral("en") : QStringLiteral("zh"));
            InspectorFixture f;
            f.show();
            const auto save = [&](const QString& name) {
                QApplication::processEvents();
                QTRY_VERIFY_WITH_TIMEOUT(!f.view->isCrossFading(), 2000);
                QApplication::processEvents();
                const QImage image = f.view->grab().toImage();
                EXPECT_FALSE(image.isNull());
                test::saveArtifact(image, QStringLiteral("Inspector"), name + suffix);
            };
            f.state().setSelectedStepID(std::nullopt);
            save(QStringLiteral("empty"));

            // The demo's second step: a region, a note and an arrow in the summary.
            f.select(1);
            f.view->setShowMetadata(true);
            save(QStringLiteral("overview-contour"));
            f.view->setShowMetadata(false);
            f.state().useCircleHighlight(f.stepID(1), true, false);
            save(QStringLiteral("overview-circle"));
            f.state().hideHighlight();
            save(QStringLiteral("overview-hidden"));
            f.state().useSmartContourHighlight(f.stepID(1), true, false);
            f.state().clearStepContour(f.stepID(1), true, false);
            save(QStringLiteral("overview-contour-unfitted"));

            f.select(0);
            f.state().setCanvasMode(CanvasInteractionMode::setHighlight);
            save(QStringLiteral("contour-fitted"));
            f.state().clearStepContour(f.stepID(0), true, false);
            save(QStringLiteral("contour-unfitted"));
            f.state().useCircleHighlight(f.stepID(0), true, false);
            save(QStringLiteral("contour-circle"));
        }
}

}  // namespace
}  // namespace veltrana

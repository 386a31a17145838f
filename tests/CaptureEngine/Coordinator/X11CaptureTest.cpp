// A whole recording against the real X server: clicks injected through XTest
// reach the real click monitor, screen grabber and inspector, and come back
// as payloads on the main thread, in click order.
#include "CaptureEngine/CaptureCoordinator.h"
#include "TestSupport.h"
#include "XTestInjector.h"

#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltrana {
namespace {

using test::XTestInjector;

TEST(X11Capture, EveryClickBecomesAPayloadInOrder) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    test::DisplayInputLock lock;
    XTestInjector injector;
    ASSERT_TRUE(injector.available());

    CaptureCoordinator coordinator(0.24);
    std::vector<CapturedStepPayload> payloads;
    std::vector<QPointF> asked;
    int errors = 0;
    const auto pad = XTestInjector::padArea;
    const QPointF ignored(pad.x + 200, pad.y + 100);
    coordinator.startCapture(
        [&](QPointF point) {
            asked.push_back(point);
            return point == ignored;
        },
        [&](const CapturedStepPayload& payload) {
            payloads.push_back(payload);
            return QtFuture::makeReadyFuture();
        },
        [&](std::exception_ptr) { ++errors; });

    const QPoint clicks[] = {{pad.x + 20, pad.y + 20}, {pad.x + 200, pad.y + 100}, {pad.x + 120, pad.y + 60}};
    for (const QPoint& at : clicks) {
        injector.moveTo(at.x(), at.y());
        injector.click(1);
        test::waitUntil([] { return false; }, 400);  // distinct clicks, not a double click
    }
    coordinator.stopCapture();
    QFuture<void> idle = coordinator.waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }, 20000));

    EXPECT_EQ(errors, 0);
    EXPECT_EQ(asked.size(), 3u);
    ASSERT_EQ(payloads.size(), 2u) << "the ignored click must leave no trace";
    // In order, each with a screenshot of its region and the click inside it.
    for (size_t i = 0; i < payloads.size(); ++i) {
        const auto& payload = payloads[i];
        EXPECT_FALSE(payload.image.isNull());
        EXPECT_GE(payload.image.width(), 320);
        ASSERT_TRUE(payload.clickPoint);
        EXPECT_EQ(payload.context.actionKind, ClickActionKind::leftClick);
        EXPECT_FALSE(payload.context.appName.isEmpty());
        test::saveArtifact(payload.image, "capture", QString("payload-%1").arg(i));
    }
    EXPECT_LT(payloads[0].timestamp, payloads[1].timestamp);
}

}  // namespace
}  // namespace veltrana

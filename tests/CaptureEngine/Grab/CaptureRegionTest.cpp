/*
 * Checks how a click and the windows on screen decide which part of a display is captured, at what
 * size, and which errors come out. The first tests call the static region, display and scale
 * functions with plain values and need no screen. The grab tests run a whole grabFrame against
 * FakeSource, which supplies displays and windows, records the request it receives and can be told
 * to fail. They compare global coordinates in the returned frame with display-relative coordinates
 * sent to the source.
 */
#include "CaptureEngine/CoordinateMapper.h"
#include "CaptureEngine/ScreenFrameGrabber.h"
#include "CaptureEngine/ScreenGrabError.h"
#include "Models/Localization.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// Must differ from the default pid of window() below, or the foreign windows in these tests would
// count as our own.
constexpr qint64 kOwnPID = 4242;

// The static counter gives each window its own ID, so a window can be recognised later by ID
// alone, even beside one with an equal frame.
CaptureWindow window(QRectF frame, int layer = 0, std::optional<qint64> pid = 100) {
    static quint64 nextID = 1;
    return CaptureWindow{nextID++, frame, true, layer, pid};
}

// The output scale is the second mode value divided by the first, so this display captures at
// scale 1.
const CaptureDisplay kDisplay{1, QRectF(0, 0, 1920, 1080), DisplayMode{1920, 1920}};

TEST(CaptureRegion, FollowsTheClickedWindowPanelOrDefault) {
    struct Case {
        const char* name;
        std::vector<CaptureWindow> windows;
        QPointF click;
        QRectF expected;
    };
    const CaptureWindow main800 = window({100, 100, 800, 600});
    // The numbers follow from a few steps. The default region is 1120 by 740 with the click 560
    // from its left and 259 from its top, moved back onto the display: a click at y 20 would start
    // at -239 and becomes 0. The small window grows from 260 by 160 to only 300 by 200, which is
    // under the minimum. The panel lies inside the main window, so their union is the main window
    // and 16 on each side gives 832 by 632. The last window would reach 2320 by 1120 and is cut at
    // 1920 by 1080.
    const Case cases[] = {
        {"top zone uses the default region even over a window",
         {window({0, 0, 1920, 1080})},
         {960, 20},
         {400, 0, 1120, 740}},
        {"main window grown by 20", {main800}, {300, 300}, {80, 80, 840, 640}},
        {"small main window grows below the minimum: whole display",
         {window({830, 460, 260, 160})},
         {900, 500},
         kDisplay.frame},
        {"panel over a main window: union grown by 16",
         {window({300, 300, 100, 30}, 3), main800},
         {320, 310},
         {84, 84, 832, 632}},
        {"panel without a main window: default region",
         {window({300, 300, 100, 30}, 3)},
         {320, 310},
         {0, 51, 1120, 740}},
        {"no window under the click: whole display", {main800}, {1500, 900}, kDisplay.frame},
        {"own windows never count", {window({100, 100, 800, 600}, 0, kOwnPID)}, {300, 300}, kDisplay.frame},
        {"ownerless window counts as foreign",
         {window({100, 100, 800, 600}, 0, std::nullopt)},
         {300, 300},
         {80, 80, 840, 640}},
        {"window clipped to the display",
         {window({1500, 500, 800, 600})},
         {1600, 600},
         {1480, 480, 440, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenFrameGrabber::captureRegion(kDisplay, c.windows, kOwnPID, c.click), c.expected);
    }
}

TEST(CaptureRegion, DisplayContainingFallsBackToTheNearestCentre) {
    const std::vector<CaptureDisplay> displays{
        {1, QRectF(0, 0, 1920, 1080), std::nullopt},
        {2, QRectF(-1280, 0, 1280, 1024), std::nullopt},
        {3, QRectF(3000, 0, 1000, 1000), std::nullopt},
    };
    EXPECT_EQ(ScreenFrameGrabber::displayContaining(displays, {-10, 500})->displayID, 2u);
    // x 1950 lies on no display. The centre of display 1 is about 991 points away and that of
    // display 3 is 1550, so display 1 wins.
    EXPECT_EQ(ScreenFrameGrabber::displayContaining(displays, {1950, 500})->displayID, 1u);  // gap
    EXPECT_EQ(ScreenFrameGrabber::displayContaining(displays, {1920, 0})->displayID,
              1u);  // right edge outside
    EXPECT_FALSE(ScreenFrameGrabber::displayContaining({}, {0, 0}));
}

TEST(CaptureRegion, OutputScaleIsClampedToOneAndTwo) {
    struct Case {
        std::optional<DisplayMode> mode;
        double scale;
    };
    // 2880 / 1920 gives 1.5 and passes through; 5120 / 1920 is about 2.67 and is cut to 2; 1280 /
    // 1920 is about 0.67 and is raised to 1. A display without a mode counts as 2.
    const Case cases[] = {{DisplayMode{1920, 3840}, 2},
                          {DisplayMode{1920, 2880}, 1.5},
                          {DisplayMode{1920, 5120}, 2},
                          {DisplayMode{1920, 1280}, 1},
                          {std::nullopt, 2},
                          {DisplayMode{0.5, 100}, 2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScreenFrameGrabber::outputScale({1, QRectF(0, 0, 1920, 1080), c.mode}), c.scale);
}

// A capture source that records what it was asked for.
class FakeSource : public ScreenCaptureSource {
public:
    ShareableContent content;
    bool failContent = false;
    bool failImage = false;
    // These three fields hold the last successful request; a failing capture throws before it
    // writes them.
    std::vector<CaptureWindow> excludedSeen;
    QRectF sourceSeen;
    QSize sizeSeen;

    ShareableContent shareableContent() override {
        if (failContent) throw ScreenCapturePlatformError("content refused");
        return content;
    }
    QImage captureImage(const CaptureDisplay&, const std::vector<CaptureWindow>& excluded,
                        const QRectF& source, const QSize& size) override {
        if (failImage) throw ScreenCapturePlatformError("device lost");
        excludedSeen = excluded;
        sourceSeen = source;
        sizeSeen = size;
        // The image has exactly the requested size, so the size of the returned frame also shows
        // what was asked for.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

TEST(ScreenGrab, CapturesTheRegionAtTheDisplayScaleWithoutOwnWindows) {
    // The test keeps its own shared pointer, so it can change the content and read the records
    // while the grabber uses the same object.
    auto source = std::make_shared<FakeSource>();
    source->content.displays = {{7, QRectF(-1280, 0, 1280, 800), DisplayMode{1280, 1920}}};
    // Our window overlaps the foreign one but does not contain the click, so it has to show up in
    // the exclusion list without affecting the region.
    const CaptureWindow own = window({-1200, 100, 300, 200}, 0, kOwnPID);
    source->content.windows = {own, window({-1000, 200, 600, 400})};
    ScreenFrameGrabber grabber(source);

    const GrabbedFrame frame = grabber.grabFrame({-700, 400}, kOwnPID, true);
    EXPECT_EQ(frame.captureGlobalRect, QRectF(-1020, 180, 640, 440));
    // Relative to the display: -1020 minus the display origin of -1280 is 260. The size below is
    // this rectangle times 1920 / 1280 = 1.5, so 640 by 440 becomes 960 by 660.
    EXPECT_EQ(source->sourceSeen, QRectF(260, 180, 640, 440));
    EXPECT_EQ(source->sizeSeen, QSize(960, 660));
    ASSERT_EQ(source->excludedSeen.size(), 1u);
    EXPECT_EQ(source->excludedSeen[0].windowID, own.windowID);
    ASSERT_TRUE(frame.normalizedClickPoint);
    // The click is 320 points into a region 640 wide: (-700 + 1020) / 640 = 0.5.
    EXPECT_DOUBLE_EQ(frame.normalizedClickPoint->x, 0.5);
    EXPECT_EQ(frame.image.size(), QSize(960, 660));
}

TEST(CaptureRegion, DefaultRegionsOffWholePointsGrowToWholePoints) {
    struct Case {
        const char* name;
        QPointF click;
        QRectF display;
        QRectF expected;
    };
    // Rounding comes after the move onto the display and acts on edges, not on the size. In the
    // first row x runs from 400.3 to 1520.3 and becomes 400 to 1521, hence a width of 1121. In the
    // third the region starts at the display's 0.5 and is floored to 0, so it may begin slightly
    // outside the display.
    const Case cases[] = {
        // (960.3 − 560, 540.7 − 259) = (400.3, 281.7): floor the origin, ceil the far edges.
        {"fractional click", {960.3, 540.7}, {0, 0, 1920, 1080}, {400, 281, 1121, 741}},
        {"fractional click clamped to the left edge",
         {10.5, 500.25},
         {0, 0, 1920, 1080},
         {0, 241, 1120, 741}},
        {"display at a fractional origin", {10, 10}, {0.5, 0.25, 1920, 1080}, {0, 0, 1121, 741}},
        {"fractional display smaller than the default size",
         {100, 100},
         {0, 0, 1000.5, 600.5},
         {0, 0, 1001, 601}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoordinateMapper::defaultCaptureRegion(c.click, c.display, QSizeF(1120, 740)), c.expected)
            << c.name;
}

TEST(ScreenGrab, WithoutTheSmartRegionTheWholeDisplayIsCaptured) {
    auto source = std::make_shared<FakeSource>();
    source->content.displays = {{3, QRectF(1920, 0, 1280, 800), DisplayMode{1280, 2560}}};
    // With the smart region on, this window would give a smaller region, so a full-display result
    // shows that the flag was obeyed.
    source->content.windows = {window({2000, 100, 800, 600})};  // a main window under the click
    ScreenFrameGrabber grabber(source);
    const GrabbedFrame frame = grabber.grabFrame({2240, 400}, kOwnPID, false);
    EXPECT_EQ(frame.captureGlobalRect, QRectF(1920, 0, 1280, 800));
    EXPECT_EQ(source->sourceSeen, QRectF(0, 0, 1280, 800));
    EXPECT_EQ(source->sizeSeen, QSize(2560, 1600));
    ASSERT_TRUE(frame.normalizedClickPoint);
    EXPECT_DOUBLE_EQ(frame.normalizedClickPoint->x, 0.25);
    EXPECT_DOUBLE_EQ(frame.normalizedClickPoint->y, 0.5);
}

TEST(ScreenGrab, ARegionThatBarelyMeetsTheDisplayFallsBackToTheWholeDisplay) {
    // A display one point high: the default region meets it in a strip that
    // is not higher than one point, so the whole display is the source.
    auto source = std::make_shared<FakeSource>();
    source->content.displays = {{5, QRectF(0, 0, 1920, 1), DisplayMode{1920, 1920}}};
    ScreenFrameGrabber grabber(source);
    const GrabbedFrame frame = grabber.grabFrame({960, 0}, kOwnPID, true);
    // 960 - 560 gives the left edge of 400, and the preferred height of 740 shrinks to the
    // display's single point.
    EXPECT_EQ(frame.captureGlobalRect, QRectF(400, 0, 1120, 1));
    EXPECT_EQ(source->sourceSeen, QRectF(0, 0, 1920, 1));
    EXPECT_EQ(source->sizeSeen, QSize(1920, 1));
}

TEST(ScreenGrab, ErrorsAreReportedAsTheirKind) {
    // The expected messages are in Chinese, so the language is fixed rather than taken from the
    // environment.
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    auto source = std::make_shared<FakeSource>();
    ScreenFrameGrabber grabber(source);
    try {
        grabber.grabFrame({10, 10}, kOwnPID, true);
        FAIL() << "no display must fail";
    } catch (const ScreenGrabError& error) {
        EXPECT_EQ(error.kind(), ScreenGrabError::Kind::noDisplayFound);
        EXPECT_EQ(error.localizedDescription(), QString::fromUtf8("未找到点击所在的显示器。"));
    }

    // From here a display is found, so the grab gets as far as the screenshot itself.
    source->content.displays = {kDisplay};
    source->failImage = true;
    try {
        grabber.grabFrame({10, 10}, kOwnPID, true);
        FAIL() << "a failed screenshot must fail";
    } catch (const ScreenGrabError& error) {
        EXPECT_EQ(error.kind(), ScreenGrabError::Kind::captureFailed);
        // The source's own error text is kept at the end of the localized message.
        EXPECT_EQ(error.localizedDescription(), QString::fromUtf8("屏幕截取失败：device lost"));
    }

    // An error while listing the content passes through with its own type, unlike a failed
    // screenshot, which is wrapped in ScreenGrabError.
    source->failContent = true;
    EXPECT_THROW(grabber.grabFrame({10, 10}, kOwnPID, true), ScreenCapturePlatformError);
    // The override outlives the test body, so it is lifted for the tests that follow.
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana

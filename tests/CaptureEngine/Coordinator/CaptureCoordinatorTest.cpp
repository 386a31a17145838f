#include "CaptureEngine/CaptureCoordinator.h"
#include "CaptureEngine/EventTapError.h"
#include "CaptureEngine/ScreenGrabError.h"
#include "FakeMouseEventSource.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QPromise>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using test::FakeMouseEventSource;

// A coordinator on fake services: clicks are sent by the test, screenshots
// are blank 100 × 100 images of the region (0, 0, 1000, 1000) unless the
// click's x is listed as failing, and inspections name the click's x.
class CoordinatorTest : public ::testing::Test {
protected:
    FakeMouseEventSource::State mouse;
    std::atomic<int> inspections{0};
    std::vector<double> failingX;
    std::mutex logMutex;
    std::vector<std::string> log;
    std::unique_ptr<CaptureCoordinator> coordinator;
    std::chrono::nanoseconds now{std::chrono::seconds(100)};

    void SetUp() override { build(); }

    // With `pointer`, what lies where the pointer rests is looked up too,
    // by `clock` when given.
    void build(CaptureCoordinator::PointerFunction pointer = {}, CaptureCoordinator::ClockFunction clock = {}) {
        coordinator.reset();
        CaptureCoordinator::Services services;
        services.pointer = std::move(pointer);
        services.clock = std::move(clock);
        services.eventTap = std::make_unique<EventTapMonitor>(
            0.24, 0.14, 0.36, std::make_unique<FakeMouseEventSource>(mouse), [this] { return now; });
        services.inspect = [this](const std::vector<ModifierKey>& modifiers, QPointF location) {
            if (onInspect) onInspect();
            inspectionStarted.release();
            if (inspectionTime.count() > 0) std::this_thread::sleep_for(inspectionTime);
            AccessibilitySnapshot snapshot;
            if (screen.load() == kControlGone) {
                ++inspections;
                return snapshot;
            }
            snapshot.context.modifiers = modifiers;
            snapshot.context.elementRole = QStringLiteral("AXButton");
            snapshot.context.elementTitle = QStringLiteral("Yes");
            snapshot.context.appName = QString::number(location.x());
            snapshot.context.windowTitle = QString::number(screen.load());
            snapshot.elementGlobalRect = QRectF(location.x(), location.y(), 100, 30);
            // Counted once the screen is read: a test that waits for the count
            // may change the screen straight after.
            ++inspections;
            return snapshot;
        };
        services.grab = [this](QPointF point, qint64, bool) {
            grabStarted.store(std::chrono::steady_clock::now().time_since_epoch().count());
            for (double x : failingX)
                if (point.x() == x) throw ScreenGrabError::captureFailed("boom");
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            return GrabbedFrame{image, QRectF(0, 0, 1000, 1000), NormalizedPoint{point.x() / 1000, 0.5}};
        };
        services.ownProcessID = 1;
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
    }

    // How long each inspection takes, and when the last screenshot started.
    std::chrono::milliseconds inspectionTime{0};
    // What the screen shows; inspections report it as the window title, and
    // find no control at all on this one.
    std::atomic<int> screen{0};
    static constexpr int kControlGone = 99;
    QSemaphore inspectionStarted;
    std::function<void()> onInspect;
    std::atomic<std::chrono::steady_clock::rep> grabStarted{0};

    void record(const std::string& entry) {
        std::lock_guard lock(logMutex);
        log.push_back(entry);
    }

    void click(double x, std::uint64_t flags = 0) {
        now += std::chrono::seconds(1);
        FakeMouseEventSource::send(mouse,
                                   {MouseSourceEvent::Type::leftMouseDown, QPointF(x, 500), flags, 1, {}});
    }
    bool finishes(const QFuture<void>& future, int timeoutMs = 10000) {
        return test::waitUntil([&] { return future.isFinished(); }, timeoutMs);
    }

    // Steps are recorded as "step:<x>"; each handler finishes at once unless
    // `hold` is set, in which case the test finishes it.
    std::vector<std::shared_ptr<QPromise<void>>> held;
    bool hold = false;
    CaptureCoordinator::OnStep stepHandler(const std::string& tag = "step") {
        return [this, tag](const CapturedStepPayload& payload) {
            record(tag + ":" + payload.context.appName.toStdString());
            if (!hold) return QtFuture::makeReadyFuture();
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            held.push_back(promise);
            return promise->future();
        };
    }
    CaptureCoordinator::OnError errorHandler() {
        return [this](std::exception_ptr) { record("error"); };
    }
    size_t logSize() {
        std::lock_guard lock(logMutex);
        return log.size();
    }
};

TEST_F(CoordinatorTest, DeliversInClickOrderAndWaitsForEachStepHandler) {
    hold = true;
    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    click(100);
    click(200);
    click(300);
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 1; }));
    // Everything is processed, but the second step waits for the first handler.
    ASSERT_TRUE(test::waitUntil([&] { return inspections == 3; }));
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(logSize(), 1u);
    held[0]->finish();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 2; }));
    held[1]->finish();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 3; }));
    held[2]->finish();
    EXPECT_EQ(log, (std::vector<std::string>{"step:100", "step:200", "step:300"}));
}

// A tap closes a menu a few milliseconds after the press, long before the
// press is judged and reaches the worker: the step tells what was under the
// press. A press the listener could not tell early is inspected when handled.
TEST_F(CoordinatorTest, PressesAreInspectedAsTheyHappen) {
    std::vector<QString> titles;
    coordinator->startCapture([](QPointF) { return false; },
                              [&](const CapturedStepPayload& payload) {
                                  titles.push_back(payload.context.windowTitle.value_or(QString()));
                                  return QtFuture::makeReadyFuture();
                              },
                              errorHandler());
    ASSERT_TRUE(mouse.pressObserver);
    MouseSourceEvent tap{MouseSourceEvent::Type::leftMouseDown, QPointF(100, 500), 0, 1, {}};
    tap.pressId = 7;
    mouse.pressObserver(tap);
    ASSERT_TRUE(test::waitUntil([&] { return inspections == 1; }));
    screen = 1;  // the menu closed at the release
    now += std::chrono::seconds(1);
    FakeMouseEventSource::send(mouse, tap);
    click(300);
    coordinator->stopCapture();
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(finishes(idle));
    EXPECT_EQ(titles, (std::vector<QString>{"0", "1"}));
    EXPECT_EQ(inspections, 2);
    EXPECT_FALSE(mouse.pressObserver) << "stopping lets go of the observer";
}

// A tapped button that ends its dialog is gone before even the lookup at the
// press can read it: the press takes what was found where the pointer rested,
// and only a press at that spot does.
TEST_F(CoordinatorTest, AControlGoneBeforeItsPressIsReadIsTheOneThePointerRestedOn) {
    build([] { return CaptureCoordinator::PointerPlace{QPointF(100, 500), 1}; });
    std::vector<CapturedStepPayload> payloads;
    coordinator->startCapture([](QPointF) { return false; },
                              [&](const CapturedStepPayload& payload) {
                                  payloads.push_back(payload);
                                  return QtFuture::makeReadyFuture();
                              },
                              errorHandler());
    ASSERT_TRUE(test::waitUntil([&] { return inspections >= 1; }));
    screen = kControlGone;
    for (const auto& [id, x] : {std::pair{7, 100.0}, std::pair{8, 300.0}}) {
        MouseSourceEvent press{MouseSourceEvent::Type::leftMouseDown, QPointF(x, 500), 0, 1, {}};
        press.pressId = static_cast<std::uint64_t>(id);
        mouse.pressObserver(press);
        now += std::chrono::seconds(1);
        FakeMouseEventSource::send(mouse, press);
    }
    coordinator->stopCapture();
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(finishes(idle));
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(payloads[0].context.elementRole, QStringLiteral("AXButton"));
    EXPECT_EQ(payloads[0].context.elementTitle, QStringLiteral("Yes"));
    EXPECT_EQ(payloads[0].context.windowTitle, QStringLiteral("0"));
    EXPECT_TRUE(payloads[0].context.elementRect);
    EXPECT_FALSE(payloads[1].context.elementRole) << "nothing rested at the second press";
}

// How often what lies under a resting pointer is looked up, on a clock that
// moves 40 ms at each read of the pointer. Where no whole element is found,
// the lookup is renewed at every read for 2 s only in a rest that began soon
// after its window came under the pointer (a dialog or a menu making its
// controls known); any other rest backs off (250 ms, doubling), and a whole
// element waits 3 s.
TEST_F(CoordinatorTest, ARestIsLookedUpAgainAtOnceOnlyWhileAWindowThatCameUnderThePointerIsNew) {
    struct Stay {
        QPointF at;
        quint64 window;
        int reads;
    };
    struct Case {
        const char* name;
        bool wholeElement;
        std::vector<Stay> stays;
        // Lookups in the first 2 s of the rest at the last stay (from its
        // second read: the first is a move), and after them.
        int fewestAtFirst, mostAtFirst, mostAfter;
    };
    static constexpr std::chrono::milliseconds kRead{40};
    constexpr int kTwoSeconds = 50;  // reads
    const Case cases[] = {
        {"a rest on a window that has long been there", false, {{{20, 20}, 1, 2}, {{100, 500}, 1, 60}}, 2, 5, 1},
        {"a rest after moving within a window entered a while ago",
         false,
         {{{300, 500}, 1, 2}, {{100, 500}, 2, 130}, {{120, 500}, 2, 60}},
         2,
         5,
         1},
        {"a window that came under the still pointer", false, {{{100, 500}, 1, 2}, {{100, 500}, 2, 60}}, 45,
         kTwoSeconds, 1},
        {"the pointer gone onto a window (a menu just opened)", false, {{{100, 500}, 1, 2}, {{300, 500}, 2, 60}},
         45, kTwoSeconds, 1},
        {"a whole element in a window that came under the pointer", true, {{{100, 500}, 1, 2}, {{100, 500}, 2, 60}},
         1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Script {
            std::mutex mutex;
            std::vector<CaptureCoordinator::PointerPlace> reads;
            std::size_t next = 0;
            std::vector<std::size_t> lookups;  // the read each followed
        };
        auto script = std::make_shared<Script>();
        for (const Stay& stay : c.stays)
            script->reads.insert(script->reads.end(), static_cast<std::size_t>(stay.reads),
                                 CaptureCoordinator::PointerPlace{stay.at, stay.window});
        const std::size_t lastStay = script->reads.size() - static_cast<std::size_t>(c.stays.back().reads);
        screen = c.wholeElement ? 0 : kControlGone;
        onInspect = [script] {
            std::lock_guard lock(script->mutex);
            script->lookups.push_back(script->next - 1);
        };
        build(
            [script]() -> std::optional<CaptureCoordinator::PointerPlace> {
                std::lock_guard lock(script->mutex);
                if (script->next == script->reads.size()) return std::nullopt;
                return script->reads[script->next++];
            },
            [script] {
                std::lock_guard lock(script->mutex);
                return std::chrono::steady_clock::time_point(kRead * static_cast<long>(script->next));
            });
        coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
        ASSERT_TRUE(test::waitUntil(
            [&] {
                std::lock_guard lock(script->mutex);
                return script->next == script->reads.size();
            },
            30000));
        coordinator->stopCapture();
        ASSERT_TRUE(finishes(coordinator->waitUntilIdle()));
        coordinator.reset();
        int atFirst = 0;
        int after = 0;
        std::string all;
        for (std::size_t read : script->lookups) {
            all += std::to_string(read) + " ";
            if (read > lastStay + kTwoSeconds)
                ++after;
            else if (read > lastStay)
                ++atFirst;
        }
        EXPECT_GE(atFirst, c.fewestAtFirst) << "lookups after reads " << all;
        EXPECT_LE(atFirst, c.mostAtFirst) << "lookups after reads " << all;
        EXPECT_LE(after, c.mostAfter) << "lookups after reads " << all;
    }
    onInspect = nullptr;
}

TEST_F(CoordinatorTest, AFailedScreenshotIsReportedInItsPlace) {
    failingX = {200};
    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    click(100);
    click(200);
    click(300);
    coordinator->stopCapture();
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"step:100", "error", "step:300"}));
}

TEST_F(CoordinatorTest, StoppingDrainsInsteadOfCancelling) {
    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    click(100);
    coordinator->stopCapture();
    click(400);  // after stop: nothing
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"step:100"}));
}

TEST_F(CoordinatorTest, ANewRecordingWaitsForThePreviousDeliveries) {
    hold = true;
    coordinator->startCapture([](QPointF) { return false; }, stepHandler("old"), errorHandler());
    click(100);
    click(200);
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 1; }));
    coordinator->startCapture([](QPointF) { return false; }, stepHandler("new"), errorHandler());
    click(300);
    ASSERT_TRUE(test::waitUntil([&] { return inspections == 3; }));
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(logSize(), 1u);
    held[0]->finish();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 2; }));
    held[1]->finish();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 3; }));
    held[2]->finish();
    EXPECT_EQ(log, (std::vector<std::string>{"old:100", "old:200", "new:300"}));
    coordinator->stopCapture();
}

TEST_F(CoordinatorTest, IgnoredAndPausedClicksProduceNothing) {
    coordinator->startCapture([](QPointF p) { return p.x() == 100; }, stepHandler(), errorHandler());
    click(100);
    coordinator->setPaused(true);
    click(200);
    coordinator->setPaused(false);
    click(300);
    coordinator->stopCapture();
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"step:300"}));
}

TEST_F(CoordinatorTest, ARefusedMonitorFailsTheStartAndALaterStartWorks) {
    mouse.refuse = true;
    EXPECT_THROW(coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler()),
                 EventTapError);
    EXPECT_FALSE(coordinator->isCapturing());
    mouse.refuse = false;
    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    click(100);
    coordinator->stopCapture();
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return idle.isFinished(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"step:100"}));
}

TEST_F(CoordinatorTest, TheScreenshotStartsAtOnceWhileTheInspectionRunsAndThePoolIsFull) {
    // Every thread of the shared pool is blocked (as long-running recognition
    // tasks would), and the inspection takes a second.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore release;
    QSemaphore running;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        pool->start([&] {
            running.release();
            release.acquire();
        });
    }
    ASSERT_TRUE(running.tryAcquire(threads, 10000));
    inspectionTime = std::chrono::milliseconds(1000);

    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    const auto pressed = std::chrono::steady_clock::now().time_since_epoch().count();
    click(100);
    ASSERT_TRUE(inspectionStarted.tryAcquire(1, 10000));
    ASSERT_TRUE(test::waitUntil([&] { return grabStarted.load() != 0; }, 10000));
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::duration(grabStarted.load() - pressed));
    // At once: a few milliseconds on an idle machine. The bound leaves room for
    // a busy one; waiting for the pool or the inspection would cost a second.
    EXPECT_LT(delay.count(), 250) << "the screenshot waited " << delay.count() << " ms";
    RecordProperty("grab_delay_ms", static_cast<int>(delay.count()));
    EXPECT_EQ(inspections.load(), 0) << "the inspection was still running";
    release.release(threads);
    coordinator->stopCapture();
    ASSERT_TRUE(finishes(coordinator->waitUntilIdle()));
    EXPECT_EQ(log, (std::vector<std::string>{"step:100"}));
    pool->waitForDone();
}

TEST_F(CoordinatorTest, AHandlerRunningItsOwnEventLoopGetsNothingMoreUntilItReturns) {
    failingX = {100};
    int depth = 0;
    int deepest = 0;
    const auto enter = [&] {
        deepest = std::max(deepest, ++depth);
        // A modal dialog: an event loop of its own, long enough for the
        // results after this one to be waiting.
        ASSERT_TRUE(test::waitUntil([&] { return inspections == 3; }));
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        --depth;
    };
    coordinator->startCapture([](QPointF) { return false; },
                              [&](const CapturedStepPayload& payload) {
                                  record("step:" + payload.context.appName.toStdString());
                                  enter();
                                  return QtFuture::makeReadyFuture();
                              },
                              [&](std::exception_ptr) {
                                  record("error");
                                  enter();
                              });
    click(100);
    click(200);
    click(300);
    coordinator->stopCapture();
    ASSERT_TRUE(finishes(coordinator->waitUntilIdle()));
    EXPECT_EQ(deepest, 1) << "a result was delivered inside a handler";
    EXPECT_EQ(log, (std::vector<std::string>{"error", "step:200", "step:300"}));
}

TEST_F(CoordinatorTest, AThrowingHandlerIsLoggedAndTheRecordingGoesOn) {
    failingX = {100, 300};
    coordinator->startCapture([](QPointF) { return false; },
                              [&](const CapturedStepPayload& payload) -> QFuture<void> {
                                  record("step:" + payload.context.appName.toStdString());
                                  throw std::runtime_error("step handler");
                              },
                              [&](std::exception_ptr) {
                                  record("error");
                                  throw std::runtime_error("error handler");
                              });
    for (double x : {100, 200, 300, 400}) click(x);
    coordinator->stopCapture();
    ASSERT_TRUE(finishes(coordinator->waitUntilIdle()));
    EXPECT_EQ(log, (std::vector<std::string>{"error", "step:200", "error", "step:400"}));
}

TEST_F(CoordinatorTest, TheClicksModifiersReachThePayload) {
    std::vector<std::vector<ModifierKey>> delivered;
    coordinator->startCapture([](QPointF) { return false; },
                              [&](const CapturedStepPayload& payload) {
                                  delivered.push_back(payload.context.modifiers);
                                  return QtFuture::makeReadyFuture();
                              },
                              errorHandler());
    click(100, EventFlag::control | EventFlag::command);
    click(200);
    click(300, EventFlag::shift | EventFlag::option);
    coordinator->stopCapture();
    ASSERT_TRUE(finishes(coordinator->waitUntilIdle()));
    EXPECT_EQ(delivered, (std::vector<std::vector<ModifierKey>>{{ModifierKey::command, ModifierKey::control},
                                                                {},
                                                                {ModifierKey::shift, ModifierKey::option}}));
}

TEST_F(CoordinatorTest, WaitingUntilIdleDuringACaptureEndsOnlyAfterStopAndTheLastDelivery) {
    hold = true;
    coordinator->startCapture([](QPointF) { return false; }, stepHandler(), errorHandler());
    click(100);
    QFuture<void> idle = coordinator->waitUntilIdle();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 1; }));
    held[0]->finish();
    click(200);
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 2; }));
    // Everything so far is delivered, but the capture still runs.
    EXPECT_FALSE(idle.isFinished());
    click(300);
    coordinator->stopCapture();
    held[1]->finish();
    ASSERT_TRUE(test::waitUntil([&] { return logSize() == 3; }));
    EXPECT_FALSE(idle.isFinished()) << "the last step handler has not returned yet";
    held[2]->finish();
    ASSERT_TRUE(finishes(idle));
    EXPECT_EQ(log, (std::vector<std::string>{"step:100", "step:200", "step:300"}));
}

TEST(CapturePayload, ElementRectanglesOutsideTheSizeLimitsAreLeftOut) {
    struct Case {
        QRectF element;  // in a 1000 × 1000 capture region
        bool kept;
    };
    const Case cases[] = {
        {{0, 0, 580, 350}, true}, {{0, 0, 590, 100}, false}, {{0, 0, 100, 360}, false},
        {{0, 0, 11, 100}, false}, {{0, 0, 100, 11}, false},  {{0, 0, 12, 12}, true},
    };
    RawMouseClickEvent click{
        QPointF(5, 5), QDateTime::currentDateTimeUtc(), {ModifierKey::shift}, ClickActionKind::doubleClick};
    const GrabbedFrame frame{QImage(10, 10, QImage::Format_RGB32), QRectF(0, 0, 1000, 1000), std::nullopt};
    for (const auto& c : cases) {
        AccessibilitySnapshot snapshot;
        snapshot.elementGlobalRect = c.element;
        const CapturedStepPayload payload = CaptureCoordinator::makePayload(click, frame, snapshot);
        EXPECT_EQ(payload.context.elementRect.has_value(), c.kept)
            << c.element.width() << "x" << c.element.height();
        EXPECT_EQ(payload.context.actionKind, ClickActionKind::doubleClick);
        EXPECT_FALSE(payload.clickPoint);
    }
    AccessibilitySnapshot secure;
    secure.secureFieldGlobalRect = QRectF(0, 0, 900, 900);  // no size limit for secure fields
    EXPECT_TRUE(CaptureCoordinator::makePayload(click, frame, secure).context.secureFieldRect);
}

}  // namespace
}  // namespace veltrana

#pragma once

#include "CaptureEngine/AccessibilityInspector.h"
#include "CaptureEngine/CapturedStepPayload.h"
#include "CaptureEngine/EventTapMonitor.h"
#include "CaptureEngine/GrabbedFrame.h"
#include "CaptureEngine/RawMouseClickEvent.h"
#include "Platform/Input/MouseEventSource.h"
#include "Platform/Input/PointerPlace.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include <QFuture>
#include <QObject>
#include <QPointF>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace veltrana {

// The capture engine's entry point for a recording. Every accepted click is
// turned into a CapturedStepPayload by one background worker that handles
// clicks strictly in order, taking the screenshot while it inspects the
// clicked element. Results reach the main thread in click order, one at a
// time: the next one is delivered only after the step handler has finished.
// A handler that throws is logged and the recording goes on.
// Stopping cancels nothing: clicks already queued are still delivered.
//
// Lives on the main thread; every public function is called there.
class CaptureCoordinator : public QObject {
    Q_OBJECT
public:
    using ShouldIgnorePoint = std::function<bool(QPointF)>;
    // Awaited: the next result is taken only when the returned future has finished.
    using OnStep = std::function<QFuture<void>(const CapturedStepPayload&)>;
    // A ScreenGrabError or the screen-capture service's own error, in click order.
    using OnError = std::function<void(std::exception_ptr)>;

    using InspectFunction =
        std::function<AccessibilitySnapshot(const std::vector<ModifierKey>& modifiers, QPointF location)>;
    // Takes the screenshot: click point, own process id, smart region. Throws on failure.
    using GrabFunction = std::function<GrabbedFrame(QPointF point, qint64 ownProcessID, bool useSmartRegion)>;

    using PointerPlace = veltrana::PointerPlace;
    using PointerFunction = PointerReader;
    using ClockFunction = std::function<std::chrono::steady_clock::time_point()>;

    // The services a coordinator works with; tests hand in their own.
    struct Services {
        std::unique_ptr<EventTapMonitor> eventTap;
        InspectFunction inspect;
        GrabFunction grab;
        qint64 ownProcessID = 0;
        // Empty: nothing is looked up before a press.
        PointerFunction pointer;
        // The time the pointer is watched by (empty: the steady clock).
        ClockFunction clock;
    };

    // The services of a recording on a real platform: a click monitor over
    // `clicks` with the given same-spot interval (0.14 s between distinct
    // spots, 0.36 s for double clicks), `inspector`, a screen grabber over
    // the source `openScreen` gives, and `pointer` watched while it rests.
    // When `openScreen` throws, every grab throws its error.
    static Services platformServices(double sameSpotDebounceInterval, std::unique_ptr<MouseEventSource> clicks,
                                     std::shared_ptr<const AccessibilityInspector> inspector,
                                     const std::function<std::shared_ptr<ScreenCaptureSource>()>& openScreen,
                                     qint64 ownProcessID, PointerReader pointer);

    explicit CaptureCoordinator(Services services, QObject* parent = nullptr);
    // Stops a running capture and waits until the clicks already queued are
    // processed (their results are then no longer delivered).
    ~CaptureCoordinator() override;

    // Stops any running capture, then starts afresh. Throws EventTapError when
    // the click monitor cannot be installed (nothing is delivered then).
    void startCapture(ShouldIgnorePoint shouldIgnorePoint, OnStep onStep, OnError onError);
    // Stops the monitor and closes the click stream; queued clicks are still delivered.
    void stopCapture();
    void setPaused(bool paused);
    bool isCapturing() const { return static_cast<bool>(clickStream_); }

    // Finishes when the current delivery has handed over everything (at once without one).
    QFuture<void> waitUntilIdle() const;

    // Element rectangles outside these normalized sizes are left out of the context.
    static constexpr double kMinElementSide = 0.012;
    static constexpr double kMaxElementWidth = 0.58;
    static constexpr double kMaxElementHeight = 0.35;

    // The payload of one click from its screenshot and inspection.
    static CapturedStepPayload makePayload(const RawMouseClickEvent& click, const GrabbedFrame& frame,
                                           const AccessibilitySnapshot& snapshot);

private:
    struct ClickStream;
    struct Delivery;
    struct EarlyInspections;
    struct RestInspections;
    // One processing thread per recording; it ends once its clicks are handled.
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
    };

    void joinFinishedWorkers();

    Services services_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::shared_ptr<ClickStream> clickStream_;
    std::shared_ptr<Delivery> delivery_;
    std::shared_ptr<RestInspections> rest_;
};

}  // namespace veltrana

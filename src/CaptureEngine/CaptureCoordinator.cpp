#include "CaptureEngine/CaptureCoordinator.h"

#include "CaptureEngine/CoordinateMapper.h"
#include "CaptureEngine/ScreenFrameGrabber.h"
#include "Platform/ScreenCapture/ScreenCaptureSource.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

namespace veltrana {

namespace {

// Whether an inspection lost part of its element: no element, or one
// without its frame, title or window (one read half before its program ended).
bool isPartial(const AccessibilitySnapshot& snapshot) {
    const ClickContext& context = snapshot.context;
    return !context.elementRole || !snapshot.elementGlobalRect || !context.elementTitle || !context.windowTitle;
}

// Whether `other` tells more of the element than `partial` does: more of
// the same one, or all of another one (`partial` found what lay below a
// popup that closed while it was read).
bool describesMore(const AccessibilitySnapshot& other, const AccessibilitySnapshot& partial) {
    const ClickContext& a = other.context;
    const ClickContext& b = partial.context;
    if (!a.elementRole) return false;
    if (!b.elementRole) return true;
    if (a.elementRole != b.elementRole) return !isPartial(other);
    return (other.elementGlobalRect && !partial.elementGlobalRect) || (a.elementTitle && !b.elementTitle) ||
           (a.windowTitle && !b.windowTitle);
}

}  // namespace

// Clicks from the main thread to the processing worker: unbounded, first in
// first out, one writer and one reader. After finish() the reader still gets
// what is queued, then the end.
struct CaptureCoordinator::ClickStream {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<RawMouseClickEvent> clicks;
    bool finished = false;

    void append(const RawMouseClickEvent& click) {
        {
            std::lock_guard lock(mutex);
            if (finished) return;
            clicks.push_back(click);
        }
        changed.notify_one();
    }
    void finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        changed.notify_one();
    }
    std::optional<RawMouseClickEvent> next() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !clicks.empty() || finished; });
        if (clicks.empty()) return std::nullopt;
        RawMouseClickEvent click = clicks.front();
        clicks.pop_front();
        return click;
    }
};

// Results from the worker to the main thread, and the main-thread task that
// hands them to the application one at a time.
struct CaptureCoordinator::Delivery : std::enable_shared_from_this<Delivery> {
    using Result = std::variant<CapturedStepPayload, std::exception_ptr>;

    // Written by the worker, read on the main thread.
    std::mutex mutex;
    std::deque<Result> results;
    bool ended = false;

    // Main thread only.
    OnStep onStep;
    OnError onError;
    std::shared_ptr<Delivery> previous;
    bool busy = false;        // waiting for a step handler's future
    bool delivering = false;  // inside a handler (which may run an event loop of its own)
    bool finished = false;
    QPromise<void> done;
    QFuture<void> doneFuture;

    Delivery() {
        doneFuture = done.future();
        done.start();
    }

    // Worker side.
    void append(Result result) {
        {
            std::lock_guard lock(mutex);
            results.push_back(std::move(result));
        }
        schedulePump();
    }
    void end() {
        {
            std::lock_guard lock(mutex);
            ended = true;
        }
        schedulePump();
    }
    void schedulePump() {
        // The wake-up holds the delivery weakly: a wake-up still queued when the
        // application shuts down is destroyed with the event queue, and it must
        // not be what destroys the delivery there (that would post events while
        // the queue is being torn down).
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = weak_from_this()] {
                if (const auto self = weak.lock()) self->pump();
            },
            Qt::QueuedConnection);
    }

    // Main thread: hands over results until one must be waited for.
    void pump() {
        if (finished || busy || delivering) return;
        if (previous) {
            if (!previous->finished) {
                waitFor(previous->doneFuture);
                return;
            }
            previous.reset();
        }
        for (;;) {
            std::optional<Result> result;
            bool streamEnded = false;
            {
                std::lock_guard lock(mutex);
                if (!results.empty()) {
                    result = std::move(results.front());
                    results.pop_front();
                }
                streamEnded = ended;
            }
            if (!result) {
                if (streamEnded) {
                    finished = true;
                    done.finish();
                }
                return;
            }
            QFuture<void> stepDone;
            // Strictly one at a time: a handler that runs an event loop of its
            // own (a modal dialog) gets nothing more until it has returned.
            delivering = true;
            try {
                if (auto* error = std::get_if<std::exception_ptr>(&*result)) {
                    if (onError) onError(*error);
                } else if (onStep) {
                    stepDone = onStep(std::get<CapturedStepPayload>(*result));
                }
            } catch (const std::exception& exception) {
                // A failing handler must not stop the deliveries after it.
                qWarning("Capture: a step handler failed: %s", exception.what());
            } catch (...) {
                qWarning("Capture: a step handler failed");
            }
            delivering = false;
            if (finished) return;
            if (stepDone.isValid() && !stepDone.isFinished()) {
                waitFor(stepDone);
                return;
            }
        }
    }

    void waitFor(const QFuture<void>& future) {
        busy = true;
        auto* watcher = new QFutureWatcher<void>();
        QObject::connect(watcher, &QFutureWatcher<void>::finished, QCoreApplication::instance(),
                         [self = shared_from_this(), watcher] {
                             watcher->deleteLater();
                             self->busy = false;
                             self->pump();
                         });
        watcher->setFuture(future);
    }
};

// Inspections started at the press, on a thread of their own, before the
// press is judged: a short tap on a menu item closes the menu (and a dialog
// button its dialog) a few milliseconds later, long before the click reaches
// the worker. The worker takes the result of its click's press; presses that
// never became clicks are forgotten.
struct CaptureCoordinator::EarlyInspections {
    explicit EarlyInspections(InspectFunction inspect) : inspect(std::move(inspect)) {
        thread = std::thread([this] { run(); });
    }
    ~EarlyInspections() { finish(); }

    // Listener thread: never blocks for longer than the lock.
    void begin(std::uint64_t pressId, QPointF location, const std::vector<ModifierKey>& modifiers) {
        if (pressId == 0) return;
        {
            std::lock_guard lock(mutex);
            if (finished) return;
            pending.push_back({pressId, location, modifiers});
            // Presses long past that no click took.
            std::erase_if(results, [pressId](const auto& entry) { return entry.first + kKept < pressId; });
            while (pending.size() > kKept) pending.pop_front();
        }
        changed.notify_all();
    }

    // Worker: the inspection of the press, waiting for it when it is under
    // way; absent when the press was never seen.
    std::optional<AccessibilitySnapshot> take(std::uint64_t pressId) {
        if (pressId == 0) return std::nullopt;
        std::unique_lock lock(mutex);
        const auto known = [&] {
            return results.count(pressId) != 0 || running == pressId ||
                   std::any_of(pending.begin(), pending.end(),
                               [&](const Press& press) { return press.id == pressId; });
        };
        if (!known()) return std::nullopt;
        changed.wait(lock, [&] { return results.count(pressId) != 0 || (!known() && running != pressId); });
        if (auto taken = results.extract(pressId)) return std::move(taken.mapped());
        return std::nullopt;
    }

    // Ends the thread once the inspection under way is done.
    void finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
            pending.clear();
        }
        changed.notify_all();
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }

private:
    struct Press {
        std::uint64_t id;
        QPointF location;
        std::vector<ModifierKey> modifiers;
    };
    static constexpr std::size_t kKept = 16;

    void run() {
        for (;;) {
            Press press;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return finished || !pending.empty(); });
                if (finished) return;
                press = std::move(pending.front());
                pending.pop_front();
                running = press.id;
            }
            AccessibilitySnapshot snapshot;
            try {
                snapshot = inspect(press.modifiers, press.location);
            } catch (...) {
                // Best effort, as at the worker: an empty context still makes a step.
            }
            {
                std::lock_guard lock(mutex);
                running = 0;
                results[press.id] = std::move(snapshot);
            }
            changed.notify_all();
        }
    }

    InspectFunction inspect;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Press> pending;
    std::map<std::uint64_t, AccessibilitySnapshot> results;
    std::uint64_t running = 0;
    bool finished = false;
    std::thread thread;
};

// What lies under the pointer where it comes to rest, looked up before any
// press, on a thread of its own: a tap on a dialog's button ends the dialog,
// and often its process, a few milliseconds after the release, before even a
// lookup started at the press can read the button. A press where the pointer
// rested takes that lookup; a press changes what lies there, so each lookup
// serves one press at most, and the pointer resting on is looked at afresh.
struct CaptureCoordinator::RestInspections {
    RestInspections(InspectFunction inspect, PointerFunction pointer, ClockFunction clock)
        : inspect(std::move(inspect)), pointer(std::move(pointer)), clock(std::move(clock)) {
        if (!this->clock) this->clock = [] { return std::chrono::steady_clock::now(); };
        thread = std::thread([this] { run(); });
    }
    ~RestInspections() { finish(); }

    void setPaused(bool paused) {
        std::lock_guard lock(mutex);
        this->paused = paused;
        rested.reset();
    }

    // Listener thread: never blocks for longer than the lock.
    void pressed(std::uint64_t pressId, QPointF location) {
        if (pressId == 0) return;
        std::lock_guard lock(mutex);
        if (rested && near(rested->at, location)) results[pressId] = std::move(rested->snapshot);
        rested.reset();
        // One under way serves this press when it looks at the same spot;
        // otherwise the press may have changed what it reads.
        if (inFlight) {
            if (near(inFlight->at, location))
                inFlight->pressId = pressId;
            else
                inFlight->stale = true;
        }
        std::erase_if(results, [pressId](const auto& entry) { return entry.first + kKept < pressId; });
    }

    // Worker: the lookup where the pointer rested before the press, waiting
    // for it when it is under way.
    std::optional<AccessibilitySnapshot> take(std::uint64_t pressId) {
        if (pressId == 0) return std::nullopt;
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !inFlight || inFlight->pressId != pressId; });
        if (auto taken = results.extract(pressId)) return std::move(taken.mapped());
        return std::nullopt;
    }

    // Ends the thread once the lookup under way is done.
    void finish() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        changed.notify_all();
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kKept = 16;
    // The pointer is read this often; it rests once it has not moved between two reads.
    static constexpr std::chrono::milliseconds kPoll{40};
    // A lookup of a pointer that rests on is renewed after this long, sooner
    // when it found no whole element (the window there may still be in the
    // making), the more rarely the longer it stays so. A rest that starts
    // shortly after its window came under the pointer (it opened there, or
    // the pointer went onto it: a dialog, a menu just opened) has such a
    // lookup renewed at once for a while: the window makes its controls
    // known a moment after it shows, and a tap on one, which may end the
    // window before the press can be looked up, takes what was found last.
    // Only then, not at every rest on the window: in a program that never
    // tells its controls every rest finds no whole element, and renewing each
    // at once costs the recorder, the program and the X server dearly.
    static constexpr std::chrono::milliseconds kRenewal{3000};
    static constexpr std::chrono::milliseconds kPartialRenewal{250};
    static constexpr std::chrono::milliseconds kNewWindow{5000};
    static constexpr std::chrono::milliseconds kNewWindowRenewing{2000};
    static constexpr std::chrono::milliseconds kNewWindowRenewal{kPoll};


    struct Rested {
        QPointF at;
        quint64 window = 0;
        AccessibilitySnapshot snapshot;
        Clock::time_point takenAt;
        // When the rest began, if its window had newly come under the pointer.
        std::optional<Clock::time_point> newWindowRestSince;
        int renewals = 0;  // in a row at this spot
    };
    // The window that came under the pointer last.
    struct Entered {
        quint64 window = 0;
        Clock::time_point at;
    };
    struct Lookup {
        QPointF at;
        std::uint64_t pressId = 0;
        bool stale = false;
    };

    static std::chrono::milliseconds renewalOf(const Rested& rested) {
        if (!isPartial(rested.snapshot)) return kRenewal;
        if (rested.newWindowRestSince && rested.takenAt - *rested.newWindowRestSince < kNewWindowRenewing)
            return kNewWindowRenewal;
        return std::min(kRenewal, kPartialRenewal * (1 << std::min(rested.renewals, 4)));
    }

    static bool near(QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) <= 1.0 && std::abs(a.y() - b.y()) <= 1.0;
    }

    void run() {
        // Where the pointer was at the previous read (none while paused or unknown).
        PointerPlace last;
        bool lastKnown = false;
        std::optional<Entered> entered;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait_for(lock, kPoll, [this] { return finished; });
                if (finished) return;
                if (paused) {
                    lastKnown = false;
                    continue;
                }
            }
            const std::optional<PointerPlace> now = pointer();
            const Clock::time_point readAt = clock();
            if (now && lastKnown && now->window != last.window) entered = Entered{now->window, readAt};
            // A window that opened or closed under a resting pointer is a move.
            const bool resting =
                now && lastKnown && near(now->location, last.location) && now->window == last.window;
            lastKnown = now.has_value();
            if (now) last = *now;
            if (!resting) {
                // What was found there no longer lies under the pointer.
                std::lock_guard lock(mutex);
                rested.reset();
                continue;
            }
            const QPointF at = now->location;
            const Clock::time_point startedAt = readAt;
            int renewals = 0;
            std::optional<Clock::time_point> newWindowRestSince;
            if (entered && entered->window == now->window && startedAt - entered->at < kNewWindow)
                newWindowRestSince = startedAt;
            {
                std::lock_guard lock(mutex);
                if (rested && near(rested->at, at) && rested->window == now->window) {
                    if (startedAt - rested->takenAt < renewalOf(*rested)) continue;
                    renewals = rested->renewals + 1;
                    newWindowRestSince = rested->newWindowRestSince;
                }
                inFlight = Lookup{at};
            }
            AccessibilitySnapshot snapshot;
            try {
                snapshot = inspect({}, at);
            } catch (...) {
                // Best effort: the press is looked up as well.
            }
            {
                std::lock_guard lock(mutex);
                if (inFlight->pressId != 0) {
                    // A press during a renewal: the earlier lookup stands
                    // unless this one tells more (the control may have gone
                    // while this one read it).
                    const auto earlier = results.find(inFlight->pressId);
                    if (earlier == results.end() || describesMore(snapshot, earlier->second))
                        results[inFlight->pressId] = std::move(snapshot);
                }
                else if (!inFlight->stale && !paused)
                    rested = Rested{at, now->window, std::move(snapshot), startedAt, newWindowRestSince, renewals};
                inFlight.reset();
            }
            changed.notify_all();
        }
    }

    InspectFunction inspect;
    PointerFunction pointer;
    ClockFunction clock;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Rested> rested;
    std::optional<Lookup> inFlight;
    std::map<std::uint64_t, AccessibilitySnapshot> results;
    bool paused = false;
    bool finished = false;
    std::thread thread;
};

namespace {

struct GrabOutcome {
    std::optional<GrabbedFrame> frame;
    std::exception_ptr error;
};

}  // namespace

CaptureCoordinator::Services CaptureCoordinator::platformServices(
    double sameSpotDebounceInterval, std::unique_ptr<MouseEventSource> clicks,
    std::shared_ptr<const AccessibilityInspector> inspector,
    const std::function<std::shared_ptr<ScreenCaptureSource>()>& openScreen, qint64 ownProcessID,
    PointerReader pointer) {
    Services services;
    services.eventTap = std::make_unique<EventTapMonitor>(sameSpotDebounceInterval, 0.14, 0.36, std::move(clicks));
    services.inspect = [inspector](const std::vector<ModifierKey>& modifiers, QPointF location) {
        return inspector->inspect(modifiers, location);
    };
    std::shared_ptr<ScreenFrameGrabber> grabber;
    std::string unavailable;
    try {
        grabber = std::make_shared<ScreenFrameGrabber>(openScreen());
    } catch (const ScreenCapturePlatformError& error) {
        unavailable = error.what();
    }
    services.grab = [grabber, unavailable](QPointF point, qint64 ownProcessID, bool useSmartRegion) {
        if (!grabber) throw ScreenCapturePlatformError(unavailable);
        return grabber->grabFrame(point, ownProcessID, useSmartRegion);
    };
    services.ownProcessID = ownProcessID;
    services.pointer = std::move(pointer);
    return services;
}

CaptureCoordinator::CaptureCoordinator(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

CaptureCoordinator::~CaptureCoordinator() {
    stopCapture();
    // The workers finish what is queued and end; none waits for this thread.
    for (auto& worker : workers_) worker->thread.join();
}

void CaptureCoordinator::joinFinishedWorkers() {
    std::erase_if(workers_, [](const std::unique_ptr<Worker>& worker) {
        if (!worker->finished->load()) return false;
        worker->thread.join();
        return true;
    });
}

CapturedStepPayload CaptureCoordinator::makePayload(const RawMouseClickEvent& click,
                                                    const GrabbedFrame& frame,
                                                    const AccessibilitySnapshot& snapshot) {
    ClickContext context = snapshot.context;
    if (snapshot.secureFieldGlobalRect)
        context.secureFieldRect =
            CoordinateMapper::normalizedRect(*snapshot.secureFieldGlobalRect, frame.captureGlobalRect);
    if (snapshot.elementGlobalRect) {
        const auto rect =
            CoordinateMapper::normalizedRect(*snapshot.elementGlobalRect, frame.captureGlobalRect);
        if (rect && rect->width >= kMinElementSide && rect->width <= kMaxElementWidth &&
            rect->height >= kMinElementSide && rect->height <= kMaxElementHeight)
            context.elementRect = rect;
    }
    context.actionKind = click.actionKind;
    return CapturedStepPayload{click.timestamp, frame.image, frame.normalizedClickPoint, context,
                               snapshot.chromiumAccessibilityOff};
}

void CaptureCoordinator::startCapture(ShouldIgnorePoint shouldIgnorePoint, OnStep onStep, OnError onError) {
    stopCapture();

    auto clicks = std::make_shared<ClickStream>();
    auto delivery = std::make_shared<Delivery>();
    delivery->onStep = std::move(onStep);
    delivery->onError = std::move(onError);
    delivery->previous = delivery_;
    clickStream_ = clicks;
    delivery_ = delivery;

    // The worker refers to the streams only, never to the coordinator.
    joinFinishedWorkers();
    auto early = std::make_shared<EarlyInspections>(services_.inspect);
    auto rest =
        services_.pointer ? std::make_shared<RestInspections>(services_.inspect, services_.pointer, services_.clock) : nullptr;
    if (rest) rest->setPaused(services_.eventTap->isPaused());
    rest_ = rest;
    auto worker = std::make_unique<Worker>();
    worker->thread = std::thread([clicks, delivery, early, rest, inspect = services_.inspect, grab = services_.grab,
                                  ownProcessID = services_.ownProcessID, finished = worker->finished] {
        while (const auto click = clicks->next()) {
            // The screenshot starts at once on a thread of its own, never behind
            // other work in a shared pool: what is on screen changes quickly.
            std::future<GrabOutcome> screenshot =
                std::async(std::launch::async, [grab, point = click->location, ownProcessID] {
                    GrabOutcome outcome;
                    try {
                        outcome.frame = grab(point, ownProcessID, true);
                    } catch (...) {
                        outcome.error = std::current_exception();
                    }
                    return outcome;
                });
            AccessibilitySnapshot snapshot;
            if (auto atPress = early->take(click->pressId)) {
                snapshot = std::move(*atPress);
                snapshot.context.modifiers = click->modifiers;
            } else {
                try {
                    snapshot = inspect(click->modifiers, click->location);
                } catch (...) {
                    // The inspection is best effort; an empty context still makes a step.
                }
            }
            // The control went while it was read (a tapped button that ended
            // its dialog): as it was while the pointer rested on it.
            if (rest && isPartial(snapshot)) {
                if (auto rested = rest->take(click->pressId); rested && describesMore(*rested, snapshot)) {
                    snapshot = std::move(*rested);
                    snapshot.context.modifiers = click->modifiers;
                }
            }
            const GrabOutcome outcome = screenshot.get();
            if (outcome.error || !outcome.frame) {
                delivery->append(outcome.error);
                continue;
            }
            delivery->append(makePayload(*click, *outcome.frame, snapshot));
        }
        early->finish();
        if (rest) rest->finish();
        delivery->end();
        finished->store(true);
    });
    workers_.push_back(std::move(worker));

    delivery->pump();

    services_.eventTap->setPressObserver(
        [early, rest](std::uint64_t pressId, QPointF location, const std::vector<ModifierKey>& modifiers) {
            early->begin(pressId, location, modifiers);
            if (rest) rest->pressed(pressId, location);
        });
    QPointer<CaptureCoordinator> self(this);
    try {
        services_.eventTap->start(std::move(shouldIgnorePoint),
                                  [self, clicks](const RawMouseClickEvent& click) {
                                      if (self && self->clickStream_ == clicks) clicks->append(click);
                                  });
    } catch (...) {
        services_.eventTap->setPressObserver(nullptr);
        clicks->finish();
        clickStream_.reset();
        rest_.reset();
        throw;
    }
}

void CaptureCoordinator::stopCapture() {
    services_.eventTap->stop();
    services_.eventTap->setPressObserver(nullptr);
    if (clickStream_) clickStream_->finish();
    clickStream_.reset();
    // Its thread ends with the worker's.
    if (rest_) rest_->setPaused(true);
    rest_.reset();
}

void CaptureCoordinator::setPaused(bool paused) {
    services_.eventTap->setPaused(paused);
    if (rest_) rest_->setPaused(paused);
}

QFuture<void> CaptureCoordinator::waitUntilIdle() const {
    if (delivery_) return delivery_->doneFuture;
    return QtFuture::makeReadyFuture();
}

}  // namespace veltrana

#include "Platform/Accessibility/AtspiWorker.h"

#include "Platform/Accessibility/AccessibilityBusStatus.h"

#include <dlfcn.h>

#include <chrono>
#include <thread>
#include <utility>

namespace veltrana {
namespace {

// The main context of the worker thread, once it exists.
std::atomic<GMainContext*>& workerContext() {
    static std::atomic<GMainContext*> context{nullptr};
    return context;
}

}  // namespace
}  // namespace veltrana

// libatspi attaches its bus connection and the direct connection it opens to
// every application to GLib's default main context, which the GUI thread
// iterates (Qt's GLib event dispatcher): that thread would read the replies
// the accessibility worker waits for (the worker then waits out its time
// limit) and run libatspi's handlers beside the worker, which libatspi does
// not support. libatspi makes that attachment through this exported
// function, so this program's definition takes its place: connections meant
// for the default context go to the worker's own context, which only the
// worker iterates. Any other context is left as asked.
extern "C" void atspi_dbus_connection_setup_with_g_main(DBusConnection* connection, GMainContext* context) {
    using Setup = void (*)(DBusConnection*, GMainContext*);
    static const Setup library =
        reinterpret_cast<Setup>(dlsym(RTLD_NEXT, "atspi_dbus_connection_setup_with_g_main"));
    GMainContext* own = veltrana::workerContext().load();
    if (own != nullptr && (context == nullptr || context == g_main_context_default())) context = own;
    if (library != nullptr) library(connection, context);
}

namespace veltrana {

std::shared_ptr<AtspiWorker> AtspiWorker::shared() {
    static std::shared_ptr<AtspiWorker>* instance = [] {
        auto* worker = new std::shared_ptr<AtspiWorker>(std::make_shared<AtspiWorker>());
        (*worker)->start();
        return worker;
    }();
    return *instance;
}

void AtspiWorker::start() {
    auto ready = std::make_shared<std::promise<bool>>();
    auto readyFuture = ready->get_future();
    std::thread([this, ready] {
        bool ok = AccessibilityBusStatus::isReachable();
        if (ok) {
            // Before anything is connected: every connection libatspi
            // opens from now on is attached to this context.
            context_ = g_main_context_new();
            g_main_context_push_thread_default(context_);
            workerContext().store(context_);
            const int status = atspi_init();
            ok = status == 0 || status == 1;  // 1: already set up
        }
        if (ok) {
            atspi_set_main_context(context_);
            atspi_set_timeout(kDefaultTimeoutMs, kDefaultTimeoutMs);
            menus_.watch();
        }
        available_ = ok;
        ready->set_value(ok);
        loop();
    }).detach();
    readyFuture.wait();
}

void AtspiWorker::loop() {
    for (;;) {
        std::deque<std::function<void()>> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return !tasks_.empty(); });
            batch.swap(tasks_);
        }
        for (auto& task : batch) task();
        // Incoming bus traffic (cache updates, deferred replies) is
        // handled here, between requests, never inside one.
        handleIncomingTraffic();
    }
}

void AtspiWorker::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void AtspiWorker::setTimeoutOnce(int ms) {
    std::call_once(timeoutOnce_, [&] {
        timeoutMs_ = ms;
        if (!available_) return;
        call<bool>([ms] {
            atspi_set_timeout(ms, ms);
            return true;
        });
    });
}

void AtspiWorker::handleIncomingTraffic() {
    if (context_ == nullptr) return;
    while (g_main_context_iteration(context_, FALSE)) {
    }
}

}  // namespace veltrana

#include "App/TimerSource.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <utility>

namespace veltrana {
namespace {

class SystemTimer final : public TimerSource::Timer {
public:
    SystemTimer(double seconds, TimerSource::Callback callback) : state_(std::make_shared<State>()) {
        state_->callback = std::move(callback);
        state_->timer = new QTimer();
        state_->timer->setSingleShot(true);
        state_->timer->setTimerType(Qt::PreciseTimer);
        const double milliseconds = std::isfinite(seconds) ? std::max(0.0, seconds * 1000.0) : 0.0;
        state_->timer->setInterval(static_cast<int>(std::min(milliseconds, 2.0e9) + 0.5));
        std::weak_ptr<State> weak = state_;
        QObject::connect(state_->timer, &QTimer::timeout, [weak] {
            const auto state = weak.lock();
            if (!state || !state->callback) return;
            auto callback = std::move(state->callback);
            state->callback = nullptr;
            // Keeps the state (and its QTimer) alive while the callback runs,
            // even if the callback destroys the handle.
            state->firing = true;
            callback();
            state->firing = false;
            if (state->orphaned) state->timer->deleteLater();
        });
        state_->timer->start();
    }

    ~SystemTimer() override {
        cancel();
        if (state_->firing) {
            state_->orphaned = true;  // deleted by the timeout handler once the callback returns
        } else {
            delete state_->timer;
        }
    }

    void cancel() override {
        state_->callback = nullptr;
        state_->timer->stop();
    }

    bool isActive() const override { return static_cast<bool>(state_->callback); }

private:
    struct State {
        QTimer* timer = nullptr;
        TimerSource::Callback callback;
        bool firing = false;
        bool orphaned = false;
    };
    std::shared_ptr<State> state_;
};

class SystemTimerSource final : public TimerSource {
public:
    SystemTimerSource() { clock_.start(); }

    double now() const override { return static_cast<double>(clock_.nsecsElapsed()) / 1.0e9; }

    std::unique_ptr<Timer> singleShot(double seconds, Callback callback) override {
        return std::make_unique<SystemTimer>(seconds, std::move(callback));
    }

private:
    QElapsedTimer clock_;
};

}  // namespace

std::shared_ptr<TimerSource> makeSystemTimerSource() {
    return std::make_shared<SystemTimerSource>();
}

}  // namespace veltrana

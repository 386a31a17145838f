#pragma once

#include "Platform/Input/MouseEventSource.h"

#include <utility>

namespace veltrana::test {

// Stands in for the X server: records what the monitor installs and lets a
// test deliver notices as the real listener would.
class FakeMouseEventSource : public MouseEventSource {
public:
    struct State {
        bool refuse = false;  // install fails
        int installs = 0;
        int uninstalls = 0;
        bool installed = false;
        bool enabled = false;
        int enables = 0;  // setEnabled(true) calls
        Handler handler;
        PressObserver pressObserver;  // called by the test as the listener's thread would
        int live() const { return installs - uninstalls; }
    };

    explicit FakeMouseEventSource(State& state) : state_(state) {}

    bool install(Handler handler) override {
        if (state_.refuse) return false;
        ++state_.installs;
        state_.installed = true;
        state_.handler = std::move(handler);
        return true;
    }
    void setEnabled(bool enabled) override {
        state_.enabled = enabled;
        if (enabled) ++state_.enables;
    }
    void setPressObserver(PressObserver observer) override { state_.pressObserver = std::move(observer); }
    void uninstall() override {
        if (!state_.installed) return;
        ++state_.uninstalls;
        state_.installed = false;
        state_.handler = nullptr;
    }

    // Delivers a notice if a listener is installed and enabled.
    static void send(State& state, const MouseSourceEvent& event) {
        if (!state.installed || !state.enabled || !state.handler) return;
        const Handler handler = state.handler;
        handler(event);
    }

private:
    State& state_;
};

}  // namespace veltrana::test

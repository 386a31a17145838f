// Without an X display: the click monitor refuses to start with its error,
// the hot keys quietly do nothing.
#include "CaptureEngine/EventTapError.h"
#include "CaptureEngine/EventTapMonitor.h"
#include "CaptureEngine/GlobalHotkeyMonitor.h"
#include "Platform/Linux/LinuxServices.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// Points DISPLAY at a server that does not answer for the length of one test, then puts the
// process environment back.
class NoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = qgetenv("DISPLAY");
        // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
        // is what lets TearDown choose between restoring and unsetting.
        hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
        qputenv("DISPLAY", ":8765");  // no server there
    }
    void TearDown() override {
        if (hadDisplay)
            qputenv("DISPLAY", saved);
        else
            qunsetenv("DISPLAY");
    }

    QByteArray saved;
    bool hadDisplay = false;
};

TEST_F(NoDisplayTest, ClickMonitorFailsToStartAndStaysStopped) {
    EventTapMonitor monitor(0.24, 0.14, 0.36, LinuxServices::mouseEventSource());
    EXPECT_THROW(monitor.start(nullptr, [](const RawMouseClickEvent&) {}), EventTapError);
    EXPECT_FALSE(monitor.isStarted());
    // Stopping a monitor whose start threw has to be accepted as well.
    monitor.stop();
}

TEST_F(NoDisplayTest, HotkeysAreSilentlyAbsent) {
    GlobalHotkeyMonitor monitor{LinuxServices::hotkeyService()};
    // In contrast to the click monitor this start does not throw; the failure shows only in
    // hasEventHandler and isRegistered.
    monitor.start([](GlobalHotkeyAction) {});
    monitor.setPauseHotkeyEnabled(true);
    EXPECT_FALSE(monitor.hasEventHandler());
    EXPECT_FALSE(monitor.isRegistered(GlobalHotkeyAction::toggleRecording));
    EXPECT_FALSE(monitor.isRegistered(GlobalHotkeyAction::togglePause));
    monitor.stop();
}

}  // namespace
}  // namespace veltrana

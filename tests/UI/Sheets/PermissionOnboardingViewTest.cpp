/*
 * Tests the permission sheet against a fake platform whose grants, preflight answer and live probe
 * are set by hand. Opening the sheet starts a live probe and a polling loop, and the tests follow
 * how their results reach the cards, the hint and the primary button. Most tests open it through
 * Presented, which plays the editor's part by setting the state's flag and clearing it on
 * dismissal; one leaves that to the real SheetPresenter. A probe finishes later than the call that
 * starts it, so results are read only after waiting for isCheckingLive() to turn false.
 */
#include "UI/Common/SheetPresenter.h"
#include "UI/Sheets/PermissionOnboardingView.h"

#include "App/PermissionManager.h"
#include "AppStateHarness.h"
#include "Models/Localization.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltrana {
namespace {

using test::AppStateHarness;

// Reads the name that assistive tools are given, so a check on it covers the accessible label and
// works without knowing the widget's class.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The sheet presented as the editor presents it: over a window, with
// onDismiss clearing the state's flag.
struct Presented {
    // Held by reference, and the dismiss callback uses it too, so the harness must be declared
    // before this object and outlive it.
    AppStateHarness& harness;
    QMainWindow window;
    // Declared after the window that is its parent, so it is destroyed first and detaches itself.
    // In the opposite order the window would delete its child and this pointer would delete it
    // again.
    std::unique_ptr<PermissionOnboardingView> sheet;
    int relaunches = 0;

    explicit Presented(AppStateHarness& h) : harness(h) {
        window.resize(900, 700);
        window.show();
    }
    // Raises the flag before the sheet exists, so a later false proves that closing cleared it.
    // Calling it again builds a new sheet and destroys the previous one; pointers taken from the
    // old sheet are then invalid.
    PermissionOnboardingView& open() {
        harness.state().setShowPermissionSheet(true);
        sheet = std::make_unique<PermissionOnboardingView>(
            harness.state().permissions(), [this] { harness.state().setShowPermissionSheet(false); },
            [this] { ++relaunches; }, &window);
        sheet->show();
        return *sheet;
    }
    QWidget* child(const char* name) const { return sheet->findChild<QWidget*>(QString::fromLatin1(name)); }
    // isVisibleTo asks whether the widget would show if the sheet did, so the answer concerns the
    // widget's own state and that of its parents inside the sheet.
    bool shown(const char* name) const { return child(name)->isVisibleTo(sheet.get()); }
    // The label is searched for inside the given card because both cards use the name "pill". A
    // search from the sheet could return the other card's label.
    QLabel* pill(const char* card) const { return child(card)->findChild<QLabel*>(QStringLiteral("pill")); }
    // Searches by type alone and returns the first match, so it depends on the card holding a
    // single push button.
    QPushButton* button(const char* card) const { return child(card)->findChild<QPushButton*>(); }
    QString primaryTitle() const { return accessibleName(child("primaryButton")); }
};

// What the platform offers and what the user has granted are separate: a permission can be granted
// and still be unavailable, as in the Wayland case. By default both are available and neither is
// granted.
struct Grants {
    PermissionAvailability accessibilityAvailable = PermissionAvailability::available;
    PermissionAvailability screenAvailable = PermissionAvailability::available;
    bool accessibility = false;
    bool screen = false;
};

// Sets the preflight and the live probe to agree: with screen true the probe finds one display,
// with false it gets no answer. A test that needs them to differ changes the platform afterwards.
void apply(FakePermissionPlatform& platform, const Grants& setup) {
    platform.accessibilityAvailable = setup.accessibilityAvailable;
    platform.screenCaptureAvailable = setup.screenAvailable;
    platform.accessibility = setup.accessibility;
    platform.preflight = setup.screen;
    platform.setProbeDisplays(setup.screen ? std::optional<int>(1) : std::nullopt);
}

class PermissionOnboardingViewTest : public ::testing::Test {
protected:
    // The expected texts are Chinese, so the language is fixed for each test and released again in
    // TearDown, which keeps it from leaking into other tests.
    void SetUp() override { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    void TearDown() override { setInterfaceLanguageOverride(std::nullopt); }
};

TEST_F(PermissionOnboardingViewTest, CardsHintAndPrimaryFollowTheFlags) {
    const QString wayland =
        "当前是 Wayland 会话：Veltrana 需要 X11（Xorg）会话才能捕获点击与截图，请在登录界面切换后重新打开。";
    const QString noBus = "未找到辅助功能总线（at-spi2-core），请安装后重新打开 Veltrana。";
    struct Case {
        const char* name;
        Grants setup;
        QString accessibilityPill;  // empty: the card shows its button
        QString screenPill;
        bool hint;
        QString reason;
        QString primary;
    };
    using PA = PermissionAvailability;
    // Unavailability outweighs a grant: on Wayland both flags are true, yet both pills read as
    // unavailable. The relaunch hint is expected where screen recording is available but not
    // granted, and the primary title changes only when both permissions are available and granted.
    const std::vector<Case> cases = {
        {"both granted",
         {PA::available, PA::available, true, true},
         "已授权",
         "已授权",
         false,
         "",
         "开始使用"},
        {"only accessibility",
         {PA::available, PA::available, true, false},
         "已授权",
         "",
         true,
         "",
         "稍后配置"},
        {"only screen recording",
         {PA::available, PA::available, false, true},
         "",
         "已授权",
         false,
         "",
         "稍后配置"},
        {"neither", {PA::available, PA::available, false, false}, "", "", true, "", "稍后配置"},
        {"Wayland",
         {PA::notX11Session, PA::notX11Session, true, true},
         "不可用",
         "不可用",
         false,
         wayland,
         "稍后配置"},
        {"no accessibility bus",
         {PA::noAccessibilityBus, PA::available, true, true},
         "不可用",
         "已授权",
         false,
         noBus,
         "稍后配置"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppStateHarness h;
        apply(h.permissionPlatform(), c.setup);
        // Reads the fake's new values before the sheet is built, so that the sheet starts from
        // this case and not from what the harness had at first.
        h.state().permissions().refreshPermissionStatus();
        Presented p(h);
        p.open();
        // Showing the sheet starts a probe that may still change the screen recording card, so the
        // checks wait until it has finished.
        ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));

        for (const auto& [card, pill] : {std::pair{"accessibilityCard", c.accessibilityPill},
                                         std::pair{"screenRecordingCard", c.screenPill}}) {
            SCOPED_TRACE(card);
            // Pill and button exclude each other: a card with a status text hides its button, and
            // a card without one shows it.
            EXPECT_EQ(p.pill(card)->isVisibleTo(p.sheet.get()), !pill.isEmpty());
            EXPECT_EQ(p.button(card)->isVisibleTo(p.sheet.get()), pill.isEmpty());
            if (!pill.isEmpty()) {
                EXPECT_EQ(p.pill(card)->text(), pill);
            }
        }
        EXPECT_EQ(p.shown("relaunchHint"), c.hint);
        EXPECT_EQ(p.shown("unavailableReason"), !c.reason.isEmpty());
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(p.sheet->findChild<QLabel*>("unavailableReasonText")->text(), c.reason);
        }
        EXPECT_EQ(p.primaryTitle(), c.primary);
        // The width has to stay at 600 in every case, also when the long reason text is shown.
        EXPECT_EQ(p.sheet->width(), 600);
        p.sheet->close();
    }
}

TEST_F(PermissionOnboardingViewTest, ARunningProbeShowsProgressAndDisablesRefresh) {
    AppStateHarness h;
    auto& platform = h.permissionPlatform();
    apply(platform, {PermissionAvailability::available, PermissionAvailability::available, true, false});
    // Holding the probe before the sheet opens keeps the check running, so the progress state can
    // be examined without racing against its end.
    platform.hold();
    Presented p(h);
    p.open();
    ASSERT_TRUE(test::waitUntil([&] { return platform.waitingProbes() == 1; }, 3000));
    EXPECT_EQ(platform.probes, 1) << "showing the sheet probes once";
    EXPECT_TRUE(p.shown("liveCheckProgress"));
    EXPECT_FALSE(p.shown("autoCheckNote"));
    EXPECT_FALSE(p.child("refreshButton")->isEnabled());
    // Polling runs next to the live probe and does not wait for it to finish.
    ASSERT_NE(h.state().permissions().pollingTask(), nullptr);

    // The answer is changed before the release, so the held probe reports one display although the
    // preflight still says no.
    platform.setProbeDisplays(1);
    platform.release();
    ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
    EXPECT_FALSE(p.shown("liveCheckProgress"));
    EXPECT_TRUE(p.shown("autoCheckNote"));
    EXPECT_TRUE(p.child("refreshButton")->isEnabled());
    // Accessibility was granted from the start and the probe has now found a display. That is
    // enough for both permissions, so the live result outweighs the negative preflight.
    EXPECT_EQ(p.primaryTitle(), "开始使用");
    EXPECT_FALSE(p.shown("relaunchHint"));

    // The refresh button probes again (the preflight still answers false).
    static_cast<QPushButton*>(p.child("refreshButton"))->click();
    // The click must start the check before it returns, because no events are processed between
    // the two.
    EXPECT_TRUE(h.state().permissions().isCheckingLive());
    EXPECT_FALSE(p.child("refreshButton")->isEnabled());
    ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
    // One probe from showing the sheet and one from the button make 2, so polling has added none.
    EXPECT_EQ(platform.probes, 2);
}

// Leaves the sheet by its primary button, by Escape and by a direct close() and expects the same
// cleanup each time. Each way gets its own harness, so nothing carries over.
TEST_F(PermissionOnboardingViewTest, EveryCloseClearsTheFlagAndStopsPolling) {
    enum class Close { primary, escape, closeCall };
    for (const Close how : {Close::primary, Close::escape, Close::closeCall}) {
        SCOPED_TRACE(int(how));
        AppStateHarness h;
        Presented p(h);
        p.open();
        ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
        // Polling and the flag are confirmed to be on first; otherwise the checks after closing
        // would pass without proving anything.
        ASSERT_NE(h.state().permissions().pollingTask(), nullptr);
        ASSERT_TRUE(h.state().showPermissionSheet());
        switch (how) {
            case Close::primary:
                QTest::mouseClick(p.child("primaryButton"), Qt::LeftButton);
                break;
            case Close::escape:
                QTest::keyClick(p.sheet.get(), Qt::Key_Escape);
                break;
            case Close::closeCall:
                p.sheet->close();
                break;
        }
        EXPECT_FALSE(p.sheet->isVisible());
        EXPECT_FALSE(h.state().showPermissionSheet());
        EXPECT_EQ(h.state().permissions().pollingTask(), nullptr);
        // No timer may remain on the harness's clock: the loop has to cancel its pending wait as
        // well as drop its task, or it could wake after the sheet has gone.
        EXPECT_EQ(h.clock().pendingCount(), 0);

        // Opened again: a new loop and a new probe.
        const int probes = h.permissionPlatform().probes;
        p.open();
        EXPECT_TRUE(h.state().showPermissionSheet());
        EXPECT_NE(h.state().permissions().pollingTask(), nullptr);
        EXPECT_TRUE(h.state().permissions().isCheckingLive());
        ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
        // The count was taken after closing, so exactly one more shows that reopening probes once
        // and that no earlier loop is still adding its own.
        EXPECT_EQ(h.permissionPlatform().probes, probes + 1);
        p.sheet->close();
    }
}

TEST_F(PermissionOnboardingViewTest, TheButtonsAskAndActivationProbes) {
    AppStateHarness h;
    auto& platform = h.permissionPlatform();
    Presented p(h);
    p.open();
    ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
    // The baseline is taken after the opening probe has finished, so the total at the end counts
    // just what the buttons and the activation cause.
    const int probes = platform.probes;

    p.button("accessibilityCard")->click();
    EXPECT_EQ(platform.accessibilityRequests, 1);
    // Moves the harness's clock forward instead of really waiting, far enough for the polling loop
    // to run again and update the card.
    h.advance(1.2);  // the next poll sees the switch on
    EXPECT_EQ(p.pill("accessibilityCard")->text(), "已授权");
    EXPECT_FALSE(p.button("accessibilityCard")->isVisibleTo(p.sheet.get()));

    p.button("screenRecordingCard")->click();
    EXPECT_EQ(platform.screenCaptureRequests, 1);
    // Emits Qt's own signal by hand, standing in for the user coming back from the system
    // settings. The sheet must answer with a new live check.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(h.state().permissions().isCheckingLive());
    ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
    // Only the activation adds a probe. The two permission buttons and the poll in between leave
    // the count alone.
    EXPECT_EQ(platform.probes, probes + 1);

    // Relaunching is a callback handed to the sheet, so here it merely raises a counter and
    // nothing restarts.
    static_cast<QPushButton*>(p.child("relaunchButton"))->click();
    EXPECT_EQ(p.relaunches, 1);
    p.sheet->close();
}

// Covers both directions between flag and sheet: raising the flag opens the sheet, closing the
// sheet clears the flag, and clearing the flag from elsewhere closes the sheet.
TEST_F(PermissionOnboardingViewTest, ThePresenterFollowsTheFlag) {
    AppStateHarness h;
    QMainWindow window;
    window.show();
    int relaunches = 0;
    std::map<EditorSheet, SheetFactory> factories;
    factories[EditorSheet::permissions] = [&](AppState& state, QWidget* parent) -> QDialog* {
        return new PermissionOnboardingView(
            state.permissions(), [&state] { state.setShowPermissionSheet(false); }, [&] { ++relaunches; },
            parent);
    };
    SheetPresenter presenter(h.state(), &window, factories);
    // Asks the presenter afresh on each call. The result is null when no sheet is open, and also
    // when the open one is of another type.
    const auto sheet = [&] { return qobject_cast<PermissionOnboardingView*>(presenter.currentSheet()); };
    EXPECT_EQ(sheet(), nullptr);

    h.state().setShowPermissionSheet(true);
    // A QPointer does not keep the sheet alive, so it can show later whether the presenter really
    // destroyed it.
    QPointer<PermissionOnboardingView> first = sheet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowModality(), Qt::WindowModal);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(h.state().showPermissionSheet());
    EXPECT_EQ(sheet(), nullptr);
    // Delivers the pending deferred deletes, without which a sheet closed through deleteLater
    // would still exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "a closed sheet is not kept";

    // The toolbar's entry sets the flag only when it is false: it works again.
    h.state().setShowPermissionSheet(true);
    ASSERT_NE(sheet(), nullptr);
    QPointer<PermissionOnboardingView> second = sheet();
    h.state().setShowPermissionSheet(false);  // cleared by someone else
    EXPECT_FALSE(second->isVisible());
    // Closing from outside has to stop the polling as well, just as closing by the user does.
    EXPECT_EQ(h.state().permissions().pollingTask(), nullptr);
    EXPECT_EQ(relaunches, 0);
}

// Saves pictures of three permission setups in two looks and two languages, 12 in all. File names
// follow the pattern "granted-light-zh".
TEST_F(PermissionOnboardingViewTest, Artifacts) {
    using PA = PermissionAvailability;
    const std::vector<std::pair<QString, Grants>> setups = {
        {"granted", {PA::available, PA::available, true, true}},
        {"missing", {PA::available, PA::available, true, false}},
        {"wayland", {PA::notX11Session, PA::notX11Session, false, false}},
    };
    // The palette belongs to the whole application, so the one in use is kept for the light
    // pictures and for putting it back at the end.
    const QPalette original = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(242, 242, 247));
    dark.setColor(QPalette::Base, QColor(44, 44, 46));
    dark.setColor(QPalette::AlternateBase, QColor(58, 58, 60));
    dark.setColor(QPalette::Text, QColor(242, 242, 247));
    dark.setColor(QPalette::Button, QColor(58, 58, 60));
    dark.setColor(QPalette::ButtonText, QColor(242, 242, 247));
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    for (const auto& [look, palette] :
         std::vector<std::pair<QString, QPalette>>{{"light", original}, {"dark", dark}}) {
        // Palette and language are set before the sheet is built, so it is created with both
        // already in place.
        QApplication::setPalette(palette);
        for (const auto& [languageName, language] : std::vector<std::pair<QString, CopyLanguage>>{
                 {"zh", CopyLanguage::zhHans}, {"en", CopyLanguage::en}}) {
            // Replaces the language chosen in SetUp; TearDown removes whichever override was set
            // last.
            setInterfaceLanguageOverride(language);
            for (const auto& [state, setup] : setups) {
                AppStateHarness h;
                apply(h.permissionPlatform(), setup);
                h.state().permissions().refreshPermissionStatus();
                Presented p(h);
                p.open();
                ASSERT_TRUE(test::waitUntil([&] { return !h.state().permissions().isCheckingLive(); }, 3000));
                // Taken after the live check has ended, so the picture shows the settled cards and
                // not the progress state.
                test::saveArtifact(p.sheet->grab().toImage(), "permission-onboarding",
                                   state + "-" + look + "-" + languageName);
                p.sheet->close();
            }
        }
    }
    // Later tests in the same process would otherwise be drawn with the dark palette.
    QApplication::setPalette(original);
}

}  // namespace
}  // namespace veltrana

// Whether the local model answers: asked off the main thread, applied here,
// announced only on a change, and never overridden by an older answer.
#include "AppStateHarness.h"
#include "TestSupport.h"

#include "Platform/LanguageModel/LanguageModel.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace veltrana {
namespace {

// Answers `available`; the first ask waits until the test releases it.
class GatedModel final : public LanguageModel {
public:
    std::atomic<bool> available{true};
    std::atomic<bool> holdFirst{false};
    std::atomic<int> asks{0};
    QSemaphore firstGate;
    std::atomic<bool> firstAnswer{false};

    bool isAvailable() override {
        const int n = ++asks;
        if (n == 1 && holdFirst) {
            firstGate.acquire();
            return firstAnswer;
        }
        return available;
    }
    QString respond(const QString&, const QString&) override { throw LanguageModelError("unused"); }
};

TEST(LocalModelAvailability, FalseUntilAnsweredThenFollowsTheAnswersWithOneNoticePerChange) {
    auto model = std::make_shared<GatedModel>();
    test::AppStateHarness::Options options;
    options.languageModel = model;
    test::AppStateHarness h(options);
    AppState& s = h.state();
    EXPECT_FALSE(s.isLocalModelAvailable());
    QSignalSpy spy(&s, &AppState::isLocalModelAvailableChanged);
    s.refreshLocalModelAvailability();
    EXPECT_FALSE(s.isLocalModelAvailable());  // the answer comes later, on this thread
    ASSERT_TRUE(test::waitUntil([&] { return s.isLocalModelAvailable(); }));
    s.refreshLocalModelAvailability();
    ASSERT_TRUE(test::waitUntil([&] { return model->asks == 2; }));
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(spy.count(), 1);  // the same answer again is silent
    model->available = false;
    s.refreshLocalModelAvailability();
    ASSERT_TRUE(test::waitUntil([&] { return !s.isLocalModelAvailable(); }));
    EXPECT_EQ(spy.count(), 2);
}

TEST(LocalModelAvailability, AnOlderAnswerNeverOverridesANewerAsk) {
    auto model = std::make_shared<GatedModel>();
    model->holdFirst = true;
    model->firstAnswer = false;
    model->available = true;
    test::AppStateHarness::Options options;
    options.languageModel = model;
    test::AppStateHarness h(options);
    AppState& s = h.state();
    s.refreshLocalModelAvailability();  // held, will say false
    ASSERT_TRUE(test::waitUntil([&] { return model->asks == 1; }));
    s.refreshLocalModelAvailability();  // says true
    ASSERT_TRUE(test::waitUntil([&] { return s.isLocalModelAvailable(); }));
    model->firstGate.release();
    test::waitUntil([] { return false; }, 200);
    EXPECT_TRUE(s.isLocalModelAvailable());
}

TEST(LocalModelAvailability, WithoutAModelItStaysFalse) {
    test::AppStateHarness h;
    QSignalSpy spy(&h.state(), &AppState::isLocalModelAvailableChanged);
    h.state().refreshLocalModelAvailability();
    test::waitUntil([] { return false; }, 200);
    EXPECT_FALSE(h.state().isLocalModelAvailable());
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace veltrana

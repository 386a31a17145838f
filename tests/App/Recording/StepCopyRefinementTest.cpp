// The serial model rewrites of recorded steps' texts, with the chat test
// server as the local model: order, the apply rule, deleted steps, no model,
// template answers, and answers for a step whose document is no longer open.
#include "RecordingTestSupport.h"

#include "ChatTestServer.h"

#include "Platform/LanguageModel/LocalModelServer.h"

#include <QDir>
#include <QSemaphore>

#include <atomic>
#include <chrono>

namespace veltrana::test {
namespace {

using namespace std::chrono_literals;

class Refinement : public RecordingTest {
protected:
    Refinement() {
        // Answers "Model title N" for the N-th chat request; a request waits
        // while the test holds the gate.
        server_.setHandler([this](const ReceivedRequest& request) {
            if (request.path.endsWith("/models")) return ServerAnswer::json(modelListBody({"test-model"}));
            const int n = ++chats_;
            if (held_) gate_.tryAcquire(1, 20000);
            if (templateAnswer_)
                return ServerAnswer::json(chatCompletionBody(QStringLiteral("no title here")));
            return ServerAnswer::json(
                chatCompletionBody(QStringLiteral("TITLE: Model title %1\nDETAIL: Model detail %1").arg(n)));
        });
    }
    ~Refinement() override { release(); }

    AppStateHarness::Options withModel() {
        AppStateHarness::Options options = recordingOptions();
        LocalModelServerOptions model;
        model.url = server_.url();
        model.probeTimeout = 3s;
        model.chatTimeout = 20s;
        options.languageModel = std::make_shared<LocalModelServer>(model);
        return options;
    }

    static bool waitForRewrites(AppStateHarness& h) {
        return waitUntil(
            [&] {
                const AppTaskHandle tail = h.state().copyRefinementTail();
                return tail && tail->completion.isFinished();
            },
            20000);
    }

    // Three payloads of the open document, each of its own click.
    void recordSteps(AppStateHarness& h, int count) {
        for (int i = 0; i < count; ++i) {
            CapturedStepPayload p = payload();
            p.context.elementTitle = QStringLiteral("Button %1").arg(i + 1);
            handle(h, p);
        }
    }

    void hold() {
        gate_.tryAcquire(gate_.available());
        held_ = true;
    }
    void release() {
        held_ = false;
        gate_.release(100);
    }

    ChatTestServer server_;
    std::atomic<int> chats_{0};
    std::atomic<bool> held_{false};
    std::atomic<bool> templateAnswer_{false};
    QSemaphore gate_;
};

TEST_F(Refinement, StepsAreRewrittenOneAfterAnotherInCaptureOrder) {
    AppStateHarness h(withModel());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    // At each change of the document: how many chat requests had been made.
    std::vector<std::pair<QString, int>> applied;
    QObject::connect(&h.state(), &AppState::documentChanged, [&] {
        for (const TutorialStep& step : h.state().document().steps)
            if (step.title.startsWith("Model title") &&
                std::none_of(applied.begin(), applied.end(),
                             [&](const auto& a) { return a.first == step.title; }))
                applied.emplace_back(step.title,
                                     static_cast<int>(server_.requestsTo("/v1/chat/completions").size()));
    });
    recordSteps(h, 3);
    ASSERT_TRUE(waitForRewrites(h));
    const auto& steps = h.state().document().steps;
    ASSERT_EQ(steps.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i].title, QStringLiteral("Model title %1").arg(i + 1));
        EXPECT_EQ(steps[i].detail, QStringLiteral("Model detail %1").arg(i + 1));
    }
    // The second request went out only after the first answer was applied.
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied[0].second, 1);
    EXPECT_EQ(applied[1].second, 2);
    // Applying an answer takes no undo step and changes no time stamp.
    h.state().undo();
    EXPECT_TRUE(h.state().document().steps.empty());
}

TEST_F(Refinement, AnEditedDetailDropsTheWholeAnswer) {
    AppStateHarness h(withModel());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    hold();
    recordSteps(h, 1);
    const TutorialStep recorded = h.state().document().steps[0];
    ASSERT_TRUE(waitUntil([&] { return chats_ == 1; }, 10000));
    h.state().setStepDetail(recorded.id, false, false, QStringLiteral("My own detail"));
    release();
    ASSERT_TRUE(waitForRewrites(h));
    EXPECT_EQ(h.state().document().steps[0].title, recorded.title);
    EXPECT_EQ(h.state().document().steps[0].detail, QStringLiteral("My own detail"));
}

TEST_F(Refinement, ADeletedStepIsSkippedAndTheLaterOnesStillRun) {
    AppStateHarness h(withModel());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    hold();
    recordSteps(h, 3);
    ASSERT_TRUE(waitUntil([&] { return chats_ == 1; }, 10000));
    const QUuid second = h.state().document().steps[1].id;
    h.state().modifyDocument([&](TutorialDocument& d) { d.steps.erase(d.steps.begin() + 1); });
    release();
    ASSERT_TRUE(waitForRewrites(h));
    const auto& steps = h.state().document().steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].title, QStringLiteral("Model title 1"));
    EXPECT_EQ(steps[1].title, QStringLiteral("Model title 2"));
    EXPECT_EQ(chats_, 2);
    EXPECT_FALSE(h.state().stepIndex(second));
}

TEST_F(Refinement, WithoutAModelNothingIsQueued) {
    AppStateHarness h(recordingOptions());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    recordSteps(h, 2);
    QTest::qWait(200);
    EXPECT_FALSE(h.state().copyRefinementTail());
}

TEST_F(Refinement, ATemplateAnswerChangesNothing) {
    AppStateHarness h(withModel());
    h.openProjectFolder();
    h.state().setAutoPrivacyRedactionEnabled(false);
    templateAnswer_ = true;
    recordSteps(h, 1);
    const TutorialDocument recorded = h.state().document();
    ASSERT_TRUE(waitForRewrites(h));
    EXPECT_EQ(chats_, 1);
    EXPECT_EQ(h.state().document(), recorded);
}

TEST_F(Refinement, AnAnswerForAStepOfAnotherDocumentIsDropped) {
    // Copies of the project with the same step ids: one with its own document
    // id, one keeping the recorded document's id in another folder.
    for (const bool keepsDocumentID : {false, true}) {
        SCOPED_TRACE(keepsDocumentID ? "same document id" : "new document id");
        AppStateHarness h(withModel());
        h.openProjectFolder();
        h.state().setAutoPrivacyRedactionEnabled(false);
        hold();
        const int chatsBefore = chats_;
        recordSteps(h, 1);
        ASSERT_TRUE(waitUntil([&] { return chats_ == chatsBefore + 1; }, 10000));
        TutorialDocument copy = h.state().document();
        if (!keepsDocumentID) copy.id = QUuid::createUuid();
        const DocumentStore store(
            QDir(h.projectsRoot()).filePath(QStringLiteral("Copy %1").arg(keepsDocumentID)));
        store.saveManifest(copy);
        h.state().openProject(store.projectURL());
        ASSERT_TRUE(waitUntil([&] { return !h.state().isLoadingProject(); }));
        ASSERT_EQ(h.state().document().id, copy.id);
        release();
        ASSERT_TRUE(waitForRewrites(h));
        EXPECT_EQ(h.state().document().steps[0].title, copy.steps[0].title);
    }
}

}  // namespace
}  // namespace veltrana::test

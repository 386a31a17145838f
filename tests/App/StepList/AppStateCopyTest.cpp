// Rewriting step texts against a chat server on the loopback interface (the
// local model) and with templates only: order, undo, saving, edits made while
// a request is held, another project opened meanwhile, newer rewrites.
#include "AppStateHarness.h"
#include "ChatTestServer.h"

#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "IntelligenceEngine/TemplateCopyProvider.h"
#include "Models/Localization.h"
#include "Platform/LanguageModel/LocalModelServer.h"
#include "PrivacyEngine/SensitivePatternMatcher.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace veltrana {
namespace {

using test::AppStateHarness;
using test::ChatTestServer;
using test::ServerAnswer;

constexpr int kCopyWaitMs = 20000;

// Matches e-mail addresses alone. The template provider and the smart provider around it each get
// a matcher with this same setup.
SensitivePatternMatcher matcher() {
    return SensitivePatternMatcher(SensitiveDetectionConfig{{RedactionCategory::email}});
}

// The provider the application makes, pointed at `url` with a chat limit.
std::shared_ptr<StepCopyGenerator> providerFor(const QString& url, std::chrono::milliseconds chatTimeout) {
    // The chat limit is a parameter because the tests need both extremes: long enough to hold an
    // answer by hand, and short enough to run out quickly.
    LocalModelServerOptions options;
    options.url = url;
    options.chatTimeout = chatTimeout;
    return std::make_shared<SmartStepCopyProvider>(TemplateCopyProvider(matcher()), matcher(),
                                                   std::make_shared<LocalModelServer>(options));
}

// Five captured steps in a saved project, tone bugReport, first selected.
TutorialDocument fiveCapturedSteps() {
    TutorialDocument document = AppStateHarness::documentWithSteps(5);
    for (TutorialStep& step : document.steps) {
        step.clickContext.appName = QStringLiteral("Files");
        step.clickContext.elementTitle = QStringLiteral("Button %1").arg(step.index);
        step.detail = QStringLiteral("Detail %1").arg(step.index);
    }
    return document;
}

class Rewrite : public ::testing::Test {
public:
    // The harness is built from options(), which already asks the server for its address. Members
    // are constructed in the order of their declaration, so server has to stay declared above h.
    // In return the harness is destroyed first, while the server still exists.
    explicit Rewrite(std::chrono::milliseconds chatTimeout = std::chrono::seconds(20))
        : h(options(chatTimeout)) {
        setInterfaceLanguageOverride(CopyLanguage::zhHans);
        // Each chat answer names the label set now and its own number.
        server.setHandler([label = label, count = count](const test::ReceivedRequest& request) {
            if (request.path == "/v1/models")
                return ServerAnswer::json(test::modelListBody({QStringLiteral("test-model")}));
            // Model list requests return before this line, so the number counts chat requests
            // alone. "Model title 3" means the third chat request and not necessarily the third
            // step.
            const int n = ++*count;
            // The test changes the label through setLabel(), possibly while an answer is being
            // made, so both sides take the same mutex.
            std::lock_guard lock(label->mutex);
            return ServerAnswer::json(test::chatCompletionBody(
                QStringLiteral("TITLE: %1 title %2\nDETAIL: %1 detail %2").arg(label->text).arg(n)));
        });
        h.loadDocument(fiveCapturedSteps());
        h.openProjectFolder();
        s().setDocumentTone(CopyTone::bugReport);
        h.advance(5);
        // Drops the undo entries left by the setup, so that the counts in the tests show only what
        // the tests do.
        s().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    }
    ~Rewrite() override { setInterfaceLanguageOverride(std::nullopt); }

    AppStateHarness::Options options(std::chrono::milliseconds chatTimeout) {
        AppStateHarness::Options o;
        o.customCopyGenerator = providerFor(server.url(), chatTimeout);
        return o;
    }
    void setLabel(const QString& text) {
        std::lock_guard lock(label->mutex);
        label->text = text;
    }
    AppState& s() { return h.state(); }
    const TutorialStep& step(std::size_t i) { return s().document().steps[i]; }
    QStringList titles() {
        QStringList list;
        for (const TutorialStep& st : s().document().steps) list << st.title;
        return list;
    }
    int chatRequests() { return static_cast<int>(server.requestsTo("/v1/chat/completions").size()); }
    // Waits until exactly n answers are held, which tells a test how far the run has come.
    // ASSERT_TRUE needs a function returning void, and its failure ends just this helper, not the
    // test that called it.
    void waitHeld(int n) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldChatAnswers() == n; }, kCopyWaitMs));
    }
    void waitFinished(const QFuture<void>& future) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, kCopyWaitMs));
    }
    // Releases held answers one at a time until `future` ends.
    void releaseUntilFinished(const QFuture<void>& future) {
        // The condition does the work as well as the checking: each poll lets at most one held
        // answer go and then looks at the future. The next request can arrive between polls,
        // because qWaitFor runs the event loop.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (server.heldChatAnswers() > 0) server.releaseChatAnswer();
                return future.isFinished();
            },
            kCopyWaitMs));
    }

    struct Label {
        std::mutex mutex;
        QString text = QStringLiteral("Model");
    };
    std::shared_ptr<Label> label = std::make_shared<Label>();
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
    ChatTestServer server;
    AppStateHarness h;
};

TEST_F(Rewrite, ModelWritesEveryStepOneRequestAtATime) {
    // Compared with the saved manifest at the end: rewriting all the texts must leave the
    // document's modification time as it was.
    const QDateTime updatedAt = s().document().updatedAt;
    server.holdChatAnswers(true);
    const QFuture<void> run = s().regenerateAllStepCopy();
    EXPECT_TRUE(s().isPolishingCopy());
    EXPECT_EQ(s().undoHistory().undoCount(), 1);  // before the first answer
    releaseUntilFinished(run);

    EXPECT_EQ(titles(), (QStringList{"Model title 1", "Model title 2", "Model title 3", "Model title 4",
                                     "Model title 5"}));
    EXPECT_EQ(step(4).detail, QStringLiteral("Model detail 5"));
    // The highest number of chat requests open at the same time. Five requests with a peak of 1
    // show that each waited for the one before.
    EXPECT_EQ(server.mostOpenChatRequests(), 1);
    EXPECT_EQ(chatRequests(), 5);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("全部步骤已切换为「Bug 复现报告」（本地端侧模型）"));
    EXPECT_FALSE(s().isPolishingCopy());
    // Still 1 after five rewritten steps, so a single undo takes all of them back.
    EXPECT_EQ(s().undoHistory().undoCount(), 1);

    h.advance(5);
    const TutorialDocument saved = h.reloadManifest();
    EXPECT_EQ(saved.steps[2].title, QStringLiteral("Model title 3"));
    EXPECT_EQ(saved.updatedAt, updatedAt);
    s().undo();
    EXPECT_EQ(titles(), (QStringList{"Step 1", "Step 2", "Step 3", "Step 4", "Step 5"}));
    EXPECT_EQ(step(0).detail, QStringLiteral("Detail 1"));
}

TEST_F(Rewrite, EditsWhileARequestIsHeld) {
    server.holdChatAnswers(true);
    const QFuture<void> run = s().regenerateAllStepCopy();
    waitHeld(1);  // step 1's request
    const QUuid typed = step(1).id;
    // Typed text in a step that the run has not reached yet. The run has to leave it alone.
    s().setStepTitle(typed, false, false, QStringLiteral("Typed"));
    s().deleteStep(step(2).id);
    s().duplicateStep(step(0).id);  // a new screenshot step at position 2
    releaseUntilFinished(run);

    // After the edits the order is step 1, its copy, the typed step, then the old steps 4 and 5.
    // Answer 1 was already on its way to step 1. The copy and the typed step use up no answer, so
    // the last two get numbers 2 and 3.
    EXPECT_EQ(titles(),
              (QStringList{"Model title 1", "Step 1 (副本)", "Typed", "Model title 2", "Model title 3"}));
    EXPECT_EQ(server.mostOpenChatRequests(), 1);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("全部步骤已切换为「Bug 复现报告」（本地端侧模型）"));
}

TEST_F(Rewrite, OpeningAnotherProjectEndsTheRun) {
    TutorialDocument other = AppStateHarness::documentWithSteps(2);
    const DocumentStore otherStore(other.id, h.projectsRoot());
    otherStore.saveManifest(other);
    // Read back from disk so that the final comparison is between two loaded manifests, and
    // nothing that changes in saving and loading can disturb it.
    const TutorialDocument otherOnDisk = otherStore.loadManifest();

    server.holdChatAnswers(true);
    const QFuture<void> run = s().regenerateAllStepCopy();
    waitHeld(1);
    s().openProject(otherStore.projectURL());
    // Both conditions are needed: the new id shows that the document was swapped, the cleared flag
    // that loading is over.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return s().document().id == other.id && !s().isLoadingProject(); }, kCopyWaitMs));
    const std::optional<QString> banner = s().statusBanner();
    ASSERT_TRUE(server.releaseChatAnswer());
    waitFinished(run);
    // Leaves time after the end of the run for a late write into the newly opened document to show
    // itself.
    QTest::qWait(200);

    // The request held at the switch is the only one ever sent, although four more steps were
    // waiting.
    EXPECT_EQ(chatRequests(), 1);
    EXPECT_FALSE(s().isPolishingCopy());
    EXPECT_EQ(s().statusBanner(), banner);
    EXPECT_EQ(titles(), (QStringList{"Step 1", "Step 2"}));
    h.advance(5);
    EXPECT_EQ(otherStore.loadManifest().steps, otherOnDisk.steps);
}

// A newer whole rewrite (another tone chosen) stops the running one at its
// next step; it starts once that one stopped, and the busy flag stays up.
TEST_F(Rewrite, NewerRewriteSupersedesTheRunningOne) {
    server.holdChatAnswers(true);
    setLabel(QStringLiteral("Old"));
    const QFuture<void> first = s().regenerateAllStepCopy();
    waitHeld(1);
    // Answer 1 is applied, and the run moves on to step 2. Waiting for that second answer to be
    // held before the label changes makes sure it still carries the text "Old".
    ASSERT_TRUE(server.releaseChatAnswer());  // step 1 gets the old text
    waitHeld(1);                              // step 2's request is held

    setLabel(QStringLiteral("New"));
    s().setDocumentTone(CopyTone::xiaohongshu);
    const QFuture<void> replaced = s().regenerateAllStepCopy();
    // The third call displaces the second before that one has begun, so the second's future is
    // finished at once. The first is in the middle of a request and ends only when its answer
    // arrives.
    const QFuture<void> second = s().regenerateAllStepCopy();
    EXPECT_TRUE(replaced.isFinished());  // never began
    EXPECT_FALSE(first.isFinished());

    // The spy starts while the flag is already up. One signal in total therefore means a single
    // drop, with no flicker as one run hands over to the next.
    QSignalSpy polishing(&s(), &AppState::isPolishingCopyChanged);
    ASSERT_TRUE(server.releaseChatAnswer());  // step 2's old answer: not applied
    waitFinished(first);
    // The answers of the newer run are still being held, so the untouched title proves that the
    // old answer was thrown away.
    EXPECT_EQ(step(1).title, QStringLiteral("Step 2"));
    EXPECT_TRUE(s().isPolishingCopy());
    releaseUntilFinished(second);

    EXPECT_EQ(polishing.count(), 1);  // down once, at the very end
    EXPECT_FALSE(s().isPolishingCopy());
    EXPECT_EQ(server.mostOpenChatRequests(), 1);
    // Just the beginning is compared, because the number goes on counting: the older run used 1
    // and 2, so the newer one starts with "New title 3".
    for (const TutorialStep& st : s().document().steps)
        EXPECT_TRUE(st.title.startsWith(QStringLiteral("New title"))) << st.title.toStdString();
    EXPECT_EQ(s().statusBanner(), QStringLiteral("全部步骤已切换为「小红书种草风格」（本地端侧模型）"));
    // One undo step per rewrite; undoing the newer one gives back the old text of step 1.
    EXPECT_EQ(s().undoHistory().undoCount(), 2);
    s().undo();
    EXPECT_EQ(step(0).title, QStringLiteral("Old title 1"));
}

TEST_F(Rewrite, OneStepRewrite) {
    server.holdChatAnswers(true);
    s().setSelectedStepID(step(1).id);
    // Returns no future, so the end of this rewrite is seen from the busy flag.
    s().regenerateSelectedStepCopy();
    EXPECT_TRUE(s().isPolishingCopy());
    waitHeld(1);
    server.releaseChatAnswer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s().isPolishingCopy(); }, kCopyWaitMs));
    // Number 1 on the second step: the number follows the request and not the position.
    EXPECT_EQ(step(1).title, QStringLiteral("Model title 1"));
    EXPECT_EQ(s().undoHistory().undoCount(), 1);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("已使用「本地端侧模型」生成步骤文案"));

    // The step is deleted before the answer: nothing changes, the engine is named.
    s().setStatusBanner(std::nullopt);
    s().setSelectedStepID(step(2).id);
    s().regenerateSelectedStepCopy();
    waitHeld(1);
    s().deleteStep(step(2).id);
    // Taken after the deletion and before the answer is released, so any change the late answer
    // makes would be noticed.
    const TutorialDocument afterDelete = s().document();
    server.releaseChatAnswer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s().isPolishingCopy(); }, kCopyWaitMs));
    EXPECT_EQ(s().document(), afterDelete);
    // One entry from the first rewrite and one from the deletion. The rewrite whose step was gone
    // adds none.
    EXPECT_EQ(s().undoHistory().undoCount(), 2);
    EXPECT_EQ(s().statusBanner(), QStringLiteral("已使用「本地端侧模型」生成步骤文案"));
}

class RewriteWithSilentServer : public Rewrite {
public:
    // Replaces the handler installed by the base class. The model list is still answered, so a
    // model is found, but each chat request stays unanswered until the 300 ms limit runs out.
    RewriteWithSilentServer() : Rewrite(std::chrono::milliseconds(300)) {
        server.setHandler([](const test::ReceivedRequest& request) {
            if (request.path == "/v1/models")
                return ServerAnswer::json(test::modelListBody({QStringLiteral("test-model")}));
            return ServerAnswer::never();
        });
    }
};

TEST_F(RewriteWithSilentServer, TemplatesAfterTheChatTimeout) {
    const QFuture<void> run = s().regenerateAllStepCopy();
    waitFinished(run);
    // A lower bound: the chat must have been tried before the templates took over, but how many
    // attempts come first is left open.
    EXPECT_GE(chatRequests(), 1);
    for (const TutorialStep& st : s().document().steps) {
        // The original titles are "Step 1" to "Step 5", so a title without that beginning has been
        // replaced.
        EXPECT_FALSE(st.title.startsWith(QStringLiteral("Step")));
        EXPECT_FALSE(st.title.isEmpty());
    }
    EXPECT_EQ(s().statusBanner(), QStringLiteral("全部步骤已切换为「Bug 复现报告」（离线规则引擎）"));
}

// Without a model (the harness gives none): templates, and text-only steps
// are left alone.
TEST(RewriteWithoutModel, TemplatesWriteTheTexts) {
    setInterfaceLanguageOverride(CopyLanguage::zhHans);
    AppStateHarness h;
    TutorialDocument document = fiveCapturedSteps();
    // Without an image name the fifth step is text-only, and its title must come through
    // unchanged.
    document.steps[4].imageFileName.clear();
    h.loadDocument(document);
    h.openProjectFolder();
    h.state().setDocumentTone(CopyTone::bugReport);
    h.advance(5);

    const QFuture<void> run = h.state().regenerateAllStepCopy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.isFinished(); }, kCopyWaitMs));
    const auto& steps = h.state().document().steps;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(steps[i].title, QStringLiteral("Step %1").arg(i + 1));
    EXPECT_EQ(steps[4].title, QStringLiteral("Step 5"));
    EXPECT_EQ(h.state().statusBanner(), QStringLiteral("全部步骤已切换为「Bug 复现报告」（离线规则引擎）"));
    // No time has been advanced since the rewrite, so its save must still be waiting.
    EXPECT_TRUE(h.state().persistenceController().hasPendingPersist());

    // Only text-only steps: one undo step, a save, the templates named.
    h.loadDocument(AppStateHarness::documentWithSteps(0));
    h.state().insertTextOnlyStep();
    h.advance(5);
    // Removes the entry made by inserting the step, so the one counted below belongs to the
    // rewrite.
    h.state().modifyUndoHistory([](AppState::DocumentUndoHistory& history) { history.clear(); });
    const QFuture<void> empty = h.state().regenerateAllStepCopy();
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty.isFinished(); }, kCopyWaitMs));
    EXPECT_EQ(h.state().undoHistory().undoCount(), 1);
    EXPECT_TRUE(h.state().persistenceController().hasPendingPersist());
    // The tone named here differs from the earlier bugReport, because it belongs to the document
    // and this one was newly loaded.
    EXPECT_EQ(h.state().statusBanner(), QStringLiteral("全部步骤已切换为「标准 SOP 教程」（离线规则引擎）"));
    setInterfaceLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace veltrana

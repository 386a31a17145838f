/*
 * Drives SmartStepCopyProvider against a ChatTestServer on this computer and checks whether a
 * step's text came from the model's answer or from the offline templates. Helpers build a provider
 * around a LocalModelServer, or around no model, and await() turns its futures into plain values.
 * A provider first asks the server for /v1/models and, when a usable model is listed, posts the
 * prompt to /v1/chat/completions; wherever that road fails, the result must equal what
 * templateCopy() gives for the same click. In these tests the engine value appleFoundationModels
 * marks text from the model server, and offlineTemplate marks the fallback. Requests and
 * connections recorded by the server show what was really sent, so several checks compare counts
 * as well as texts.
 */
#include "ChatTestServer.h"

#include "IntelligenceEngine/SmartStepCopyProvider.h"
#include "Platform/LanguageModel/LocalModelServer.h"

#include "../Templates/TemplateTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>

#include <atomic>
#include <chrono>

namespace veltrana::test {
namespace {

using namespace std::chrono_literals;

// Limits short enough to keep the suite fast, long enough for a loaded machine.
constexpr auto kProbeTimeout = 700ms;
// The lower bounds in the hung-server test hang on these two limits: 900 sits 100 ms under this
// one and 600 sits 100 ms under the probe's 700. Change a limit and its bound together.
constexpr auto kChatTimeout = 1000ms;
// An upper bound that only a missing time limit exceeds.
constexpr qint64 kGenerousDeadlineMs = 30000;

// An empty modelName leaves the choice to the server's list, whose first entry is then used.
// Availability lifetime and clock keep their defaults here, so a test that must age a cached
// answer or hold a probe open builds its own options.
std::shared_ptr<LocalModelServer> modelServer(const QString& url, QString modelName = {}) {
    LocalModelServerOptions options;
    options.url = url;
    options.modelName = std::move(modelName);
    options.probeTimeout = kProbeTimeout;
    options.chatTimeout = kChatTimeout;
    return std::make_shared<LocalModelServer>(options);
}

// The template provider and the smart provider each get a matcher built from the same standard
// configuration, so both roads redact by the same patterns. A null model is allowed and leaves
// only the templates.
SmartStepCopyProvider providerFor(std::shared_ptr<LanguageModel> model) {
    const SensitiveDetectionConfig config = SensitiveDetectionConfig::standard();
    return SmartStepCopyProvider(TemplateCopyProvider(SensitivePatternMatcher(config)),
                                 SensitivePatternMatcher(config), std::move(model));
}

// No model at all: every answer comes from the templates.
SmartStepCopyProvider templatesOnly() {
    // The typed empty pointer selects the overload that takes a model. A bare nullptr could also
    // convert to QString and make the call ambiguous.
    return providerFor(std::shared_ptr<LanguageModel>());
}

// Each call makes a new LocalModelServer, so a provider built here starts with no cached
// availability from an earlier one. Tests that count probes therefore have to keep using one
// provider or copies of it.
SmartStepCopyProvider providerFor(const QString& url) {
    return providerFor(modelServer(url));
}

// Takes the future by value; a QFuture copy refers to the same shared state, so the caller's own
// copy stays valid.
template <typename T>
T await(QFuture<T> future) {
    // Blocks this thread without running its event loop. A future that needs events delivered to
    // the calling thread would never finish here.
    future.waitForFinished();
    return future.result();
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is read in the initializer list, before the body changes the variable. Passing
    // nullopt removes the variable, which is different from setting it to an empty string.
    ScopedEnvironment(const char* name, const std::optional<QString>& value)
        : name_(name), old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        if (value) {
            qputenv(name, value->toUtf8());
        } else {
            qunsetenv(name);
        }
    }
    // The environment belongs to the whole process, so the old state has to come back even when an
    // ASSERT leaves the test early; the destructor covers that path too.
    ~ScopedEnvironment() {
        if (old_) {
            qputenv(name_, *old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object. The callers pass string
    // literals.
    const char* name_;
    // Holds the raw bytes as they were read, so restoring needs no text conversion. An empty
    // optional means the variable was not set, and the destructor then removes it again.
    std::optional<QByteArray> old_;
};

// The builder is a temporary that ends with this statement; its context is copied into the
// constant, which many tests then share unchanged.
const ClickContext kSaveClick =
    Click("TextEditor").window("report.txt").role("AXButton").label("Save").context;

// Computes the expected fallback with a provider that has no model, instead of spelling out the
// text. Rewording a template thus leaves the fallback tests valid, as long as step, tone and
// language match those passed to generate().
GeneratedStepCopy templateCopy(const ClickContext& context, std::int64_t step, CopyTone tone,
                               CopyLanguage language) {
    return await(templatesOnly().generateTemplateCopy(context, step, tone, language));
}

// The reply is deliberately untidy: code fences around it, "Title:" and "Detail:" instead of
// capitals, and extra spaces around the detail. Parsing must drop the fences, accept the mixed
// case and trim, so "  Pick a folder for the report.  " becomes "Pick a folder for the report."
TEST(SmartCopyServer, FencedModelAnswerGivesTheParsedTexts) {
    ChatTestServer server;
    server.setChatReply("```\nTitle: Open the Save dialog\nDetail:  Pick a folder for the report.  \n```");
    const SmartStepCopyProvider provider = providerFor(server.url());

    EXPECT_TRUE(await(provider.isModelAvailable()));
    const GeneratedStepCopy copy = await(provider.generate(kSaveClick, 2, CopyTone::sop, CopyLanguage::en));
    EXPECT_EQ(copy, (GeneratedStepCopy{"Open the Save dialog", "Pick a folder for the report.",
                                       CopyEngineKind::appleFoundationModels}));
    // Availability was asked first, yet only generate() may send a chat request, and it sends
    // exactly one.
    EXPECT_EQ(server.requestsTo("/v1/chat/completions").size(), 1u);

    // The server may be named "localhost" too.
    const QString byName = "http://localhost:" + QString::number(server.port());
    EXPECT_EQ(await(providerFor(byName).generate(kSaveClick, 2, CopyTone::sop, CopyLanguage::en)).engine,
              CopyEngineKind::appleFoundationModels);
}

// Compares both messages as whole strings, so any change to prompt wording, line order or spacing
// has to be made here as well. The trailing space after "Modifiers:" is part of the text when no
// key was held.
TEST(SmartCopyServer, RequestCarriesInstructionsAndPromptExactly) {
    struct Row {
        const char* name;
        Click click;
        std::int64_t step;
        CopyTone tone;
        CopyLanguage language;
        const char* system;
        const char* user;
    };
    const Row rows[] = {
        {"absent values", Click("Mail").window("Invoice for alice@example.com"), 1, CopyTone::sop,
         CopyLanguage::en,
         "You convert a single Linux desktop UI click event into one tutorial step.\n"
         "Concise, clear, professional SOP tutorial tone.\n"
         "Write strictly in concise English.\n"
         "Reply in EXACTLY two lines with no markdown code fences:\n"
         "TITLE: <short action title under 24 words>\n"
         "DETAIL: <one short helpful sentence under 40 words>\n"
         "Never invent UI labels that were not provided.",
         "Step Number: 1\n"
         "Action Type: Click\n"
         "Application: Mail\n"
         "Window Title: Invoice for [redacted]\n"
         "UI Role: Unknown\n"
         "UI Label: Unspecified\n"
         "Modifiers: \n"
         "Is Password Field: No"},
        {"every value, Chinese placeholder",
         Click("Firefox")
             .window("bob@example.com 的收件箱")
             .role("AXTextField")
             .label("  Password for carol@example.com ")
             .keys({ModifierKey::command, ModifierKey::shift})
             .kind(ClickActionKind::doubleClick)
             .secure(),
         12, CopyTone::xiaohongshu, CopyLanguage::zhHans,
         "You convert a single Linux desktop UI click event into one tutorial step.\n"
         "Friendly, punchy social media guide tone (Xiaohongshu style, natural and readable).\n"
         "Write strictly in Simplified Chinese.\n"
         "Reply in EXACTLY two lines with no markdown code fences:\n"
         "TITLE: <short action title under 24 words>\n"
         "DETAIL: <one short helpful sentence under 40 words>\n"
         "Never invent UI labels that were not provided.",
         "Step Number: 12\n"
         "Action Type: Double-click\n"
         "Application: Firefox\n"
         "Window Title: [已脱敏] 的收件箱\n"
         "UI Role: AXTextField\n"
         "UI Label: Password for [已脱敏]\n"
         "Modifiers: ⌘+⇧\n"
         "Is Password Field: Yes (auto-redacted)"},
        {"label from the description",
         Click("Dateien").description("Ordner öffnen").kind(ClickActionKind::rightClick), 3,
         CopyTone::bugReport, CopyLanguage::de,
         "You convert a single Linux desktop UI click event into one tutorial step.\n"
         "Precise technical QA reproduction step tone.\n"
         "Write strictly in natural German.\n"
         "Reply in EXACTLY two lines with no markdown code fences:\n"
         "TITLE: <short action title under 24 words>\n"
         "DETAIL: <one short helpful sentence under 40 words>\n"
         "Never invent UI labels that were not provided.",
         "Step Number: 3\n"
         "Action Type: Right-click\n"
         "Application: Dateien\n"
         "Window Title: None\n"
         "UI Role: Unknown\n"
         "UI Label: Ordner öffnen\n"
         "Modifiers: \n"
         "Is Password Field: No"},
    };
    ChatTestServer server;
    const SmartStepCopyProvider provider = providerFor(server.url());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The server keeps its requests over all rows, so the count is taken anew for each one.
        // Exactly one more afterwards means that the last entry belongs to this row.
        const std::size_t before = server.requestsTo("/v1/chat/completions").size();
        const GeneratedStepCopy copy =
            await(provider.generate(row.click.context, row.step, row.tone, row.language));
        EXPECT_EQ(copy.engine, CopyEngineKind::appleFoundationModels);

        const std::vector<ReceivedRequest> chats = server.requestsTo("/v1/chat/completions");
        // This has to stop the test on failure, because back() on an empty vector is undefined
        // behaviour.
        ASSERT_EQ(chats.size(), before + 1);
        const ReceivedRequest& request = chats.back();
        EXPECT_EQ(request.method, "POST");
        // Only the start is compared, which leaves room for a parameter such as a charset after
        // the media type.
        EXPECT_TRUE(request.headers.at("content-type").startsWith("application/json"));

        QJsonParseError error{};
        // object() gives an empty object when parsing failed, so the assertion below stops the
        // test first and prints the raw body.
        const QJsonObject body = QJsonDocument::fromJson(request.body, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << request.body.toStdString();
        // No sampling, temperature or token options: only the model and the two messages.
        EXPECT_EQ(body.keys(), (QStringList{"messages", "model"}));
        // No handler and no model name were set, so this name comes from the list that
        // ChatTestServer offers by default.
        EXPECT_EQ(body["model"].toString(), "test-model");
        const QJsonArray messages = body["messages"].toArray();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[0]["role"].toString(), "system");
        EXPECT_EQ(messages[0]["content"].toString(), QString::fromUtf8(row.system));
        EXPECT_EQ(messages[1]["role"].toString(), "user");
        EXPECT_EQ(messages[1]["content"].toString(), QString::fromUtf8(row.user));
    }
}

TEST(SmartCopyServer, ModelTextsAreSanitizedInTheOutputLanguage) {
    ChatTestServer server;
    server.setChatReply("TITLE: Écrire à alice@example.com\nDETAIL: Copie pour bob@example.com.");
    const GeneratedStepCopy copy =
        await(providerFor(server.url()).generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::fr));
    EXPECT_EQ(copy, (GeneratedStepCopy{QString::fromUtf8("Écrire à [masqué]"),
                                       QString::fromUtf8("Copie pour [masqué]."),
                                       CopyEngineKind::appleFoundationModels}));
}

TEST(SmartCopyServer, UnusableAnswersFallBackToTemplates) {
    struct Row {
        const char* name;
        ServerAnswer chat;
    };
    // The rows fail at different stages: the HTTP status, the JSON syntax, the shape of the
    // completion object, and the two-line text itself. In "not JSON" the lines would be well
    // formed, but without the completion object around them they do not count. In "blank title" a
    // good detail alone does not rescue the answer.
    const Row rows[] = {
        {"blank title", ServerAnswer::json(chatCompletionBody("TITLE:\n\nDETAIL: Save the report."))},
        {"no title line", ServerAnswer::json(chatCompletionBody("Click Save to keep the report."))},
        {"server error", ServerAnswer::json(R"({"error":"model crashed"})", 500)},
        {"not JSON", ServerAnswer::json("TITLE: A\nDETAIL: B")},
        {"no choices", ServerAnswer::json(R"({"object":"chat.completion","choices":[]})")},
        {"content null",
         ServerAnswer::json(R"({"choices":[{"message":{"role":"assistant","content":null}}]})")},
    };
    ChatTestServer server;
    // One provider serves all rows, so an unusable answer in one row must not keep the model from
    // being asked in the next. A timeout is treated differently, as the hung-server test shows.
    const SmartStepCopyProvider provider = providerFor(server.url());
    const GeneratedStepCopy expected = templateCopy(kSaveClick, 4, CopyTone::sop, CopyLanguage::en);
    // Guards the comparison itself: the expected value must really be a template text before it
    // can prove a fallback.
    ASSERT_EQ(expected.engine, CopyEngineKind::offlineTemplate);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The handler keeps a reference to an element of rows. That array is declared before the
        // server and so is destroyed after it, which keeps the reference valid for as long as the
        // handler can be called.
        server.setHandler([&row](const ReceivedRequest& request) {
            if (request.path == "/v1/models") return ServerAnswer::json(modelListBody({"test-model"}));
            return row.chat;
        });
        const std::size_t before = server.requestsTo("/v1/chat/completions").size();
        EXPECT_EQ(await(provider.generate(kSaveClick, 4, CopyTone::sop, CopyLanguage::en)), expected);
        EXPECT_EQ(server.requestsTo("/v1/chat/completions").size(), before + 1);  // the model was asked
    }
}

// A hung server must not hold a step back: the request is abandoned at its time limit.
TEST(SmartCopyServer, ServerThatNeverAnswersGivesTemplatesWithinTheTimeLimit) {
    const GeneratedStepCopy expected = templateCopy(kSaveClick, 1, CopyTone::sop, CopyLanguage::en);
    {
        SCOPED_TRACE("chat never answers");
        ChatTestServer server;
        server.setHandler([](const ReceivedRequest& request) {
            if (request.path == "/v1/models") return ServerAnswer::json(modelListBody({"test-model"}));
            return ServerAnswer::never();
        });
        const SmartStepCopyProvider provider = providerFor(server.url());
        // Finishing the probe before the clock starts leaves only the chat request in the measured
        // time. It also shows that the server was considered usable, so the fallback below comes
        // from the chat limit and not from a failed probe.
        ASSERT_TRUE(await(provider.isModelAvailable()));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(await(provider.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)), expected);
        // Never sooner than the limit; the upper bound only tells a limit from
        // none, with room for a loaded machine.
        EXPECT_GE(clock.elapsed(), 900);
        EXPECT_LT(clock.elapsed(), kGenerousDeadlineMs);
        // The timed-out server counts as unavailable until the next probe.
        EXPECT_FALSE(await(provider.isModelAvailable()));
    }
    {
        SCOPED_TRACE("model list never answers");
        ChatTestServer server;
        server.setHandler([](const ReceivedRequest&) { return ServerAnswer::never(); });
        const SmartStepCopyProvider provider = providerFor(server.url());
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(await(provider.isModelAvailable()));
        // The probe limit of 700 ms applies here, not the chat limit.
        EXPECT_GE(clock.elapsed(), 600);
        EXPECT_LT(clock.elapsed(), kGenerousDeadlineMs);
        EXPECT_EQ(await(provider.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)), expected);
        // Without a model list there is no model to name in a request, so generate() must go to
        // the templates without trying the chat.
        EXPECT_TRUE(server.requestsTo("/v1/chat/completions").empty());
    }
    {
        SCOPED_TRACE("the probe runs off the calling thread");
        // With a limit no test reaches, the answer is still open when the
        // call returns; closing the server then ends the probe.
        ChatTestServer server;
        server.setHandler([](const ReceivedRequest&) { return ServerAnswer::never(); });
        LocalModelServerOptions options;
        options.url = server.url();
        options.probeTimeout = 10min;
        const SmartStepCopyProvider provider = providerFor(std::make_shared<LocalModelServer>(options));
        QFuture<bool> available = provider.isModelAvailable();
        // Checked before the server is stopped: a call that did the probe itself would not have
        // returned yet, or would hand back a finished future.
        EXPECT_FALSE(available.isFinished());
        // Has to come before the await, which would otherwise block until the ten-minute limit.
        server.stop();
        EXPECT_FALSE(await(available));
    }
}

TEST(SmartCopyServer, StoppedServerOrUnsetAddressGivesTemplates) {
    const GeneratedStepCopy expected = templateCopy(kSaveClick, 1, CopyTone::sop, CopyLanguage::en);
    ChatTestServer stopped;
    stopped.stop();
    // The address is read after stop(), so it names a port where this server no longer listens.
    const SmartStepCopyProvider provider = providerFor(stopped.url());
    EXPECT_FALSE(await(provider.isModelAvailable()));
    EXPECT_EQ(await(provider.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)), expected);

    // The model server of the environment reads the address there.
    ChatTestServer running;
    {
        // Removing the variable keeps a value set on the developer's computer from leading this
        // test to a real model server. The guard lives to the end of the block and so covers both
        // the creation of the model server and its use.
        ScopedEnvironment url("VELTRANA_LOCAL_MODEL_URL", std::nullopt);
        const SmartStepCopyProvider unset(SensitiveDetectionConfig::standard(), LocalModelServer::fromEnvironment());
        EXPECT_FALSE(await(unset.isModelAvailable()));
        EXPECT_EQ(await(unset.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)), expected);
    }
    {
        ScopedEnvironment url("VELTRANA_LOCAL_MODEL_URL", running.url());
        const SmartStepCopyProvider set(SensitiveDetectionConfig::standard(), LocalModelServer::fromEnvironment());
        EXPECT_TRUE(await(set.isModelAvailable()));
        EXPECT_EQ(await(set.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)).engine,
                  CopyEngineKind::appleFoundationModels);
    }
}

TEST(SmartCopyServer, NonLoopbackAddressIsNeverContacted) {
    // Listening on every IPv4 address, the server would see any connection
    // made to 0.0.0.0 or to this computer's own network addresses.
    ChatTestServer server(QHostAddress::AnyIPv4);
    const QString port = QString::number(server.port());
    // This entry is present on every computer, so the loop below has at least one address to try
    // even without a network.
    QStringList urls{"http://0.0.0.0:" + port};
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // IPv6 addresses are left out because the server listens on IPv4 only and could not notice
        // a contact there. Loopback ones are left out because they are allowed.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            urls.append("http://" + address.toString() + ":" + port);
        }
    }
    const GeneratedStepCopy expected = templateCopy(kSaveClick, 1, CopyTone::sop, CopyLanguage::en);
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        const SmartStepCopyProvider provider = providerFor(url);
        EXPECT_FALSE(await(provider.isModelAvailable()));
        EXPECT_EQ(await(provider.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)), expected);
    }
    // Must run before the loopback probe below, which raises the count. Counting connections
    // instead of requests also catches one that is opened and dropped without sending anything.
    EXPECT_EQ(server.connections(), 0);

    // The same server reached over loopback answers: the check above would have seen a contact.
    EXPECT_TRUE(await(providerFor(server.url()).isModelAvailable()));
    EXPECT_GT(server.connections(), 0);
}

TEST(SmartCopyServer, RedirectsAreNotFollowed) {
    ChatTestServer target;
    ChatTestServer redirecting;
    const QByteArray targetUrl = target.url().toUtf8();
    const GeneratedStepCopy expected = templateCopy(kSaveClick, 1, CopyTone::sop, CopyLanguage::en);
    {
        SCOPED_TRACE("model list redirected");
        redirecting.setHandler([&](const ReceivedRequest&) {
            ServerAnswer answer = ServerAnswer::json("{}", 302);
            answer.headers["Location"] = targetUrl + "/v1/models";
            return answer;
        });
        // Each block builds its own provider. The failed probe here stays with this one's model
        // server and cannot stop the next block from reaching the chat.
        EXPECT_FALSE(await(providerFor(redirecting.url()).isModelAvailable()));
    }
    {
        SCOPED_TRACE("chat redirected");
        redirecting.setHandler([&](const ReceivedRequest& request) {
            if (request.path == "/v1/models") return ServerAnswer::json(modelListBody({"test-model"}));
            // Status 307 tells a client to repeat the same method and body at the new address, so
            // following it would hand the whole prompt to the other server.
            ServerAnswer answer = ServerAnswer::json("{}", 307);
            answer.headers["Location"] = targetUrl + "/v1/chat/completions";
            return answer;
        });
        EXPECT_EQ(
            await(providerFor(redirecting.url()).generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)),
            expected);
        // Confirms that the redirect was really served; without this, a chat that was never sent
        // would pass as well.
        EXPECT_EQ(redirecting.requestsTo("/v1/chat/completions").size(), 1u);
    }
    EXPECT_EQ(target.connections(), 0);
}

TEST(SmartCopyServer, AvailabilityIsProbedOnceAndShared) {
    ChatTestServer server;
    const SmartStepCopyProvider provider = providerFor(server.url());
    const SmartStepCopyProvider copy = provider;  // copies share the model connection
    // Both calls are made before either is awaited, so the second one may meet a probe that is
    // still running. It has to join that probe or use its result, not start another.
    QFuture<bool> first = provider.isModelAvailable();
    QFuture<bool> second = copy.isModelAvailable();
    EXPECT_TRUE(await(first));
    EXPECT_TRUE(await(second));
    EXPECT_EQ(await(copy.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en)).engine,
              CopyEngineKind::appleFoundationModels);
    // Two availability questions and one generate() together cost a single model list request.
    EXPECT_EQ(server.requestsTo("/v1/models").size(), 1u);
}

// A server started after the application is found once the cached answer has aged.
TEST(SmartCopyServer, AvailabilityIsAskedAgainAfterItsLifetime) {
    ChatTestServer server;
    // An unavailable answer is cached just like a good one, so the test starts with a server that
    // refuses and lets it recover later.
    server.setHandler(
        [](const ReceivedRequest&) { return ServerAnswer::json(R"({"error":"loading"})", 503); });
    // A clock stepped by hand: the answer ages only when the test says so.
    auto elapsed = std::make_shared<std::atomic<std::int64_t>>(0);
    LocalModelServerOptions options;
    options.url = server.url();
    options.availabilityLifetime = 300ms;
    // The lambda shares ownership of the counter, so it stays valid for as long as the model
    // server keeps the clock. The counter is atomic because the clock may be read from another
    // thread than the test's.
    options.clock = [elapsed] {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(*elapsed));
    };
    const SmartStepCopyProvider provider = providerFor(std::make_shared<LocalModelServer>(options));
    EXPECT_FALSE(await(provider.isModelAvailable()));
    server.setHandler(
        [](const ReceivedRequest&) { return ServerAnswer::json(modelListBody({"test-model"})); });
    *elapsed = 299;
    EXPECT_FALSE(await(provider.isModelAvailable()));  // still the cached answer
    EXPECT_EQ(server.requestsTo("/v1/models").size(), 1u);
    *elapsed = 300;
    // The first answer was stored at 0 ms with a lifetime of 300 ms. At 299 it still holds; at
    // exactly 300 it has expired and a second probe goes out.
    EXPECT_TRUE(await(provider.isModelAvailable()));
    EXPECT_EQ(server.requestsTo("/v1/models").size(), 2u);
}

TEST(SmartCopyServer, ModelIsChosenFromTheServersList) {
    struct Row {
        const char* name;
        const char* wanted;
        const char* asked;  // null: unavailable
    };
    // Order in the list decides, not suitability: with no wanted name, "embedder" is asked because
    // it comes first. A wanted name that is not listed makes the server unavailable; no other
    // model is put in its place.
    const Row rows[] = {
        {"first listed by default", "", "embedder"},
        {"named model", "chat-model", "chat-model"},
        {"named model missing", "other-model", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new server for each row starts the request count at zero, so the checks below can use
        // absolute numbers.
        ChatTestServer server;
        server.setHandler([](const ReceivedRequest& request) {
            if (request.path == "/v1/models")
                return ServerAnswer::json(modelListBody({"embedder", "chat-model"}));
            return ServerAnswer::json(chatCompletionBody("TITLE: T\nDETAIL: D"));
        });
        const SmartStepCopyProvider provider = providerFor(modelServer(server.url(), row.wanted));
        const GeneratedStepCopy copy =
            await(provider.generate(kSaveClick, 1, CopyTone::sop, CopyLanguage::en));
        const std::vector<ReceivedRequest> chats = server.requestsTo("/v1/chat/completions");
        if (!row.asked) {
            EXPECT_EQ(copy.engine, CopyEngineKind::offlineTemplate);
            EXPECT_TRUE(chats.empty());
            continue;
        }
        EXPECT_EQ(copy.engine, CopyEngineKind::appleFoundationModels);
        ASSERT_EQ(chats.size(), 1u);
        EXPECT_EQ(QJsonDocument::fromJson(chats[0].body)["model"].toString(), row.asked);
    }
}

// The template road sees the sanitized context: a window title's e-mail never reaches the text.
TEST(SmartCopyTemplates, TemplateRoadUsesTheSanitizedWindowTitle) {
    const ClickContext context =
        Click("Mail").bundle("com.example").window("alice@example.com").label("Send").context;
    ChatTestServer server;
    const SmartStepCopyProvider withServer = providerFor(server.url());
    // Written out in full, since comparing one template result with another would not show whether
    // the address was removed. The click has no role, so the title says "UIElement".
    const GeneratedStepCopy expected{"[Mail] Click UIElement \"Send\"",
                                     "App: Mail (com.example), Window: [redacted].",
                                     CopyEngineKind::offlineTemplate};

    EXPECT_EQ(await(withServer.generateTemplateCopy(context, 1, CopyTone::bugReport, CopyLanguage::en)),
              expected);
    // Counts requests to any path, so even asking for the model list would fail here.
    EXPECT_TRUE(server.requests().empty());  // the template road never asks the model

    // Without a model, generate() must end on the same road as generateTemplateCopy() and give the
    // same text, redaction included.
    EXPECT_EQ(await(templatesOnly().generate(context, 1, CopyTone::bugReport, CopyLanguage::en)), expected);
}

}  // namespace
}  // namespace veltrana::test

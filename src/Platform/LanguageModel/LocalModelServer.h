#pragma once

#include "Platform/LanguageModel/LanguageModel.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace veltrana {

// Where the local model server is and how long to wait for it.
struct LocalModelServerOptions {
    // Base address, e.g. "http://127.0.0.1:8080". Only loopback addresses are
    // ever contacted; empty or anything else means no model.
    QString url;
    // The model to ask; empty takes the first one the server lists.
    QString modelName;
    // Limit for the availability probe (GET /v1/models).
    std::chrono::milliseconds probeTimeout{3000};
    // Limit for one chat answer, from sending the request to the last byte.
    std::chrono::milliseconds chatTimeout{45000};
    // How long a probe's answer is reused before the server is asked again.
    std::chrono::milliseconds availabilityLifetime{30000};
    // The clock that ages the probe's answer: the steady clock when empty.
    // Tests step it by hand. Called from any thread.
    std::function<std::chrono::steady_clock::time_point()> clock;

    // url from VELTRANA_LOCAL_MODEL_URL, modelName from VELTRANA_LOCAL_MODEL_NAME,
    // the default limits otherwise.
    static LocalModelServerOptions fromEnvironment();
};

// The on-device model as a server on this computer's loopback interface that
// speaks the OpenAI-compatible chat API: GET /v1/models tells that it is there
// and which models it has, POST /v1/chat/completions answers with the
// instructions as the system message and the prompt as the user message.
//
// Every request has a time limit, follows no redirect and bypasses any proxy.
// Calls block the calling thread while a local event loop runs the request,
// so they belong on worker threads. The probe's answer is cached and shared
// by all threads; a chat request that cannot reach the server or times out
// marks the server unavailable until the next probe.
class LocalModelServer final : public LanguageModel {
public:
    explicit LocalModelServer(LocalModelServerOptions options);

    static std::shared_ptr<LocalModelServer> fromEnvironment();

    // False without probing when the address is unset or not on loopback.
    bool isAvailable() override;
    QString respond(const QString& instructions, const QString& prompt) override;

    const LocalModelServerOptions& options() const { return options_; }

private:
    struct Probe {
        QString model;  // empty: unavailable
        std::chrono::steady_clock::time_point at;
    };

    // The model to ask, probing when the cached answer is missing or stale;
    // empty when there is none.
    QString availableModel();
    QString probe() const;
    void markUnavailable();
    std::chrono::steady_clock::time_point now() const;
    QUrl endpoint(const QString& tail) const;

    const LocalModelServerOptions options_;
    const std::optional<QUrl> base_;
    std::mutex mutex_;  // guards cache_ and lets one probe run at a time
    std::optional<Probe> cache_;
};

}  // namespace veltrana

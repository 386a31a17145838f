#include "Platform/LanguageModel/LocalModelServer.h"

#include "Platform/LanguageModel/LoopbackAddress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace veltrana {

namespace {

// A chat answer is a few lines; anything this large is not one.
constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;

struct HttpAnswer {
    enum class Outcome { answered, timedOut, unreachable, failed };
    Outcome outcome = Outcome::failed;
    int status = 0;
    QByteArray body;
    QString problem;
};

// One HTTP exchange on the calling thread, with a limit on the whole exchange.
// Redirects are not followed (the answer to a redirect is a failure), and no
// proxy is used: the request goes to the given loopback address and nowhere else.
HttpAnswer exchange(const QUrl& url, const QByteArray& body, std::chrono::milliseconds timeout) {
    const bool post = !body.isNull();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    if (post) request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

    QEventLoop loop;
    std::unique_ptr<QNetworkReply> reply(post ? manager.post(request, body) : manager.get(request));
    bool timedOut = false;
    bool tooLarge = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxReplyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // An application that quits does not wait for a slow model.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, [&] { reply->abort(); });
    }
    timer.start(timeout);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (timedOut) {
        answer.outcome = HttpAnswer::Outcome::timedOut;
        answer.problem = QStringLiteral("no answer within %1 ms").arg(timeout.count());
    } else if (tooLarge) {
        answer.outcome = HttpAnswer::Outcome::failed;
        answer.problem = QStringLiteral("answer larger than %1 bytes").arg(kMaxReplyBytes);
    } else if (answer.status == 0) {
        answer.outcome = HttpAnswer::Outcome::unreachable;
        answer.problem = reply->errorString();
    } else if (answer.status < 200 || answer.status > 299) {
        answer.outcome = HttpAnswer::Outcome::failed;
        answer.problem = QStringLiteral("HTTP status %1").arg(answer.status);
    } else {
        answer.outcome = HttpAnswer::Outcome::answered;
        answer.body = reply->readAll();
    }
    reply.reset();
    // The network objects leave deferred deletions behind; run them while
    // this thread is still here (worker threads have no event loop of their own).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answer;
}

QString stringFromEnvironment(const char* name) {
    return qEnvironmentVariable(name).trimmed();
}

}  // namespace

LocalModelServerOptions LocalModelServerOptions::fromEnvironment() {
    LocalModelServerOptions options;
    options.url = stringFromEnvironment("VELTRANA_LOCAL_MODEL_URL");
    options.modelName = stringFromEnvironment("VELTRANA_LOCAL_MODEL_NAME");
    return options;
}

LocalModelServer::LocalModelServer(LocalModelServerOptions options)
    : options_(std::move(options)), base_(loopbackServerUrl(options_.url)) {}

std::shared_ptr<LocalModelServer> LocalModelServer::fromEnvironment() {
    return std::make_shared<LocalModelServer>(LocalModelServerOptions::fromEnvironment());
}

QUrl LocalModelServer::endpoint(const QString& tail) const {
    QUrl url = *base_;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    // The address may be given with or without the API's version segment.
    if (!path.endsWith(QLatin1String("/v1"))) path += QLatin1String("/v1");
    url.setPath(path + QLatin1Char('/') + tail);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QString LocalModelServer::probe() const {
    if (!resolvesToLoopbackOnly(base_->host())) return {};
    const HttpAnswer answer =
        exchange(endpoint(QStringLiteral("models")), QByteArray(), options_.probeTimeout);
    if (answer.outcome != HttpAnswer::Outcome::answered) return {};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    const QJsonArray models = document.object().value(QLatin1String("data")).toArray();
    for (const QJsonValue& entry : models) {
        const QString id = entry.toObject().value(QLatin1String("id")).toString();
        if (id.isEmpty()) continue;
        if (options_.modelName.isEmpty() || id == options_.modelName) return id;
    }
    return {};
}

std::chrono::steady_clock::time_point LocalModelServer::now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

QString LocalModelServer::availableModel() {
    if (!base_) return {};
    std::lock_guard lock(mutex_);
    if (cache_ && now() - cache_->at < options_.availabilityLifetime) return cache_->model;
    QString model = probe();
    cache_ = Probe{model, now()};
    return model;
}

void LocalModelServer::markUnavailable() {
    std::lock_guard lock(mutex_);
    cache_ = Probe{QString(), now()};
}

bool LocalModelServer::isAvailable() {
    return !availableModel().isEmpty();
}

QString LocalModelServer::respond(const QString& instructions, const QString& prompt) {
    const QString model = availableModel();
    if (model.isEmpty()) throw LanguageModelError("no local model server is available");

    const QJsonObject system{{QStringLiteral("role"), QStringLiteral("system")},
                             {QStringLiteral("content"), instructions}};
    const QJsonObject user{{QStringLiteral("role"), QStringLiteral("user")},
                           {QStringLiteral("content"), prompt}};
    const QJsonObject body{{QStringLiteral("model"), model},
                           {QStringLiteral("messages"), QJsonArray{system, user}}};
    const HttpAnswer answer =
        exchange(endpoint(QStringLiteral("chat/completions")),
                 QJsonDocument(body).toJson(QJsonDocument::Compact), options_.chatTimeout);
    switch (answer.outcome) {
        case HttpAnswer::Outcome::answered:
            break;
        case HttpAnswer::Outcome::timedOut:
        case HttpAnswer::Outcome::unreachable:
            markUnavailable();
            [[fallthrough]];
        case HttpAnswer::Outcome::failed:
            throw LanguageModelError("local model request failed: " + answer.problem.toStdString());
    }

    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw LanguageModelError("local model answer is not JSON");
    }
    const QJsonValue content = document.object()
                                   .value(QLatin1String("choices"))
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value(QLatin1String("message"))
                                   .toObject()
                                   .value(QLatin1String("content"));
    if (!content.isString()) throw LanguageModelError("local model answer holds no message text");
    return content.toString();
}

}  // namespace veltrana

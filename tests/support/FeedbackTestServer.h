#pragma once

// A local HTTPS server for the feedback tests: a self-signed certificate for
// 127.0.0.1 made with openssl when first needed, and a server on a free
// loopback port that records every request and answers as it is told.
//
//   FeedbackTestServer server;                       // listening
//   server.respond(201, "");                         // or hold() to never answer
//   FeedbackClient client(server.url("/v1/feedback"), server.trustingSession());

#include "Platform/Feedback/FeedbackClient.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <optional>

class QSslServer;
class QTcpSocket;

namespace veltrana::test {

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers;  // names lower-cased, in order
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

// The certificate and key of the test server (made once per process).
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    static const TestCertificate& get();
};

class FeedbackTestServer {
public:
    FeedbackTestServer();
    ~FeedbackTestServer();

    QUrl url(const QString& path) const;
    quint16 port() const;

    // The next answers: status, headers and body. `bodyBytes` > 0 sends that
    // many bytes of "x" after the body instead.
    void respond(int status, QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {},
                 qsizetype bodyBytes = 0);
    // Keep every connection open without answering.
    void hold();
    // Answer the held requests now with the current answer.
    void release();

    const QList<RecordedRequest>& requests() const { return requests_; }
    int connections() const { return connections_; }

    // A session of a manager of its own that trusts only this server's
    // certificate, with `timeout`.
    std::shared_ptr<FeedbackSession> trustingSession(
        std::chrono::milliseconds timeout = std::chrono::seconds(15));

private:
    void incoming();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    std::unique_ptr<QSslServer> server_;
    QNetworkAccessManager network_;
    QList<RecordedRequest> requests_;
    QList<QPointer<QTcpSocket>> held_;
    int connections_ = 0;
    bool holding_ = false;
    int status_ = 200;
    QByteArray body_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    qsizetype bodyBytes_ = 0;
};

// A plain TCP listener that only counts the connections it gets.
class CountingListener {
public:
    CountingListener();
    quint16 port() const { return server_.serverPort(); }
    int connections() const { return connections_; }

private:
    QTcpServer server_;
    int connections_ = 0;
};

// Waits (running the event loop) until `future` ends; its outcome, or
// nothing (the wait ran out) as an unexpected error.
std::optional<FeedbackOutcome> awaitOutcome(QFuture<FeedbackOutcome> future, int milliseconds = 20000);

// Runs the event loop for `milliseconds`.
void spin(int milliseconds);

}  // namespace veltrana::test

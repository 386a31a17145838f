/*
 * Runs a loopback HTTPS server that records requests and gives scripted answers, plus helpers that
 * wait by running the event loop. A connection passes from incoming to readFrom, which collects
 * bytes until a request is complete, records it, and then either calls answer or parks the socket
 * until release. Server and client share one thread's event loop, so a test has to keep that loop
 * running, as awaitOutcome and spin do.
 */
#include "FeedbackTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrana::test {

// Stored names are already lower-cased, so lowering `name` makes the lookup case-insensitive. Of
// repeated headers the first wins; a missing one gives an empty array.
QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key == name.toLower()) return value;
    return {};
}

const TestCertificate& TestCertificate::get() {
    // The static runs openssl once and keeps the result, even a failed one: later callers then get
    // the same null pair. Both files are read before the temporary directory is removed with them.
    static const TestCertificate made = [] {
        TestCertificate result;
        QTemporaryDir dir;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl failed: " << openssl.readAllStandardError().toStdString();
            return result;
        }
        QFile keyFile(key);
        QFile certFile(cert);
        if (keyFile.open(QIODevice::ReadOnly)) result.key = QSslKey(keyFile.readAll(), QSsl::Ec);
        if (certFile.open(QIODevice::ReadOnly)) result.certificate = QSslCertificate(certFile.readAll());
        EXPECT_FALSE(result.key.isNull());
        EXPECT_FALSE(result.certificate.isNull());
        return result;
    }();
    return made;
}

FeedbackTestServer::FeedbackTestServer() : server_(std::make_unique<QSslServer>()) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(TestCertificate::get().certificate);
    configuration.setPrivateKey(TestCertificate::get().key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(configuration);
    // This signal comes once a socket is in the pending queue, which for QSslServer is after the
    // TLS handshake, so a client that rejects the certificate is not counted as a connection.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(),
                     [this] { incoming(); });
    EXPECT_TRUE(server_->listen(QHostAddress::LocalHost, 0));
}

FeedbackTestServer::~FeedbackTestServer() {
    server_->close();
}

QUrl FeedbackTestServer::url(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path));
}

quint16 FeedbackTestServer::port() const {
    return server_->serverPort();
}

// Ends holding for new requests only; those already held wait for release, which sends whatever
// answer is set by then.
void FeedbackTestServer::respond(int status, QByteArray body, QList<QPair<QByteArray, QByteArray>> headers,
                                 qsizetype bodyBytes) {
    status_ = status;
    body_ = std::move(body);
    headers_ = std::move(headers);
    bodyBytes_ = bodyBytes;
    holding_ = false;
}

void FeedbackTestServer::hold() {
    holding_ = true;
}

void FeedbackTestServer::release() {
    holding_ = false;
    // The list is emptied before any answer goes out. A QPointer turns null when its socket is
    // deleted, so clients that gave up meanwhile are skipped.
    const QList<QPointer<QTcpSocket>> held = std::exchange(held_, {});
    for (const QPointer<QTcpSocket>& socket : held)
        if (socket) answer(socket);
}

std::shared_ptr<FeedbackSession> FeedbackTestServer::trustingSession(std::chrono::milliseconds timeout) {
    auto session = std::make_shared<FeedbackSession>();
    // The session only borrows the manager, so this server must outlive it.
    session->network = &network_;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({TestCertificate::get().certificate});
    session->tls = tls;
    session->timeout = timeout;
    return session;
}

void FeedbackTestServer::incoming() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        ++connections_;
        socket->setParent(server_.get());
        socket->setProperty("buffer", QByteArray());
        QObject::connect(socket, &QIODevice::readyRead, server_.get(), [this, socket] { readFrom(socket); });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// A request may arrive in pieces, so the bytes gather in the socket's "buffer" property and are
// parsed from the start on each read until headers and body are there.
void FeedbackTestServer::readFrom(QTcpSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    RecordedRequest request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        request.headers.append({lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
    }
    // A missing Content-Length converts to 0, meaning no body. With the blank line found at 100
    // and a length of 20, the request is complete at 124 bytes.
    const qsizetype length = request.header("content-length").toLongLong();
    if (buffer.size() < end + 4 + length) return;
    request.body = buffer.mid(end + 4, length);
    socket->setProperty("buffer", buffer.mid(end + 4 + length));
    requests_.append(request);
    if (holding_)
        held_.append(socket);
    else
        answer(socket);
}

// With `bodyBytes_` set, `body_` is not sent: 100000 bytes go out as chunks of 65536 and 34464.
// disconnectFromHost lets the queued data drain before it closes.
void FeedbackTestServer::answer(QTcpSocket* socket) {
    const qsizetype length = bodyBytes_ > 0 ? bodyBytes_ : body_.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + " Status\r\n";
    for (const auto& [name, value] : headers_) head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (bodyBytes_ > 0) {
        const QByteArray chunk(64 * 1024, 'x');
        for (qsizetype sent = 0; sent < bodyBytes_; sent += chunk.size())
            socket->write(chunk.left(std::min<qsizetype>(chunk.size(), bodyBytes_ - sent)));
    } else {
        socket->write(body_);
    }
    socket->disconnectFromHost();
}

// Each connection is accepted, counted and dropped without reading, so a test can check whether a
// client connected at all.
CountingListener::CountingListener() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            socket->deleteLater();
        }
    });
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
}

std::optional<FeedbackOutcome> awaitOutcome(QFuture<FeedbackOutcome> future, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A cancelled future can finish without a result, and asking it for one would be invalid, so
    // that case also gives nothing.
    if (!future.isFinished() || future.resultCount() == 0) return std::nullopt;
    return future.result();
}

// Lets pending network events and timers run, for instance before checking that something did not
// happen.
void spin(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace veltrana::test

/*
 * Runs a small HTTP server on a thread of its own, so that a test can block while its requests are
 * answered. Each accepted socket collects bytes until takeRequest finds a whole request; answerFor
 * records it and picks the answer, which is then sent, held back or left hanging. The test's
 * thread and the server's thread share the state in Thread under one mutex, while sockets are
 * written to on the server's thread only. The constructor returns once the port is known, and stop
 * ends the event loop and waits for the thread.
 */
#include "ChatTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

namespace veltrana::test {

ServerAnswer ServerAnswer::json(const QByteArray& body, int status) {
    ServerAnswer answer;
    answer.status = status;
    answer.body = body;
    answer.headers[QByteArrayLiteral("Content-Type")] = QByteArrayLiteral("application/json");
    return answer;
}

// Status and body stay unused, because the hang flag is tested before anything is sent.
ServerAnswer ServerAnswer::never() {
    ServerAnswer answer;
    answer.hang = true;
    return answer;
}

// The content is escaped by the JSON writer, so quotes and line breaks in it are allowed.
QByteArray chatCompletionBody(const QString& content) {
    const QJsonObject message{{"role", "assistant"}, {"content", content}};
    const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
    const QJsonObject body{{"id", "chatcmpl-test"},
                           {"object", "chat.completion"},
                           {"model", "test-model"},
                           {"choices", QJsonArray{choice}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// An empty list gives {"data":[],"object":"list"}, as QJsonObject keeps its keys sorted.
QByteArray modelListBody(const std::vector<QString>& ids) {
    QJsonArray data;
    for (const QString& id : ids) data.append(QJsonObject{{"id", id}, {"object", "model"}});
    return QJsonDocument(QJsonObject{{"object", "list"}, {"data", data}}).toJson(QJsonDocument::Compact);
}

// The object outlives its event loop, so recorded requests and counters can still be read after
// stop.
class ChatTestServer::Thread : public QThread {
public:
    explicit Thread(QHostAddress address) : address_(std::move(address)) {}

    QHostAddress address_;
    // Set exactly once by run, with 0 when listening fails, so the waiting constructor is released
    // either way.
    std::promise<quint16> listening_;
    mutable std::mutex mutex_;
    Handler handler_;
    QString chatReply_ = QStringLiteral("TITLE: Model title\nDETAIL: Model detail");
    std::vector<ReceivedRequest> requests_;
    // Atomic because the server's thread raises it without taking mutex_.
    std::atomic<int> connections_{0};
    // Held answers and open chat requests, guarded by mutex_.
    bool holding_ = false;
    // The QPointer becomes null if its socket is deleted while the answer waits.
    std::deque<std::pair<QPointer<QTcpSocket>, ServerAnswer>> held_;
    int openChat_ = 0;
    int mostOpenChat_ = 0;
    QObject* context_ = nullptr;  // lives on this thread while it runs

    // Must run on the server's thread, which owns the socket. Content-Length and Connection are
    // written here, so an answer's own headers should not contain them.
    static void send(QTcpSocket* socket, const ServerAnswer& answer) {
        QByteArray out =
            "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
        for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
        out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n" + answer.body;
        socket->write(out);
        // Pending bytes are still written before the socket closes.
        socket->disconnectFromHost();
    }

    ServerAnswer answerFor(const ReceivedRequest& request) {
        // The lock stays held while the handler runs. A handler must not call requests(),
        // setChatReply() or another method that takes this mutex, or it would deadlock.
        std::lock_guard lock(mutex_);
        // Recorded before the answer is chosen, so requests that end in 404 or hang are listed
        // too.
        requests_.push_back(request);
        if (handler_) return handler_(request);
        if (request.path == "/v1/models")
            return ServerAnswer::json(modelListBody({QStringLiteral("test-model")}));
        if (request.path == "/v1/chat/completions" && request.method == "POST") {
            return ServerAnswer::json(chatCompletionBody(chatReply_));
        }
        return ServerAnswer::json(R"({"error":"not found"})", 404);
    }

    // A whole request when `buffer` holds one; removes it from the buffer.
    static std::optional<ReceivedRequest> takeRequest(QByteArray& buffer) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        // Nothing is removed from the buffer on either early return, so the next bytes to arrive
        // complete the same request.
        if (headerEnd < 0) return std::nullopt;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        ReceivedRequest request;
        // Lines were split at the line feed and still end in a carriage return, which trimmed
        // removes. value() gives an empty item where a malformed line has too few parts.
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.path = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0) continue;
            // Lower-case names make the content-length lookup below work however the client spells
            // the header.
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length =
            request.headers.count("content-length") ? request.headers["content-length"].toLongLong() : 0;
        // The 4 is the blank-line separator. For "POST /x HTTP/1.1" with "Content-Length: 2",
        // headerEnd is 35, so 35 + 4 + 2 = 41 bytes are needed.
        if (buffer.size() < headerEnd + 4 + length) return std::nullopt;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        return request;
    }

    static QByteArray reasonPhrase(int status) {
        switch (status) {
            case 200:
                return "OK";
            case 302:
                return "Found";
            case 307:
                return "Temporary Redirect";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
        }
        return "Status";
    }

    void run() override {
        QTcpServer server;
        // Port 0 lets the system choose a free port.
        if (!server.listen(address_, 0)) {
            listening_.set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connections_.fetch_add(1);
                socket->setParent(&server);
                // Shared with the slot below, so the buffer lives as long as the connection and
                // parts of a request add up across calls.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const std::optional<ReceivedRequest> request = takeRequest(*buffer);
                    if (!request) return;
                    // Must stay outside the block below: answerFor takes the same non-recursive
                    // mutex.
                    const ServerAnswer answer = answerFor(*request);
                    const bool chat = request->path == "/v1/chat/completions";
                    {
                        std::lock_guard lock(mutex_);
                        if (chat) {
                            ++openChat_;
                            mostOpenChat_ = std::max(mostOpenChat_, openChat_);
                            // Closed without an answer: no longer open.
                            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                                std::lock_guard lock(mutex_);
                                // The "answered" property ensures that a request leaves the open
                                // count once, whether it was answered or its client hung up first.
                                if (socket->property("answered").toBool()) return;
                                socket->setProperty("answered", true);
                                --openChat_;
                            });
                        }
                        // A hanging chat request has already been counted, and stays open until
                        // its connection closes.
                        if (answer.hang) return;
                        if (chat && holding_) {
                            held_.emplace_back(QPointer<QTcpSocket>(socket), answer);
                            return;
                        }
                        if (chat) {
                            socket->setProperty("answered", true);
                            --openChat_;
                        }
                    }
                    // Sent after the lock is released, because the disconnected slot takes the
                    // same mutex.
                    send(socket, answer);
                });
            }
        });
        // Set before the port is published, so it is visible to the constructing thread once the
        // constructor returns.
        context_ = &server;
        listening_.set_value(server.serverPort());
        exec();
        context_ = nullptr;
    }
};

ChatTestServer::ChatTestServer(const QHostAddress& address) : thread_(std::make_unique<Thread>(address)) {
    // The future is taken before the thread starts; get() then blocks until run has tried to
    // listen.
    std::future<quint16> port = thread_->listening_.get_future();
    thread_->start();
    port_ = port.get();
}

ChatTestServer::~ChatTestServer() {
    stop();
}

quint16 ChatTestServer::port() const {
    return port_;
}

QString ChatTestServer::url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void ChatTestServer::setChatReply(const QString& content) {
    std::lock_guard lock(thread_->mutex_);
    thread_->chatReply_ = content;
}

void ChatTestServer::setHandler(Handler handler) {
    std::lock_guard lock(thread_->mutex_);
    thread_->handler_ = std::move(handler);
}

std::vector<ReceivedRequest> ChatTestServer::requests() const {
    std::lock_guard lock(thread_->mutex_);
    return thread_->requests_;
}

std::vector<ReceivedRequest> ChatTestServer::requestsTo(const QByteArray& path) const {
    std::vector<ReceivedRequest> matching;
    // requests() returns a copy, so the lock is not held while filtering. Paths must match
    // exactly, including any query.
    for (const ReceivedRequest& request : requests()) {
        if (request.path == path) matching.push_back(request);
    }
    return matching;
}

int ChatTestServer::connections() const {
    return thread_->connections_.load();
}

void ChatTestServer::holdChatAnswers(bool hold) {
    std::lock_guard lock(thread_->mutex_);
    // Turning holding off does not send answers already held; those still need releaseChatAnswer.
    thread_->holding_ = hold;
}

bool ChatTestServer::releaseChatAnswer() {
    {
        std::lock_guard lock(thread_->mutex_);
        if (thread_->held_.empty() || !thread_->context_) return false;
    }
    Thread* thread = thread_.get();
    // The socket belongs to the server's thread, so the work is queued there and this call waits
    // for it. Calling it from that thread, for example in a handler, would deadlock.
    QMetaObject::invokeMethod(
        thread->context_,
        [thread] {
            std::pair<QPointer<QTcpSocket>, ServerAnswer> next;
            {
                std::lock_guard lock(thread->mutex_);
                // Checked again because another caller may have taken the last answer since the
                // first check.
                if (thread->held_.empty()) return;
                next = std::move(thread->held_.front());
                thread->held_.pop_front();
                // An entry whose client has already left is used up without sending, and the call
                // still returns true.
                if (!next.first || next.first->property("answered").toBool()) return;
                next.first->setProperty("answered", true);
                --thread->openChat_;
            }
            Thread::send(next.first, next.second);
        },
        Qt::BlockingQueuedConnection);
    return true;
}

int ChatTestServer::heldChatAnswers() const {
    std::lock_guard lock(thread_->mutex_);
    return static_cast<int>(thread_->held_.size());
}

int ChatTestServer::openChatRequests() const {
    std::lock_guard lock(thread_->mutex_);
    return thread_->openChat_;
}

int ChatTestServer::mostOpenChatRequests() const {
    std::lock_guard lock(thread_->mutex_);
    return thread_->mostOpenChat_;
}

void ChatTestServer::stop() {
    // Makes a second call harmless, such as the destructor's after an explicit stop.
    if (!thread_->isRunning()) return;
    thread_->quit();
    thread_->wait();
}

}  // namespace veltrana::test

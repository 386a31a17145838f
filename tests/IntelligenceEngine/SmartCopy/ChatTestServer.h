#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace veltrana::test {

// One HTTP request as the test server received it.
struct ReceivedRequest {
    QByteArray method;
    QByteArray path;
    std::map<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

// What the test server sends back; `hang` keeps the connection open with no answer.
struct ServerAnswer {
    int status = 200;
    QByteArray body;
    std::map<QByteArray, QByteArray> headers;
    bool hang = false;

    static ServerAnswer json(const QByteArray& body, int status = 200);
    static ServerAnswer never();
};

// The body of a chat-completions answer whose message text is `content`.
QByteArray chatCompletionBody(const QString& content);
// The body of a model list naming `ids`.
QByteArray modelListBody(const std::vector<QString>& ids);

// A small HTTP/1.1 server on its own thread that answers like an
// OpenAI-compatible chat server: GET /v1/models lists "test-model", POST
// /v1/chat/completions answers with the configured reply. Every request is
// recorded. Each answer closes its connection.
class ChatTestServer {
public:
    using Handler = std::function<ServerAnswer(const ReceivedRequest&)>;

    explicit ChatTestServer(const QHostAddress& address = QHostAddress::LocalHost);
    ~ChatTestServer();
    ChatTestServer(const ChatTestServer&) = delete;
    ChatTestServer& operator=(const ChatTestServer&) = delete;

    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString url() const;

    // The message text of every chat answer (default "TITLE: Model title\nDETAIL: Model detail").
    void setChatReply(const QString& content);
    // Replaces the answer to every request.
    void setHandler(Handler handler);

    std::vector<ReceivedRequest> requests() const;
    std::vector<ReceivedRequest> requestsTo(const QByteArray& path) const;
    // Connections accepted so far, whether or not a request followed.
    int connections() const;

    // While holding, each chat answer is kept back (worked out when its
    // request arrives) until released, oldest first.
    void holdChatAnswers(bool hold);
    // Sends the oldest answer kept back; false when none is held.
    bool releaseChatAnswer();
    int heldChatAnswers() const;
    // Chat requests received and not yet answered, now and at most at once.
    int openChatRequests() const;
    int mostOpenChatRequests() const;

    // Closes the listening socket and every connection; later connections are refused.
    void stop();

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
    quint16 port_ = 0;
};

}  // namespace veltrana::test

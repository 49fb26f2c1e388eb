#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <utility>

class QTcpSocket;

namespace testsupport {

// A local HTTP/1.1 peer on the test's own event loop that records every request and answers as scripted.
// For byte-level cases the stand-in server cannot produce: odd charsets, malformed text, no answer at all.
class ScriptedHttpPeer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptedHttpPeer)

public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // First value of a header (name compared without case); empty when absent.
        [[nodiscard]] QByteArray header(const QByteArray &name) const;
        [[nodiscard]] bool hasHeader(const QByteArray &name) const;
        // Header names in the order they came.
        [[nodiscard]] QList<QByteArray> headerNames() const;
    };

    struct Answer
    {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers {{"Content-Type", "application/json"}};
        QByteArray body = "{}";
        bool silent = false; // read the request and never answer
        int dribbleIntervalMs = 0; // when set, the body goes out one byte per interval
        int delayMs = 0; // when set, the whole answer goes out this long after the request
        bool chunked = false; // the body goes out chunked, its size never declared
    };

    ScriptedHttpPeer();
    ~ScriptedHttpPeer() override;

    [[nodiscard]] QString baseUrl() const;
    // The answer to every following request.
    void setAnswer(Answer answer) { _answer = std::move(answer); }
    // Answers each request by what it asked for (takes precedence over setAnswer).
    void setResponder(std::function<Answer(const Request &)> responder) { _responder = std::move(responder); }
    [[nodiscard]] const QList<Request> &requests() const { return _requests; }
    [[nodiscard]] Request lastRequest() const { return _requests.value(_requests.size() - 1); }
    // Answers whose last byte has been handed to the system, delayed and dribbled ones included.
    [[nodiscard]] int answersWritten() const { return _answersWritten; }
    // Every request so far has had its whole answer written out (never while a silent one is among them).
    [[nodiscard]] bool answeredAll() const { return _answersWritten == _requests.size(); }
    // Connections the client has not closed; a client with a network manager per request closes its connection
    // once it has done with the answer.
    [[nodiscard]] int openConnections() const { return _openConnections; }

Q_SIGNALS:
    // The whole answer to the request with this index in requests() has been written out.
    void answerWritten(int requestIndex);

private:
    void _accept();
    void _read(QTcpSocket *socket);
    void _dribble(QTcpSocket *socket, QByteArray rest, int intervalMs, int requestIndex);
    void _writeLast(QTcpSocket *socket, const QByteArray &bytes, int requestIndex);

    QTcpServer _server;
    Answer _answer;
    std::function<Answer(const Request &)> _responder;
    QList<Request> _requests;
    int _answersWritten = 0;
    int _openConnections = 0;
};

// A JSON answer with the given status and body.
inline ScriptedHttpPeer::Answer jsonAnswer(int status, QByteArray body)
{
    ScriptedHttpPeer::Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

} // namespace testsupport

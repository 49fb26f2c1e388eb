/*
 * Answers HTTP requests over local sockets from a script. Bytes gather per socket until a whole
 * request is there; it is recorded, an answer is picked, and that goes out at once, in chunks,
 * late or byte by byte. Each answer that is sent ends in _writeLast, which counts it and emits the
 * signal with the request's index. Everything runs on the event loop, so a test that blocks the
 * loop gets no answer.
 */
#include "support/scripted_http_peer.h"

#include <QHash>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

QByteArray ScriptedHttpPeer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool ScriptedHttpPeer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QByteArray> ScriptedHttpPeer::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &[key, value] : headers)
        names.append(key);
    return names;
}

ScriptedHttpPeer::ScriptedHttpPeer()
{
    connect(&_server, &QTcpServer::newConnection, this, &ScriptedHttpPeer::_accept);
    // Port 0 lets the system pick a free port, which baseUrl reads back, so peers running side by
    // side do not clash.
    _server.listen(QHostAddress::LocalHost, 0);
}

ScriptedHttpPeer::~ScriptedHttpPeer() = default;

QString ScriptedHttpPeer::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(_server.serverPort());
}

void ScriptedHttpPeer::_accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        ++_openConnections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { --_openConnections; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedHttpPeer::_read(QTcpSocket *socket)
{
    // TCP delivers a request in pieces of any size. What an earlier call could not finish is kept
    // in a property of the socket and goes in front of the new bytes; the loop then takes out as
    // many whole requests as there are.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        request.target = start.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            if (line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // A body still on its way leaves the buffer untouched, and the headers are parsed again
        // when more comes. With headerEnd at 100 and a length of 20, 124 bytes are needed.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        // Recorded before the answer is picked, so a responder that reads requests() finds this
        // one last, and silent ones are recorded too.
        _requests.append(request);
        const int index = static_cast<int>(_requests.size() - 1);
        const Answer answer = _responder ? _responder(request) : _answer;
        if (answer.silent)
            continue;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
        for (const auto &[name, value] : answer.headers)
            out += name + ": " + value + "\r\n";
        if (answer.chunked)
            out += "Transfer-Encoding: chunked\r\n";
        else if (answer.status != 204)
            out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        out += "\r\n";
        if (answer.chunked) {
            // Each piece is led by its size in hex: a body of 1572864 bytes goes out as 100000 and
            // 80000, then the closing 0.
            constexpr qsizetype kChunk = 1 << 20;
            for (qsizetype at = 0; at < answer.body.size(); at += kChunk) {
                const QByteArray chunk = answer.body.mid(at, kChunk);
                out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            _writeLast(socket, out + "0\r\n\r\n", index);
            continue;
        }
        if (answer.dribbleIntervalMs > 0) {
            // The head goes out at once, its full Content-Length included; only the body is slowed
            // down.
            socket->write(out);
            _dribble(socket, answer.body, answer.dribbleIntervalMs, index);
            continue;
        }
        if (answer.status != 204)
            out += answer.body;
        if (answer.delayMs > 0) {
            // The socket is the timer's context, so the call is dropped if the socket is deleted
            // before the delay ends.
            QTimer::singleShot(answer.delayMs, socket, [this, socket, out, index] { _writeLast(socket, out, index); });
            continue;
        }
        _writeLast(socket, out, index);
    }
    socket->setProperty("buffer", buffer);
}

void ScriptedHttpPeer::_dribble(QTcpSocket *socket, QByteArray rest, int intervalMs, int requestIndex)
{
    // The timer's context is the peer, which may outlive the socket; the guarded pointer turns
    // null then, and the answer is never counted.
    QPointer<QTcpSocket> alive(socket);
    QTimer::singleShot(intervalMs, this, [this, alive, rest, intervalMs, requestIndex] {
        if (!alive)
            return;
        // The last byte goes through _writeLast so that the answer counts once. A body of 3 bytes
        // takes three intervals; an empty one is still counted, after one.
        if (rest.size() <= 1) {
            _writeLast(alive, rest, requestIndex);
            return;
        }
        alive->write(rest.left(1));
        _dribble(alive, rest.mid(1), intervalMs, requestIndex);
    });
}

void ScriptedHttpPeer::_writeLast(QTcpSocket *socket, const QByteArray &bytes, int requestIndex)
{
    socket->write(bytes);
    // Handed to the system once nothing is left in the socket's own buffer.
    auto done = [this, requestIndex] {
        ++_answersWritten;
        Q_EMIT answerWritten(requestIndex);
    };
    socket->flush();
    // With the buffer already empty there may be no further bytesWritten to wait for, so the
    // answer is counted here.
    if (socket->bytesToWrite() == 0) {
        done();
        return;
    }
    // Shared with the handler so that it can disconnect itself; left connected, it would count
    // this answer again when a later one goes out on the same socket.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(socket, &QTcpSocket::bytesWritten, this, [socket, connection, done] {
        if (socket->bytesToWrite() > 0)
            return;
        disconnect(*connection);
        done();
    });
}

} // namespace testsupport

#include "moc_scripted_http_peer.cpp"

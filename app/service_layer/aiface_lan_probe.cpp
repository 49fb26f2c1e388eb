#include "service_layer/aiface_lan_probe.h"

#include "core/json_reader.h"
#include "core/reply_ended.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// A time answer is a few dozen bytes.
constexpr qint64 kMaxAnswerBytes = qint64 {64} * 1024;

bool isLocalIpv4(quint32 ip)
{
    const auto within = [ip](quint32 network, int bits) { return (ip >> (32 - bits)) == (network >> (32 - bits)); };
    return within(0x0A000000U, 8) || within(0xAC100000U, 12) || within(0xC0A80000U, 16) // private
        || within(0xA9FE0000U, 16) // link-local
        || within(0x7F000000U, 8); // loopback
}

bool isLocalIpv6(const QHostAddress &address)
{
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast())
        return true;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped && isLocalIpv4(v4);
}

std::optional<QUrl> refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

std::optional<QUrl> aifaceLanProbeUrl(const QString &lanAddress, QString *reason)
{
    static const QRegularExpression v4(uR"(^(\d{1,3}(?:\.\d{1,3}){3})(?::(\d{1,5}))?$)"_s);
    static const QRegularExpression v6(uR"(^\[([0-9A-Fa-f:.]+)\](?::(\d{1,5}))?$)"_s);
    const QString text = lanAddress.trimmed();
    QRegularExpressionMatch match = v4.match(text);
    const bool ipv4 = match.hasMatch();
    if (!ipv4)
        match = v6.match(text);
    if (!match.hasMatch())
        return refuse(reason, u"not an IP address with an optional port"_s);
    const QHostAddress address(match.captured(1));
    if (address.isNull())
        return refuse(reason, u"not an IP address"_s);
    const bool local = ipv4
        ? address.protocol() == QAbstractSocket::IPv4Protocol && isLocalIpv4(address.toIPv4Address())
        : address.protocol() == QAbstractSocket::IPv6Protocol && isLocalIpv6(address);
    if (!local)
        return refuse(reason, u"not a local-network address"_s);
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(address.toString());
    if (match.hasCaptured(2)) {
        const int port = match.captured(2).toInt();
        if (port < 1 || port > 65535)
            return refuse(reason, u"port out of range"_s);
        url.setPort(port);
    }
    url.setPath(u"/api"_s);
    return url;
}

QCoro::Task<AifaceLanProbeResult> probeAifaceLan(
    QString apiPassword, QString lanAddress, std::chrono::milliseconds limit)
{
    AifaceLanProbeResult result;
    QString refused;
    const std::optional<QUrl> url = aifaceLanProbeUrl(lanAddress, &refused);
    if (!url) {
        result.reason = refused;
        co_return result;
    }

    // A manager of its own: no token, no cookie jar shared with the API client, no proxy for a local address.
    const auto later = [](QObject *object) { object->deleteLater(); };
    const std::unique_ptr<QNetworkAccessManager, decltype(later)> network(new QNetworkAccessManager, later);
    network->setProxy(QNetworkProxy::NoProxy);
    network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    const json::Json command = {{"password", apiPassword.toStdString()}, {"cmd", "gettime"}};
    QNetworkReply *reply = network->post(request, QByteArray::fromStdString(command.dump()));
    const auto timedOut = std::make_shared<bool>(false);
    QTimer::singleShot(limit, Qt::PreciseTimer, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    if (!(co_await replyEnded(*reply)).toBool()) {
        result.reason = u"the probe was cancelled"_s;
        co_return result;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*timedOut) {
        result.reason = u"no answer within %1 ms"_s.arg(limit.count());
        co_return result;
    }
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        result.reason = u"HTTP "_s + QString::number(status.toInt());
        co_return result;
    }
    if (reply->error() != QNetworkReply::NoError) {
        result.reason = reply->errorString();
        co_return result;
    }
    const QByteArray body = reply->read(kMaxAnswerBytes);
    const json::Json answer = json::parseOrDiscarded(std::string_view(body.constData(), body.size()));
    if (answer.is_discarded()) {
        result.reason = u"the answer is not JSON"_s;
        co_return result;
    }
    if (!answer.is_object()) {
        result.reason = u"device_error"_s;
        co_return result;
    }
    const json::Json *outcome = json::find(answer, "result");
    if (outcome && outcome->is_boolean() && !outcome->get<bool>()) {
        if (const json::Json *why = json::find(answer, "reason"))
            result.reason = json::textForm(*why);
        co_return result;
    }
    result.ok = true;
    if (const json::Json *time = json::find(answer, "time"))
        result.deviceTime = json::textForm(*time);
    co_return result;
}

} // namespace corvantile

/*
 * Asks a device on the local network for its time with one HTTP POST and returns either that time
 * or a failure. The address is checked first, and a refused one ends the probe before a session
 * exists or the password is put into a request. The reply is then judged in steps: cancellation,
 * timeout, HTTP status, other failures, JSON form and the "result" field. A step that fails
 * returns while ok is still false; ok is set only after the last one.
 */
#include "service_layer/aiface_lan_probe.h"

#include "core/json_reader.h"
#include "platform/network_kit.h"

#include <QRegularExpression>

#include <memory>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// A time answer is a few dozen bytes.
constexpr qint64 kMaxAnswerBytes = qint64 {64} * 1024;

bool isLocalIpv4(quint32 ip)
{
    // The shift drops the host bits, so only the network prefixes are compared: 0xAC140101 and
    // 0xAC100000 shifted by 20 both give 0xAC1. The bit count must stay within 1 to 32, because a
    // shift by 32 is undefined.
    const auto within = [ip](quint32 network, int bits) { return (ip >> (32 - bits)) == (network >> (32 - bits)); };
    return within(0x0A000000U, 8) || within(0xAC100000U, 12) || within(0xC0A80000U, 16) // private
        || within(0xA9FE0000U, 16) // link-local
        || within(0x7F000000U, 8); // loopback
}

bool isLocalIpv6(const platform::IpAddress &address)
{
    if (address.loopback || address.linkLocal || address.uniqueLocal)
        return true;
    // An IPv4 address wrapped in IPv6 is judged by its IPv4 part, so a mapped public address is
    // refused.
    return address.mapsV4 && isLocalIpv4(address.v4);
}

// Lets a check record its reason and return in one statement, also when the caller passed no
// string for it.
std::optional<QUrl> refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return std::nullopt;
}

} // namespace

std::optional<QUrl> aifaceLanProbeUrl(const QString &lanAddress, QString *reason)
{
    // The patterns check only the shape, which already excludes host names and paths; the numbers
    // are left to readIpAddress().
    static const QRegularExpression v4(uR"(^(\d{1,3}(?:\.\d{1,3}){3})(?::(\d{1,5}))?$)"_s);
    static const QRegularExpression v6(uR"(^\[([0-9A-Fa-f:.]+)\](?::(\d{1,5}))?$)"_s);
    const QString text = lanAddress.trimmed();
    QRegularExpressionMatch match = v4.match(text);
    const bool ipv4 = match.hasMatch();
    if (!ipv4)
        match = v6.match(text);
    if (!match.hasMatch())
        return refuse(reason, u"not an IP address with an optional port"_s);
    const std::optional<platform::IpAddress> address = platform::readIpAddress(match.captured(1));
    if (!address)
        return refuse(reason, u"not an IP address"_s);
    using Family = platform::IpAddress::Family;
    // The v6 pattern also matches digits and dots alone, so the family must agree with the
    // notation: an IPv4 address in brackets is refused.
    const bool local = ipv4 ? address->family == Family::v4 && isLocalIpv4(address->v4)
                            : address->family == Family::v6 && isLocalIpv6(*address);
    if (!local)
        return refuse(reason, u"not a local-network address"_s);
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(address->text);
    if (match.hasCaptured(2)) {
        // Five digits fit an int, so the range test sees the real value and refuses 0 and 99999.
        const int port = match.captured(2).toInt();
        if (port < 1 || port > 65535)
            return refuse(reason, u"port out of range"_s);
        url.setPort(port);
    }
    url.setPath(u"/api"_s);
    return url;
}

// The strings are taken by value because the coroutine can outlive the caller's arguments while it
// waits.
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

    // A session of its own: no token, no cookie jar shared with the API client, no proxy for a local address.
    platform::HttpSession::Options options;
    options.direct = true;
    // A followed redirect could carry the password to another host. A 302 therefore ends below as
    // "HTTP 302".
    options.redirects = platform::HttpSession::Redirects::none;
    const std::unique_ptr<platform::HttpSession> network = platform::makeHttpSession(options);
    platform::HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = *url;
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    request.cookies = false;
    const json::Json command = {{"password", apiPassword.toStdString()}, {"cmd", "gettime"}};
    request.body = QByteArray::fromStdString(command.dump());
    request.limit = limit;
    const platform::HttpAnswer reply = co_await network->send(std::move(request));
    if (reply.failure == platform::HttpAnswer::Failure::cancelled) {
        result.reason = u"the probe was cancelled"_s;
        co_return result;
    }
    if (reply.failure == platform::HttpAnswer::Failure::timedOut) {
        result.reason = u"no answer within %1 ms"_s.arg(limit.count());
        co_return result;
    }
    // An error status is reported ahead of the failure text; status 0 is left to the failure test
    // that follows.
    if (reply.status != 0 && (reply.status < 200 || reply.status > 299)) {
        result.reason = u"HTTP "_s + QString::number(reply.status);
        co_return result;
    }
    if (reply.failure != platform::HttpAnswer::Failure::none) {
        result.reason = reply.failureText;
        co_return result;
    }
    // An object cut off at the limit is no longer complete JSON and is reported as such.
    const QByteArray body = reply.body.left(kMaxAnswerBytes);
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
    // Only a boolean false counts as a refusal: a missing "result" or one of another type goes on
    // to success. The reason stays empty when the device gives none.
    if (outcome && outcome->is_boolean() && !outcome->get<bool>()) {
        if (const json::Json *why = json::find(answer, "reason"))
            result.reason = json::textForm(*why);
        co_return result;
    }
    // An answer without "time" is still ok, so deviceTime has to be checked separately.
    result.ok = true;
    if (const json::Json *time = json::find(answer, "time"))
        result.deviceTime = json::textForm(*time);
    co_return result;
}

} // namespace corvantile

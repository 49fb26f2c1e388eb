#include "support/settled_replies.h"

#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "platform/view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// A reply resumes its awaiting coroutine a turn after it finished, and each hop behind it (a service, a
// controller, a view's rebuild) takes at most one more.
constexpr int kDrainRounds = 8;

// Whether the URL goes to the API server or the geocoder the client is set to now. A request to a server an
// earlier test started, which may wait on it long after it has gone, is not this test's concern.
bool toCurrentServers(const QUrl &url)
{
    const QString text = url.toString();
    for (QString base : {corvantile::ApiConfig::baseUrl(), corvantile::ApiConfig::geocoderBaseUrl()}) {
        while (base.endsWith(u'/'))
            base.chop(1);
        if (!base.isEmpty() && (text == base || text.startsWith(base + u'/')))
            return true;
    }
    return false;
}

QByteArray verbOf(const QNetworkReply &reply)
{
    switch (reply.operation()) {
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    case QNetworkAccessManager::PutOperation:
        return "PUT";
    case QNetworkAccessManager::DeleteOperation:
        return "DELETE";
    case QNetworkAccessManager::HeadOperation:
        return "HEAD";
    default:
        return reply.request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
}

// QUrl::toString() refuses FullyDecoded for a whole URL (it answers an empty text), so the parts are joined here.
QString decodedPathAndQuery(const QUrl &url)
{
    QString text = url.path(QUrl::FullyDecoded);
    if (url.hasQuery())
        text += u'?' + url.query(QUrl::FullyDecoded);
    return text;
}

// Every reply of the application's network managers.
QList<QNetworkReply *> allReplies()
{
    QList<QNetworkReply *> replies;
    const auto managers = QCoreApplication::instance()->findChildren<QNetworkAccessManager *>();
    for (const QNetworkAccessManager *manager : managers)
        replies.append(manager->findChildren<QNetworkReply *>());
    return replies;
}

// The requests to the current servers still running, by method and URL without the query; an empty method is any,
// only those whose decoded path and query hold `path` count, and none that `leftOut` holds.
QStringList runningRequests(
    const QByteArray &method = {}, const QString &path = u"/"_s, const RunningBefore *leftOut = nullptr)
{
    QStringList running;
    for (const QNetworkReply *reply : allReplies()) {
        const QByteArray verb = verbOf(*reply);
        if (reply->isRunning() && toCurrentServers(reply->url()) && (method.isEmpty() || verb == method)
            && decodedPathAndQuery(reply->url()).contains(path) && !(leftOut && leftOut->contains(reply)))
            running.append(QString::fromLatin1(verb) + u' ' + reply->url().toString(QUrl::RemoveQuery));
    }
    return running;
}

} // namespace

RunningBefore::RunningBefore()
{
    for (QNetworkReply *reply : allReplies()) {
        if (reply->isRunning())
            _replies.append(reply);
    }
}

bool RunningBefore::contains(const QNetworkReply *reply) const
{
    return std::any_of(_replies.cbegin(), _replies.cend(),
        [reply](const QPointer<QNetworkReply> &kept) { return kept.data() == reply; });
}

bool repliesInFlight()
{
    return !runningRequests().isEmpty();
}

bool settleAfter(const std::function<bool()> &answered, const QString &path, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    const auto settled = [&answered, &path] { return answered() && runningRequests({}, path).isEmpty(); };
    // What the answers set off may send more requests: settled once a drain leaves none running.
    do {
        if (!QTest::qWaitFor(settled, static_cast<int>(deadline.remainingTime()))) {
            qWarning().noquote() << "not settled; still running:" << runningRequests({}, path).join(u", ");
            return false;
        }
        drainEvents();
    } while (!settled());
    return true;
}

void closeConnectionsOnceSettled()
{
    constexpr int kSettleLimitMs = 5000;
    if (!settleAfter([] { return true; }, u"/"_s, kSettleLimitMs))
        qWarning("closing the connections under requests still running");
    corvantile::CorvantileApiClient::closeIdleConnections();
}

void drainEvents()
{
    for (int round = 0; round < kDrainRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::View::flushPendingRebuilds();
    }
}

bool drainLeavesNothingInFlight(const QByteArray &method, const QString &path, const RunningBefore *leftOut)
{
    drainEvents();
    const QStringList running = runningRequests(method, path, leftOut);
    if (!running.isEmpty())
        qWarning().noquote() << "still running:" << running.join(u", ");
    return running.isEmpty();
}

} // namespace testsupport

#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkReply;

namespace testsupport {

// The client's requests running when it is made. A later check leaves them out, so that a request an earlier step
// left waiting on a busy shared server is not taken for one sent since.
class RunningBefore final
{
public:
    RunningBefore();
    [[nodiscard]] bool contains(const QNetworkReply *reply) const;

private:
    QList<QPointer<QNetworkReply>> _replies;
};

// True while a request of the application's network managers (the objects under the application object) to the
// API server or the geocoder it is set to now is still running.
[[nodiscard]] bool repliesInFlight();

// Runs the event loop until `answered` holds and no request whose path (and query) holds `path` is running, then until
// what the replies set off has run: the continuations queued behind them and the views' pending rebuilds, again
// while that sends more. For checks that a late answer changed nothing: `answered` reports that the server has
// written that answer out; `path` narrows the wait to the late request where a page polls on. False on timeout.
[[nodiscard]] bool settleAfter(
    const std::function<bool()> &answered, const QString &path = QStringLiteral("/"), int limitMs = 10'000);

// Waits (a few seconds at most) for the client's requests still on their way, then closes its connections, so that
// the next test opens fresh ones. Closing them first would leave such a request hanging until its timeout.
void closeConnectionsOnceSettled();

// Runs what is queued on the event loop now and what that queues in turn, and every pending view rebuild.
void drainEvents();

// For checks that nothing was sent: drains the event loop (after the test has advanced its ManualTimers past any
// delay), then true when no request with this method (empty: any) whose path holds `path` ("/": any) is running.
// A request sent meanwhile is either still running or, having been answered, already in the server's record.
[[nodiscard]] bool drainLeavesNothingInFlight(
    const QByteArray &method, const QString &path, const RunningBefore *leftOut = nullptr);

} // namespace testsupport

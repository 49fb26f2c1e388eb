/*
 * Runs the development server as a child process, points the client at it and signs in through the
 * client's own login call. start() comes first, since it sets the address that signInManager()
 * then polls.
 */
#include "stand_in_process.h"

#include "run_task.h"

#include "core/api_config.h"
#include "core/token_storage.h"
#include "service_layer/auth_api_service.h"

#include "platform/key_value_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free one; the probe closes on return, which releases the port
    // for the server to bind.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void pause(int milliseconds)
{
    // A nested event loop keeps events flowing during the wait, which a plain sleep would not.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

StandInProcess::StandInProcess() = default;

StandInProcess::~StandInProcess()
{
    if (_server.state() == QProcess::NotRunning)
        return;
    _server.terminate();
    // Gives the server up to five seconds to end before the members, including its scratch folder,
    // are destroyed.
    _server.waitForFinished(5000);
}

void StandInProcess::start()
{
    const int port = freePort();
    _server.setProgram(QCoreApplication::applicationDirPath() + u"/corvantile_devserver"_s);
    _server.setArguments(
        {u"--port"_s, QString::number(port), u"--db"_s, _dir.filePath(u"bench.db"_s), u"--seed-demo"_s});
    _server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _server.start();
    // This confirms only that the process was launched, not that it accepts requests yet;
    // signInManager() covers that gap by retrying.
    if (!_server.waitForStarted())
        qFatal("the stand-in server did not start: %s", qPrintable(_server.errorString()));
    _baseUrl = u"http://127.0.0.1:%1"_s.arg(port);
    corvantile::ApiConfig::setBaseUrlForTesting(_baseUrl);
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
}

QString StandInProcess::signInManager()
{
    const QString email = u"manager@rafidain-demo.iq"_s;
    // The seed hashes the demo passwords first.
    std::optional<corvantile::AuthLoginResult> session;
    for (int attempt = 0; attempt < 120 && !session; ++attempt) {
        try {
            session = runTask(corvantile::AuthApiService().login(email, std::nullopt, u"Manager#2026"_s));
        } catch (...) {
            // Whatever the login threw counts as not ready yet. With 120 attempts and half a
            // second after each failure, the pauses alone add up to a minute before giving up.
            pause(500);
        }
    }
    if (!session)
        qFatal("could not sign in to the stand-in server");
    runTask(corvantile::TokenStorage::saveSession(session->accessToken, email, session->role));
    return session->accessToken;
}

} // namespace bench

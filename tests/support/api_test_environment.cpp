#include "support/api_test_environment.h"

#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "platform/key_value_store.h"
#include "support/await_task.h"
#include "support/dev_server_http.h"

namespace testsupport {

ApiTestEnvironment::ApiTestEnvironment(const QString &baseUrl)
{
    platform::KeyValueStore::openDefault(_dir.filePath(QStringLiteral("box.json")));
    corvantile::ApiConfig::setBaseUrlForTesting(baseUrl);
    corvantile::ApiConfig::setUnauthorizedHandler([this] { ++_navigations; });
    corvantile::ApiConfig::setCurrentRouteProvider([this] { return _route; });
}

ApiTestEnvironment::~ApiTestEnvironment()
{
    corvantile::CorvantileApiClient::closeIdleConnections();
    corvantile::ApiConfig::setBaseUrlForTesting({});
    corvantile::ApiConfig::setRequestTimeoutForTesting({});
    corvantile::ApiConfig::setUnauthorizedHandler({});
    corvantile::ApiConfig::setCurrentRouteProvider({});
}

QString ApiTestEnvironment::signInAs(const DevServerFixture &server, const std::string &role)
{
    const DevServerHttp http(server);
    const QString token = QString::fromStdString(http.signInAs(role));
    const auto account = DevServerHttp::demoAccount(role);
    awaitTask(corvantile::TokenStorage::saveSession(token, QString::fromStdString(account.value("email", "")),
                                                    QString::fromStdString(role)));
    return token;
}

} // namespace testsupport

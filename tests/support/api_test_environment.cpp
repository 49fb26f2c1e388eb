/*
 * Points the process-wide API client settings at a test server for the lifetime of one object, and
 * puts them back in its destructor. Because those settings are global, two such objects should not
 * overlap.
 */
#include "support/api_test_environment.h"

#include "core/api_config.h"
#include "platform/key_value_store.h"
#include "support/demo_session.h"
#include "support/settled_replies.h"

using namespace Qt::StringLiterals;

namespace testsupport {

ApiTestEnvironment::ApiTestEnvironment(const QString &baseUrl)
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    corvantile::ApiConfig::setBaseUrlForTesting(baseUrl);
    // Both callbacks capture this, so the destructor has to clear them before the object is gone.
    corvantile::ApiConfig::setUnauthorizedHandler([this] { ++_navigations; });
    corvantile::ApiConfig::setCurrentRouteProvider([this] { return _route; });
}

ApiTestEnvironment::~ApiTestEnvironment()
{
    testsupport::closeConnectionsOnceSettled();
    corvantile::ApiConfig::setBaseUrlForTesting({});
    // The constructor does not set a timeout; clearing it here undoes one that a test may have
    // set.
    corvantile::ApiConfig::setRequestTimeoutForTesting({});
    corvantile::ApiConfig::setUnauthorizedHandler({});
    corvantile::ApiConfig::setCurrentRouteProvider({});
}

QString ApiTestEnvironment::signInAs(const DevServerFixture &server, const std::string &role)
{
    return signInAsDemo(server, role);
}

} // namespace testsupport

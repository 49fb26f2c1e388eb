/*
 * Runs the development server inside the benchmark process and points the client's base URL and
 * key-value store at it. The options are filled in by the constructor and read by start(), which
 * must come before baseUrl(), clock() or server().
 */
#include "in_process_stand_in.h"

#include "run_task.h"

#include "core/api_config.h"
#include "core/token_storage.h"

#include "platform/key_value_store.h"

using namespace Qt::StringLiterals;

namespace bench {

InProcessStandIn::InProcessStandIn()
{
    options.dbPath = _dir.filePath(u"bench.db"_s).toStdString();
    options.seedDemo = true;
    options.passwordHashIterations = 1000;
}

// Members are destroyed in reverse order, so the server goes before the folder holding its
// database.
InProcessStandIn::~InProcessStandIn() = default;

void InProcessStandIn::start()
{
    _server = std::make_unique<devserver::DevServer>(options);
    _server->start();
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    corvantile::ApiConfig::setBaseUrlForTesting(baseUrl());
}

void InProcessStandIn::signInClient(const std::string &token)
{
    runTask(corvantile::TokenStorage::saveSession(QString::fromStdString(token), u"bench"_s, u"org_admin"_s));
}

QString InProcessStandIn::baseUrl() const
{
    return QString::fromStdString(_server->baseUrl());
}

const devserver::ServerClock &InProcessStandIn::clock() const
{
    return _server->clock();
}

} // namespace bench

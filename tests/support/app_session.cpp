/*
 * Gives a test a client pointed at a given server with its own session store, and can fill that
 * server's database with extra staff. Signing in goes through the client's stored session, while
 * the staff rows are written directly with SQL, without any requests.
 */
#include "support/app_session.h"

#include "support/demo_session.h"
#include "support/dev_server_fixture.h"

#include "core/api_config.h"
#include "crypto.h"
#include "database.h"
#include "platform/key_value_store.h"
#include "wire.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace testsupport {

// Only a reference to the server is kept, so the fixture must outlive this session.
AppSession::AppSession(const DevServerFixture &server)
    : _server(server)
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    corvantile::ApiConfig::setBaseUrlForTesting(server.baseUrl());
}

AppSession::~AppSession()
{
    corvantile::ApiConfig::setBaseUrlForTesting({});
}

void AppSession::signInAs(const std::string &role)
{
    (void)signInAsDemo(_server, role);
}

std::string addBranchWithStaff(const DevServerFixture &server, int count, const std::string &prefix)
{
    devserver::Database db(server.dbPath().toStdString());
    // Picks the oldest organization, so the database must already hold one, as a seeded database
    // does.
    const std::string orgId = db.queryOne("SELECT id FROM organizations ORDER BY created_at LIMIT 1").value()["id"];
    const std::string branchId = devserver::crypto::newId();
    // The branch and its employees share one transaction and one timestamp. The branch goes in
    // first because the employee rows refer to its id.
    db.transaction([&] {
        const std::string now = server.clock().isoNow();
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, ?, 33.3, 44.4, 150, ?)",
            {branchId, orgId, "فرع " + prefix, now});
        for (int i = 1; i <= count; ++i) {
            char number[32];
            // Numbers are padded to four digits: prefix "S" and i = 7 give "S0007", with a salary
            // of 1007. With a count of zero, just the branch is added.
            std::snprintf(number, sizeof number, "%s%04d", prefix.c_str(), i);
            db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, employee_number, salary, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {devserver::crypto::newId(), orgId, branchId, std::string("موظف ") + number, number, 1000 + i, now});
        }
    });
    return branchId;
}

} // namespace testsupport

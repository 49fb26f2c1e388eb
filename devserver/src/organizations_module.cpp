#include "crypto.h"
#include "module.h"
#include "wire.h"

namespace devserver {

Module organizationsModule()
{
    Module module;
    module.name = "organizations";
    module.migrate = [](Database &db) {
        db.script(R"sql(
            CREATE TABLE IF NOT EXISTS organizations (
                id TEXT PRIMARY KEY,
                name TEXT NOT NULL,
                business_activity TEXT,
                email TEXT,
                work_start_time TEXT NOT NULL DEFAULT '09:00',
                work_end_time TEXT NOT NULL DEFAULT '17:00',
                working_weekdays TEXT NOT NULL DEFAULT '[7,1,2,3,4]',
                created_at TEXT NOT NULL
            );
        )sql");
    };
    module.seedDemo = [](DemoSeed &seed) {
        seed.orgId = crypto::newId();
        // Saturday to Thursday, Friday off; seeded on a Friday, Friday to Wednesday with Thursday off, so that the
        // day of seeding is always a working day.
        const bool friday = wire::weekdayOf(seed.clock.orgDate()) == 5;
        seed.db.execute("INSERT INTO organizations (id, name, business_activity, email, working_weekdays, created_at) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
            {seed.orgId, "شركة الرافدين للتجارة العامة", "تجارة وتوزيع المواد الغذائية", "info@rafidain-demo.iq",
                std::string(friday ? "[5,6,7,1,2,3]" : "[6,7,1,2,3,4]"), seed.clock.isoNow()});
    };
    return module;
}

} // namespace devserver

#include "crypto.h"
#include "module.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

Module organizationsModule()
{
    Module module;
    module.name = "organizations";
    module.migrate = [](Database &db) { db.script(schema::organizations); };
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

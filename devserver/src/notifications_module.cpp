#include "crypto.h"
#include "module.h"
#include "notifications_routes.h"
#include "wire.h"

#include <chrono>

namespace devserver {

namespace {

void seedNotifications(DemoSeed &seed)
{
    const auto at
        = [&seed](int minutesAgo) { return wire::isoUtc(seed.clock.now() - std::chrono::minutes(minutesAgo)); };
    const auto insert = [&](const std::string &userId, const char *title, const char *body, bool read, int minutes) {
        if (userId.empty())
            return;
        seed.db.execute("INSERT INTO notifications (id, org_id, recipient_user_id, title, body, is_read, created_at) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, userId, title, body, read, at(minutes)});
    };
    insert(seed.managerUserId, "طلب إجازة جديد", "قدّمت فاطمة كاظم الموسوي طلب إجازة يومية", false, 25);
    insert(seed.managerUserId, "تأخر في الحضور", "ثلاثة موظفين سجّلوا حضوراً متأخراً اليوم", false, 90);
    insert(seed.managerUserId, "مهمة منجزة", "أنجز علي حسن الخفاجي مهمة جرد المخزن", true, 60 * 26);
    insert(seed.branchAdminUserId, "طلب إجازة جديد", "قدّمت سارة ياسين الكعبي طلب إجازة زمنية", false, 40);
    for (std::size_t i = 0; i < seed.employees.size() && i < 4; ++i) {
        const std::string userId = seed.employees[i]["user_id"].get<std::string>();
        insert(userId, "مهمة جديدة", "أُسندت إليك مهمة جديدة، راجع قائمة المهام", i % 2 == 1, 120);
        insert(userId, "تذكير", "لا تنسَ تسجيل الانصراف في نهاية الدوام", true, 60 * 24);
    }
}

} // namespace

Module notificationsModule()
{
    Module module;
    module.name = "notifications";
    module.migrate = [](Database &db) {
        db.script(R"sql(
            CREATE TABLE IF NOT EXISTS notifications (
                id TEXT PRIMARY KEY,
                org_id TEXT REFERENCES organizations(id) ON DELETE CASCADE,
                recipient_user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
                title TEXT NOT NULL,
                body TEXT NOT NULL DEFAULT '',
                is_read INTEGER NOT NULL DEFAULT 0,
                created_by TEXT,
                created_at TEXT NOT NULL
            );
            CREATE INDEX IF NOT EXISTS notifications_recipient ON notifications(recipient_user_id, created_at);
        )sql");
        // A copy of an alert sent to everyone; the recipient is not shown for it.
        db.addColumnIfMissing("notifications", "is_broadcast", "INTEGER NOT NULL DEFAULT 0");
    };
    module.routes = notificationsRoutes;
    module.seedDemo = seedNotifications;
    return module;
}

} // namespace devserver

/*
 * Creates the notifications table and seeds the demo inboxes of the manager, the branch admin and
 * the first four employees. Both seeding functions write through one insert helper, which turns an
 * age in minutes into a timestamp and skips accounts that do not exist. Request handling is
 * delegated to notificationsRoutes.
 */
#include "crypto.h"
#include "module.h"
#include "notifications_routes.h"
#include "schema.h"
#include "wire.h"

#include <chrono>
#include <functional>
#include <string>

namespace devserver {

namespace {

// The manager's inbox fills four pages: the first two hold read rows only, the unread rows and the copies of
// notifications to everyone lie on pages three and four, so that those tabs fetch further pages.
void seedManagerInbox(DemoSeed &seed,
    const std::function<void(const std::string &, const std::string &, const std::string &, bool, bool, int)> &insert)
{
    // Titles and bodies pair up by index, so both arrays need the same six entries that i % 6
    // walks through.
    static const char *const readTitles[] = {"مهمة منجزة", "طلب إجازة جديد", "تأخر في الحضور", "تقرير الحضور اليومي",
        "خطأ في مزامنة جهاز البصمة", "تنبيه: اقتراب موعد الرواتب"};
    static const char *const readBodies[]
        = {"أنجز علي حسن الخفاجي مهمة جرد المخزن", "قدّمت فاطمة كاظم الموسوي طلب إجازة يومية",
            "ثلاثة موظفين سجّلوا حضوراً متأخراً اليوم", "اكتمل تقرير الحضور لفرع المنصور",
            "تعذّر الاتصال بجهاز البصمة، تحقق من الشبكة", "تبقّى ثلاثة أيام على موعد صرف رواتب الشهر"};
    const std::string longBody = "وصل تقرير الأسبوع المفصّل لفرع المنصور: الحضور في موعده لأغلب الموظفين، مع "
                                 "تأخر متكرر لدى اثنين منهم، ومهام ميدانية أُنجزت قبل موعدها، وطلبات إجازة "
                                 "تنتظر الموافقة، وتذكير بمراجعة جدول الدوام قبل نهاية الشهر الجاري.";
    // The ages grow strictly with i, so sorting by created_at keeps the loop's order: i = 9 gives
    // 56 minutes, 10 gives 60, 29 gives 1200, 30 gives 1440, 49 gives 3150, 50 gives 4320 and 79
    // gives 16500, about eleven and a half days. A changed step must not break this, or read and
    // unread rows would mix across pages.
    for (int i = 0; i < 80; ++i) {
        // From two minutes to twelve days back, newest first.
        const int minutes = i < 10 ? 2 + i * 6
            : i < 30               ? 60 * (i - 9)
            : i < 50               ? 60 * 24 + 90 * (i - 30)
                                   : 60 * 24 * 3 + 420 * (i - 50);
        // Two rows differ from the pattern: i = 2 has a long body and i = 7 an empty one.
        if (i < 50) {
            const std::string body = i == 2 ? longBody : i == 7 ? std::string() : readBodies[i % 6];
            insert(seed.managerUserId, readTitles[i % 6], body, true, false, minutes);
            continue;
        }
        // From 50 on, multiples of three are broadcasts: 51 is an unread one, 54 a read one. The
        // rest alternate the other way, with odd rows read.
        if (i % 3 == 0) {
            insert(seed.managerUserId, i % 2 == 0 ? "تنبيه: صيانة مجدولة للنظام" : "تحديث النظام",
                "تتوفر ميزات جديدة في التطبيق، حدّث النسخة للاستفادة منها", i % 2 == 0, true, minutes);
            continue;
        }
        insert(seed.managerUserId, readTitles[i % 6], readBodies[i % 6], i % 2 == 1, false, minutes);
    }
}

void seedNotifications(DemoSeed &seed)
{
    const auto at
        = [&seed](int minutesAgo) { return wire::isoUtc(seed.clock.now() - std::chrono::minutes(minutesAgo)); };
    // An empty userId means the demo has no such account, so callers need not check.
    const auto insert = [&](const std::string &userId, const std::string &title, const std::string &body, bool read,
                            bool broadcast, int minutes) {
        if (userId.empty())
            return;
        seed.db.execute("INSERT INTO notifications (id, org_id, recipient_user_id, title, body, is_read, is_broadcast, "
                        "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, userId, title, body, read, broadcast, at(minutes)});
    };
    seedManagerInbox(seed, insert);
    insert(seed.branchAdminUserId, "طلب إجازة جديد", "قدّمت سارة ياسين الكعبي طلب إجازة زمنية", false, false, 40);
    insert(seed.branchAdminUserId, "خطأ في مزامنة جهاز البصمة", "تعذّر الاتصال بجهاز البصمة", true, false, 60 * 5);
    insert(seed.branchAdminUserId, "تحديث النظام", "تتوفر ميزات جديدة في التطبيق", true, true, 60 * 24 * 9);
    // The new-task notice alternates: unread for employees 0 and 2, read for 1 and 3.
    for (std::size_t i = 0; i < seed.employees.size() && i < 4; ++i) {
        const Json &employee = seed.employees[i];
        const std::string userId = employee["user_id"].get<std::string>();
        insert(userId, "مهمة جديدة", "أُسندت إليك مهمة جديدة، راجع قائمة المهام", i % 2 == 1, false, 120);
        insert(userId, "تذكير", "لا تنسَ تسجيل الانصراف في نهاية الدوام", true, false, 60 * 24);
        // The number is compared as text, and the default of "" lets a row without employee_number
        // simply not match.
        if (employee.value("employee_number", Json("")) == Json("1001")) {
            insert(userId, "تنبيه من الإدارة", "اجتماع طارئ الآن", false, false, 8);
            insert(userId, "تحديث النظام", "تتوفر ميزات جديدة في التطبيق", true, true, 60 * 24 * 10);
        }
    }
}

} // namespace

Module notificationsModule()
{
    Module module;
    module.name = "notifications";
    // The default of 0 gives rows already in the table a value, which NOT NULL requires.
    module.migrate = [](Database &db) {
        db.script(schema::notifications);
        // A copy of an alert sent to everyone; the recipient is not shown for it.
        db.addColumnIfMissing("notifications", "is_broadcast", "INTEGER NOT NULL DEFAULT 0");
    };
    module.routes = notificationsRoutes;
    module.seedDemo = seedNotifications;
    return module;
}

} // namespace devserver

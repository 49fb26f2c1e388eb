/*
 * Assembles the tasks module: its schema migration, its routes and its demo data. The four seeders
 * share nothing but the DemoSeed they are given, and none reads task rows written by another. They
 * place due dates by day offset and wall time, which orgDate() and isoFromOrgWall() turn into
 * instants, so the demo moves along with the server's clock. The migration has to run before
 * seeding, because the board's rows fill a column that it adds.
 */
#include "crypto.h"
#include "module.h"
#include "schema.h"
#include "tasks_routes.h"
#include "tile_png.h"
#include "wire.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace devserver {

namespace {

// Hands tasks out by position in seed.employees, so a shorter staff list gives fewer tasks instead
// of an error. After the fixed list come a visit round for the third employee and, if someone
// works outside the main branch, a series and a pool task there.
void seedTasks(DemoSeed &seed)
{
    struct DemoTask
    {
        // Zero-based index into seed.employees, not an employee id.
        std::size_t employee;
        const char *title;
        // nullptr is stored as SQL NULL.
        const char *description;
        int dueDay; // from today
        const char *dueTime;
        const char *status;
        const char *kind;
    };
    const DemoTask tasks[] = {
        {0, "مطابقة كشف الحساب الشهري", "مطابقة حركات المصرف مع دفتر اليومية لشهر كامل", 2, "14:00", "pending",
            "general"},
        {1, "تجهيز عرض أسعار لسوبرماركت الأمل", "عرض أسعار للمواد الغذائية الجافة", 0, "16:00", "in_progress",
            "general"},
        {2, "زيارة عميل في حي الجامعة", "تسليم طلبية وجمع توقيع الاستلام", 0, "12:00", "pending", "visit"},
        {3, "تحديث ملفات الموظفين", nullptr, -2, "15:00", "pending", "general"},
        {4, "جرد مخزن المواد الجافة", "جرد كامل مع تسجيل النواقص", -1, "13:00", "completed", "general"},
        {6, "توزيع طلبيات منطقة البياع", nullptr, -1, "11:00", "pending", "visit"},
        {7, "تصميم بوستر عروض الشتاء", "مقاس A3 وبوستر لمواقع التواصل", 3, "17:00", "pending", "general"},
        {8, "صيانة مكيفات الطابق الأول", nullptr, 0, "10:00", "completed", "general"},
        {5, "إغلاق صندوق اليوم", "مطابقة النقد مع مبيعات اليوم", 0, "23:59", "pending", "general"},
        {9, "متابعة عملاء الكرادة", "الاتصال بالعملاء المتأخرين بالدفع", -3, "14:00", "pending", "general"},
        {10, "زيارة فرع الموزع في الجادرية", nullptr, 1, "11:30", "pending", "visit"},
        {11, "إعداد كشف رواتب الفرع", nullptr, -4, "16:00", "completed", "general"},
        // Older months, for the monthly rankings' history.
        {0, "إقفال حسابات الشهر", nullptr, -38, "15:00", "completed", "general"},
        {1, "تحديث قائمة أسعار الموردين", nullptr, -45, "13:00", "completed", "general"},
        {2, "زيارة مخزن الموزع الرئيسي", nullptr, -52, "11:00", "completed", "general"},
        {4, "ترتيب أرشيف الفواتير", nullptr, -60, "14:00", "pending", "general"},
    };
    // Read once, so all rows of this seeder carry the same creation time.
    const auto now = seed.clock.isoNow();
    for (const auto &task : tasks) {
        // Must come before the lookup below, which does not check the index.
        if (task.employee >= seed.employees.size())
            continue;
        const Json &employee = seed.employees[task.employee];
        const std::string dueDate = seed.clock.orgDate(task.dueDay);
        const bool done = std::string(task.status) == "completed";
        // Stays an empty array for general tasks, so their column gets "[]" and not NULL.
        Json visits = Json::array();
        if (std::string(task.kind) == "visit") {
            // The branch must exist and have numeric coordinates: both are read below without a
            // fallback.
            const auto branch
                = seed.db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {employee["branch_id"]})
                      .value();
            // 0.012 degrees of latitude is about 1.3 km, so the 100 m circle around the customer
            // does not reach the branch's own position.
            visits.push_back({{"id", crypto::newId()}, {"label", "موقع العميل"},
                {"lat", branch["latitude"].get<double>() + 0.012}, {"lng", branch["longitude"].get<double>() + 0.008},
                {"radius_meters", 100}, {"address", "بغداد"}, {"sort_order", 1}});
        }
        // The employee index also decides the reward: 0, 3, 6 and 9 get mode "amount" with 10000,
        // the others "none" with a NULL amount. Completed tasks are finished at 09:30 on their due
        // day, which is before the earliest due time in the list, 10:00, so none of them is late.
        // Values are bound by position and must keep the order of the column list.
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
            "reward_mode, reward_amount_iqd, visit_locations, completed_at, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, employee["branch_id"], employee["id"], task.title,
                task.description ? SqlParam(task.description) : SqlParam(nullptr),
                wire::isoFromOrgWall(dueDate, task.dueTime), task.status, task.kind,
                task.employee % 3 == 0 ? "amount" : "none",
                task.employee % 3 == 0 ? SqlParam(10000.0) : SqlParam(nullptr), visits.dump(),
                done ? SqlParam(wire::isoFromOrgWall(dueDate, "09:30")) : SqlParam(nullptr), seed.managerUserId, now});
    }
    // A round of three stops around the employee's branch, the first one visited.
    if (seed.employees.size() > 2) {
        const Json &employee = seed.employees[2];
        const auto branch
            = seed.db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {employee["branch_id"]})
                  .value();
        const double lat = branch["latitude"].get<double>();
        const double lng = branch["longitude"].get<double>();
        // Kept in a variable because the same id is needed twice: in the stop itself and in the
        // list of visited stops.
        const std::string firstStop = crypto::newId();
        // sort_order gives the sequence of the round, starting at 0. The offsets put the stops on
        // different sides of the branch, and the last one has a null address, which readers of the
        // list have to accept.
        const Json stops = Json::array({
            {{"id", firstStop}, {"label", "مخزن الموزع"}, {"lat", lat + 0.006}, {"lng", lng - 0.004},
                {"radius_meters", 120}, {"address", "حي الجامعة، بغداد"}, {"sort_order", 0}},
            {{"id", crypto::newId()}, {"label", "سوبرماركت الأمل"}, {"lat", lat + 0.011}, {"lng", lng + 0.006},
                {"radius_meters", 80}, {"address", "شارع الربيعي، بغداد"}, {"sort_order", 1}},
            {{"id", crypto::newId()}, {"label", ""}, {"lat", lat - 0.007}, {"lng", lng + 0.010}, {"radius_meters", 150},
                {"address", nullptr}, {"sort_order", 2}},
        });
        // The status is in_progress to match the round: one of three stops is visited and the task
        // is due tomorrow at 15:00.
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
            "visit_locations, visited_location_ids, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'in_progress', 'visit', ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, employee["branch_id"], employee["id"], "جولة توزيع العينات",
                "ثلاث محطات: المخزن ثم السوبرماركت ثم نقطة البيع الجديدة",
                wire::isoFromOrgWall(seed.clock.orgDate(1), "15:00"), stops.dump(), Json::array({firstStop}).dump(),
                seed.managerUserId, now});
    }
    // Outside the main branch, whose board has its own series and pool task: a weekly series of five from tomorrow,
    // and a pool task promising points.
    const auto other = std::find_if(seed.employees.begin(), seed.employees.end(),
        [&seed](const Json &employee) { return employee["branch_id"] != Json(seed.mainBranchId); });
    // When all employees belong to the main branch, neither the series nor the pool task is
    // seeded.
    if (other == seed.employees.end())
        return;
    const Json &weekly = *other;
    // One id for all five rows; it is what ties them together as a series.
    const std::string seriesId = crypto::newId();
    // The due days are 1, 8, 15, 22 and 29 days from today, each at 17:00 organisation time.
    for (int week = 0; week < 5; ++week) {
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, "
            "kind, recurring_series_id, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, weekly["branch_id"], weekly["id"], "تقرير المبيعات الأسبوعي",
                "ملخص مبيعات الأسبوع لكل قسم", wire::isoFromOrgWall(seed.clock.orgDate(1 + 7 * week), "17:00"),
                "pending", "general", seriesId, seed.managerUserId, now});
    }
    // A pool task has no assignee: employee_id is NULL and is_pool is 1. The employee found above
    // only supplies the branch.
    seed.db.execute(
        "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
        "is_pool, reward_mode, reward_points, created_by, created_at) "
        "VALUES (?, ?, ?, NULL, ?, ?, ?, 'pending', 'general', 1, 'points', 25, ?, ?)",
        {crypto::newTaskId(), seed.orgId, weekly["branch_id"], "ترتيب رفوف العرض",
            "إعادة ترتيب رفوف المدخل حسب العروض الجديدة", wire::isoFromOrgWall(seed.clock.orgDate(2), "18:00"),
            seed.managerUserId, now});
}

// A proof picture under /uploads/ for a demo task completed with a photo.
std::string writeDemoProof(const DemoSeed &seed)
{
    // The empty result means "no picture", and the caller stores NULL for it.
    if (seed.uploadsDir.empty())
        return {};
    // The fresh id keeps repeated seeding from overwriting an earlier picture.
    const std::string name = "task-" + crypto::newId() + ".png";
    // Binary mode keeps platforms that translate line ends from altering the PNG's bytes.
    std::ofstream out(seed.uploadsDir / name, std::ios::binary | std::ios::trunc);
    const std::string png = tilePng(2, 2, 1);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // If the file could not be opened, the stream is still in its failed state after the write, so
    // this one test covers both steps. The task is then seeded without a picture.
    return out ? "/uploads/" + name : std::string();
}

// The first demo employee's own list: every status from yesterday to later this month, one completed late, one
// with a note and a photo.
void seedOwnTasks(DemoSeed &seed)
{
    if (seed.employees.empty())
        return;
    const Json &employee = seed.employees[0];
    struct OwnTask
    {
        const char *title;
        const char *description;
        int dueDay;
        const char *dueTime;
        const char *status;
        const char *completedTime; // on the due day, when completed
        const char *note;
        bool photo;
        int deduction;
    };
    // The first row is a day overdue and carries a deduction. The second was finished at 16:30
    // against a due time of 10:00, so it is late; the third at 10:15 against 11:00, so it is on
    // time.
    const OwnTask tasks[] = {
        {"تسليم كشف المصروفات اليومية", "كشف مصروفات الأمس مع الإيصالات", -1, "12:00", "pending", nullptr, nullptr,
            false, 15000},
        {"تسوية حساب المورد الرئيسي", nullptr, -1, "10:00", "completed", "16:30",
            "أُرسلت التسوية بعد الموعد بسبب تأخر كشف المورد", false, 0},
        {"إيداع النقد في المصرف", "إيداع مبيعات الأمس في حساب الشركة", 0, "11:00", "completed", "10:15",
            "تم الإيداع وهذا وصل المصرف", true, 0},
        {"تدقيق فواتير المشتريات", "مراجعة فواتير الأسبوع قبل إرسالها للإدارة", 0, "17:00", "in_progress", nullptr,
            nullptr, false, 0},
        {"تحضير كشف الرواتب المبدئي", nullptr, 1, "13:00", "pending", nullptr, nullptr, false, 0},
        {"مراجعة عقود الإيجار", "التأكد من تواريخ التجديد", 3, "12:00", "pending", nullptr, nullptr, false, 0},
        {"إعداد ميزانية الربع القادم", "تقدير المصروفات والإيرادات لكل قسم", 12, "15:00", "pending", nullptr, nullptr,
            false, 0},
    };
    const std::string now = seed.clock.isoNow();
    for (const OwnTask &task : tasks) {
        const std::string day = seed.clock.orgDate(task.dueDay);
        const std::string due = wire::isoFromOrgWall(day, task.dueTime);
        // The picture is written before its row is inserted, because the row needs to know whether
        // there is a path to store.
        const std::string photo = task.photo ? writeDemoProof(seed) : std::string();
        const auto completedAt
            = task.completedTime ? SqlParam(wire::isoFromOrgWall(day, task.completedTime)) : SqlParam(nullptr);
        // completed_late compares the two times as text, which works because both are zero-padded
        // "HH:MM" on the same day: "16:30" > "10:00" is true, "10:15" > "11:00" is false. The test
        // for a completion time comes first, so a null pointer never reaches the string
        // constructor.
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
            "deduction_amount, completed_at, completed_late, completion_note, completion_image_url, created_by, "
            "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'general', ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, employee["branch_id"], employee["id"], task.title,
                task.description ? SqlParam(task.description) : SqlParam(nullptr), due, task.status,
                double(task.deduction), completedAt,
                task.completedTime && std::string(task.completedTime) > task.dueTime,
                task.note ? SqlParam(task.note) : SqlParam(nullptr),
                photo.empty() ? SqlParam(nullptr) : SqlParam(photo), seed.managerUserId, now});
    }
}

// The main branch's board: more than two pages of 25, due from last month to next week (today on both sides of
// the UTC date line of Baghdad's midnight), every status, a series of four and one of one, a pool task, and rows
// whose answer leaves the assignee's name out as an older server did.
void seedBoardTasks(DemoSeed &seed)
{
    // The employees are copied, so the ids taken from this list below do not depend on
    // seed.employees.
    std::vector<Json> staff;
    for (const Json &employee : seed.employees) {
        if (employee["branch_id"] == Json(seed.mainBranchId))
            staff.push_back(employee);
    }
    // Also protects the modulo by staff.size() below from a division by zero.
    if (staff.empty())
        return;
    struct BoardTask
    {
        const char *title;
        int dueDay;
        const char *dueTime;
        const char *status;
        bool completedLate = false;
        bool nameless = false;
    };
    // With Baghdad at UTC+3, today's 23:30 is 20:30 UTC on the same date, while today's 00:30 is
    // 21:30 UTC on the date before. Both rows belong to the organisation's today, which a filter
    // on the UTC date would get wrong. Rows that leave out the trailing flags are neither late nor
    // nameless.
    const BoardTask tasks[] = {
        {"ترتيب رفوف المعرض", -1, "10:00", "pending"},
        {"استلام شحنة المنظفات", -1, "15:30", "completed", true},
        {"تسليم طلبية قبل منتصف الليل", 0, "23:30", "pending"},
        {"فتح الصندوق بعد منتصف الليل", 0, "00:30", "in_progress"},
        {"مراجعة فواتير الموردين", 0, "09:00", "in_progress", false, true},
        {"تنظيف المستودع الخلفي", 0, "18:00", "pending", false, true},
        {"تدقيق سجل الحضور", -2, "12:00", "completed"},
        {"إرسال تقرير المبيعات الأسبوعي", -3, "16:00", "pending", false, true},
        {"متابعة شكوى زبون", -5, "11:00", "in_progress"},
        {"تجديد عقد الحراسة", -9, "13:00", "completed"},
        {"طلب مواد التغليف", -12, "10:30", "pending"},
        {"فحص طفايات الحريق", -15, "09:30", "completed", true},
        {"تحديث لوحة الأسعار", 7, "10:00", "pending"},
        {"اجتماع فريق المبيعات", 8, "12:30", "pending", false, true},
        {"زيارة مورد الألبان", 9, "11:00", "pending"},
        {"جرد الثلاجات", 10, "14:00", "pending"},
        {"تدريب موظف جديد", 2, "09:00", "pending"},
        {"تصوير منتجات الموقع", 3, "13:00", "in_progress"},
        {"إصلاح باب الطوارئ", -4, "17:00", "pending"},
        {"تسوية حساب الزبون الدائم", -6, "15:00", "completed"},
    };
    const std::string now = seed.clock.isoNow();
    // A null employeeId or seriesId is passed on as a JSON null, for a task without assignee or
    // series. A completed row takes its due instant as completion time even when completedLate is
    // set, so lateness on the board comes from the stored flag and cannot be derived from the two
    // times.
    const auto insert = [&](const BoardTask &task, const Json &employeeId, bool pool, const Json &seriesId) {
        const std::string due = wire::isoFromOrgWall(seed.clock.orgDate(task.dueDay), task.dueTime);
        const bool done = std::string(task.status) == "completed";
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, kind, is_pool, "
            "completed_at, completed_late, recurring_series_id, omit_assignee_name, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'general', ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, seed.mainBranchId, employeeId, task.title, due, task.status, pool,
                done ? SqlParam(due) : SqlParam(nullptr), task.completedLate, seriesId, task.nameless,
                seed.managerUserId, now});
    };
    // Runs on across the list, the series and the single-row series, dealing tasks to the staff in
    // turn. With three people, the 20 listed tasks use 0 to 19, the series goes to person 20 % 3 =
    // 2 and the next task to 21 % 3 = 0.
    std::size_t next = 0;
    for (const BoardTask &task : tasks)
        insert(task, staff.at(next++ % staff.size())["id"], false, nullptr);
    // Chosen once outside the loop, so the whole series stays with one person.
    const Json &weekly = staff.at(next++ % staff.size())["id"];
    const std::string series = crypto::newId();
    // Due days are -14, -7, 0 and 7: the two past weeks are completed, today's and next week's are
    // pending.
    for (int week = 0; week < 4; ++week)
        insert({"فحص المخزون الأسبوعي", -14 + week * 7, "08:30", week < 2 ? "completed" : "pending"}, weekly, false,
            series);
    // Gets a series id that no other row shares, which makes it a series of one.
    insert({"جرد نهاية الشهر", 1, "16:00", "pending"}, staff.at(next++ % staff.size())["id"], false, crypto::newId());
    insert({"مهمة مفتوحة لأول من يستلمها", 0, "20:00", "pending"}, nullptr, true, nullptr);
}

// Completed tasks for the manager's task reading: one late with a reference deduction, one late without, and one
// that an older server stored without its completion time.
void seedCompletedReadingTasks(DemoSeed &seed)
{
    std::vector<Json> staff;
    for (const Json &employee : seed.employees) {
        if (employee["branch_id"] == Json(seed.mainBranchId))
            staff.push_back(employee);
    }
    // All the tasks below go to the second main-branch employee, so a staff of one gets none of
    // them.
    if (staff.size() < 2)
        return;
    struct ReadingTask
    {
        const char *title;
        const char *description;
        int dueDay;
        double deduction;
        bool late;
        const char *completedTime; // none: no completion time
    };
    // All are due at 12:00, so the first is three hours late and the second six and a half. The
    // first deduction has a fraction, which is why the field is a double. The last row is
    // completed but leaves completed_at NULL.
    const ReadingTask tasks[] = {
        {"تسليم تقرير الجرد السنوي", "تقرير الجرد مع صور الرفوف", -20, 2500.6, true, "15:00"},
        {"تحديث قائمة الموردين", nullptr, -21, 0, true, "18:30"},
        {"أرشفة فواتير الشهر الماضي", "أرشفة ورقية وإلكترونية", -22, 0, false, nullptr},
    };
    for (const ReadingTask &task : tasks) {
        const std::string day = seed.clock.orgDate(task.dueDay);
        // Created at 09:00 three days before the due day, so a task due 20 days ago dates from 23
        // days ago. With the seeding time as created_at, as the other seeders use, these tasks
        // would seem to have been completed before they were created.
        seed.db.execute(
            "INSERT INTO tasks (id, org_id, branch_id, employee_id, title, description, due_date, status, kind, "
            "deduction_amount, completed_at, completed_late, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 'completed', 'general', ?, ?, ?, ?, ?)",
            {crypto::newTaskId(), seed.orgId, seed.mainBranchId, staff[1]["id"], task.title,
                task.description ? SqlParam(task.description) : SqlParam(nullptr), wire::isoFromOrgWall(day, "12:00"),
                task.deduction,
                task.completedTime ? SqlParam(wire::isoFromOrgWall(day, task.completedTime)) : SqlParam(nullptr),
                task.late, seed.managerUserId, wire::isoFromOrgWall(seed.clock.orgDate(task.dueDay - 3), "09:00")});
    }
}

} // namespace

// Only fills in the module's name and callbacks; no database work happens until the callbacks are
// run.
Module tasksModule()
{
    Module module;
    module.name = "tasks";
    module.migrate = [](Database &db) {
        // Has to come first: the column below can only be added to a table that exists.
        db.script(schema::tasks);
        // Demo rows that stand for an older server's answers, which did not name the assignee.
        db.addColumnIfMissing("tasks", "omit_assignee_name", "INTEGER NOT NULL DEFAULT 0");
    };
    module.routes = tasksRoutes;
    module.seedDemo = [](DemoSeed &seed) {
        seedTasks(seed);
        seedOwnTasks(seed);
        seedBoardTasks(seed);
        seedCompletedReadingTasks(seed);
    };
    return module;
}

} // namespace devserver

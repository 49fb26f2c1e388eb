/*
 * Creates the leave_requests table and fills it with demo requests in different states; it
 * registers no routes. The seeding walks a fixed table whose rows point at employees by index and
 * give dates as day offsets, then adds one request that crosses a new year. It relies on
 * seed.employees, orgId and managerUserId being filled beforehand. Rows marked for an attachment
 * share one generated picture.
 */
#include "crypto.h"
#include "module.h"
#include "schema.h"
#include "tile_png.h"
#include "wire.h"

#include <fstream>
#include <optional>

namespace devserver {

namespace {

// A small picture under /uploads/ for the requests that carry an attachment.
std::string writeDemoAttachment(const DemoSeed &seed)
{
    // Without an upload directory there is no picture, and the caller stores a null
    // attachment_url.
    if (seed.uploadsDir.empty())
        return {};
    const std::string name = "leave_attachment-" + crypto::newId() + ".png";
    std::ofstream out(seed.uploadsDir / name, std::ios::binary | std::ios::trunc);
    const std::string png = tilePng(1, 0, 1);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // A stream that could not be opened or written tests false; the empty result keeps a link to a
    // missing picture out of the database.
    return out ? "/uploads/" + name : std::string();
}

void seedLeaveRequests(DemoSeed &seed)
{
    // employee is an index into seed.employees. The days count from today, so 0 and 1 mean today
    // to tomorrow, and -9 means nine days ago.
    struct DemoLeave
    {
        std::size_t employee;
        const char *kind;
        int startDay;
        int endDay;
        const char *startTime;
        const char *endTime;
        const char *status;
        bool paid;
        const char *reason;
        // The monthly paid quotas the request was filed under; none: the employee had no quota policy.
        std::optional<int> dailyQuota;
        std::optional<int> timedQuota;
        bool attachment;
    };
    // The rows vary the optional parts on purpose-relevant points: the timed request of employee 5
    // on day 4 has no hours, and employee 3 has requests without a reason and with a quota of 0.
    const DemoLeave leaves[] = {
        {10, "daily", 0, 1, nullptr, nullptr, "approved", true, "مراجعة طبية", {}, {}, false},
        {1, "daily", 5, 6, nullptr, nullptr, "pending", true, "مناسبة عائلية", {}, {}, false},
        {7, "timed", 2, 2, "10:00", "12:00", "pending", false, "إنجاز معاملة في دائرة الجوازات", {}, {}, false},
        {2, "daily", 3, 3, nullptr, nullptr, "pending", false, "موعد طبي مع تقرير مرفق", 2, {}, true},
        {3, "daily", 8, 10, nullptr, nullptr, "pending", false, nullptr, 0, 1, false},
        {5, "timed", 4, 4, nullptr, nullptr, "pending", false, "مراجعة دائرة حكومية", {}, 1, false},
        {6, "sick", 1, 2, nullptr, nullptr, "pending", false, "وعكة صحية", {}, {}, false},
        {4, "daily", -9, -9, nullptr, nullptr, "approved", false, "ظرف طارئ", {}, {}, false},
        {9, "daily", -4, -3, nullptr, nullptr, "rejected", true, "سفر", {}, {}, false},
        {3, "daily", -150, -149, nullptr, nullptr, "approved", true, "تقرير طبي", {}, {}, true},
        {5, "timed", -60, -60, "13:00", "15:00", "approved", false, "مراجعة مدرسة", {}, {}, false},
        {6, "daily", -30, -29, nullptr, nullptr, "cancelled", false, "ألغاها الموظف", {}, {}, false},
        {8, "timed", -300, -300, "10:00", "11:00", "cancelled", false, nullptr, {}, {}, false},
        {7, "daily", -250, -248, nullptr, nullptr, "rejected", false, "سفر خارج البلد", {}, {}, false},
    };
    const auto now = seed.clock.isoNow();
    // Keeps a quota of 0 apart from no quota: 0 is bound as a number, an empty optional as NULL.
    const auto quota = [](const std::optional<int> &value) { return value ? SqlParam(*value) : SqlParam(nullptr); };
    // Filled by the first row that wants an attachment and reused by later ones, so one file
    // serves them. After a failed write it stays empty and the next such row tries again.
    std::string attachment;
    for (const auto &leave : leaves) {
        // A shorter staff list drops the rows that do not fit: index 10 needs at least eleven
        // employees.
        if (leave.employee >= seed.employees.size())
            continue;
        const Json &employee = seed.employees[leave.employee];
        // Cancelled requests count as decided too, so they also get the manager and the seeding
        // time.
        const bool decided = std::string(leave.status) != "pending";
        if (leave.attachment && attachment.empty())
            attachment = writeDemoAttachment(seed);
        // The values must keep the order of the column list. A rejection reason goes to rejected
        // rows later than day -100: the one at -4 gets it, the one at -250 stays without.
        seed.db.execute(
            "INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, end_date, "
            "start_time, end_time, is_paid, reason, attachment_url, status, rejection_reason, decided_by, decided_at, "
            "monthly_paid_daily_leave_quota, monthly_paid_timed_leave_quota, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"], leave.kind,
                seed.clock.orgDate(leave.startDay), seed.clock.orgDate(leave.endDay),
                leave.startTime ? SqlParam(leave.startTime) : SqlParam(nullptr),
                leave.endTime ? SqlParam(leave.endTime) : SqlParam(nullptr), leave.paid,
                leave.reason ? SqlParam(leave.reason) : SqlParam(nullptr),
                leave.attachment && !attachment.empty() ? SqlParam(attachment) : SqlParam(nullptr), leave.status,
                std::string(leave.status) == "rejected" && leave.startDay > -100 ? SqlParam("ضغط العمل في نهاية الشهر")
                                                                                 : SqlParam(nullptr),
                decided ? SqlParam(seed.managerUserId) : SqlParam(nullptr), decided ? SqlParam(now) : SqlParam(nullptr),
                quota(leave.dailyQuota), quota(leave.timedQuota), now});
    }
    // Across the new year two years back: from 30 December to 2 January of last year.
    if (seed.employees.size() > 4) {
        // Seeded in 2025, lastYear is 2024 and the request runs from 2023-12-30 to 2024-01-02,
        // created on 2023-12-01.
        const int lastYear = std::stoi(seed.clock.orgDate().substr(0, 4)) - 1;
        const Json &employee = seed.employees[4];
        seed.db.execute("INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, "
                        "end_date, reason, status, rejection_reason, decided_by, decided_at, created_at) "
                        "VALUES (?, ?, ?, ?, 'daily', ?, ?, ?, 'rejected', ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"],
                std::to_string(lastYear - 1) + "-12-30", std::to_string(lastYear) + "-01-02", "عطلة رأس السنة",
                "تزاحم الإجازات", seed.managerUserId, now, std::to_string(lastYear - 1) + "-12-01T08:00:00Z"});
    }
}

} // namespace

Module leaveRequestsModule()
{
    Module module;
    module.name = "leave_requests";
    // The script comes first because the columns are added to its table; the added columns reach
    // databases whose table lacks them.
    module.migrate = [](Database &db) {
        db.script(schema::leaveRequests);
        db.addColumnIfMissing("leave_requests", "monthly_paid_daily_leave_quota", "INTEGER");
        db.addColumnIfMissing("leave_requests", "monthly_paid_timed_leave_quota", "INTEGER");
    };
    module.seedDemo = seedLeaveRequests;
    return module;
}

} // namespace devserver

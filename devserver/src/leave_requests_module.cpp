#include "crypto.h"
#include "module.h"
#include "wire.h"

namespace devserver {

namespace {

void seedLeaveRequests(DemoSeed &seed)
{
    struct DemoLeave
    {
        std::size_t employee;
        const char *kind; // daily or timed
        int startDay;
        int endDay;
        const char *startTime;
        const char *endTime;
        const char *status;
        bool paid;
        const char *reason;
    };
    const DemoLeave leaves[] = {
        {10, "daily", 0, 1, nullptr, nullptr, "approved", true, "مراجعة طبية"},
        {1, "daily", 5, 6, nullptr, nullptr, "pending", true, "مناسبة عائلية"},
        {7, "timed", 2, 2, "10:00", "12:00", "pending", false, "إنجاز معاملة في دائرة الجوازات"},
        {4, "daily", -9, -9, nullptr, nullptr, "approved", false, "ظرف طارئ"},
        {9, "daily", -4, -3, nullptr, nullptr, "rejected", true, "سفر"},
    };
    const auto now = seed.clock.isoNow();
    for (const auto &leave : leaves) {
        if (leave.employee >= seed.employees.size())
            continue;
        const Json &employee = seed.employees[leave.employee];
        const bool decided = std::string(leave.status) != "pending";
        seed.db.execute(
            "INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, end_date, "
            "start_time, end_time, is_paid, reason, status, rejection_reason, decided_by, decided_at, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"], leave.kind,
                seed.clock.orgDate(leave.startDay), seed.clock.orgDate(leave.endDay),
                leave.startTime ? SqlParam(leave.startTime) : SqlParam(nullptr),
                leave.endTime ? SqlParam(leave.endTime) : SqlParam(nullptr), leave.paid, leave.reason, leave.status,
                std::string(leave.status) == "rejected" ? SqlParam("ضغط العمل في نهاية الشهر") : SqlParam(nullptr),
                decided ? SqlParam(seed.managerUserId) : SqlParam(nullptr), decided ? SqlParam(now) : SqlParam(nullptr),
                now});
    }
}

} // namespace

Module leaveRequestsModule()
{
    Module module;
    module.name = "leave_requests";
    module.migrate = [](Database &db) {
        db.script(R"sql(
            CREATE TABLE IF NOT EXISTS leave_requests (
                id TEXT PRIMARY KEY,
                org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
                branch_id TEXT NOT NULL REFERENCES branches(id),
                employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
                leave_kind TEXT NOT NULL CHECK (leave_kind IN ('daily', 'timed')),
                start_date TEXT NOT NULL,
                end_date TEXT NOT NULL,
                start_time TEXT,
                end_time TEXT,
                is_paid INTEGER NOT NULL DEFAULT 0,
                reason TEXT,
                note TEXT,
                attachment_url TEXT,
                status TEXT NOT NULL DEFAULT 'pending'
                    CHECK (status IN ('pending', 'approved', 'rejected', 'cancelled')),
                rejection_reason TEXT,
                decided_by TEXT,
                decided_at TEXT,
                created_at TEXT NOT NULL
            );
            CREATE INDEX IF NOT EXISTS leave_requests_employee ON leave_requests(employee_id, start_date);
            CREATE INDEX IF NOT EXISTS leave_requests_branch ON leave_requests(branch_id, status);
        )sql");
    };
    module.seedDemo = seedLeaveRequests;
    return module;
}

} // namespace devserver

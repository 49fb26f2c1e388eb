// Timed leave requests in the states and pay the other demo requests leave out: a paid one pending, a paid one
// approved and one rejected, so that each kind of request shows pending and decided, paid and unpaid.
#include "crypto.h"
#include "module.h"

#include <array>

namespace devserver {

namespace {

struct TimedLeave
{
    std::size_t employee;
    int day;
    const char *start;
    const char *end;
    const char *status;
    bool paid;
    const char *reason;
};
constexpr std::array kLeaves {
    TimedLeave {4, 3, "09:00", "11:00", "pending", true, "مراجعة المصرف"},
    TimedLeave {9, -8, "12:00", "14:00", "approved", true, "موعد في دائرة التسجيل العقاري"},
    TimedLeave {10, -5, "08:30", "10:00", "rejected", true, "شأن شخصي"},
};

void seedTimedLeaves(DemoSeed &seed)
{
    const std::string now = seed.clock.isoNow();
    for (const TimedLeave &leave : kLeaves) {
        if (leave.employee >= seed.employees.size())
            continue;
        const Json &employee = seed.employees[leave.employee];
        const bool decided = std::string(leave.status) != "pending";
        const bool rejected = std::string(leave.status) == "rejected";
        seed.db.execute(
            "INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, end_date, "
            "start_time, end_time, is_paid, reason, status, rejection_reason, decided_by, decided_at, created_at) "
            "VALUES (?, ?, ?, ?, 'timed', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"], seed.clock.orgDate(leave.day),
                seed.clock.orgDate(leave.day), leave.start, leave.end, leave.paid, leave.reason, leave.status,
                rejected ? SqlParam("الفرع بحاجة إليك في هذا الوقت") : SqlParam(nullptr),
                decided ? SqlParam(seed.managerUserId) : SqlParam(nullptr), decided ? SqlParam(now) : SqlParam(nullptr),
                now});
    }
}

} // namespace

Module demoTimedLeavesModule()
{
    Module module;
    module.name = "demo_timed_leaves";
    module.seedDemo = seedTimedLeaves;
    return module;
}

} // namespace devserver

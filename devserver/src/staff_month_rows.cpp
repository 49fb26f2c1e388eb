/*
 * Collects a month of leave days, punches, tasks and instant requests for a branch's staff into
 * one map keyed by employee id. Each reader adds to the entry it finds or creates, so one kind of
 * row is enough for an employee to appear. Leave and punches stop at the last counted day, while
 * tasks and instant requests run to the end of the month.
 */
#include "staff_month_rows.h"

namespace devserver {

namespace {

// Holds the first placeholder of each query it is put into, so the branch id must come first in
// their parameter lists.
constexpr const char *kStaffIds = "(SELECT id FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0)";

// The lambda's captures carry the current employee, day and target from row to row. This depends
// on the ORDER BY, which also hands each day's punches over in timestamp order.
void readPunches(std::map<std::string, EmployeeMonthRows> &rows, Database &db, const std::string &branchId,
    const std::string &start, const std::string &lastCounted)
{
    db.forEachRow(std::string("SELECT employee_id, work_date, attendance_type, timestamp FROM attendance "
                              "WHERE employee_id IN ")
            + kStaffIds + " AND work_date >= ? AND work_date <= ? ORDER BY employee_id, work_date, timestamp",
        {branchId, start, lastCounted},
        [&rows, employee = std::string(), day = std::string(), punches = static_cast<DayPunches *>(nullptr)](
            const SqlRow &row) mutable {
            // Rows come by employee and day: look each one up once.
            if (row.text(0) != employee || row.text(1) != day) {
                employee = row.text(0);
                day = row.text(1);
                // The pointer stays valid while other entries are added, because map insertions do
                // not move existing elements.
                punches = &rows[employee].punchesByDay[day];
            }
            punches->add(row.text(2), std::string(row.text(3)));
        });
}

// Due dates are UTC instants; the organisation's date of one is the UTC date or the next one.
void readTasks(std::map<std::string, EmployeeMonthRows> &rows, Database &db, const std::string &branchId,
    const std::string &start, const std::string &end)
{
    // For 1 to 31 March this takes instants from 28 February up to, but not including, 1 April. A
    // task due at 22:00 UTC on 28 February can already belong to 1 March locally; rows of the
    // neighbouring days also come along and are left for the caller to drop.
    for (Json &row : db.query(std::string("SELECT employee_id, status, due_date, reward_points FROM tasks "
                                          "WHERE employee_id IN ")
                 + kStaffIds + " AND due_date >= ? AND due_date < ?",
             {branchId, addDays(start, -1), addDays(end, 1)})) {
        const std::string employee = row["employee_id"].get<std::string>();
        row.erase("employee_id");
        rows[employee].tasks.push_back(std::move(row));
    }
}

void readInstantRequests(std::map<std::string, EmployeeMonthRows> &rows, Database &db, const std::string &branchId,
    const std::string &start, const std::string &end)
{
    // Selected by work date, which is compared with the month's own bounds, so the range needs no
    // extra day as it does for tasks.
    for (Json &row : db.query(std::string("SELECT employee_id, status, expires_at FROM instant_fingerprint_requests "
                                          "WHERE employee_id IN ")
                 + kStaffIds + " AND work_date >= ? AND work_date <= ?",
             {branchId, start, end})) {
        const std::string employee = row["employee_id"].get<std::string>();
        row.erase("employee_id");
        rows[employee].instantRequests.push_back(std::move(row));
    }
}

} // namespace

std::map<std::string, EmployeeMonthRows> staffMonthRows(Database &db, const std::string &branchId,
    const std::string &start, const std::string &lastCounted, const std::string &end)
{
    std::map<std::string, EmployeeMonthRows> rows;
    for (auto &[employee, days] : staffApprovedLeaveDates(db, branchId, start, lastCounted))
        rows[employee].leaveDays = std::move(days);
    readPunches(rows, db, branchId, start, lastCounted);
    readTasks(rows, db, branchId, start, end);
    readInstantRequests(rows, db, branchId, start, end);
    return rows;
}

} // namespace devserver

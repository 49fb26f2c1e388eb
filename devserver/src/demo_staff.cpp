/*
 * Writes single employees and single attendance records for the demo seeds. A caller inserts a
 * person first and passes the returned id on with each punch.
 */
#include "demo_staff.h"

#include "crypto.h"
#include "wire.h"

namespace devserver {

std::string insertDemoStaffMember(DemoSeed &seed, const DemoStaffMember &member)
{
    const std::string id = crypto::newId();
    const std::string firstDay = seed.clock.orgDate(-60);
    seed.db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, employee_number, salary, "
                    "salary_type, is_active, face_encoding_saved, first_work_day, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 'monthly', 1, 1, ?, ?)",
        {id, seed.orgId, member.branchId, member.name, member.jobTitle, member.employeeNumber, member.salary, firstDay,
            wire::isoFromOrgWall(firstDay, "08:00")});
    return id;
}

void insertDemoPunch(DemoSeed &seed, const DemoPunch &punch)
{
    // The record's moment comes from the punch's own day, while workDate is stored separately, so
    // a check-out after midnight can count for the day before.
    const std::string at = wire::isoFromOrgWall(punch.day, punch.time);
    if (at > seed.clock.isoNow())
        return;
    const bool mobile = punch.source == "mobile";
    // The branch is looked up for terminal punches too, and value() throws if it does not exist.
    const auto branch
        = seed.db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {punch.branchId}).value();
    // Only a mobile punch carries the branch's coordinates and a verified face; any other source
    // stores null coordinates and face_verified false.
    seed.db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                    "work_date, latitude, longitude, face_verified, source, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {crypto::newId(), seed.orgId, punch.branchId, punch.employeeId, punch.type, at, punch.workDate,
            mobile ? branch["latitude"] : Json(), mobile ? branch["longitude"] : Json(), mobile, punch.source, at});
}

} // namespace devserver

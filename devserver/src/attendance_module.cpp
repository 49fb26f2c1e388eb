#include "attendance_routes.h"
#include "crypto.h"
#include "employee_day.h"
#include "module.h"
#include "schema.h"
#include "wire.h"

#include <cstdio>

namespace devserver {

namespace {

std::string clock(int minutesOfDay)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutesOfDay / 60, minutesOfDay % 60);
    return buffer;
}

// Today's demo state of each staff member, by position in the accounts file.
enum class Today { Present, Late, Absent, OnLeave };
constexpr Today kToday[] = {Today::Present, Today::Late, Today::Present, Today::Absent, Today::Present, Today::Late,
    Today::Present, Today::Present, Today::Absent, Today::Late, Today::OnLeave, Today::Present};

void seedAttendance(DemoSeed &seed)
{
    const auto insert = "INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                        "work_date, latitude, longitude, face_verified, source, created_at) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'mobile', ?)";
    for (std::size_t i = 0; i < seed.employees.size(); ++i) {
        const Json &employee = seed.employees[i];
        const auto branch
            = seed.db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {employee["branch_id"]})
                  .value();
        const double lat = branch["latitude"].get<double>() + 0.0001 * static_cast<double>(i % 3);
        const double lng = branch["longitude"].get<double>() - 0.0001 * static_cast<double>(i % 2);
        const WorkTimes times = effectiveWorkTimes(seed.db, employee);
        const std::string now = seed.clock.isoNow();
        // The main branch keeps a history from the 1st of the month before the previous one, so the last months
        // have their absences and the employee of the month has history to step back to.
        int firstOffset = -20;
        if (employee["branch_id"] == Json(seed.mainBranchId)) {
            const std::string firstDay = firstOfPreviousMonth(firstOfPreviousMonth(seed.clock.orgDate()));
            while (seed.clock.orgDate(firstOffset - 1) >= firstDay)
                --firstOffset;
        }
        for (int offset = firstOffset; offset <= 0; ++offset) {
            const std::string date = seed.clock.orgDate(offset);
            if (!times.worksOn(date))
                continue;
            const unsigned mix = static_cast<unsigned>(i * 31 + static_cast<std::size_t>(-offset) * 17);
            int checkIn = 8 * 60 + 40 + static_cast<int>(mix % 19);
            bool absent = mix % 23 == 0;
            if (offset == 0) {
                const Today state = i < std::size(kToday) ? kToday[i] : Today::Present;
                absent = state == Today::Absent || state == Today::OnLeave;
                if (state == Today::Late)
                    checkIn = 9 * 60 + 12 + static_cast<int>(mix % 25);
            } else if (mix % 7 == 0) {
                checkIn = 9 * 60 + 10 + static_cast<int>(mix % 30);
            }
            if (absent)
                continue;
            // The demo sign-in's own list shows days without a position and days without a face check.
            const bool demoSignIn = employee.value("employee_number", Json("")) == Json("1001");
            const bool withPosition = !demoSignIn || -offset % 5 != 3;
            const bool faceVerified = !demoSignIn || -offset % 4 != 2;
            const auto add = [&](const char *type, int minutes) {
                const std::string at = wire::isoFromOrgWall(date, clock(minutes));
                if (at > now)
                    return; // seeded early in the day: today's later arrivals have not happened yet
                seed.db.execute(insert,
                    {crypto::newId(), seed.orgId, employee["branch_id"], employee["id"], type, at, date,
                        withPosition ? Json(lat) : Json(nullptr), withPosition ? Json(lng) : Json(nullptr),
                        faceVerified, at});
            };
            add("check_in", checkIn);
            if (offset < 0)
                add("check_out", 17 * 60 + static_cast<int>(mix % 21));
        }
    }
}

} // namespace

Module attendanceModule()
{
    Module module;
    module.name = "attendance";
    module.migrate = [](Database &db) {
        db.script(schema::attendance);
        // One punch of a kind per employee and work day. Databases from before the key may hold repeats left by
        // requests that raced: the earliest of each stays.
        if (!db.queryOne("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'attendance_one_punch'"))
            db.script(R"sql(
                DELETE FROM attendance WHERE rowid NOT IN (
                    SELECT MIN(rowid) FROM attendance GROUP BY employee_id, work_date, attendance_type);
                CREATE UNIQUE INDEX attendance_one_punch ON attendance(employee_id, work_date, attendance_type);
            )sql");
    };
    module.routes = attendanceRoutes;
    module.seedDemo = seedAttendance;
    return module;
}

} // namespace devserver

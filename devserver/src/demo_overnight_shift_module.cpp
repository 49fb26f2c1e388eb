// A night guard of the main branch on a 22:00 to 06:00 shift, with records from the 1st of the previous month up
// to last night: each night's check-out falls on the next calendar day but belongs to the evening's work date.
// One late arrival and one early leave a month show the overnight rules of lateness and leaving early.
#include "demo_staff.h"
#include "employee_day.h"
#include "module.h"

namespace devserver {

namespace {

constexpr const char *kNightGuardNumber = "3001";

void seedNightGuard(DemoSeed &seed)
{
    const std::string id
        = insertDemoStaffMember(seed, {seed.mainBranchId, "جعفر صادق العبيدي", "حارس ليلي", kNightGuardNumber, 700000});
    seed.db.execute("UPDATE employees SET work_start_time = '22:00', work_end_time = '06:00', "
                    "uses_organization_default_work_times = 0, working_weekdays = "
                    "(SELECT working_weekdays FROM organizations WHERE id = ?) WHERE id = ?",
        {seed.orgId, id});
    const WorkTimes times
        = effectiveWorkTimes(seed.db, seed.db.queryOne("SELECT * FROM employees WHERE id = ?", {id}).value());
    const std::string first = firstOfPreviousMonth(seed.clock.orgDate());
    for (int offset = -1; seed.clock.orgDate(offset) >= first; --offset) {
        const std::string evening = seed.clock.orgDate(offset);
        if (!times.worksOn(evening))
            continue;
        const int dayOfMonth = std::stoi(evening.substr(8, 2));
        if (dayOfMonth == 9)
            continue; // absent
        const std::string arrival = dayOfMonth == 4 ? "22:35" : hhmm(21 * 60 + 50 + dayOfMonth % 12);
        const std::string leaving = dayOfMonth == 17 ? "05:10" : hhmm(6 * 60 + dayOfMonth % 9);
        insertDemoPunch(seed, {id, seed.mainBranchId, "check_in", evening, evening, arrival});
        insertDemoPunch(seed, {id, seed.mainBranchId, "check_out", evening, addDays(evening, 1), leaving});
    }
}

} // namespace

Module demoOvernightShiftModule()
{
    Module module;
    module.name = "demo_overnight_shift";
    module.seedDemo = seedNightGuard;
    return module;
}

} // namespace devserver

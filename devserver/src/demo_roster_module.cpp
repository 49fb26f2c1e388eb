// More staff for the main branch, so that the roster pages, with every kind of presence today: present, late,
// absent, on leave, suspended and without a registered face. Their names sort between the first and the last of
// the demo accounts, and they have no sign-in of their own.
#include "crypto.h"
#include "module.h"
#include "wire.h"

#include <array>
#include <cstdio>

namespace devserver {

namespace {

constexpr int kExtraStaff = 48;
constexpr std::array kFirstNames {"سارة", "زيد", "رنا", "كريم", "ليث", "مصطفى", "عباس", "فرح", "قاسم", "دعاء", "سجاد",
    "رقية", "ضياء", "طه", "شهد", "غدير"};
constexpr std::array kFamilies {"الكعبي", "الشمري", "العزاوي"};
constexpr std::array kTitles {"موظف خدمة العملاء", "أمين مخزن", "سائق", "فني صيانة"};

enum class Today { Present, Late, Absent, OnLeave, Suspended, NoFace };
constexpr std::array kPattern {Today::Present, Today::Late, Today::Present, Today::Absent, Today::Present,
    Today::OnLeave, Today::Present, Today::Suspended, Today::Late, Today::NoFace};

std::string clockText(int minutes)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60, minutes % 60);
    return buffer;
}

void seedRoster(DemoSeed &seed)
{
    Database &db = seed.db;
    const std::string now = seed.clock.isoNow();
    const std::string today = seed.clock.orgDate();
    const auto branch
        = db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {seed.mainBranchId}).value();
    for (int i = 0; i < kExtraStaff; ++i) {
        const auto first = static_cast<std::size_t>(i) % kFirstNames.size();
        const auto family = static_cast<std::size_t>(i) / kFirstNames.size() % kFamilies.size();
        const std::string name = std::string(kFirstNames.at(first)) + " "
            + kFirstNames.at((first + 5) % kFirstNames.size()) + " " + kFamilies.at(family);
        const Today state = kPattern.at(static_cast<std::size_t>(i) % kPattern.size());
        const std::string id = crypto::newId();
        db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, employee_number, salary, "
                   "salary_type, is_active, face_encoding_saved, first_work_day, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 'monthly', ?, ?, ?, ?)",
            {id, seed.orgId, seed.mainBranchId, name, kTitles.at(static_cast<std::size_t>(i) % kTitles.size()),
                std::to_string(2001 + i), 750000.0, state != Today::Suspended, state != Today::NoFace,
                seed.clock.orgDate(-60), now});
        if (state == Today::OnLeave)
            db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                       "is_paid, created_at) VALUES (?, ?, ?, 'daily_paid', ?, ?, 1, ?)",
                {crypto::newId(), seed.orgId, id, today, today, now});
        if (state != Today::Present && state != Today::Late)
            continue;
        const int minutes = state == Today::Late ? 9 * 60 + 10 + i % 20 : 8 * 60 + 35 + i % 20;
        const std::string at = wire::isoFromOrgWall(today, clockText(minutes));
        if (at > now)
            continue;
        db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                   "work_date, latitude, longitude, face_verified, source, created_at) "
                   "VALUES (?, ?, ?, ?, 'check_in', ?, ?, ?, ?, 1, 'mobile', ?)",
            {crypto::newId(), seed.orgId, seed.mainBranchId, id, at, today, branch["latitude"], branch["longitude"],
                at});
    }
}

} // namespace

Module demoRosterModule()
{
    Module module;
    module.name = "demo_roster";
    module.seedDemo = seedRoster;
    return module;
}

} // namespace devserver

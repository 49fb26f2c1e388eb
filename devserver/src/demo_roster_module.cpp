// More staff for the main branch, so that the roster pages, with every kind of presence today: present, late,
// absent, on leave, suspended and without a registered face. Their names sort between the first and the last of
// the demo accounts, and they have no sign-in of their own. The main branch's further administrators come here too.
#include "crypto.h"
#include "employee_day.h"
#include "module.h"
#include "wire.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace devserver {

namespace {

// 48 is 16 first names times 3 family names, so each pair of the two comes up once; a larger
// number would start to repeat full names.
constexpr int kExtraStaff = 48;
constexpr std::array kFirstNames {"سارة", "زيد", "رنا", "كريم", "ليث", "مصطفى", "عباس", "فرح", "قاسم", "دعاء", "سجاد",
    "رقية", "ضياء", "طه", "شهد", "غدير"};
constexpr std::array kFamilies {"الكعبي", "الشمري", "العزاوي"};
constexpr std::array kTitles {"موظف خدمة العملاء", "أمين مخزن", "سائق", "فني صيانة"};

// Decides what seedRoster writes for today: Present and Late get a check-in, OnLeave a one-day
// leave, Suspended clears is_active, NoFace clears face_encoding_saved, and Absent leaves no row
// for the day.
enum class Today { Present, Late, Absent, OnLeave, Suspended, NoFace };
// Repeats every ten rows. Over 48 staff that gives 20 present, 9 late, 5 absent, 5 on leave, 5
// suspended and 4 without a face.
constexpr std::array kPattern {Today::Present, Today::Late, Today::Present, Today::Absent, Today::Present,
    Today::OnLeave, Today::Present, Today::Suspended, Today::Late, Today::NoFace};

// Takes minutes after midnight and pads both parts with zeros: 515 becomes 08:35.
std::string clockText(int minutes)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60, minutes % 60);
    return buffer;
}

// The attendance flag fills both attendance_enabled and tasks_enabled of the user row; the active
// flag goes to the user and to the proxy employee alike.
struct MainBranchAdmin
{
    const char *name;
    const char *email;
    bool attendance;
    bool active;
};
// One with attendance and its records, one with attendance and tasks off (no proxy employee in the answers), one
// suspended, one without a name (his proxy employee, which the finance pages list, still carries one).
constexpr const char *kUnnamedAdminProxyName = "سلام عادل النعيمي";
constexpr std::array kMainBranchAdmins {
    MainBranchAdmin {"علي حسن الربيعي", "a.alrubaie@rafidain-demo.iq", true, true},
    MainBranchAdmin {"نور كاظم الدليمي", "n.aldulaimi@rafidain-demo.iq", false, true},
    MainBranchAdmin {"حيدر جاسم الموسوي", "h.almusawi@rafidain-demo.iq", true, false},
    MainBranchAdmin {"", "s.unnamed@rafidain-demo.iq", false, true},
};

// Check-ins and check-outs from the 1st of the month before the previous one up to today, with a few days missed.
void seedHistory(DemoSeed &seed, const std::string &employeeId, const Json &branch, int seedNumber)
{
    const std::string now = seed.clock.isoNow();
    const std::string firstDay = firstOfPreviousMonth(firstOfPreviousMonth(seed.clock.orgDate()));
    // The lookup gets the organisation id and no employee fields, so the working days do not
    // depend on the person being seeded.
    const WorkTimes times = effectiveWorkTimes(seed.db, Json {{"org_id", seed.orgId}});
    int offset = 0;
    // Steps back to the offset of firstDay. Dates are YYYY-MM-DD, so comparing the text compares
    // the days. On 15 March this stops at 1 January.
    while (seed.clock.orgDate(offset - 1) >= firstDay)
        --offset;
    // Ends with yesterday: today's check-ins of the staff depend on their state and are written by
    // seedRoster.
    for (; offset < 0; ++offset) {
        const std::string date = seed.clock.orgDate(offset);
        // The offset is negative here, so mix is positive and its remainders can serve as minutes.
        // It grows by 3 for each day back, so a multiple of 11 comes every eleventh calendar day
        // and that day is missed: seed number 0 misses offset -11, where mix is 33.
        const int mix = seedNumber * 7 - offset * 3;
        if (!times.worksOn(date) || mix % 11 == 0)
            continue;
        // Check-ins fall between 08:35 and 09:14, check-outs between 17:00 and 17:24. Seed number
        // 1 has mix 10 for yesterday, which gives 08:45 and 17:10.
        for (const auto &[type, minutes] :
            {std::pair {"check_in", 8 * 60 + 35 + mix % 40}, std::pair {"check_out", 17 * 60 + mix % 25}}) {
            const std::string at = wire::isoFromOrgWall(date, clockText(minutes));
            if (at > now)
                continue;
            seed.db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                            "work_date, latitude, longitude, face_verified, source, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 'mobile', ?)",
                {crypto::newId(), seed.orgId, seed.mainBranchId, employeeId, type, at, date, branch["latitude"],
                    branch["longitude"], at});
        }
    }
}

// Each administrator takes three rows: the user, the link to the main branch and a proxy employee
// tied to the user by user_id. The user comes first because the other two carry its id. One
// password hash serves them all, so the costly hashing runs once.
void seedMainBranchAdmins(DemoSeed &seed, const Json &branch)
{
    Database &db = seed.db;
    const std::string firstWorkDay = seed.clock.orgDate(-60);
    const std::string createdAt = wire::isoFromOrgWall(firstWorkDay, "08:00");
    // Nobody signs in as these: a password nobody knows.
    const std::string hash = crypto::hashPassword(crypto::newId(), seed.passwordHashIterations);
    for (std::size_t i = 0; i < kMainBranchAdmins.size(); ++i) {
        const MainBranchAdmin &admin = kMainBranchAdmins.at(i);
        const std::string userId = crypto::newId();
        db.execute(
            "INSERT INTO users (id, org_id, role, email, password_hash, full_name, job_title, can_manage_leaves, "
            "is_active, attendance_enabled, tasks_enabled, created_at) "
            "VALUES (?, ?, 'branch_admin', ?, ?, ?, 'معاون مدير الفرع', 1, ?, ?, ?, ?)",
            {userId, seed.orgId, admin.email, hash, admin.name, admin.active, admin.attendance, admin.attendance,
                createdAt});
        db.execute("INSERT INTO branch_admin_branches (user_id, branch_id) VALUES (?, ?)", {userId, seed.mainBranchId});
        const std::string employeeId = crypto::newId();
        // The proxy gets no employee number, so lookups by number do not find it. An empty name is
        // replaced here only; the user row keeps it empty.
        db.execute("INSERT INTO employees (id, org_id, branch_id, user_id, full_name, job_title, salary, salary_type, "
                   "is_active, is_branch_admin_proxy, face_encoding_saved, first_work_day, created_at) "
                   "VALUES (?, ?, ?, ?, ?, 'معاون مدير الفرع', 1400000, 'monthly', ?, 1, 1, ?, ?)",
            {employeeId, seed.orgId, seed.mainBranchId, userId, *admin.name ? admin.name : kUnnamedAdminProxyName,
                admin.active, firstWorkDay, createdAt});
        // Adding 100 keeps these seed numbers apart from the 0 to 47 of the staff. With the
        // present table only the first administrator passes the test.
        if (admin.attendance && admin.active)
            seedHistory(seed, employeeId, branch, static_cast<int>(i) + 100);
    }
}

// The receptionist (1006) decides the leave requests of two colleagues without being a branch administrator.
void seedLeaveDelegation(DemoSeed &seed)
{
    const auto idOf = [&seed](const char *number) {
        return seed.db.queryOne("SELECT id, user_id FROM employees WHERE org_id = ? AND employee_number = ?",
            {seed.orgId, std::string(number)});
    };
    // Skipped when the employee is missing or has no user, since both the permission and the
    // delegation hang on a user id.
    const auto delegate = idOf("1006");
    if (!delegate || !(*delegate)["user_id"].is_string())
        return;
    seed.db.execute("UPDATE users SET can_manage_leaves = 1 WHERE id = ?", {(*delegate)["user_id"]});
    for (const char *number : {"1002", "1005"}) {
        if (const auto colleague = idOf(number))
            seed.db.execute("INSERT INTO leave_manage_delegations (user_id, employee_id) VALUES (?, ?)",
                {(*delegate)["user_id"], (*colleague)["id"]});
    }
}

// The same calendar day a year earlier (29 February becomes the 28th), so that a first payout then falls due on it.
std::string yearEarlier(const std::string &date)
{
    // Relies on the fixed positions of YYYY-MM-DD: 2024-02-29 becomes 2023-02-28, and other days
    // keep month and day.
    std::string day = date.substr(8, 2);
    if (date.substr(5, 2) == "02" && day == "29")
        day = "28";
    return std::to_string(std::stoi(date.substr(0, 4)) - 1) + "-" + date.substr(5, 2) + "-" + day;
}

// Monthly salaries first paid on today's day of the month, on tomorrow's and on a 31st.
void seedSalaryAnchors(DemoSeed &seed)
{
    // These numbers are rows 0, 2 and 4 of the roster loop, which are all active. On 2025-03-30
    // their anchors are 2024-03-30, 2024-03-31 and 2024-01-31.
    const std::array anchors {std::pair {"2001", yearEarlier(seed.clock.orgDate())},
        std::pair {"2003", yearEarlier(seed.clock.orgDate(1))},
        std::pair {"2005", std::to_string(std::stoi(seed.clock.orgDate().substr(0, 4)) - 1) + "-01-31"}};
    for (const auto &[number, date] : anchors)
        seed.db.execute("UPDATE employees SET first_salary_payout_at = ? WHERE org_id = ? AND employee_number = ?",
            {wire::isoFromOrgWall(date, "09:00"), seed.orgId, std::string(number)});
}

// Inserts the staff one by one with their history and today's record, then adds the
// administrators, the delegation and the salary anchors. The main branch must exist already, as
// value() throws without it.
void seedRoster(DemoSeed &seed)
{
    Database &db = seed.db;
    const std::string now = seed.clock.isoNow();
    const std::string today = seed.clock.orgDate();
    const auto branch
        = db.queryOne("SELECT latitude, longitude FROM branches WHERE id = ?", {seed.mainBranchId}).value();
    for (int i = 0; i < kExtraStaff; ++i) {
        // The first name changes with each row and the family name after every 16 rows. Row 20
        // takes first name 4, middle name 9 and family 1.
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
                seed.clock.orgDate(-60), wire::isoFromOrgWall(seed.clock.orgDate(-60), "08:00")});
        // Past months are written whatever the state, so absent and suspended people have records
        // to show too.
        seedHistory(seed, id, branch, i);
        if (state == Today::OnLeave)
            db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                       "is_paid, created_at) VALUES (?, ?, ?, 'daily_paid', ?, ?, 1, ?)",
                {crypto::newId(), seed.orgId, id, today, today, now});
        // The other states have no check-in today, which is what tells them apart from those at
        // work.
        if (state != Today::Present && state != Today::Late)
            continue;
        // Row 1 is late at 09:11, row 2 present at 08:37. Unlike the history, this does not ask
        // whether today is a working day.
        const int minutes = state == Today::Late ? 9 * 60 + 10 + i % 20 : 8 * 60 + 35 + i % 20;
        const std::string at = wire::isoFromOrgWall(today, clockText(minutes));
        // The result depends on the hour of seeding: at 08:40 a person due at 08:49 has no
        // check-in yet.
        if (at > now)
            continue;
        db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                   "work_date, latitude, longitude, face_verified, source, created_at) "
                   "VALUES (?, ?, ?, ?, 'check_in', ?, ?, ?, ?, 1, 'mobile', ?)",
            {crypto::newId(), seed.orgId, seed.mainBranchId, id, at, today, branch["latitude"], branch["longitude"],
                at});
    }
    // The salary anchors must follow the loop above, because they find their employees by the
    // numbers it assigns; an update for a missing number would change nothing.
    seedMainBranchAdmins(seed, branch);
    seedLeaveDelegation(seed);
    seedSalaryAnchors(seed);
}

} // namespace

// Sets only the seeding hook. The hook needs the main branch, so this module has to come after the
// one that creates it.
Module demoRosterModule()
{
    Module module;
    module.name = "demo_roster";
    module.seedDemo = seedRoster;
    return module;
}

} // namespace devserver

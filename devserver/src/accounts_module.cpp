#include "crypto.h"
#include "module.h"
#include "roles.h"
#include "schema.h"
#include "wire.h"

#include <chrono>
#include <cstdio>
#include <future>

namespace devserver {

namespace {

std::string accountText(const Json &account, const char *key)
{
    return account.contains(key) && account[key].is_string() ? account[key].get<std::string>() : std::string();
}

// The same day of the month some months back, so that a monthly salary counted from it falls due today.
std::string sameDayMonthsAgo(const ServerClock &clock, int months)
{
    using namespace std::chrono;
    const std::string today = clock.orgDate();
    const year_month_day date {year {std::stoi(today.substr(0, 4))},
        month {static_cast<unsigned>(std::stoi(today.substr(5, 2)))},
        day {static_cast<unsigned>(std::stoi(today.substr(8, 2)))}};
    year_month_day back = date - std::chrono::months {months};
    if (!back.ok())
        back = year_month_day {year_month_day_last {back.year(), month_day_last {back.month()}}};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(back.year()),
        static_cast<unsigned>(back.month()), static_cast<unsigned>(back.day()));
    return buffer;
}

void seedPeople(DemoSeed &seed)
{
    Database &db = seed.db;
    const auto now = seed.clock.isoNow();
    const std::string firstWorkDay = seed.clock.orgDate(-90);
    // Hashing is deliberately slow; hash the demo passwords side by side.
    std::vector<std::future<std::string>> hashes;
    for (const auto &account : seed.accounts)
        hashes.push_back(std::async(std::launch::async,
            [password = accountText(account, "password"), iterations = seed.passwordHashIterations] {
                return crypto::hashPassword(password, iterations);
            }));
    // Every fourth account has no registered face; the further branch administrators do not shift the pattern.
    std::size_t furtherAdmins = 0;
    for (std::size_t i = 0; i < seed.accounts.size(); ++i) {
        const Json &account = seed.accounts[i];
        const std::string role = accountText(account, "role");
        const std::string email = accountText(account, "email");
        const std::string name = accountText(account, "name");
        const std::string userId = crypto::newId();
        const bool employee = role == roles::employee;
        db.execute("INSERT INTO users (id, org_id, role, email, password_hash, full_name, phone, job_title, "
                   "can_manage_leaves, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {userId, role == roles::appAdmin ? SqlParam(nullptr) : SqlParam(seed.orgId), role,
                email.empty() ? SqlParam(nullptr) : SqlParam(email), hashes[i].get(), name,
                accountText(account, "phone"), accountText(account, "job_title"), role != roles::employee, now});
        const std::string branchId
            = accountText(account, "branch") == "second" ? seed.secondBranchId : seed.mainBranchId;
        if (role == roles::orgAdmin)
            seed.managerUserId = userId;
        if (role == roles::branchAdmin) {
            // The first administrator of the file is the demo's one; the others are colleagues.
            if (seed.branchAdminUserId.empty())
                seed.branchAdminUserId = userId;
            else
                ++furtherAdmins;
            db.execute("INSERT INTO branch_admin_branches (user_id, branch_id) VALUES (?, ?)", {userId, branchId});
        }
        if (!employee && role != roles::branchAdmin)
            continue;
        const std::string employeeId = crypto::newId();
        const std::string number = accountText(account, "employee_number");
        // One salary of the main branch falls due on the demo's today. The branch administrator's face is registered.
        const std::string startDay = number == "1002" ? sameDayMonthsAgo(seed.clock, 3) : firstWorkDay;
        // Dated from the first work day, so the months since then count their absences.
        const std::string createdAt = wire::isoFromOrgWall(startDay, "08:00");
        if (!employee) // the branch administrators' list dates them by their account
            db.execute("UPDATE users SET created_at = ? WHERE id = ?", {createdAt, userId});
        db.execute("INSERT INTO employees (id, org_id, branch_id, user_id, full_name, job_title, employee_number, "
                   "phone, salary, salary_type, is_delegate, is_branch_admin_proxy, face_encoding_saved, "
                   "first_work_day, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {employeeId, seed.orgId, branchId, userId, name, accountText(account, "job_title"),
                number.empty() ? SqlParam(nullptr) : SqlParam(number), accountText(account, "phone"),
                account.value("salary", 0.0), account.value("salary_type", std::string("monthly")),
                account.value("is_delegate", false), !employee, !employee || (i - furtherAdmins) % 4 != 3, startDay,
                createdAt});
        if (employee)
            seed.employees.push_back(db.queryOne("SELECT * FROM employees WHERE id = ?", {employeeId}).value());
    }
}

} // namespace

Module accountsModule()
{
    Module module;
    module.name = "accounts";
    module.migrate = [](Database &db) { db.script(schema::accounts); };
    module.seedDemo = seedPeople;
    return module;
}

} // namespace devserver

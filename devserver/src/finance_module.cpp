#include "crypto.h"
#include "finance_routes.h"
#include "module.h"
#include "wire.h"

#include <chrono>

namespace devserver {

namespace {

std::string daysAgo(const ServerClock &clock, int days)
{
    return wire::isoUtc(clock.now() - std::chrono::hours(24 * days));
}

void seedFinance(DemoSeed &seed)
{
    Database &db = seed.db;
    struct Movement
    {
        std::size_t employee;
        double amount;
        const char *reason;
        int daysAgo;
        bool settled;
    };
    const Movement bonuses[] = {
        {0, 50000, "مكافأة إنجاز الجرد السنوي", 40, true},
        {2, 75000, "تحقيق هدف المبيعات", 12, false},
        {7, 40000, "عمل إضافي يوم الجمعة", 6, false},
        {11, 30000, "مكافأة الالتزام بالدوام", 3, false},
    };
    const Movement deductions[] = {
        {1, 15000, "تأخير متكرر", 38, true},
        {3, 25000, "غياب بدون إذن", 9, false},
        {9, 10000, "تأخير صباحي", 2, false},
    };
    // Last month's payout of the first employee settles that employee's earlier movements.
    std::string payoutId;
    Json settledBonuses = Json::array();
    Json settledDeductions = Json::array();
    if (!seed.employees.empty()) {
        payoutId = crypto::newId();
        const Json &employee = seed.employees[0];
        db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, note, "
                   "settled_bonus_ids, settled_deduction_ids, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, '[]', '[]', ?, ?)",
            {payoutId, seed.orgId, employee["id"], employee["salary"].get<double>() + 50000, seed.clock.orgDate(-60),
                seed.clock.orgDate(-31), "راتب الشهر السابق", seed.managerUserId, daysAgo(seed.clock, 30)});
    }
    const auto insert = [&](const char *table, const Movement &movement, Json &settled) {
        if (movement.employee >= seed.employees.size())
            return;
        const std::string id = crypto::newId();
        const bool settles = movement.settled && movement.employee == 0 && !payoutId.empty();
        db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, seed.orgId, seed.employees[movement.employee]["id"], movement.amount, movement.reason,
                settles ? SqlParam(payoutId) : SqlParam(nullptr), seed.managerUserId,
                daysAgo(seed.clock, movement.daysAgo)});
        if (settles)
            settled.push_back(id);
    };
    for (const auto &bonus : bonuses)
        insert("finance_bonuses", bonus, settledBonuses);
    for (const auto &deduction : deductions)
        insert("finance_deductions", deduction, settledDeductions);
    // Movements that a task caused quote the task's id at the end of their reason.
    const auto insertForTask = [&](const char *table, std::size_t employee, const char *title, double amount,
                                   const char *reason, int days) {
        if (employee >= seed.employees.size())
            return;
        const Json &row = seed.employees[employee];
        const auto task = db.queryOne("SELECT id FROM tasks WHERE employee_id = ? AND title = ?", {row["id"], title});
        if (!task)
            return;
        const std::string text = std::string(reason) + " (معرّف المهمة: " + (*task)["id"].get<std::string>() + ")";
        db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, NULL, ?, ?)",
            {crypto::newId(), seed.orgId, row["id"], amount, text, seed.managerUserId, daysAgo(seed.clock, days)});
    };
    insertForTask("finance_bonuses", 11, "إعداد كشف رواتب الفرع", 10000, "مكافأة إنجاز مهمة", 1);
    insertForTask("finance_deductions", 9, "متابعة عملاء الكرادة", 5000, "خصم تأخير مهمة", 1);
    if (!payoutId.empty())
        db.execute("UPDATE salary_payouts SET settled_bonus_ids = ?, settled_deduction_ids = ? WHERE id = ?",
            {settledBonuses.dump(), settledDeductions.dump(), payoutId});
}

} // namespace

Module financeModule()
{
    Module module;
    module.name = "finance";
    module.migrate = [](Database &db) {
        db.script(R"sql(
            CREATE TABLE IF NOT EXISTS salary_payouts (
                id TEXT PRIMARY KEY,
                org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
                employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
                amount_paid REAL NOT NULL,
                period_start TEXT,
                period_end TEXT,
                note TEXT,
                settled_bonus_ids TEXT NOT NULL DEFAULT '[]',
                settled_deduction_ids TEXT NOT NULL DEFAULT '[]',
                cancelled_at TEXT,
                cancel_reason TEXT,
                created_by TEXT,
                created_at TEXT NOT NULL
            );
            CREATE TABLE IF NOT EXISTS finance_bonuses (
                id TEXT PRIMARY KEY,
                org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
                employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
                amount REAL NOT NULL CHECK (amount > 0),
                reason TEXT,
                salary_payout_id TEXT REFERENCES salary_payouts(id) ON DELETE SET NULL,
                created_by TEXT,
                created_at TEXT NOT NULL
            );
            CREATE TABLE IF NOT EXISTS finance_deductions (
                id TEXT PRIMARY KEY,
                org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
                employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
                amount REAL NOT NULL CHECK (amount > 0),
                reason TEXT,
                salary_payout_id TEXT REFERENCES salary_payouts(id) ON DELETE SET NULL,
                created_by TEXT,
                created_at TEXT NOT NULL
            );
            CREATE INDEX IF NOT EXISTS finance_bonuses_employee ON finance_bonuses(employee_id, created_at);
            CREATE INDEX IF NOT EXISTS finance_deductions_employee ON finance_deductions(employee_id, created_at);
            CREATE INDEX IF NOT EXISTS salary_payouts_employee ON salary_payouts(employee_id, created_at);
        )sql");
    };
    module.routes = financeRoutes;
    module.seedDemo = seedFinance;
    return module;
}

} // namespace devserver

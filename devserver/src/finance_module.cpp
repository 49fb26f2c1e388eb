/*
 * Fills the demo database with salary payouts, bonuses and deductions, and hands the server one
 * module object that ties the finance schema, routes and seeding together. Seeding starts in
 * seedFinance, which writes fixed movements for chosen positions in the employee list and then
 * calls the helpers that build whole pay histories. Everything works on the shared DemoSeed: its
 * database, clock, organisation, manager and employees. Dates are derived from the clock, so the
 * demo moves along with the current day. A payout row has to exist before the movements it settles
 * are linked to it, because the link is kept on both sides.
 */
#include "crypto.h"
#include "finance_routes.h"
#include "module.h"
#include "org_calendar.h"
#include "schema.h"
#include "wire.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace devserver {

namespace {

// Steps back in whole 24-hour units from the present instant, so the time of day stays that of the
// seeding and the result can fall into an earlier month. With 0 it gives the present moment.
std::string daysAgo(const ServerClock &clock, int days)
{
    return wire::isoUtc(clock.now() - std::chrono::hours(24 * days));
}

// The organisation month `back` months before the one of today.
calendar::OrgMonth monthBefore(const ServerClock &clock, int back)
{
    // The text has to start with a four-digit year and a two-digit month at offset 5, since both
    // are cut out by position.
    const std::string today = clock.orgDate();
    // Months are counted as one running number so that going back crosses year ends without a
    // special case. For 2025-01-15 and back 3: 2025 * 12 + 1 - 1 - 3 = 24297, which splits into
    // year 2024 and 24297 % 12 + 1 = 10, October 2024.
    const int index = std::stoi(today.substr(0, 4)) * 12 + std::stoi(today.substr(5, 2)) - 1 - back;
    return calendar::orgMonth(index / 12, index % 12 + 1).value();
}

// Pads to the YYYY-MM-DD form without checking that the day exists in the month. The callers keep
// to days 1 to 28, which every month has.
std::string dayOf(const calendar::OrgMonth &month, int day)
{
    // Ten characters and the terminator fit for a four-digit year; snprintf would cut anything
    // longer.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", month.year, month.month, day);
    return buffer;
}

// Several months of payouts of one monthly employee: a full one that settled a bonus, a cancelled one with its
// reason beside the one that replaced it, a partial one, and this month's payout of last month's rest (its period
// the month before its creation), with unsettled movements of the last two months.
void seedPayoutHistory(DemoSeed &seed, const Json &employee)
{
    Database &db = seed.db;
    const double salary = employee["salary"].get<double>();
    // A null cancelReason means a payout in force: both cancellation columns stay NULL. With a
    // reason, the cancellation gets the same time as the creation. The settled lists start as '[]'
    // because insertMovement appends to them later.
    const auto insertPayout = [&](const calendar::OrgMonth &period, double amount, const char *note,
                                  const std::string &createdAt, const char *cancelReason) {
        // Generated here rather than by the database, so that it can be returned and passed to
        // insertMovement.
        const std::string id = crypto::newId();
        db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, note, "
                   "settled_bonus_ids, settled_deduction_ids, cancelled_at, cancel_reason, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, '[]', '[]', ?, ?, ?, ?)",
            {id, seed.orgId, employee["id"], amount, period.startIso, wire::isoFromOrgWall(period.lastDate, "23:59"),
                note ? SqlParam(note) : SqlParam(nullptr), cancelReason ? SqlParam(createdAt) : SqlParam(nullptr),
                cancelReason ? SqlParam(cancelReason) : SqlParam(nullptr), seed.managerUserId, createdAt});
        return id;
    };
    // An empty payoutId stores an open movement. Otherwise the payout must already be in the
    // table, since its list of settled ids is updated right after the insert.
    const auto insertMovement = [&](const char *table, double amount, const char *reason, const std::string &at,
                                    const std::string &payoutId) {
        const std::string id = crypto::newId();
        db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, seed.orgId, employee["id"], amount, reason, payoutId.empty() ? SqlParam(nullptr) : SqlParam(payoutId),
                seed.managerUserId, at});
        // A settled movement is recorded twice: its own row names the payout, and the payout's
        // list names the movement. Writing only one side would leave the two tables contradicting
        // each other.
        if (!payoutId.empty()) {
            // Anything other than the bonus table is taken for the deduction table, so a new kind
            // of movement needs its own case here.
            const std::string column
                = std::string(table) == "finance_bonuses" ? "settled_bonus_ids" : "settled_deduction_ids";
            // The path '$[#]' is the place after the last array element, so each call appends:
            // '[]' becomes '["a"]', then '["a","b"]'. The column must already hold a JSON array.
            db.execute("UPDATE salary_payouts SET " + column + " = json_insert(" + column + ", '$[#]', ?) WHERE id = ?",
                {id, payoutId});
        }
    };
    const calendar::OrgMonth third = monthBefore(seed.clock, 3);
    const calendar::OrgMonth second = monthBefore(seed.clock, 2);
    const calendar::OrgMonth last = monthBefore(seed.clock, 1);
    // The 40000 on top of the salary is the bonus inserted next, which this payout settles. Change
    // both figures together.
    const std::string full = insertPayout(
        third, salary + 40000, "راتب الشهر كاملاً", wire::isoFromOrgWall(dayOf(third, 28), "11:00"), nullptr);
    insertMovement(
        "finance_bonuses", 40000, "مكافأة تميز في الأداء", wire::isoFromOrgWall(dayOf(third, 10), "10:00"), full);
    (void)insertPayout(
        second, salary * 2, "صرف الراتب", wire::isoFromOrgWall(dayOf(second, 27), "09:30"), "سُجل المبلغ مرتين بالخطأ");
    // Holds the id of the payout that takes the place of the cancelled one, which had twice the
    // salary and was made a day earlier. The 20000 taken off is the deduction linked to it below.
    const std::string replaced = insertPayout(
        second, salary - 20000, "صرف الراتب بعد التصحيح", wire::isoFromOrgWall(dayOf(second, 28), "10:15"), nullptr);
    insertMovement(
        "finance_deductions", 20000, "غياب يوم بدون إذن", wire::isoFromOrgWall(dayOf(second, 14), "08:40"), replaced);
    (void)insertPayout(
        last, salary / 2, "دفعة جزئية من الراتب", wire::isoFromOrgWall(dayOf(last, 27), "12:00"), nullptr);
    // The empty last argument leaves this bonus open. The two payouts of half a salary around it
    // both have last month as their period and together make one full salary, so from these rows
    // alone 35000 of that month remains to be paid.
    insertMovement("finance_bonuses", 35000, "ساعات عمل إضافية", wire::isoFromOrgWall(dayOf(last, 12), "16:00"), {});
    (void)insertPayout(last, salary / 2, "باقي راتب الشهر السابق", daysAgo(seed.clock, 0), nullptr);
    // Dated at the moment of seeding, so the current month has an open movement too.
    insertMovement("finance_deductions", 15000, "تأخير صباحي متكرر", daysAgo(seed.clock, 0), {});
}

// A monthly employee whose last month is partly paid, with movements of that month and of this one unsettled.
void seedPartlyPaidMonth(DemoSeed &seed, const Json &employee)
{
    Database &db = seed.db;
    const calendar::OrgMonth last = monthBefore(seed.clock, 1);
    // Half the salary is paid for last month and the settled lists stay empty. With a salary of
    // 500000, the 250000 paid here and last month's open bonus of 30000 and deduction of 12000
    // leave 500000 + 30000 - 12000 - 250000 = 268000, counting only the rows written here.
    db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, note, "
               "settled_bonus_ids, settled_deduction_ids, created_by, created_at) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, '[]', '[]', ?, ?)",
        {crypto::newId(), seed.orgId, employee["id"], employee["salary"].get<double>() / 2, last.startIso,
            wire::isoFromOrgWall(last.lastDate, "23:59"), "دفعة أولى من الراتب", seed.managerUserId,
            wire::isoFromOrgWall(dayOf(last, 20), "11:00")});
    // Needs no payout argument, unlike the lambdas of the same name in the other helpers:
    // salary_payout_id is a literal NULL, so these movements are all open.
    const auto insertMovement = [&](const char *table, double amount, const char *reason, const std::string &at) {
        db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, NULL, ?, ?)",
            {crypto::newId(), seed.orgId, employee["id"], amount, reason, seed.managerUserId, at});
    };
    insertMovement("finance_bonuses", 30000, "مكافأة عمل إضافي", wire::isoFromOrgWall(dayOf(last, 8), "14:00"));
    insertMovement("finance_deductions", 12000, "تأخير صباحي", wire::isoFromOrgWall(dayOf(last, 15), "09:00"));
    insertMovement("finance_bonuses", 20000, "مكافأة التزام", daysAgo(seed.clock, 1));
    insertMovement("finance_deductions", 8000, "غياب نصف يوم", daysAgo(seed.clock, 0));
}

// The demo employee's own months: movements over several weeks, settled and unsettled, one a task caused, last
// month's pay made this month and a payout cancelled.
void seedOwnMonths(DemoSeed &seed, const Json &employee)
{
    Database &db = seed.db;
    const calendar::OrgMonth last = monthBefore(seed.clock, 1);
    const calendar::OrgMonth second = monthBefore(seed.clock, 2);
    // Works as in seedPayoutHistory, except that the note is bound directly and therefore has to
    // be given in each call.
    const auto insertPayout = [&](const calendar::OrgMonth &period, double amount, const char *note,
                                  const std::string &createdAt, const char *cancelReason) {
        const std::string id = crypto::newId();
        db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, note, "
                   "settled_bonus_ids, settled_deduction_ids, cancelled_at, cancel_reason, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, '[]', '[]', ?, ?, ?, ?)",
            {id, seed.orgId, employee["id"], amount, period.startIso, wire::isoFromOrgWall(period.lastDate, "23:59"),
                note, cancelReason ? SqlParam(createdAt) : SqlParam(nullptr),
                cancelReason ? SqlParam(cancelReason) : SqlParam(nullptr), seed.managerUserId, createdAt});
        return id;
    };
    // The reason is a std::string here because the task bonus at the end builds its text at run
    // time.
    const auto insertMovement = [&](const char *table, double amount, const std::string &reason, const std::string &at,
                                    const std::string &payoutId) {
        const std::string id = crypto::newId();
        db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, seed.orgId, employee["id"], amount, reason, payoutId.empty() ? SqlParam(nullptr) : SqlParam(payoutId),
                seed.managerUserId, at});
        if (!payoutId.empty()) {
            const std::string column
                = std::string(table) == "finance_bonuses" ? "settled_bonus_ids" : "settled_deduction_ids";
            db.execute("UPDATE salary_payouts SET " + column + " = json_insert(" + column + ", '$[#]', ?) WHERE id = ?",
                {id, payoutId});
        }
    };
    const double salary = employee["salary"].get<double>();
    // The id is kept because the bonus and the deduction that follow are settled by this payout;
    // the payout has to be stored before they are.
    const std::string settledSecond
        = insertPayout(second, salary, "راتب الشهر", wire::isoFromOrgWall(dayOf(second, 28), "11:00"), nullptr);
    insertMovement("finance_bonuses", 25000, "مكافأة التزام بالمواعيد", wire::isoFromOrgWall(dayOf(second, 9), "10:30"),
        settledSecond);
    insertMovement(
        "finance_deductions", 10000, "تأخير صباحي", wire::isoFromOrgWall(dayOf(second, 17), "08:50"), settledSecond);
    (void)insertPayout(last, salary, "صرف الراتب", wire::isoFromOrgWall(dayOf(last, 26), "12:00"), "مبلغ غير صحيح");
    // This bonus and the deduction after it stay open. The later payout of salary - 7500 already
    // allows for the deduction but not for the bonus, so from these rows 15000 of last month
    // remains; the cancelled payout does not count in the reports.
    insertMovement("finance_bonuses", 15000, "عمل إضافي مسائي", wire::isoFromOrgWall(dayOf(last, 5), "18:00"), {});
    insertMovement("finance_deductions", 7500, "غياب نصف يوم", wire::isoFromOrgWall(dayOf(last, 19), "09:15"), {});
    (void)insertPayout(last, salary - 7500, "راتب الشهر السابق", daysAgo(seed.clock, 0), nullptr);
    // These movements are placed by days back from now, not by a day of a month, so which month
    // they fall in depends on the day of seeding.
    insertMovement("finance_bonuses", 20000, "مكافأة خدمة العملاء", daysAgo(seed.clock, 8), {});
    insertMovement("finance_deductions", 5000, "", daysAgo(seed.clock, 3), {});
    insertMovement("finance_deductions", 6000, "تأخير عن الاجتماع", daysAgo(seed.clock, 1), {});
    // Needs the tasks to be seeded before finance. An employee without a task gets no such bonus,
    // and nothing fails.
    if (const auto task
        = db.queryOne("SELECT id FROM tasks WHERE employee_id = ? ORDER BY created_at", {employee["id"]}))
        insertMovement("finance_bonuses", 12000,
            std::string("مكافأة إنجاز مهمة (معرّف المهمة: ") + (*task)["id"].get<std::string>() + ")",
            daysAgo(seed.clock, 2), {});
}

// The deductions log's history: about 75 deductions two to seven months back, spread over staff the other demo
// movements leave alone, the branch administrator's proxy record and two people of the second branch.
void seedDeductionsHistory(DemoSeed &seed)
{
    // Picked with i % 6 below, so the number of entries and that divisor have to change together.
    static const char *const reasons[]
        = {"تأخير صباحي", "غياب بدون إذن", "مخالفة الانضباط", "انصراف مبكر", "تأخير عن الاجتماع", "غياب نصف يوم"};
    std::vector<std::string> people;
    // None of these positions appears in the bonus and deduction tables of seedFinance. The size
    // check lets a shorter employee list go through with fewer people.
    for (const std::size_t index : {4U, 5U, 6U, 8U, 10U}) {
        if (index < seed.employees.size())
            people.push_back(seed.employees[index]["id"].get<std::string>());
    }
    if (const auto proxy = seed.db.queryOne(
            "SELECT id FROM employees WHERE org_id = ? AND is_branch_admin_proxy = 1 LIMIT 1", {seed.orgId}))
        people.push_back((*proxy)["id"].get<std::string>());
    // The loop below takes a remainder by people.size(), which would be a division by zero on an
    // empty list.
    if (people.empty())
        return;
    // Each value is computed from i instead of drawn at random, so the spread over people, amounts
    // and times repeats from run to run; only the ids and the months' position on the calendar
    // change.
    for (int i = 0; i < 75; ++i) {
        // Gives 2 to 7 months back, keeping this history out of the current and the last month.
        const calendar::OrgMonth month = monthBefore(seed.clock, 2 + i % 6);
        // The remainder is 0, 7, 14 or 21, so the deductions fall on day 1, 8, 15 or 22.
        const int day = 1 + (i * 7) % 28;
        char time[8];
        // Hours run from 8 to 16. For i = 5 this is 8 + 5 = 13 and 65 % 60 = 5, giving "13:05".
        std::snprintf(time, sizeof time, "%02d:%02d", 8 + i % 9, (i * 13) % 60);
        // Continuing with i = 5: seven months back, on day 8, an amount of 2500 + 500 * 5 = 5000.
        // Amounts range from 2500 to 7500, and the deductions stay open.
        seed.db.execute("INSERT INTO finance_deductions (id, org_id, employee_id, amount, reason, salary_payout_id, "
                        "created_by, created_at) VALUES (?, ?, ?, ?, ?, NULL, ?, ?)",
            {crypto::newId(), seed.orgId, people[std::size_t(i) % people.size()], 2500.0 + 500.0 * (i % 11),
                reasons[i % 6], seed.managerUserId, wire::isoFromOrgWall(dayOf(month, day), time)});
    }
}

// Writes the first employee's payout, then the movements, then the payout's settled lists, and
// calls the history helpers last. Each step checks that its employee or task exists, so a small or
// empty staff list gives less data instead of an error.
void seedFinance(DemoSeed &seed)
{
    Database &db = seed.db;
    struct Movement
    {
        // A position in seed.employees, not an id; positions past the end are skipped on insert.
        std::size_t employee;
        double amount;
        const char *reason;
        int daysAgo;
        // Takes effect only for position 0, the employee who owns the payout created below.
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
    // These collect the ids while the movements are inserted and are written to the payout in one
    // update afterwards.
    Json settledBonuses = Json::array();
    Json settledDeductions = Json::array();
    if (!seed.employees.empty()) {
        payoutId = crypto::newId();
        const Json &employee = seed.employees[0];
        // The 50000 added to the salary is the first entry of the bonus table, which this payout
        // settles. The period runs from 60 to 31 days before today and the payout is made 30 days
        // back, just after it.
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
        // All three conditions are needed: the entry is marked, it belongs to the payout's
        // employee, and the payout was really created. Without the second, one person's payout
        // would settle another's movement.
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
        // The task is matched by its exact title, so renaming it where tasks are seeded makes the
        // movement disappear here without an error.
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
    // Replaces the '[]' stored at the insert, so it has to run after both loops have filled the
    // lists.
    if (!payoutId.empty())
        db.execute("UPDATE salary_payouts SET settled_bonus_ids = ?, settled_deduction_ids = ? WHERE id = ?",
            {settledBonuses.dump(), settledDeductions.dump(), payoutId});
    if (!seed.employees.empty())
        seedOwnMonths(seed, seed.employees[0]);
    seedDeductionsHistory(seed);
    int monthlySeeded = 0;
    // Starts at 1 because position 0 already got its months from seedOwnMonths, and stops once two
    // monthly employees are served.
    for (std::size_t i = 1; i < seed.employees.size() && monthlySeeded < 2; ++i) {
        // The helpers derive their payouts from the salary: with 0, the corrected payout in
        // seedPayoutHistory would come to -20000.
        if (seed.employees[i]["salary_type"] == "monthly" && seed.employees[i]["salary"].get<double>() > 0) {
            // The value before the increment decides: the first match gets the payout history, the
            // second the partly paid month.
            if (monthlySeeded++ == 0)
                seedPayoutHistory(seed, seed.employees[i]);
            else
                seedPartlyPaidMonth(seed, seed.employees[i]);
        }
    }
}

} // namespace

// Only gathers the hooks; nothing runs until the server calls them. The finance tables have to
// exist before seedDemo, because the seeding inserts straight into them.
Module financeModule()
{
    Module module;
    module.name = "finance";
    module.migrate = [](Database &db) { db.script(schema::finance); };
    module.routes = financeRoutes;
    module.seedDemo = seedFinance;
    return module;
}

} // namespace devserver

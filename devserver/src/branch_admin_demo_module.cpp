// The branch administrators' own month: attendance, bonuses, deductions and payouts of the Karrada administrator
// and of her deputy on a daily wage, an administrator whose proxy employee is missing, and a month of their
// actions in the log. Seeded after the rest of the demo so that it can refer to every account.
#include "crypto.h"
#include "employee_day.h"
#include "module.h"
#include "wire.h"

#include <array>

namespace devserver {

namespace {

constexpr const char *kDeputyEmail = "karrada.deputy@rafidain-demo.iq";
// The deputy's e-mail as some of the log's rows carry it.
constexpr const char *kDeputyMixedCaseEmail = "Karrada.Deputy@Rafidain-Demo.IQ";

// Requires the proxy flag as well as the user id, so an ordinary employee record linked to the
// same account is not picked up.
std::optional<Json> proxyOfUser(Database &db, const Json &userId)
{
    return db.queryOne("SELECT * FROM employees WHERE user_id = ? AND is_branch_admin_proxy = 1", {userId});
}

// workDate is the day the punch counts for and day is the calendar day it happens on. They differ
// for the check-out of a night shift.
void punch(DemoSeed &seed, const Json &proxy, const char *type, const std::string &workDate, const std::string &day,
    const char *time)
{
    const std::string at = wire::isoFromOrgWall(day, time);
    // Both sides are ISO text, so comparing strings compares times as long as the two share one
    // format. A punch still ahead of the clock is dropped silently.
    if (at > seed.clock.isoNow())
        return;
    seed.db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                    "work_date, face_verified, source, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 'mobile', ?)",
        {crypto::newId(), seed.orgId, proxy["branch_id"], proxy["id"], std::string(type), at, workDate, at});
}

// From the 1st of this month up to yesterday: on time, late, an absence, a leave day and a night shift. The kind
// goes by the working day counted back from yesterday, so that no kind lands on a weekend and drops out.
void seedMonthAttendance(DemoSeed &seed, const Json &proxy, int variant)
{
    const std::string today = seed.clock.orgDate();
    // Keeps the year and month with their dashes: "2024-05-17" becomes "2024-05-" and then
    // "2024-05-01". Dates in this form sort as text, which the loop condition relies on.
    const std::string first = today.substr(0, 8) + "01";
    // Starting at yesterday leaves today without punches from here. On the 1st of a month
    // yesterday is already before first, so the loop adds nothing.
    int offset = -1;
    int workDay = 0;
    for (std::string day = seed.clock.orgDate(offset); day >= first; day = seed.clock.orgDate(--offset)) {
        // Skipped before workDay is raised, so these days do not use up a kind.
        if (wire::weekdayOf(day) == 5 || wire::weekdayOf(day) == 6)
            continue;
        // With variant 0 the working days back from yesterday get kinds 1, 2, 3, 4, 5, 6, 0 and
        // then repeat. Variant 1 starts at 2, so two administrators do not show the same pattern
        // on the same days.
        const int kind = (++workDay + variant) % 7;
        if (kind == 3)
            continue; // absent
        // The leave starts and ends on the same day and takes the place of both punches.
        if (kind == 5) {
            seed.db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                            "is_paid, note, created_at) VALUES (?, ?, ?, 'daily_paid', ?, ?, 1, 'إجازة', ?)",
                {crypto::newId(), seed.orgId, proxy["id"], day, day, wire::isoFromOrgWall(day, "08:00")});
            continue;
        }
        // The check-out falls on the next calendar day but keeps the work date of the check-in, so
        // the two can be paired as one shift.
        if (kind == 6) {
            punch(seed, proxy, "check_in", day, day, "22:00");
            punch(seed, proxy, "check_out", day, addDays(day, 1), "06:00");
            continue;
        }
        // Kind 1 is the late arrival. Kinds 0, 2 and 4 share the ordinary one.
        punch(seed, proxy, "check_in", day, day, kind == 1 ? "09:40" : "08:55");
        punch(seed, proxy, "check_out", day, day, "17:05");
    }
}

// The table name is joined into the SQL because a placeholder cannot stand for an identifier. It
// must therefore come from a literal in the code, as in the calls of seedMonthFinance, and the
// table must have exactly these columns.
std::string insertMovement(DemoSeed &seed, const char *table, const Json &proxy, double amount, const char *reason,
    const std::string &createdAt)
{
    const std::string id = crypto::newId();
    seed.db.execute(std::string("INSERT INTO ") + table
            + " (id, org_id, employee_id, amount, reason, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, seed.orgId, proxy["id"], amount, std::string(reason), seed.managerUserId, createdAt});
    return id;
}

// Writes one payout and returns its id so that a deduction can be tied to it. A cancelled payout
// stays in the table as a row with cancelled_at and a reason, and its cancellation time equals its
// creation time. For a normal payout both of those fields are NULL.
std::string insertPayout(DemoSeed &seed, const Json &proxy, double amount, const std::string &periodDay,
    const std::string &createdAt, bool cancelled)
{
    const std::string id = crypto::newId();
    seed.db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, note, "
                    "cancelled_at, cancel_reason, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, seed.orgId, proxy["id"], amount, wire::isoFromOrgWall(periodDay, "00:00"),
            wire::isoFromOrgWall(addDays(periodDay.substr(0, 8) + "28", 3).substr(0, 8) + "01", "00:00"),
            cancelled ? SqlParam(std::string("صرف ملغى")) : SqlParam(std::string("راتب")),
            cancelled ? SqlParam(createdAt) : SqlParam(nullptr),
            cancelled ? SqlParam(std::string("مبلغ خاطئ")) : SqlParam(nullptr), seed.managerUserId, createdAt});
    return id;
}

// Bonuses and deductions of this month (one deduction settled by this month's payout), last month's salary paid
// on the 2nd of this month, and a cancelled payout.
void seedMonthFinance(DemoSeed &seed, const Json &proxy, double salary)
{
    const std::string today = seed.clock.orgDate();
    const std::string first = today.substr(0, 8) + "01";
    const std::string previous = firstOfPreviousMonth(today);
    // On the 1st the 2nd is still to come, so the payment is dated today instead of in the future.
    const std::string second = addDays(first, 1) <= today ? addDays(first, 1) : today;
    // The period is the previous month although the payment is dated in this one, so the two dates
    // must not be derived from each other.
    insertPayout(seed, proxy, salary, previous, wire::isoFromOrgWall(second, "10:00"), false);
    insertPayout(seed, proxy, 100000, first, wire::isoFromOrgWall(today, "08:30"), true);
    // The id is kept because the deduction inserted further down is settled by this payout.
    const std::string settlingPayout
        = insertPayout(seed, proxy, 250000, first, wire::isoFromOrgWall(today, "09:00"), false);
    insertMovement(seed, "finance_bonuses", proxy, 50000, "مكافأة أداء", wire::isoFromOrgWall(first, "11:00"));
    insertMovement(seed, "finance_bonuses", proxy, 25000, "مكافأة عمل إضافي", wire::isoFromOrgWall(today, "07:30"));
    insertMovement(seed, "finance_deductions", proxy, 15000, "خصم تأخير", wire::isoFromOrgWall(first, "12:00"));
    const std::string settled
        = insertMovement(seed, "finance_deductions", proxy, 20000, "خصم غياب", wire::isoFromOrgWall(first, "12:30"));
    // The settlement is stored from both sides: the deduction points to its payout, and the payout
    // lists its deductions as JSON text, here an array with one id. Both updates need the two rows
    // to exist already.
    seed.db.execute("UPDATE finance_deductions SET salary_payout_id = ? WHERE id = ?", {settlingPayout, settled});
    seed.db.execute("UPDATE salary_payouts SET settled_deduction_ids = ? WHERE id = ?",
        {Json::array({settled}).dump(), settlingPayout});
}

// Copies the names and number into the row as they are now, so the entry does not depend on a
// later lookup. The e-mail is a separate argument so that its spelling can differ from the actor's
// account. The entity id is freshly made and points to no seeded record.
void insertAction(DemoSeed &seed, const Json &actor, const std::string &email, const char *action,
    const char *entityType, const std::string &label, const Json &employee, const Json &before, const Json &after,
    const std::string &createdAt)
{
    // A null must be caught before dump(), which would otherwise store the four-letter text "null"
    // in place of an SQL NULL.
    const auto text = [](const Json &value) { return value.is_null() ? SqlParam(nullptr) : SqlParam(value.dump()); };
    seed.db.execute("INSERT INTO branch_admin_actions (id, org_id, actor_user_id, actor_email, actor_name, action, "
                    "entity_type, entity_id, entity_label, employee_number, employee_name, before_json, after_json, "
                    "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {crypto::newId(), seed.orgId, actor["id"], email, actor["full_name"], std::string(action),
            std::string(entityType), crypto::newId(), label.empty() ? SqlParam(nullptr) : SqlParam(label),
            employee.is_null() ? Json() : employee["employee_number"],
            employee.is_null() ? Json() : employee["full_name"], text(before), text(after), createdAt});
}

// Three actions a day from the 1st of this month (at most 12 days back), a fifth of them today's; every third
// one of the deputy with his e-mail in mixed case, some without label or employee.
void seedActions(DemoSeed &seed, const Json &karrada, const Json &deputy)
{
    // The loop picks from this list by n modulo 6. Since the deputy acts when n % 3 is 2, he gets
    // only indexes 2 and 5: creating a payout and updating a task.
    constexpr std::array kKinds {std::pair {"update", "employees"}, std::pair {"create", "tasks"},
        std::pair {"create", "finance_payout"}, std::pair {"delete", "tasks"}, std::pair {"cancel", "finance_payout"},
        std::pair {"update", "tasks"}};
    const std::string today = seed.clock.orgDate();
    const std::string first = today.substr(0, 8) + "01";
    // Counts on across days and also past skipped entries, so the mix of actors, kinds and gaps
    // does not depend on the time of seeding.
    int n = 0;
    // Today is offset 0 and the last possible offset is -11, which makes twelve days at most.
    // Early in the month the second condition ends the loop sooner.
    for (int offset = 0; offset > -12 && seed.clock.orgDate(offset) >= first; --offset) {
        const std::string day = seed.clock.orgDate(offset);
        const int perDay = offset == 0 ? 6 : 3;
        for (int i = 0; i < perDay; ++i, ++n) {
            const bool byDeputy = n % 3 == 2;
            const Json &actor = byDeputy ? deputy : karrada;
            // Both conditions hold for n = 2, 8, 14 and so on, which is every second action of the
            // deputy. The others carry the address as stored.
            const std::string email
                = byDeputy && n % 2 == 0 ? std::string(kDeputyMixedCaseEmail) : actor["email"].get<std::string>();
            const auto &[action, type] = kKinds.at(static_cast<std::size_t>(n) % kKinds.size());
            const Json &employee = seed.employees.empty() || n % 4 == 3
                ? Json()
                : seed.employees[static_cast<std::size_t>(n) % seed.employees.size()];
            const std::string label = n % 5 == 4 ? std::string() : "عنصر " + std::to_string(n + 1);
            // A creation has nothing before it and a deletion nothing after it, while updates and
            // cancellations have both. For n = 3, a deletion, before holds the amount 3000 and
            // after is null.
            const Json before
                = std::string(action) == "create" ? Json() : Json {{"title", "قبل"}, {"amount", n * 1000}};
            const Json after = std::string(action) == "delete" ? Json() : Json {{"title", "بعد"}, {"amount", n * 1500}};
            // Each step of i adds a full hour and the minutes stay below 60, so times rise within
            // a day. Yesterday's first entry has n = 6 and i = 0, giving 480 + 42 minutes, or
            // 08:42.
            const std::string at = wire::isoFromOrgWall(day, hhmm((8 + i) * 60 + (n * 7) % 60));
            if (at <= seed.clock.isoNow())
                insertAction(seed, actor, email, action, type, label, employee, before, after, at);
        }
    }
}

// Needs both administrators to exist already, one found by the seed's user id and the other by
// e-mail. If either is missing nothing is added, not even the account without a proxy.
void seedBranchAdminMonth(DemoSeed &seed)
{
    Database &db = seed.db;
    const auto karrada = db.queryOne("SELECT id, email, full_name FROM users WHERE id = ?", {seed.branchAdminUserId});
    const auto deputy
        = db.queryOne("SELECT id, email, full_name FROM users WHERE email = ?", {std::string(kDeputyEmail)});
    if (!karrada || !deputy)
        return;
    db.execute("UPDATE users SET attendance_enabled = 1 WHERE id = ?", {(*deputy)["id"]});
    int variant = 0;
    // The loop holds pointers into the two optionals, so no rows are copied. A missing proxy skips
    // attendance and finance for that administrator but not the logged actions below.
    for (const Json *admin : {&*karrada, &*deputy}) {
        const auto proxy = proxyOfUser(db, (*admin)["id"]);
        if (!proxy)
            continue;
        seedMonthAttendance(seed, *proxy, variant++);
        // A salary that is not a number becomes 0, and the payout for last month is then recorded
        // with that amount.
        seedMonthFinance(seed, *proxy, (*proxy)["salary"].is_number() ? (*proxy)["salary"].get<double>() : 0.0);
    }
    seedActions(seed, *karrada, *deputy);
    // Attendance on, but the proxy employee was lost: the profile offers to set it up again.
    const std::string userId = crypto::newId();
    // No employees row follows this insert, and that absence is the case being shown. The password
    // is the hash of a new id that is not kept anywhere, so the account exists to be looked at
    // rather than signed in to.
    db.execute("INSERT INTO users (id, org_id, role, email, password_hash, full_name, job_title, can_manage_leaves, "
               "is_active, attendance_enabled, tasks_enabled, created_at) VALUES (?, ?, 'branch_admin', ?, ?, ?, "
               "'معاون مدير الفرع', 1, 1, 1, 0, ?)",
        {userId, seed.orgId, std::string("no.proxy@rafidain-demo.iq"),
            crypto::hashPassword(crypto::newId(), seed.passwordHashIterations), std::string("سيف علي الكناني"),
            seed.clock.isoNow()});
    db.execute("INSERT INTO branch_admin_branches (user_id, branch_id) VALUES (?, ?)", {userId, seed.mainBranchId});
}

} // namespace

// Sets just a name and a seeding hook, so this module adds no routes or migration of its own.
Module branchAdminDemoModule()
{
    Module module;
    module.name = "branch_admin_demo";
    module.seedDemo = seedBranchAdminMonth;
    return module;
}

} // namespace devserver

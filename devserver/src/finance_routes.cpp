/*
 * Serves the finance endpoints: listing, adding and deleting bonuses and deductions, making,
 * correcting and cancelling salary payouts, and reporting a month per employee. Handlers first
 * check the user and the employee, then the input, and do multi-step writes in one transaction.
 * The state that ties them together is a movement's salary_payout_id: a payout sets it, a
 * cancellation clears it, and deletion is refused while it is set. Both reports get their figures
 * from personMonth, which counts a movement by its creation and a payout by the start of its
 * period.
 */
#include "finance_routes.h"

#include "api_error.h"
#include "audit_log.h"
#include "crypto.h"
#include "org_calendar.h"
#include "router.h"
#include "wire.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace devserver {

namespace {

// Shared by the single and the bulk delete, so both refuse a settled movement with the same words.
constexpr const char *kSettledMovement = "لا يمكن حذف حركة سُوِّيت ضمن صرف راتب";
// Used by the early check in requirePayout and by the later one in changeOpenPayout, so a client
// sees one message whichever of them catches the cancellation.
constexpr const char *kPayoutCancelled = "هذا الصرف ملغى";

// The two movement tables share one shape; the route decides which.
struct MovementTable
{
    // Joined directly into SQL text, where a placeholder cannot stand for a table name. It must
    // stay a constant from the code and never come from a request.
    const char *table;
    const char *notFound;
};
constexpr MovementTable kBonuses {"finance_bonuses", "المكافأة غير موجودة"};
constexpr MovementTable kDeductions {"finance_deductions", "الخصم غير موجود"};

// Picks the columns a client gets; org_id and created_by are left out. The row must come from a
// SELECT with all of these columns.
Json movementJson(const Json &row)
{
    return {{"id", row["id"]}, {"employee_id", row["employee_id"]}, {"amount", row["amount"]},
        {"created_at", row["created_at"]}, {"reason", row["reason"]}, {"salary_payout_id", row["salary_payout_id"]}};
}

// What the action log keeps of a payout, in this order.
Json payoutAudit(const Json &row)
{
    Json out = Json::object();
    // A key absent from the row is recorded as null, so each entry has the same six fields.
    for (const char *key : {"amount_paid", "period_start", "period_end", "note", "cancelled_at", "cancel_reason"})
        out[key] = row.value(key, Json());
    return out;
}

// A null before means the payout was just created. The callers run this after their transaction,
// with the row as it was and the row as it was read back.
void recordPayoutAction(RequestContext &ctx, const char *action, const Json &before, const Json &after)
{
    const Json &row = after.is_null() ? before : after;
    // The employee may have been deleted since the change was stored; the entry is then written
    // with an empty label and no employee data.
    const auto employee = ctx.db.queryOne("SELECT * FROM employees WHERE id = ?", {row["employee_id"]});
    const std::string label = employee ? (*employee)["full_name"].get<std::string>() : std::string();
    recordBranchAdminAction(ctx,
        {action, "payout", row["id"].get<std::string>(), label, employee ? *employee : Json(),
            before.is_null() ? Json() : payoutAudit(before), after.is_null() ? Json() : payoutAudit(after)});
}

// Leaves out the lists of settled movement ids; a client sees that link from the other side, as
// salary_payout_id on each movement.
Json payoutJson(const Json &row)
{
    return {{"id", row["id"]}, {"employee_id", row["employee_id"]}, {"amount_paid", row["amount_paid"]},
        {"created_at", row["created_at"]}, {"period_start", row["period_start"]}, {"period_end", row["period_end"]},
        {"note", row["note"]}, {"cancelled_at", row["cancelled_at"]}, {"cancel_reason", row["cancel_reason"]}};
}

// The instant a payout is counted in: its period start, else its creation.
std::string payoutMonthInstant(const Json &row)
{
    // A payout made in March for a period that starts on 1 February therefore counts in February.
    // An empty start is treated like a missing one.
    const Json &start = row["period_start"];
    if (start.is_string() && !start.get<std::string>().empty())
        return start.get<std::string>();
    return row["created_at"].get<std::string>();
}

std::string requiredInstant(const RequestBody &body, const std::string &key)
{
    // Bringing the input to one form matters beyond validation: createPayout and patchPayout
    // compare the period's two ends as plain strings.
    const auto normalized = calendar::normalizedInstant(body.text(key));
    if (!normalized)
        failValidation("قيمة الحقل \"" + key + "\" ليست تاريخاً صالحاً", {"body", key}, "datetime_parsing");
    return *normalized;
}

// created_from / created_to as organisation dates, to= inclusive.
void addCreatedRange(const RequestContext &ctx, std::string &where, SqlParams &params)
{
    // Both conditions are appended with AND, so the caller's where must already hold a condition.
    // They also count on the alias m for the movement table.
    if (const auto from = ctx.queryDate("created_from",
            {"قيمة \"created_from\" غير صالحة", DateQuery::Absent::nothing, false, true, "date_parsing"})) {
        where += " AND m.created_at >= ?";
        params.emplace_back(wire::isoFromOrgWall(*from, "00:00"));
    }
    // The end day is included by taking midnight of the following day as an exclusive bound:
    // 2025-03-31 becomes created_at before 2025-04-01 00:00 in the organisation's time. Comparing
    // with the day itself would lose what was created during it.
    if (const auto to = ctx.query("created_to"); to && !to->empty()) {
        // Also serves as the format check, since it yields nothing for a date it cannot step on
        // from.
        const auto after = calendar::nextDate(*to);
        if (!after)
            failValidation("قيمة \"created_to\" غير صالحة", {"query", "created_to"}, "date_parsing");
        where += " AND m.created_at < ?";
        params.emplace_back(wire::isoFromOrgWall(*after, "00:00"));
    }
}

// The employee row whose money the signed-in manager may change. A branch administrator's own pay record is the
// organisation manager's: no branch administrator changes his own or a fellow administrator's.
Json requirePayableEmployee(const RequestContext &ctx, const std::string &employeeId)
{
    // The one gate for changes to money: creating or deleting movements and creating, correcting
    // or cancelling payouts all pass through it, so a tighter rule belongs here and not in the
    // handlers.
    return ctx.requireWritableEmployee(employeeId);
}

// Chooses whose movements are listed in this order: the employee asked for, a missing-field error
// where the route demands one, the branches in a manager's scope, or the signed-in employee's own.
// The date range then narrows that choice.
void listMovements(RequestContext &ctx, const MovementTable &kind, bool employeeRequired, int maxLimit)
{
    const wire::PageRequest page = ctx.page(20, maxLimit);
    std::string where;
    SqlParams params;
    const auto employeeId = ctx.query("employee_id");
    if (employeeId && !employeeId->empty()) {
        (void)ctx.requireEmployee(*employeeId);
        where = "m.employee_id = ?";
        params.emplace_back(*employeeId);
    } else if (employeeRequired) {
        failValidation("الحقل \"employee_id\" مطلوب", {"query", "employee_id"}, "missing");
    } else if (ctx.user().isManager()) {
        // The scope is a condition on e.branch_id, which is why the query below joins employees
        // even though only movement columns are returned.
        auto [scope, scopeParams] = ctx.branchScope("e.branch_id");
        where = scope;
        params = std::move(scopeParams);
    } else {
        where = "m.employee_id = ?";
        // An employee who names nobody gets his own list, not an error.
        params.emplace_back(ctx.user().employeeId);
    }
    addCreatedRange(ctx, where, params);
    // The count and the page share this text and its parameters, so the total always belongs to
    // the same filter as the items.
    const std::string from
        = std::string(" FROM ") + kind.table + " m JOIN employees e ON e.id = m.employee_id WHERE " + where;
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n" + from, params).value()["n"].get<std::int64_t>();
    // The limit and the offset go last because their placeholders come after those of the filter.
    // They are added to a copy, apart from the parameters the count used.
    SqlParams pageParams = params;
    pageParams.emplace_back(page.limit);
    pageParams.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    // The id settles ties between movements created at the same instant; without it, rows could
    // repeat or go missing between pages.
    for (const Json &row :
        ctx.db.query("SELECT m.*" + from + " ORDER BY m.created_at DESC, m.id LIMIT ? OFFSET ?", pageParams))
        items.push_back(movementJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total));
}

// Serves both kinds of movement. The organisation is taken from the employee's row and not from
// the request, and the new movement is always open; only createPayout can settle it.
void createMovement(RequestContext &ctx, const MovementTable &kind)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    const std::string employeeId = body.nonBlankText("employee_id");
    const Json employee = requirePayableEmployee(ctx, employeeId);
    const double amount = body.number("amount");
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well. The second test refuses infinity.
    if (!(amount > 0) || !std::isfinite(amount))
        failValidation("المبلغ يجب أن يكون أكبر من صفر", {"body", "amount"}, "greater_than");
    const auto reason = body.optText("reason");
    const std::string id = crypto::newId();
    // Written and read back together: the employee may be deleted in between.
    const Json row = ctx.db.transaction([&] {
        // A reason that is missing or only blanks is stored as NULL, so the lists never show an
        // entry of mere spaces.
        ctx.db.execute(std::string("INSERT INTO ") + kind.table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_by, created_at) "
                  "VALUES (?, ?, ?, ?, ?, NULL, ?, ?)",
            {id, employee["org_id"], employeeId, amount,
                reason && !trimmed(*reason).empty() ? SqlParam(trimmed(*reason)) : SqlParam(nullptr), ctx.user().userId,
                ctx.server.clock.isoNow()});
        return ctx.db.queryOne(std::string("SELECT * FROM ") + kind.table + " WHERE id = ?", {id}).value();
    });
    ctx.send(movementJson(row), 201);
}

// The movement row when the signed-in manager may change it.
Json requireMovement(RequestContext &ctx, const MovementTable &kind, const std::string &id)
{
    // The employee to check is read from the stored row, not from the request, so naming another
    // employee cannot get past the gate.
    const auto row = ctx.db.queryOne(std::string("SELECT * FROM ") + kind.table + " WHERE id = ?", {id});
    if (!row)
        failNotFound(kind.notFound);
    (void)requirePayableEmployee(ctx, (*row)["employee_id"].get<std::string>());
    return *row;
}

void deleteMovement(RequestContext &ctx, const MovementTable &kind)
{
    ctx.requireManager();
    const Json row = requireMovement(ctx, kind, trimmed(ctx.param(1)));
    // The payout lists this id among those it settled and was worked out with it. Cancelling the
    // payout opens the movement again, and then it can be deleted.
    if (row["salary_payout_id"].is_string())
        fail(409, kSettledMovement);
    ctx.db.execute(std::string("DELETE FROM ") + kind.table + " WHERE id = ?", {row["id"]});
    ctx.noContent();
}

// Deletes a list of deductions under the same rules as deleteMovement, except that ids that are
// not found are passed over. The reply gives the number of rows really removed.
void bulkDeleteDeductions(RequestContext &ctx)
{
    ctx.requireManager();
    // A missing key turns into null here and is refused by the array check that follows.
    const Json &ids = ctx.body().json().value("ids", Json());
    if (!ids.is_array())
        failValidation("الحقل \"ids\" يجب أن يكون قائمة", {"body", "ids"}, "list_type");
    std::int64_t deleted = 0;
    // One transaction spans the whole list, so a refusal in the middle concerns the deletions
    // before it too and not just the one id.
    ctx.db.transaction([&] {
        for (const Json &value : ids) {
            if (!value.is_string())
                failValidation("معرّفات الخصومات يجب أن تكون نصوصاً", {"body", "ids"}, "string_type");
            const auto row
                = ctx.db.queryOne("SELECT * FROM finance_deductions WHERE id = ?", {trimmed(value.get<std::string>())});
            // An id already gone is no error. For the ids a, a, x where only a exists, the second
            // a and x find no row and the reply is 1.
            if (!row)
                continue;
            (void)requirePayableEmployee(ctx, (*row)["employee_id"].get<std::string>());
            if ((*row)["salary_payout_id"].is_string())
                fail(409, kSettledMovement);
            deleted += ctx.db.execute("DELETE FROM finance_deductions WHERE id = ?", {(*row)["id"]});
        }
    });
    ctx.send({{"deleted", deleted}});
}

// Lists one employee's payouts, newest first. Cancelled ones are included, and the client tells
// them apart by cancelled_at. Naming the employee is required from everyone, and requireEmployee
// decides whether the user may see him.
void listPayouts(RequestContext &ctx)
{
    const wire::PageRequest page = ctx.page(100, 100);
    const auto employeeId = ctx.query("employee_id");
    if (!employeeId || employeeId->empty())
        failValidation("الحقل \"employee_id\" مطلوب", {"query", "employee_id"}, "missing");
    (void)ctx.requireEmployee(*employeeId);
    // Uses the same condition as the page query below; a filter added to one has to be added to
    // the other.
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n FROM salary_payouts WHERE employee_id = ?", {*employeeId})
                           .value()["n"]
                           .get<std::int64_t>();
    Json items = Json::array();
    for (const Json &row : ctx.db.query("SELECT * FROM salary_payouts WHERE employee_id = ? "
                                        "ORDER BY created_at DESC, id LIMIT ? OFFSET ?",
             {*employeeId, page.limit, static_cast<long long>(page.offset())}))
        items.push_back(payoutJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total));
}

// Marks the listed open movements of the employee as settled by the payout; any other id is refused.
void settleMovements(RequestContext &ctx, const char *table, const char *key, const std::string &employeeId,
    const std::string &payoutId, Json &settledIds)
{
    // A missing key and an explicit null both mean that nothing of this kind is settled, which
    // differs from a value of the wrong type.
    const Json &ids = ctx.body().json().value(key, Json());
    if (ids.is_null())
        return;
    if (!ids.is_array())
        failValidation(std::string("الحقل \"") + key + "\" يجب أن يكون قائمة", {"body", key}, "list_type");
    for (const Json &value : ids) {
        if (!value.is_string())
            failValidation(std::string("الحقل \"") + key + "\" يجب أن يحوي نصوصاً", {"body", key}, "string_type");
        const std::string id = trimmed(value.get<std::string>());
        // Checks and claims in one statement: the movement must exist, belong to this employee and
        // still be open. Reading first and updating later would leave a gap in which another
        // payout could take the same movement.
        const auto changed = ctx.db.execute(std::string("UPDATE ") + table
                + " SET salary_payout_id = ? WHERE id = ? AND employee_id = ? "
                  "AND salary_payout_id IS NULL",
            {payoutId, id, employeeId});
        // No row changed means the id is unknown, someone else's or already settled. An id given
        // twice also ends here, as its first occurrence has just set salary_payout_id.
        if (changed != 1)
            fail(409, "الحركة " + id + " غير موجودة لهذا الموظف أو سُوِّيت من قبل");
        // The trimmed id is kept, so the payout's list matches the ids in the movement table
        // exactly.
        settledIds.push_back(id);
    }
}

// Reads the row as it is now stored, so replies and log entries show the database's state and not
// the request's. A row that no longer exists ends in the not-found error.
Json storedPayout(Database &db, const Json &id)
{
    auto row = db.queryOne("SELECT * FROM salary_payouts WHERE id = ?", {id});
    if (!row)
        failNotFound("الصرف غير موجود");
    return std::move(*row);
}

// Changes a payout that is still in force; one cancelled meanwhile (or gone with its employee) refuses the change.
void changeOpenPayout(RequestContext &ctx, const std::string &sql, SqlParams params, const Json &id)
{
    // The id is bound last because the WHERE clause is added after the placeholders of the SET
    // part.
    params.emplace_back(id);
    // The check for an open payout is part of the UPDATE itself, since the row read by
    // requirePayout may be out of date by now. Zero changed rows has two causes, and storedPayout
    // separates them: it fails with not found if the payout is gone, otherwise the conflict below
    // is reported.
    if (ctx.db.execute(sql + " WHERE id = ? AND cancelled_at IS NULL", params) == 0) {
        (void)storedPayout(ctx.db, id);
        fail(409, kPayoutCancelled);
    }
}

// Validates everything that does not need the movements, then stores the payout and settles its
// movements in one transaction. The amount is taken as given: it is not compared with the salary
// or with the sum of the settled movements.
void createPayout(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    const std::string employeeId = body.nonBlankText("employee_id");
    const Json employee = requirePayableEmployee(ctx, employeeId);
    const double amount = body.number("amount_paid");
    // A payout of 0 still settles the month's movements.
    if (!(amount >= 0) || !std::isfinite(amount))
        failValidation("المبلغ المصروف لا يمكن أن يكون سالباً", {"body", "amount_paid"}, "greater_than_equal");
    const std::string periodStart = requiredInstant(body, "period_start");
    const std::string periodEnd = requiredInstant(body, "period_end");
    // A string comparison, valid because both values have been normalised. Equal start and end are
    // accepted.
    if (periodEnd < periodStart)
        failValidation("نهاية الفترة قبل بدايتها", {"body", "period_end"}, "value_error");
    const auto note = body.optText("note");
    const std::string id = crypto::newId();
    // Read back before the commit: a branch deleted right after takes the payout with it.
    const Json created = ctx.db.transaction([&] {
        // The payout goes in first because settling writes its id into the movements.
        ctx.db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, period_end, "
                       "note, created_by, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, employee["org_id"], employeeId, amount, periodStart, periodEnd,
                note && !trimmed(*note).empty() ? SqlParam(trimmed(*note)) : SqlParam(nullptr), ctx.user().userId,
                ctx.server.clock.isoNow()});
        // Filled by settleMovements and then saved as JSON text. With nothing to settle, '[]' is
        // stored rather than NULL.
        Json bonusIds = Json::array();
        Json deductionIds = Json::array();
        settleMovements(ctx, "finance_bonuses", "settled_bonus_ids", employeeId, id, bonusIds);
        settleMovements(ctx, "finance_deductions", "settled_deduction_ids", employeeId, id, deductionIds);
        ctx.db.execute("UPDATE salary_payouts SET settled_bonus_ids = ?, settled_deduction_ids = ? WHERE id = ?",
            {bonusIds.dump(), deductionIds.dump(), id});
        return storedPayout(ctx.db, id);
    });
    // Runs after the transaction has returned, so a payout refused while settling leaves no entry
    // in the log.
    recordPayoutAction(ctx, "payout.create", Json(), created);
    ctx.send(payoutJson(created));
}

// The common start of correcting and cancelling. The cancelled state is checked last, after the
// employee's gate, so a manager without access to the employee is refused before he learns the
// payout's state.
Json requirePayout(RequestContext &ctx)
{
    ctx.requireManager();
    const auto row = ctx.db.queryOne("SELECT * FROM salary_payouts WHERE id = ?", {trimmed(ctx.param(1))});
    if (!row)
        failNotFound("الصرف غير موجود");
    (void)requirePayableEmployee(ctx, (*row)["employee_id"].get<std::string>());
    // Gives the usual case an early answer; changeOpenPayout repeats the test at the moment of
    // writing.
    if ((*row)["cancelled_at"].is_string())
        fail(409, kPayoutCancelled);
    return *row;
}

// The amount has to be sent every time, while the note and the period keep their stored values
// when left out. The settled movements are not touched; changing those means cancelling and paying
// anew.
void patchPayout(RequestContext &ctx)
{
    const Json row = requirePayout(ctx);
    const RequestBody &body = ctx.body();
    const double amount = body.number("amount_paid");
    // A correction may bring a payout down to nothing, never below.
    if (!(amount >= 0) || !std::isfinite(amount))
        failValidation("المبلغ المصروف لا يمكن أن يكون سالباً", {"body", "amount_paid"}, "greater_than_equal");
    // Three cases: without the field the old note stays, a blank or empty one clears it to null,
    // and any other text replaces it in trimmed form.
    Json note = row["note"];
    if (body.has("note")) {
        const auto text = body.optText("note");
        note = text && !trimmed(*text).empty() ? Json(trimmed(*text)) : Json(nullptr);
    }
    // Each end of the period can be changed alone; the other is then taken from the stored row.
    const std::string periodStart
        = body.optText("period_start") ? requiredInstant(body, "period_start") : row["period_start"].get<std::string>();
    const std::string periodEnd
        = body.optText("period_end") ? requiredInstant(body, "period_end") : row["period_end"].get<std::string>();
    // Compares the resulting pair, so a new start alone is still checked against the stored end.
    if (periodEnd < periodStart)
        failValidation("نهاية الفترة قبل بدايتها", {"body", "period_end"}, "value_error");
    const Json updated = ctx.db.transaction([&] {
        changeOpenPayout(ctx, "UPDATE salary_payouts SET amount_paid = ?, note = ?, period_start = ?, period_end = ?",
            {amount, note, periodStart, periodEnd}, row["id"]);
        return storedPayout(ctx.db, row["id"]);
    });
    // The row read before the change goes in as the earlier state, so the log shows both versions.
    recordPayoutAction(ctx, "payout.update", row, updated);
    ctx.send(payoutJson(updated));
}

// Keeps the payout's row and marks it cancelled, which takes it out of the monthly figures, and
// frees its movements for another payout.
void cancelPayout(RequestContext &ctx)
{
    const Json row = requirePayout(ctx);
    const auto reason = ctx.body().optText("reason");
    // Only one cancel lands: a second one at the same time finds the payout cancelled.
    const Json cancelled = ctx.db.transaction([&] {
        // Comes first so that a payout already cancelled is refused before any movement is
        // reopened. The payout's own settled lists stay as they were and still tell what it once
        // covered; only the movements' link back is cleared.
        changeOpenPayout(ctx, "UPDATE salary_payouts SET cancelled_at = ?, cancel_reason = ?",
            {ctx.server.clock.isoNow(),
                reason && !trimmed(*reason).empty() ? SqlParam(trimmed(*reason)) : SqlParam(nullptr)},
            row["id"]);
        // What the cancelled payout settled is open again.
        for (const char *table : {"finance_bonuses", "finance_deductions"})
            ctx.db.execute(std::string("UPDATE ") + table + " SET salary_payout_id = NULL WHERE salary_payout_id = ?",
                {row["id"]});
        return storedPayout(ctx.db, row["id"]);
    });
    recordPayoutAction(ctx, "payout.cancel", row, cancelled);
    ctx.send(payoutJson(cancelled));
}

// Used by both reports, so they accept the same years and months and refuse a missing one in the
// same way.
calendar::OrgMonth requestedMonth(const RequestContext &ctx)
{
    const int year = ctx.queryInt("year", 0, 1900, 9999);
    const int month = ctx.queryInt("month", 0, 1, 12);
    const auto result = calendar::orgMonth(year, month);
    if (!result)
        failValidation("السنة والشهر مطلوبان", {"query", "month"}, "missing");
    return *result;
}

// One person's month by the month salary rule: every movement created in the month counts, settled or not;
// paid is what the month's payouts that are not cancelled paid.
struct PersonMonth
{
    Json employee;
    // What the month earned before bonuses and deductions: the full salary of a monthly employee,
    // or the daily rate times the complete days. With 600000 here, 35000 in bonuses, 15000 in
    // deductions and 300000 paid, the remaining is 320000.
    double baseSalary = 0;
    double bonuses = 0;
    double deductions = 0;
    // What the month before paid, by period start.
    double previousPayout = 0;
    // Filled by the instant from payoutMonthInstant, so pay handed over in a later month still
    // counts in the month it was for.
    double paidInMonth = 0;
    // A value of 3 means both were seen that day; a date without attendance has no entry at all.
    std::map<std::string, int> dayStatus; // date -> bit 1 check-in, bit 2 check-out
    // Keyed by the organisation's date, in the same form as the dates employeeDaily steps through.
    std::map<std::string, double> dayBonuses, dayDeductions, dayPaid;
    std::map<std::string, std::vector<std::string>> dayNotes;

    [[nodiscard]] bool daily() const { return employee["salary_type"] == "daily"; }
    [[nodiscard]] double salary() const
    {
        // An employee without a numeric salary counts as earning 0 instead of failing the whole
        // report.
        return employee["salary"].is_number() ? employee["salary"].get<double>() : 0;
    }
    // The rule's remaining: negative when the month was overpaid.
    [[nodiscard]] double netRemaining() const { return baseSalary - deductions + bonuses - paidInMonth; }
};

// The organisation's date of the first working day, stored as an instant or a date; nothing when none is set.
std::optional<std::string> firstWorkDate(const Json &employee)
{
    const Json &stored = employee["first_work_day"];
    if (!stored.is_string())
        return std::nullopt;
    // Text that cannot be read as an instant is treated like no start date, so the employee's
    // months count in full.
    const auto instant = calendar::parseInstant(stored.get<std::string>());
    if (!instant)
        return std::nullopt;
    return calendar::orgDateOf(*instant);
}

// A month that ends before the employee's first working day carries nothing for him.
bool monthPrecedesStart(const Json &employee, const calendar::OrgMonth &month)
{
    // Dates in YYYY-MM-DD form sort as text. A start on 2025-04-01 is after 2025-03-31, so March
    // carries nothing; a start on the last day itself still counts the month.
    const auto start = firstWorkDate(employee);
    return start && *start > month.lastDate;
}

// Gathers attendance, movements and payouts, then works out the base salary, which for daily staff
// needs the attendance already collected. Totals and per-day maps are filled in the same pass, so
// the summary and the daily view agree.
PersonMonth personMonth(Database &db, const Json &employee, const calendar::OrgMonth &month)
{
    PersonMonth person;
    person.employee = employee;
    const Json id = employee["id"];
    // An instant that cannot be read gives an empty date: its amount still enters the month's
    // total but appears on no day.
    const auto dateOf = [](const std::string &iso) {
        const auto instant = calendar::parseInstant(iso);
        return instant ? calendar::orgDateOf(*instant) : std::string();
    };
    // Setting bits makes repeats harmless: two check-ins stay at 1, a check-in with a check-out
    // gives 1 | 2 = 3. Any type other than check_in sets the check-out bit.
    for (const Json &row : db.query("SELECT attendance_type, work_date FROM attendance WHERE employee_id = ? "
                                    "AND work_date >= ? AND work_date <= ?",
             {id, month.firstDate, month.lastDate}))
        person.dayStatus[row["work_date"].get<std::string>()] |= row["attendance_type"] == "check_in" ? 1 : 2;
    // The month's end is exclusive, so a movement created exactly at the start of the next month
    // belongs to that one.
    const auto addMovements = [&](const char *table, double &sum, std::map<std::string, double> &byDay) {
        for (const Json &row : db.query(std::string("SELECT amount, reason, created_at FROM ") + table
                     + " WHERE employee_id = ? AND created_at >= ? AND created_at < ?",
                 {id, month.startIso, month.endIso})) {
            const double amount = row["amount"].get<double>();
            const std::string date = dateOf(row["created_at"].get<std::string>());
            sum += amount;
            byDay[date] += amount;
            if (row["reason"].is_string())
                person.dayNotes[date].push_back(row["reason"].get<std::string>());
        }
    };
    addMovements("finance_bonuses", person.bonuses, person.dayBonuses);
    addMovements("finance_deductions", person.deductions, person.dayDeductions);
    // January steps back to December of the year before: 2025 and 1 give 2024 and 12.
    const int previousYear = month.month == 1 ? month.year - 1 : month.year;
    const int previousMonthNumber = month.month == 1 ? 12 : month.month - 1;
    const std::optional<calendar::OrgMonth> previousMonth = calendar::orgMonth(previousYear, previousMonthNumber);
    // All payouts in force are read and sorted into months in code, because the instant that
    // counts may come from either of two columns.
    for (const Json &row : db.query("SELECT * FROM salary_payouts WHERE employee_id = ? AND cancelled_at IS NULL "
                                    "ORDER BY created_at",
             {id})) {
        const std::string counted = payoutMonthInstant(row);
        const double amount = row["amount_paid"].get<double>();
        // A payout lands in this month, in the one before, or in neither, but never in two. The
        // day it is shown on comes from the same instant, normally the first of its period.
        if (month.contains(counted)) {
            person.paidInMonth += amount;
            person.dayPaid[dateOf(counted)] += amount;
        } else if (previousMonth && previousMonth->contains(counted)) {
            person.previousPayout += amount;
        }
    }
    // Only the base salary drops to 0 before the start; movements and payments found in the month
    // still count.
    if (monthPrecedesStart(employee, month)) {
        person.baseSalary = 0;
    } else if (person.daily()) {
        // Only days with both check-in and check-out earn pay: 20 such days at 25000 give 500000,
        // and a day with a single record adds nothing.
        const auto complete = std::count_if(
            person.dayStatus.begin(), person.dayStatus.end(), [](const auto &day) { return day.second == 3; });
        person.baseSalary = person.salary() * static_cast<double>(complete);
    } else {
        person.baseSalary = person.salary();
    }
    return person;
}

// One line of the monthly summary, reused as the summary part of the daily report so both show
// identical figures. A missing job title becomes an empty text, so role is never null.
Json reportRow(const PersonMonth &person, const calendar::OrgMonth &month)
{
    const Json &e = person.employee;
    return {{"employee_id", e["id"]}, {"name", e["full_name"]},
        {"role", e["job_title"].is_string() ? e["job_title"] : Json("")}, {"salary_type", e["salary_type"]},
        {"base_salary", person.baseSalary}, {"bonuses", person.bonuses}, {"deductions", person.deductions},
        {"previous_payout", person.previousPayout}, {"paid_in_month", person.paidInMonth},
        {"net_remaining", person.netRemaining()}, {"period_start", month.firstDate}, {"period_end", month.lastDate},
        {"profile_image_url", e["profile_image_url"]}};
}

// Builds one line for each active employee of the requested branch, or of the branches within the
// manager's scope when none is named.
void monthlySummary(RequestContext &ctx)
{
    ctx.requireManager();
    const calendar::OrgMonth month = requestedMonth(ctx);
    std::string where;
    SqlParams params;
    if (const auto branchId = ctx.query("branch_id"); branchId && !branchId->empty()) {
        (void)ctx.requireBranch(*branchId);
        where = "e.branch_id = ?";
        params.emplace_back(*branchId);
    } else {
        // Assigns the condition and its parameters together; they have to stay a pair, since the
        // placeholders in one match the values in the other.
        std::tie(where, params) = ctx.branchScope("e.branch_id");
    }
    // The branch's active employees, as every other listing counts them: not the records that carry a branch
    // administrator's pay.
    const std::string active = "SELECT e.* FROM employees e WHERE e.is_active = 1 AND e.is_branch_admin_proxy = 0 AND "
        + where + " ORDER BY e.full_name, e.id";
    Json rows = Json::array();
    for (const Json &employee : ctx.db.query(active, params)) {
        // Runs its own set of queries for each employee, so the cost grows with the size of the
        // staff.
        const PersonMonth person = personMonth(ctx.db, employee, month);
        // Before his first working day an employee is listed only for money that really moved.
        const bool moved
            = person.bonuses != 0 || person.deductions != 0 || person.paidInMonth != 0 || person.previousPayout != 0;
        // Anyone whose start is not after the month is listed even with all amounts at 0; the
        // money test matters only for those who begin later.
        if (moved || !monthPrecedesStart(employee, month))
            rows.push_back(reportRow(person, month));
    }
    const auto branchId = ctx.query("branch_id");
    ctx.send({{"year", month.year}, {"month", month.month},
        {"branch_id", branchId && !branchId->empty() ? Json(*branchId) : Json(nullptr)},
        {"employees", std::move(rows)}});
}

// Breaks one employee's month into days. It is not limited to managers; requireEmployee decides
// who may look at whom.
void employeeDaily(RequestContext &ctx)
{
    const auto employeeId = ctx.query("employee_id");
    if (!employeeId || employeeId->empty())
        failValidation("الحقل \"employee_id\" مطلوب", {"query", "employee_id"}, "missing");
    const Json employee = ctx.requireEmployee(*employeeId);
    const calendar::OrgMonth month = requestedMonth(ctx);
    const PersonMonth person = personMonth(ctx.db, employee, month);
    // Looks a day up without adding it, which the const map requires, and reads a missing day as
    // 0.
    const auto valueOn = [](const std::map<std::string, double> &byDay, const std::string &date) {
        const auto it = byDay.find(date);
        return it == byDay.end() ? 0.0 : it->second;
    };
    Json days = Json::array();
    std::string date = month.firstDate;
    // Goes through every day of the month, so days on which nothing happened appear too, as absent
    // and with zero movements.
    for (int i = 0; i < month.days; ++i, date = calendar::nextDate(date).value()) {
        const auto status = person.dayStatus.find(date);
        const int seen = status == person.dayStatus.end() ? 0 : status->second;
        // 3 is complete, 1 or 2 is partial, and no record at all is absent.
        const char *attendance = seen == 3 ? "complete" : seen != 0 ? "partial" : "absent";
        // A daily employee earns his rate only on complete days. A monthly one gets an even share
        // whatever his attendance: 600000 over 30 days is 20000 a day.
        double base
            = person.daily() ? (seen == 3 ? person.salary() : 0.0) : person.salary() / static_cast<double>(month.days);
        // Looks at the month as a whole, as personMonth does, so within the month in which he
        // starts the days before his first one keep their share.
        if (monthPrecedesStart(employee, month))
            base = 0;
        const double bonuses = valueOn(person.dayBonuses, date);
        const double deductions = valueOn(person.dayDeductions, date);
        const double paid = valueOn(person.dayPaid, date);
        // Stays null on a day without reasons. Otherwise the reasons are joined, bonuses before
        // deductions, because personMonth reads the tables in that order.
        Json notes = nullptr;
        if (const auto it = person.dayNotes.find(date); it != person.dayNotes.end()) {
            std::string joined;
            for (const auto &note : it->second)
                joined += (joined.empty() ? "" : "، ") + note;
            notes = joined;
        }
        // The net goes far below zero on the day a payout is counted: 20000 + 5000 - 2000 - 300000
        // = -277000.
        days.push_back({{"date", date}, {"attendance_status", attendance}, {"base_amount", base}, {"bonuses", bonuses},
            {"deductions", deductions}, {"paid", paid}, {"day_net", base + bonuses - deductions - paid},
            {"notes", notes}});
    }
    ctx.send({{"year", month.year}, {"month", month.month}, {"employee_id", employee["id"]},
        {"name", employee["full_name"]}, {"role", employee["job_title"].is_string() ? employee["job_title"] : Json("")},
        {"salary_type", employee["salary_type"]}, {"summary", reportRow(person, month)}, {"days", std::move(days)}});
}

} // namespace

// Binds paths and methods to the handlers. The bracketed part of a path is the id the handlers
// read with ctx.param(1).
void financeRoutes(Router &router)
{
    // Bonuses are listed only for a named employee, with up to 500 to a page; deductions may be
    // listed without one, which gives the log over a manager's whole scope, with at most 100 to a
    // page.
    router.get(R"(/finance/bonus)", [](RequestContext &ctx) { listMovements(ctx, kBonuses, true, 500); });
    router.get(R"(/finance/deductions)", [](RequestContext &ctx) { listMovements(ctx, kDeductions, false, 100); });
    router.post(R"(/finance/bonus)", [](RequestContext &ctx) { createMovement(ctx, kBonuses); });
    router.post(R"(/finance/deductions)", [](RequestContext &ctx) { createMovement(ctx, kDeductions); });
    // Shares its shape with the single deduction's path below, but that one is registered for
    // DELETE and this one for POST.
    router.post(R"(/finance/deductions/bulk-delete)", bulkDeleteDeductions);
    router.del(R"(/finance/bonus/([^/]+))", [](RequestContext &ctx) { deleteMovement(ctx, kBonuses); });
    router.del(R"(/finance/deductions/([^/]+))", [](RequestContext &ctx) { deleteMovement(ctx, kDeductions); });
    router.get(R"(/finance/payouts)", listPayouts);
    router.post(R"(/finance/payouts)", createPayout);
    router.patch(R"(/finance/payouts/([^/]+))", patchPayout);
    router.post(R"(/finance/payouts/([^/]+)/cancel)", cancelPayout);
    router.get(R"(/finance/reports/monthly-summary)", monthlySummary);
    router.get(R"(/finance/reports/employee-daily)", employeeDaily);
}

} // namespace devserver

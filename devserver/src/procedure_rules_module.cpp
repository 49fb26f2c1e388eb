// Lateness and early-departure rules of a branch, and the deductions they cause.

#include "api_error.h"
#include "crypto.h"
#include "employee_day.h"
#include "module.h"
#include "procedure_rules.h"
#include "request_context.h"
#include "router.h"
#include "schema.h"
#include "wire.h"

namespace devserver {

namespace {

// The form in which rules are sent to clients. is_enabled is stored as 1 or 0, so it goes through
// wire::flag; org_id and created_at are left out.
Json ruleJson(const Json &row)
{
    return Json {{"id", row["id"]}, {"branch_id", row["branch_id"]}, {"kind", row["kind"]}, {"title", row["title"]},
        {"delay_minutes", row["delay_minutes"]}, {"deduction_amount", row["deduction_amount"]},
        {"is_enabled", wire::flag(row, "is_enabled")}};
}

std::string requireKind(const std::string &kind)
{
    if (kind != "arrival" && kind != "departure")
        failValidation("kind must be arrival or departure", {"body", "kind"});
    return kind;
}

// The range is checked on the 64-bit value, before the cast, so a huge number cannot wrap round
// into the allowed range.
int requireMinutes(std::int64_t minutes)
{
    if (minutes < 1 || minutes > 24 * 60)
        failValidation("delay_minutes must be between 1 and 1440", {"body", "delay_minutes"});
    return static_cast<int>(minutes);
}

double requireAmount(double amount)
{
    // Written as a negation so that NaN is refused too; "amount <= 0" would be false for it and
    // let it through.
    if (!(amount > 0))
        failValidation("deduction_amount must be above 0", {"body", "deduction_amount"});
    return amount;
}

// The stored rule; gone with its branch since the write, the 404 the other writes give.
Json storedRule(Database &db, const Json &id)
{
    auto row = db.queryOne("SELECT * FROM procedure_rules WHERE id = ?", {id});
    if (!row)
        failNotFound("القاعدة غير موجودة");
    return std::move(*row);
}

// Loads the rule named in the path and checks that the caller may see its branch. The rule has to
// be read first, because only its row tells the branch. An unknown id ends in 404, a rule of a
// branch the caller cannot see in 403.
Json requireRule(RequestContext &ctx)
{
    ctx.requireManager();
    auto row = ctx.db.queryOne("SELECT * FROM procedure_rules WHERE id = ?", {ctx.param(1)});
    if (!row)
        failNotFound("القاعدة غير موجودة");
    (void)ctx.requireBranch((*row)["branch_id"].get<std::string>());
    return std::move(*row);
}

void listRules(RequestContext &ctx)
{
    ctx.requireManager();
    const std::string branchId = trimmed(ctx.query("branch_id").value_or(""));
    if (branchId.empty())
        failValidation("branch_id is required", {"query", "branch_id"});
    (void)ctx.requireBranch(branchId);
    Json rules = Json::array();
    // Arrival rules come before departure rules, each kind from the shortest delay to the longest.
    for (const Json &row : ctx.db.query("SELECT * FROM procedure_rules WHERE branch_id = ? ORDER BY kind, "
                                        "delay_minutes, created_at",
             {branchId}))
        rules.push_back(ruleJson(row));
    ctx.send(rules);
}

void createRule(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    // The organisation and branch ids of the new rule are taken from the checked branch row, so
    // the two agree with each other whatever the body says.
    const Json branch = ctx.requireBranch(body.nonBlankText("branch_id"));
    const std::string id = crypto::newId();
    // The field checks sit in the argument list and run before execute is entered, so a bad kind,
    // title, delay or amount inserts nothing.
    ctx.db.execute("INSERT INTO procedure_rules (id, org_id, branch_id, kind, title, delay_minutes, deduction_amount, "
                   "is_enabled, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, branch["org_id"], branch["id"], requireKind(body.text("kind")), body.nonBlankText("title"),
            requireMinutes(body.integer("delay_minutes")), requireAmount(body.number("deduction_amount")),
            body.optBoolean("is_enabled").value_or(true), ctx.server.clock.isoNow()});
    ctx.send(ruleJson(storedRule(ctx.db, id)));
}

void patchRule(RequestContext &ctx)
{
    const Json rule = requireRule(ctx);
    const RequestBody &body = ctx.body();
    // A null is_enabled counts as absent and keeps the stored flag. The fields below are tested
    // with has(), so an explicit null there is refused. The kind and the branch of a rule cannot
    // be changed here.
    const bool enabled = body.optBoolean("is_enabled").value_or(wire::flag(rule, "is_enabled"));
    const std::string title = body.has("title") ? body.nonBlankText("title") : rule["title"].get<std::string>();
    const int minutes
        = body.has("delay_minutes") ? requireMinutes(body.integer("delay_minutes")) : rule["delay_minutes"].get<int>();
    const double amount = body.has("deduction_amount") ? requireAmount(body.number("deduction_amount"))
                                                       : rule["deduction_amount"].get<double>();
    ctx.db.execute("UPDATE procedure_rules SET is_enabled = ?, title = ?, delay_minutes = ?, deduction_amount = ? "
                   "WHERE id = ?",
        {enabled, title, minutes, amount, rule["id"]});
    ctx.send(ruleJson(storedRule(ctx.db, rule["id"])));
}

void deleteRule(RequestContext &ctx)
{
    const Json rule = requireRule(ctx);
    ctx.db.execute("DELETE FROM procedure_rules WHERE id = ?", {rule["id"]});
    ctx.noContent();
}

// Demo rules on the main branch, applied to the late check-ins already seeded.
void seedRules(DemoSeed &seed)
{
    struct DemoRule
    {
        const char *kind;
        const char *title;
        int minutes;
        double amount;
        bool enabled;
    };
    // With these rules a check-in 70 minutes late costs 10000: the 60-minute rule is switched off,
    // so the 30-minute one is the largest that applies.
    const DemoRule rules[] = {
        {"arrival", "تأخير ربع ساعة", 15, 5000, true},
        {"arrival", "تأخير نصف ساعة", 30, 10000, true},
        {"departure", "انصراف مبكر ربع ساعة", 15, 5000, true},
        {"arrival", "تأخير ساعة", 60, 20000, false},
        {"departure", "انصراف مبكر نصف ساعة", 30, 10000, true},
    };
    for (const auto &rule : rules) {
        seed.db.execute("INSERT INTO procedure_rules (id, org_id, branch_id, kind, title, delay_minutes, "
                        "deduction_amount, is_enabled, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::newId(), seed.orgId, seed.mainBranchId, rule.kind, rule.title, rule.minutes, rule.amount,
                rule.enabled ? 1 : 0, seed.clock.isoNow()});
    }
    // Needs the organisation, main branch and manager ids already set in the seed, and the
    // employees with today's attendance already stored.
    const std::string today = seed.clock.orgDate();
    for (const Json &employee : seed.db.query("SELECT * FROM employees WHERE branch_id = ?", {seed.mainBranchId})) {
        const WorkTimes times = effectiveWorkTimes(seed.db, employee);
        const EmployeeDay day = employeeDay(seed.db, employee, times, today);
        if (day.lateMinutes)
            (void)applyProcedureRule(
                seed.db, employee, "arrival", *day.lateMinutes, today, seed.managerUserId, seed.clock.isoNow());
    }
}

} // namespace

std::optional<Json> matchingProcedureRule(
    Database &db, const std::string &branchId, const std::string &kind, int minutes)
{
    // One rule is chosen and amounts are not added up. With enabled delays of 15 and 30, a
    // lateness of 45 or 30 takes the second rule, 15 takes the first and 14 takes none.
    return db.queryOne("SELECT * FROM procedure_rules WHERE branch_id = ? AND kind = ? AND is_enabled = 1 AND "
                       "delay_minutes <= ? AND deduction_amount > 0 ORDER BY delay_minutes DESC LIMIT 1",
        {branchId, kind, minutes});
}

std::optional<std::string> applyProcedureRule(Database &db, const Json &employee, const std::string &kind, int minutes,
    const std::string &workDate, const std::string &createdBy, const std::string &createdAt)
{
    const auto rule = matchingProcedureRule(db, employee["branch_id"].get<std::string>(), kind, minutes);
    if (!rule)
        return std::nullopt;
    // The check and both inserts share one transaction, so a deduction is not left without the row
    // that marks the day as done.
    return db.transaction([&]() -> std::optional<std::string> {
        // The mark is per employee, day and kind. A later call with a greater lateness does not
        // raise the first deduction, but an arrival and a departure can both be charged on one
        // day.
        if (db.queryOne("SELECT 1 FROM procedure_rule_deductions WHERE employee_id = ? AND work_date = ? AND kind = ?",
                {employee["id"], workDate, kind}))
            return std::nullopt;
        const std::string deductionId = crypto::newId();
        // The amount and title are copied from the rule, so editing the rule later leaves this
        // deduction unchanged.
        db.execute("INSERT INTO finance_deductions (id, org_id, employee_id, amount, reason, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {deductionId, employee["org_id"], employee["id"], (*rule)["deduction_amount"], (*rule)["title"], createdBy,
                createdAt});
        db.execute("INSERT INTO procedure_rule_deductions (employee_id, work_date, kind, rule_id, deduction_id) "
                   "VALUES (?, ?, ?, ?, ?)",
            {employee["id"], workDate, kind, (*rule)["id"], deductionId});
        return deductionId;
    });
}

// Works from the day as stored, so the punch must be saved before this is called. The punch type
// picks which side is tested, and a day that matches neither branch is left alone.
void applyProcedureRulesToPunch(Database &db, const Json &employee, const std::string &attendanceType,
    const std::string &workDate, const std::string &createdBy, const std::string &createdAt)
{
    const WorkTimes times = effectiveWorkTimes(db, employee);
    const EmployeeDay day = employeeDay(db, employee, times, workDate);
    if (attendanceType == "check_in" && day.lateMinutes) {
        (void)applyProcedureRule(db, employee, "arrival", *day.lateMinutes, workDate, createdBy, createdAt);
    } else if (attendanceType == "check_out" && day.checkedOut) {
        // Both times are turned into minutes of the day: an end of 17:00 is 1020 and a departure
        // at 16:40 is 1000, so 20 minutes are tested against the departure rules.
        const int end = minutesOf(times.end, 17 * 60);
        const int left = minutesOf(day.departureLabel, end);
        // Leaving exactly at the end or later is not early, and the test keeps the minutes passed
        // on above zero.
        if (left < end)
            (void)applyProcedureRule(db, employee, "departure", end - left, workDate, createdBy, createdAt);
    }
}

Module procedureRulesModule()
{
    Module module;
    module.name = "procedure_rules";
    module.migrate = [](Database &db) { db.script(schema::procedureRules); };
    module.seedDemo = seedRules;
    module.routes = [](Router &router) {
        router.get(R"(/procedure-rules)", listRules);
        router.post(R"(/procedure-rules)", createRule);
        // The group captures the rule id that requireRule reads as param(1); it stops at a slash,
        // so longer paths do not match.
        router.patch(R"(/procedure-rules/([^/]+))", patchRule);
        router.del(R"(/procedure-rules/([^/]+))", deleteRule);
    };
    return module;
}

} // namespace devserver

// The organisation's own settings: the default working week, the reward point value, and deleting the account.

#include "api_error.h"
#include "current_password.h"
#include "module.h"
#include "request_context.h"
#include "router.h"
#include "wire.h"

#include <algorithm>
#include <set>

namespace devserver {

namespace {

Json parsedList(const Json &row, const char *column)
{
    // The last argument turns parse exceptions off, so broken JSON gives a discarded value. That
    // is not an array, so a null column, broken text and a JSON value of another kind all end as
    // an empty list.
    Json list = row[column].is_string() ? Json::parse(row[column].get<std::string>(), nullptr, false) : Json();
    return list.is_array() ? list : Json::array();
}

Json organizationRow(RequestContext &ctx)
{
    // The id comes from the signed-in user and not from the request, so the handlers here reach
    // only the caller's own organisation.
    auto row = ctx.db.queryOne("SELECT * FROM organizations WHERE id = ?", {ctx.user().orgId});
    if (!row)
        failNotFound("المؤسسة غير موجودة");
    return std::move(*row);
}

Json workTimesJson(const Json &org)
{
    return Json {{"default_work_start_time", org["work_start_time"]}, {"default_work_end_time", org["work_end_time"]},
        {"working_weekdays", parsedList(org, "working_weekdays")},
        {"daily_work_times", parsedList(org, "daily_work_times")}};
}

std::string requireTime(const RequestBody &body, const std::string &key)
{
    const std::string time = body.text(key);
    // A missing or non-text value has already been refused by text(); this checks the form of the
    // time.
    if (!wire::isTimeOfDay(time))
        fail(422, "وقت الدوام يجب أن يكون بصيغة HH:mm (" + key + ")");
    return time;
}

int requireWeekday(const Json &value, const std::string &key)
{
    if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 7)
        failValidation(key + " must hold weekdays 1 to 7", {"body", key});
    return value.get<int>();
}

// Every field is checked before the single UPDATE, so a refused body leaves the stored week as it
// was. Both default times are required even when only the weekdays change.
void patchWorkTimes(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const RequestBody &body = ctx.body();
    const std::string start = requireTime(body, "default_work_start_time");
    const std::string end = requireTime(body, "default_work_end_time");
    Json org = organizationRow(ctx);
    // Without working_weekdays in the body the stored days stay. The slots below start empty
    // instead, so a body without daily_work_times clears them.
    Json weekdays = parsedList(org, "working_weekdays");
    if (body.has("working_weekdays")) {
        const Json &list = body.json()["working_weekdays"];
        if (!list.is_array() || list.empty())
            failValidation("working_weekdays must be a non-empty list", {"body", "working_weekdays"});
        // The set drops repeats and sorts: [7, 1, 7] is stored as [1, 7].
        std::set<int> unique;
        for (const Json &day : list)
            unique.insert(requireWeekday(day, "working_weekdays"));
        weekdays = Json(std::vector<int>(unique.begin(), unique.end()));
    }
    Json slots = Json::array();
    if (body.has("daily_work_times")) {
        const Json &list = body.json()["daily_work_times"];
        if (!list.is_array())
            failValidation("daily_work_times must be a list", {"body", "daily_work_times"});
        std::set<int> seen;
        for (const Json &slot : list) {
            if (!slot.is_object())
                failValidation("daily_work_times must hold objects", {"body", "daily_work_times"});
            // A slot without a weekday yields null here, which requireWeekday refuses as not being
            // an integer.
            const int weekday = requireWeekday(slot.value("weekday", Json()), "daily_work_times");
            const RequestBody slotBody(slot);
            const std::string slotStart = requireTime(slotBody, "work_start_time");
            const std::string slotEnd = requireTime(slotBody, "work_end_time");
            // Repeats are refused here, not merged as above, because two slots for one weekday
            // could name different hours.
            if (!seen.insert(weekday).second)
                failValidation("daily_work_times repeats a weekday", {"body", "daily_work_times"});
            slots.push_back({{"weekday", weekday}, {"work_start_time", slotStart}, {"work_end_time", slotEnd}});
        }
        std::sort(slots.begin(), slots.end(),
            [](const Json &a, const Json &b) { return a["weekday"].get<int>() < b["weekday"].get<int>(); });
    }
    ctx.db.execute("UPDATE organizations SET work_start_time = ?, work_end_time = ?, working_weekdays = ?, "
                   "daily_work_times = ? WHERE id = ?",
        {start, end, weekdays.dump(), slots.dump(), ctx.user().orgId});
    // The reply is read back from the database, so it has the same shape and source as the GET.
    ctx.send(workTimesJson(organizationRow(ctx)));
}

void patchRewardPoints(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    const double value = ctx.body().number("reward_point_iqd_value");
    // Zero is accepted; a missing, null or non-numeric value was refused by number().
    if (value < 0)
        failValidation("reward_point_iqd_value must not be negative", {"body", "reward_point_iqd_value"});
    ctx.db.execute("UPDATE organizations SET reward_point_iqd_value = ? WHERE id = ?", {value, ctx.user().orgId});
    ctx.send({{"reward_point_iqd_value", organizationRow(ctx)["reward_point_iqd_value"]}});
}

void deleteAccount(RequestContext &ctx)
{
    ctx.requireRole({roles::orgAdmin});
    // The password is compared as it was typed, without trimming.
    const std::string password = ctx.body().text("current_password");
    // Never 401 here: the client signs out on every 401.
    if (!currentPasswordMatches(ctx, password))
        fail(403, "كلمة المرور الحالية غير صحيحة");
    ctx.db.transaction([&] { ctx.db.execute("DELETE FROM organizations WHERE id = ?", {ctx.user().orgId}); });
    ctx.send({{"deleted", true}});
}

} // namespace

Module organizationSettingsModule()
{
    Module module;
    module.name = "organization_settings";
    module.migrate = [](Database &db) {
        // The default lets organisations that existed before the column read as having no daily
        // slots. The reward value has no default, so it stays NULL, and is sent as null, until
        // someone sets it.
        db.addColumnIfMissing("organizations", "daily_work_times", "TEXT NOT NULL DEFAULT '[]'");
        db.addColumnIfMissing("organizations", "reward_point_iqd_value", "REAL");
    };
    module.seedDemo = [](DemoSeed &seed) {
        seed.db.execute("UPDATE organizations SET reward_point_iqd_value = 1000 WHERE id = ?", {seed.orgId});
    };
    module.routes = [](Router &router) {
        // Reading the working week needs a signed-in user but no special role, while changing it
        // takes an organisation admin. Reading the reward value is open to managers, that is,
        // organisation and branch admins.
        router.get(
            R"(/organizations/work-times)", [](RequestContext &ctx) { ctx.send(workTimesJson(organizationRow(ctx))); });
        router.patch(R"(/organizations/work-times)", patchWorkTimes);
        router.get(R"(/organizations/reward-points)", [](RequestContext &ctx) {
            ctx.requireManager();
            ctx.send({{"reward_point_iqd_value", organizationRow(ctx)["reward_point_iqd_value"]}});
        });
        router.patch(R"(/organizations/reward-points)", patchRewardPoints);
        router.post(R"(/organizations/delete-account)", deleteAccount);
    };
    return module;
}

} // namespace devserver

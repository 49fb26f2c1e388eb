/*
 * Turns rows of the employees table into the JSON the clients read, and request bodies back into
 * updates of such a row. On the way out, orgSchedule supplies the organisation's times and
 * weekdays, which stand in wherever the employee has none of his own. On the way in, applyFields
 * checks the keys one after another and writes each column as soon as its value passes. A bad
 * value therefore stops it with earlier columns already written, so callers run it inside a
 * transaction. Instants are brought to one UTC form before they are stored.
 */
#include "employee_records.h"

#include "api_error.h"
#include "request_body.h"
#include "wire.h"

#include <chrono>
#include <cstdio>
#include <regex>

namespace devserver::employees {

namespace {

// List columns hold JSON text. NULL, text that does not parse and JSON that is not an array all
// read as an empty list, so callers need to test only for emptiness.
Json parsedList(const Json &text)
{
    if (!text.is_string())
        return Json::array();
    // The false turns parse exceptions off: bad text gives a discarded value, which the array test
    // below turns into an empty list.
    Json list = Json::parse(text.get<std::string>(), nullptr, false);
    return list.is_array() ? list : Json::array();
}

// For columns where NULL has a meaning of its own, which the caller names in `fallback`.
bool flagOr(const Json &row, const char *column, bool fallback)
{
    // at() throws when the column was not selected, so a short SELECT shows up as an error and not
    // as the fallback.
    const Json &value = row.at(column);
    return value.is_null() ? fallback : wire::flag(row, column);
}

// The start and end that apply to an employee. Both come from the same source, his own record or
// the organisation, so a mixed pair cannot arise here.
struct Effective
{
    Json start;
    Json end;
};

Effective effectiveTimes(const Json &row, const OrgSchedule &org)
{
    // Own times count only as a full pair with the default flag off. A row with start 08:00 and no
    // end gets the organisation's times for both, for instance 09:00 to 17:00.
    const bool own = !row["work_start_time"].is_null() && !row["work_end_time"].is_null()
        && !wire::flag(row, "uses_organization_default_work_times");
    if (own)
        return {row["work_start_time"], row["work_end_time"]};
    return {org.workStartTime, org.workEndTime};
}

// The trimmed text is both what is checked and what is returned for storing. A null must be sorted
// out by the caller first, as applyFields does.
std::string timeOfDay(const RequestBody &body, const std::string &key)
{
    const std::string value = trimmed(body.text(key));
    if (!wire::isTimeOfDay(value))
        failValidation("الوقت \"" + key + "\" يجب أن يكون بالشكل HH:mm", {"body", key});
    return value;
}

// No text means SQL NULL, which clears the column. Other text is stored in UTC:
// "2024-03-01T00:00:00+03:00" becomes 2024-02-29T21:00:00.000Z.
SqlParam nullableInstant(const RequestBody &body, const std::string &key)
{
    const auto text = body.optText(key);
    if (!text)
        return nullptr;
    std::string value = trimmed(*text);
    // A first payout sent without a zone is a wall date: it is kept on that date.
    static const std::regex zoneless(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?$)");
    // normalizedInstant insists on a zone, so "2024-05-01T00:00" gets a "Z" here and keeps its
    // date. The same text for first_work_day is refused with 422.
    if (key == "first_salary_payout_at" && std::regex_match(value, zoneless))
        value += "Z";
    const auto instant = normalizedInstant(value);
    if (!instant)
        failValidation("التاريخ \"" + key + "\" غير صالح", {"body", key});
    return *instant;
}

// Zero passes, and a value that is not given becomes SQL NULL, so "none" and 0 stay different in
// the column.
SqlParam nonNegative(const RequestBody &body, const std::string &key)
{
    const auto value = body.optNumber(key);
    if (value && *value < 0)
        failValidation("القيمة \"" + key + "\" لا يمكن أن تكون سالبة", {"body", key});
    return value ? SqlParam(*value) : SqlParam(nullptr);
}

// The same rule read through optInteger, so the bound parameter is a whole number.
SqlParam nonNegativeWhole(const RequestBody &body, const std::string &key)
{
    const auto value = body.optInteger(key);
    if (value && *value < 0)
        failValidation("القيمة \"" + key + "\" لا يمكن أن تكون سالبة", {"body", key});
    return value ? SqlParam(*value) : SqlParam(nullptr);
}

// The column name has to be joined into the SQL text because a placeholder can bind values only.
// An id without a row is no error here: the UPDATE simply changes nothing.
void set(Database &db, const std::string &employeeId, const std::string &column, const SqlParam &value)
{
    // Column names come from the fixed lists of applyFields, never from the request.
    db.execute("UPDATE employees SET " + column + " = ? WHERE id = ?", {value, employeeId});
}

} // namespace

// An unknown organisation gives the defaults of the struct: 09:00 to 17:00 on days 7, 1, 2, 3 and
// 4.
OrgSchedule orgSchedule(Database &db, const Json &orgId)
{
    OrgSchedule schedule;
    const auto org = db.queryOne(
        "SELECT work_start_time, work_end_time, working_weekdays FROM organizations WHERE id = ?", {orgId});
    if (!org)
        return schedule;
    // Both time columns must hold text once the organisation exists, as get<std::string>() throws
    // on null.
    schedule.workStartTime = (*org)["work_start_time"].get<std::string>();
    schedule.workEndTime = (*org)["work_end_time"].get<std::string>();
    // An empty or unreadable list keeps the default days; otherwise the organisation would end up
    // with no working day at all.
    if (const Json days = parsedList((*org)["working_weekdays"]); !days.empty())
        schedule.workingWeekdays = days;
    return schedule;
}

// Costs one more query per call, so code that writes many rows should read the schedule once and
// use the overload below.
Json listRowJson(Database &db, const Json &row)
{
    return listRowJson(row, orgSchedule(db, row["org_id"]));
}

Json listRowJson(const Json &row, const OrgSchedule &org)
{
    const Effective times = effectiveTimes(row, org);
    Json out = Json::object();
    out["id"] = row["id"];
    out["branch_id"] = row["branch_id"];
    out["user_id"] = row["user_id"];
    out["full_name"] = row["full_name"];
    out["job_title"] = row["job_title"];
    out["employee_number"] = row["employee_number"];
    out["is_active"] = wire::flag(row, "is_active");
    // A salary not set yet goes out as 0, so the client always reads a number here.
    out["salary"] = row["salary"].is_null() ? Json(0) : row["salary"];
    out["salary_type"] = row["salary_type"];
    out["profile_image_url"] = row["profile_image_url"];
    out["face_encoding_saved"] = wire::flag(row, "face_encoding_saved");
    out["created_at"] = row["created_at"];
    out["first_salary_payout_at"] = row["first_salary_payout_at"];
    out["effective_work_start_time"] = times.start;
    out["effective_work_end_time"] = times.end;
    out["is_delegate"] = wire::flag(row, "is_delegate");
    return out;
}

// Needs a row from SELECT *, with the columns that the employees module adds: [] on a const Json
// is undefined for a missing key.
Json detailJson(Database &db, const Json &row)
{
    const OrgSchedule org = orgSchedule(db, row["org_id"]);
    const Effective times = effectiveTimes(row, org);
    const Json ownDays = parsedList(row["working_weekdays"]);
    const Json fingerprintDays = parsedList(row["auto_instant_fingerprint_weekdays"]);
    Json out = Json::object();
    out["id"] = row["id"];
    out["branch_id"] = row["branch_id"];
    out["employee_number"] = row["employee_number"];
    out["full_name"] = row["full_name"];
    out["job_title"] = row["job_title"];
    out["salary"] = row["salary"].is_null() ? Json(0) : row["salary"];
    out["salary_type"] = row["salary_type"];
    out["notes"] = row["notes"];
    out["phone"] = row["phone"];
    out["profile_image_url"] = row["profile_image_url"];
    out["id_document_urls"] = parsedList(row["id_document_urls"]);
    out["face_encoding_saved"] = wire::flag(row, "face_encoding_saved");
    out["face_enrollment_image_url"] = row["face_enrollment_image_url"];
    out["is_active"] = wire::flag(row, "is_active");
    out["created_at"] = row["created_at"];
    out["work_start_time"] = row["work_start_time"];
    out["work_end_time"] = row["work_end_time"];
    out["effective_work_start_time"] = times.start;
    out["effective_work_end_time"] = times.end;
    out["uses_organization_default_work_times"] = wire::flag(row, "uses_organization_default_work_times");
    out["first_salary_payout_at"] = row["first_salary_payout_at"];
    out["first_work_day"] = row["first_work_day"];
    out["is_delegate"] = wire::flag(row, "is_delegate");
    out["monthly_paid_daily_leave_quota"] = row["monthly_paid_daily_leave_quota"];
    out["monthly_paid_timed_leave_quota"] = row["monthly_paid_timed_leave_quota"];
    out["check_in_deduction_per_minute"] = row["check_in_deduction_per_minute"];
    out["check_out_deduction_per_minute"] = row["check_out_deduction_per_minute"];
    out["deduction_per_minute"] = row["deduction_per_minute"];
    out["allowed_late_minutes"] = row["allowed_late_minutes"];
    out["allowed_early_checkout_minutes"] = row["allowed_early_checkout_minutes"];
    // NULL counts as enabled, in line with the column's default of 1.
    out["full_day_absence_deduction_enabled"] = flagOr(row, "full_day_absence_deduction_enabled", true);
    out["flexible_work_hours_enabled"] = wire::flag(row, "flexible_work_hours_enabled");
    out["flexible_required_work_hours"] = row["flexible_required_work_hours"];
    out["auto_instant_fingerprint_enabled"] = wire::flag(row, "auto_instant_fingerprint_enabled");
    out["auto_instant_fingerprint_time"] = row["auto_instant_fingerprint_time"];
    // No fingerprint days go out as null, whereas working_weekdays below goes out as an empty
    // list.
    out["auto_instant_fingerprint_weekdays"] = fingerprintDays.empty() ? Json() : fingerprintDays;
    out["auto_instant_fingerprint_duration_minutes"] = row["auto_instant_fingerprint_duration_minutes"];
    out["auto_instant_fingerprint_fixed_deduction"] = row["auto_instant_fingerprint_fixed_deduction"];
    out["working_weekdays"] = ownDays;
    // Own days replace the organisation's days as a whole; the two lists are not merged. A stored
    // "[]" gives the organisation's list, "[6,7,1]" gives just those three days.
    out["effective_working_weekdays"] = ownDays.empty() ? org.workingWeekdays : ownDays;
    // A branch whose employees punch at a terminal takes no attendance in the app.
    const std::optional<Json> branch = db.queryOne(
        "SELECT employees_attendance_mode, delegates_attendance_mode FROM branches WHERE id = ?", {row["branch_id"]});
    // A branch keeps one attendance mode for staff and another for delegates, so the employee's
    // flag decides which column counts.
    const char *modeKey = wire::flag(row, "is_delegate") ? "delegates_attendance_mode" : "employees_attendance_mode";
    // A missing branch counts as one without a terminal, which leaves the choice to the employee's
    // own setting.
    const bool terminalBranch = branch && (*branch)[modeKey] == Json("terminal");
    // The terminal overrules the employee's setting in the output only. The stored column keeps
    // its value and applies again when the branch changes its mode.
    out["show_mobile_attendance_card"] = !terminalBranch && flagOr(row, "show_mobile_attendance_card", true);
    return out;
}

// Reads the row afresh, so the answer after a write shows what is stored and not what was read
// before it.
Json loadDetail(Database &db, const std::string &employeeId)
{
    // Gone with its branch since the write: the 404 the writes give.
    const auto row = db.queryOne("SELECT * FROM employees WHERE id = ?", {employeeId});
    if (!row)
        failNotFound("الموظف غير موجود");
    return detailJson(db, *row);
}

// Order and duplicates stay as sent, and an empty list passes. A null is refused, so applyFields
// handles it before calling.
Json weekdayList(const Json &value, const std::string &key)
{
    if (!value.is_array())
        failValidation("الحقل \"" + key + "\" يجب أن يكون قائمة أيام", {"body", key});
    Json days = Json::array();
    for (const Json &day : value) {
        // The type test has to come first, as get<int>() throws on a string. It also refuses 2.0,
        // which JSON reads as a floating-point number.
        if (!day.is_number_integer() || day.get<int>() < 1 || day.get<int>() > 7)
            failValidation("أيام الأسبوع أرقام من 1 إلى 7", {"body", key});
        days.push_back(day.get<int>());
    }
    return days;
}

// The search spans the whole table, not one organisation. `exceptEmployeeId` lets an employee keep
// his own number on an update.
void requireFreeEmployeeNumber(Database &db, const std::string &number, const std::string &exceptEmployeeId)
{
    if (db.queryOne("SELECT id FROM employees WHERE employee_number = ? AND id != ?", {number, exceptEmployeeId}))
        fail(409, "معرف الموظف مستخدم من قبل");
}

// An absent key leaves its column alone, while null clears many of them. The employee number goes
// first, so a number in use stops the call before anything is written.
void applyFields(Database &db, const std::string &employeeId, const RequestBody &fields)
{
    const auto has = [&fields](const char *key) { return fields.has(key); };
    if (has("employee_number")) {
        const std::string number = fields.nonBlankText("employee_number");
        requireFreeEmployeeNumber(db, number, employeeId);
        set(db, employeeId, "employee_number", number);
    }
    if (has("full_name"))
        set(db, employeeId, "full_name", fields.nonBlankText("full_name"));
    if (has("job_title"))
        set(db, employeeId, "job_title", fields.optText("job_title"));
    if (has("salary")) {
        if (fields.number("salary") < 0)
            failValidation("الراتب لا يمكن أن يكون سالباً", {"body", "salary"});
        set(db, employeeId, "salary", fields.number("salary"));
    }
    if (has("salary_type")) {
        const std::string type = fields.text("salary_type");
        if (type != "monthly" && type != "daily")
            failValidation("نوع الراتب يجب أن يكون monthly أو daily", {"body", "salary_type"});
        set(db, employeeId, "salary_type", type);
    }
    if (has("phone")) {
        // Blank text is stored as NULL, so a phone of only spaces reads back as no phone.
        const auto phone = fields.optText("phone");
        set(db, employeeId, "phone", phone && !trimmed(*phone).empty() ? SqlParam(trimmed(*phone)) : nullptr);
    }
    if (has("notes"))
        set(db, employeeId, "notes", fields.optText("notes"));
    if (has("is_active"))
        set(db, employeeId, "is_active", fields.boolean("is_active"));
    // The two times and the default flag are written together, because effectiveTimes honours own
    // times only when all three agree.
    if (has("work_start_time") || has("work_end_time")) {
        // One time alone changes that end of the day; the other keeps its own or the organisation's value.
        const Json row
            = db.queryOne("SELECT org_id, work_start_time, work_end_time FROM employees WHERE id = ?", {employeeId})
                  .value();
        const OrgSchedule org = orgSchedule(db, row["org_id"]);
        const auto current = [&](const char *column, const std::string &fallback) {
            return row[column].is_string() ? row[column].get<std::string>() : fallback;
        };
        // A time that was not sent starts from its current value; a sent one starts empty, so that
        // an explicit null stays empty. With 09:00 to 17:00 from the organisation, sending only
        // start 08:00 stores 08:00 to 17:00 and turns the default flag off.
        std::optional<std::string> start
            = has("work_start_time") ? std::nullopt : std::optional(current("work_start_time", org.workStartTime));
        std::optional<std::string> end
            = has("work_end_time") ? std::nullopt : std::optional(current("work_end_time", org.workEndTime));
        if (has("work_start_time") && fields.optText("work_start_time"))
            start = timeOfDay(fields, "work_start_time");
        if (has("work_end_time") && fields.optText("work_end_time"))
            end = timeOfDay(fields, "work_end_time");
        // Reached when one side was sent as null while the other has a value. Null for both
        // passes, clears the two columns and turns the default flag on again.
        if (start.has_value() != end.has_value())
            failValidation("وقتا بداية الدوام ونهايته يرسلان معاً", {"body", "work_start_time"});
        set(db, employeeId, "work_start_time", start);
        set(db, employeeId, "work_end_time", end);
        set(db, employeeId, "uses_organization_default_work_times", !start.has_value());
    }
    if (has("first_salary_payout_at"))
        set(db, employeeId, "first_salary_payout_at", nullableInstant(fields, "first_salary_payout_at"));
    if (has("first_work_day"))
        set(db, employeeId, "first_work_day", nullableInstant(fields, "first_work_day"));
    // A null stores false, not NULL. So full_day_absence_deduction_enabled sent as null reads back
    // as off, although detailJson takes a NULL column as on.
    for (const char *key : {"is_delegate", "full_day_absence_deduction_enabled", "flexible_work_hours_enabled",
             "auto_instant_fingerprint_enabled", "show_mobile_attendance_card"})
        if (has(key))
            set(db, employeeId, key, fields.optBoolean(key).value_or(false));
    if (has("flexible_required_work_hours"))
        set(db, employeeId, "flexible_required_work_hours", nonNegative(fields, "flexible_required_work_hours"));
    if (has("auto_instant_fingerprint_time")) {
        // timeOfDay cannot take a null, so it is told apart here and clears the column.
        const bool given = fields.optText("auto_instant_fingerprint_time").has_value();
        set(db, employeeId, "auto_instant_fingerprint_time",
            given ? SqlParam(timeOfDay(fields, "auto_instant_fingerprint_time")) : nullptr);
    }
    for (const char *key : {"auto_instant_fingerprint_weekdays", "working_weekdays"}) {
        if (!has(key))
            continue;
        // An empty list stands for "none": the organisation's days apply.
        const Json &value = fields.json().at(key);
        set(db, employeeId, key, value.is_null() ? std::string("[]") : weekdayList(value, key).dump());
    }
    if (has("auto_instant_fingerprint_duration_minutes")) {
        // Zero is refused here, unlike in the amounts below, but null still clears the setting.
        const auto minutes = fields.optInteger("auto_instant_fingerprint_duration_minutes");
        if (minutes && *minutes <= 0)
            failValidation("مدة البصمة يجب أن تكون أكبر من صفر", {"body", "auto_instant_fingerprint_duration_minutes"});
        set(db, employeeId, "auto_instant_fingerprint_duration_minutes", minutes);
    }
    // These may be fractions: 0.5 per minute is a valid rate.
    for (const char *key : {"auto_instant_fingerprint_fixed_deduction", "check_in_deduction_per_minute",
             "check_out_deduction_per_minute", "deduction_per_minute"})
        if (has(key))
            set(db, employeeId, key, nonNegative(fields, key));
    // Whole-number settings; null stores "none".
    for (const char *key : {"monthly_paid_daily_leave_quota", "monthly_paid_timed_leave_quota", "allowed_late_minutes",
             "allowed_early_checkout_minutes"})
        if (has(key))
            set(db, employeeId, key, nonNegativeWhole(fields, key));
}

// Gives each instant a single text form, whatever zone it was sent in: "2024-05-01T01:30+03:00"
// becomes 2024-04-30T22:30:00.000Z.
std::optional<std::string> normalizedInstant(const std::string &text)
{
    using namespace std::chrono;
    // Static, because building a regex is costly and the pattern does not change. Seconds may be
    // left out, a fraction needs seconds, and the zone is required.
    static const std::regex pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?(Z|[+-]\d{2}:\d{2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return std::nullopt;
    const year_month_day date {year {std::stoi(m[1])}, month {static_cast<unsigned>(std::stoi(m[2]))},
        day {static_cast<unsigned>(std::stoi(m[3]))}};
    const int h = std::stoi(m[4]);
    const int min = std::stoi(m[5]);
    const int s = m[6].matched ? std::stoi(m[6]) : 0;
    // Checked before the sum below, which would otherwise carry over: hour 24 would become the
    // next day. date.ok() refuses days such as 2023-02-29.
    if (!date.ok() || h > 23 || min > 59 || s > 59)
        return std::nullopt;
    std::string fraction = m[7].matched ? m[7].str() : "0";
    // Pads or cuts the fraction to milliseconds: "5" becomes "500", and "1239" becomes "123"
    // without rounding. Unpadded, ".5" would count as 5 ms.
    fraction.resize(3, '0');
    system_clock::time_point instant
        = sys_days {date} + hours {h} + minutes {min} + seconds {s} + milliseconds {std::stoi(fraction)};
    // Local time is UTC plus the offset, so the offset is taken off again: "+03:00" subtracts 180
    // minutes, "-05:30" adds 330.
    if (const std::string zone = m[8]; zone != "Z") {
        const minutes offset {std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(4, 2))};
        instant -= zone[0] == '+' ? offset : -offset;
    }
    return wire::isoUtc(instant);
}

// Counting goes through sys_days, so month ends and leap years come out right: 2024-02-28 plus 2
// is 2024-03-01. A negative count goes back. `date` must already be well formed, as it is not
// checked here.
std::string addDays(const std::string &date, int count)
{
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    std::sscanf(date.c_str(), "%4d-%2u-%2u", &y, &m, &d);
    const year_month_day next {sys_days {year_month_day {year {y}, month {m}, day {d}}} + days {count}};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(next.year()),
        static_cast<unsigned>(next.month()), static_cast<unsigned>(next.day()));
    return buffer;
}

} // namespace devserver::employees

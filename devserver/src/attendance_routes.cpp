/*
 * Lists, records and deletes attendance punches. An employee's own punch passes the branch's
 * attendance mode, geofence and photo checks and is stamped with the server's clock, while a
 * manager's manual punch takes its time and date from the request. Each insert first looks for a
 * stored punch of the same employee, kind and work date in the same transaction, then applies the
 * procedure rules. The work date can differ from the calendar date of the timestamp, because the
 * early hours of an overnight shift count for the day the shift began.
 */
#include "attendance_routes.h"

#include "api_error.h"
#include "crypto.h"
#include "employee_day.h"
#include "jpeg_check.h"
#include "org_calendar.h"
#include "procedure_rules.h"
#include "router.h"
#include "wire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace devserver {

namespace {

const std::string kDateFormatMessage = "التاريخ يجب أن يكون بالشكل yyyy-MM-dd";

Json attendanceJson(const Json &row)
{
    return {{"id", row["id"]}, {"employee_id", row["employee_id"]}, {"attendance_type", row["attendance_type"]},
        {"timestamp", row["timestamp"]}, {"work_date", row["work_date"]}, {"latitude", row["latitude"]},
        {"longitude", row["longitude"]}, {"face_verified", wire::flag(row, "face_verified")}};
}

std::string requiredType(const std::string &type, const std::vector<std::string> &location)
{
    // The location comes from the caller because the value is read from the query in some handlers
    // and from the body in others, and the error has to name the right place.
    if (type != "check_in" && type != "check_out")
        failValidation("نوع السجل يجب أن يكون check_in أو check_out", location, "enum");
    return type;
}

std::string optionalDate(
    const ServerClock &clock, const std::optional<std::string> &date, const std::vector<std::string> &location)
{
    // A missing or blank date means the organisation's current day; only a date that was actually
    // given can fail the format check.
    if (!date || trimmed(*date).empty())
        return clock.orgDate();
    if (!wire::isDate(trimmed(*date)))
        failValidation(kDateFormatMessage, location, "date_parsing");
    return trimmed(*date);
}

void listAttendance(RequestContext &ctx)
{
    const wire::PageRequest page = ctx.page(25, 100);
    std::string where;
    SqlParams params;
    // This first condition sets what the caller may see. The filters below are joined to it with
    // AND, so they can narrow the list but never widen it, and their values must be appended in
    // the same order as their placeholders.
    if (ctx.user().isManager()) {
        std::tie(where, params) = ctx.branchScope("a.branch_id");
    } else {
        where = "a.employee_id = ?";
        params.emplace_back(ctx.user().employeeId);
    }
    if (const auto branchId = ctx.query("branch_id"); branchId && !branchId->empty()) {
        (void)ctx.requireBranch(*branchId);
        where += " AND a.branch_id = ?";
        params.emplace_back(*branchId);
    }
    if (const auto employeeId = ctx.query("employee_id"); employeeId && !employeeId->empty()) {
        (void)ctx.requireEmployee(*employeeId);
        where += " AND a.employee_id = ?";
        params.emplace_back(*employeeId);
    }
    if (const auto type = ctx.query("attendance_type"); type && !type->empty()) {
        where += " AND a.attendance_type = ?";
        params.emplace_back(requiredType(*type, {"query", "attendance_type"}));
    }
    const DateQuery rangeEnd {kDateFormatMessage, DateQuery::Absent::nothing, false, true, "date_parsing"};
    // Both ends are inclusive. The dates are compared as text, which gives calendar order because
    // yyyy-MM-dd puts the year first and has a fixed width.
    for (const auto &[key, op] : {std::pair {"work_date_from", ">="}, std::pair {"work_date_to", "<="}}) {
        if (const auto date = ctx.queryDate(key, rangeEnd)) {
            where += std::string(" AND a.work_date ") + op + " ?";
            params.emplace_back(*date);
        }
    }
    // Shared by the count and the page query, so the total covers the same rows that are paged
    // through.
    const std::string from = " FROM attendance a WHERE " + where;
    const auto total = ctx.db.queryOne("SELECT COUNT(*) AS n" + from, params).value()["n"].get<std::int64_t>();
    // Added only after the count has run, since that query has no placeholders for the limit and
    // offset.
    params.emplace_back(page.limit);
    params.emplace_back(static_cast<long long>(page.offset()));
    Json items = Json::array();
    // The id breaks ties between equal timestamps; without it, rows could move between pages from
    // one request to the next.
    for (const Json &row :
        ctx.db.query("SELECT a.*" + from + " ORDER BY a.timestamp DESC, a.id LIMIT ? OFFSET ?", params))
        items.push_back(attendanceJson(row));
    ctx.send(wire::pageJson(std::move(items), page, total));
}

// The signed-in employee's own punch, stamped with the server's clock.
constexpr int kOvernightCheckoutGraceMinutes = 180;

// Great-circle distance by the haversine formula on a sphere with a radius of 6,371 km. Two points
// 0.001 degrees of latitude apart on the same meridian come out at about 111 m.
double distanceMeters(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double toRadians = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * toRadians;
    const double dLng = (lng2 - lng1) * toRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 6'371'000.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// The work date of a punch now: the early hours of an overnight shift, up to its end and the grace after it, belong
// to the previous day.
std::string punchWorkDate(const ServerClock &clock, const WorkTimes &times)
{
    // Minutes since midnight, with 09:00 and 17:00 passed as the fallbacks.
    const int start = minutesOf(times.start, 9 * 60);
    const int end = minutesOf(times.end, 17 * 60);
    const std::string today = clock.orgDate();
    // A shift that ends later in the day than it starts does not cross midnight, so its punches
    // belong to today.
    if (end > start)
        return today;
    // Baghdad keeps UTC+3 all year.
    const auto wall = clock.now() + std::chrono::hours(3);
    // Minutes since local midnight: 05:30 UTC is 08:30 on the wall, which gives 510.
    const auto minuteOfDay = std::chrono::duration_cast<std::chrono::minutes>(wall.time_since_epoch()).count() % 1440;
    // For a shift from 22:00 to 06:00 the limit is min(360 + 180, 1319) = 540, so a punch at 08:30
    // counts for yesterday and one at 22:15 (1335) for today. The cap of start - 1 keeps the grace
    // from swallowing the next shift: from 10:00 to 08:00 the limit is 599 instead of 660, and a
    // punch at 10:00 is today's.
    return minuteOfDay <= std::min(end + kOvernightCheckoutGraceMinutes, start - 1) ? addDays(today, -1) : today;
}

// One punch of a kind per employee and work day: the stored one, if any. Read inside the transaction that inserts.
std::optional<Json> storedPunch(
    Database &db, const std::string &employeeId, const std::string &type, const std::string &date)
{
    return db.queryOne("SELECT * FROM attendance WHERE employee_id = ? AND attendance_type = ? AND work_date = ?",
        {employeeId, type, date});
}

void requireFacePhoto(const RequestBody &body)
{
    std::string bytes;
    // A missing photo, text that is not base64 and bytes that are not a well-formed JPEG all get
    // the same answer. The image is checked for form only, and the punch is stored with
    // face_verified 0.
    const std::string photo = trimmed(body.optText("image_base64").value_or(""));
    if (photo.empty() || !base64Decode(photo, bytes) || !isWellFormedJpeg(bytes))
        fail(400, "صورة فارغة");
}

void requireMobileAttendance(const Json &branch, const Json &employee)
{
    // Delegates and other employees have separate modes on the branch, so a branch can send one
    // group to the terminal and let the other use the phone.
    const char *modeKey
        = wire::flag(employee, "is_delegate") ? "delegates_attendance_mode" : "employees_attendance_mode";
    // A branch object without the key counts as mobile.
    if (branch.value(modeKey, Json("mobile")) == Json("terminal"))
        failForbidden("الحضور في هذا الفرع يُسجَّل بجهاز البصمة");
}

void requireInsideGeofence(const Json &branch, const RequestBody &body)
{
    // A branch without a full position and radius has no fence, and a radius of zero or less also
    // switches the check off below. The phone's position is required only when there is a fence to
    // compare it with.
    if (!branch["latitude"].is_number() || !branch["longitude"].is_number() || !branch["radius_meters"].is_number())
        return;
    const double radius = branch["radius_meters"].get<double>();
    if (!(radius > 0))
        return;
    const std::optional<double> lat = body.optNumber("latitude");
    const std::optional<double> lng = body.optNumber("longitude");
    if (!lat || !lng)
        fail(400, "يجب إرسال الموقع لتسجيل الحضور");
    // A punch exactly on the radius is inside. Written as a negated <=, the test also refuses a
    // distance that is not a number, which > would let through.
    if (!(distanceMeters(branch["latitude"].get<double>(), branch["longitude"].get<double>(), *lat, *lng) <= radius))
        fail(400, "أنت خارج نطاق الفرع");
}

void createOwnAttendance(RequestContext &ctx)
{
    const RequestBody &body = ctx.body();
    const std::string employeeId = body.nonBlankText("employee_id");
    if (employeeId != ctx.user().employeeId)
        failForbidden("لا يمكنك تسجيل الحضور لموظف آخر");
    const Json employee = ctx.requireEmployee(employeeId);
    const std::string type = requiredType(body.text("attendance_type"), {"body", "attendance_type"});
    const Json branch
        = ctx.db.queryOne("SELECT * FROM branches WHERE id = ?", {employee["branch_id"]}).value_or(Json());
    // When no branch row is found there is no mode or fence to check, and the punch goes on to the
    // photo check.
    if (branch.is_object()) {
        requireMobileAttendance(branch, employee);
        requireInsideGeofence(branch, body);
    }
    requireFacePhoto(body);
    const std::string now = ctx.server.clock.isoNow();
    // The work date is worked out from the employee's effective hours and not taken from the date
    // in now, which is the next day for an overnight check-out.
    const std::string workDate = punchWorkDate(ctx.server.clock, effectiveWorkTimes(ctx.db, employee));
    const std::string id = crypto::newId();
    // A repeat (a second tap, a retry) answers the punch already stored.
    bool repeated = false;
    // Looking up and inserting in one transaction keeps two quick taps from both finding no punch.
    // The first one stored wins, with its original time and position.
    const Json stored = ctx.db.transaction([&] {
        if (auto earlier = storedPunch(ctx.db, employeeId, type, workDate)) {
            repeated = true;
            return std::move(*earlier);
        }
        ctx.db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                       "work_date, latitude, longitude, face_verified, source, created_by, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'mobile', ?, ?)",
            {id, employee["org_id"], employee["branch_id"], employeeId, type, now, workDate, body.optNumber("latitude"),
                body.optNumber("longitude"), ctx.user().userId, now});
        // Reached only for a new punch, so a repeat does not apply the rules a second time. It
        // runs before the row is read back, so the answer shows the row as it stands afterwards.
        applyProcedureRulesToPunch(ctx.db, employee, type, workDate, ctx.user().userId, now);
        return ctx.db.queryOne("SELECT * FROM attendance WHERE id = ?", {id}).value();
    });
    // 201 tells the client that a punch was created, 200 that an earlier one is being returned.
    ctx.send(attendanceJson(stored), repeated ? 200 : 201);
}

void createManualAttendance(RequestContext &ctx)
{
    ctx.requireManager();
    const RequestBody &body = ctx.body();
    const std::string employeeId = body.nonBlankText("employee_id");
    const Json employee = ctx.requireWritableEmployee(employeeId);
    const std::string type = requiredType(body.text("attendance_type"), {"body", "attendance_type"});
    const std::string time = trimmed(body.text("time_hhmm"));
    if (!wire::isTimeOfDay(time))
        failValidation("الوقت يجب أن يكون بالشكل HH:mm", {"body", "time_hhmm"}, "time_parsing");
    const std::string date = optionalDate(ctx.server.clock, body.optText("work_date"), {"body", "work_date"});
    const std::string id = crypto::newId();
    // An overnight shift's check-out before the shift's start happens in the early hours of the next day.
    const WorkTimes times = effectiveWorkTimes(ctx.db, employee);
    const int start = minutesOf(times.start, 9 * 60);
    // For a shift from 22:00 to 06:00 with work date 2026-05-13, a check-out at 05:50 is stamped
    // on 2026-05-14, while one at 23:00 stays on 2026-05-13. A check-in is never moved. The stored
    // work_date remains the 13th in both cases.
    const bool nextDay = type == "check_out" && minutesOf(times.end, 17 * 60) < start && minutesOf(time, 0) < start;
    const std::string at = wire::isoFromOrgWall(nextDay ? addDays(date, 1) : date, time);
    const Json stored = ctx.db.transaction([&] {
        // Unlike an employee's repeated tap, a second manual punch is refused: the manager chose
        // its time, and answering with the stored one would hide that it was not used.
        if (storedPunch(ctx.db, employeeId, type, date))
            fail(409, "يوجد سجل من هذا النوع لهذا اليوم");
        ctx.db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                       "work_date, face_verified, source, created_by, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 'manual', ?, ?)",
            {id, employee["org_id"], employee["branch_id"], employeeId, type, at, date, ctx.user().userId,
                ctx.server.clock.isoNow()});
        applyProcedureRulesToPunch(ctx.db, employee, type, date, ctx.user().userId, ctx.server.clock.isoNow());
        return ctx.db.queryOne("SELECT * FROM attendance WHERE id = ?", {id}).value();
    });
    ctx.send(attendanceJson(stored), 201);
}

void deleteManualAttendance(RequestContext &ctx)
{
    ctx.requireManager();
    const std::string employeeId = ctx.query("employee_id").value_or("");
    if (employeeId.empty())
        failValidation("الحقل \"employee_id\" مطلوب", {"query", "employee_id"}, "missing");
    (void)ctx.requireWritableEmployee(employeeId);
    const std::string type = requiredType(ctx.query("attendance_type").value_or(""), {"query", "attendance_type"});
    // Dereferenced without a test, so this relies on the Absent::today mode to supply a date when
    // the query has none.
    const std::string date
        = *ctx.queryDate("work_date", {kDateFormatMessage, DateQuery::Absent::today, true, true, "date_parsing"});
    // The source is not part of the condition, so a punch made from the phone is removed as well
    // as a manual one. The date matched is the work date, not the day of the timestamp.
    const auto removed
        = ctx.db.execute("DELETE FROM attendance WHERE employee_id = ? AND attendance_type = ? AND work_date = ?",
            {employeeId, type, date});
    if (removed == 0)
        failNotFound("لا يوجد سجل من هذا النوع لهذا اليوم");
    ctx.noContent();
}

} // namespace

// Returns true when it stored a check-in and false when the work day already had one, which is
// left untouched. The attendance mode, the geofence and the photo are not checked here, so a
// caller that needs those rules must apply them first.
bool recordCheckInIfAbsent(
    Database &db, const ServerClock &clock, const Json &employee, double lat, double lng, const std::string &userId)
{
    const std::string workDate = punchWorkDate(clock, effectiveWorkTimes(db, employee));
    return db.transaction([&] {
        if (db.queryOne(
                "SELECT id FROM attendance WHERE employee_id = ? AND attendance_type = 'check_in' AND work_date = ?",
                {employee["id"], workDate}))
            return false;
        const std::string now = clock.isoNow();
        db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, work_date, "
                   "latitude, longitude, face_verified, source, created_by, created_at) "
                   "VALUES (?, ?, ?, ?, 'check_in', ?, ?, ?, ?, 0, 'mobile', ?, ?)",
            {crypto::newId(), employee["org_id"], employee["branch_id"], employee["id"], now, workDate, lat, lng,
                userId, now});
        applyProcedureRulesToPunch(db, employee, "check_in", workDate, userId, now);
        return true;
    });
}

void attendanceRoutes(Router &router)
{
    // None of these routes asks for public access; the two manual ones also call requireManager in
    // their handlers.
    router.get(R"(/attendance)", listAttendance);
    router.post(R"(/attendance)", createOwnAttendance);
    router.post(R"(/attendance/manager-manual)", createManualAttendance);
    router.del(R"(/attendance/manager-manual)", deleteManualAttendance);
}

} // namespace devserver

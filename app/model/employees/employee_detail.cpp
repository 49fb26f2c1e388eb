/*
 * Reads the full record of one employee from the server's JSON. Most fields map one to one; the
 * local helpers deal with those that need more, namely weekday lists, per-minute deductions and
 * document paths. The weekday and document helpers pass over null elements and treat a value that
 * is not a list as if it were absent. Fields with both an own and an effective variant are read
 * separately, so it stays visible whether the employee has a setting of his own.
 */
#include "model/employees/employee_detail.h"

#include "model/record_instants.h"

#include <algorithm>
#include <cmath>

namespace corvantile {

namespace {

// Sorted weekdays 1..7 (repeats kept); not a list, an empty list or nothing in range gives none.
std::optional<QList<int>> _parseWorkingWeekdays(const json::Json &obj, std::string_view key)
{
    // A value that is no list is passed over quietly, but inside a list an element that is neither
    // null nor a number is reported as a type error.
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_array() || value->empty())
        return std::nullopt;
    QList<int> days;
    for (const json::Json &element : *value) {
        if (element.is_null())
            continue;
        if (!element.is_number())
            json::throwTypeError(key, "number");
        // The fraction is cut off before the range test: 7.9 counts as 7, while 0.9 becomes 0 and
        // is dropped. The test runs on the double, so a number too large for an int is discarded
        // before the cast.
        const double day = std::trunc(element.get<double>());
        if (day >= 1 && day <= 7)
            days.append(static_cast<int>(day));
    }
    // A list with nothing usable, such as [0, 9, null], ends up the same as a missing one, which
    // lets fromApi put its default in place of either.
    if (days.isEmpty())
        return std::nullopt;
    std::sort(days.begin(), days.end());
    return days;
}

// The field's own rate when above 0, else the general "deduction_per_minute" as it stands, else none.
std::optional<double> _parseDeductionPerMinuteField(const json::Json &obj, std::string_view key)
{
    // An own rate of 0 or below does not switch the deduction off but gives way to the general
    // one: own 0 with general 1.5 gives 1.5. An own rate of 2 gives 2, and the general key is then
    // not read. A general rate of 0 is returned as 0, not as none.
    if (const auto own = json::optNumber(obj, key); own && *own > 0)
        return own;
    return json::optNumber(obj, "deduction_per_minute");
}

// Paths are stored trimmed and in the server's order, with blank ones left out: [" a.jpg ", null,
// ""] gives just "a.jpg". No list at all gives an empty result.
QStringList _documentPaths(const json::Json &obj)
{
    QStringList paths;
    const json::Json *value = json::find(obj, "id_document_urls");
    if (!value || !value->is_array())
        return paths;
    for (const json::Json &element : *value) {
        // Null is skipped before textForm, so the outcome does not depend on how that would render
        // it.
        if (element.is_null())
            continue;
        const QString path = json::textForm(element).trimmed();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

} // namespace

EmployeeDetail EmployeeDetail::fromApi(const json::Json &obj)
{
    EmployeeDetail d;
    d.id = json::text(obj, "id");
    d.branchId = json::text(obj, "branch_id");
    d.employeeNumber = json::text(obj, "employee_number");
    d.fullName = json::text(obj, "full_name");
    d.jobTitle = json::text(obj, "job_title");
    d.salary = json::number(obj, "salary");
    // The value the new object already holds serves as the fallback, as it does for the two
    // effective work times below.
    d.salaryType = json::text(obj, "salary_type", d.salaryType);
    d.notes = json::optText(obj, "notes");
    d.phone = json::optTrimmedText(obj, "phone");
    d.profileImageUrl = json::optTrimmedText(obj, "profile_image_url");
    d.idDocumentUrls = _documentPaths(obj);
    d.faceEncodingSaved = json::boolean(obj, "face_encoding_saved");
    d.faceEnrollmentImageUrl = json::optText(obj, "face_enrollment_image_url");
    d.isActive = json::boolean(obj, "is_active");
    d.createdAt = records::optInstant(obj, "created_at");
    d.workStartTime = json::optTrimmedText(obj, "work_start_time");
    d.workEndTime = json::optTrimmedText(obj, "work_end_time");
    d.effectiveWorkStartTime = json::text(obj, "effective_work_start_time", d.effectiveWorkStartTime);
    d.effectiveWorkEndTime = json::text(obj, "effective_work_end_time", d.effectiveWorkEndTime);
    d.usesOrganizationDefaultWorkTimes = json::boolean(obj, "uses_organization_default_work_times");
    d.firstSalaryPayoutAt = records::optInstant(obj, "first_salary_payout_at");
    d.firstWorkDay = records::optInstant(obj, "first_work_day");
    d.isDelegate = json::boolean(obj, "is_delegate");
    d.monthlyPaidDailyLeaveQuota = json::optInteger(obj, "monthly_paid_daily_leave_quota");
    d.monthlyPaidTimedLeaveQuota = json::optInteger(obj, "monthly_paid_timed_leave_quota");
    // Both rates share the general fallback, so an answer with only "deduction_per_minute" set to
    // 2 gives 2 for check-in and for check-out.
    d.checkInDeductionPerMinute = _parseDeductionPerMinuteField(obj, "check_in_deduction_per_minute");
    d.checkOutDeductionPerMinute = _parseDeductionPerMinuteField(obj, "check_out_deduction_per_minute");
    d.allowedLateMinutes = json::optInteger(obj, "allowed_late_minutes");
    d.allowedEarlyCheckoutMinutes = json::optInteger(obj, "allowed_early_checkout_minutes");
    d.fullDayAbsenceDeductionEnabled = json::trueUnlessFalse(obj, "full_day_absence_deduction_enabled");
    d.flexibleWorkHoursEnabled = json::boolean(obj, "flexible_work_hours_enabled");
    d.flexibleRequiredWorkHours = json::optNumber(obj, "flexible_required_work_hours");
    d.autoInstantFingerprintEnabled = json::boolean(obj, "auto_instant_fingerprint_enabled");
    // The trimmed text is stored without a test for emptiness, so code that uses the time has to
    // allow for an empty one as well as for none.
    if (const auto time = json::optText(obj, "auto_instant_fingerprint_time"))
        d.autoInstantFingerprintTime = time->trimmed();
    d.autoInstantFingerprintWeekdays = _parseWorkingWeekdays(obj, "auto_instant_fingerprint_weekdays");
    d.autoInstantFingerprintDurationMinutes = json::optInteger(obj, "auto_instant_fingerprint_duration_minutes");
    d.autoInstantFingerprintFixedDeduction = json::optNumber(obj, "auto_instant_fingerprint_fixed_deduction");
    // None is kept here and means that no usable days came under this key. The effective days
    // below have no such state: the default week stands in when their list is missing, empty or
    // wholly out of range.
    d.workingWeekdays = _parseWorkingWeekdays(obj, "working_weekdays");
    d.effectiveWorkingWeekdays
        = _parseWorkingWeekdays(obj, "effective_working_weekdays").value_or(defaultWorkingWeekdays());
    d.showMobileAttendanceCard = json::trueUnlessFalse(obj, "show_mobile_attendance_card");
    return d;
}

} // namespace corvantile

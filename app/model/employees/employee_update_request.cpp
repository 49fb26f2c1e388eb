/*
 * Writes an employee change as the JSON body of a PATCH request. The branch id goes in
 * unconditionally, and every other key depends on whether the caller gave a value or set the
 * matching include flag. An absent key and a null one are thus two different messages, and toJson
 * must keep them apart. The value conversions come from the shared body helpers.
 */
#include "model/employees/employee_update_request.h"

#include "model/json_body.h"
#include "model/record_instants.h"

namespace corvantile {

using records::jsonOrNull;
using records::jsonText;

json::Json EmployeeUpdateRequest::toJson(const QString &branchId) const
{
    json::Json body = json::Json::object();
    body["branch_id"] = jsonText(branchId);
    // Generic because the values differ in type. An unset value adds no key at all, so the null
    // branch of jsonOrNull is not reached from here.
    const auto put = [&body](const char *key, const auto &value) {
        if (value)
            body[key] = jsonOrNull(value);
    };
    // Trims before sending: " Ann " goes out as "Ann", and a text of spaces only as an empty
    // string, not as null.
    const auto putTrimmed = [&body](const char *key, const std::optional<QString> &value) {
        if (value)
            body[key] = jsonText(value->trimmed());
    };
    putTrimmed("employee_number", employeeNumber);
    putTrimmed("full_name", fullName);
    putTrimmed("job_title", jobTitle);
    put("salary", salary);
    put("salary_type", salaryType);
    // Three outcomes: unset adds no key, "  " sends null, and " 123 " sends "123".
    if (phone) {
        const QString trimmedPhone = phone->trimmed();
        body["phone"] = trimmedPhone.isEmpty() ? json::Json(nullptr) : jsonText(trimmedPhone);
    }
    put("is_active", isActive);
    // Trimming serves only the blank test; spaces around a real password are part of it and are
    // kept.
    if (newPassword && !newPassword->trimmed().isEmpty())
        body["password"] = jsonText(*newPassword);
    if (includeWorkTimes) {
        body["work_start_time"] = jsonOrNull(workStartTime);
        body["work_end_time"] = jsonOrNull(workEndTime);
    }
    if (includeFirstSalaryPayout)
        body["first_salary_payout_at"] = records::instantTextOrNull(firstSalaryPayoutAtUtc);
    if (includeFirstWorkDay)
        body["first_work_day"] = records::instantTextOrNull(firstWorkDayAtUtc);
    put("is_delegate", isDelegate);
    put("full_day_absence_deduction_enabled", fullDayAbsenceDeductionEnabled);
    put("flexible_work_hours_enabled", flexibleWorkHoursEnabled);
    if (includeFlexibleRequiredWorkHours)
        body["flexible_required_work_hours"] = jsonOrNull(flexibleRequiredWorkHours);
    if (includeAutoInstantFingerprint) {
        body["auto_instant_fingerprint_enabled"] = jsonOrNull(autoInstantFingerprintEnabled);
        body["auto_instant_fingerprint_time"] = jsonOrNull(autoInstantFingerprintTime);
        body["auto_instant_fingerprint_weekdays"] = jsonOrNull(autoInstantFingerprintWeekdays);
        body["auto_instant_fingerprint_duration_minutes"] = jsonOrNull(autoInstantFingerprintDurationMinutes);
        body["auto_instant_fingerprint_fixed_deduction"] = jsonOrNull(autoInstantFingerprintFixedDeduction);
    }
    // The flag decides for both keys together: with a daily quota of 2 and no timed quota, the
    // body gets 2 and null.
    if (includeLeaveQuotas) {
        body["monthly_paid_daily_leave_quota"] = jsonOrNull(monthlyPaidDailyLeaveQuota);
        body["monthly_paid_timed_leave_quota"] = jsonOrNull(monthlyPaidTimedLeaveQuota);
    }
    if (includeDeductionRates) {
        body["check_in_deduction_per_minute"] = jsonOrNull(checkInDeductionPerMinute);
        body["check_out_deduction_per_minute"] = jsonOrNull(checkOutDeductionPerMinute);
    }
    if (includeAllowedLateMinutes)
        body["allowed_late_minutes"] = jsonOrNull(allowedLateMinutes);
    if (includeAllowedEarlyCheckoutMinutes)
        body["allowed_early_checkout_minutes"] = jsonOrNull(allowedEarlyCheckoutMinutes);
    if (includeWorkingWeekdays)
        body["working_weekdays"] = jsonOrNull(workingWeekdays);
    return body;
}

} // namespace corvantile

/*
 * Builds the JSON body that creates an employee. The basic fields and the switches go out in every
 * request, the details of a switch only while it is on, and the remaining optional fields only
 * when they hold a value. Keys are added in the order of the statements, which the struct promises
 * to keep in line with the server's, so a new field has to be put in its proper place.
 */
#include "model/employees/employee_create_request.h"

#include "model/json_body.h"
#include "model/record_instants.h"

namespace corvantile {

using records::jsonText;

json::Json EmployeeCreateRequest::toJson() const
{
    json::Json body = json::Json::object();
    body["branch_id"] = jsonText(branchId);
    body["employee_number"] = jsonText(employeeNumber.trimmed());
    body["full_name"] = jsonText(fullName.trimmed());
    body["job_title"] = jsonText(jobTitle.trimmed());
    body["salary"] = salary;
    body["salary_type"] = jsonText(salaryType);
    body["password"] = jsonText(password);
    body["is_delegate"] = isDelegate;
    body["full_day_absence_deduction_enabled"] = fullDayAbsenceDeductionEnabled;
    body["flexible_work_hours_enabled"] = flexibleWorkHoursEnabled;
    // With flexible hours on, the key goes out even when no hours were given, by way of
    // jsonOrNull. With them off, hours still held by the request are left out.
    if (flexibleWorkHoursEnabled)
        body["flexible_required_work_hours"] = records::jsonOrNull(flexibleRequiredWorkHours);
    body["auto_instant_fingerprint_enabled"] = autoInstantFingerprintEnabled;
    // Details left over from a switch that was turned off again are not sent. With it on, a blank
    // time and an empty weekday list are skipped, but a duration or deduction of 0 is sent,
    // because those two are tested for presence and not for their value.
    if (autoInstantFingerprintEnabled) {
        if (autoInstantFingerprintTime && !autoInstantFingerprintTime->trimmed().isEmpty())
            body["auto_instant_fingerprint_time"] = jsonText(autoInstantFingerprintTime->trimmed());
        if (autoInstantFingerprintWeekdays && !autoInstantFingerprintWeekdays->isEmpty())
            body["auto_instant_fingerprint_weekdays"] = records::jsonWeekdays(*autoInstantFingerprintWeekdays);
        if (autoInstantFingerprintDurationMinutes)
            body["auto_instant_fingerprint_duration_minutes"] = *autoInstantFingerprintDurationMinutes;
        if (autoInstantFingerprintFixedDeduction)
            body["auto_instant_fingerprint_fixed_deduction"] = *autoInstantFingerprintFixedDeduction;
    }
    if (phone && !phone->trimmed().isEmpty())
        body["phone"] = jsonText(phone->trimmed());
    // Generic because the optionals passed in hold texts, numbers and day lists. Only presence is
    // tested: an allowance of 0 minutes is sent, and so is a work start time holding an empty
    // text, unlike the blank phone above.
    const auto put = [&body](const char *key, const auto &value) {
        if (value)
            body[key] = records::jsonOrNull(value);
    };
    put("work_start_time", workStartTime);
    put("work_end_time", workEndTime);
    put("monthly_paid_daily_leave_quota", monthlyPaidDailyLeaveQuota);
    put("monthly_paid_timed_leave_quota", monthlyPaidTimedLeaveQuota);
    put("check_in_deduction_per_minute", checkInDeductionPerMinute);
    put("check_out_deduction_per_minute", checkOutDeductionPerMinute);
    put("allowed_late_minutes", allowedLateMinutes);
    put("allowed_early_checkout_minutes", allowedEarlyCheckoutMinutes);
    put("working_weekdays", workingWeekdays);
    // The two dates do not go through put, since they first have to be turned into text by
    // instantText.
    if (firstWorkDay)
        body["first_work_day"] = records::instantText(*firstWorkDay);
    if (firstSalaryPayoutAt)
        body["first_salary_payout_at"] = records::instantText(*firstSalaryPayoutAt);
    return body;
}

} // namespace corvantile

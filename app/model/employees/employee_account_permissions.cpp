/*
 * Reads the account type, sign-in data and work rules of one account from the server's JSON into a
 * flat value. Where a text needs a fallback, fromApi passes the member's own initial value, so
 * those defaults are set in one place, the struct. The local helpers differ in what they let
 * through: one accepts only JSON numbers, one keeps each list element and one drops the empty
 * ones.
 */
#include "model/employees/employee_account_permissions.h"

namespace corvantile {

namespace {

// The number 2.5 gives 2.5, while the text "2.5" gives none and raises no error. None stays
// distinct from a rate of 0.
std::optional<double> lenientRate(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

// Empty texts are kept, so the result has as many entries as the array, in the same order. Without
// an array the list is empty.
QStringList everyText(const json::Json &obj, std::string_view key)
{
    QStringList texts;
    if (const json::Json *list = json::optArray(obj, key))
        for (const json::Json &element : *list)
            texts.append(json::textForm(element));
    return texts;
}

// Filters the result of everyText by isEmpty, without trimming, so a text made only of spaces
// would stay in the list.
QStringList nonEmptyTexts(const json::Json &obj, std::string_view key)
{
    QStringList texts = everyText(obj, key);
    texts.removeIf([](const QString &text) { return text.isEmpty(); });
    return texts;
}

} // namespace

EmployeeAccountPermissions EmployeeAccountPermissions::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    EmployeeAccountPermissions p;
    p.employeeId = json::text(obj, "employee_id");
    p.userId = json::text(obj, "user_id");
    // The second use of the field is its fallback: without "account_type" it stays "employee", and
    // isBranchAdmin() is then false.
    p.accountType = json::text(obj, "account_type", p.accountType);
    p.employeeNumber = json::text(obj, "employee_number");
    p.branchId = json::text(obj, "branch_id");
    p.branchIds = everyText(obj, "branch_ids");
    p.email = json::optText(obj, "email");
    p.attendanceEnabled = json::boolean(obj, "attendance_enabled");
    p.tasksEnabled = json::boolean(obj, "tasks_enabled");
    p.salary = json::number(obj, "salary");
    p.salaryType = json::text(obj, "salary_type", p.salaryType);
    p.workStartTime = json::optText(obj, "work_start_time");
    p.workEndTime = json::optText(obj, "work_end_time");
    p.effectiveWorkStartTime = json::optText(obj, "effective_work_start_time");
    p.effectiveWorkEndTime = json::optText(obj, "effective_work_end_time");
    p.checkInDeductionPerMinute = lenientRate(obj, "check_in_deduction_per_minute");
    p.checkOutDeductionPerMinute = lenientRate(obj, "check_out_deduction_per_minute");
    p.allowedLateMinutes = json::optInteger(obj, "allowed_late_minutes");
    p.allowedEarlyCheckoutMinutes = json::optInteger(obj, "allowed_early_checkout_minutes");
    // On by default, in line with the member's initial value, whereas the other switches read here
    // start as off.
    p.fullDayAbsenceDeductionEnabled = json::trueUnlessFalse(obj, "full_day_absence_deduction_enabled");
    p.flexibleWorkHoursEnabled = json::boolean(obj, "flexible_work_hours_enabled");
    p.flexibleRequiredWorkHours = json::optNumber(obj, "flexible_required_work_hours");
    p.leaveManageEmployeeIds = nonEmptyTexts(obj, "leave_manage_employee_ids");
    return p;
}

} // namespace corvantile

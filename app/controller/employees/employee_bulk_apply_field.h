/*
 * Names the form settings that can be applied in bulk and lists them in a fixed order for code
 * that needs to walk through them.
 */
#pragma once

#include <array>

namespace corvantile {

// The settings of the employee form that can be copied from the edited employee to others of the branch.
enum class EmployeeBulkApplyField {
    firstWorkDay,
    firstSalaryPayout,
    salary,
    dailyLeaveQuota,
    timedLeaveQuota,
    checkInDeduction,
    checkOutDeduction,
    workTimes,
    workingWeekdays,
    allowedLateMinutes,
    allowedEarlyCheckoutMinutes,
    fullDayAbsenceDeduction,
    flexibleWorkHours,
    autoInstantFingerprint,
};

// Repeats the enumerators in their declared order. The array's size is deduced from this list, so
// a new enumerator left out here compiles without complaint and is simply missing when the array
// is walked.
inline constexpr std::array kEmployeeBulkApplyFields {EmployeeBulkApplyField::firstWorkDay,
    EmployeeBulkApplyField::firstSalaryPayout, EmployeeBulkApplyField::salary, EmployeeBulkApplyField::dailyLeaveQuota,
    EmployeeBulkApplyField::timedLeaveQuota, EmployeeBulkApplyField::checkInDeduction,
    EmployeeBulkApplyField::checkOutDeduction, EmployeeBulkApplyField::workTimes,
    EmployeeBulkApplyField::workingWeekdays, EmployeeBulkApplyField::allowedLateMinutes,
    EmployeeBulkApplyField::allowedEarlyCheckoutMinutes, EmployeeBulkApplyField::fullDayAbsenceDeduction,
    EmployeeBulkApplyField::flexibleWorkHours, EmployeeBulkApplyField::autoInstantFingerprint};

} // namespace corvantile
